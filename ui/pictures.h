// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's built-in pictures: the board's pictures (the faces, the card backs of
// ui/card_backs.h and the empty cell), found by name at paint time, and the menu, splash,
// information-window and application pictures.

#include "ui/card_backs.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

inline constexpr int kPictureSize = 54;  // every board picture, margin included
inline constexpr int kFacePictures = 47; // "BMP1" to "BMP47"
inline constexpr int kBoardPictures = kFacePictures + CardBackCount + 1; // and "EMPTY"

// The names of the board's pictures: the faces in their order, the backs, "EMPTY".
std::vector<std::string> boardPictureNames();

// Loads the named board picture ("BMP7", "DECK3", "EMPTY") afresh from the built-in
// pictures into `into`, reusing its buffer (54 x 54, QImage::Format_RGB32). Returns false
// and leaves `into` alone when there is no such picture.
bool loadPicture(std::string_view name, QImage& into);

// Decodes a board picture file (a BMP of 54 x 54 pixels, 4 or 8 bits per pixel,
// uncompressed, rows bottom-up) into `into` as loadPicture does. Returns false and leaves
// `into` alone for anything else, damaged or cut short.
bool decodePicture(std::span<const std::byte> file, QImage& into);

// The board's pictures for a screen's device pixel ratio. At a ratio of 1 (or below) every
// call loads the picture afresh from the built-in bitmaps, exactly as loadPicture does. Above
// it the pictures drawn at 2x and 3x are used: as they are at 2 and 3, and between and beyond
// those steps the next step up (3x beyond 3) smoothly scaled to the ratio (1.5: the 2x at
// 81 x 81). These are decoded once per ratio and kept; handing one to `into` shares it, so
// a repaint copies no pixels. `into` then has the picture's device pixel ratio, so it paints
// at 54 x 54. Returns false and leaves `into` alone for an unknown name.
class BoardPictures {
public:
    bool load(std::string_view name, qreal devicePixelRatio, QImage& into);

private:
    qreal ratio_ = 0; // the ratio `scaled_` holds pictures for
    std::array<QImage, kBoardPictures> scaled_;
};

// The pictures of the menu, the splash and the information window. The menu's are icons
// holding the 16 x 16 picture at 1x, 2x and 3x, so Qt picks the one for the screen. The
// others are for the given device pixel ratio, chosen as BoardPictures does, with that ratio
// set on them so they paint at their size in device-independent pixels; at 1 they are the
// 1x pictures exactly.
QIcon menuPicture(int slot); // ImageList1, slots 0..13 (slot 1: empty); a null icon past them
QIcon pausePicture();        // the pause item's two bars
QIcon applicationIcon();
QPixmap splashBackground(qreal devicePixelRatio = 1); // 470 x 191
QPixmap splashCubes(qreal devicePixelRatio = 1);      // 180 x 191
QPixmap infoLogo(qreal devicePixelRatio = 1);         // 129 x 135

} // namespace zorvik

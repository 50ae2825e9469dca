#pragma once

// The program's built-in pictures: the board's 52 pictures, found by name at paint time,
// and the menu, splash, information-window and application pictures.

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstddef>
#include <span>
#include <string_view>

namespace zorvik {

inline constexpr int kPictureSize = 54; // every board picture, margin included

// Loads the named board picture ("BMP7", "DECK3", "EMPTY") afresh from the built-in
// pictures into `into`, reusing its buffer (54 x 54, QImage::Format_RGB32). Returns false
// and leaves `into` alone when there is no such picture.
bool loadPicture(std::string_view name, QImage& into);

// Decodes a board picture file (a BMP of 54 x 54 pixels, 4 or 8 bits per pixel,
// uncompressed, rows bottom-up) into `into` as loadPicture does. Returns false and leaves
// `into` alone for anything else, damaged or cut short.
bool decodePicture(std::span<const std::byte> file, QImage& into);

QPixmap menuPicture(int slot); // ImageList1, slots 0..13 (slot 1: a null/transparent pixmap)
QPixmap pausePicture();        // the pause item's two bars
QIcon applicationIcon();
QPixmap splashBackground();
QPixmap splashCubes();
QPixmap infoLogo();

} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/picgen/bmp_writer.h"

#include <QImage>
#include <QString>

#include <vector>

namespace zorvik::picgen {

// A board picture as drawn, before any reduction to a colour table.
struct BoardDrawing {
    QString name; // "BMP1" .. "BMP47", the backs of ui/card_backs.h, "EMPTY"
    QImage image; // opaque, 54 x 54 units at the scale it was drawn at
    bool fourBit; // kept to the 16 Windows colours in its bitmap
};

struct BoardPicture {
    QString name;
    IndexedPicture picture;
};

// The pictures of the board at `scale` pixels per unit, faces first, then the backs and the
// empty cell.
std::vector<BoardDrawing> drawBoardPictures(int scale);

// The same pictures at scale 1, palettised as the program's bitmaps hold them.
std::vector<BoardPicture> boardPictures();

} // namespace zorvik::picgen

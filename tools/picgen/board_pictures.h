#pragma once

#include "tools/picgen/bmp_writer.h"

#include <QString>

#include <vector>

namespace zorvik::picgen {

struct BoardPicture {
    QString name; // "BMP1" .. "BMP47", "DECK1" .. "DECK4", "EMPTY"
    IndexedPicture picture;
};

// The 52 pictures of the board, faces first, then the backs and the empty cell.
std::vector<BoardPicture> boardPictures();

} // namespace zorvik::picgen

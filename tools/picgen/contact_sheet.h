#pragma once

#include "tools/picgen/board_pictures.h"

#include <QImage>

namespace zorvik::picgen {

// All board pictures on one sheet, enlarged and labelled, for review. Needs a running
// QGuiApplication for the labels' font.
QImage contactSheet(const std::vector<BoardPicture>& pictures);

} // namespace zorvik::picgen

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures drawn again at 2 and 3 pixels per unit, for screens with a device pixel
// ratio above 1: every board picture, the menu and pause pictures, the splash's and the
// information window's pictures.

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace zorvik::picgen {

// Each as (path under the output folder, picture): "cards/BMP1@2x.png" and so on, beside the
// scale-1 file of the same name.
std::vector<std::pair<QString, QImage>> scaledPictures();

} // namespace zorvik::picgen

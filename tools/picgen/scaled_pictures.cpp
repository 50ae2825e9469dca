// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/scaled_pictures.h"

#include "tools/picgen/board_pictures.h"
#include "tools/picgen/other_pictures.h"

namespace zorvik::picgen {

std::vector<std::pair<QString, QImage>> scaledPictures() {
    std::vector<std::pair<QString, QImage>> out;
    for (int scale : {2, 3}) {
        const QString suffix = QStringLiteral("@%1x.png").arg(scale);
        for (BoardDrawing& b : drawBoardPictures(scale)) {
            out.emplace_back("cards/" + b.name + suffix, std::move(b.image));
        }
        // Slot 1 gets an entry as well, although its picture is fully clear, so the numbering has
        // no gap.
        for (int slot = 0; slot < kMenuSlots; ++slot) {
            out.emplace_back(QStringLiteral("menu/%1").arg(slot) + suffix,
                             menuPicture(slot, scale));
        }
        out.emplace_back("menu/pause" + suffix, pausePicture(scale));
        out.emplace_back("splash/background" + suffix, splashBackground(scale));
        out.emplace_back("splash/cubes" + suffix, splashCubes(scale));
        out.emplace_back("info/logo" + suffix, infoLogo(scale));
    }
    return out;
}

} // namespace zorvik::picgen

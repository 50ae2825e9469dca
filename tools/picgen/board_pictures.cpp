// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/board_pictures.h"

#include "tools/picgen/card_template.h"
#include "tools/picgen/motifs.h"
#include "tools/picgen/palette.h"

#include <array>

namespace zorvik::picgen {

std::vector<BoardDrawing> drawBoardPictures(int scale) {
    std::vector<BoardDrawing> out;
    const auto& motifs = faceMotifs();
    for (int n = 1; n <= kFaceCount; ++n) {
        const Motif& m = motifs[size_t(n - 1)];
        out.push_back(
            {QStringLiteral("BMP%1").arg(n), cardFace(m.paint, !m.fourBit, scale), m.fourBit});
    }
    struct Back {
        QRgb ground;
        QRgb dot;
    };
    constexpr std::array<Back, 4> backs{{{colour::navy, colour::aqua},
                                         {colour::teal, colour::lime},
                                         {colour::maroon, colour::red},
                                         {colour::navy, colour::yellow}}};
    for (size_t i = 0; i < backs.size(); ++i) {
        out.push_back({QStringLiteral("DECK%1").arg(i + 1),
                       cardBack(backs[i].ground, backs[i].dot, scale), true});
    }
    out.push_back({QStringLiteral("EMPTY"), emptyCell(scale), true});
    return out;
}

std::vector<BoardPicture> boardPictures() {
    std::vector<BoardPicture> out;
    for (const BoardDrawing& d : drawBoardPictures(1)) {
        out.push_back({d.name, d.fourBit ? toFourBit(d.image) : toEightBit(d.image)});
    }
    return out;
}

} // namespace zorvik::picgen

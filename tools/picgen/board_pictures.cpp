// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/board_pictures.h"

#include "tools/picgen/card_template.h"
#include "tools/picgen/motifs.h"
#include "tools/picgen/palette.h"
#include "ui/card_backs.h"

namespace zorvik::picgen {

std::vector<BoardDrawing> drawBoardPictures(int scale) {
    std::vector<BoardDrawing> out;
    const auto& motifs = faceMotifs();
    // Names count from 1 and the motif list from 0, so BMP1 is motifs[0]. A four-bit face is
    // painted without antialiasing, whose blended edge shades would fall outside its 16 colours.
    for (int n = 1; n <= kFaceCount; ++n) {
        const Motif& m = motifs[size_t(n - 1)];
        out.push_back(
            {QStringLiteral("BMP%1").arg(n), cardFace(m.paint, !m.fourBit, scale), m.fourBit});
    }
    for (const CardBack& back : CardBacks) {
        // The length is passed along, so the name does not depend on a terminating null.
        out.push_back({QString::fromLatin1(back.picture.data(), qsizetype(back.picture.size())),
                       cardBack(back.ground, back.dots, scale), true});
    }
    out.push_back({QStringLiteral("EMPTY"), emptyCell(scale), true});
    return out;
}

std::vector<BoardPicture> boardPictures() {
    std::vector<BoardPicture> out;
    // Each drawing's own flag picks its reduction; order and names stay those of
    // drawBoardPictures.
    for (const BoardDrawing& d : drawBoardPictures(1)) {
        out.push_back({d.name, d.fourBit ? toFourBit(d.image) : toEightBit(d.image)});
    }
    return out;
}

} // namespace zorvik::picgen

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/board_reader.h"

namespace zorvik::e2e {

namespace {

// The template of every card: two silver pixels, then the black outline, on every side.
bool fitsTemplate(const QImage& screen, QPoint cellOrigin) {
    // Only the middle column and the middle row, at 27, are sampled, ten pixels in all. On the
    // right and at the bottom the outline is expected at 51 and silver at 52.
    const int mid = CellSize / 2;
    const auto at = [&](int x, int y) { return screen.pixel(cellOrigin + QPoint(x, y)); };
    return isSilver(at(0, mid)) && isSilver(at(1, mid)) && isBlack(at(2, mid)) &&
           isSilver(at(mid, 0)) && isSilver(at(mid, 1)) && isBlack(at(mid, 2)) &&
           isBlack(at(CellSize - 3, mid)) && isSilver(at(CellSize - 2, mid)) &&
           isBlack(at(mid, CellSize - 3)) && isSilver(at(mid, CellSize - 2));
}

QPoint cellOffset(Cell cell) {
    return {cell.column * CellSize, cell.row * CellSize};
}

} // namespace

// Counts row by row: index 23 is column 3, row 2.
Cell cellAt(int index) {
    return {index % Columns, index / Columns};
}

bool isSilver(QRgb pixel) {
    return qRed(pixel) == 192 && qGreen(pixel) == 192 && qBlue(pixel) == 192;
}

bool isBlack(QRgb pixel) {
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

bool isOrange(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 153 && qBlue(pixel) == 0;
}

// Tries the origins from the top left of the search square, (2 * radius + 1) squared of them, and
// returns the first that fits. The few sampled pixels are tested before whole cells are copied and
// compared, which keeps a wrong origin cheap.
std::optional<BoardReader> BoardReader::locate(const QImage& screen, QPoint estimate, int radius) {
    const QRect screenRect = screen.rect();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint origin = estimate + QPoint(dx, dy);
            const QRect board(origin, QSize(Columns * CellSize, Rows * CellSize));
            // QImage::pixel() needs coordinates inside the image, so this has to come before the
            // sampling.
            if (!screenRect.contains(board)) {
                continue;
            }
            const Cell last{Columns - 1, Rows - 1};
            // The last cell has to fit too: an origin one whole cell too far right would still put
            // the first cell on a card.
            if (!fitsTemplate(screen, origin) || !fitsTemplate(screen, origin + cellOffset(last))) {
                continue;
            }
            const QImage back = screen.copy(QRect(origin, QSize(CellSize, CellSize)));
            bool allBacks = true;
            // Cell 0 is the sample itself, so the comparison starts at 1. One differing cell, such
            // as an open card, rejects the origin.
            for (int i = 1; i < CellCount && allBacks; ++i) {
                allBacks = screen.copy(QRect(origin + cellOffset(cellAt(i)),
                                             QSize(CellSize, CellSize))) == back;
            }
            if (allBacks) {
                return BoardReader(origin, back);
            }
        }
    }
    return std::nullopt;
}

QPoint BoardReader::centre(Cell cell) const {
    return origin_ + cellOffset(cell) + QPoint(CellSize / 2, CellSize / 2);
}

// boardShot has to begin at the board's origin, not the screen's, since the offset is counted from
// there.
QImage BoardReader::cellImage(const QImage& boardShot, Cell cell) {
    return boardShot.copy(QRect(cellOffset(cell), QSize(CellSize, CellSize)));
}

Look BoardReader::look(const QImage& cellImage) const {
    if (cellImage == back_) {
        return Look::Back;
    }
    // An empty place is the bare outline, silver inside.
    for (int y = 6; y < CellSize - 6; ++y) {
        for (int x = 6; x < CellSize - 6; ++x) {
            // Pixels 6 to 47 each way are read, which leaves out the margin and the outline; a
            // single one that is not silver makes the cell a face.
            if (!isSilver(cellImage.pixel(x, y))) {
                return Look::Face;
            }
        }
    }
    return Look::Empty;
}

} // namespace zorvik::e2e

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/contact_sheet.h"

#include <QFont>
#include <QPainter>

#include <utility>

namespace zorvik::picgen {
namespace {

// Each picture drawn into a `cell`-pixel square, its name under it.
QImage sheet(const std::vector<std::pair<QString, QImage>>& pictures, int cell) {
    constexpr int kColumns = 8;
    constexpr int kLabel = 18;
    constexpr int kGap = 8;
    // Rounds up, so that a part-filled last row gets its space: 9 pictures need 2 rows. An empty
    // list gives 0 rows and a sheet that is only a strip of background kGap high.
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * (cell + kGap) + kGap, rows * (cell + kLabel + kGap) + kGap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 230));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    for (int i = 0; i < int(pictures.size()); ++i) {
        const int x = kGap + (i % kColumns) * (cell + kGap);
        const int y = kGap + (i / kColumns) * (cell + kLabel + kGap);
        // The target rectangle scales any image whose size is not `cell`.
        p.drawImage(QRect(x, y, cell, cell), pictures[size_t(i)].second);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + cell, cell, kLabel), Qt::AlignCenter, pictures[size_t(i)].first);
    }
    return sheet;
}

} // namespace

QImage contactSheet(const std::vector<BoardPicture>& pictures) {
    std::vector<std::pair<QString, QImage>> images;
    for (const BoardPicture& b : pictures) {
        // Goes through the bytes of the BMP file and Qt's reader, so the sheet shows what the
        // written file decodes to, not the indices in memory.
        images.emplace_back(b.name, QImage::fromData(bmpFile(b.picture), "BMP"));
    }
    return sheet(images, 54 * 3);
}

QImage contactSheet(const std::vector<BoardDrawing>& drawings) {
    std::vector<std::pair<QString, QImage>> images;
    for (const BoardDrawing& d : drawings) {
        images.emplace_back(d.name, d.image);
    }
    // The first drawing sets the cell for all, so drawings made at one scale are shown unscaled.
    // The fallback keeps front() from being called on an empty vector.
    return sheet(images, drawings.empty() ? 54 : drawings.front().image.width());
}

} // namespace zorvik::picgen

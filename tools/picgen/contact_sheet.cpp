#include "tools/picgen/contact_sheet.h"

#include <QFont>
#include <QPainter>

namespace zorvik::picgen {

QImage contactSheet(const std::vector<BoardPicture>& pictures) {
    constexpr int kScale = 3;
    constexpr int kColumns = 8;
    constexpr int kCell = 54 * kScale;
    constexpr int kLabel = 18;
    constexpr int kGap = 8;
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * (kCell + kGap) + kGap, rows * (kCell + kLabel + kGap) + kGap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 230));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    for (int i = 0; i < int(pictures.size()); ++i) {
        const int x = kGap + (i % kColumns) * (kCell + kGap);
        const int y = kGap + (i / kColumns) * (kCell + kLabel + kGap);
        const QByteArray bmp = bmpFile(pictures[size_t(i)].picture);
        const QImage image = QImage::fromData(bmp, "BMP");
        p.drawImage(QRect(x, y, kCell, kCell), image);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + kCell, kCell, kLabel), Qt::AlignCenter, pictures[size_t(i)].name);
    }
    return sheet;
}

} // namespace zorvik::picgen

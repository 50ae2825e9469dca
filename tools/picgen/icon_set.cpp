// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/icon_set.h"

#include "tools/picgen/palette.h"

#include <QPainterPath>
#include <QRectF>

namespace zorvik::picgen {
namespace {

// One shape list serves both outputs, so the SVG cannot drift from the PNGs.
struct Card {
    QRectF rect;
    QRgb fill;
};
constexpr qreal kCorner = 2;
constexpr qreal kRim = 1;
// With a rim one unit wide, the half-unit coordinates put its straight sides on whole units: the
// line at x = 2.5 covers 2 to 3, which stays sharp at 32 x 32 pixels.
const Card kBack{QRectF(2.5, 1.5, 17, 24), colour::navy};
const Card kFace{QRectF(12.5, 6.5, 17, 24), colour::white};

// The back's pattern: three staggered columns of small squares in five rows.
constexpr int kDotRows = 5, kDotColumns = 3;
// Squares are 2 units wide at a pitch of 4, and odd rows move right by half of that: dot(0, 0)
// starts at x = 5, dot(0, 1) at 7. Of the third column only the top square clears the face card,
// which is drawn later and covers the others.
QRectF dot(int x, int y) {
    return {5.0 + x * 4 + (y % 2) * 2, 4.0 + y * 4, 2, 2};
}

// The heart on the face: two cubic curves from the tip round to the notch and back.
struct Curve {
    QPointF c1, c2, end;
};
constexpr QPointF kHeartTip(21, 25);
// The first curve climbs the left side to the notch at (21, 14.5), the second mirrors it about x =
// 21. Its end repeats kHeartTip, so moving the tip means changing both, or the outline no longer
// closes.
constexpr std::array<Curve, 2> kHeart{{{{13, 19}, {15, 11}, {21, 14.5}},
                                       {{27, 11}, {29, 19}, {21, 25}}}};

QPen rim(QRgb colour) {
    return QPen(QColor::fromRgb(colour), kRim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QString hex(QRgb c) {
    return QColor::fromRgb(c).name(QColor::HexRgb);
}

// Six significant digits and a decimal point whatever the locale, as SVG needs: 14.5 gives "14.5"
// and 17 gives "17".
QString number(qreal v) {
    return QString::number(v, 'g', 6);
}

QString svgCard(const Card& card) {
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                          "fill=\"%6\" stroke=\"#000000\" stroke-width=\"%7\"/>\n")
        .arg(number(card.rect.x()), number(card.rect.y()), number(card.rect.width()),
             number(card.rect.height()), number(kCorner), hex(card.fill), number(kRim));
}

} // namespace

// Coordinates are units of a 32 x 32 square, the same as the viewBox in iconSvg, so another size
// has to come from the painter's transform. Later shapes cover earlier ones: back, dots, face,
// heart. The painter is left with the heart's pen and brush.
void paintIcon(QPainter& p) {
    p.setPen(rim(colour::black));
    p.setBrush(QColor::fromRgb(kBack.fill));
    p.drawRoundedRect(kBack.rect, kCorner, kCorner);
    // Without a pen the squares keep their exact 2 units, like the group in the SVG, which sets a
    // fill and no stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(colour::aqua));
    for (int y = 0; y < kDotRows; ++y) {
        for (int x = 0; x < kDotColumns; ++x) {
            p.drawRect(dot(x, y));
        }
    }
    p.setPen(rim(colour::black));
    p.setBrush(QColor::fromRgb(kFace.fill));
    p.drawRoundedRect(kFace.rect, kCorner, kCorner);
    QPainterPath heart(kHeartTip);
    for (const Curve& c : kHeart) {
        heart.cubicTo(c.c1, c.c2, c.end);
    }
    p.setPen(rim(colour::maroon));
    p.setBrush(QColor::fromRgb(colour::red));
    p.drawPath(heart);
}

// Writes the shapes in the order paintIcon draws them, since SVG also paints later elements on
// top. The geometry is shared but the order and the colours of dots and heart are given in both,
// so a change to either has to be made twice.
QByteArray iconSvg() {
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
        "viewBox=\"0 0 32 32\">\n"
        "  <title>Zorvik</title>\n");
    svg += svgCard(kBack);
    svg += QStringLiteral("  <g fill=\"%1\">\n").arg(hex(colour::aqua));
    for (int y = 0; y < kDotRows; ++y) {
        for (int x = 0; x < kDotColumns; ++x) {
            const QRectF r = dot(x, y);
            svg += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                       .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
        }
    }
    svg += QStringLiteral("  </g>\n");
    svg += svgCard(kFace);
    // The path data starts at the tip, and each curve adds its two control points and its end, in
    // the argument order of cubicTo.
    QString d = QStringLiteral("M %1 %2").arg(number(kHeartTip.x()), number(kHeartTip.y()));
    for (const Curve& c : kHeart) {
        d += QStringLiteral(" C %1 %2 %3 %4 %5 %6")
                 .arg(number(c.c1.x()), number(c.c1.y()), number(c.c2.x()), number(c.c2.y()),
                      number(c.end.x()), number(c.end.y()));
    }
    svg += QStringLiteral("  <path d=\"%1 Z\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
               .arg(d, hex(colour::red), hex(colour::maroon), number(kRim));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace zorvik::picgen

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GoogleTest's printers of Qt values (qt_printers.h).
#include "tests/support/qt_printers.h"

#include <QMetaEnum>

#include <cstdint>
#include <iomanip>
#include <ostream>

// Turns Qt values into readable text for GoogleTest's failure messages. Each overload writes
// straight to the stream it is given; the list printer hands its items to the string printer, so
// quoting and escaping are the same in both. Values without usable content, such as an invalid
// colour or a null image, get a fixed text and an early return.
void PrintTo(const QString& text, std::ostream* out) {
    // Quoted, in UTF-8; what would not show is escaped.
    QString shown;
    for (const QChar c : text) {
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (c == '\n') {
            shown += QStringLiteral("\\n");
        } else if (c == '\r') {
            shown += QStringLiteral("\\r");
        } else if (c == '\t') {
            shown += QStringLiteral("\\t");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            // Two hex digits, padded with a zero: the escape character 0x1b shows as \x1b, and
            // 0x01 as \x01.
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        } else {
            shown += c; // surrogate pairs stay together
        }
    }
    *out << '"' << shown.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? " " : ", ");
        // Quoted items keep {"a, b"} distinct from {"a", "b"}.
        PrintTo(texts[i], out);
    }
    *out << (texts.isEmpty() ? "}" : " }");
}

void PrintTo(const QColor& colour, std::ostream* out) {
    if (!colour.isValid()) {
        *out << "QColor(invalid)";
        return;
    }
    // A colour may be held in another model, such as HSV; converting it first lets colours of any
    // model be read as red, green and blue.
    const QColor rgb = colour.toRgb();
    *out << "QColor(" << rgb.red() << ", " << rgb.green() << ", " << rgb.blue();
    // Alpha is named only when the colour is not fully opaque.
    if (rgb.alpha() != 255) {
        *out << ", alpha " << rgb.alpha();
    }
    *out << ')';
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "QPoint(" << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << "QSize(" << size.width() << " x " << size.height() << ')';
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x "
         << rect.height() << ')';
}

void PrintTo(const QImage& image, std::ostream* out) {
    if (image.isNull()) {
        *out << "QImage(null)";
        return;
    }
    // valueToKey gives null for a value the enum has no name for, hence the check before it is
    // streamed.
    const char* format = QMetaEnum::fromType<QImage::Format>().valueToKey(image.format());
    *out << "QImage(" << image.width() << " x " << image.height() << ", "
         << (format != nullptr ? format : "format ?");
    if (image.devicePixelRatio() != 1) {
        *out << ", ratio " << image.devicePixelRatio();
    }
    // A digest of the pixels, so two images of one size and format that differ show it.
    std::uint32_t digest = 2166136261u;
    // Counts pixel bytes, not bytesPerLine(): QImage pads its rows to 4 bytes, and the padding is
    // no part of the picture. A 24-bit row 3 pixels wide has 9 bytes to read out of 12.
    const auto rowBytes = size_t(image.width()) * size_t(image.depth()) / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (size_t x = 0; x < rowBytes; ++x) {
            // Multiplying after each byte makes the order of bytes count as well as their values.
            // The unsigned product wraps at 32 bits.
            digest = (digest ^ row[x]) * 16777619u;
        }
    }
    *out << ", pixels #" << std::hex << std::setw(8) << std::setfill('0') << digest << std::dec
         << ')';
}

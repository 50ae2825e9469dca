// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/pictures/picture_file.h"

#include <QFile>

namespace zorvik::test {

// Reads committed resource files into memory, empty when one cannot be opened, and picks
// little-endian numbers out of such bytes.
bool isFourBitFace(int number) {
    return number == 7 || number == 14 || number >= 41;
}

QString resourcesDir() {
    return QStringLiteral(ZORVIK_RESOURCES_DIR);
}

QByteArray readCommitted(const QString& relativePath) {
    QFile file(resourcesDir() + '/' + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes go through uint8_t first, as a signed char of 0xff would otherwise widen to 0xffffffff.
uint32_t read16(const QByteArray& b, int at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}

uint32_t read32(const QByteArray& b, int at) {
    return read16(b, at) | read16(b, at + 2) << 16;
}

} // namespace zorvik::test

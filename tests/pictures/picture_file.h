// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the committed board pictures in the tests.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::test {

inline constexpr QRgb kSilver = 0xffc0c0c0;
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;

bool isFourBitFace(int number); // 7, 14 and 41 to 47

QString resourcesDir();
QByteArray readCommitted(const QString& relativePath);

uint32_t read16(const QByteArray& b, int at);
uint32_t read32(const QByteArray& b, int at);

} // namespace zorvik::test

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/program_font.h"

#include <QStringList>

namespace zorvik {

QFont programFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // The size is in pixels rather than points, so the screen's DPI does not change it; it must be
    // greater than zero.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace zorvik

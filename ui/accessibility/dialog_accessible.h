// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace zorvik {

// The companion windows as a screen reader reads them when they open: the statistics as each
// caption with its value, the best players row by row, the information window's texts with
// its links as links. Null for any other object.
QAccessibleInterface* companionWindowInterface(const QString& className, QObject* object);

} // namespace zorvik

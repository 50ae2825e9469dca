// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace zorvik {

// The companion windows as a screen reader reads them when they open: the statistics as each
// caption with its value, the best players and the results row by row, the player names' boxes
// not in use, the information window's texts with its links as links; and their text boxes.
// Null for any other object.
QAccessibleInterface* companionWindowInterface(const QString& className, QObject* object);

// One row of the results as a reader hears it, name and pairs together: "Ирина, пары: 13".
QString resultRow(const QString& name, int pairs);

} // namespace zorvik

#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace zorvik {

// The records' dialogs as a screen reader reads them when they open: the statistics as each
// caption with its value, the best players row by row. Null for any other object.
QAccessibleInterface* recordsDialogInterface(const QString& className, QObject* object);

} // namespace zorvik

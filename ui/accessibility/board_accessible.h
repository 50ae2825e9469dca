#pragma once

#include <QAccessibleWidget>

namespace zorvik {

// Makes Qt's accessibility ask the program for its own widgets' interfaces: the board as a
// table of 50 cells and the status label with its text as its name. Safe to call many times.
void installAccessibleInterfaces();

} // namespace zorvik

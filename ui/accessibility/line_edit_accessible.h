// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>

class QLineEdit;

namespace zorvik {

// A one-line text box as a screen reader reads it: its text, caret and selection, and its text
// as one run of attributes. Qt's own gives every character an empty run, and a reader that
// reads a line run by run then leaves out its last character ("Nonam" for "Noname").
QAccessibleInterface* lineEditInterface(QLineEdit* edit);

} // namespace zorvik

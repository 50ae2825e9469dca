// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Catches the modal window that no test step waits for. Without it, a message box that the
// code under test opens by mistake runs its own event loop and waits for a click that never
// comes, until CTest's time limit ends the whole binary without saying why.

#include <QString>

class QMetaObject;
class QWidget;

namespace zorvik::testing {

// Installed by the widget tests' main(): from then on, a modal window that opens while no
// ExpectedModal of its type lives fails the running test at once, naming the window's class,
// title and text, and is closed, so the test goes on to its end.
void watchForUnexpectedWindows();

// While one lives, modal windows of `type` (a class or its base; any modal window when
// null) are expected and left to the test.
class ExpectedModal {
public:
    explicit ExpectedModal(const QMetaObject* type = nullptr);
    ~ExpectedModal();
    ExpectedModal(const ExpectedModal&) = delete;
    ExpectedModal& operator=(const ExpectedModal&) = delete;

private:
    const QMetaObject* type_;
};

// The window as a failure names it: class, title and text ("QMessageBox "Zorvik": text").
QString describeWindow(const QWidget& window);

} // namespace zorvik::testing

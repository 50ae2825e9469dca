// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTextBrowser;

namespace zorvik {

// The help viewer: a plain window that shows the program's help file, "help.hlp" (HTML).
// Not modal; there is one, shown again and again.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the help file afresh, shows it from its top and brings the window to the front.
    void showContents();

private:
    QTextBrowser* browser_;
};

} // namespace zorvik

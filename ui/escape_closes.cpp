// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Escape for the game's windows that are not dialogs: the information window and the help.
#include "ui/escape_closes.h"

#include <QShortcut>
#include <QWidget>

namespace zorvik {

void closeOnEscape(QWidget* window) {
    auto* escape = new QShortcut(Qt::Key_Escape, window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] {
        window->hide();
        if (QWidget* owner = window->parentWidget()) {
            owner->window()->activateWindow();
        }
    });
}

} // namespace zorvik

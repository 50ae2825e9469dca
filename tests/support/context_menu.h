// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of an edit box's context menu, which show whether Qt's own texts are Russian.

#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include <memory>

namespace zorvik::test {

// The items of a fresh edit box's standard context menu, without their shortcuts.
inline QStringList contextMenuTexts() {
    QLineEdit edit("Noname");
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section('\t', 0, 0);
        }
    }
    return texts;
}

} // namespace zorvik::test

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status area's status bar for a screen reader.
#include "ui/accessibility/status_bar.h"

#include "ui/accessibility/board_accessible.h"

namespace zorvik {

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibleInterfaces(); // a status bar of its members
}

void StatusBar::hold(std::initializer_list<QWidget*> members) {
    for (QWidget* member : members) {
        members_.append(member);
    }
}

QList<QWidget*> StatusBar::members() const {
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& member : members_) {
        if (member) {
            alive.append(member);
        }
    }
    return alive;
}

bool StatusBar::holds(const QWidget* widget) const {
    return members().contains(const_cast<QWidget*>(widget));
}

} // namespace zorvik

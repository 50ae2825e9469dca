// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status area's message for a screen reader: shown anew for every message.
#include "ui/accessibility/announcer.h"

#include "ui/accessibility/board_accessible.h"

#include <QAccessible>

namespace zorvik {

Announcer::Announcer(QWidget* statusArea) : QWidget(statusArea) {
    setObjectName("Announcer");
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibleInterfaces(); // a notification named by its message
}

void Announcer::say(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    message_ = message;
    if (!QAccessible::isActive()) {
        return;
    }
    // The name first, so a reader that keeps names sees the new one; then the message shows,
    // which is what a reader speaks.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zorvik

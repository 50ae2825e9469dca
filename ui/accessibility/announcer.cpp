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
    installAccessibleInterfaces(); // a notification that holds its message
    // Never shown with its window: a notification showing with no message yet is spoken by
    // Orca 48 as a bare "notification" when the game starts. It shows for each message alone.
    hide();
}

void Announcer::say(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    message_ = message;
    shown_ = message;
    brailleOnly_ = false;
    raise();
}

void Announcer::showInBraille(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    shown_ = text;
    brailleOnly_ = true;
    raise();
}

void Announcer::raise() {
    const EventSink sink = sink_ ? sink_ : [](QAccessibleEvent& event) {
        if (QAccessible::isActive()) {
            QAccessible::updateAccessibility(&event);
        }
    };
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* text = notification ? notification->child(0) : nullptr;
    if (!text) {
        return;
    }
    // The text's new name first, so a reader that keeps names sees it; then the notification
    // shows, which is what a reader speaks and flashes. One event of each per message.
    QAccessibleEvent named(text, QAccessible::NameChanged);
    sink(named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    sink(shown);
}

} // namespace zorvik

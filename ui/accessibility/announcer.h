// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace zorvik {

// Where the game tells a screen reader what just happened: a message of the status area that
// takes no room and paints nothing, so only a screen reader knows it is there. Each say() is
// one message, read once, whole.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* statusArea);

    void say(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace zorvik

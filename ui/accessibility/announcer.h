// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleEvent;

namespace zorvik {

// Where the game tells a screen reader what just happened: a message of the status area that
// takes no room and paints nothing, so only a screen reader knows it is there. Each say() is
// one message, read once, whole: a notification that shows, holding one text, the message,
// which a reader both speaks and flashes on a braille display. A text for braille alone is
// flashed and not spoken.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* statusArea);

    void say(const QString& message);
    QString message() const { return message_; }
    // Shows a text on a braille display without speaking it: what the keyboard's frame
    // stands on, which the reader speaks from the board itself.
    void showInBraille(const QString& text);

    // What the notification's text says aloud (nothing for a text for braille alone), and
    // what it shows.
    QString spokenText() const { return brailleOnly_ ? QString() : shown_; }
    QString shownText() const { return shown_; }

    // Where a message's accessibility events go: the screen reader's bridge, while one is
    // active, unless another listener is set (a test counts them).
    using EventSink = std::function<void(QAccessibleEvent&)>;
    void setEventSink(EventSink sink) { sink_ = std::move(sink); }

private:
    void raise();

    QString message_;
    QString shown_;
    bool brailleOnly_ = false;
    EventSink sink_;
};

} // namespace zorvik

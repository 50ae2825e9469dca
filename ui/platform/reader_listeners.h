// SPDX-FileCopyrightText: 2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <string>

namespace zorvik {

// What the screen readers on the accessibility bus listen for, as its registry tells, kept up
// to date as they come and go. Readers differ in what the game must give them: Orca 43 flashes
// a notification's nameless texts on the braille display without speaking them, and shows a
// cell of no table with an empty braille line; Orca 48 listens for announcements (Orca 43
// does not), speaks every notification, reads the focused cell again when its name changes
// and shows the cell's place in braille itself.
class ReaderListeners final : public QObject {
    Q_OBJECT
public:
    // Asks the registry on the bus at the address (none: nothing is known). Never waits.
    explicit ReaderListeners(const std::string& busAddress, QObject* parent = nullptr);
    ~ReaderListeners() override;

    // Whether a reader listens for announcements; false until the registry has answered.
    bool hearAnnouncements() const { return hearAnnouncements_; }

private slots:
    void ask();

private:
    QString connectionName_;
    bool hearAnnouncements_ = false;
};

} // namespace zorvik

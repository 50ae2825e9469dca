// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvik {

// Hands a web or mail address to whatever opens such addresses on the user's desktop.
class AddressOpener {
public:
    virtual ~AddressOpener();
    virtual void open(const QString& address) = 0;
};

// Starts the desktop's opener (xdg-open) with the address as its one argument: no shell, no
// percent-encoding, no waiting, and its result is not looked at.
class DesktopAddressOpener final : public AddressOpener {
public:
    explicit DesktopAddressOpener(QString program = QStringLiteral("xdg-open"));

    void open(const QString& address) override;

private:
    QString program_;
};

} // namespace zorvik

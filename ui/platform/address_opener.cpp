// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/address_opener.h"

#include <QProcess>
#include <QStringList>

#include <utility>

namespace zorvik {

AddressOpener::~AddressOpener() = default;

DesktopAddressOpener::DesktopAddressOpener(QString program) : program_(std::move(program)) {}

void DesktopAddressOpener::open(const QString& address) {
    // The opener reports its own failures; the program shows none of its own.
    const bool started = QProcess::startDetached(program_, QStringList{address});
    static_cast<void>(started);
}

} // namespace zorvik

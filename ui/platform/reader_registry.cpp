// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen reader's registry, asked with a short deadline before Qt's bridge waits on it.
#include "ui/platform/reader_registry.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>
#include <QtGlobal>

namespace zorvik {

namespace {

// The connections live only for the question, under names of their own: Qt's bridge makes
// its own afterwards.
const QString sessionName = QStringLiteral("zorvik-reader-session");
const QString busName = QStringLiteral("zorvik-reader-bus");

QDBusMessage ask(const QDBusConnection& bus, const QString& service, const QString& path,
                 const QString& interface, const QString& method, int deadlineMs) {
    return bus.call(QDBusMessage::createMethodCall(service, path, interface, method),
                    QDBus::Block, deadlineMs);
}

} // namespace

ReaderRegistry askReaderRegistry(std::chrono::milliseconds deadline) {
    ReaderRegistry registry;
    const int ms = static_cast<int>(deadline.count());
    {
        const QDBusConnection session =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, sessionName);
        if (session.isConnected()) {
            const QDBusMessage address = ask(session, QStringLiteral("org.a11y.Bus"),
                                             QStringLiteral("/org/a11y/bus"),
                                             QStringLiteral("org.a11y.Bus"),
                                             QStringLiteral("GetAddress"), ms);
            if (address.type() == QDBusMessage::ReplyMessage && !address.arguments().isEmpty()) {
                registry.busAddress = address.arguments().front().toString().toStdString();
            }
        }
    }
    QDBusConnection::disconnectFromBus(sessionName);
    if (registry.busAddress.empty()) {
        return registry; // no accessibility bus: Qt's bridge has nothing to wait for
    }
    registry.present = true;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(
            QString::fromStdString(registry.busAddress), busName);
        if (bus.isConnected()) {
            // The registry's own object, as Qt's bridge asks it first; any answer will do.
            const QDBusMessage answer = ask(bus, QStringLiteral("org.a11y.atspi.Registry"),
                                            QStringLiteral("/org/a11y/atspi/registry"),
                                            QStringLiteral("org.freedesktop.DBus.Peer"),
                                            QStringLiteral("Ping"), ms);
            registry.answers = answer.type() == QDBusMessage::ReplyMessage;
        }
    }
    QDBusConnection::disconnectFromBus(busName);
    return registry;
}

std::optional<std::string> keepBridgeFromSilentRegistry(const ReaderRegistry& registry) {
    if (!registry.present || registry.answers) {
        return std::nullopt;
    }
    // Qt's bridge takes the accessibility bus from this variable when it is set. Given the
    // bus's own address, Qt 6.4's bridge connects but never registers, yet Qt 6.8's turns
    // itself on there and waits on the registry; an address that refuses at once keeps both
    // away. The bridge reads it once, as the application starts (handOverReaderAddress).
    qputenv("AT_SPI_BUS_ADDRESS", QByteArrayLiteral("unix:path=/dev/null"));
    return std::string("zorvik: the screen reader cannot be reached: the accessibility "
                       "registry does not answer");
}

void handOverReaderAddress(const ReaderRegistry& registry) {
    if (registry.present && !registry.answers) {
        qputenv("AT_SPI_BUS_ADDRESS", QByteArray::fromStdString(registry.busAddress));
    }
}

} // namespace zorvik

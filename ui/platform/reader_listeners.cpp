// SPDX-FileCopyrightText: 2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessibility registry's list of listened events, asked without waiting and asked again
// whenever a listener comes or goes.
#include "ui/platform/reader_listeners.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zorvik {

namespace {

// Keeps one flag current: whether a listener for announcements is registered. The constructor
// opens a connection of its own, subscribes to the registry's two change signals and calls ask(),
// which sends the question and returns. The reply comes later through the event loop, where
// listensForAnnouncements() reduces it to the flag. Each signal runs ask() again, so the list is
// read afresh, not patched.
const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString registryInterface = QStringLiteral("org.a11y.atspi.Registry");

// The registry names events by its own spelling, "Object:Announcement:".
bool listensForAnnouncements(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    const QDBusArgument listeners = reply.arguments().front().value<QDBusArgument>();
    // The loop below can only take apart an array of string pairs; a reply of another shape counts
    // as no listener.
    if (listeners.currentSignature() != QLatin1String("a(ss)")) {
        return false;
    }
    bool heard = false;
    listeners.beginArray();
    while (!listeners.atEnd()) {
        QString bus;
        QString event;
        listeners.beginStructure();
        listeners >> bus >> event;
        listeners.endStructure();
        heard = heard || event.startsWith(QLatin1String("Object:Announcement"),
                                          Qt::CaseInsensitive);
    }
    listeners.endArray();
    return heard;
}

} // namespace

// The object's address in the name keeps living instances apart, so closing one's connection
// leaves another's open.
ReaderListeners::ReaderListeners(const std::string& busAddress, QObject* parent)
    : QObject(parent),
      connectionName_(QStringLiteral("zorvik-reader-listeners-%1")
                          .arg(reinterpret_cast<quintptr>(this))) {
    if (busAddress.empty()) {
        return;
    }
    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromStdString(busAddress), connectionName_);
    if (!bus.isConnected()) {
        return;
    }
    // Subscribed before the first ask(), so a change while that question is under way brings a new
    // one.
    for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"}) {
        bus.connect(registryService, registryPath, registryInterface, QLatin1String(change), this,
                    SLOT(ask()));
    }
    ask();
}

ReaderListeners::~ReaderListeners() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

void ReaderListeners::ask() {
    const QDBusConnection bus(connectionName_);
    if (!bus.isConnected()) {
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(registryService, registryPath,
                                                     registryInterface,
                                                     QStringLiteral("GetRegisteredEvents"))),
        this);
    // With `this` as context, an answer that comes after destruction is not handled.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                // An error keeps the last known value, while a reply of an unexpected shape sets
                // it to false.
                if (!answered->isError()) {
                    hearAnnouncements_ = listensForAnnouncements(answered->reply());
                }
            });
}

} // namespace zorvik

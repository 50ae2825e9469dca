// SPDX-FileCopyrightText: 2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen readers listen for, learnt from a stand-in registry on a private bus.
#include "ui/platform/reader_listeners.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <utility>

#include <gtest/gtest.h>

// One listener as the registry lists it: its bus name and the event it listens for.
struct Listener {
    QString reader;
    QString event;
};
Q_DECLARE_METATYPE(Listener)

QDBusArgument& operator<<(QDBusArgument& out, const Listener& listener) {
    out.beginStructure();
    out << listener.reader << listener.event;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Listener& listener) {
    in.beginStructure();
    in >> listener.reader >> listener.event;
    in.endStructure();
    return in;
}

namespace zorvik {
namespace {

const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString registryInterface = QStringLiteral("org.a11y.atspi.Registry");

// The registry's part that the game asks: the events listened for, by bus name, and the
// signal it sends as a listener comes or goes.
class StandInRegistry final : public QDBusVirtualObject {
public:
    explicit StandInRegistry(QDBusConnection bus) : bus_(std::move(bus)) {
        qDBusRegisterMetaType<Listener>();
        qDBusRegisterMetaType<QList<Listener>>();
    }

    void listen(const QString& reader, const QString& event) {
        listeners_.append({reader, event});
        changed(QStringLiteral("EventListenerRegistered"), reader, event);
    }
    void stopListening(const QString& reader) {
        listeners_.removeIf([&](const Listener& listener) { return listener.reader == reader; });
        changed(QStringLiteral("EventListenerDeregistered"), reader, QString());
    }
    int questions() const { return questions_; }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("GetRegisteredEvents")) {
            return false;
        }
        ++questions_;
        connection.send(message.createReply(QVariant::fromValue(listeners_)));
        return true;
    }

private:
    void changed(const QString& signal, const QString& reader, const QString& event) {
        QDBusMessage message = QDBusMessage::createSignal(registryPath, registryInterface, signal);
        message << reader << event;
        bus_.send(message);
    }

    QDBusConnection bus_;
    QList<Listener> listeners_;
    int questions_ = 0;
};

// A bus of the test's own, as the accessibility bus is one of the desktop's own.
class ReaderListenersTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon_.waitForReadyRead(5000)) << "dbus-daemon printed no address";
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("registry"));
        ASSERT_TRUE(bus.isConnected());
        registry_ = std::make_unique<StandInRegistry>(bus);
        ASSERT_TRUE(bus.registerVirtualObject(registryPath, registry_.get()));
        ASSERT_TRUE(bus.registerService(registryService));
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("registry"));
        daemon_.kill();
        daemon_.waitForFinished();
    }

    QProcess daemon_;
    QString address_;
    std::unique_ptr<StandInRegistry> registry_;
};

TEST_F(ReaderListenersTest, FollowsTheReadersThatListenForAnnouncementsAsTheyComeAndGo) {
    registry_->listen(QStringLiteral(":1.7"), QStringLiteral("Object:StateChanged:Focused"));
    const ReaderListeners readers(address_.toStdString());
    // As Orca 43 listens: for focus and showing, no announcements.
    EXPECT_TRUE(QTest::qWaitFor([&] { return registry_->questions() >= 1; }, 5000));
    QTest::qWait(100);
    EXPECT_FALSE(readers.hearAnnouncements());

    // A reader that listens for announcements starts, as Orca 48 does.
    registry_->listen(QStringLiteral(":1.9"), QStringLiteral("Object:Announcement:"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return readers.hearAnnouncements(); }, 5000));

    registry_->stopListening(QStringLiteral(":1.9"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !readers.hearAnnouncements(); }, 5000));
}

TEST_F(ReaderListenersTest, KnowsNothingWithoutABusOrARegistryThatAnswers) {
    EXPECT_FALSE(ReaderListeners("").hearAnnouncements());
    EXPECT_FALSE(ReaderListeners("unix:path=/dev/null").hearAnnouncements());
    // A bus with no registry on it: the question is never answered, and nothing waits for it.
    QDBusConnection::disconnectFromBus(QStringLiteral("registry"));
    const ReaderListeners readers(address_.toStdString());
    QTest::qWait(200);
    EXPECT_FALSE(readers.hearAnnouncements());
}

} // namespace
} // namespace zorvik

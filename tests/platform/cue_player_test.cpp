// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/cue_player.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace zorvik {
namespace {

using namespace std::chrono_literals;

// Sends this process's stderr to a file while it lives, to count the lines written there.
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int file =
            ::open(file_.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~StderrCapture() { restore(); }
    QByteArray restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        QFile file(file_);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir folder_;
    QString file_ = folder_.filePath("stderr");
    int saved_ = -1;
};

// The cue player without a working sound server: PULSE_SERVER names a socket that is not
// there, or one that never answers. The cues lie in a folder of the test's own, its current
// folder, as beside the program. Real sound is tests/sound's part.
class CuePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(ZORVIK_SOURCE_DATA_DIR "/Pop1.wav", cues_.filePath("Pop1.wav")));
        ASSERT_TRUE(QDir::setCurrent(cues_.path()));
        serverFor(cues_.filePath("no-server-here"));
    }
    void TearDown() override {
        player_.reset();
        QDir::setCurrent(previous_);
        qunsetenv("PULSE_SERVER");
    }
    void serverFor(const QString& socket) {
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    }
    void makePlayer() {
        player_ = std::make_unique<PulseCuePlayer>([this] { ++bells_; }, 100ms);
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(cues_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    bool workerEnds() {
        return QTest::qWaitFor([&] { return !player_->working(); }, 20000);
    }

    QTemporaryDir cues_;
    std::unique_ptr<PulseCuePlayer> player_;
    int bells_ = 0;

private:
    QString previous_ = QDir::currentPath();
};

// A socket that takes the connection and never answers: the worker waits on it for as long
// as the test holds it, however fast or loaded the machine.
class SilentServer {
public:
    explicit SilentServer(const QString& socket) { listening_ = server_.listen(socket); }
    bool listening() const { return listening_; }
    // Waits for the player's connection and keeps it, unanswered.
    bool takeConnection() {
        if (!server_.waitForNewConnection(20000)) {
            return false;
        }
        connection_.reset(server_.nextPendingConnection());
        return connection_ != nullptr;
    }
    void close() {
        if (connection_) {
            connection_->abort();
        }
        server_.close();
    }

private:
    QLocalServer server_;
    std::unique_ptr<QLocalSocket> connection_;
    bool listening_ = false;
};

TEST_F(CuePlayerTest, MissingFileRingsTheBellAtOnceAndStopsTheCueSounding) {
    SilentServer server(cues_.filePath("silent-server"));
    ASSERT_TRUE(server.listening());
    serverFor(cues_.filePath("silent-server"));
    makePlayer();
    player_->play("NoSuchCue.wav");
    EXPECT_EQ(bells_, 1);
    // Nothing sounds, so nothing needs a worker.
    EXPECT_FALSE(player_->working());
    // A name with a folder part is never looked up.
    player_->play("../data/Pop1.wav");
    EXPECT_EQ(bells_, 2);

    player_->play("Pop1.wav");
    EXPECT_TRUE(player_->working());
    ASSERT_TRUE(server.takeConnection());
    player_->play("NoSuchCue.wav");
    EXPECT_EQ(bells_, 3);
    EXPECT_TRUE(player_->working()) << "the worker is still there to stop what sounds";
    server.close();
    EXPECT_TRUE(workerEnds());
    QTest::qWait(50);
    EXPECT_EQ(bells_, 3) << "Pop1.wav itself is a sound: no bell for it";
}

TEST_F(CuePlayerTest, FileThatIsNoSoundRingsTheBellAndADamagedOneNeverCrashes) {
    QFile pop(cues_.filePath("Pop1.wav"));
    ASSERT_TRUE(pop.open(QIODevice::ReadOnly));
    const QByteArray wav = pop.readAll();
    QByteArray hugeCount = wav;
    hugeCount.replace(40, 4, "\xff\xff\xff\x7f"); // the data chunk claims 2 GB
    QByteArray noFormat = wav;
    noFormat.replace(12, 4, "junk"); // no "fmt " chunk
    const struct {
        const char* name;
        QByteArray bytes;
        bool bell;
    } cases[] = {
        {"empty.wav", {}, true},
        {"text.wav", "RIFF? no, only text pretending to be a sound\n", true},
        {"header-only.wav", wav.left(44), false}, // a sound of no length: silence
        {"cut-short.wav", wav.left(1000), false}, // what is there plays
        {"huge-count.wav", hugeCount, false},
        {"no-format.wav", noFormat, true},
        {"zeros.wav", QByteArray(4096, '\0'), true},
    };
    for (const auto& c : cases) {
        write(c.name, c.bytes);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makePlayer();
        bells_ = 0;
        player_->play(c.name);
        EXPECT_TRUE(workerEnds());
        if (c.bell) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return bells_ == 1; }, 5000));
        } else {
            QTest::qWait(20);
            EXPECT_EQ(bells_, 0);
        }
    }
}

TEST_F(CuePlayerTest, WithoutAServerManyCuesAreSilentWithOneLineOnStderr) {
    StderrCapture capture;
    makePlayer();
    for (int i = 0; i < 10; ++i) {
        player_->play("Pop1.wav"); // each cut off by the next
    }
    EXPECT_TRUE(workerEnds());
    for (int i = 0; i < 5; ++i) {
        player_->play("Pop1.wav"); // each with a worker of its own
        EXPECT_TRUE(workerEnds());
    }
    player_.reset();
    const QByteArray written = capture.restore();
    EXPECT_EQ(written.count('\n'), 1) << written.toStdString();
    EXPECT_TRUE(written.startsWith("zorvik: no sound:")) << written.toStdString();
    EXPECT_EQ(bells_, 0);
}

TEST_F(CuePlayerTest, PlayReturnsWhileTheServerKeepsTheWorkerWaiting) {
    SilentServer server(cues_.filePath("silent-server"));
    ASSERT_TRUE(server.listening());
    serverFor(cues_.filePath("silent-server"));
    StderrCapture capture;
    makePlayer();
    player_->play("Pop1.wav");
    ASSERT_TRUE(server.takeConnection()) << "the worker never tried the server";
    // The worker waits for the server's answer; the GUI thread goes on handing cues over.
    for (int i = 0; i < 5; ++i) {
        player_->play("Pop1.wav");
        player_->play("NoSuchCue.wav");
    }
    EXPECT_EQ(bells_, 5);
    EXPECT_TRUE(player_->working());
    server.close();
    EXPECT_TRUE(workerEnds());
    player_.reset();
    EXPECT_LE(capture.restore().count('\n'), 1);
}

// A server that takes the connection and never answers holds a cue for the stream's deadline
// of a few seconds only, while the game goes on: then the cue is dropped with one line on
// stderr, and the next cue tries the server afresh. The bound is generous, for a loaded
// machine; what it pins is that the player gives up by itself, long before the sound
// library's own timeout of half a minute.
TEST_F(CuePlayerTest, AServerThatNeverAnswersHasTheCueDroppedSoonAndTheNextTriedAfresh) {
    SilentServer server(cues_.filePath("silent-server"));
    ASSERT_TRUE(server.listening());
    serverFor(cues_.filePath("silent-server"));
    StderrCapture capture;
    makePlayer();
    const auto from = std::chrono::steady_clock::now();
    player_->play("Pop1.wav");
    ASSERT_TRUE(server.takeConnection()) << "the worker never tried the server";
    // The event loop runs meanwhile, as the game's does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player_->working(); }, 20000))
        << "the cue was not dropped";
    const auto took = std::chrono::steady_clock::now() - from;
    EXPECT_LT(took, 20s) << std::chrono::duration<double>(took).count() << " s";
    const QByteArray written = capture.restore();
    EXPECT_EQ(written.count('\n'), 1) << written.toStdString();
    EXPECT_TRUE(written.startsWith("zorvik: no sound:")) << written.toStdString();

    player_->play("Pop1.wav");
    EXPECT_TRUE(player_->working());
    EXPECT_TRUE(server.takeConnection()) << "the next cue did not try the server again";
    server.close();
    EXPECT_TRUE(workerEnds());
    EXPECT_EQ(bells_, 0);
}

// The game ends by destroying its player right after its save. A server that took the
// connection and never answers must not hold the program: the player's end cuts the worker's
// wait short at once, instead of at the sound library's own timeout half a minute later.
TEST_F(CuePlayerTest, ThePlayersEndDoesNotWaitForAServerThatNeverAnswers) {
    SilentServer server(cues_.filePath("silent-server"));
    ASSERT_TRUE(server.listening());
    serverFor(cues_.filePath("silent-server"));
    StderrCapture capture;
    player_ = std::make_unique<PulseCuePlayer>([this] { ++bells_; });
    player_->play("Pop1.wav");
    ASSERT_TRUE(server.takeConnection()) << "the worker never tried the server";
    QTest::qWait(200); // the worker is deep in its wait for the answer
    ASSERT_TRUE(player_->working());
    const auto from = std::chrono::steady_clock::now();
    player_.reset();
    const auto took = std::chrono::steady_clock::now() - from;
    EXPECT_LT(took, 1s) << std::chrono::duration<double>(took).count() << " s";
    EXPECT_EQ(capture.restore().toStdString(), "") << "the end is no failure of the sound";
}

} // namespace
} // namespace zorvik

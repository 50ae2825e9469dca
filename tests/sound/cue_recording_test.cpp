// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real cue player against a real sound server: a private PulseAudio null sink is recorded
// while cues are played, and every cue must be found in the recording, whole, at its time.
#include "tests/sound/monitor_recorder.h"
#include "tests/sound/pulse_server.h"
#include "tests/sound/sound_finder.h"
#include "tests/sound/tone_files.h"
#include "ui/platform/cue_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

namespace zorvik::sound {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::unique_ptr<CuePlayer> makePlayer() {
    return std::make_unique<PulseCuePlayer>();
}

// Keeps the GUI thread's events flowing while the test waits for the next cue's moment.
void pumpUntil(Clock::time_point moment) {
    while (Clock::now() < moment) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(1ms);
    }
}

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

std::string describe(const std::vector<HeardSound>& sounds) {
    std::ostringstream out;
    for (const HeardSound& sound : sounds) {
        out << "\n  " << sound.start << " s for " << sound.length() << " s:";
        for (const TonePart& part : sound.parts) {
            out << " " << part.tone << "(" << part.end - part.start << ")";
        }
    }
    return out.str();
}

// The tone that sounds longest in a sound, or -1.
int mainTone(const HeardSound& sound) {
    int tone = -1;
    double longest = 0;
    for (const TonePart& part : sound.parts) {
        if (part.end - part.start > longest) {
            longest = part.end - part.start;
            tone = part.tone;
        }
    }
    return tone;
}

// The parts of one tone that last at least 20 ms, in order.
std::vector<TonePart> clearParts(const HeardSound& sound) {
    std::vector<TonePart> parts;
    for (const TonePart& part : sound.parts) {
        if (part.tone >= 0 && part.end - part.start >= 0.019) {
            if (!parts.empty() && parts.back().tone == part.tone) {
                parts.back().end = part.end;
            } else {
                parts.push_back(part);
            }
        }
    }
    return parts;
}

class CueRecordingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.start()) << server_.error().toStdString();
        // The player's sound library finds the server through the environment, as a desktop
        // program finds the desktop's.
        qputenv("PULSE_SERVER", server_.address().toLocal8Bit());
        ASSERT_TRUE(cues_.isValid());
        for (const ToneFile& tone : kinds_) {
            ASSERT_TRUE(writeToneFile(cues_.path(), tone)) << tone.name.toStdString();
        }
        ASSERT_TRUE(writeToneFile(cues_.path(), longTone_));
        ASSERT_TRUE(writeToneFile(cues_.path(), cutTone_));
        ASSERT_TRUE(QFile::copy(ZORVIK_SOURCE_DATA_DIR "/Pop1.wav", cues_.filePath("Pop1.wav")));
        ASSERT_TRUE(QDir::setCurrent(cues_.path()));
        ASSERT_TRUE(recorder_.start()) << recorder_.error().toStdString();
        player_ = makePlayer();
    }
    void TearDown() override {
        player_.reset();
        QDir::setCurrent(previous_);
        qunsetenv("PULSE_SERVER");
    }

    // Plays `names[i]` at `at[i]` seconds from now, then waits `tail` seconds and stops the
    // recording. Returns the moments of the plays in the recording's time.
    std::vector<double> playAt(const std::vector<QString>& names, const std::vector<double>& at,
                               double tail) {
        const Clock::time_point start = Clock::now() + 300ms;
        std::vector<Clock::time_point> played;
        for (std::size_t i = 0; i < names.size(); ++i) {
            pumpUntil(start + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(at[i])));
            played.push_back(Clock::now());
            player_->play(names[i]);
        }
        pumpUntil(Clock::now() +
                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(tail)));
        recording_ = recorder_.stop();
        std::vector<double> moments;
        for (const Clock::time_point moment : played) {
            moments.push_back(secondsBetween(recording_.startedAt, moment));
        }
        return moments;
    }

    std::vector<double> tonesHz() const {
        std::vector<double> tones;
        for (const ToneFile& tone : kinds_) {
            tones.push_back(tone.hz);
        }
        return tones;
    }

    PulseServer server_;
    MonitorRecorder recorder_{server_};
    QTemporaryDir cues_;
    const std::vector<ToneFile> kinds_ = toneFileKinds();
    // As long as seven cues at their shortest spacing, at the 16-bit file's frequency.
    const ToneFile longTone_{"tone-long.wav", kinds_[0].format, 44100, 1, 440, 1.5};
    // A short cue in the long one's format, at the float file's frequency.
    const ToneFile cutTone_{"tone-cut.wav", kinds_[0].format, 44100, 1, kinds_[2].hz, 0.2};
    std::unique_ptr<CuePlayer> player_;
    Recording recording_;

private:
    QString previous_ = QDir::currentPath();
};

TEST_F(CueRecordingTest, FiftyCuesAtSpacingsFromAThirdOfASecondToOneAndAHalfAreAllHeardWhole) {
    // Every kind of test file and the game's own pair cue, in turn, at uneven spacings.
    const std::vector<double> spacings{0.3, 0.45, 1.5, 0.3, 0.6, 0.35, 1.0, 0.3, 0.8};
    std::vector<QString> names;
    std::vector<int> tones; // expected main tone; -1 for Pop1.wav
    std::vector<double> at;
    double next = 0;
    for (int i = 0; i < 50; ++i) {
        const std::size_t kind = std::size_t(i) % (kinds_.size() + 1);
        names.push_back(kind < kinds_.size() ? kinds_[kind].name : QString("Pop1.wav"));
        tones.push_back(kind < kinds_.size() ? int(kind) : -1);
        at.push_back(next);
        next += spacings[std::size_t(i) % spacings.size()];
    }
    const std::vector<double> played = playAt(names, at, 0.8);
    ASSERT_GT(recording_.samples.size(), std::size_t(recording_.rate) * 30);
    const std::vector<HeardSound> sounds = findSounds(recording_, tonesHz());

    // Each cue is the first sound that starts from shortly before its play() (the recording's
    // start is known to some milliseconds) to a quarter of a second after it.
    std::vector<std::size_t> missing;
    std::vector<bool> used(sounds.size(), false);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const auto found = std::find_if(sounds.begin(), sounds.end(), [&](const HeardSound& s) {
            return s.start > played[i] - 0.05 && s.start < played[i] + 0.25;
        });
        if (found == sounds.end()) {
            missing.push_back(i);
            continue;
        }
        used[std::size_t(found - sounds.begin())] = true;
        const double length = found->length();
        if (tones[i] >= 0) {
            EXPECT_EQ(mainTone(*found), tones[i]) << "cue " << i << " " << names[i].toStdString();
            EXPECT_GT(length, 0.17) << "cue " << i << " was cut short";
            EXPECT_LT(length, 0.25) << "cue " << i << " went on too long";
        } else {
            EXPECT_GT(length, 0.1) << "cue " << i << " (Pop1.wav) was cut short";
            EXPECT_LT(length, 0.25) << "cue " << i << " (Pop1.wav) went on too long";
        }
    }
    std::ostringstream list;
    for (const std::size_t i : missing) {
        list << " " << i << "(" << names[i].toStdString() << " at " << played[i] << " s)";
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " of 50 cues not heard:" << list.str()
                                 << "\nheard:" << describe(sounds);
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0)
        << "sounds that no cue asked for:" << describe(sounds);
}

TEST_F(CueRecordingTest, ANewCueCutsOffTheOneSoundingAtOnce) {
    // A long cue cut after 0.4 s by a short one of the same format, so that the stream stays
    // and what it holds must be dropped; later six short cues 50 ms apart, each of another
    // format than the one it cuts off.
    std::vector<QString> names{longTone_.name, cutTone_.name};
    std::vector<double> at{0, 0.4};
    for (int i = 0; i < 6; ++i) {
        names.push_back(kinds_[i % 2 == 0 ? 2 : 4].name);
        at.push_back(1.5 + 0.05 * i);
    }
    const std::vector<double> played = playAt(names, at, 0.8);
    const std::vector<HeardSound> sounds = findSounds(recording_, tonesHz());
    ASSERT_EQ(sounds.size(), 2u) << describe(sounds);

    // The long tone, then the short one whole, and nothing of the long one after it. Tone parts
    // are counted in whole 10 ms windows, and the window of a change belongs to neither tone.
    const std::vector<TonePart> first = clearParts(sounds[0]);
    ASSERT_EQ(first.size(), 2u) << describe(sounds);
    EXPECT_EQ(first[0].tone, 0);
    EXPECT_EQ(first[1].tone, 2);
    EXPECT_NEAR(first[1].start - first[0].start, played[1] - played[0], 0.1) << describe(sounds);
    EXPECT_GT(first[1].end - first[1].start, 0.15) << describe(sounds);
    EXPECT_LT(sounds[0].length(), 0.4 + 0.2 + 0.15) << "the long cue was not cut off";
    // What the server still held of the long cue is dropped: the long tone sounds as long as
    // between the two plays, both late by the same latency, not up to 100 ms more.
    EXPECT_LT(first[0].end - first[0].start, played[1] - played[0] + 0.03) << describe(sounds);

    // The burst: the tones alternate as asked, and the last plays whole right after its play().
    const std::vector<TonePart> burst = clearParts(sounds[1]);
    ASSERT_GE(burst.size(), 2u) << describe(sounds);
    for (std::size_t i = 1; i < burst.size(); ++i) {
        EXPECT_NE(burst[i].tone, burst[i - 1].tone) << describe(sounds);
    }
    EXPECT_EQ(burst.front().tone, 2) << describe(sounds);
    EXPECT_EQ(burst.back().tone, 4) << describe(sounds);
    EXPECT_GT(burst.back().end - burst.back().start, 0.15) << describe(sounds);
    EXPECT_NEAR(sounds[1].end, played.back() + 0.2, 0.15) << describe(sounds);
    EXPECT_LT(sounds[1].length(), played.back() - played[2] + 0.2 + 0.15) << describe(sounds);
}

// A cue whose file has gone missing rings the bell in its place, and cuts off the cue that
// sounds as a new cue would: nothing of the old one is heard after it.
TEST_F(CueRecordingTest, AMissingFileStopsTheCueThatSounds) {
    int bells = 0;
    player_ = std::make_unique<PulseCuePlayer>([&bells] { ++bells; });
    const std::vector<double> played = playAt({longTone_.name, "NoSuchCue.wav"}, {0, 0.4}, 0.8);
    const std::vector<HeardSound> sounds = findSounds(recording_, tonesHz());
    ASSERT_EQ(sounds.size(), 1u) << describe(sounds);
    EXPECT_EQ(mainTone(sounds[0]), 0);
    EXPECT_LT(sounds[0].length(), played[1] - played[0] + 0.03)
        << "the cue sounded on after the missing one" << describe(sounds);
    EXPECT_EQ(bells, 1);
}

// The streams the server holds for its clients: one line each.
int serverStreams(const PulseServer& server) {
    QProcess pactl;
    pactl.setProcessEnvironment(server.clientEnvironment());
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0) {
        return -1;
    }
    return int(pactl.readAllStandardOutput().count('\n'));
}

// The player as the game makes it: after a cue its stream stays open a few seconds, so that
// the next pair's cue starts at once, and then it is closed and its thread ends, so that an
// idle game holds neither; the next cue after that is heard all the same.
TEST_F(CueRecordingTest, AnIdlePlayerHoldsNoThreadAndNoStreamAndItsNextCueIsHeard) {
    PulseCuePlayer cues([] {});
    EXPECT_FALSE(cues.working());
    EXPECT_EQ(serverStreams(server_), 0);
    std::vector<Clock::time_point> played{Clock::now()};
    cues.play(kinds_[0].name);
    EXPECT_TRUE(cues.working());
    EXPECT_TRUE(QTest::qWaitFor([&] { return serverStreams(server_) == 1; }, 10000));
    // Two seconds on, long after the cue's end, the stream is still there.
    pumpUntil(played[0] + 2s);
    EXPECT_TRUE(cues.working());
    EXPECT_EQ(serverStreams(server_), 1);
    // Some seconds later, not minutes, it is closed and the worker is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cues.working(); }, 10000))
        << "the worker still runs 12 s after the cue";
    EXPECT_TRUE(QTest::qWaitFor([&] { return serverStreams(server_) == 0; }, 10000))
        << "the stream is still open long after the cue";
    const double idleClose = secondsBetween(played[0], Clock::now());
    EXPECT_GT(idleClose, 2.5);
    played.push_back(Clock::now());
    cues.play(kinds_[1].name);
    pumpUntil(Clock::now() + 600ms);
    recording_ = recorder_.stop();
    const std::vector<HeardSound> sounds = findSounds(recording_, tonesHz());
    ASSERT_EQ(sounds.size(), 2u) << describe(sounds);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(mainTone(sounds[i]), int(i));
        EXPECT_GT(sounds[i].length(), 0.17) << describe(sounds);
        EXPECT_NEAR(sounds[i].start, secondsBetween(recording_.startedAt, played[i]), 0.15);
    }
}

} // namespace
} // namespace zorvik::sound

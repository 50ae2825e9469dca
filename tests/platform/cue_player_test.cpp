#include "ui/platform/cue_player.h"

#include <QDir>
#include <QSoundEffect>
#include <QTest>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Plays the committed cues from the source tree's data folder. Whether a sound server runs
// does not matter: the player must never block or fail either way.
class CuePlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(QStringLiteral(ZORVIK_SOURCE_DATA_DIR))); }
    void TearDown() override { QDir::setCurrent(previous_); }

    QSoundEffect* effectOf(const QString& fileName) const {
        for (QSoundEffect* effect : player_.findChildren<QSoundEffect*>()) {
            if (effect->source().fileName() == fileName) {
                return effect;
            }
        }
        return nullptr;
    }
    bool loaded(const QString& fileName) const {
        QSoundEffect* effect = effectOf(fileName);
        return effect != nullptr && effect->status() != QSoundEffect::Loading &&
               effect->status() != QSoundEffect::Null;
    }

    SoundEffectCuePlayer player_;

private:
    QString previous_ = QDir::currentPath();
};

TEST_F(CuePlayerTest, SameCueTwiceAndThenAnotherDoNotBlockOrCrash) {
    player_.play(QStringLiteral("Pop1.wav"));
    player_.play(QStringLiteral("Pop1.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded(QStringLiteral("Pop1.wav")); }, 5000));
    player_.play(QStringLiteral("Pop1.wav"));
    player_.play(QStringLiteral("Bonus.wav"));
    player_.play(QStringLiteral("Crowd.wav"));
    QTest::qWait(200);
    // One effect per file, loaded once.
    EXPECT_EQ(player_.findChildren<QSoundEffect*>().size(), 3);
}

TEST_F(CuePlayerTest, CueAskedForWhileAnotherLoadsReplacesIt) {
    player_.play(QStringLiteral("Bonus.wav"));
    player_.play(QStringLiteral("Crowd.wav"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return loaded(QStringLiteral("Bonus.wav")) && loaded(QStringLiteral("Crowd.wav")); },
        5000));
    QTest::qWait(50);
    EXPECT_EQ(effectOf(QStringLiteral("Bonus.wav"))->status(), QSoundEffect::Ready);
    // The replaced cue's late load must not start it; the newest cue is the one started.
    EXPECT_FALSE(effectOf(QStringLiteral("Bonus.wav"))->isPlaying());
    EXPECT_TRUE(effectOf(QStringLiteral("Crowd.wav"))->isPlaying());

    player_.play(QStringLiteral("Bonus.wav"));
    EXPECT_FALSE(effectOf(QStringLiteral("Crowd.wav"))->isPlaying());
    EXPECT_TRUE(effectOf(QStringLiteral("Bonus.wav"))->isPlaying());
}

TEST_F(CuePlayerTest, MissingFileStopsTheCueSoundingAndOnlyBeeps) {
    player_.play(QStringLiteral("Pop1.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded(QStringLiteral("Pop1.wav")); }, 5000));
    player_.play(QStringLiteral("NoSuchCue.wav"));
    player_.play(QStringLiteral("../data/Pop1.wav"));
    EXPECT_FALSE(effectOf(QStringLiteral("Pop1.wav"))->isPlaying());
    EXPECT_EQ(player_.findChildren<QSoundEffect*>().size(), 1);
}

} // namespace
} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/sound_cues.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

const QString committedData = QStringLiteral(ZORVIK_SOURCE_DATA_DIR);

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList wavesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
}

// The sounds a fresh run of the generator writes, in a folder that lives as long as it.
class FreshSounds {
public:
    FreshSounds() {
        QProcess generator;
        generator.start(QStringLiteral(ZORVIK_SOUNDGEN), {folder.path()});
        ran = generator.waitForFinished(60000) && generator.exitCode() == 0;
        errors = generator.readAllStandardError().toStdString();
    }
    QTemporaryDir folder;
    bool ran = false;
    std::string errors;
};

TEST(SoundGenerator, FreshRunEqualsTheCommittedFilesByteForByte) {
    const FreshSounds fresh;
    ASSERT_TRUE(fresh.ran) << fresh.errors;
    const QStringList written = wavesIn(fresh.folder.path());
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written, wavesIn(committedData))
        << "rerun the target regenerate-sounds and commit data/";
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(readAll(QDir(fresh.folder.path()).filePath(name)) ==
                    readAll(QDir(committedData).filePath(name)))
            << "rerun the target regenerate-sounds and commit data/";
    }
}

// The program plays every cue from a file the generator writes, and the generator writes
// nothing the program does not play.
TEST(SoundGenerator, WritesOneFileForEachCueThatTheProgramPlays) {
    const FreshSounds fresh;
    ASSERT_TRUE(fresh.ran) << fresh.errors;
    QStringList played;
    for (const zorvik::SoundCueFile& cue : zorvik::SoundCues) {
        played << QString::fromLatin1(cue.file.data(), qsizetype(cue.file.size()));
    }
    played.sort();
    EXPECT_EQ(wavesIn(fresh.folder.path()), played);
}

TEST(SoundGenerator, WithoutAFolderShowsUsage) {
    QProcess generator;
    generator.start(QStringLiteral(ZORVIK_SOUNDGEN), {});
    ASSERT_TRUE(generator.waitForFinished(60000));
    EXPECT_EQ(generator.exitCode(), 2);
    EXPECT_TRUE(generator.readAllStandardError().contains("usage"));
}

quint32 u32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

TEST(SoundFiles, AreValidPcmWavesOfACuesLengthWithoutClicks) {
    const FreshSounds fresh;
    ASSERT_TRUE(fresh.ran) << fresh.errors;
    for (const QString& name : wavesIn(fresh.folder.path())) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray wav = readAll(QDir(committedData).filePath(name));
        ASSERT_GE(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(u32(wav, 4), quint32(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(u32(wav, 16), 16u);
        EXPECT_EQ(u16(wav, 20), 1u); // PCM
        EXPECT_EQ(u16(wav, 22), 1u); // mono
        const quint32 rate = u32(wav, 24);
        EXPECT_TRUE(rate == 22050 || rate == 44100);
        EXPECT_EQ(u32(wav, 28), rate * 2);
        EXPECT_EQ(u16(wav, 32), 2u);
        EXPECT_EQ(u16(wav, 34), 16u);
        EXPECT_EQ(wav.mid(36, 4), "data");
        const quint32 dataSize = u32(wav, 40);
        ASSERT_EQ(dataSize, quint32(wav.size() - 44));

        const int count = static_cast<int>(dataSize / 2);
        const double seconds = double(count) / rate;
        // Long enough to hear, short enough never to hold up the next cue for long.
        EXPECT_GE(seconds, 0.15);
        EXPECT_LE(seconds, 2.0);
        int peak = 0;
        for (int i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(int(qint16(u16(wav, 44 + 2 * i)))));
        }
        // Moderate level: loud enough to hear, well clear of full scale.
        EXPECT_GT(peak, 32767 / 5);
        EXPECT_LT(peak, 32767 * 4 / 5);
        // Faded in and out: the ends are (near) silent.
        EXPECT_LT(std::abs(int(qint16(u16(wav, 44)))), 100);
        EXPECT_LT(std::abs(int(qint16(u16(wav, 44 + 2 * (count - 1))))), 100);
    }
}

} // namespace

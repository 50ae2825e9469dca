// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

TEST(SoundGenerator, FreshRunEqualsTheCommittedFilesByteForByte) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ZORVIK_SOUNDGEN), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    for (const char* name : {"Pop1.wav", "Bonus.wav", "Crowd.wav"}) {
        SCOPED_TRACE(name);
        const QByteArray fresh = readAll(QDir(out.path()).filePath(QString::fromUtf8(name)));
        ASSERT_FALSE(fresh.isEmpty());
        EXPECT_TRUE(fresh == readAll(QDir(committedData).filePath(QString::fromUtf8(name))))
            << "rerun the target regenerate-sounds and commit data/";
    }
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

TEST(SoundFiles, AreValidPcmWavesOfTheirLengthsWithoutClicks) {
    struct Expected {
        const char* name;
        double shortest;
        double longest;
    };
    const Expected files[] = {
        {"Pop1.wav", 0.15, 0.25}, {"Bonus.wav", 1.0, 1.5}, {"Crowd.wav", 1.5, 2.0}};
    for (const Expected& file : files) {
        SCOPED_TRACE(file.name);
        const QByteArray wav = readAll(QDir(committedData).filePath(QString::fromUtf8(file.name)));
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
        EXPECT_GE(seconds, file.shortest);
        EXPECT_LE(seconds, file.longest);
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

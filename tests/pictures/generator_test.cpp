// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures are exactly what the generator draws.

#include "tests/pictures/picture_file.h"
#include "ui/pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace zorvik::test {
namespace {

// Runs the picture generator as a separate process into a temporary folder and compares its output
// with the committed resources, first by file name, then byte for byte. picturesUnder lists both
// trees as paths relative to their root, so a picture has the same entry in both, and files other
// than BMP and PNG are left out.
std::set<QString> picturesUnder(const QString& root) {
    std::set<QString> files;
    QDirIterator it(root, {"*.bmp", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.insert(QDir(root).relativeFilePath(it.next()));
    }
    return files;
}

TEST(Generator, WritesExactlyTheCommittedPictures) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ZORVIK_PICGEN), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    // The exit code means nothing after a crash, so the exit status has to be checked first.
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const std::set<QString> generated = picturesUnder(out.path());
    const std::set<QString> committed = picturesUnder(resourcesDir());
    QStringList notCommitted;
    QStringList notGenerated;
    // std::set_difference needs sorted input, which std::set gives. Taking the difference each way
    // tells a missing file from a leftover one, as the two need opposite remedies.
    std::set_difference(generated.begin(), generated.end(), committed.begin(), committed.end(),
                        std::back_inserter(notCommitted));
    std::set_difference(committed.begin(), committed.end(), generated.begin(), generated.end(),
                        std::back_inserter(notGenerated));
    EXPECT_EQ(notCommitted, QStringList()) << "drawn, not in resources/: run regenerate-pictures";
    EXPECT_EQ(notGenerated, QStringList()) << "in resources/, no longer drawn: remove them";
    // Every board picture the program looks up, with its drawings at 2x and 3x.
    for (const std::string& name : boardPictureNames()) {
        for (const char* ending : {".bmp", "@2x.png", "@3x.png"}) {
            const QString file = QStringLiteral("cards/%1%2").arg(name.c_str(), ending);
            EXPECT_EQ(generated.count(file), 1u) << file.toStdString() << " is not drawn";
        }
    }
    for (const QString& name : generated) {
        QFile fresh(out.path() + '/' + name);
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
        // With the comparison inside EXPECT_TRUE, a mismatch names the file instead of printing
        // the bytes of both.
        EXPECT_TRUE(fresh.readAll() == readCommitted(name))
            << name.toStdString() << " differs: run the regenerate-pictures target";
    }
}

TEST(Generator, RefusesAMissingArgument) {
    QProcess generator;
    generator.start(QStringLiteral(ZORVIK_PICGEN), QStringList{});
    // This is also false when the program can't be started, so a missing binary doesn't pass for a
    // refusal.
    ASSERT_TRUE(generator.waitForFinished(60000));
    EXPECT_NE(generator.exitCode(), 0);
}

} // namespace
} // namespace zorvik::test

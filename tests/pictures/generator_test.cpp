// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures are exactly what the generator draws.

#include "tests/pictures/picture_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace zorvik::test {
namespace {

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
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const std::set<QString> generated = picturesUnder(out.path());
    EXPECT_EQ(generated, picturesUnder(resourcesDir()));
    // Board, menu, icons, splash and logo; all but the icons again at 2x and at 3x.
    EXPECT_EQ(generated.size(), 52u + 15u + 2u + 3u + 2 * (52u + 15u + 3u));
    for (const QString& name : generated) {
        QFile fresh(out.path() + '/' + name);
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
        EXPECT_TRUE(fresh.readAll() == readCommitted(name))
            << name.toStdString() << " differs: run the regenerate-pictures target";
    }
}

TEST(Generator, RefusesAMissingArgument) {
    QProcess generator;
    generator.start(QStringLiteral(ZORVIK_PICGEN), QStringList{});
    ASSERT_TRUE(generator.waitForFinished(60000));
    EXPECT_NE(generator.exitCode(), 0);
}

} // namespace
} // namespace zorvik::test

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Checks that findDataFile prefers the current directory to the executable's own, and gives an
// empty string for folders and for names with a directory part. The fixture makes an empty
// temporary folder current, so a test sees there just what it wrote. Files beside the executable
// lie outside that folder, so besideExecutable notes each path it hands out and TearDown removes
// them.
void writeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Runs each test from an empty temporary current directory and puts the old one back.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override {
        // Leaves the temporary folder before folder_ is destroyed and deletes it.
        QDir::setCurrent(previous_);
        for (const QString& path : std::as_const(cleanup_)) {
            QFile::remove(path);
        }
    }
    QString inCurrent(const QString& name) const { return folder_.filePath(name); }
    QString besideExecutable(const QString& name) {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        cleanup_ << path;
        return path;
    }

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir folder_;
    QStringList cleanup_;
};

TEST_F(DataFilesTest, CurrentDirectoryComesBeforeExecutableDirectory) {
    const QString name =
        QStringLiteral("zorvik-lookup-%1.wav").arg(QCoreApplication::applicationPid());
    EXPECT_EQ(findDataFile(name), QString());

    writeFile(besideExecutable(name));
    EXPECT_EQ(findDataFile(name), besideExecutable(name));

    writeFile(inCurrent(name));
    EXPECT_EQ(findDataFile(name), inCurrent(name));

    QFile::remove(inCurrent(name));
    EXPECT_EQ(findDataFile(name), besideExecutable(name));
}

TEST_F(DataFilesTest, FolderOfTheSameNameIsNoFile) {
    // An empty name gives the path of the temporary folder itself.
    ASSERT_TRUE(QDir(inCurrent(QString())).mkdir(QStringLiteral("Crowd-folder.wav")));
    EXPECT_EQ(findDataFile(QStringLiteral("Crowd-folder.wav")), QString());
}

TEST_F(DataFilesTest, NamesWithADirectoryPartAreRefusedEvenWhenTheFileExists) {
    ASSERT_TRUE(QDir(inCurrent(QString())).mkdir(QStringLiteral("sub")));
    writeFile(inCurrent(QStringLiteral("sub/help.hlp")));
    // Both files exist, so names such as "sub/../help.hlp" do lead to a file and an empty result
    // can only be a refusal.
    writeFile(inCurrent(QStringLiteral("help.hlp")));
    const char* const refused[] = {
        "sub/help.hlp",  "./help.hlp",     "../help.hlp", "sub\\help.hlp", "..", ".", "",
        "/etc/hostname", "sub/../help.hlp"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(findDataFile(QString::fromUtf8(name)), QString());
    }
    EXPECT_EQ(findDataFile(QStringLiteral("help.hlp")), inCurrent(QStringLiteral("help.hlp")));
}

} // namespace
} // namespace zorvik

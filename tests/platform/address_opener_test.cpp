// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/address_opener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// A stand-in for xdg-open that writes how many arguments it got and each of them, ended by
// a NUL byte, then renames the file into place so the test never reads half of it.
constexpr char recorderScript[] = R"(#!/bin/sh
out="$(dirname "$0")/args"
printf '%s\n' "$#" > "$out.part"
for a in "$@"; do printf '%s' "$a" >> "$out.part"; printf '\000' >> "$out.part"; done
mv "$out.part" "$out"
)";

class AddressOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QFile script(folder_.filePath(QStringLiteral("opener")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(recorderScript);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The arguments the opener received, once it has run.
    QStringList openAndRecord(const QString& address) {
        // One test calls this for several addresses in the same folder; an old record would end
        // the wait at once and pass for the new one.
        QFile::remove(folder_.filePath(QStringLiteral("args")));
        DesktopAddressOpener opener(folder_.filePath(QStringLiteral("opener")));
        opener.open(address);
        QFile record(folder_.filePath(QStringLiteral("args")));
        if (!QTest::qWaitFor([&] { return record.exists(); }, 10000) ||
            !record.open(QIODevice::ReadOnly)) {
            return {QStringLiteral("<opener did not run>")};
        }
        const QByteArray bytes = record.readAll();
        // The record "1", newline, "abc", NUL gives count 1, and the split gives "abc" and an
        // empty tail.
        const qsizetype newline = bytes.indexOf('\n');
        const int count = bytes.left(newline).toInt();
        QStringList arguments;
        for (const QByteArray& part : bytes.mid(newline + 1).split('\0')) {
            arguments << QString::fromUtf8(part);
        }
        arguments.removeLast(); // after the last NUL
        // An extra entry makes the caller's comparison fail and shows the count the script wrote.
        if (arguments.size() != count) {
            arguments << QStringLiteral("<count %1>").arg(count);
        }
        return arguments;
    }

private:
    QTemporaryDir folder_;
};

TEST_F(AddressOpenerTest, HandsTheExactAddressAsOneArgument) {
    // Quotes, spaces, Cyrillic and shell characters would arrive split or expanded if a shell read
    // the address on its way.
    const QString addresses[] = {
        QStringLiteral("http://www.zorvik.example/"),
        QStringLiteral("mailto:info@zorvik.example?subject=\"Ошибка в игре Zorvik\""),
        QStringLiteral("http://www.zorvik.example/news/news.php?news=archive"),
        QStringLiteral("a b  'c' $HOME `id` ; | & %20 \\"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_EQ(openAndRecord(address), QStringList{address});
    }
}

// Nothing is asserted: the test passes when open returns normally.
TEST(DesktopAddressOpener, MissingOpenerIsNotReported) {
    DesktopAddressOpener opener(QStringLiteral("/nonexistent/zorvik-opener"));
    opener.open(QStringLiteral("http://www.zorvik.example/"));
}

} // namespace
} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/help_window.h"

#include "records/settings_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvik {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    void writeHelp(const QString& html) {
        QFile file(folder_.filePath(QStringLiteral("help.hlp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }
    QTextBrowser* browser() const { return window_.findChild<QTextBrowser*>(); }

    HelpWindow window_;

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(HelpWindowTest, ShowsTheHelpFileAfreshFromItsTop) {
    QString longHelp = QStringLiteral("<meta charset=\"utf-8\"><h1>Первая версия</h1>");
    for (int i = 0; i < 200; ++i) {
        longHelp += QStringLiteral("<p>Строка %1</p>").arg(i);
    }
    writeHelp(longHelp);
    window_.showContents();
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(browser()->toPlainText().contains(QStringLiteral("Первая версия")));
    EXPECT_TRUE(window_.windowTitle().contains(QStringLiteral("Помощь")));

    browser()->verticalScrollBar()->setValue(browser()->verticalScrollBar()->maximum());
    ASSERT_GT(browser()->verticalScrollBar()->value(), 0);
    window_.hide();
    writeHelp(longHelp.replace(QStringLiteral("Первая"), QStringLiteral("Вторая")));
    window_.showContents();
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(browser()->toPlainText().contains(QStringLiteral("Вторая версия")));
    EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindowTest, MissingFileGivesAShortMessageInTheWindow) {
    window_.showContents();
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(browser()->toPlainText().contains(QStringLiteral("не найден")));
}

TEST(HelpFile, DescribesEveryMenuCommandAndItsShortcut) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(ZORVIK_SOURCE_DATA_DIR)));
    HelpWindow window;
    window.showContents();
    const QString text = window.findChild<QTextBrowser*>()->toPlainText();
    QDir::setCurrent(previous);
    const char* const expected[] = {
        "Файл",
        "Новая игра",
        "Ctrl+N",
        "Пауза",
        "F3",
        "Открыть карты",
        "Лучшие игроки",
        "Средняя статистика",
        "Выход",
        "Alt+F4",
        "Опции",
        "Звук",
        "Цвет",
        "Синий",
        "Зеленый",
        "Красный",
        "Желтый",
        "Игроки",
        "Справка",
        "Помощь",
        "F1",
        "О программе",
        "Посетить сайт",
        "Написать письмо",
        "Получить новости",
        "Сообщить об ошибке",
        "Обновить",
        "10000000",
        // keyboard play
        "стрелками",
        "Пробел",
        "Backspace",
        "Tab",
        "Alt+Ф",
    };
    for (const char* phrase : expected) {
        SCOPED_TRACE(phrase);
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase)));
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Windows")));
}

// The help file the program installs, as its source tree holds it.
QString installedHelp() {
    QFile file(QStringLiteral(ZORVIK_SOURCE_DATA_DIR "/help.hlp"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every match of the pattern's first group, in order.
QStringList captures(const QString& text, const QString& pattern) {
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) {
        found << it.next().captured(1);
    }
    return found;
}

TEST(InstalledHelp, ContentsListTheSectionsInTheirOrder) {
    const QString help = installedHelp();
    ASSERT_FALSE(help.isEmpty());
    const QString contents = help.section(QStringLiteral("<ul>"), 1, 1).section("</ul>", 0, 0);
    const QStringList listed = captures(contents, QStringLiteral("<a href=\"#(\\w+)\">"));
    const QStringList sections = captures(help, QStringLiteral("<h3><a name=\"(\\w+)\">"));
    EXPECT_EQ(listed.join(' ').toStdString(), sections.join(' ').toStdString());
    EXPECT_EQ(listed.size(), 5);
}

// The help names the settings file where the program keeps it, for both ways the folder is
// chosen.
TEST(InstalledHelp, NamesTheSettingsFileWhereTheProgramKeepsIt) {
    const QString help = installedHelp();
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/player");
    qunsetenv("XDG_CONFIG_HOME");
    const QString inHome = QString::fromStdString(SettingsFile::defaultPath().string());
    qputenv("XDG_CONFIG_HOME", "/xdg-config-home");
    const QString inConfig = QString::fromStdString(SettingsFile::defaultPath().string());
    qputenv("HOME", home);
    if (hadConfig) {
        qputenv("XDG_CONFIG_HOME", config);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    const QString shownInHome = QString(inHome).replace("/home/player", "~");
    const QString shownInConfig = QString(inConfig).replace("/xdg-config-home", "$XDG_CONFIG_HOME");
    EXPECT_TRUE(help.contains(shownInHome)) << shownInHome.toStdString();
    EXPECT_TRUE(help.contains(shownInConfig)) << shownInConfig.toStdString();
}

} // namespace
} // namespace zorvik

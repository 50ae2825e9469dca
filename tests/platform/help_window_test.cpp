// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/help_window.h"

#include "records/settings_file.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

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
    // The directory must be left before folder_ is destroyed and removes it.
    void TearDown() override { QDir::setCurrent(previous_); }

    // Opening for writing empties an earlier file, so a second call replaces the help.
    void writeHelp(const QString& html) {
        QFile file(folder_.filePath(QStringLiteral("help.hlp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }
    QTextEdit* browser() const { return window_.findChild<QTextEdit*>(); }

    // Built before SetUp changes the directory, so a test's file is found only if the window looks
    // it up when showContents is called.
    HelpWindow window_;

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir folder_;
};

TEST_F(HelpWindowTest, ShowsTheHelpFileAfreshFromItsTop) {
    QString longHelp = QStringLiteral("<meta charset=\"utf-8\"><h1>Первая версия</h1>");
    // Enough paragraphs to overflow the view, or the scroll bar would have no range to move in.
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
    // The new text is as long as the old, so the old scroll position would still fit it; the 0
    // below shows that the window went back to the top itself.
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

// A help with contents and sections, as the installed one is made.
const char* const sectionsHelp =
    "<meta charset=\"utf-8\"><h2>Справка</h2><p>Содержание:</p><ul>"
    "<li><a href=\"#move\">Как сделать ход</a></li>"
    "<li><a href=\"#keys\">Игра <b>с</b> клавиатуры</a></li></ul>"
    "<h3><a name=\"move\"></a>Как сделать ход</h3><p>Щёлкните по карте.</p>"
    "<h3><a name=\"keys\"></a>Игра с клавиатуры</h3><p>Стрелки двигают рамку.</p>";

TEST_F(HelpWindowTest, OpensWithTheCaretAtTheTopOfTheTextForTheKeysToRead) {
    writeHelp(QString::fromUtf8(sectionsHelp));
    window_.showContents();
    // Keys go to the text at once, without a click or a Tab into it first.
    EXPECT_EQ(window_.focusWidget(), browser());
    EXPECT_TRUE(browser()->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_TRUE(browser()->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
    EXPECT_EQ(browser()->textCursor().position(), 0);
    // The text is a text to a screen reader, beside the window's links.
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(&window_);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->role(), QAccessible::Window);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(browser());
    ASSERT_NE(text->textInterface(), nullptr);
    EXPECT_TRUE(text->textInterface()->text(0, text->textInterface()->characterCount())
                    .contains(QStringLiteral("Стрелки двигают рамку.")));
    // From position 0 a caret that moves must end up above 0; a widget that merely scrolled would
    // leave it there.
    QTest::keyClick(browser(), Qt::Key_Down);
    EXPECT_GT(browser()->textCursor().position(), 0) << "the caret moves by lines";
}

TEST_F(HelpWindowTest, TabReachesEachLinkAsALinkAndEnterTakesTheCaretToItsSection) {
    writeHelp(QString::fromUtf8(sectionsHelp));
    window_.showContents();
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(&window_);
    ASSERT_EQ(window_.links().size(), 2u);
    // The links come after the window's other children. With three children in all, own is 1 and
    // the links are children 1 and 2.
    const int own = help->childCount() - 2;
    QStringList names;
    for (int k = own; k < help->childCount(); ++k) {
        QAccessibleInterface* link = help->child(k);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->parent(), help);
        // Parent, child and index must agree, as a screen reader walks the tree in both
        // directions.
        EXPECT_EQ(help->indexOfChild(link), k);
        EXPECT_TRUE(link->state().invisible) << "shown only once Tab reaches it";
        names << link->text(QAccessible::Name);
    }
    // The second link has a word in bold, which splits it into several pieces of text; its name
    // must still be whole, and it must count as one link.
    EXPECT_EQ(names, QStringList({"Как сделать ход", "Игра с клавиатуры"}));

    // Each step starts again from the top and gives the link reached after that many presses. With
    // two links, three Tabs go 0, 1, 0.
    const struct {
        Qt::Key key;
        std::size_t link;
        const char* heading;
        int presses;
    } steps[] = {{Qt::Key_Tab, 0, "Как сделать ход", 1},
                 {Qt::Key_Tab, 1, "Игра с клавиатуры", 2},
                 {Qt::Key_Tab, 0, "Как сделать ход", 3},       // round the end
                 {Qt::Key_Backtab, 1, "Игра с клавиатуры", 1}}; // from the top, the last
    for (const auto& step : steps) {
        // Showing the contents again puts the caret back at the top and forgets the link of the
        // step before.
        window_.showContents();
        // Made after the window is shown, so that it counts only the signals of the key presses.
        QSignalSpy reached(&window_, &HelpWindow::linkReached);
        for (int k = 0; k < step.presses; ++k) {
            QTest::keyClick(browser(), step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier
                                                                            : Qt::NoModifier);
        }
        ASSERT_EQ(window_.reachedLink(), step.link);
        ASSERT_EQ(reached.size(), step.presses) << "each link is told";
        EXPECT_EQ(reached.last().at(0).toInt(), static_cast<int>(step.link));
        QAccessibleInterface* link = help->child(own + static_cast<int>(step.link));
        EXPECT_FALSE(link->state().invisible);
        // Whether the window becomes active depends on the platform, so the link's focus is
        // compared with the text's instead of being expected outright.
        EXPECT_EQ(link->state().focused, browser()->hasFocus());
        QTest::keyClick(browser(), Qt::Key_Return);
        // The named anchor lies inside the heading, so the caret's block is the heading itself.
        EXPECT_EQ(browser()->textCursor().block().text(), QString::fromUtf8(step.heading));
        EXPECT_FALSE(window_.reachedLink());
    }

    // The caret moved on leaves the link.
    window_.showContents();
    QTest::keyClick(browser(), Qt::Key_Tab);
    // The link reached is number 0 here, which must still count as reached.
    ASSERT_TRUE(window_.reachedLink());
    QTest::keyClick(browser(), Qt::Key_Right);
    EXPECT_FALSE(window_.reachedLink());
    // The mark drawn on the reached link goes away with it.
    EXPECT_TRUE(browser()->extraSelections().isEmpty());

    // A reader's own command on a link follows it too.
    window_.showContents();
    // Done without any Tab before it, so the link must work though it is still invisible and not
    // reached.
    help->child(own + 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(browser()->textCursor().block().text(), QStringLiteral("Игра с клавиатуры"));
}

TEST(HelpFile, DescribesEveryMenuCommandAndItsShortcut) {
    const QString previous = QDir::currentPath();
    // Makes the source tree's data folder current, so the window shows the real help file instead
    // of a test's.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(ZORVIK_SOURCE_DATA_DIR)));
    HelpWindow window;
    window.showContents();
    const QString text = window.findChild<QTextEdit*>()->toPlainText();
    // The text is already copied out, so the directory goes back before any check can fail.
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
    // A file that cannot be read gives an empty string, in which no expected text is found.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every match of the pattern's first group, in order.
QStringList captures(const QString& text, const QString& pattern) {
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    // An iterator with no match ends the loop at once and leaves the list empty.
    while (it.hasNext()) {
        found << it.next().captured(1);
    }
    return found;
}

TEST(InstalledHelp, ContentsListTheSectionsInTheirOrder) {
    const QString help = installedHelp();
    ASSERT_FALSE(help.isEmpty());
    // Takes what follows the first <ul>, then cuts it at </ul>: "a<ul>b</ul>c" gives "b</ul>c" and
    // then "b".
    const QString contents = help.section(QStringLiteral("<ul>"), 1, 1).section("</ul>", 0, 0);
    const QStringList listed = captures(contents, QStringLiteral("<a href=\"#(\\w+)\">"));
    const QStringList sections = captures(help, QStringLiteral("<h3><a name=\"(\\w+)\">"));
    // Joined into one string, the names must agree in order as well as in number, and a failure
    // prints both lists.
    EXPECT_EQ(listed.join(' ').toStdString(), sections.join(' ').toStdString());
    // Two empty lists would be equal too, so the count makes sure that the patterns matched.
    EXPECT_EQ(listed.size(), 5);
}

// The help names the settings file where the program keeps it, for both ways the folder is
// chosen.
TEST(InstalledHelp, NamesTheSettingsFileWhereTheProgramKeepsIt) {
    const QString help = installedHelp();
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so this is
    // needed to restore the right state.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/player");
    // With this variable unset the path is derived from HOME; set, as further down, it takes the
    // place of the folder under HOME.
    qunsetenv("XDG_CONFIG_HOME");
    const QString inHome = QString::fromStdString(SettingsFile::defaultPath().string());
    qputenv("XDG_CONFIG_HOME", "/xdg-config-home");
    const QString inConfig = QString::fromStdString(SettingsFile::defaultPath().string());
    // The real environment is back before the checks, so a failure leaves nothing changed for
    // later tests.
    qputenv("HOME", home);
    if (hadConfig) {
        qputenv("XDG_CONFIG_HOME", config);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    // The help writes the path as a user would, so "/home/player/a" is looked for as "~/a". The
    // replacement works in place, hence the copy.
    const QString shownInHome = QString(inHome).replace("/home/player", "~");
    const QString shownInConfig = QString(inConfig).replace("/xdg-config-home", "$XDG_CONFIG_HOME");
    EXPECT_TRUE(help.contains(shownInHome)) << shownInHome.toStdString();
    EXPECT_TRUE(help.contains(shownInConfig)) << shownInConfig.toStdString();
}

} // namespace
} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/message_boxes.h"

#include "tests/platform/modal_answer.h"
#include "ui/platform/window_hints.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Checks the boxes that showErrorBox, showMessage and askYesNo open: their texts, buttons, icon,
// width, frame and answers. These calls block until the box closes, so a test first queues an
// answer with answerNextMessageBox and only then opens the box. The answer runs inside the box's
// own event loop, copies what it needs into the test's locals and closes the box. The expectations
// run after the call has returned, on those copies.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Records what the next box shows, then presses the button with the given text.
void recordAndPress(SeenBox& seen, const QString& buttonText) {
    // The answer runs after this function has returned, so buttonText is captured by copy. seen is
    // held by reference and must outlive the box, which is why each test declares it before
    // opening one.
    testing::answerNextMessageBox([&seen, buttonText](QMessageBox& box) {
        seen.caption = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        // All captions are gathered before any click, since a click closes the box and ends the
        // answer.
        for (QAbstractButton* button : box.buttons()) {
            seen.buttons << button->text();
        }
        for (QAbstractButton* button : box.buttons()) {
            // The match is exact, so a Latin "OK" would not find a button captioned with the
            // Cyrillic "ОК".
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        // With no matching button the box is still closed, so the blocked call returns and the
        // test reaches its expectations instead of hanging.
        box.reject();
    });
}

TEST(ErrorBox, ShowsMessageWithFullStopUnderProgramCaptionWithOneOkButton) {
    SeenBox seen;
    recordAndPress(seen, QStringLiteral("ОК"));
    showErrorBox(nullptr, QStringLiteral("Unable to write to Zorvik.ini"));
    EXPECT_EQ(seen.caption, QStringLiteral("Zorvik"));
    EXPECT_EQ(seen.text, QStringLiteral("Unable to write to Zorvik.ini."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // Comparing whole lists checks the number of buttons as well as the caption.
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("ОК")});
}

// The end-of-game message is short: its box is still wide enough for the caption to show whole
// in a title bar with an icon and three buttons of a common desktop's size.
TEST(MessageBox, IsWideEnoughForItsCaptionBesideTheTitleBarButtons) {
    int width = 0;
    testing::answerNextMessageBox([&width](QMessageBox& box) {
        // The width is read while the box is open, as laid out for display.
        width = box.width();
        box.accept();
    });
    showMessage(nullptr, QStringLiteral("Конец игры!\nОчки: 17094"));
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const int caption = QFontMetrics(title).horizontalAdvance(QStringLiteral("Zorvik"));
    // Four squares of 22 px, one for the icon and three for the buttons, make 88 px; a caption 50
    // px wide thus needs a box of at least 138 px.
    EXPECT_GE(width, caption + 4 * 22) << "caption " << caption << " px";
}

TEST(ErrorBox, MessageEndingInFullStopGetsNoSecondOne) {
    SeenBox seen;
    recordAndPress(seen, QStringLiteral("ОК"));
    showErrorBox(nullptr, QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(seen.text, QStringLiteral("'abc' is not a valid integer value."));
}

TEST(MessageBox, ShowsTextExactlyWithOneCyrillicOkButton) {
    SeenBox seen;
    recordAndPress(seen, QStringLiteral("ОК"));
    // Holds a lone carriage return and no final full stop; both must come through unchanged,
    // unlike in an error box, which gets a stop added.
    const QString text = QStringLiteral("Конец игры!\rОчки: 4000");
    showMessage(nullptr, text);
    EXPECT_EQ(seen.caption, QStringLiteral("Zorvik"));
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    // Stops the test here on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(seen.buttons.size(), 1);
    // Cyrillic О and К, not the Latin letters.
    EXPECT_EQ(seen.buttons.front(), QString::fromUtf8("\xD0\x9E\xD0\x9A"));
}

TEST(YesNoBox, AsksWithQuestionIconAndRussianButtons) {
    SeenBox seen;
    recordAndPress(seen, QStringLiteral("Да"));
    EXPECT_TRUE(askYesNo(nullptr, QStringLiteral("Это сбросит игру. Продолжить?")));
    EXPECT_EQ(seen.caption, QStringLiteral("Zorvik"));
    EXPECT_EQ(seen.text, QStringLiteral("Это сбросит игру. Продолжить?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // Two buttons, with both captions found below, means exactly these two, in whichever order
    // buttons() lists them.
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Да")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Нет")));
}

TEST(YesNoBox, OnlyYesAnswersTrue) {
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool expected;
    };
    const auto pressButton = [](const QString& text) {
        // text is copied because the string passed to pressButton is a temporary, gone before the
        // box opens.
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == text) {
                    button->click();
                }
            }
        };
    };
    // Escape and the close box must count as a refusal, so dismissing the question never confirms
    // it. Enter giving true pins "Да" as the default button.
    const Case cases[] = {
        {"Да", pressButton(QStringLiteral("Да")), true},
        {"Нет", pressButton(QStringLiteral("Нет")), false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"close box", [](QMessageBox& box) { box.close(); }, false},
        {"Enter on the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One call answers one box, so it is repeated for each case.
        testing::answerNextMessageBox(c.answer);
        EXPECT_EQ(askYesNo(nullptr, QStringLiteral("Продолжить?")), c.expected);
    }
}

// Every box has a fixed dialog's frame (title and close box only) and stays owned by the
// window it was asked for, so the window manager keeps it above that window.
TEST(Boxes, HaveTheFrameOfAFixedDialogOverTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> show;
    };
    const Case cases[] = {
        {"error box", [](QWidget* owner) { showErrorBox(owner, "Disk full"); }},
        {"message", [](QWidget* owner) { showMessage(owner, "Конец игры!"); }},
        {"Yes/No", [](QWidget* owner) { askYesNo(owner, "Продолжить?"); }},
    };
    QWidget owner;
    owner.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared anew for each case, so a value left by the previous box cannot satisfy the
        // checks.
        Qt::WindowFlags flags;
        QWidget* parent = nullptr;
        testing::answerNextMessageBox([&](QMessageBox& box) {
            flags = box.windowFlags();
            parent = box.parentWidget();
            box.reject();
        });
        c.show(&owner);
        // Qt adds the system menu to every window with a close box.
        EXPECT_EQ(flags & ~Qt::WindowSystemMenuHint, FixedDialogFlags);
        // The mask joins both hints, so either one being set fails the check.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(parent, &owner);
    }
}

} // namespace
} // namespace zorvik

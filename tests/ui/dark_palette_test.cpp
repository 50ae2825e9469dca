// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a dark desktop palette every text on a ground the program fixes keeps the colour a
// light desktop shows, and so its contrast: measured from the widgets' own pixels.
#include "tests/ui/main_window_fixture.h"
#include "ui/MultiEnd.h"
#include "ui/SPLASH.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>
#include <map>

namespace zorvik::test {

namespace {

// The contrast ratio of two colours as the accessibility guidelines define it.
double luminance(QRgb colour) {
    // Turns an sRGB channel into linear light. Values up to 10 take the straight part near black,
    // as 10 / 255 is just below 0.03928; from 11 on the power curve applies, and 255 gives 1.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

// The order of the arguments does not matter, as the lighter colour is always divided by the
// darker. Equal colours give 1, black on white gives 1.05 / 0.05 = 21, and the added 0.05 keeps
// the divisor above zero for black.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground is the commonest colour of the picture; the text's colour, the pixel that stands
// out from it the most (the full stroke of a glyph).
struct Measured {
    QRgb ground = 0;
    QRgb text = 0;
    // Two equal colours have ratio 1, so this stands for "no text found".
    double ratio = 1;
};

// Needs an image with at least one pixel, since the ground is taken from the counts.
Measured measure(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The alpha byte is set to opaque, so pixels that differ only in alpha are counted as
            // one colour.
            ++counts[image.pixel(x, y) | 0xff000000];
        }
    }
    Measured result;
    result.ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                    })->first;
    for (const auto& [colour, count] : counts) {
        const double ratio = contrast(colour, result.ground);
        // The ground scores 1 against itself and so never replaces the start value. A picture of a
        // single colour keeps ratio 1 and fails the 4.5 check, although its `text` is still 0,
        // which would pass for black.
        if (ratio > result.ratio) {
            result = {result.ground, colour, ratio};
        }
    }
    return result;
}

QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
    // Widgets draw from the group that fits their state, so a group left out would bring light
    // colours back in disabled widgets or inactive windows.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::BrightText, Qt::white);
        dark.setColor(group, QPalette::Light, window.lighter(150));
        dark.setColor(group, QPalette::Dark, window.darker(150));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return dark;
}

const QRgb Silver = qRgb(192, 192, 192);
const QRgb Orange = qRgb(255, 153, 0);
const QRgb Yellow = qRgb(255, 255, 0);

class DarkPaletteTest : public MainWindowTest {
protected:
    // Keeps the palette the other tests use and sets the dark one before the test calls start(),
    // so the window meets it as it would on a dark desktop.
    void SetUp() override {
        light_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    // The window goes first, while the dark palette is still set, so the change back does not
    // reach living widgets.
    void TearDown() override {
        form.reset();
        QApplication::setPalette(light_);
    }

    // The widget's text against its ground; `inset` leaves out a frame drawn around it.
    void expectReadable(QWidget* widget, QRgb ground, int inset = 0) {
        // A failed ASSERT here leaves only this helper, not the test that called it; it keeps the
        // lines below from using a null widget.
        ASSERT_NE(widget, nullptr);
        const QImage image =
            widget->grab().toImage().copy(widget->rect().adjusted(inset, inset, -inset, -inset));
        const Measured seen = measure(image);
        const std::string name = widget->objectName().toStdString();
        // Comparing the names, such as "#c0c0c0", ignores alpha and makes a failure readable.
        EXPECT_EQ(QColor(seen.ground).name(), QColor(ground).name()) << name;
        // Black strokes; thin ones antialiased a little.
        EXPECT_LT(qGray(seen.text), 48) << name << " " << QColor(seen.text).name().toStdString();
        // 4.5 is the guidelines' minimum for text of normal size. Black on the silver ground has
        // about 11.5 and on the orange about 9.8.
        EXPECT_GE(seen.ratio, 4.5) << name;
    }

private:
    QPalette light_;
};

TEST_F(DarkPaletteTest, TheStatusAreaAndThePauseNoticeStayBlackOnTheirGrounds) {
    start();
    // Without this the checks below would also pass under a light palette and prove nothing.
    ASSERT_EQ(form->palette().color(QPalette::WindowText), QColor(240, 240, 240))
        << "the desktop's palette reaches the window";
    for (const char* label : {"TimeLabel", "ScoreLabel", "ShotsLabel", "ImaginesLabel"}) {
        expectReadable(control(label), Silver);
    }
    QTest::keyClick(form.get(), Qt::Key_F3);
    // Three pixels are cut from each side, so the panel's frame is not taken for text or ground.
    expectReadable(control("PausePanel"), Orange, 3);
}

TEST_F(DarkPaletteTest, TheCurrentPlayerIsBlackOnYellowTheOthersFollowTheDesktop) {
    start();
    ModalAnswerer answerer;
    answerer.answer = [](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* button : box->buttons()) {
                // Finds the button by its role, so the caption's wording does not matter, and
                // returns once it is clicked.
                if (box->buttonRole(button) == QMessageBox::YesRole) {
                    button->click();
                    return;
                }
            }
        }
    };
    action("Two1")->trigger();
    ASSERT_EQ(state().PlayerCount, 2);
    expectReadable(control("lbPlayer1"), Yellow);
    // Player 2's label lies on the desktop's own button face with the desktop's button text.
    const Measured other = measure(control("lbPlayer2")->grab().toImage());
    // 53 is the dark palette's button colour, so this label must follow the desktop. Its text, 240
    // on 53, has a ratio of about 10.8, and only that is checked, since it is not black.
    EXPECT_EQ(QColor(other.ground), QColor(53, 53, 53));
    EXPECT_GE(other.ratio, 4.5);
}

TEST_F(DarkPaletteTest, TheOrangeDialogsKeepBlackLabelsButtonsRanksAndLists) {
    start();
    // The dialogs must exist before findChild() can look them up by name.
    form->makeAllCompanionWindows();
    struct Case {
        const char* dialog;
        const char* widget;
    };
    const Case cases[] = {
        {"MultiEndForm", "Label1"}, {"MultiEndForm", "SPCButton1"}, {"BPForm", "o3"},
        {"BPForm", "SPCButton1"},   {"NamesForm", "Label1"},        {"StatForm", "SPCButton2"},
        {"Form2", "LabelVer"},      {"Form2", "SPCButton1"},
    };
    auto* results = form->findChild<TMultiEndForm*>("MultiEndForm");
    // Gives the list a row, so there is text to measure when its turn comes after the loop.
    results->InsertResult("Аня", 13);
    for (const Case& c : cases) {
        auto* dialog = form->findChild<QWidget*>(c.dialog);
        ASSERT_NE(dialog, nullptr) << c.dialog;
        dialog->show();
        QWidget* widget = dialog->findChild<QWidget*>(c.widget);
        // The buttons draw a darker border of their own colour around the caption.
        expectReadable(widget, Orange, QString(c.widget).startsWith("SPC") ? 2 : 0);
        dialog->hide();
    }
    results->show();
    auto* names = results->findChild<QListWidget*>("NameList");
    // A selected row would be drawn in the palette's highlight colours instead of the list's own.
    names->clearSelection();
    // The viewport holds just the rows, without the list's frame, so no inset is needed.
    expectReadable(names->viewport(), Orange);
    results->hide();
}

TEST_F(DarkPaletteTest, TheSplashKeepsBlackTexts) {
    RecordingOpener splashOpener;
    TSplashForm splash(splashOpener);
    for (QLabel* label : splash.findChildren<QLabel*>()) {
        // Labels that show a picture have no text colour to check. For the others the palette is
        // asked directly, in the role the label draws its text with, and no pixels are measured.
        if (label->pixmap().isNull()) {
            EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::black))
                << label->objectName().toStdString();
        }
    }
}

} // namespace

} // namespace zorvik::test

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"
#include "ui/platform/program_font.h"
#include "ui/widgets/status_label.h"

#include <QLabel>
#include <QPaintEvent>

#include <set>

namespace zorvik::test {
namespace {

// A silver ground with one label on it, as in the window's status area.
struct Ground {
    Ground() {
        widget.setFixedSize(300, 40);
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        widget.setPalette(palette);
    }
    QImage pixels() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QWidget widget;
};

// Every time and score up to 1099 (so every pair of digits after every caption), and longer
// and odd texts: those the cached glyphs serve, and those that take a full layout (a tab, a
// character from another font).
QStringList statusTexts() {
    QStringList texts;
    for (int value = 0; value < 1100; ++value) {
        texts << QString("Время: %1").arg(value) << QString("Очки: %1").arg(value);
    }
    texts << "Время: 86400"
          << "Время: 2147483647"
          << "Очки: 125000"
          << "Очки: -12"
          << "Выстрелов: 25"
          << "Найдено: 25/25"
          << "Очки: 5 "
          << ""
          << "Время: 😀 1"
          << "Очки:\t7"
          << "Время: 1";
    return texts;
}

// The status label must look exactly as the bold QLabel sized to its text that it replaces.
TEST(StatusLabel, LooksAndSizesAsAQLabelSizedToItsText) {
    Ground withQLabel;
    auto* reference = new QLabel(&withQLabel.widget);
    reference->setFont(programFont(11, true));
    reference->move(10, 7);
    Ground withStatusLabel;
    auto* label = new StatusLabel(&withStatusLabel.widget);
    label->setFont(programFont(11, true));
    label->move(10, 7);
    withQLabel.widget.show();
    withStatusLabel.widget.show();

    for (const QString& text : statusTexts()) {
        reference->setText(text);
        reference->adjustSize();
        label->setText(text);
        ASSERT_EQ(label->size(), reference->size()) << text.toStdString();
        ASSERT_EQ(label->text(), text);
        ASSERT_EQ(withStatusLabel.pixels(), withQLabel.pixels()) << text.toStdString();
    }
}

// Counts paint events by the painted widget's name while it lives.
class PaintLog final : public QObject {
public:
    PaintLog() { QApplication::instance()->installEventFilter(this); }
    ~PaintLog() override { QApplication::instance()->removeEventFilter(this); }
    std::multiset<QString> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.insert(watched->objectName());
        }
        return false;
    }
};

using ClockTickTest = MainWindowTest;

// An idle game's tick repaints the time and nothing else: the score text stays the same, and
// neither the board nor the status area behind the labels is painted again.
TEST_F(ClockTickTest, RepaintsOnlyTheLabelWhoseTextChanged) {
    start();
    ASSERT_TRUE(clock.isRunning());
    clock.tick(); // settles anything still pending from the window's first show
    QCoreApplication::processEvents();
    auto* time = control<StatusLabel>("TimeLabel");
    auto* score = control<StatusLabel>("ScoreLabel");
    ASSERT_TRUE(time && score);

    // Also over 9 -> 10 s, where the time text grows.
    const char* const shown[] = {"Время: 2", "Время: 3", "Время: 4",  "Время: 5",
                                 "Время: 6", "Время: 7", "Время: 8",  "Время: 9",
                                 "Время: 10", "Время: 11", "Время: 12", "Время: 13"};
    for (const char* expected : shown) {
        PaintLog log;
        clock.tick();
        QCoreApplication::processEvents();
        EXPECT_EQ(time->text(), expected);
        EXPECT_EQ(score->text(), "Очки: 0");
        EXPECT_EQ(log.painted, std::multiset<QString>{"TimeLabel"}) << expected;
    }
}

} // namespace
} // namespace zorvik::test

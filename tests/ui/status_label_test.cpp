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

// The status label must look exactly as the bold QLabel sized to its text that it replaces,
// for texts of every length the clock and the score reach.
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

    for (const char* text : {"Время: 0", "Время: 7", "Время: 59", "Время: 100", "Время: 3599",
                             "Время: 86400", "Время: 2147483647", "Очки: 0", "Очки: 4000",
                             "Очки: 125000", "Очки: -12", "", "Время: 1"}) {
        reference->setText(QString::fromUtf8(text));
        reference->adjustSize();
        label->setText(QString::fromUtf8(text));
        EXPECT_EQ(label->size(), reference->size()) << text;
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
        EXPECT_EQ(withStatusLabel.pixels(), withQLabel.pixels()) << text;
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

void tick(QTimer* clock) {
    QTimerEvent event(clock->timerId());
    QCoreApplication::sendEvent(clock, &event);
    QCoreApplication::processEvents();
}

// An idle game's tick repaints the time and nothing else: the score text stays the same, and
// neither the board nor the status area behind the labels is painted again.
TEST_F(ClockTickTest, RepaintsOnlyTheLabelWhoseTextChanged) {
    start();
    auto* clock = form->findChild<QTimer*>("Timer1");
    ASSERT_TRUE(clock && clock->isActive());
    tick(clock); // settles anything still pending from the window's first show
    auto* time = control<StatusLabel>("TimeLabel");
    auto* score = control<StatusLabel>("ScoreLabel");
    ASSERT_TRUE(time && score);

    for (int second = 0; second < 12; ++second) { // also over 9 -> 10 s, where the time grows
        PaintLog log;
        tick(clock);
        EXPECT_EQ(time->text(), QString::fromStdString(form->game().status().TimeLabel));
        EXPECT_EQ(score->text(), "Очки: 0");
        EXPECT_EQ(log.painted, std::multiset<QString>{"TimeLabel"}) << second;
    }
}

} // namespace
} // namespace zorvik::test

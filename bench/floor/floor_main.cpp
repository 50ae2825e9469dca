// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the whole-process figures: a plain Qt Widgets window with the game's menu bar,
// a board of 50 painted 54 x 54 cells, two status labels and a one-second clock, written as
// any Qt program would be (QLabel, update()), with no records and no sound.
#include "ui/paint_trace.h"
#include "ui/pictures.h"
#include "ui/startup_trace.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <array>

namespace {

// Cells are numbered down each column: cell / Rows is the column and cell % Rows the row, so cell
// 7 is column 1, row 2, drawn at (54, 108).
constexpr int Columns = 10;
constexpr int Rows = 5;
constexpr int Cell = 54;

// 50 cells, each painted from its picture; a release turns the cell under it over.
class FloorBoard final : public QWidget {
public:
    // Both pictures are loaded once and kept, so a repaint only draws them.
    explicit FloorBoard(QWidget* parent) : QWidget(parent) {
        setFixedSize(Columns * Cell, Rows * Cell);
        zorvik::loadPicture("DECK4", back_);
        zorvik::loadPicture("BMP1", face_);
    }

    int turned() const { return turned_; }

protected:
    // The loop goes over all 50 cells whatever was asked for; Qt clips the painter to the region
    // being updated, so after one release only that cell's pixels change.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int cell = 0; cell < Columns * Rows; ++cell) {
            painter.drawImage(cell / Rows * Cell, cell % Rows * Cell, up_[cell] ? face_ : back_);
        }
    }
    // Any button counts. A release at (120, 60) gives 120 / 54 * 5 + 60 / 54 = 11.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        const int cell = at.x() / Cell * Rows + at.y() / Cell;
        // A release can arrive from outside the widget after a press inside it. Without the rect()
        // test, (0, 280) would give cell 5, the top of the next column, and a far point would
        // index past up_.
        if (rect().contains(at) && cell < Columns * Rows) {
            up_[cell] = !up_[cell];
            // Turning a card back counts as well, so this is the number of releases, not of cards
            // face up.
            ++turned_;
            // update() only queues the repaint; it happens once control is back in the event loop.
            update(cell / Rows * Cell, cell % Rows * Cell, Cell, Cell);
        }
    }

private:
    QImage back_;
    QImage face_;
    // Value-initialised to false, so the board starts with every back showing.
    std::array<bool, Columns * Rows> up_{};
    int turned_ = 0;
};

QFont statusFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// Only the quit entry is connected to anything; the checkable ones just toggle their own marks,
// and several can be ticked at once.
void fillMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu("Файл");
    file->addAction("Новая игра")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addAction("Пауза")->setShortcut(Qt::Key_F3);
    file->addAction("Открыть карты");
    file->addSeparator();
    file->addAction("Лучшие игроки");
    file->addAction("Средняя статистика");
    file->addSeparator();
    file->addAction("Выход", qApp, &QApplication::quit)
        ->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QMenu* options = bar->addMenu("Опции");
    options->addAction("Звук")->setCheckable(true);
    QMenu* colour = options->addMenu("Цвет");
    for (const char* name : {"Синий", "Зеленый", "Красный", "Желтый"}) {
        colour->addAction(name)->setCheckable(true);
    }
    QMenu* players = options->addMenu("Игроки");
    for (const char* count : {"1", "2", "3", "4"}) {
        players->addAction(count)->setCheckable(true);
    }
    QMenu* help = bar->addMenu("Справка");
    help->addAction("Помощь")->setShortcut(Qt::Key_F1);
    help->addAction("О программе");
    help->addSeparator();
    for (const char* link : {"Посетить сайт", "Написать письмо", "Получить новости",
                             "Сообщить об ошибке", "Обновить"}) {
        help->addAction(link);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Made and marked before QApplication, so the mark precedes Qt's own start-up.
    const zorvik::StartupTrace trace;
    trace.mark("main-entered");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");

    QMainWindow window;
    window.setWindowTitle("Floor");
    fillMenus(window.menuBar());
    auto* client = new QWidget(&window);
    client->setFixedSize(551, 339);
    window.setCentralWidget(client);
    auto* board = new FloorBoard(client);
    board->move(5, 10);
    auto* time = new QLabel("Время: 0", client);
    auto* score = new QLabel("Счет: 0", client);
    for (QLabel* label : {time, score}) {
        label->setFont(statusFont());
    }
    time->setGeometry(10, 292, 180, 16);
    score->setGeometry(200, 292, 180, 16);

    int seconds = 0;
    // Declared after the window, so it is destroyed first and no tick can reach deleted labels.
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        // Counted before the division below, which therefore never divides by zero: 3 releases
        // after 2 seconds show 1500.
        ++seconds;
        time->setText(QString("Время: %1").arg(seconds));
        score->setText(QString("Счет: %1").arg(board->turned() * 1000 / seconds));
    });
    clock.start(1000);

    zorvik::tracePaints(&window, trace);
    window.setFixedSize(window.sizeHint());
    window.show();
    return QApplication::exec();
}

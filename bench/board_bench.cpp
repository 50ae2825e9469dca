// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as the player sees it: a whole repaint of the real main window's board, and a
// left release through to the repainted board. Every paint loads its 50 pictures afresh,
// as the program does.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (under Xvfb,
// QT_QPA_PLATFORM=xcb adds the copy to the X server to each repaint).
#include "engine/game.h"
#include "ui/Main.h"
#include "ui/board_view.h"
#include "ui/platform/address_opener.h"
#include "ui/platform/cue_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zorvik;

class SilentCues final : public CuePlayer {
public:
    void play(const QString&) override {}
};

class IdleOpener final : public AddressOpener {
public:
    void open(const QString&) override {}
};

// The real main window, shown, on a settings file in a folder of its own. The settings are
// never written: the window is not closed.
class ShownMainWindow {
public:
    ShownMainWindow()
        : form_(MainServices{cues_, opener_, (config_.path() + "/Zorvik.ini").toStdString()}) {
        form_.createCompanionWindows();
        form_.show();
        QElapsedTimer waited;
        waited.start();
        while (!(form_.windowHandle() && form_.windowHandle()->isExposed()) &&
               waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCoreApplication::processEvents();
    }

    BoardView& board() { return *form_.board(); }
    QTimer* clock() { return form_.findChild<QTimer*>("Timer1"); }
    const GameState& state() const { return form_.game().state(); }

    // The card the release benchmark turns up, chosen once: the fresh deal's first card.
    static constexpr int ReleasedCell = 0;
    static QPointF centreOf(int cell) {
        return {cell / Rows * CellPixels + CellPixels / 2.0,
                cell % Rows * CellPixels + CellPixels / 2.0};
    }

private:
    QTemporaryDir config_;
    SilentCues cues_;
    IdleOpener opener_;
    TMainForm form_;
};

// Made on first use and released by main() while the application object still lives.
std::unique_ptr<ShownMainWindow>& mainWindowSlot() {
    static std::unique_ptr<ShownMainWindow> window;
    return window;
}

ShownMainWindow& mainWindow() {
    auto& window = mainWindowSlot();
    if (!window) {
        window = std::make_unique<ShownMainWindow>();
    }
    return *window;
}

// The board's own path: a paint event into the window's backing store, 50 fresh loads.
void BM_BoardRepaint(benchmark::State& run) {
    BoardView& board = mainWindow().board();
    for (auto _ : run) {
        board.repaintWhole();
    }
    run.SetItemsProcessed(run.iterations() * CellCount);
}

// For comparison: the same paint rendered into an image of the board's size.
void BM_BoardRenderToImage(benchmark::State& run) {
    BoardView& board = mainWindow().board();
    QImage image(board.size(), QImage::Format_RGB32);
    for (auto _ : run) {
        board.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    run.SetItemsProcessed(run.iterations() * CellCount);
}

// The floor under any repaint: copying the board's 541 x 270 pixels once.
void BM_BoardPixelsCopy(benchmark::State& run) {
    QImage source(541, 270, QImage::Format_RGB32);
    source.fill(Qt::gray);
    QImage target(source.size(), QImage::Format_RGB32);
    for (auto _ : run) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// A left release on a card through the window's own handler: the rules turn the card up, the
// status area is refreshed and the whole board repainted before the event returns. The same
// card is released again each time: the rules pick it again and repaint everything.
void BM_LeftReleaseToRepaintedBoard(benchmark::State& run) {
    ShownMainWindow& window = mainWindow();
    BoardView& board = window.board();
    const QPointF at = ShownMainWindow::centreOf(ShownMainWindow::ReleasedCell);
    for (auto _ : run) {
        QMouseEvent release(QEvent::MouseButtonRelease, at, board.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &release);
    }
    if (!window.state().CardFaceUp[cellIndex(int(at.x()) / CellPixels, int(at.y()) / CellPixels)]) {
        run.SkipWithError("the release did not turn the card up");
    }
}

// One tick of the main window's clock and the repaint of what it changed (the time and score
// labels), as an idle game spends its time. The tick is delivered as the timer's own event.
void BM_ClockTickRepainted(benchmark::State& run) {
    ShownMainWindow& window = mainWindow();
    QTimer* clock = window.clock();
    if (!clock || !clock->isActive()) {
        run.SkipWithError("the main window's clock is not running");
        return;
    }
    for (auto _ : run) {
        QTimerEvent tick(clock->timerId());
        QCoreApplication::sendEvent(clock, &tick);
        QCoreApplication::processEvents(); // the labels' repaint, posted by the tick
    }
}

constexpr int Repetitions = 10;

BENCHMARK(BM_BoardRepaint)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_BoardRenderToImage)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_BoardPixelsCopy)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_LeftReleaseToRepaintedBoard)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClockTickRepainted)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mainWindowSlot().reset();
    return 0;
}

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole repaint of the board loads 50 pictures afresh: how long do the loads take? And on
// a scaled screen, where the pictures are decoded once per ratio and then shared.

#include "ui/pictures.h"

#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Board = std::array<std::string, 50>;

// All 50 cards face up: 25 pairs, 8- and 16-colour faces mixed.
Board shownBoard() {
    Board board;
    for (int i = 0; i < 50; ++i) {
        board[size_t(i)] = "BMP" + std::to_string((i / 2) * 47 / 25 + 1);
    }
    return board;
}

Board faceDownBoard() {
    Board board;
    board.fill("DECK1");
    return board;
}

// Mid-game: a few pairs gone, two cards up, the rest face down.
Board midGameBoard() {
    Board board = faceDownBoard();
    for (int i : {3, 17, 22, 40, 41, 48}) {
        board[size_t(i)] = "EMPTY";
    }
    board[7] = "BMP12";
    board[30] = "BMP44";
    return board;
}

void loadBoard(benchmark::State& state, const Board& board) {
    QImage cell(zorvik::kPictureSize, zorvik::kPictureSize, QImage::Format_RGB32);
    for (auto _ : state) {
        for (const std::string& name : board) {
            benchmark::DoNotOptimize(zorvik::loadPicture(name, cell));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(board.size()));
}

void BM_WholeBoardShown(benchmark::State& state) {
    loadBoard(state, shownBoard());
}
void BM_WholeBoardFaceDown(benchmark::State& state) {
    loadBoard(state, faceDownBoard());
}
void BM_WholeBoardMidGame(benchmark::State& state) {
    loadBoard(state, midGameBoard());
}

// For comparison: Qt's own decoder, reading the same built-in files.
void BM_WholeBoardShownWithQImageReader(benchmark::State& state) {
    const Board board = shownBoard();
    for (auto _ : state) {
        for (const std::string& name : board) {
            QImage cell(QStringLiteral(":/cards/%1.bmp").arg(QString::fromStdString(name)));
            benchmark::DoNotOptimize(cell.constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(board.size()));
}

// A scaled screen (the argument is the ratio in tenths), pictures already kept: what a
// repaint costs.
void BM_WholeBoardShownAtRatio(benchmark::State& state) {
    const qreal ratio = qreal(state.range(0)) / 10;
    const Board board = shownBoard();
    zorvik::BoardPictures pictures;
    QImage cell;
    for (const std::string& name : board) {
        pictures.load(name, ratio, cell);
    }
    for (auto _ : state) {
        for (const std::string& name : board) {
            benchmark::DoNotOptimize(pictures.load(name, ratio, cell));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(board.size()));
}

// The first paint on a scaled screen: every board picture decoded (and scaled between steps).
void BM_AllPicturesFirstLoadAtRatio(benchmark::State& state) {
    const qreal ratio = qreal(state.range(0)) / 10;
    const std::vector<std::string> names = zorvik::boardPictureNames();
    QImage cell;
    for (auto _ : state) {
        zorvik::BoardPictures pictures;
        for (const std::string& name : names) {
            benchmark::DoNotOptimize(pictures.load(name, ratio, cell));
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(names.size()));
}

BENCHMARK(BM_WholeBoardShown);
BENCHMARK(BM_WholeBoardFaceDown);
BENCHMARK(BM_WholeBoardMidGame);
BENCHMARK(BM_WholeBoardShownWithQImageReader);
BENCHMARK(BM_WholeBoardShownAtRatio)->Arg(15)->Arg(20)->Arg(30);
BENCHMARK(BM_AllPicturesFirstLoadAtRatio)->Arg(15)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

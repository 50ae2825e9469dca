// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace zorvik::e2e {

constexpr int CellSize = 54;
constexpr int Columns = 10;
constexpr int Rows = 5;
constexpr int CellCount = Columns * Rows;

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

Cell cellAt(int index);

// What a cell shows, as a player tells it apart.
enum class Look { Back, Empty, Face };

bool isSilver(QRgb pixel);
bool isBlack(QRgb pixel);
bool isOrange(QRgb pixel);

// Reads the board from screenshots. It knows the card template (a two-pixel silver margin,
// then a black outline) and learns the back from the freshly dealt board, where all 50 cells
// show it; everything else it learns by looking.
class BoardReader {
public:
    // Finds a freshly dealt board in `screen` within `radius` pixels of `estimate`, the screen
    // position where cell (0, 0) is expected.
    static std::optional<BoardReader> locate(const QImage& screen, QPoint estimate, int radius);

    // The board's cells on the screen, 540 x 270 pixels.
    QRect area() const { return {origin_, QSize(Columns * CellSize, Rows * CellSize)}; }
    QPoint centre(Cell cell) const;
    // One cell of a grab of area().
    static QImage cellImage(const QImage& boardShot, Cell cell);
    Look look(const QImage& cellImage) const;
    const QImage& back() const { return back_; }

private:
    BoardReader(QPoint origin, QImage back) : origin_(origin), back_(std::move(back)) {}

    QPoint origin_;
    QImage back_;
};

} // namespace zorvik::e2e

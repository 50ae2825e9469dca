// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/game.h"
#include "ui/pictures.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace zorvik {

// The board, DrawGrid1: 10 x 5 cells of 54 x 54 pixels with no lines between them. It paints
// each cell from the game state and reports every mouse release as a cell or no cell; what a
// release means is the rules' business. The keyboard plays too: the arrows move a focus cell,
// Space or Enter release the left button on it, Backspace or Escape the right one; its frame
// shows only while the board has the keyboard and a key was used, so mouse play looks the same.
class BoardView final : public QWidget {
    Q_OBJECT
public:
    using ReleaseHandler = std::function<void(MouseButton, std::optional<CellPos>)>;

    BoardView(const GameState& state, QWidget* parent);

    // The one working picture, owned by the main window; without it nothing is painted.
    void setCellBitmap(QImage* cellBitmap) { cellBitmap_ = cellBitmap; }
    void onRelease(ReleaseHandler handler) { onRelease_ = std::move(handler); }
    // Told each time the keyboard's frame moves, or the board takes the keyboard.
    using FocusHandler = std::function<void(CellPos)>;
    void onFocusMoved(FocusHandler handler) { onFocusMoved_ = std::move(handler); }

    // Paints all 50 cells before it returns; while the window is hidden it paints nothing.
    void repaintWhole();

    const GameState& state() const { return state_; }
    // The cell the keyboard acts on, and whether its frame is drawn now.
    CellPos focusCell() const { return focus_; }
    bool focusFrameShown() const { return keyboardUsed_ && hasFocus(); }
    // The cell a screen reader was last told has the focus, while the board has it: a press
    // of the mouse moves the keyboard's cell without telling.
    std::optional<CellPos> toldFocus() const { return hasFocus() ? toldFocus_ : std::nullopt; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DrawGrid1DrawCell(QPainter& painter, int column, int row);
    // Whether the grid is what the window shows at this point of the grid's own coordinates.
    bool showsAt(QPoint at) const;

    // Keyboard play and what a screen reader is told.
    void moveFocus(int columns, int rows);
    void releaseOnFocus(MouseButton button);
    void updateFocusCell();
    void drawFocusFrame(QPainter& painter) const;
    void announceFocus();
    void announceChangedCells();

    const GameState& state_;
    QImage* cellBitmap_ = nullptr;
    BoardPictures pictures_; // kept only for screens scaled above 1
    ReleaseHandler onRelease_;
    FocusHandler onFocusMoved_;

    CellPos focus_{};
    bool keyboardUsed_ = false;
    std::optional<CellPos> toldFocus_;
    // What each cell showed when the screen reader was last told (a face number, or below 1).
    std::array<int, CellCount> announced_{};
};

} // namespace zorvik

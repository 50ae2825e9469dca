#pragma once

#include "engine/game.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace zorvik {

// The board, DrawGrid1: 10 x 5 cells of 54 x 54 pixels with no lines between them. It paints
// each cell from the game state and reports every mouse release as a cell or no cell; what a
// release means is the rules' business.
class BoardView final : public QWidget {
    Q_OBJECT
public:
    using ReleaseHandler = std::function<void(MouseButton, std::optional<CellPos>)>;

    BoardView(const GameState& state, QWidget* parent);

    // The one working picture, owned by the main window; without it nothing is painted.
    void setCellBitmap(QImage* cellBitmap) { cellBitmap_ = cellBitmap; }
    void onRelease(ReleaseHandler handler) { onRelease_ = std::move(handler); }

    // Paints all 50 cells before it returns; while the window is hidden it paints nothing.
    void repaintWhole();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawGrid1DrawCell(QPainter& painter, int column, int row);
    // Whether the grid is what the window shows at this point of the grid's own coordinates.
    bool showsAt(QPoint at) const;

    const GameState& state_;
    QImage* cellBitmap_ = nullptr;
    ReleaseHandler onRelease_;
};

} // namespace zorvik

#include "ui/board_view.h"

#include "ui/pictures.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zorvik {

namespace {

const QColor Silver(192, 192, 192);

std::optional<MouseButton> buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

bool BoardView::showsAt(QPoint at) const {
    return rect().contains(at) && window()->childAt(mapTo(window(), at)) == this;
}

BoardView::BoardView(const GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName("DrawGrid1");
    setFixedSize(541, 270);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted by paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::repaintWhole() {
    if (isVisible()) {
        repaint();
    }
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The strip at x = 540 belongs to no cell.
    painter.fillRect(Columns * CellPixels, 0, 1, height(), Silver);
    if (!cellBitmap_) {
        painter.fillRect(0, 0, Columns * CellPixels, height(), Silver);
        return;
    }
    const QRect dirty = event->rect();
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const QRect cell(column * CellPixels, row * CellPixels, CellPixels, CellPixels);
            if (dirty.intersects(cell)) {
                DrawGrid1DrawCell(painter, column, row);
            }
        }
    }
}

void BoardView::DrawGrid1DrawCell(QPainter& painter, int column, int row) {
    const std::string name = pictureName(state_, cellIndex(column, row));
    if (!loadPicture(name, *cellBitmap_)) {
        cellBitmap_->fill(Silver);
    }
    painter.drawImage(column * CellPixels, row * CellPixels, *cellBitmap_);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = buttonOf(event->button());
    if (!button || !onRelease_) {
        return;
    }
    // A left release outside the grid after a press inside still comes here: the grid keeps
    // the mouse while the left button is held. Qt grabs the mouse for any button, so a release
    // of another button counts only where the grid itself lies under the pointer.
    const QPoint at = event->position().toPoint();
    if (*button != MouseButton::Left && !showsAt(at)) {
        return;
    }
    onRelease_(*button, cellAt(at.x(), at.y()));
}

} // namespace zorvik

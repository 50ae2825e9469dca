// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_view.h"

#include "ui/accessibility/board_accessible.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zorvik {

namespace {

const QColor Silver(192, 192, 192);

// What a screen reader was last told a cell shows, besides a face number.
constexpr int NotTold = -2;
constexpr int ToldEmpty = -1;
constexpr int ToldBack = 0;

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
    installAccessibleInterfaces();
    announced_.fill(NotTold); // the first repaint only takes note
}

void BoardView::repaintWhole() {
    if (isVisible()) {
        repaint();
    }
    announceChangedCells();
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
    if (focusFrameShown()) {
        drawFocusFrame(painter);
    }
}

void BoardView::DrawGrid1DrawCell(QPainter& painter, int column, int row) {
    const std::string name = pictureName(state_, cellIndex(column, row));
    // At a device pixel ratio of 1 this loads the bitmap afresh into the cell bitmap.
    if (!pictures_.load(name, painter.device()->devicePixelRatioF(), *cellBitmap_)) {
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

// ---- Keyboard play -------------------------------------------------------------------------

namespace {

// A ring over the cell's silver margin, blue on any card and on the silver around it.
const QColor FocusBlue(0, 0, 255);
constexpr int FocusWidth = 3;

} // namespace

void BoardView::mousePressEvent(QMouseEvent* event) {
    // The mouse takes over: the frame goes, and the keyboard goes on from the pressed cell.
    if (keyboardUsed_) {
        keyboardUsed_ = false;
        updateFocusCell();
    }
    const QPoint at = event->position().toPoint();
    if (const std::optional<CellPos> cell = cellAt(at.x(), at.y())) {
        focus_ = *cell;
    }
    QWidget::mousePressEvent(event);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveFocus(-1, 0);
        break;
    case Qt::Key_Right:
        moveFocus(1, 0);
        break;
    case Qt::Key_Up:
        moveFocus(0, -1);
        break;
    case Qt::Key_Down:
        moveFocus(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        releaseOnFocus(MouseButton::Left);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        releaseOnFocus(MouseButton::Right);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardView::moveFocus(int columns, int rows) {
    const CellPos moved{std::clamp(focus_.column + columns, 0, Columns - 1),
                        std::clamp(focus_.row + rows, 0, Rows - 1)};
    const bool wasShown = keyboardUsed_;
    keyboardUsed_ = true;
    if (moved == focus_ && wasShown) {
        return;
    }
    updateFocusCell();
    focus_ = moved;
    updateFocusCell();
    announceFocus();
}

void BoardView::releaseOnFocus(MouseButton button) {
    if (!keyboardUsed_) {
        keyboardUsed_ = true;
        updateFocusCell();
    }
    // The same handler as a mouse release over the cell, so the rules are the same.
    if (onRelease_) {
        onRelease_(button, focus_);
    }
}

void BoardView::focusInEvent(QFocusEvent* event) {
    // Reached with Tab: the player is at the keyboard.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        keyboardUsed_ = true;
    }
    updateFocusCell();
    QWidget::focusInEvent(event);
    announceFocus();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    toldFocus_.reset();
    updateFocusCell();
    QWidget::focusOutEvent(event);
}

void BoardView::updateFocusCell() {
    update(focus_.column * CellPixels, focus_.row * CellPixels, CellPixels, CellPixels);
}

void BoardView::drawFocusFrame(QPainter& painter) const {
    const QRect cell(focus_.column * CellPixels, focus_.row * CellPixels, CellPixels, CellPixels);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(FocusBlue);
    const QRegion ring =
        QRegion(cell) - QRegion(cell.adjusted(FocusWidth, FocusWidth, -FocusWidth, -FocusWidth));
    for (const QRect& part : ring) {
        painter.drawRect(part);
    }
    painter.restore();
}

// ---- What a screen reader is told ----------------------------------------------------------

void BoardView::announceFocus() {
    if (!hasFocus()) {
        return;
    }
    if (onFocusMoved_) {
        onFocusMoved_(focus_);
    }
    if (!QAccessible::isActive()) {
        return;
    }
    toldFocus_ = focus_;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(cellIndex(focus_.column, focus_.row));
    QAccessible::updateAccessibility(&event);
}

void BoardView::announceChangedCells() {
    for (int cell = 0; cell < CellCount; ++cell) {
        const CellLook look = cellLook(state_, cell);
        const int shown = look == CellLook::Empty  ? ToldEmpty
                          : look == CellLook::Back ? ToldBack
                                                   : state_.CardFace[static_cast<size_t>(cell)];
        int& told = announced_[static_cast<size_t>(cell)];
        if (told == shown) {
            continue;
        }
        const bool first = told == NotTold;
        told = shown;
        if (!first && QAccessible::isActive()) {
            // A turned card: its name is now what it shows.
            QAccessibleEvent event(this, QAccessible::NameChanged);
            event.setChild(cell);
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace zorvik

// The board and the status label as a screen reader meets them: a table of named cells, and a
// text whose name is what it shows.
#include "ui/accessibility/board_accessible.h"

#include "ui/accessibility/picture_names.h"
#include "ui/board_view.h"
#include "ui/widgets/status_label.h"

#include <QPointer>

#include <array>

namespace zorvik {

namespace {

class BoardAccessible;

// One cell of the board: what it shows is its name, its place is its row and column.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(BoardView* board, int cell) : board_(board), cell_(cell) {}

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!board_ || t != QAccessible::Name) {
            return {};
        }
        return cellName(board_->state(), cell_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board_) {
            return {};
        }
        const QPoint topLeft =
            board_->mapToGlobal(QPoint(column() * CellPixels, row() * CellPixels));
        return {topLeft, QSize(CellPixels, CellPixels)};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!board_) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = board_->hasFocus() && board_->focusCell() == CellPos{column(), row()};
        state.invisible = !board_->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // The table cell.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column(); }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int column() const { return cell_ / Rows; }
    int row() const { return cell_ % Rows; }

    QPointer<BoardView> board_;
    int cell_;
};

// The board: a table of 10 columns and 5 rows whose children are the cells, column by column
// in the game's own cell order.
class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardView* board)
        : QAccessibleWidget(board, QAccessible::Table, QStringLiteral("Игровое поле")) {}

    ~BoardAccessible() override {
        // The cells have no object of their own, so the cache cannot release them.
        for (const QAccessible::Id id : cellIds_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return CellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= CellCount) {
            return nullptr;
        }
        QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new CellAccessible(board(), index));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < CellCount; ++index) {
            const QAccessible::Id id = cellIds_[static_cast<std::size_t>(index)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = board()->mapFromGlobal(QPoint(x, y));
        const std::optional<CellPos> cell = zorvik::cellAt(at.x(), at.y());
        return cell ? child(cellIndex(cell->column, cell->row)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!board()->hasFocus()) {
            return nullptr;
        }
        const CellPos focus = board()->focusCell();
        return child(cellIndex(focus.column, focus.row));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Rows || column < 0 || column >= Columns) {
            return nullptr;
        }
        return child(cellIndex(column, row));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    BoardView* board() const { return static_cast<BoardView*>(widget()); }

    mutable std::array<QAccessible::Id, CellCount> cellIds_{};
};

// A status text: its name is the text it shows, unless a name was set on it.
class StatusLabelAccessible final : public QAccessibleWidget {
public:
    explicit StatusLabelAccessible(StatusLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) {
            return static_cast<StatusLabel*>(widget())->text();
        }
        return own;
    }
};

QAccessibleInterface* programInterfaces(const QString& className, QObject* object) {
    if (className == QLatin1String(BoardView::staticMetaObject.className())) {
        return new BoardAccessible(static_cast<BoardView*>(object));
    }
    if (className == QLatin1String(StatusLabel::staticMetaObject.className())) {
        return new StatusLabelAccessible(static_cast<StatusLabel*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&programInterfaces);
        return true;
    }();
    (void)installed;
}

} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader meets it: the board, a grid of named cells that tell their
// place; the status bar with its texts, the pairs bar and the game's messages.
#include "ui/accessibility/board_accessible.h"

#include "ui/accessibility/announcer.h"
#include "ui/accessibility/dialog_accessible.h"
#include "ui/accessibility/picture_names.h"
#include "ui/accessibility/status_bar.h"
#include "ui/board_view.h"
#include "ui/widgets/bevels.h"
#include "ui/widgets/pair_progress_bar.h"
#include "ui/widgets/status_label.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <array>

namespace zorvik {

namespace {

class BoardAccessible;

// One cell of the board: what it shows is its name, its place (column and row) its
// description. It is no table cell: a reader finds a table through its cells, and one that
// meets a table reads a whole row of it at every move to another row.
class CellAccessible final : public QAccessibleInterface {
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
        if (!board_) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return cellName(board_->state(), cell_);
        case QAccessible::Description:
            // Where it lies, in the board's own words: a reader says it after the name.
            return cellPlace(column(), row());
        default:
            return {};
        }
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
        // Visible as soon as the window shows, as the status texts are: a reader asked while
        // the window was still hidden, and no cell of its own says when that changed.
        state.invisible = !board_->isVisibleTo(board_->window());
        return state;
    }

private:
    int column() const { return cell_ / Rows; }
    int row() const { return cell_ % Rows; }

    QPointer<BoardView> board_;
    int cell_;
};

// The board: a pane of 10 columns and 5 rows of cells, its children column by column in the
// game's own cell order. It is no table, so that a move to another row reads the one card
// the player asked for, not the whole row.
class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardView* board)
        : QAccessibleWidget(board, QAccessible::Pane, QStringLiteral("Игровое поле")) {}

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

private:
    BoardView* board() const { return static_cast<BoardView*>(widget()); }

    mutable std::array<QAccessible::Id, CellCount> cellIds_{};
};

// The status bar that holds a control, if any: it lies beside it, under the same parent.
StatusBar* statusBarHolding(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent) {
        return nullptr;
    }
    for (StatusBar* bar : parent->findChildren<StatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->holds(widget)) {
            return bar;
        }
    }
    return nullptr;
}

// One line of text with no caret or selection, as a label's. Some things a reader takes from
// an object's text rather than its name: a braille flash, and a status bar's texts read out.
class OneLineText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return line().mid(start, end - start); }
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* start,
                             int* end) const override {
        *start = *end = 0;
        return {};
    }
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* start,
                            int* end) const override {
        *start = *end = characterCount();
        return {};
    }
    QString textAtOffset(int, QAccessible::TextBoundaryType, int* start,
                         int* end) const override {
        *start = 0;
        *end = characterCount();
        return line();
    }
    int characterCount() const override { return static_cast<int>(line().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    ~OneLineText() = default;
    virtual QString line() const = 0;
};

// A text of the main window: its name is the text it shows, unless a name was set on it. A
// status text's parent is the status bar that holds it.
class StatusTextAccessible final : public QAccessibleWidget, public OneLineText {
public:
    explicit StatusTextAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) {
            if (auto* label = qobject_cast<StatusLabel*>(widget())) {
                return label->text();
            }
            if (auto* label = qobject_cast<QLabel*>(widget())) {
                return label->text();
            }
        }
        return own;
    }

    QAccessibleInterface* parent() const override {
        if (StatusBar* bar = statusBarHolding(widget())) {
            return QAccessible::queryAccessibleInterface(bar);
        }
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Visible as soon as its window shows. The texts change before the window is first
        // shown, and a reader that asked then would otherwise keep "not visible" for good:
        // showing the window tells it "showing" but never "visible".
        state.invisible = !widget()->isVisibleTo(widget()->window());
        return state;
    }

private:
    // Orca 48 reads out a status bar's labels by their text, not their name.
    QString line() const override { return text(QAccessible::Name); }
};

// A pairs bar: its value, and as its parent the status bar that holds it, so that a reader
// takes it for the status bar's own and does not speak each step of it besides the text that
// says the pairs found.
class PairsBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PairsBarAccessible(QProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessibleInterface* parent() const override {
        if (StatusBar* holder = statusBarHolding(widget())) {
            return QAccessible::queryAccessibleInterface(holder);
        }
        return QAccessibleWidget::parent();
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QProgressBar* bar() const { return static_cast<QProgressBar*>(widget()); }
};

// The status area's status bar, its members first, in reading order; and the multi-player
// panel, whose labels and bars are its own children.
class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::StatusBar) {}

    int childCount() const override { return held().size() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> members = held();
        if (index >= 0 && index < members.size()) {
            return QAccessible::queryAccessibleInterface(members[index]);
        }
        return QAccessibleWidget::child(index - static_cast<int>(members.size()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QList<QWidget*> members = held();
        for (int index = 0; index < members.size(); ++index) {
            if (child && child->object() == members[index]) {
                return index;
            }
        }
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : own + static_cast<int>(members.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Visible as its texts are, as soon as the window shows: a reader that kept "not
        // visible" from before would leave the status texts out of its review of the window.
        state.invisible = !widget()->isVisibleTo(widget()->window());
        return state;
    }

private:
    QList<QWidget*> held() const {
        auto* bar = qobject_cast<StatusBar*>(widget());
        return bar ? bar->members() : QList<QWidget*>{};
    }
};

// The text of the game's message: what a reader speaks and flashes on a braille display when
// the notification that holds it shows. A text for braille alone has no name, only its
// text: a reader flashes a notification's texts but speaks only their names. It has no place
// on the screen, so a review of the window's texts passes it by.
class MessageAccessible final : public QAccessibleInterface, public OneLineText {
public:
    explicit MessageAccessible(Announcer* announcer) : announcer_(announcer) {}

    bool isValid() const override { return !announcer_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return announcer_ ? announcer_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return announcer_ ? QAccessible::queryAccessibleInterface(announcer_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return announcer_ && t == QAccessible::Name ? announcer_->spokenText() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

private:
    // What a braille display shows.
    QString line() const override {
        return announcer_ ? announcer_->shownText() : QString();
    }

    QPointer<Announcer> announcer_;
};

// The status area's message to a screen reader: a notification that holds the message's
// text. It has no name of its own, so the text is read once, not as its name and again as
// the text it holds.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    ~AnnouncerAccessible() override {
        if (messageId_ != 0) {
            QAccessible::deleteAccessibleInterface(messageId_);
        }
    }

    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        if (index != 0) {
            return nullptr;
        }
        if (messageId_ == 0) {
            messageId_ = QAccessible::registerAccessibleInterface(
                new MessageAccessible(static_cast<Announcer*>(widget())));
        }
        return QAccessible::accessibleInterface(messageId_);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return messageId_ != 0 && child == QAccessible::accessibleInterface(messageId_) ? 0 : -1;
    }

private:
    mutable QAccessible::Id messageId_ = 0;
};

// A plain part of a window, as Qt's own makes it, except where it holds a status bar: the
// controls the status bar holds are read there, in its order, and not a second time beside it.
class StatusBarHostAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarHostAccessible(QWidget* host) : QAccessibleWidget(host) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = shown();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> shown() const {
        const auto* bar = widget()->findChild<StatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        QList<QAccessibleInterface*> children;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface* child = QAccessibleWidget::child(index);
            const auto* member = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
            if (child && !(bar && member && bar->holds(member))) {
                children.append(child);
            }
        }
        return children;
    }
};

QAccessibleInterface* programInterfaces(const QString& className, QObject* object) {
    if (QAccessibleInterface* dialog = companionWindowInterface(className, object)) {
        return dialog;
    }
    if (className == QLatin1String(BoardView::staticMetaObject.className())) {
        return new BoardAccessible(static_cast<BoardView*>(object));
    }
    if (className == QLatin1String(StatusLabel::staticMetaObject.className())) {
        return new StatusTextAccessible(static_cast<StatusLabel*>(object));
    }
    // A label beside a status bar may be one of its texts; which, is known only once held.
    if (className == QLatin1String("QLabel") && object->parent() &&
        object->parent()->findChild<StatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        return new StatusTextAccessible(static_cast<QLabel*>(object));
    }
    if (className == QLatin1String(PairProgressBar::staticMetaObject.className())) {
        return new PairsBarAccessible(static_cast<PairProgressBar*>(object));
    }
    if (className == QLatin1String(StatusBar::staticMetaObject.className())) {
        return new StatusBarAccessible(static_cast<StatusBar*>(object));
    }
    // The multi-player panel has no meta-object of its own: it meets the factory as a QFrame.
    if (auto* panel = dynamic_cast<RaisedLoweredPanel*>(object)) {
        return new StatusBarAccessible(panel);
    }
    // Any plain widget may come to hold a status bar after it is first met: it looks when asked.
    if (className == QLatin1String("QWidget")) {
        return new StatusBarHostAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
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

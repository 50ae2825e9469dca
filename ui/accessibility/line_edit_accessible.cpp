// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text boxes of the dialogs for a screen reader: the text interface of a QLineEdit, whole.
#include "ui/accessibility/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zorvik {

namespace {

// The three bases are one object answering for one box. It keeps no copy of the text, selection or
// cursor, and each call reads or changes the QLineEdit itself, so nothing here has to be kept in
// step with typing.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The result travels as a bare void*, so each cast must be made here: the bases lie at
    // different places in the object, and returning plain `this` would hand the caller the wrong
    // one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return edit()->text();
        }
        return QAccessibleWidget::text(t); // the name: its own, else its label's text
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !edit()->isReadOnly()) {
            edit()->setText(text);
        }
    }
    // The read-only flag is asked anew on every call, so a box switched at run time is reported as
    // it now stands.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        return state;
    }

    // The text.
    QString text(int start, int end) const override {
        // `end` is exclusive: for "Anna", 1 and 3 give mid(1, 2), "nn".
        return edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + static_cast<int>(edit()->selectedText().size());
        }
    }
    // A QLineEdit holds at most one selection, so adding one replaces whatever was selected, and 0
    // is the only index that means anything.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            edit()->setSelection(start, end - start);
        }
    }
    QString attributes(int offset, int* start, int* end) const override {
        // One run over the whole text: the box has one font and one colour.
        const int count = characterCount();
        // An offset equal to the count is accepted, as the cursor may stand after the last
        // character.
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }
    // Measured on the displayed text, which differs from the contents when the echo mode masks
    // them. The left edge is the width of the characters before `offset`; past the last one the
    // width is 0. The result is in screen coordinates.
    QRect characterRect(int offset) const override {
        const QRect area = textArea();
        const QFontMetrics metrics = edit()->fontMetrics();
        const QString shown = edit()->displayText();
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        const QRect local(area.left() + left, area.top(), width, area.height());
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}

    // The editable text: each change goes through the box, its validator and its length.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        // Read-only stops only the user's typing in a QLineEdit, not calls from code, so the check
        // has to be made here; deletion and insertion rely on it too.
        if (edit()->isReadOnly()) {
            return;
        }
        // insert() replaces the selection: "Anna" with 1, 3 and "d" selects "nn" and becomes
        // "Ada". With `start` equal to `end` nothing is selected and the cursor just moves there,
        // which makes it a plain insertion.
        edit()->setSelection(start, end - start);
        edit()->insert(text);
    }

private:
    // The cast is unchecked and holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QRect textArea() const {
        QStyleOptionFrame option;
        option.initFrom(edit());
        // The style works out the contents from this option, so it must be told whether the box
        // has a frame.
        option.lineWidth = edit()->hasFrame() ? 1 : 0;
        const QRect contents =
            edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        return contents.marginsRemoved(edit()->textMargins());
    }
};

} // namespace

QAccessibleInterface* lineEditInterface(QLineEdit* edit) {
    return new LineEditAccessible(edit);
}

} // namespace zorvik

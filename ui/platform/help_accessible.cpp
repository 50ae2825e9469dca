// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window as a screen reader meets it: its text, and the text's links as links.
#include "ui/platform/help_accessible.h"

#include "ui/platform/help_window.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextEdit>

#include <vector>

namespace zorvik {
namespace {

// One link of the help's text: named by what it says, where it stands in the text; pressing
// it follows it. It shows only while Tab has reached it, so a review of the window reads its
// words once, in the text.
class HelpLinkAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The link is held as an index, not as a copy: once the window has loaded its text again, the
    // same object speaks for whichever link now has that index.
    HelpLinkAccessible(HelpWindow* window, std::size_t link) : window_(window), link_(link) {}

    // False once the window is destroyed, as the QPointer is then null, or once a reload leaves
    // fewer links: with three links, index 3 is invalid. The methods that read links() check this
    // first.
    bool isValid() const override { return window_ && link_ < window_->links().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? window_->links()[link_].text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // A cursor of its own reads the places, so the visible caret stays where it is. The area
        // joins the caret's rectangles at the link's start and end: carets at x 40 and 120 on one
        // line give a box about 80 wide. cursorRect counts from the viewport, while accessibility
        // wants screen coordinates, hence the mapping.
        const HelpLink& link = window_->links()[link_];
        QTextCursor cursor(window_->text()->document());
        cursor.setPosition(link.start);
        QRect area = window_->text()->cursorRect(cursor);
        cursor.setPosition(link.end);
        area = area.united(window_->text()->cursorRect(cursor));
        QWidget* viewport = window_->text()->viewport();
        return {viewport->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Where no link is reached the optional is empty and equals no index, not even 0.
        const bool reached = window_->reachedLink() == link_;
        state.focusable = true;
        state.linked = true;
        // The keyboard focus stays in the text box throughout, so the link counts as focused only
        // while that box has it.
        state.focused = reached && window_->text()->hasFocus();
        state.invisible = !reached || !window_->isVisible();
        return state;
    }
    // The cast matters: the action interface is a second base at another address than this, and
    // the caller gets a bare void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) {
            window_->follow(QUrl(window_->links()[link_].href));
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<HelpWindow> window_;
    std::size_t link_;
};

// The help window: its own controls (the text), then its links.
class HelpWindowAccessible final : public QAccessibleWidget {
public:
    explicit HelpWindowAccessible(HelpWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    // Registered interfaces are owned by Qt and found by id. The links have no QObject whose end
    // would remove them, so they are removed here.
    ~HelpWindowAccessible() override {
        for (const QAccessible::Id id : linkIds_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(help()->links().size());
    }
    // Indexes run on from the widget's own children: with one of those and three links, index 2 is
    // link 1. An index past the last link gives null through link().
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) {
            return QAccessibleWidget::child(index);
        }
        return link(static_cast<std::size_t>(index - own));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0) {
            return own;
        }
        // A link's interface exists only after link() has made it, so a search of the ids made so
        // far finds each one that could be passed in.
        for (std::size_t k = 0; k < linkIds_.size(); ++k) {
            if (QAccessible::accessibleInterface(linkIds_[k]) == child) {
                return QAccessibleWidget::childCount() + static_cast<int>(k);
            }
        }
        return -1;
    }

    QAccessibleInterface* link(std::size_t index) const {
        if (index >= help()->links().size()) {
            return nullptr;
        }
        // Fills the list up to the index, so that linkIds_[k] stays the interface of link k:
        // asking first for link 2 makes 0, 1 and 2. Later calls return the same objects, also
        // after the text is loaded again.
        while (linkIds_.size() <= index) {
            linkIds_.push_back(QAccessible::registerAccessibleInterface(
                new HelpLinkAccessible(help(), linkIds_.size())));
        }
        return QAccessible::accessibleInterface(linkIds_[index]);
    }

private:
    HelpWindow* help() const { return static_cast<HelpWindow*>(widget()); }

    // Mutable because child() is const yet makes links on demand. Ids are only appended, so a link
    // keeps its id as long as this interface lives.
    mutable std::vector<QAccessible::Id> linkIds_;
};

// Qt calls this with the class names of an object it needs an interface for; null leaves the
// object to other factories. The name is taken from the meta-object, so it matches with its
// namespace.
QAccessibleInterface* helpInterfaces(const QString& className, QObject* object) {
    if (className == QLatin1String(HelpWindow::staticMetaObject.className())) {
        return new HelpWindowAccessible(static_cast<HelpWindow*>(object));
    }
    return nullptr;
}

} // namespace

void installHelpAccessible() {
    // The initialiser of a local static runs once, so repeated calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&helpInterfaces);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* helpLinkInterface(HelpWindow* window, std::size_t link) {
    // The cast gives null both for no interface at all and for one of another class, and the
    // caller then gets null too.
    auto* help = dynamic_cast<HelpWindowAccessible*>(QAccessible::queryAccessibleInterface(window));
    return help ? help->link(link) : nullptr;
}

} // namespace zorvik

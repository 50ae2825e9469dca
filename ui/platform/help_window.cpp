// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: the help file as a document to read, by eye and by a screen reader.
#include "ui/platform/help_window.h"

#include "ui/platform/data_files.h"
#include "ui/platform/help_accessible.h"
#include "ui/platform/program_font.h"

#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace zorvik {
namespace {

const QString helpFileName = QStringLiteral("help.hlp");

QString missingHelpText() {
    return QStringLiteral("<p>Файл помощи «help.hlp» не найден.</p>"
                          "<p>Положите его рядом с программой или в папку, из которой "
                          "она запускается.</p>");
}

// The help's text: read-only, with a caret, and Tab from link to link. A text box rather than
// Qt's browser, which a screen reader takes for one long label and reads whole at every
// return of the focus; a text box it reads by the caret's line.
class HelpText final : public QTextEdit {
public:
    explicit HelpText(HelpWindow* window) : QTextEdit(window), window_(window) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        viewport()->setMouseTracking(true);
    }

protected:
    bool focusNextPrevChild(bool next) override {
        window_->reachLink(next);
        return true;
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (const std::optional<std::size_t> link = window_->reachedLink(); enter && link) {
            window_->follow(QUrl(window_->links()[*link].href));
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QTextEdit::mouseMoveEvent(event);
        const bool onLink = !anchorAt(event->position().toPoint()).isEmpty();
        viewport()->setCursor(onLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QString link = anchorAt(event->position().toPoint());
        QTextEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && !link.isEmpty() &&
            !textCursor().hasSelection()) {
            window_->follow(QUrl(link));
        }
    }

private:
    HelpWindow* window_;
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent), browser_(new HelpText(this)) {
    installHelpAccessible(); // the window with its links, for a screen reader
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Zorvik — Помощь"));
    resize(520, 480);
    browser_->setFont(programFont(13));
    connect(browser_, &QTextEdit::cursorPositionChanged, this, &HelpWindow::caretMoved);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::showContents() {
    // Read each time, so an edited file shows without restarting the program.
    QString html;
    QFile file(findDataFile(helpFileName));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        html = QString::fromUtf8(file.readAll());
    }
    browser_->setHtml(html.isEmpty() ? missingHelpText() : html);
    links_ = documentLinks(*browser_->document());
    leaveLink();
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(0);
    browser_->horizontalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
    browser_->setFocus(Qt::ActiveWindowFocusReason); // the keys read the text from its top
}

QObject* HelpWindow::textControl() const {
    // The text's own editing part, which reports the caret's moves.
    for (QObject* child : browser_->children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0) {
            return child;
        }
    }
    return nullptr;
}

void HelpWindow::reachLink(bool next) {
    if (links_.empty()) {
        return;
    }
    // From the link reached, or the caret, to the next link on that side, round the end.
    const int from = reached_ ? links_[*reached_].end : browser_->textCursor().position();
    const int before = reached_ ? links_[*reached_].start : browser_->textCursor().position();
    std::size_t reach = next ? 0 : links_.size() - 1;
    for (std::size_t k = 0; k < links_.size(); ++k) {
        const std::size_t at = next ? k : links_.size() - 1 - k;
        if (next ? links_[at].start >= from : links_[at].end <= before) {
            reach = at;
            break;
        }
    }
    // The caret stands at the link's start and the link is marked as a selection would be;
    // a real selection would be spoken as selected text before the link itself.
    QTextCursor caret(browser_->document());
    caret.setPosition(links_[reach].start);
    browser_->setTextCursor(caret);
    reached_ = reach;
    QTextEdit::ExtraSelection mark;
    mark.cursor = caret;
    mark.cursor.setPosition(links_[reach].end, QTextCursor::KeepAnchor);
    mark.format.setBackground(browser_->palette().highlight());
    mark.format.setForeground(browser_->palette().highlightedText());
    browser_->setExtraSelections({mark});
    emit linkReached(static_cast<int>(reach));
    // Qt tells a screen reader nothing of a link: the link takes the focus.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* link = helpLinkInterface(this, reach)) {
            QAccessibleEvent focus(link, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

void HelpWindow::caretMoved() {
    const QTextCursor caret = browser_->textCursor();
    if (reached_ && (caret.hasSelection() || caret.position() != links_[*reached_].start)) {
        leaveLink();
    }
}

void HelpWindow::leaveLink() {
    reached_.reset();
    browser_->setExtraSelections({});
}

void HelpWindow::follow(const QUrl& link) {
    const std::optional<int> at = anchorPosition(*browser_->document(), link.fragment());
    if (!at) {
        return; // the help leads nowhere else
    }
    QTextCursor cursor(browser_->document());
    cursor.setPosition(*at);
    leaveLink();
    {
        // Qt would tell a reader of the caret's move, which a reader shows but does not
        // speak after Enter; the text taking the focus back, below, is spoken with its line.
        const QSignalBlocker quiet(textControl());
        browser_->setTextCursor(cursor);
    }
    browser_->viewport()->update(); // the caret's signals were held
    browser_->scrollToAnchor(link.fragment());
    // The text has the focus again, its caret at the heading: a reader reads that line.
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(browser_, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace zorvik

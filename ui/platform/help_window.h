// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/platform/help_links.h"

#include <QUrl>
#include <QWidget>

#include <optional>
#include <vector>

class QTextEdit;

namespace zorvik {

// The help viewer: a plain window that shows the program's help file, "help.hlp" (HTML).
// Not modal; there is one, shown again and again. It reads as a document does: a caret that
// the keys move by lines, Tab from link to link, Enter follows the link to its section, with
// the caret at the section's heading.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the help file afresh, shows it from its top and brings the window to the front.
    void showContents();

    QTextEdit* text() const { return browser_; }
    const std::vector<HelpLink>& links() const { return links_; }
    // The link that Tab has reached, while the caret stays at its start.
    std::optional<std::size_t> reachedLink() const { return reached_; }
    // Goes where the link leads: the caret to the anchor named, at the window's top.
    void follow(const QUrl& link);
    // Selects the next link after the caret (or the one before it), as Tab and Shift+Tab do.
    void reachLink(bool next);

signals:
    // Tab has reached the link of that index.
    void linkReached(int link);

private:
    void caretMoved();
    void leaveLink();
    QObject* textControl() const;

    QTextEdit* browser_;
    std::vector<HelpLink> links_;
    std::optional<std::size_t> reached_;
};

} // namespace zorvik

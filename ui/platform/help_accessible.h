// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

class QAccessibleInterface;

namespace zorvik {

class HelpWindow;

// Makes Qt's accessibility ask for the help window's own interface: a window that holds its
// text and, beside it, the text's links as links, the one Tab has reached focused. Qt's bridge
// has no hypertext of its own to carry them. Safe to call many times.
void installHelpAccessible();

// The link of that index among the window's links, as a screen reader meets it.
QAccessibleInterface* helpLinkInterface(HelpWindow* window, std::size_t link);

} // namespace zorvik

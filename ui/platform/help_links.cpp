// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help's links and anchors, read from its document.
#include "ui/platform/help_links.h"

#include <QTextBlock>
#include <QTextDocument>

namespace zorvik {

// A fragment is a run of one character format, so a link with a bold word in it comes as several.
// With pieces at 10–14, 14–18 and 18–25 and one href, the result is a single link 10–25.
std::vector<HelpLink> documentLinks(const QTextDocument& document) {
    std::vector<HelpLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                continue;
            }
            const int start = fragment.position();
            const int end = start + fragment.length();
            // Both tests are needed: two links to one section with a space between them stay two.
            // A link does not join across paragraphs either, since the paragraph break takes up a
            // position of its own.
            if (!links.empty() && links.back().end == start &&
                links.back().href == format.anchorHref()) {
                links.back().end = end; // the same link, its text in another format
                links.back().text += fragment.text();
            } else {
                links.push_back({start, end, fragment.text(), format.anchorHref()});
            }
        }
    }
    return links;
}

// The first fragment that carries the name wins if it occurs twice.
std::optional<int> anchorPosition(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                return it.fragment().position();
            }
        }
    }
    return std::nullopt;
}

} // namespace zorvik

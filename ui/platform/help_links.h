// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <vector>

class QTextDocument;

namespace zorvik {

// A link of the help's text: where it lies in the document, what it says, where it leads.
struct HelpLink {
    int start = 0;
    int end = 0; // one past its last character
    QString text;
    QString href;
};

// The document's links in reading order, each whole even where its text changes format.
std::vector<HelpLink> documentLinks(const QTextDocument& document);

// Where the anchor of that name stands in the document, if it has one.
std::optional<int> anchorPosition(const QTextDocument& document, const QString& name);

} // namespace zorvik

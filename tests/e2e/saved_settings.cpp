// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/saved_settings.h"

#include <QList>

namespace zorvik::e2e {

namespace {
// Splits a settings file's bytes into lines once, then answers each lookup by scanning those lines
// from the top. A bracketed line switches the current section, so a key counts only under the
// header above it. The line-end check reads the raw bytes instead, because the split lines have
// lost their ends.
std::optional<QByteArray> sectionName(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        return trimmed.mid(1, trimmed.size() - 2);
    }
    return std::nullopt;
}
} // namespace

SavedSettings::SavedSettings(QByteArray bytes) : bytes_(std::move(bytes)) {
    // A final line feed leaves an empty last entry, which matches neither a header nor a key.
    for (const QByteArray& line : bytes_.split('\n')) {
        lines_.push_back(line.endsWith('\r') ? line.chopped(1) : line);
    }
}

std::vector<QByteArray> SavedSettings::sections() const {
    std::vector<QByteArray> names;
    for (const QByteArray& line : lines_) {
        if (auto name = sectionName(line)) {
            names.push_back(*name);
        }
    }
    return names;
}

std::optional<QByteArray> SavedSettings::value(const QByteArray& section,
                                               const QByteArray& key) const {
    bool inSection = false;
    for (const QByteArray& line : lines_) {
        if (auto name = sectionName(line)) {
            // A repeated header reopens its section, and the first matching key wins.
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const auto equals = line.indexOf('=');
        // Above 0 rules out both a missing '=' (-1) and an empty name; "a=b=c" yields "b=c".
        if (inSection && equals > 0 &&
            line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            return line.mid(equals + 1).trimmed();
        }
    }
    return std::nullopt;
}

std::optional<long long> SavedSettings::number(const QByteArray& section,
                                               const QByteArray& key) const {
    const auto text = value(section, key);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const long long result = text->toLongLong(&ok);
    // Text such as "12x" or an out-of-range number gives the same empty result as a missing key.
    return ok ? std::optional(result) : std::nullopt;
}

bool SavedSettings::linesEndInCrLf() const {
    // The loop alone would accept "a\r\nb", whose last line has no end; an empty file passes.
    if (!bytes_.isEmpty() && !bytes_.endsWith("\r\n")) {
        return false;
    }
    for (qsizetype i = 0; i < bytes_.size(); ++i) {
        const bool crBeforeLf = bytes_[i] == '\r' && i + 1 < bytes_.size() && bytes_[i + 1] == '\n';
        const bool lfAfterCr = bytes_[i] == '\n' && i > 0 && bytes_[i - 1] == '\r';
        if ((bytes_[i] == '\r' && !crBeforeLf) || (bytes_[i] == '\n' && !lfAfterCr)) {
            return false;
        }
    }
    return true;
}

} // namespace zorvik::e2e

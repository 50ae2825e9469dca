// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace zorvik::e2e {

// The settings file as the game left it on disk, read as bytes: names as Windows-1251 bytes,
// line ends as written. Independent of the game's own INI code on purpose.
class SavedSettings {
public:
    explicit SavedSettings(QByteArray bytes);

    // Section names in the order of the file.
    std::vector<QByteArray> sections() const;
    // The value of `key` in `section`, blanks around it dropped; names match in any case.
    std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const;
    std::optional<long long> number(const QByteArray& section, const QByteArray& key) const;
    // Every line ends in CR LF, and no CR or LF stands alone.
    bool linesEndInCrLf() const;

private:
    QByteArray bytes_;
    std::vector<QByteArray> lines_;
};

} // namespace zorvik::e2e

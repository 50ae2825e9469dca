// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ini_file.h"

#include <algorithm>

namespace zorvik {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// "[name]" opens a section; without the closing bracket the rest of the line is the name.
bool sectionName(std::string_view text, std::string_view& name) {
    std::string_view line = trim(text);
    if (line.empty() || line.front() != '[')
        return false;
    line.remove_prefix(1);
    name = trim(line.substr(0, line.find(']')));
    return true;
}

// "key=value" outside a comment; both parts without the blanks around them.
bool keyAndValue(std::string_view text, std::string_view& key, std::string_view& value) {
    std::string_view line = trim(text);
    if (line.empty() || line.front() == ';' || line.front() == '[')
        return false;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = trim(line.substr(0, equals));
    value = trim(line.substr(equals + 1));
    return true;
}

std::string valueAsRead(std::string_view value) {
    // Cut to what a 2048-byte buffer holds; a cut may leave blanks at the end, which go too.
    return std::string(trim(value.substr(0, IniFile::MaxIniValue)));
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

IniFile IniFile::parse(std::string_view bytes) {
    IniFile file;
    if (bytes.starts_with(ByteOrderMark)) {
        file.mark_ = ByteOrderMark;
        bytes.remove_prefix(ByteOrderMark.size());
    }
    bool lineEndKnown = false;
    while (!bytes.empty()) {
        // A line ends at CR, LF or CRLF, as Windows reads it.
        const std::size_t stop = bytes.find_first_of("\r\n");
        Line line;
        line.text = bytes.substr(0, stop);
        if (stop == std::string_view::npos) {
            bytes = {};
        } else {
            const bool crlf = bytes.substr(stop, 2) == "\r\n";
            line.end = crlf ? "\r\n" : std::string(1, bytes[stop]);
            bytes.remove_prefix(stop + line.end.size());
            // New lines end as the first LF or CRLF does; a lone CR is no line end the
            // program writes.
            if (!lineEndKnown && line.end != "\r") {
                file.lineEnd_ = line.end;
                lineEndKnown = true;
            }
        }
        file.lines_.push_back(std::move(line));
    }
    return file;
}

std::string IniFile::bytes() const {
    std::string out = mark_;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.end;
    }
    return out;
}

bool IniFile::findSection(std::string_view section, Range& range) const {
    std::string_view name;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!sectionName(lines_[i].text, name) || !sameName(name, section))
            continue;
        range.header = i;
        range.end = i + 1;
        while (range.end < lines_.size() && !sectionName(lines_[range.end].text, name))
            ++range.end;
        return true;
    }
    return false;
}

bool IniFile::findKey(const Range& range, std::string_view key, std::size_t& line) const {
    std::string_view name, value;
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (keyAndValue(lines_[i].text, name, value) && sameName(name, key)) {
            line = i;
            return true;
        }
    }
    return false;
}

std::string IniFile::read(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const {
    Range range{};
    std::size_t line = 0;
    if (!findSection(section, range) || !findKey(range, key, line))
        return std::string(defaultValue);
    std::string_view name, value;
    keyAndValue(lines_[line].text, name, value);
    return valueAsRead(value);
}

void IniFile::insertLine(std::size_t at, std::string text) {
    if (at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = lineEnd_;
    Line line{std::move(text), lineEnd_};
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    Range range{};
    if (!findSection(section, range)) {
        // Straight after the last line, as Windows appends a section.
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        insertLine(lines_.size(), std::string(key) + "=" + std::string(value));
        return;
    }
    std::size_t at = 0;
    if (findKey(range, key, at)) {
        Line& line = lines_[at];
        std::string_view name, old;
        keyAndValue(line.text, name, old);
        if (valueAsRead(old) == value)
            return; // unchanged: the line stays byte for byte
        line.text = std::string(name) + "=" + std::string(value);
        return;
    }
    // After the section's last line that is not blank, so a blank line before the next
    // section stays where it is.
    at = range.end;
    while (at > range.header + 1 && trim(lines_[at - 1].text).empty())
        --at;
    insertLine(at, std::string(key) + "=" + std::string(value));
}

} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// An INI file held as its lines, with the rules of Windows private-profile files:
// section and key names match in any letter case (ASCII); a missing section or key gives the
// caller's default, a key present with an empty value the empty text; blanks around a value
// are dropped and at most MaxIniValue characters of it come back. Only the first section of a
// name and the first key of a name within it count.
//
// It works on bytes, so Windows-1251 text passes through. A line ends at CR, LF or CRLF, and a
// UTF-8 byte-order mark at the start is read as absent (and kept). Every line the program does
// not change is written back byte for byte, with its own line end; new lines take the file's
// line end (its first LF or CRLF, CRLF for a file without either).
class IniFile {
public:
    static constexpr std::size_t MaxIniValue = 2047;

    IniFile() = default;
    static IniFile parse(std::string_view bytes);

    // The file's bytes as they are to be written.
    std::string bytes() const;

    std::string read(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const;

    // Replaces the key's value where it stands (the line is left as it is when the value read
    // back would not change), or appends the key at the end of its section, appending the
    // section at the end of the file when it is missing. A value ends at its first CR or LF:
    // an INI line cannot hold one.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // "\r\n" or "\n": what new lines end with.
    const std::string& lineEnd() const { return lineEnd_; }

private:
    struct Line {
        std::string text; // without its line end
        std::string end;  // "\r\n", "\n", "\r", or empty for a last line without one
    };
    struct Range {
        std::size_t header; // the section's header line
        std::size_t end;    // one past its last line
    };

    bool findSection(std::string_view section, Range& range) const;
    bool findKey(const Range& range, std::string_view key, std::size_t& line) const;
    void insertLine(std::size_t at, std::string text);

    std::string mark_; // a UTF-8 byte-order mark before the first line, or nothing
    std::vector<Line> lines_;
    std::string lineEnd_ = "\r\n";
};

} // namespace zorvik

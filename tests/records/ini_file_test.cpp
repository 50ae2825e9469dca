// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ini_file.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(IniFile, NamesMatchInAnyLetterCaseAndMissingOnesGiveTheDefault) {
    const IniFile ini = IniFile::parse("[best PLAYERS]\r\ntopname1=Ann\r\n");
    EXPECT_EQ(ini.read("Best players", "TopName1", "Noname"), "Ann");
    EXPECT_EQ(ini.read("Best players", "TopName2", "Noname"), "Noname");
    EXPECT_EQ(ini.read("Sound", "TopName1", "Noname"), "Noname");
    EXPECT_EQ(IniFile{}.read("Deck", "Current", "Blue"), "Blue");
}

TEST(IniFile, ValuesLoseTheirBlanksButAnEmptyValueIsNoDefault) {
    const IniFile ini = IniFile::parse("  [Statistics] \n"
                                       "\tStGames =  12 \t\n"
                                       "Inner= a  b \n"
                                       "Empty=\n"
                                       "Blank=   \n"
                                       "Equals=x=y\n");
    EXPECT_EQ(ini.read("Statistics", "StGames", "0"), "12");
    EXPECT_EQ(ini.read("Statistics", "Inner", "-"), "a  b");
    EXPECT_EQ(ini.read("Statistics", "Empty", "-"), "");
    EXPECT_EQ(ini.read("Statistics", "Blank", "-"), "");
    EXPECT_EQ(ini.read("Statistics", "Equals", "-"), "x=y");
}

TEST(IniFile, OnlyTheFirstSectionAndKeyOfANameCountAndCommentsAreNoKeys) {
    const IniFile ini = IniFile::parse("Top=outside\n"
                                       "[Deck]\n"
                                       ";Current=Red\n"
                                       "Current=Green\n"
                                       "CURRENT=Red\n"
                                       "[Other]\n"
                                       "Top=x\n"
                                       "[deck]\n"
                                       "Back=1\n");
    EXPECT_EQ(ini.read("Deck", "Current", "Blue"), "Green");
    EXPECT_EQ(ini.read("Deck", "Back", "none"), "none");
    EXPECT_EQ(ini.read("Other", "Top", "none"), "x");
}

TEST(IniFile, AValueComesBackWithAtMost2047Characters) {
    const std::string longValue = std::string(2046, 'a') + "  bcd";
    IniFile ini = IniFile::parse("[S]\nK=" + longValue + "\nL=" + std::string(3000, 'z') + "\n");
    EXPECT_EQ(ini.read("S", "K", ""), std::string(2046, 'a'));
    EXPECT_EQ(ini.read("S", "L", ""), std::string(IniFile::MaxIniValue, 'z'));
    // Writing back what was read leaves the longer value on disk as it was.
    const std::string before = ini.bytes();
    ini.write("S", "L", ini.read("S", "L", ""));
    EXPECT_EQ(ini.bytes(), before);
}

TEST(IniFile, WritingReplacesInPlaceOrAppendsToTheSectionOrTheFile) {
    IniFile ini = IniFile::parse("; kept\r\n"
                                 "[Deck]\r\n"
                                 "  current = Red \r\n"
                                 "Extra=1\r\n"
                                 "\r\n"
                                 "[Sound]\r\n"
                                 "Active=1\r\n");
    ini.write("DECK", "Current", "Green");
    ini.write("deck", "Back", "Yes");
    ini.write("Sound", "Active", "1"); // the same value: the line stays as it is
    ini.write("Statistics", "StGames", "5");
    EXPECT_EQ(ini.bytes(), "; kept\r\n"
                           "[Deck]\r\n"
                           "current=Green\r\n"
                           "Extra=1\r\n"
                           "Back=Yes\r\n"
                           "\r\n"
                           "[Sound]\r\n"
                           "Active=1\r\n"
                           "[Statistics]\r\n"
                           "StGames=5\r\n");
}

TEST(IniFile, UnchangedValuesKeepTheirLinesByteForByte) {
    const std::string text = "[Best players]\r\nTopName1 =  \xC2\xE0\xF1\xFF  \r\nWow=\r\n";
    IniFile ini = IniFile::parse(text);
    EXPECT_EQ(ini.read("Best players", "TopName1", ""), "\xC2\xE0\xF1\xFF");
    ini.write("Best players", "TopName1", "\xC2\xE0\xF1\xFF");
    ini.write("Best players", "Wow", "");
    EXPECT_EQ(ini.bytes(), text);
}

TEST(IniFile, NewLinesTakeTheFileLineEnd) {
    struct Case {
        std::string before, after;
    };
    const Case cases[] = {
        {"", "[S]\r\nK=v\r\n"},
        {"[S]\nA=1\n", "[S]\nA=1\nK=v\n"},
        {"[S]\r\nA=1\r\n", "[S]\r\nA=1\r\nK=v\r\n"},
        {"[S]\nA=1", "[S]\nA=1\nK=v\n"}, // a last line without its line end gets one
        {"[S]", "[S]\r\nK=v\r\n"},       // no line end anywhere: CRLF as on Windows
        // A new section follows the last line directly, as Windows appends it; a last line
        // without its line end gets one first, a blank last line stays.
        {"[T]\nA=1", "[T]\nA=1\n[S]\nK=v\n"},
        {"[a]\r\nk=v\r\n", "[a]\r\nk=v\r\n[S]\r\nK=v\r\n"},
        {"[T]\nA=1\n\n", "[T]\nA=1\n\n[S]\nK=v\n"},
        {"[S]\n\n\n[T]\n", "[S]\nK=v\n\n\n[T]\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::parse(c.before);
        ini.write("S", "K", "v");
        EXPECT_EQ(ini.bytes(), c.after) << c.before;
    }
}

TEST(IniFile, AValueEndsAtItsFirstLineEnd) {
    for (const char* value : {"one\ntwo", "one\rtwo", "one\r\ntwo"}) {
        IniFile ini;
        ini.write("S", "K", value);
        EXPECT_EQ(ini.read("S", "K", ""), "one");
        EXPECT_EQ(ini.bytes(), "[S]\r\nK=one\r\n");
    }
}

// A line ends at CR, LF or CRLF alike, and a UTF-8 byte-order mark at the very start is no
// part of the first line; every other byte of the file stays as it was.
TEST(IniFile, LineEndsAndAByteOrderMarkReadAsWindowsReadsThem) {
    const std::string Bom = "\xEF\xBB\xBF";
    struct Case {
        std::string bytes;
        std::string value;   // of a/k, "-" when missing
        std::string written; // the bytes after writing a/k=w and then b/n=1
    };
    const Case cases[] = {
        {"[a]\rk=v\r", "v", "[a]\rk=w\r[b]\r\nn=1\r\n"},
        {"[a]\rk=v", "v", "[a]\rk=w\r\n[b]\r\nn=1\r\n"},
        {"[a]\rx=1\r", "-", "[a]\rx=1\rk=w\r\n[b]\r\nn=1\r\n"},
        {"[a]\r\nk=Red\rjunk\r\n", "Red", "[a]\r\nk=w\rjunk\r\n[b]\r\nn=1\r\n"},
        {"[a]\nk=v\r[c]\r", "v", "[a]\nk=w\r[c]\r[b]\nn=1\n"}, // new lines: the first LF or CRLF
        {"[a]\n\r\rk= v \r\n", "v", "[a]\n\r\rk=w\r\n[b]\nn=1\n"},
        {Bom + "[a]\r\nk=v\r\n", "v", Bom + "[a]\r\nk=w\r\n[b]\r\nn=1\r\n"},
        {Bom + "[a]\rk=v\r", "v", Bom + "[a]\rk=w\r[b]\r\nn=1\r\n"},
        {Bom, "-", Bom + "[a]\r\nk=w\r\n[b]\r\nn=1\r\n"},
        // Only a whole mark at the very start counts.
        {"\xEF\xBB[a]\nk=v\n", "-", "\xEF\xBB[a]\nk=v\n[a]\nk=w\n[b]\nn=1\n"},
        {"[a]\n" + Bom + "k=v\n", "-", "[a]\n" + Bom + "k=v\nk=w\n[b]\nn=1\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::parse(c.bytes);
        EXPECT_EQ(ini.bytes(), c.bytes);
        EXPECT_EQ(ini.read("a", "k", "-"), c.value) << c.bytes;
        ini.write("a", "k", "w");
        ini.write("b", "n", "1");
        EXPECT_EQ(ini.bytes(), c.written) << c.bytes;
        EXPECT_EQ(IniFile::parse(ini.bytes()).read("a", "k", "-"), "w") << c.bytes;
    }
}

TEST(IniFile, AnyBytesParseAndComeBackUnchanged) {
    const std::string bytes = std::string("\0[x\r\r\n=\n;\n[\n]]=\r", 17) + "\xFF\x98";
    EXPECT_EQ(IniFile::parse(bytes).bytes(), bytes);
}

} // namespace
} // namespace zorvik

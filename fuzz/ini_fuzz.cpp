// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the INI reader and writer. The input is taken apart into a settings
// file and a set of settings; then:
//   - parsing and writing the file unchanged gives back its bytes exactly;
//   - the values loaded from it, saved and loaded again, come back the same, and the second
//     load reports nothing;
//   - the settings saved into it come back as a load reads them (cut at a CR or LF, blanks
//     dropped, at most 2047 characters);
//   - saving the same settings a second time changes no byte.
// A broken property aborts, which libFuzzer reports as a crash.

#include "records/ini_file.h"
#include "records/settings.h"
#include "records/settings_ini.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using zorvik::IniFile;
using zorvik::Settings;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "ini_fuzz: %s\n", what);
        std::abort();
    }
}

std::string_view trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// What a load gives back for a text value that a save wrote.
std::string asLoaded(std::string_view written) {
    written = written.substr(0, written.find_first_of("\r\n"));
    return std::string(trimmed(trimmed(written).substr(0, IniFile::MaxIniValue)));
}

Settings asLoaded(const Settings& written) {
    Settings loaded = written;
    loaded.DeckColour = asLoaded(written.DeckColour);
    loaded.WowText = asLoaded(written.WowText);
    for (zorvik::BestEntry& row : loaded.best.rows) {
        row.TopName = asLoaded(row.TopName);
        row.TopScore = asLoaded(row.TopScore);
        row.TopSeconds = asLoaded(row.TopSeconds);
        row.TopShots = asLoaded(row.TopShots);
    }
    return loaded;
}

Settings load(const IniFile& ini, int& reports) {
    Settings settings;
    zorvik::readSettings(ini, settings, [&reports](const std::string&) { ++reports; });
    return settings;
}

Settings consumeSettings(FuzzedDataProvider& data) {
    Settings settings;
    settings.stats.StGames = data.ConsumeIntegral<std::int32_t>();
    settings.stats.StShots = data.ConsumeIntegral<std::int32_t>();
    settings.stats.StSeconds = data.ConsumeIntegral<std::int32_t>();
    settings.stats.StScore = data.ConsumeIntegral<std::int32_t>();
    settings.DeckColour = data.ConsumeRandomLengthString(4096);
    for (zorvik::BestEntry& row : settings.best.rows) {
        row.TopName = data.ConsumeRandomLengthString(4096);
        row.TopScore = data.ConsumeRandomLengthString(64);
        row.TopSeconds = data.ConsumeRandomLengthString(64);
        row.TopShots = data.ConsumeRandomLengthString(64);
    }
    settings.WowText = data.ConsumeRandomLengthString(4096);
    settings.SoundOn = data.ConsumeBool();
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::string file = data.ConsumeRandomLengthString(size);
    const Settings chosen = consumeSettings(data);

    const IniFile original = IniFile::parse(file);
    require(original.bytes() == file, "an unchanged file is not written back byte for byte");

    // Load, save, load.
    int reports = 0;
    const Settings loaded = load(original, reports);
    IniFile resaved = original;
    zorvik::writeSettings(resaved, loaded);
    int reportsAgain = 0;
    const Settings reloaded = load(IniFile::parse(resaved.bytes()), reportsAgain);
    require(reloaded == loaded, "a load-save-load round trip changes a value");
    require(reportsAgain == 0, "a saved file reports an error when loaded again");

    // Save chosen settings into the file, load them back, save them again.
    IniFile saved = original;
    zorvik::writeSettings(saved, chosen);
    const std::string savedBytes = saved.bytes();
    IniFile savedAgain = IniFile::parse(savedBytes);
    require(load(savedAgain, reportsAgain) == asLoaded(chosen),
            "a saved value does not come back as it was written");
    zorvik::writeSettings(savedAgain, chosen);
    require(savedAgain.bytes() == savedBytes, "saving the same settings twice changes the file");
    return 0;
}

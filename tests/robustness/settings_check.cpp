// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a saved Zorvik.ini the way the program does at start-up and fails on any report.
// Usage: settings_check <path to Zorvik.ini>
#include "records/settings_file.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: settings_check <Zorvik.ini>\n";
        return 2;
    }
    const std::filesystem::path path = argv[1];
    std::error_code error;
    // Loading would make an empty file where there is none; a missing file is a failure here.
    if (!std::filesystem::is_regular_file(path, error)) {
        std::cerr << path << " is not a file\n";
        return 1;
    }
    int reports = 0;
    zorvik::SettingsFile file(path, [&reports](const std::string& message) {
        std::cerr << "report: " << message << '\n';
        ++reports;
    });
    zorvik::Settings settings;
    file.load(settings);
    if (reports > 0) {
        return 1;
    }
    std::cout << path.string() << " loads cleanly: " << settings.stats.StGames << " games, deck "
              << settings.DeckColour << ", sound " << (settings.SoundOn ? "on" : "off") << '\n';
    return 0;
}

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running game's records, as a process of its own, for the test of several instances that
// share Zorvik.ini: it loads the file given as its argument, then follows commands from its
// standard input, one a line, answering each with one line, "ok" or what was reported:
//   play SCORE SECONDS SHOTS NAME  a finished single-player game: the statistics grow, and
//                                  the record test and entry follow as the game makes them
//   reset                          "Сброс" in the statistics and "Сбросить" in the table
//   save PAUSE_MS                  the save at close, stopping PAUSE_MS between writing its
//                                  temporary file and the rename, so that saves overlap
#include "records/best_players.h"
#include "records/settings_file.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace zorvik;

class PausingSave : public SettingsFile {
public:
    using SettingsFile::SettingsFile;
    std::chrono::milliseconds pause{0};

protected:
    bool beforeReplace(const std::filesystem::path&) override {
        std::this_thread::sleep_for(pause);
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: records_instance PATH\n";
        return 2;
    }
    std::string reported;
    PausingSave file(argv[1], [&](const std::string& message) { reported += message + ";"; });
    Settings settings;
    file.load(settings);
    std::cout << (reported.empty() ? "ok" : reported) << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
        reported.clear();
        std::istringstream words(line);
        std::string command;
        words >> command;
        const auto report = [&](const std::string& message) { reported += message + ";"; };
        if (command == "play") {
            GameResult game;
            std::string name;
            words >> game.score >> game.seconds >> game.shots >> name;
            settings.stats.addGame(game.seconds, game.shots, game.score);
            switch (recordTest(settings.best, game.score, report)) {
            case RecordDialog::NewChampion:
                enterNewChampion(settings.best, name, game);
                break;
            case RecordDialog::Ranks2To5:
                enterRanks2To5(settings.best, name, game, report);
                break;
            case RecordDialog::None:
                break;
            }
        } else if (command == "reset") {
            settings.stats.reset();
            file.statisticsReset();
            resetBestPlayers(settings.best, settings.WowText);
            file.bestPlayersReset();
        } else if (command == "save") {
            int pause = 0;
            words >> pause;
            file.pause = std::chrono::milliseconds(pause);
            file.save(settings);
        } else {
            reported = "unknown command: " + line;
        }
        std::cout << (reported.empty() ? "ok" : reported) << std::endl;
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Several instances of the game, each a process of its own, share one Zorvik.ini: saved in
// turns, at the same moment, and with a reset in between, every finished game and every row
// of the best five that was made is in the file.
#include "records/ini_file.h"
#include "records/settings_ini.h"

#include "records_printers.h"
#include "test_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <numeric>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zorvik {
namespace {

namespace fs = std::filesystem;

struct Game {
    std::int32_t score, seconds, shots;
    std::string name;
};

// One instance: the records program on a pipe, answering each command with one line.
class Instance {
public:
    Instance(const fs::path& settings, std::string name) : name_(std::move(name)) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::string program = ZORVIK_RECORDS_INSTANCE;
        std::string path = settings.string();
        char* argv[] = {program.data(), path.data(), nullptr};
        const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (spawned != 0)
            throw std::runtime_error("cannot start " + program);
        commands_ = ::fdopen(in[1], "w");
        answers_ = ::fdopen(out[0], "r");
        expectOk("load");
    }
    ~Instance() {
        std::fclose(commands_); // its end of input ends it
        std::fclose(answers_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    const std::string& name() const { return name_; }

    void send(const std::string& command) {
        std::fprintf(commands_, "%s\n", command.c_str());
        std::fflush(commands_);
        sent_.push_back(command);
    }
    // The answer to the oldest command sent and not yet answered.
    void expectOk(const std::string& what) {
        char line[512] = {};
        const bool got = std::fgets(line, sizeof line, answers_) != nullptr;
        EXPECT_TRUE(got && std::string(line) == "ok\n")
            << name_ << " " << what << ": " << (got ? line : "(ended)");
    }

    void play(const Game& game) {
        send("play " + std::to_string(game.score) + " " + std::to_string(game.seconds) + " " +
             std::to_string(game.shots) + " " + game.name);
    }

private:
    std::string name_;
    pid_t pid_ = -1;
    FILE* commands_ = nullptr;
    FILE* answers_ = nullptr;
    std::vector<std::string> sent_;
};

// What the file must hold: every game that reached it, and per instance the games played
// since it last wrote (or, for the one that reset, since the press).
class Expected {
public:
    explicit Expected(std::size_t instances) : unsaved_(instances) {}

    void played(std::size_t instance, const Game& game) { unsaved_[instance].push_back(game); }
    void saved(std::size_t instance) {
        if (resetBy_ == instance) {
            // The reset takes effect now: what the file held at the press goes.
            std::erase_if(onDisk_, [&](const Game& g) {
                return std::ranges::any_of(clearedAtPress_,
                                           [&](const Game& c) { return c.name == g.name; });
            });
            resetBy_.reset();
        }
        onDisk_.insert(onDisk_.end(), unsaved_[instance].begin(), unsaved_[instance].end());
        unsaved_[instance].clear();
    }
    void reset(std::size_t instance) {
        resetBy_ = instance;
        clearedAtPress_ = onDisk_;
        unsaved_[instance].clear();
    }

    // The file holds every game and, of the rows, the five best scores (all scores differ).
    void check(const fs::path& path, const std::string& when) const {
        Settings file;
        readSettings(IniFile::parse(test::readFile(path)), file,
                     [&](const std::string& m) { ADD_FAILURE() << when << ": " << m; });
        StatTotals totals;
        for (const Game& g : onDisk_)
            totals.addGame(g.seconds, g.shots, g.score);
        EXPECT_EQ(file.stats, totals) << when;
        std::vector<Game> best = onDisk_;
        std::ranges::sort(best, [](const Game& a, const Game& b) { return a.score > b.score; });
        for (std::size_t rank = 0; rank < BestRanks; ++rank) {
            const BestEntry expected =
                rank < best.size() ? BestEntry{best[rank].name, std::to_string(best[rank].score),
                                               std::to_string(best[rank].seconds),
                                               std::to_string(best[rank].shots)}
                                   : BestEntry{};
            EXPECT_EQ(file.best.rows[rank], expected) << when << ", rank " << rank + 1;
        }
    }

private:
    std::vector<Game> onDisk_;
    std::vector<std::vector<Game>> unsaved_;
    std::optional<std::size_t> resetBy_;
    std::vector<Game> clearedAtPress_;
};

// Games with scores that all differ, drawn from [low, high).
class Games {
public:
    Games(std::int32_t low, std::int32_t high) : pool_(std::size_t(high - low)) {
        std::iota(pool_.begin(), pool_.end(), low);
        std::shuffle(pool_.begin(), pool_.end(), random_);
    }
    Game next(const std::string& who) {
        const std::int32_t score = pool_.back();
        pool_.pop_back();
        std::uniform_int_distribution<std::int32_t> seconds(40, 900), shots(25, 120);
        return Game{score, seconds(random_), shots(random_), who + "-" + std::to_string(++made_)};
    }

private:
    std::mt19937 random_{20270102};
    std::vector<std::int32_t> pool_;
    int made_ = 0;
};

class Instances : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path path = dir.path() / "Zorvik.ini";
    std::vector<std::unique_ptr<Instance>> all;

    // Instances started through `link` reach the file by a symbolic link from another folder,
    // as from a folder of dotfiles.
    void start(std::size_t count, const std::vector<bool>& throughLink = {}) {
        const fs::path link = dir.path() / "elsewhere" / "Zorvik.ini";
        fs::create_directories(link.parent_path());
        fs::create_symlink(path, link);
        for (std::size_t k = 0; k < count; ++k) {
            const bool linked = k < throughLink.size() && throughLink[k];
            all.push_back(
                std::make_unique<Instance>(linked ? link : path, std::string(1, char('a' + k))));
        }
    }
    void play(std::size_t k, Games& games, Expected& expected, int count) {
        for (int n = 0; n < count; ++n) {
            const Game game = games.next(all[k]->name());
            all[k]->play(game);
            expected.played(k, game);
        }
        for (int n = 0; n < count; ++n)
            all[k]->expectOk("play");
    }
    void save(std::size_t k, Expected& expected) {
        all[k]->send("save 0");
        all[k]->expectOk("save");
        expected.saved(k);
    }
    // The instances given save at one moment, each stopping a little before its rename.
    void saveTogether(const std::vector<std::size_t>& which, Expected& expected) {
        for (std::size_t k : which)
            all[k]->send("save 20");
        for (std::size_t k : which) {
            all[k]->expectOk("save");
            expected.saved(k);
        }
    }
};

TEST_F(Instances, TwoSavingInTurnsKeepEveryGameAndRecord) {
    start(2);
    Games games(1000, 100000);
    Expected expected(2);
    const int turns[][2] = {{0, 3}, {1, 4}, {0, 2}, {1, 6}, {0, 5}, {1, 1}};
    for (const auto& [who, count] : turns) {
        play(std::size_t(who), games, expected, count);
        save(std::size_t(who), expected);
        expected.check(path, "after a save of " + all[std::size_t(who)]->name());
    }
}

// Two of them reach the file through a link, and all four share one lock.
TEST_F(Instances, FourSavingAtOnceKeepEveryGameAndRecord) {
    start(4, {false, true, false, true});
    Games games(1000, 100000);
    Expected expected(4);
    for (int round = 1; round <= 8; ++round) {
        for (std::size_t k = 0; k < all.size(); ++k)
            play(k, games, expected, 1 + (round + int(k)) % 3);
        saveTogether({0, 1, 2, 3}, expected);
        expected.check(path, "after round " + std::to_string(round));
    }
}

// a resets while b has saved games (they go) and c has games it has not saved (they stay, as
// c adds what it played since it last read the file); what b, c and d save after the press
// stays. The games after the press score higher, so that the rows cleared from the table,
// which no instance can bring back, are never among the five best that should be shown.
TEST_F(Instances, AResetClearsWhatTheFileHeldAtThePressAndNothingSavedAfterIt) {
    start(4);
    Games before(1000, 5000);
    Games after(5000, 9000);
    Expected expected(4);
    play(0, before, expected, 3);
    save(0, expected);
    play(1, before, expected, 3);
    save(1, expected);
    play(2, before, expected, 2);
    play(3, before, expected, 2);
    play(0, before, expected, 2);
    expected.check(path, "before the reset");

    all[0]->send("reset");
    all[0]->expectOk("reset");
    expected.reset(0);
    play(1, after, expected, 3);
    save(1, expected);
    expected.check(path, "b saved after the press");
    save(2, expected);
    expected.check(path, "c saved its games from before the press");
    play(0, after, expected, 4);
    play(3, after, expected, 2);
    saveTogether({0, 3}, expected);
    expected.check(path, "a and d saved together after the press");
    play(1, after, expected, 2);
    play(2, after, expected, 1);
    saveTogether({1, 2}, expected);
    expected.check(path, "b and c saved again");
}

} // namespace
} // namespace zorvik

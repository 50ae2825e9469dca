// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/game.h"

#include <deque>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvik::test {

// Hands out a fixed list of numbers and remembers the range each one was asked for.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(numbers.begin(), numbers.end()) {}
    // Throws on an empty script or an unfit number, so a deal that draws more often or in another
    // order fails at that draw instead of yielding a wrong board.
    int next(int n) override {
        if (numbers_.empty()) {
            throw std::logic_error("the script ran out of numbers");
        }
        const int value = numbers_.front();
        numbers_.pop_front();
        if (value < 0 || value >= n) {
            throw std::logic_error("scripted number outside its range");
        }
        // Recorded after the checks, so the list holds just the draws that succeeded.
        ranges.push_back(n);
        return value;
    }
    bool exhausted() const { return numbers_.empty(); }
    std::vector<int> ranges;

private:
    std::deque<int> numbers_;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : generator_(seed) {}
    // The distribution includes both bounds, hence n - 1; n must be at least 1. The standard does
    // not fix its algorithm, so one seed may give different boards with different standard
    // libraries.
    int next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

private:
    std::mt19937 generator_;
};

// Records every request of the game, in order, with what the game showed at that moment.
class RecordingHost final : public Host {
public:
    std::vector<std::string> calls;
    std::vector<PlayerResult> results;
    std::vector<FinishedGame> finishedGames;
    bool answerYes = true;
    std::function<void()> onAskNames; // stands for the names dialog
    // Runs after the call is stored, inside the game's own request, so it can look at the game in
    // the middle of an operation.
    std::function<void(const std::string&)> onCall;

    void repaintBoard() override { record("repaint"); }
    void playCue(Cue cue) override { record(cue == Cue::Pair ? "cue Pair" : "cue End"); }
    void showEndMessage(const std::string& text) override { record("message " + text); }
    void askPlayerNames() override {
        record("names");
        if (onAskNames) {
            onAskNames();
        }
    }
    void addFinishedGame(const FinishedGame& game) override {
        // Stored before recording, so that onCall already finds the finished game in the list.
        finishedGames.push_back(game);
        record("statistics");
    }
    void recordTest(const FinishedGame&) override { record("record test"); }
    void showResults(const std::vector<PlayerResult>& players) override {
        results = players;
        record("results");
    }
    bool confirmPlayerCountChange() override {
        // Recording comes before answerYes is read, which lets onCall choose the answer to this
        // very question.
        record("question");
        return answerYes;
    }
    void startClock() override { record("start clock"); }
    void stopClock() override { record("stop clock"); }

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (onCall) {
            onCall(call);
        }
    }
};

} // namespace zorvik::test

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit Main: the main window TMainForm with its status area and the board view it owns; its menu
// is built in Main_menu.cpp.

#include "engine/game.h"
#include "records/settings.h"
#include "records/settings_file.h"
#include "ui/accessibility/game_narrator.h"
#include "ui/card_backs.h"
#include "ui/companion_windows.h"
#include "ui/dialog_services.h"
#include "ui/second_clock.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <optional>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QProgressBar;

namespace zorvik {

class AddressOpener;
class BoardView;
class CuePlayer;
class HelpWindow;
class StatusLabel;
class TBPForm;
class TBPInsForm;
class TForm2;
class TMultiEndForm;
class TNamesForm;
class TStatForm;
class TWWInsForm;
class ReaderListeners;

// What the main window is given rather than makes, so tests can hand in fakes and script the
// deal and the seconds. Without a random source or a clock the window makes the program's own
// (a clock-seeded generator, a QTimer named "Timer1"); either given must outlive the window.
struct MainServices {
    CuePlayer& cues;
    AddressOpener& opener;
    std::filesystem::path settingsPath;
    RandomSource* random = nullptr;
    SecondClock* clock = nullptr;
    // What the screen readers listen for; without it, a reader is taken for one that knows no
    // announcements, as Orca 43 (see ReaderListeners for what differs).
    const ReaderListeners* readers = nullptr;
};

// The game's window: the board, the status area, the multi-player panel, the pause notice,
// the clock and the menu. It owns the one game and the records from load to save, and is the
// game's host: the rules reach the dialogs, the cues and the clock through it.
class TMainForm final : public QMainWindow, private Host {
    Q_OBJECT
public:
    explicit TMainForm(MainServices services);
    ~TMainForm() override;

    // Says how each companion window is made; each is made when first needed, then kept.
    void createCompanionWindows();
    // Makes at once every companion window not made yet: for a look at all of them together.
    void makeAllCompanionWindows();

    const Game& game() const { return game_; }
    const Settings& settings() const { return settings_; }
    BoardView* board() const { return DrawGrid1; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void takeKeyboardBack();
    void FormClose();
    void buildControls();
    void buildMenu();
    void buildMultiPanel();
    void applyStoredColour();
    // Shows what the game holds, then tells a screen reader what changed.
    void refreshStatus();
    void showStatus();
    // Whether the screen reader listens for announcements (see ReaderListeners).
    bool readerHearsAnnouncements() const;
    // Before a window that ends the game: lets such a reader present the news told just now.
    void letReaderCatchUp();
    void reportError(const std::string& message);
    // After a menu closes or its command is done, the keyboard goes back where it was.
    void keepFocusOutOfMenus();
    void giveFocusBackFromMenus();

    // Menu handlers.
    void New1Click();
    void Pause1Click();
    void ShowAllCards1Click();
    void BestPlayers1Click();
    void Statistics1Click();
    void Exit1Click();
    void Sound1Click();
    void Blue1Click(QAction* sender);
    void Yellow1Click();
    void One1Click(QAction* sender);
    void QuickHelp1Click();
    void About1Click();
    void Timer1Timer();

    // Host
    void repaintBoard() override;
    void playCue(Cue cue) override;
    void showEndMessage(const std::string& text) override;
    void askPlayerNames() override;
    void addFinishedGame(const FinishedGame& game) override;
    void recordTest(const FinishedGame& game) override;
    void showResults(const std::vector<PlayerResult>& players) override;
    bool confirmPlayerCountChange() override;
    void startClock() override;
    void stopClock() override;

    MainServices services_;
    DialogServices dialogServices_;
    Settings settings_;
    std::optional<SettingsFile> settingsFile_;
    std::optional<ClockSeededRandom> ownRandom_; // only when none was handed in
    RandomSource& random_;
    Game game_;
    std::optional<QImage> cellBitmap_;
    bool closed_ = false;

    // Controls, in their order on the window.
    QFrame* Bevel3 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel1 = nullptr;
    StatusLabel* TimeLabel = nullptr;
    QLabel* ImaginesLabel = nullptr;
    QLabel* ShotsLabel = nullptr;
    StatusLabel* ScoreLabel = nullptr;
    BoardView* DrawGrid1 = nullptr;
    QProgressBar* ProgBar = nullptr;
    QFrame* MultiPanel = nullptr;
    std::array<QLabel*, MaxPlayers> lbPlayer{};
    std::array<QProgressBar*, MaxPlayers> ProgBarPlayer{};
    QLabel* PausePanel = nullptr;
    std::optional<TimerClock> ownClock_; // only when none was handed in
    SecondClock* Timer1 = nullptr;

    // Menu items.
    QAction* N15 = nullptr;
    QAction* Pause1 = nullptr;
    QAction* N17 = nullptr;
    QAction* N19 = nullptr;
    QAction* N20 = nullptr;
    QAction* N22 = nullptr;
    QAction* Sound1 = nullptr;
    std::array<QAction*, CardBackCount> deckItems{}; // Blue1, Green1, Red1, Yellow1
    std::array<QAction*, MaxPlayers> playerItems{}; // One1, Two1, Three1, Four1
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* N10 = nullptr;
    QAction* N11 = nullptr;

    // Companion windows, made on first use in the way createCompanionWindows sets.
    Companion<TStatForm> StatForm;
    Companion<TBPForm> BPForm;
    Companion<TBPInsForm> BPInsForm;
    Companion<TWWInsForm> WWInsForm;
    Companion<TNamesForm> NamesForm;
    Companion<TMultiEndForm> MultiEndForm;
    Companion<TForm2> Form2;
    HelpWindow* Help = nullptr;

    std::optional<GameNarrator> narrator_; // what a screen reader is told after each command
    QPointer<QWidget> focusBeforeMenus_;    // the control that had the keyboard before a menu
};

} // namespace zorvik

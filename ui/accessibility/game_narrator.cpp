// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spoken account of the game: each command's news, worked out from the game before and
// after it.
#include "ui/accessibility/game_narrator.h"

#include "ui/accessibility/announcer.h"
#include "ui/accessibility/picture_names.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace zorvik {

namespace {

// Below every face number, as is FaceDown, so news() can test "> 0" to mean that a picture is
// showing.
constexpr int TakenOff = -1;
constexpr int FaceDown = 0;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

GameNarrator::GameNarrator(const Game& game, Announcer& announcer)
    : game_(game), announcer_(announcer) {}

GameNarrator::Seen GameNarrator::look() const {
    const GameState& state = game_.state();
    Seen seen;
    // The last pair leaves the board only once the end's message or results are closed; it is
    // told as taken off with the card that found it, before them.
    const int pairs = state.PlayerCount > 1 ? std::accumulate(state.PlayerPairs.begin(),
                                                              state.PlayerPairs.end(), 0)
                                            : state.PairsFound;
    const bool over = pairs >= PairCount;
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
        // What the cell holds, not how it is drawn: the pause hides the board but changes none.
        seen.cells[cell] = !state.CardPresent[cell] || over ? TakenOff
                           : state.CardFaceUp[cell]         ? state.CardFace[cell]
                                                            : FaceDown;
    }
    seen.paused = state.Paused;
    seen.allShown = state.AllShown;
    seen.pairsFound = state.PairsFound;
    std::copy(state.PlayerPairs.begin(), state.PlayerPairs.end(), seen.playerPairs.begin());
    // The player whose label is marked, as the window shows it: the rules move the current
    // player about while a found pair is still up, the mark only at the end of the turn.
    const auto& colours = game_.status().PlayerLabelColour;
    const auto marked = std::find(colours.begin(), colours.end(), LabelColour::Yellow);
    seen.currentPlayer =
        marked == colours.end() ? 0 : static_cast<int>(marked - colours.begin()) + 1;
    seen.playerCount = state.PlayerCount;
    return seen;
}

void GameNarrator::tell(const QString& more) {
    const Seen now = look();
    QString message = first_ ? QString() : news(now);
    if (!more.isEmpty()) {
        message += (message.isEmpty() ? QString() : QStringLiteral(". ")) + more;
    }
    told_ = now;
    first_ = false;
    dealt_ = false;
    announcer_.say(message);
}

QString GameNarrator::news(const Seen& now) const {
    const GameState& state = game_.state();
    const StatusArea& status = game_.status();
    const bool several = now.playerCount > 1;
    const auto currentName = [&] {
        const QString name =
            text(state.PlayerNames.at(static_cast<std::size_t>(now.currentPlayer - 1)));
        // Names left empty (the names dialog closed by its close box) are said by number.
        return name.isEmpty() ? QStringLiteral("игрок ") + QString::number(now.currentPlayer)
                              : name;
    };
    QStringList parts;

    if (dealt_ || now.playerCount != told_.playerCount) {
        parts << QStringLiteral("Новая игра");
        if (several && now.currentPlayer > 0) {
            parts << QStringLiteral("Ход: ") + currentName();
        }
        return parts.join(QStringLiteral(". "));
    }
    if (now.paused != told_.paused) {
        return now.paused ? text(PauseNotice).simplified() : QStringLiteral("Пауза снята");
    }
    if (now.allShown && !told_.allShown) {
        return QStringLiteral("Все карты открыты");
    }

    QStringList turned;
    QStringList takenOff;
    int turnedDown = 0;
    const std::optional<int> readByReader = readsItself_ ? readsItself_() : std::nullopt;
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
        const int before = told_.cells[cell];
        const int after = now.cells[cell];
        if (before == after) {
            continue;
        }
        if (before == FaceDown && after > 0) {
            if (readByReader != static_cast<int>(cell)) {
                turned << pictureTitle(after);
            }
        } else if (before == FaceDown && after == TakenOff) {
            // The last card of the game: turned up, and its pair leaves with it.
            const int face = game_.state().CardFace[cell];
            turned << pictureTitle(face);
            if (!takenOff.contains(pictureTitle(face))) {
                takenOff << pictureTitle(face);
            }
        } else if (before > 0 && after == TakenOff) {
            const QString title = pictureTitle(before);
            if (!takenOff.contains(title)) {
                takenOff << title;
            }
        } else if (before > 0 && after == FaceDown) {
            ++turnedDown;
        }
    }
    parts << turned;
    for (const QString& title : takenOff) {
        parts << QStringLiteral("Пара снята: ") + title;
    }
    if (turnedDown > 0) {
        parts << (turnedDown == 1 ? QStringLiteral("Карта закрыта")
                                  : QStringLiteral("Карты закрыты"));
    }

    if (!several && now.pairsFound != told_.pairsFound) {
        parts << text(status.ImaginesLabel);
    }
    if (several) {
        for (std::size_t k = 0; k < MaxPlayers; ++k) {
            if (now.playerPairs[k] != told_.playerPairs[k]) {
                parts << text(status.PlayerLabel[k]);
            }
        }
        if (now.currentPlayer != told_.currentPlayer && now.currentPlayer > 0) {
            parts << QStringLiteral("Ход: ") + currentName();
        }
    }
    return parts.join(QStringLiteral(". "));
}

} // namespace zorvik

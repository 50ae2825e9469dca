// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a save folds this run's changes into what Zorvik.ini holds when it saves, so that
// several instances of the game sharing one file lose none of each other's games.

#include "records/ini_file.h"
#include "records/settings.h"

#include <optional>

namespace zorvik {

// Where this run's records stand against the file: what it held when it last read or wrote
// the file, and what the file held when the player last pressed each reset since then.
struct SyncPoint {
    Settings held;
    std::optional<StatTotals> statisticsResetOver;
    std::optional<BestPlayers> tableResetOver;
};

// The values a save writes, from the file as it is now (`onDisk`), what this run holds now
// (`mine`) and its sync point. The rules:
// - Statistics: this run's own growth since its sync point is added to the file's totals,
//   each stopping at the 32-bit limits. After a reset, the own growth is all that this run
//   holds, and of the file only what other instances added after the reset was pressed is
//   kept: the file's totals less those of that moment, or all of them when the file holds
//   fewer than then in any total (another instance has reset them since).
// - Best players: the rows this run entered since its sync point go into the file's table one
//   by one, best first, as one instance enters a result: at the first rank whose score it
//   beats (a score equal to a stored one stays below it), ranks 2 to 5 looked at only when it
//   does not beat rank 1 and beats rank 5, the sixth row falling off. So the file's rows stand
//   above this run's equal ones. A stored score that is no number is beaten by any. After a
//   reset, of the file's table only the rows entered after the reset was pressed stay.
// - When the file still holds what this run last saw (no other instance has saved since), the
//   run's own table stands as it is.
// - The free text "Wow": this run's when it was reset or changed here, else the file's.
// - The card back and the sound switch: always this run's; the last to save chooses.
Settings mergeSettings(const Settings& onDisk, const Settings& mine, const SyncPoint& since);

// The file's values as a merge takes them: a statistics total that is no 32-bit integer counts
// as the one `held` has, the last this run knew; nothing is reported.
Settings readForMerge(const IniFile& ini, const Settings& held);

} // namespace zorvik

#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Debian's Orca screen reader on this test's own desktop with a private settings folder,
braille off and no speech server: Orca still writes every utterance it would speak to its debug
log ("SPEECH OUTPUT: '...'"). Orca is started from its modules rather than through
/usr/bin/orca, whose start refuses to run beside any other Orca of the same user and whose
--replace kills them all, on every display."""

import sys

# Usage: silent_orca.py <settings folder> <debug log> [braille]
# With "braille", braille is on too, with no display: its debug log then holds each line that
# Orca would show ("BRAILLE LINE: '...'").
prefs, log = sys.argv[1], sys.argv[2]
braille = sys.argv[3:4] == ["braille"]
sys.argv = sys.argv[:1]

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

from orca import orca  # noqa: E402

# Braille as asked (no display needed: its lines go to the log); no echo of the keys pressed, which Orca 48 speaks as a
# phrase of its own ("space") where Orca 43 marked it with a trailing space.
SETTINGS = {"enableBraille": braille, "enableKeyEcho": False}

if hasattr(orca, "getSettingsManager"):  # Orca 43 (Debian 12)
    manager = orca.getSettingsManager()
    manager.activate(prefs, SETTINGS)
    sys.path.insert(0, manager.getPrefsDir())
else:  # Orca 48 (Debian 13): the settings manager is a module of its own
    from orca import settings_manager  # noqa: E402

    manager = settings_manager.get_manager()
    manager.activate(prefs, SETTINGS)
    sys.path.insert(0, manager.get_prefs_dir())
sys.exit(orca.main())

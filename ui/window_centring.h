// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zorvik {

// Centres a top-level window with its frame on its screen when it is shown: only the first
// time for the main window, at every show for a dialog. Under X the window manager adds the
// frame only once the window is mapped, so at the first show Qt knows only the client area;
// the window is then centred again, once, as soon as the frame is known.
enum class Centring { FirstShow, EveryShow };
void centreWithFrameWhenShown(QWidget* window, Centring when);

} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace zorvik {

// Gives Qt's own texts (the edit boxes' context menu, standard buttons) in Russian, whatever
// the locale, from the translations installed with Qt. The translator belongs to `app`.
// False when they are not installed: those texts then stay English, and nothing else changes.
bool installQtRussian(QCoreApplication& app);

} // namespace zorvik

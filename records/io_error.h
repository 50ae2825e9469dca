// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zorvik {

// The message of the I/O error that an errno code stands for, as the error box shows it
// (without the closing full stop): "File access denied", "Disk full", else "I/O error %d".
std::string ioErrorText(int code);

} // namespace zorvik

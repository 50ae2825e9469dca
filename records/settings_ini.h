// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/errors.h"
#include "records/ini_file.h"
#include "records/settings.h"

namespace zorvik {

// The 27 values of Zorvik.ini, read from and written into an INI file in memory, in the
// program's orders. A statistics value that is no 32-bit integer is reported and keeps its
// default; every other value is taken as it is.
void readSettings(const IniFile& ini, Settings& settings, const ErrorReport& report);
void writeSettings(IniFile& ini, const Settings& settings);

// The sound switch's reading: "0x" followed by something is hexadecimal, anything else
// decimal; a value that is no integer counts as 1. On for every value but 0.
bool soundSwitchFromText(std::string_view text);

} // namespace zorvik

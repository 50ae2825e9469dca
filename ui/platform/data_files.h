// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvik {

// Finds one of the files that live beside the program ("Pop1.wav", "help.hlp") by its bare
// name: in the current directory first, then the installed data directory, then the
// executable's directory. Returns the absolute path of the first that exists, or an empty
// string. A name with a directory part or ".." is refused (empty string).
QString findDataFile(const QString& bareName);

} // namespace zorvik

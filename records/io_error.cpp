// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of I/O errors as the program reports them.
#include "records/io_error.h"

#include <cerrno>

namespace zorvik {

std::string ioErrorText(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a folder stands where the file should be
        return "File access denied";
    case ENOSPC:
    case EDQUOT: // the user's share of the disk is full: to the player, the disk is
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

} // namespace zorvik

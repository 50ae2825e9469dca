// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace zorvik {

// Reports a run-time error's message (without the closing full stop; the window adds it).
using ErrorReport = std::function<void(const std::string& message)>;

} // namespace zorvik

#pragma once

#include <optional>
#include <string>

namespace zorvik {

// Qt aborts the process when the X display it is to use cannot be opened. Asked before the
// application object is made, this says why the display cannot be opened (one line, for
// stderr), or nothing when it can or when Qt is to use another platform.
std::optional<std::string> unopenableDisplay();

} // namespace zorvik

#pragma once

#include <string>

namespace zorvik {

// The message of the I/O error that an errno code stands for, as the error box shows it
// (without the closing full stop): "File access denied", "Disk full", else "I/O error %d".
std::string ioErrorText(int code);

} // namespace zorvik

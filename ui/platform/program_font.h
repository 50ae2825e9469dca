#pragma once

#include <QFont>

namespace zorvik {

// The program's font: "MS Sans Serif" where it exists, else a sans family with Cyrillic.
QFont programFont(int pixelSize = 11, bool bold = false);

} // namespace zorvik

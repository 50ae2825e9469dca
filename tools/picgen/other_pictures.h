#pragma once

#include <QImage>

namespace zorvik::picgen {

inline constexpr int kMenuSlots = 14;

// The application icon; at 32 pixels in the 16 Windows colours, larger sizes smooth.
QImage applicationIcon(int size);
// A menu picture of 16 x 16 pixels with transparency; slot 1 is fully transparent.
QImage menuPicture(int slot);
// The pause item's own picture: two vertical bars.
QImage pausePicture();
QImage splashBackground(); // 470 x 191
QImage splashCubes();      // 180 x 191
QImage infoLogo();         // 129 x 135

} // namespace zorvik::picgen

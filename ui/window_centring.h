#pragma once

class QWidget;

namespace zorvik {

// Centres a top-level window with its frame on its screen when it is first shown. Under X the
// window manager adds the frame only once the window is mapped, so at the first show Qt knows
// only the client area; the window is centred again, once, as soon as the frame is known.
void centreWithFrameWhenFirstShown(QWidget* window);

} // namespace zorvik

#pragma once

#include <QWidget>

namespace zorvik {

// The status area's texts and bar, held together so that a screen reader finds them as one
// status bar. It paints nothing of its own: the frame and the divider are the window's bevels.
class StatusGroup final : public QWidget {
    Q_OBJECT
public:
    explicit StatusGroup(QWidget* parent);
};

} // namespace zorvik

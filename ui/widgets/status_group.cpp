// The status area's holder of texts and bar, a status bar to a screen reader.
#include "ui/widgets/status_group.h"

#include "ui/accessibility/board_accessible.h"

namespace zorvik {

StatusGroup::StatusGroup(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces(); // a status bar
}

} // namespace zorvik

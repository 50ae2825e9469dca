#include "ui/widgets/status_group.h"

#include "ui/accessibility/board_accessible.h"

namespace zorvik {

StatusGroup::StatusGroup(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces(); // a status bar
}

} // namespace zorvik

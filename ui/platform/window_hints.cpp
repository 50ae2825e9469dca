/*
 * Replaces all of a dialog's window flags; setWindowFlags() hides a visible widget, so this
 * belongs before showing.
 */
#include "ui/platform/window_hints.h"

#include <QWidget>

namespace zorvik {

void applyFixedDialogHints(QWidget* dialog) {
    dialog->setWindowFlags(FixedDialogFlags);
}

} // namespace zorvik

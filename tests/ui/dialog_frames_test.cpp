// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog of the main window has a fixed dialog's frame and is owned by the main window.
#include "main_window_fixture.h"
#include "ui/platform/window_hints.h"

#include <QDialog>

namespace zorvik::test {
namespace {

TEST_F(MainWindowTest, EveryDialogHasTheFrameOfAFixedDialogOverTheMainWindow) {
    start();
    form->makeAllCompanionWindows();
    const char* const names[] = {"StatForm",  "BPForm",    "BPInsForm",
                                 "WWInsForm", "NamesForm", "MultiEndForm"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* dialog = control<QDialog>(name);
        ASSERT_NE(dialog, nullptr);
        // Qt adds the system menu to every window with a close box.
        EXPECT_EQ(dialog->windowFlags() & ~Qt::WindowSystemMenuHint, FixedDialogFlags);
        EXPECT_EQ(dialog->parentWidget(), form.get()); // the window it is transient for
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
}

} // namespace
} // namespace zorvik::test

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' watch on modal windows that no step waits for (tests/support).
#include "tests/platform/modal_answer.h"
#include "tests/support/unexpected_windows.h"
#include "ui/platform/message_boxes.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(UnexpectedWindows, AMessageBoxNoStepWaitsForFailsAtOnceNamedAndIsClosed) {
    // Returning at all shows the box was closed; the failure names it.
    EXPECT_NONFATAL_FAILURE(showMessage(nullptr, "Конец игры!"),
                            "a modal window opened that the test does not wait for: "
                            "QMessageBox \"Zorvik\": Конец игры!");
}

TEST(UnexpectedWindows, AnyOtherModalDialogIsNamedByItsTitleAndLabels) {
    EXPECT_NONFATAL_FAILURE(
        {
            QDialog dialog;
            dialog.setWindowTitle("Игроки");
            new QLabel("Игрок 1", &dialog);
            dialog.exec();
        },
        "QDialog \"Игроки\": Игрок 1");
}

TEST(UnexpectedWindows, AWindowAStepWaitsForIsLeftToIt) {
    bool answered = false;
    testing::answerNextMessageBox([&answered](QMessageBox& box) {
        answered = true;
        box.accept();
    });
    showMessage(nullptr, "Конец игры!");
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace zorvik

// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: fakes of the game's surroundings, typing, and answering a
// modal dialog from inside its own event loop.

#include "engine/game.h"
#include "tests/support/null_host.h"
#include "tests/support/recording_fakes.h"
#include "tests/support/unexpected_windows.h"
#include "ui/dialog_services.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zorvik::testing {

using NullHost = test::NullHost;

using RecordingCuePlayer = test::RecordingCues;
using RecordingOpener = test::RecordingOpener;

// A game with its surroundings, and the services the dialogs take.
struct TestBench {
    NullHost host;
    ClockSeededRandom random;
    Game game{host, random};
    RecordingCuePlayer cues;
    RecordingOpener opener;
    bool sound = true;
    DialogServices services{cues, [this] { return sound; }, opener};
};

// Types text into a widget key by key, as a keyboard with any layout would (QTest's own key
// clicks know only ASCII). A character outside the BMP is one key.
void typeText(QWidget* widget, const QString& text);

namespace detail {
// `expected` says to the watch on unexpected windows that a Dialog is awaited; it ends when
// the dialog is handed to `action`, or when the wait is given up.
template <class Dialog, class Action>
void pollForModal(Action action, QDeadlineTimer deadline, int delayMs,
                  std::shared_ptr<ExpectedModal> expected) {
    QTimer::singleShot(delayMs, [action, deadline, expected]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            expected.reset();
            action(*dialog);
            return;
        }
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "the expected modal dialog " << Dialog::staticMetaObject.className()
                          << " did not appear"
                          << (modal != nullptr
                                  ? "; instead: " + describeWindow(*modal).toStdString()
                                  : std::string());
            if (modal != nullptr) {
                modal->close();
            }
            return;
        }
        pollForModal<Dialog>(action, deadline, 2, std::move(expected));
    });
}
} // namespace detail

// Runs action on the modal dialog of type Dialog as soon as it is the active modal widget.
// Gives up (failing the test and closing whatever is modal) after 20 seconds, which a loaded
// machine may need; a dialog that comes is answered at once. A modal window of another type
// that opens meanwhile fails the test at once (unexpected_windows.h).
template <class Dialog, class Action> void whenModal(Action action) {
    detail::pollForModal<Dialog>(action, QDeadlineTimer(20000), 0,
                                 std::make_shared<ExpectedModal>(&Dialog::staticMetaObject));
}

} // namespace zorvik::testing

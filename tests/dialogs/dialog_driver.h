#pragma once

// What the window tests share: fakes of the game's surroundings, typing, and answering a
// modal dialog from inside its own event loop.

#include "engine/game.h"
#include "tests/support/null_host.h"
#include "tests/support/recording_fakes.h"
#include "ui/dialog_services.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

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

// Runs action on the modal dialog of type Dialog as soon as it is the active modal widget.
// Gives up (failing the test and closing whatever is modal) after about two seconds.
template <class Dialog, class Action> void whenModal(Action action, int attemptsLeft = 1000) {
    QTimer::singleShot(attemptsLeft == 1000 ? 0 : 2, [action, attemptsLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            action(*dialog);
            return;
        }
        if (attemptsLeft == 0) {
            ADD_FAILURE() << "the expected modal dialog did not appear";
            if (modal != nullptr) {
                modal->close();
            }
            return;
        }
        whenModal<Dialog>(action, attemptsLeft - 1);
    });
}

} // namespace zorvik::testing

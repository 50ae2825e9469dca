// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/unexpected_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace zorvik::testing {

// Answers the next modal message box from inside its own event loop: waits until the box is
// the active modal widget, then hands it to `answer`, which must close it.
inline void answerNextMessageBox(std::function<void(QMessageBox&)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    auto expected = std::make_shared<ExpectedModal>(&QMessageBox::staticMetaObject);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer), expected] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        answer(*box);
    });
    poll->start();
}

} // namespace zorvik::testing

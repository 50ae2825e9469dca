// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The watch on modal windows that no test step waits for (unexpected_windows.h).
#include "tests/support/unexpected_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zorvik::testing {
namespace {

// The types of the modal windows some test step waits for, one entry per waiting step.
std::vector<const QMetaObject*>& expectedTypes() {
    static std::vector<const QMetaObject*> types;
    return types;
}

bool isExpected(const QWidget& window) {
    const auto& types = expectedTypes();
    return std::any_of(types.begin(), types.end(), [&window](const QMetaObject* type) {
        // A null type matches any window, and must be tested first; inherits() also accepts the
        // class itself.
        return type == nullptr || window.metaObject()->inherits(type);
    });
}

class Watch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            // The list is read as the window shows, so an ExpectedModal has to be alive before the
            // step that opens the window.
            if (window->isWindow() && window->isModal() && !isExpected(*window)) {
                ADD_FAILURE() << "a modal window opened that the test does not wait for: "
                              << describeWindow(*window).toStdString();
                // Closed from its own event loop, once that runs.
                QTimer::singleShot(0, window, [box = QPointer<QWidget>(window)] {
                    // done() ends a dialog's exec() even where a QMessageBox without an escape
                    // button would ignore close(). If the window is gone by now, the pointer is
                    // null and neither branch runs.
                    if (auto* dialog = qobject_cast<QDialog*>(box.data())) {
                        dialog->done(QDialog::Rejected);
                    } else if (box) {
                        box->close();
                    }
                });
            }
        }
        // The event is only watched; returning true would keep it from the window.
        return false;
    }
};

} // namespace

void watchForUnexpectedWindows() {
    static Watch* watch = nullptr; // one for the process, owned by the application
    if (watch == nullptr) {
        // The filter sits on the application to see the events of every widget, so the
        // QApplication must exist before this call. Later calls find the pointer set and add no
        // second filter, which would report each window twice.
        watch = new Watch(qApp);
        qApp->installEventFilter(watch);
    }
}

ExpectedModal::ExpectedModal(const QMetaObject* type) : type_(type) {
    expectedTypes().push_back(type_);
}

ExpectedModal::~ExpectedModal() {
    auto& types = expectedTypes();
    // Removes one entry, not all equal ones: with two ExpectedModal objects of the same type
    // alive, the end of one leaves the other's expectation in force. The constructor added the
    // entry, so find() has one to return.
    types.erase(std::find(types.begin(), types.end(), type_));
}

QString describeWindow(const QWidget& window) {
    QString text;
    // A message box gives its text directly; for other windows the non-empty labels at any depth
    // are gathered and joined.
    if (const auto* box = qobject_cast<const QMessageBox*>(&window)) {
        text = box->text();
        if (!box->informativeText().isEmpty()) {
            text += ' ' + box->informativeText();
        }
    } else {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
            }
        }
        text = texts.join(" | ");
    }
    // One arg() call with all three strings fills the places in a single pass, so a "%1" inside a
    // title or text is left as it is.
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QString::fromLatin1(window.metaObject()->className()), window.windowTitle(), text);
}

} // namespace zorvik::testing

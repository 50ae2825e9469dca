// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's application object, set up before the first window is made.
#include "ui/application_setup.h"

#include "ui/platform/qt_translations.h"

#include <QApplication>
#include <QThreadPool>

namespace zorvik {

void setUpApplication(QApplication& app) {
    // The edit boxes' context menus and Qt's other standard texts in Russian.
    installQtRussian(app);
    // Qt's raster painter splits a large fill or blend (the splash's picture, a window's first
    // paint) over the global thread pool, one thread a 64-line band. Nothing of the game's is
    // that big or that often: one pooled thread is enough, not five that then idle for 30 s,
    // each with its own heap arena. Nothing else of the program's runs in that pool (a job
    // that blocked there would hold up such a paint).
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setApplicationName("Zorvik");
    QApplication::setDesktopFileName("zorvik");
    QApplication::setStyle("Fusion");
}

} // namespace zorvik

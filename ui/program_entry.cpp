// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry: the splash, the windows in their order, the event loop.
#include "records/settings_file.h"
#include "ui/Main.h"
#include "ui/SPLASH.h"
#include "ui/application_setup.h"
#include "ui/paint_trace.h"
#include "ui/platform/address_opener.h"
#include "ui/platform/cue_player.h"
#include "ui/platform/display_check.h"
#include "ui/platform/reader_listeners.h"
#include "ui/platform/reader_registry.h"
#include "ui/platform/termination.h"
#include "ui/startup_trace.h"

#include <QAccessible>
#include <QApplication>
#include <QPixmapCache>
#include <QSessionManager>

#include <chrono>
#include <cstdio>
#include <memory>

int main(int /*argc*/, char* argv[]) {
    const zorvik::StartupTrace trace;
    trace.mark("main-entered");
    // Without a display Qt would abort; the message is English, as the system's own are.
    const zorvik::DisplayChoice display = zorvik::chooseDisplay();
    if (display.error) {
        std::fprintf(stderr, "%s\n", display.error->c_str());
        return 1;
    }
    // The platform is asked for where Qt reads it, for this process alone: the programs the
    // game starts (the web browser) make their own choice.
    if (!display.platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(display.platform));
    }
    // A screen reader's registry that hangs would hold the window for 50 s in Qt's bridge:
    // asked first, briefly, and the bridge kept from it when it is silent.
    const zorvik::ReaderRegistry readerRegistry =
        zorvik::askReaderRegistry(std::chrono::milliseconds(1000));
    if (const auto silent = zorvik::keepBridgeFromSilentRegistry(readerRegistry)) {
        std::fprintf(stderr, "%s\n", silent->c_str());
    }
    trace.mark("reader-registry-asked");
    char fallbackName[] = "zorvik"; // a program started with an empty argument list
    zorvik::ProgramNameOnly commandLine(argv[0] != nullptr ? argv[0] : fallbackName);
    QApplication app(commandLine.argc, commandLine.argv.data());
    if (!display.platform.empty()) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    QAccessible::isActive(); // the bridge starts here, reading the bus's address
    zorvik::handOverReaderAddress(readerRegistry);
    zorvik::setUpApplication(app);

    zorvik::DesktopAddressOpener opener;
    zorvik::PulseCuePlayer cues;

    // The splash is released however start-up ends.
    auto splash = std::make_unique<zorvik::TSplashForm>(opener);
    splash->showAndPaint();
    trace.mark("splash-painted");

    const double windowsFrom = trace.nowMs();
    zorvik::ClockSeededRandom random; // seeded from the clock once, here
    zorvik::TimerClock clock;
    // What the screen readers listen for decides what the game tells them, and when.
    const zorvik::ReaderListeners readers(
        readerRegistry.answers ? readerRegistry.busAddress : std::string());
    zorvik::TMainForm mainForm(
        {cues, opener, zorvik::SettingsFile::defaultPath(), &random, &clock, &readers});
    mainForm.createCompanionWindows();
    trace.mark("windows-created");
    trace.print("windows-and-deal-took", trace.nowMs() - windowsFrom);

    splash->FormHide();
    splash.reset();
    // The splash's pictures stay in Qt's pixmap cache after the splash is gone; the game
    // never shows them again. The style caches a picture of each menu item and frame it draws
    // in that cache, one for every size and state met, so a long game filled it towards Qt's
    // 10 MB default; a small cache serves the few the game shows again and again.
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(256); // kilobytes

    // Closing the main window in any way saves the settings and ends the program: also the
    // desktop session ending and the usual termination signals.
    QObject::connect(&mainForm, &zorvik::TMainForm::closed, &app, &QApplication::quit);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm](QSessionManager&) { mainForm.close(); });
    zorvik::closeOnTerminationSignals(&mainForm);

    zorvik::tracePaints(&mainForm, trace);
    mainForm.show();
    return QApplication::exec();
}

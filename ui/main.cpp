// The program's entry: the splash, the windows in their order, the event loop.
#include "ui/Main.h"
#include "records/settings_file.h"
#include "ui/SPLASH.h"
#include "ui/paint_trace.h"
#include "ui/platform/address_opener.h"
#include "ui/platform/cue_player.h"
#include "ui/platform/termination.h"
#include "ui/startup_trace.h"

#include <QApplication>
#include <QSessionManager>

#include <memory>

int main(int argc, char* argv[]) {
    const zorvik::StartupTrace trace;
    trace.mark("main-entered");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zorvik");
    QApplication::setDesktopFileName("zorvik");
    QApplication::setStyle("Fusion");

    zorvik::DesktopAddressOpener opener;
    zorvik::SoundEffectCuePlayer cues;

    // The splash is released however start-up ends.
    auto splash = std::make_unique<zorvik::TSplashForm>(opener);
    splash->showAndPaint();
    trace.mark("splash-painted");

    const double windowsFrom = trace.nowMs();
    zorvik::TMainForm mainForm({cues, opener, zorvik::SettingsFile::defaultPath()});
    mainForm.createCompanionWindows();
    trace.mark("windows-created");
    trace.print("windows-and-deal-took", trace.nowMs() - windowsFrom);

    splash->FormHide();
    splash.reset();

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

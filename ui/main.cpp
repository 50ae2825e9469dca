// The program's entry: the splash, the windows in their order, the event loop.
#include "ui/Main.h"
#include "records/settings_file.h"
#include "ui/SPLASH.h"
#include "ui/platform/address_opener.h"
#include "ui/platform/cue_player.h"
#include "ui/platform/termination.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSessionManager>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Milliseconds from the process's start to now, or -1 when they cannot be told. The caller may
// hand in the moment of its exec (ZORVIK_TRACE_STARTUP=<nanoseconds since 1970>, as
// `date +%s%N` prints); otherwise the kernel's start time of this process is used, which is
// counted in clock ticks (10 ms here) and so reads up to one tick long.
double msSinceProcessStart(const QByteArray& execNs) {
    timespec now{};
    bool isNumber = false;
    const qint64 execAt = execNs.toLongLong(&isNumber);
    if (isNumber && clock_gettime(CLOCK_REALTIME, &now) == 0) {
        return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - double(execAt)) / 1e6;
    }
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    const auto nameEnd = stat.rfind(')'); // the command name may hold blanks
    if (nameEnd == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    // After the name: state is field 3, starttime field 22.
    std::size_t at = nameEnd + 2;
    for (int field = 3; field < 22 && at != std::string::npos; ++field) {
        at = stat.find(' ', at);
        at = at == std::string::npos ? at : at + 1;
    }
    if (at == std::string::npos) {
        return -1;
    }
    const double ticks = std::strtod(stat.c_str() + at, nullptr);
    const double startedMs = ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 - startedMs;
}

// Start-up timings on stderr when ZORVIK_TRACE_STARTUP is set; nothing otherwise. Times are
// counted from the process's start, so the loading of libraries before main() counts too.
class StartupTrace {
public:
    StartupTrace() : enabled_(qEnvironmentVariableIsSet("ZORVIK_TRACE_STARTUP")) {
        if (enabled_) {
            beforeMainMs_ = msSinceProcessStart(qgetenv("ZORVIK_TRACE_STARTUP"));
            clock_.start();
        }
    }
    double nowMs() const {
        return enabled_ ? beforeMainMs_ + double(clock_.nsecsElapsed()) / 1e6 : 0;
    }
    void print(const char* what, double ms) const {
        if (enabled_) {
            std::fprintf(stderr, "startup %s %.2f\n", what, ms);
        }
    }
    void mark(const char* what) const { print(what, nowMs()); }

private:
    bool enabled_;
    double beforeMainMs_ = 0;
    QElapsedTimer clock_;
};

} // namespace

int main(int argc, char* argv[]) {
    const StartupTrace trace;
    trace.mark("main-entered");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zorvik");
    QApplication::setApplicationDisplayName("Zorvik");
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

    mainForm.show();
    return QApplication::exec();
}

#include "ui/platform/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace zorvik {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt's choice on this system: QT_QPA_PLATFORM when set, else xcb unless Wayland is there.
bool platformIsXcb() {
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    if (!platform.empty()) {
        return platform.substr(0, 3) == "xcb";
    }
    return environment("WAYLAND_DISPLAY").empty();
}

} // namespace

std::optional<std::string> unopenableDisplay() {
    if (!platformIsXcb()) {
        return std::nullopt;
    }
    const std::string display(environment("DISPLAY"));
    if (display.empty()) {
        return "zorvik: cannot open a display: DISPLAY is not set";
    }
    // The same library Qt connects with, so the answer is the one Qt would get.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) {
        return "zorvik: cannot open display \"" + display + "\"";
    }
    return std::nullopt;
}

} // namespace zorvik

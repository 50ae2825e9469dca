// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A companion window of the main window that is made the first time it is needed, then kept.
#pragma once

#include <functional>
#include <utility>

namespace zorvik {

// Most games never open most dialogs, so each is built on its first use rather than at
// start-up; once made it lives as long as its Qt parent and is only hidden after use, so its
// boxes keep what was typed last. The window is owned by the parent the maker gives it.
template <class Window> class Companion {
public:
    Companion() = default;

    // Says how the window is made; nothing is made yet.
    void makeWith(std::function<Window*()> make) { make_ = std::move(make); }

    Window& operator*() {
        if (!window_) {
            window_ = make_();
        }
        return *window_;
    }
    Window* operator->() { return &**this; }

    // The window if it was made already, else null.
    Window* made() const { return window_; }

private:
    std::function<Window*()> make_;
    Window* window_ = nullptr;
};

} // namespace zorvik

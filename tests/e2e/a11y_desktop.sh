# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end scripts that need a desktop a screen reader can work on: on the
# X display already started, a window manager, a session bus and the accessibility bus, each
# of the test's own.
# shellcheck shell=bash

# stop_process PID: ends one process the test started; one that outlives a polite request
# (Orca, still trying to say goodbye) is killed.
stop_process() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 30); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# start_a11y_desktop WORK: starts openbox, dbus-daemon and at-spi-bus-launcher with their logs
# in WORK, waits until each answers (long bounds: a loaded machine starts them slowly), exports
# DBUS_SESSION_BUS_ADDRESS and sets openbox_pid, bus_pid and a11y_pid; the caller stops them.
start_a11y_desktop() {
    local work=$1
    openbox >"$work/openbox.log" 2>&1 &
    openbox_pid=$!

    # A session bus of this test's own; it prints its address once it listens.
    dbus-daemon --session --nofork --print-address=1 >"$work/bus-address" 2>"$work/dbus.log" &
    bus_pid=$!
    for _ in $(seq 300); do
        [ -s "$work/bus-address" ] && break
        sleep 0.1
    done
    [ -s "$work/bus-address" ] || { echo "no session bus" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS

    /usr/libexec/at-spi-bus-launcher >"$work/at-spi.log" 2>&1 &
    a11y_pid=$!
    for _ in $(seq 300); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; then
            break
        fi
        sleep 0.1
    done
    for _ in $(seq 300); do
        wmctrl -m 2>/dev/null | grep -qi openbox && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

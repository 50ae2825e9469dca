# Sourced by the scripts that run the program on a virtual X server of their own.
# shellcheck shell=bash

# start_xvfb LOG [SCREEN]: starts Xvfb on a display number of its own choosing: the server takes
# the first number whose lock file it can create and says which once it accepts connections,
# so runs started side by side never share a display. Exports DISPLAY and sets xvfb_pid; the
# caller stops it.
start_xvfb() {
    local log="$1" screen="${2:-1024x768x24}" told number
    told=$(mktemp /tmp/zorvik-xvfb-display-XXXXXX)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$told" >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        number=$(head -n 1 "$told")
        if [ -n "$number" ] && DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
            rm -f "$told"
            export DISPLAY=":$number"
            return 0
        fi
        sleep 0.1
    done
    rm -f "$told"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    return 1
}

#!/usr/bin/env bash
# End-to-end check of the real program on an X server (run under xvfb-run):
# the disclaimer shows; No ends the program without the main window; Yes
# opens the main window, whose "Exit Program" ends the program with status 0.
set -euo pipefail
program=$1
# The program must appear on this X server, whatever platform the caller's
# environment (a Wayland session, a headless shell) asks Qt for.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Waits for a window with exactly this title and gives it the keyboard, as a
# window manager would. Prints the window's id.
focus_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$id"
    echo "$id"
}

# Waits for the program to end and checks its status.
expect_exit_zero() {
    local pid=$1 status=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "FAIL: $2: the program did not end" >&2
        exit 1
    fi
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $2: exit status $status" >&2
        exit 1
    fi
}

# No (the default, so Enter) at the disclaimer.
"$program" &
pid=$!
focus_window Warning >/dev/null
xdotool key Return
expect_exit_zero "$pid" "No at the disclaimer"
if xdotool search --name '^LED Resistor Calculator 1.0$' >/dev/null 2>&1; then
    echo "FAIL: the main window showed after No" >&2
    exit 1
fi

# Yes, then "Exit Program" by its access key.
"$program" &
pid=$!
focus_window Warning >/dev/null
xdotool key alt+y
focus_window 'LED Resistor Calculator 1.0' >/dev/null
xdotool key alt+x
expect_exit_zero "$pid" "Exit Program"

echo "smoke: 2 passed, 0 failed"

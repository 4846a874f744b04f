#!/usr/bin/env bash
# End-to-end check of the real program on an X server (run under xvfb-run
# on a 1024 x 768 screen), with no window manager or, given
# --window-manager, under openbox: the disclaimer shows; No ends the program
# without the main window; Yes opens the main window, whose frame covers
# 85 % of the screen, centred; a calculation typed at the prompts gives its
# results (read back through "Copy Results"); "Exit Program" ends the
# program with status 0.
set -euo pipefail
program=$1
window_manager=${2:-}
# The program must appear on this X server, whatever platform the caller's
# environment (a Wayland session, a headless shell) asks Qt for.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
passed=0

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ "$window_manager" = --window-manager ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    trap 'kill $wm 2>/dev/null || true' EXIT
    # openbox is ready once it has claimed the screen's manager selection.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

# Waits for a window with exactly this title and gives it the keyboard, as a
# window manager would. Prints the window's id. A window that closes while
# xdotool looks through the windows makes it fail with BadWindow; it is
# asked again.
focus_window() {
    local id=""
    for _ in 1 2 3; do
        id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null && break
        id=""
    done
    [ -n "$id" ] || fail "no window \"$1\" to focus"
    echo "$id"
}

# The outer frame of a window, "left top width height": the client area
# and the frame extents the window manager publishes (none without one).
frame_geometry() {
    local x y w h extents l=0 r=0 t=0 b=0
    read -r x y w h < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    [ -n "$extents" ] && read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Waits, a few seconds at most, for the frame to settle at the expected
# place and size, within a pixel each way.
expect_frame() {
    local id=$1 expected=$2 actual=""
    for _ in $(seq 50); do
        actual=$(frame_geometry "$id")
        if awk -v a="$actual" -v e="$expected" 'BEGIN {
                split(a, x); split(e, y)
                for (i = 1; i <= 4; i++) if (x[i] - y[i] > 1 || y[i] - x[i] > 1) exit 1 }'; then
            return 0
        fi
        sleep 0.1
    done
    fail "the main window's frame is at $actual, not $expected"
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
        fail "$2: the program did not end"
    fi
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$2: exit status $status"
}

answer_prompt() {
    focus_window "$1" >/dev/null
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# No (the default, so Enter) at the disclaimer.
"$program" &
pid=$!
focus_window Warning >/dev/null
xdotool key Return
expect_exit_zero "$pid" "No at the disclaimer"
if xdotool search --name '^LED Resistor Calculator 1.0$' >/dev/null 2>&1; then
    fail "the main window showed after No"
fi
passed=$((passed + 1))

# Yes; the window's place; a calculation; then "Exit Program" by its access key.
"$program" &
pid=$!
focus_window Warning >/dev/null
xdotool key alt+y
main=$(focus_window 'LED Resistor Calculator 1.0')
expect_frame "$main" "77 58 870 653" # the placement rule on 1024 x 768
passed=$((passed + 1))

# A desktop ties the window to its launcher by the desktop entry's
# StartupWMClass, which must be the window's X11 class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/org.example.led_resistor_calculator.desktop")
window_class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[ "$window_class" = "$entry_class" ] || fail "window class '$window_class' is not the entry's '$entry_class'"
passed=$((passed + 1))

# The source-voltage box sits at (104, 120) in the window, 100 x 25 pixels.
xdotool mousemove --window "$main" 154 132 click 1
answer_prompt 'Source Voltage' 5
answer_prompt 'Load Voltage' 2.1
answer_prompt 'Current' 0.015
focus_window 'LED Resistor Calculator 1.0' >/dev/null
xdotool key alt+c
results=""
for _ in $(seq 50); do # the button clicks a moment after its access key
    results=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null) && break
    sleep 0.1
done
for line in "Voltage drop: 2.9 V" "Resistance: 193 Ω" "Resistor wattage: 0.0435 W"; do
    grep -qxF "$line" <<<"$results" || fail "the results lack \"$line\": $results"
done
passed=$((passed + 1))

xdotool key alt+x
expect_exit_zero "$pid" "Exit Program"
passed=$((passed + 1))

echo "smoke${window_manager:+ under a window manager}: $passed passed, 0 failed"

#!/usr/bin/env bash
# Real-window check of two boards: pick the X piece up on the panel with xdotool, carry it over
# the figure board, put it down, and check both the grid and the pixels on screen.
set -euo pipefail
[[ -n "${DISPLAY:-}" ]] || exit 77
command -v xdotool >/dev/null && command -v import >/dev/null || exit 77

host="$TR_BUILD_DIR/tests/tr_board_window_host"
tile="${BOARD_TILE:-25}"
work=$(mktemp -d)
pid=""
cleanup() {
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

QT_QPA_PLATFORM=xcb "$host" --tile "$tile" --report "$work/report" >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 100); do grep -q '^cell' "$work/out" && break; sleep 0.1; done
grep -q '^cell' "$work/out" || { echo "host never became active"; cat "$work/err"; exit 1; }
at() { awk -v k="$1" '$1 == k { print $2, $3 }' "$work/out"; }
read -r px py <<<"$(at pick)"
read -r vx vy <<<"$(at via)"
read -r dx dy <<<"$(at drop)"
read -r cx cy <<<"$(at cell)"
shot() { import -window root "$work/$1.png"; [[ -n "${BOARD_SHOTS:-}" ]] && cp "$work/$1.png" "$BOARD_SHOTS/$1-$tile.png" || true; }

# wait_for <line>: until the host has told it (it tells each event once the board has handled it).
wait_for() {
    for _ in $(seq 200); do grep -qx "$1" "$work/out" && return 0; sleep 0.05; done
    echo "the host never told '$1'"; cat "$work/out"; exit 1
}
# wait_pixel <x> <y> <colour> <name>: screenshots until the screen shows the colour there.
wait_pixel() {
    for _ in $(seq 50); do
        shot "$4"
        [[ "$(convert "$work/$4.png" -format "%[pixel:p{$1,$2}]" info:)" == "$3" ]] && return 0
        sleep 0.1
    done
    return 1
}

shot start
xdotool mousemove "$px" "$py" click 1
wait_for "float panel"
xdotool mousemove "$vx" "$vy"
wait_for "uncapture panel"
xdotool mousemove $((dx + 40)) $((dy - 30))
wait_for "capture figure"
xdotool mousemove "$dx" "$dy"
shot carry
xdotool click 1
for _ in $(seq 200); do [[ -s "$work/report" ]] && break; sleep 0.05; done
wait_pixel "$cx" "$cy" "srgb(120,200,90)" dropped || true

status=0
if ! grep -qx 'figure P4 type 8 at 7,6' "$work/report" 2>/dev/null; then
    echo "the X piece did not land on cell (7, 6) of the figure:"; cat "$work/report" 2>/dev/null || true; status=1
fi
if grep -q '^panel .* type 8 ' "$work/report" 2>/dev/null; then
    echo "the X piece is still on the panel"; status=1
fi
pixel=$(convert "$work/dropped.png" -format "%[pixel:p{$cx,$cy}]" info:)
if [[ "$pixel" != "srgb(120,200,90)" ]]; then
    echo "cell (8, 7) of the figure shows $pixel on screen, not the X tile"; status=1
fi
wait "$pid" || { echo "host exited with $?"; status=1; }
pid=""
exit $status

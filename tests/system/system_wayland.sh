#!/usr/bin/env bash
# The real program on Qt's Wayland platform under a headless sway: start, Play, carry a piece from
# the panel to the figure, turn it, mirror it and put it down there. The pointer is sway's own seat
# cursor moved and pressed through its IPC; wayvnc gives the seat its virtual pointer and keyboard
# (a headless sway has no input devices, and a seat without a pointer sends Qt no pointer events);
# keys come through wtype, screenshots from grim.
# With TR_WAYLAND_SCALE=2 the output has twice the pixels and sway scales it by 2, so the game
# runs at a device pixel ratio of 2: the same steps in the same logical coordinates, the checks on
# screenshots at logical size, and each screenshot also kept at the output's own pixels.
set -euo pipefail
SCALE=${TR_WAYLAND_SCALE:-1}
TEST_NAME=system_wayland
[[ $SCALE == 1 ]] || TEST_NAME=system_wayland_scaled
: "${TR_BUILD_DIR:?}"
SHOTS="$TR_BUILD_DIR/screenshots"
# A new player each run: a puzzle left half done before would be taken up instead of the dialog.
for home in "${XDG_DATA_HOME:-}" "${XDG_CONFIG_HOME:-}"; do
    [[ -n "$home" && "$home" == "$TR_BUILD_DIR"/testhome/* ]] && rm -rf -- "$home"
done
mkdir -p "$SHOTS"
HERE=$(dirname "$0")

for tool in sway swaymsg grim wtype wayvnc convert python3; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

# A short folder of its own: sway's and wayvnc's sockets must fit into a socket address (108
# bytes), which a build tree deep in a long path would not leave room for.
work=$(mktemp -d /tmp/trw.XXXXXX)
chmod 755 "$work"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SWAY_PID="" VNC_PID="" GAME_PID=""
cleanup() {
    for pid in $GAME_PID $VNC_PID $SWAY_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/sway.config" <<EOF
output HEADLESS-1 resolution $((1280 * SCALE))x$((1024 * SCALE)) position 0 0 scale $SCALE
default_border none
focus_follows_mouse no
for_window [title=".*"] floating enable
EOF
# sway refuses to run as root, so as root it runs as nobody; root may still use its sockets.
as_user=()
if [[ $(id -u) == 0 ]]; then
    chown 65534:65534 "$XDG_RUNTIME_DIR"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$work/sway.config" >"$SHOTS/${TEST_NAME}_sway.log" 2>&1 &
SWAY_PID=$!
for _ in $(seq 300); do
    sock=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -1 || true)
    [[ -n "$sock" && -S "$XDG_RUNTIME_DIR/wayland-1" ]] && break
    kill -0 "$SWAY_PID" 2>/dev/null || break
    sleep 0.1
done
# Every tool is there (scripts/deps installs them), so a compositor that does not start is a fault.
if [[ -z "${sock:-}" ]] || ! kill -0 "$SWAY_PID" 2>/dev/null; then
    echo "sway did not start"
    cat "$SHOTS/${TEST_NAME}_sway.log"
    exit 1
fi
export SWAYSOCK=$sock WAYLAND_DISPLAY=wayland-1
unset DISPLAY

wayvnc -u "$work/vnc.sock" >"$SHOTS/${TEST_NAME}_vnc.log" 2>&1 &
VNC_PID=$!
for _ in $(seq 50); do
    swaymsg -t get_seats | grep -q '"capabilities": 3' && break
    sleep 0.1
done
swaymsg -t get_seats | grep -q '"capabilities": 3' || { echo "the seat got no pointer and keyboard"; exit 1; }

QT_QPA_PLATFORM=wayland "$TR_BUILD_DIR/bin/tessorumba" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!

# window <title>: sets WX WY WW WH to the focused window of that title, as sway places it.
window() {
    local title=$1 found=""
    for _ in $(seq 200); do
        found=$(swaymsg -t get_tree | python3 -c '
import json, sys
title = sys.argv[1]
def walk(n):
    if n.get("pid") and n.get("name") == title and n.get("focused"):
        r = n["rect"]
        print(r["x"], r["y"], r["width"], r["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$title")
        [[ -n "$found" ]] && { read -r WX WY WW WH <<<"$found"; return 0; }
        kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended"; cat "$SHOTS/${TEST_NAME}.log"; exit 1; }
        sleep 0.1
    done
    echo "no window '$title'"
    exit 1
}
pointer() { swaymsg -q seat seat0 cursor set "$1" "$2"; sleep 0.2; }
press() {
    swaymsg -q seat seat0 cursor press "button$1"
    swaymsg -q seat seat0 cursor release "button$1"
    sleep 0.3
}
shot() {
    sleep 0.3
    grim -s 1 "$SHOTS/$1.png"
    echo "screenshot $SHOTS/$1.png"
    if [[ $SCALE != 1 ]]; then
        grim "$SHOTS/$1_device.png"
        echo "screenshot $SHOTS/$1_device.png"
    fi
}
pixel() {
    convert "$SHOTS/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 2p | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
# differs <shot a> <shot b> <x> <y> <w> <h>: true when the two screenshots differ in that rectangle.
differs() {
    local n
    n=$(compare -metric AE -crop "$5x$6+$3+$4" "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1 || true)
    [[ "${n%% *}" != 0 ]]
}

# piece_near <shot> <x> <y>: the piece shows around the point, unlike the freshly loaded board: a
# piece covers cells above or left of its centre, and the arrow cursor reaches right and down.
piece_near() {
    differs ${TEST_NAME}_3_loaded "$1" $(($2 - 70)) $(($3 - 70)) 140 60 \
        || differs ${TEST_NAME}_3_loaded "$1" $(($2 - 70)) $(($3 - 70)) 60 140
}

window TessoRumba
shot ${TEST_NAME}_1_splash
pointer $((WX + WW / 2)) $((WY + WH / 2)) # the keyboard follows the pointer's first visit
wtype -k Return                          # Play, the splash's default button
window "Select TessoRumba Puzzle"
shot ${TEST_NAME}_2_select
wtype -k Return                          # Ok on the first Novice puzzle
window TessoRumba
# A move over the figure gives it the keys and so its focus ring, as in every shot compared with
# this one.
pointer $((WX + WW / 2 + 4)) $((WY + WH / 2))
shot ${TEST_NAME}_3_loaded

# The piece panel is the left fifth of the window, below the menu bar; the figure to the right.
panel_w=$((WW / 5))
read -r px py < <(python3 "$HERE/find_piece.py" "$SHOTS/${TEST_NAME}_3_loaded.png" "$WX" "$((WY + 30))" "$panel_w" "$((WH - 40))")
before=$(pixel ${TEST_NAME}_3_loaded "$px" "$py")
pointer "$px" "$py"
shot ${TEST_NAME}_3_hand                 # the board's hand cursor over the piece
press 1                                  # picked up: on Wayland the pointer stays where it is
# Across the panel's margin and the gap onto the figure board, in steps, as a hand moves.
fx=$((WX + WW * 3 / 5)) fy=$((WY + WH / 2))
for i in 1 2 3 4 5 6; do
    pointer $((px + (fx - px) * i / 6)) $((py + (fy - py) * i / 6))
done
# Where the pointer rests the piece's centre is, away from the figure: the top-left of the board.
ax=$((WX + WW * 3 / 10 + 70)) ay=$((WY + 110))
pointer "$ax" "$ay"
shot ${TEST_NAME}_4_carried
[[ "$(pixel ${TEST_NAME}_4_carried "$px" "$py")" != "$before" ]] || { echo "the piece did not leave the panel"; exit 1; }
piece_near ${TEST_NAME}_4_carried "$ax" "$ay" || { echo "the piece is not under the pointer on the figure board"; exit 1; }

# Out of the window, where Wayland tells the game nothing of the pointer, and back again: the
# piece waits where it was last seen and follows the pointer once it is back.
pointer 20 20
pointer 10 12
shot ${TEST_NAME}_4_outside
piece_near ${TEST_NAME}_4_outside "$ax" "$ay" || { echo "the piece went away with the pointer"; exit 1; }
pointer $((ax - 30)) $((ay - 20))
pointer "$ax" "$ay"
shot ${TEST_NAME}_4_back
differs ${TEST_NAME}_4_carried ${TEST_NAME}_4_back $((ax - 70)) $((ay - 70)) 140 140 \
    && { echo "the piece is not back under the pointer"; exit 1; }

press 3                                  # a quarter turn
shot ${TEST_NAME}_5_turned
differs ${TEST_NAME}_4_carried ${TEST_NAME}_5_turned $((ax - 70)) $((ay - 70)) 140 140 \
    || { echo "the right button did not turn the piece"; exit 1; }
wtype -k space                           # a typed key mirrors
shot ${TEST_NAME}_6_flipped
differs ${TEST_NAME}_5_turned ${TEST_NAME}_6_flipped $((ax - 70)) $((ay - 70)) 140 140 \
    || { echo "a key did not mirror the piece"; exit 1; }
piece_near ${TEST_NAME}_6_flipped "$ax" "$ay" || { echo "the piece left the pointer"; exit 1; }

# Put it down on the figure: try the figure's cells until the board takes it (a refused drop
# keeps it floating under the pointer).
mapfile -t spots < <(python3 - "$SHOTS/${TEST_NAME}_3_loaded.png" "$((WX + WW / 4))" "$((WY + 30))" "$((WW * 3 / 4))" "$((WH - 40))" <<'EOF'
import subprocess, sys
path, left, top, w, h = sys.argv[1], *map(int, sys.argv[2:6])
ppm = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{left}+{top}", "+repage", "-depth", "8", "rgb:-"],
                     check=True, capture_output=True).stdout
def rgb(x, y):
    i = 3 * (y * w + x)
    return ppm[i], ppm[i + 1], ppm[i + 2]
# The figure's empty cells are grey (r, g and b close together), the board around them teal.
grey = [(x, y) for y in range(0, h, 6) for x in range(0, w, 6)
        if max(rgb(x, y)) - min(rgb(x, y)) < 24 and 40 < rgb(x, y)[0] < 200]
cx = sum(x for x, _ in grey) / len(grey)
cy = sum(y for _, y in grey) / len(grey)
grey.sort(key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)
for x, y in grey[::5][:60]:
    print(left + x, top + y)
EOF
)
[[ ${#spots[@]} -gt 0 ]] || { echo "no figure found"; exit 1; }
dropped=""
for spot in "${spots[@]}"; do
    read -r sx sy <<<"$spot"
    pointer "$sx" "$sy"
    press 1
    pointer "$ax" "$ay"
    grim -s 1 "$SHOTS/${TEST_NAME}_try.png"
    if ! piece_near ${TEST_NAME}_try "$ax" "$ay"; then
        dropped="$sx,$sy"
        break
    fi
done
rm -f "$SHOTS/${TEST_NAME}_try.png"
[[ -n "$dropped" ]] || { echo "the figure took the piece nowhere"; exit 1; }
shot ${TEST_NAME}_7_dropped
differs ${TEST_NAME}_3_loaded ${TEST_NAME}_7_dropped $((WX + WW / 4)) $((WY + 30)) $((WW * 3 / 4)) $((WH - 40)) \
    || { echo "the figure does not show the piece"; exit 1; }
kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended"; exit 1; }
echo "dropped at $dropped"
echo "$TEST_NAME passed"

# Helpers for the real-program tests: start the game under the X display that scripts/test started,
# find its windows, click with real pointer events and take screenshots.
set -euo pipefail

if [[ -z "${DISPLAY:-}" ]] || ! command -v xdotool >/dev/null || ! xdpyinfo >/dev/null 2>&1; then
    echo "no X display: skipped"
    exit 77
fi
unset QT_QPA_PLATFORM

: "${TR_BUILD_DIR:?}"
SHOTS="$TR_BUILD_DIR/screenshots"

# Each test starts as a new player: no puzzle left half done by an earlier run (it would be taken
# up again instead of the selection dialog), no settings or record from one.
for home in "${XDG_DATA_HOME:-}" "${XDG_CONFIG_HOME:-}"; do
    [[ -n "$home" && "$home" == "$TR_BUILD_DIR"/testhome/* ]] && rm -rf -- "$home"
done
mkdir -p "$SHOTS"
GAME_PID=""

# start_game [program]: starts the program in the background with its own settings and data folders.
start_game() {
    local program=${1:-$TR_BUILD_DIR/bin/tessorumba}
    "$program" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
    GAME_PID=$!
    trap stop_game EXIT
}

stop_game() {
    if [[ -n "$GAME_PID" ]] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
}

# wait_window <exact title> [seconds]: prints the id of the visible window with that title.
wait_window() {
    local title=$1 limit=${2:-20} id=""
    for _ in $(seq $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | tail -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "window '$title' did not appear" >&2
    return 1
}

# wait_gone <exact title> [seconds]
wait_gone() {
    local title=$1 limit=${2:-10}
    for _ in $(seq $((limit * 10))); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "window '$title' did not go away" >&2
    return 1
}

# window_geometry <id>: sets WX WY WW WH (the client area on the screen). xwininfo, since
# xdotool counts the frame of a reparenting window manager twice.
window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    WX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    WY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WW=$(sed -n 's/.*Width: *//p' <<<"$info")
    WH=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# editor_carry_x: picks up the editor's X (cmdPento(8), the middle button of the third row) and
# carries it over the middle of the 12 x 12 field, whose point it leaves in TARGET_X TARGET_Y.
# Needs WX WY WW WH of the editor from window_geometry.
editor_carry_x() {
    xdotool mousemove $((WX + 2400 / 15 + 36)) $((WY + 1860 / 15 + 24))
    sleep 0.2
    xdotool click 1
    sleep 0.3
    TARGET_X=$((WX + WW * 55 / 100)) TARGET_Y=$((WY + WH / 2))
    xdotool mousemove $((TARGET_X - 40)) $((TARGET_Y - 40))
    sleep 0.2
    xdotool mousemove "$TARGET_X" "$TARGET_Y"
    sleep 0.3
}

# glide <screen x> <screen y>: a hand moving the pointer there in a few steps (buttons held or not).
glide() {
    eval "$(xdotool getmouselocation --shell)"
    for step in 1 2 3 4; do
        xdotool mousemove $((X + ($1 - X) * step / 4)) $((Y + ($2 - Y) * step / 4))
        sleep 0.05
    done
}

# click <screen x> <screen y> [button]
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.15
    xdotool click "${3:-1}"
    sleep 0.25
}

# shot <name>: a screenshot of the whole screen.
shot() {
    sleep 0.3
    import -window root "$SHOTS/$1.png"
    echo "screenshot $SHOTS/$1.png"
}

# pixel <screenshot name> <x> <y>: prints "r,g,b" of one pixel.
pixel() {
    convert "$SHOTS/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 2p | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# game_running: true while the program still runs.
game_running() {
    kill -0 "$GAME_PID" 2>/dev/null
}

# wait_exit [seconds]: waits for the program to end by itself.
wait_exit() {
    local limit=${1:-10}
    for _ in $(seq $((limit * 10))); do
        game_running || { wait "$GAME_PID" 2>/dev/null || true; GAME_PID=""; return 0; }
        sleep 0.1
    done
    echo "the program did not end" >&2
    return 1
}

#!/usr/bin/env bash
# CPU the game and the X server use in the states a player leaves the game in: the play window and
# the editor idle, with a piece floating and the pointer still, and with the pointer moving.
# Starts its own Xvfb and openbox, drives the real program with xdotool and reads utime + stime of
# the game and of the X server from /proc over windows of a few seconds each.
#
# Usage: bench/system/idle_cpu.sh <build dir with bin/tessorumba> [seconds per window, default 30]
# BENCH_DISPLAY=N picks the display number (default: the first free one from 170 on).
# BENCH_PERF=<folder> also records a profile of the game (perf record) in each window with the
# pointer moving, as <folder>/play-empty.data, play.data and editor.data; perf's own cost then
# shows in those windows' figures. BENCH_PERF_ARGS replaces perf's options (default -g), for
# example "--call-graph dwarf" for Qt's frames.
# Prints one line per state: game %, X server %, game context switches per second.
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
seconds=${2:-30}
program="$build/bin/tessorumba"
here=$(cd "$(dirname "$0")" && pwd)
find_piece="$here/../../tests/system/find_piece.py"
for tool in Xvfb openbox xdotool xwininfo import convert python3; do
    command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
done

work=$(mktemp -d)
xvfb="" openbox="" game="" mover=""
cleanup() {
    for pid in $mover $game $openbox $xvfb; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

display="${BENCH_DISPLAY:-}"
if [[ -z "$display" ]]; then
    for n in $(seq 170 199); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        display=$n && break
    done
fi
[[ -n "$display" ]] || { echo "no free display number"; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
sleep 0.5
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status | awk '/_ctxt_switches/ { s += $2 } END { print s }'; }

# batches: how many rounds of 500 pointer moves the mover has finished so far.
batches() { [[ -e "$work/batches" ]] && wc -l <"$work/batches" || echo 0; }
# measure <label> [profile name]: game and X server CPU over one window, as percent of one core;
# while the pointer moves, also the moves a second and the game's CPU per move.
measure() {
    local g0 x0 c0 t0 b0 g1 x1 c1 t1 b1
    g0=$(cpu_ticks "$game") x0=$(cpu_ticks "$xvfb") c0=$(switches "$game") b0=$(batches) t0=$(date +%s%N)
    if [[ -n "${BENCH_PERF:-}" && -n "${2:-}" ]]; then
        # perf in a session of its own, stopped as Ctrl+C would: the signals it sends on the way
        # out must not reach this script's X server. The options are meant to split into words.
        # shellcheck disable=SC2086
        setsid perf record -q ${BENCH_PERF_ARGS:--g} -p "$game" -o "$BENCH_PERF/$2.data" &
        local recorder=$!
        sleep "$seconds"
        kill -INT "$recorder"
        wait "$recorder" || true
    else
        sleep "$seconds"
    fi
    g1=$(cpu_ticks "$game") x1=$(cpu_ticks "$xvfb") c1=$(switches "$game") b1=$(batches) t1=$(date +%s%N)
    awk -v l="$1" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v c=$((c1 - c0)) -v ns=$((t1 - t0)) -v hz="$ticks" \
        -v moves=$((500 * (b1 - b0))) 'BEGIN {
        s = ns / 1e9
        printf "%-44s game %6.2f%%   X server %6.2f%%   game switches/s %7.0f", l, 100 * g / hz / s, 100 * x / hz / s, c / s
        if (moves > 0)
            printf "   moves/s %5.0f   game CPU per move %6.1f us", moves / s, 1e6 * g / hz / moves
        printf "\n" }'
}

wait_window() {
    local id=""
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "window '$1' did not appear" >&2
    return 1
}
geometry() {
    local info
    info=$(xwininfo -id "$1")
    WX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    WY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WW=$(sed -n 's/.*Width: *//p' <<<"$info")
    WH=$(sed -n 's/.*Height: *//p' <<<"$info")
}
start_game() {
    "$program" >"$work/game.log" 2>&1 &
    game=$!
}
stop_game() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""
}
# move_around <x> <y>: the pointer circles around the point at 500 moves a second until stopped.
move_around() {
    python3 - "$1" "$2" >"$work/moves" <<'EOF'
import math, sys
x, y = int(sys.argv[1]), int(sys.argv[2])
steps = []
for i in range(500):
    a = 2 * math.pi * i / 100
    steps.append(f"mousemove {x + round(20 * math.cos(a))} {y + round(20 * math.sin(a))} sleep 0.002")
print(" ".join(steps))
EOF
    (while [[ ! -e "$work/stop" ]]; do xdotool $(cat "$work/moves"); echo >>"$work/batches"; done) &
    mover=$!
}
# pixel <png> <x> <y>: the colour of one pixel of a screenshot.
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
# carry <x> <y> <to x> <to y> <name>: picks the piece at x, y up and rests the pointer at the
# target; checks on a screenshot that the piece left its place, else tries again.
carry() {
    local before after
    import -window root "$work/$5-before.png"
    before=$(pixel "$work/$5-before.png" "$1" "$2")
    for _ in 1 2 3; do
        xdotool mousemove "$1" "$2"
        sleep 0.3
        xdotool click 1
        sleep 0.3
        xdotool mousemove $(($3 - 30)) $(($4 - 30))
        sleep 0.2
        xdotool mousemove "$3" "$4"
        sleep 1
        import -window root "$work/$5-carried.png"
        after=$(pixel "$work/$5-carried.png" "$1" "$2")
        [[ "$after" != "$before" ]] && return 0
    done
    echo "$5: the piece at $1,$2 was not picked up" >&2
    exit 1
}
stop_moving() {
    # The second of moves under way ends first, so the pointer really rests afterwards.
    touch "$work/stop"
    wait "$mover" 2>/dev/null || true
    mover=""
    rm -f "$work/stop" "$work/batches"
    sleep 1
}

echo "program: $program, windows of $seconds s"

# The play window on the first Novice puzzle.
start_game
splash=$(wait_window TessoRumba)
xdotool windowactivate --sync "$splash" key Return
wait_window "Select TessoRumba Puzzle" >/dev/null
sleep 0.5
xdotool key Return
sleep 1
play=$(wait_window TessoRumba)
geometry "$play"
figure_x=$((WX + WW * 3 / 5)) figure_y=$((WY + WH / 2))
xdotool mousemove "$figure_x" "$figure_y"
sleep 2
measure "play window, idle, pointer over the figure"
# What Qt's delivery of a move costs with nothing to draw: the floor under the moves below.
move_around "$figure_x" "$figure_y"
sleep 1
measure "play window, nothing floating, pointer moving" play-empty
stop_moving
xdotool mousemove "$figure_x" "$figure_y"
import -window root "$work/play.png"
read -r px py < <(python3 "$find_piece" "$work/play.png" "$WX" "$((WY + 30))" "$((WW / 5))" "$((WH - 40))")
carry "$px" "$py" "$figure_x" "$figure_y" play
sleep 1
measure "play window, piece floating, pointer still"
move_around "$figure_x" "$figure_y"
sleep 1
measure "play window, piece floating, pointer moving" play
stop_moving
# Off the boards, over the menu bar: the board that shows the piece must watch the pointer.
xdotool mousemove "$figure_x" $((WY + 8))
sleep 2
measure "play window, piece floating, over the menu"
stop_game

# The editor from the splash window's Edit link.
start_game
splash=$(wait_window TessoRumba)
geometry "$splash"
xdotool mousemove $((WX + 5376 / 15 + 12)) $((WY + 3600 / 15 + 12))
sleep 0.2
xdotool click 1
editor=$(wait_window "TessoRumba - Edit Mode")
sleep 1
geometry "$editor"
field_x=$((WX + WW * 55 / 100)) field_y=$((WY + WH / 2))
xdotool mousemove "$field_x" "$field_y"
sleep 2
measure "editor, idle, pointer over the board"
import -window root "$work/editor-idle.png"
# The X's button in the editor's piece panel; the piece then floats over the field.
xdotool mousemove $((WX + 2400 / 15 + 36)) $((WY + 1860 / 15 + 24))
sleep 0.3
xdotool click 1
sleep 0.3
xdotool mousemove $((field_x - 40)) $((field_y - 40))
sleep 0.2
xdotool mousemove "$field_x" "$field_y"
sleep 1
import -window root "$work/editor.png"
[[ "$(pixel "$work/editor.png" "$field_x" "$field_y")" != "$(pixel "$work/editor-idle.png" "$field_x" "$field_y")" ]] \
    || { echo "editor: no piece floats over the field" >&2; exit 1; }
sleep 1
measure "editor, piece floating, pointer still"
move_around "$field_x" "$field_y"
sleep 1
measure "editor, piece floating, pointer moving" editor
stop_moving
# Out of the editor's window, where no event tells where the pointer is.
if (( WX + WW < 1270 )); then outside_x=1275; else outside_x=$((WX + WW / 2)); fi
if (( WY + WH < 1014 )); then outside_y=1019; else outside_y=$((WY - 10)); fi
xdotool mousemove "$outside_x" "$outside_y"
sleep 2
measure "editor, piece floating, pointer outside"
stop_game

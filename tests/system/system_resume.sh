#!/usr/bin/env bash
# The puzzle left half done in the real program: a puzzle of an X and an I, one piece put down by
# hints, is closed through File > Exit and is back as it was at the next start (screenshots
# compared, the status line aside, whose clock goes on), with no selection dialog in the way. Then
# the rest by hints, N in "Congratulations!" for the next unsolved puzzle, and File > Next unsolved
# puzzle for the one after; each a different puzzle on the boards. Keys only.
TEST_NAME=system_resume
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
cleanup() { stop_game; rm -rf "$work"; }
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
position="$XDG_DATA_HOME/Kelvo Software/TessoRumba/position.txt"
puzzle=$work/x_and_i.pzl
python3 - "$puzzle" <<'PY'
import struct, sys
cells = [-1] * 196
squares = [(6, 5), (5, 6), (6, 6), (7, 6), (6, 7)] + [(x, 9) for x in range(3, 8)]
for x, y in squares:
    cells[x * 14 + y] = 0
body = b"TessoRumba/Kelvo Software/" + struct.pack("<iii", 1, 1, 7) + b"U"
body += struct.pack("<196h", *cells) + struct.pack("<i", 2)
body += struct.pack("<5h", 8, 5, 5, 0, 0) + struct.pack("<5h", 1, 3, 9, 0, 0)
open(sys.argv[1], "wb").write(body)
PY

wait_active() {
    for _ in $(seq 100); do
        [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$1" ]] && return 0
        sleep 0.1
    done
    echo "window $1 never became active" >&2
    return 1
}

# boards <shot>: the play window's boards (the client area above the status line) cut from a shot.
boards() {
    convert "$SHOTS/$1.png" -crop "${WW}x$((WH - 30))+${WX}+${WY}" +repage "$work/$1_boards.png"
}

# differing <a> <b>: how many pixels of the boards differ between two shots.
differing() {
    compare -metric AE "$work/$1_boards.png" "$work/$2_boards.png" null: 2>&1 | awk '{ printf "%d", $1 }' || true
}

# changed_from <shot> <new shot>: waits until the boards no longer look as they did on the first.
changed_from() {
    for _ in $(seq 60); do
        shot "$2" >/dev/null
        boards "$2"
        (($(differing "$1" "$2") > 500)) && return 0
    done
    echo "the boards on $2 look as on $1" >&2
    return 1
}

# hint_move <shot before>: three hints, the third puts a piece down.
hint_move() {
    xdotool key F3
    sleep 0.5
    xdotool key F3
    sleep 0.5
    xdotool key F3
}

# play_window: the maximised play window (the start window has the same title and is small).
play_window() {
    PLAY=""
    for _ in $(seq 600); do
        for id in $(xdotool search --onlyvisible --name '^TessoRumba$' 2>/dev/null || true); do
            window_geometry "$id"
            ((WW > 1000)) && { PLAY=$id; break 2; }
        done
        sleep 0.1
    done
    [[ -n "$PLAY" ]] || { echo "no play window" >&2; return 1; }
    xdotool windowactivate "$PLAY" 2>/dev/null || true
    wait_active "$PLAY"
    window_geometry "$PLAY"
}

"$TR_BUILD_DIR/bin/tessorumba" "$puzzle" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
play_window
shot resume_0_start >/dev/null
boards resume_0_start
hint_move
changed_from resume_0_start resume_1_half_done
# Settled: two shots in a row alike.
for _ in $(seq 20); do
    shot resume_1_half_done >/dev/null; boards resume_1_half_done
    shot resume_1b >/dev/null; boards resume_1b
    (($(differing resume_1_half_done resume_1b) == 0)) && break
done
echo "screenshot $SHOTS/resume_1_half_done.png: one piece put down by hints"

# The designed Exit: File > Exit.
xdotool key alt+f
sleep 0.5
xdotool key x
wait_exit 20
[[ -f "$position" ]] || { echo "no position kept at $position"; exit 1; }
grep -q "file $puzzle" "$position" || { echo "the position names another file:"; cat "$position"; exit 1; }

# Started again without a puzzle named, Play in the start window: the half-done one is back, and
# no selection dialog comes up.
"$TR_BUILD_DIR/bin/tessorumba" >>"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
start=$(wait_window TessoRumba 60)
wait_active "$start"
shot resume_2a_start_window >/dev/null
xdotool key Return
play_window
for _ in $(seq 30); do
    shot resume_2_back >/dev/null
    boards resume_2_back
    (($(differing resume_1_half_done resume_2_back) == 0)) && break
done
n=$(differing resume_1_half_done resume_2_back)
((n == 0)) || { echo "the boards differ from before the exit in $n pixels"; exit 1; }
xdotool search --onlyvisible --name '^Select TessoRumba Puzzle$' >/dev/null 2>&1 && { echo "a selection dialog came up"; exit 1; }
echo "screenshot $SHOTS/resume_2_back.png: the position back as it was"

# The rest by hints; N in "Congratulations!" takes the next unsolved puzzle.
hint_move
DIALOG=$(wait_window "Congratulations!" 30)
wait_active "$DIALOG"
shot resume_3_finished
xdotool key n
wait_gone "Congratulations!" 10
wait_active "$PLAY"
changed_from resume_2_back resume_4_next_by_n
echo "screenshot $SHOTS/resume_4_next_by_n.png: the next unsolved puzzle"
[[ ! -f "$position" ]] || { echo "the solved puzzle's position was kept"; exit 1; }

# File > Next unsolved puzzle: yet another.
xdotool key alt+f
sleep 0.5
xdotool key n
changed_from resume_4_next_by_n resume_5_next_from_menu
echo "screenshot $SHOTS/resume_5_next_from_menu.png: the one after it"
game_running || { echo "the game ended"; exit 1; }
stop_game
echo "system_resume passed"

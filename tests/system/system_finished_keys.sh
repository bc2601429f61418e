#!/usr/bin/env bash
# "Congratulations!" from the keyboard alone in the real program. A puzzle of one X is solved with
# Tab, Return, F6 and Return; in the dialog the arrows and Tab take the focus ring from choice to
# choice (found on the screenshots), Space takes "Another puzzle", Return "Redo this puzzle",
# Escape and Alt+F4 close it without a choice and leave the solved puzzle, and Return on "Exit
# TessoRumba" ends the game. A second run takes "Create/edit puzzles". No pointer event is sent.
TEST_NAME=system_finished_keys
source "$(dirname "$0")/lib.sh"
here=$(dirname "$0")

work=$(mktemp -d)
cleanup() { stop_game; rm -rf "$work"; }
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
ring=(20 20 70) # the focus ring's colour
puzzle=$work/one_x.pzl
# One X at 5, 5: the only place it fits on the figure whichever way it lies.
python3 - "$puzzle" <<'PY'
import struct, sys
cells = [-1] * 196
for x, y in ((6, 5), (5, 6), (6, 6), (7, 6), (6, 7)):
    cells[x * 14 + y] = 0
body = b"TessoRumba/Kelvo Software/" + struct.pack("<iii", 1, 1, 7) + b"U"
body += struct.pack("<196h", *cells) + struct.pack("<i", 1) + struct.pack("<5h", 8, 5, 5, 0, 0)
open(sys.argv[1], "wb").write(body)
PY

# wait_active <id>: until the window manager has given that window the keyboard.
wait_active() {
    for _ in $(seq 100); do
        [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$1" ]] && return 0
        sleep 0.1
    done
    echo "window $1 never became active" >&2
    return 1
}

start_puzzle() {
    "$TR_BUILD_DIR/bin/tessorumba" "$puzzle" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
    GAME_PID=$!
    PLAY=$(wait_window TessoRumba 60)
    xdotool windowactivate "$PLAY" 2>/dev/null || true
    wait_active "$PLAY"
    window_geometry "$PLAY"
    # Laid out and ready for keys once the panel shows the ring.
    for _ in $(seq 50); do
        shot "${TEST_NAME}_play" >/dev/null
        read -r n _ < <(python3 "$here/colour_box.py" "$SHOTS/${TEST_NAME}_play.png" "$WX" "$WY" "$((WW / 5))" "$WH" "${ring[@]}")
        ((n > 0)) && return 0
    done
    echo "the play window never showed where its keys go" >&2
    return 1
}

# solve: the X from the panel to the figure, then the dialog up and active; sets DIALOG and DX DY DW.
solve() {
    xdotool key --delay 60 Tab Return F6 Return
    DIALOG=$(wait_window "Congratulations!" 20)
    wait_active "$DIALOG"
    window_geometry "$DIALOG"
    DX=$WX DY=$WY DW=$WW
}

# ring_at <index> <shot>: until a screenshot shows the ring round that choice (0 to 3 from the left).
ring_at() {
    local want=$1 name=$2 index count l t r b
    for _ in $(seq 50); do
        shot "$name" >/dev/null
        read -r index count l t r b < <(python3 "$here/ring_choice.py" "$SHOTS/$name.png" "$DX" "$DY" "$DW" "${ring[@]}")
        if [[ $index == "$want" ]] && ((r - l < DW / 4 && b - t > 20)); then
            echo "screenshot $SHOTS/$name.png: ring round choice $index at $l,$t-$r,$b"
            return 0
        fi
    done
    echo "the ring is not round choice $want on $name: $index ($count pixels at $l,$t-$r,$b)" >&2
    return 1
}

# press <key> <index> <shot>
press() {
    xdotool key "$1"
    ring_at "$2" "$3"
}

# gone_without_a_choice <shot>: the dialog went, the game goes on and the solved figure stays.
gone_without_a_choice() {
    wait_gone "Congratulations!" 10
    game_running || { echo "the game ended"; exit 1; }
    wait_active "$PLAY"
    shot "$1"
}

start_puzzle
solve
ring_at 0 finished_keys_0_start
press Right 1 finished_keys_1_right
press Tab 2 finished_keys_2_tab
press Down 3 finished_keys_3_down
press Tab 0 finished_keys_4_tab_round
press Left 3 finished_keys_5_left_round
press shift+Tab 2 finished_keys_6_shift_tab
press Up 1 finished_keys_7_up

# Space on "Another puzzle": the selection dialog, over the puzzle laid out afresh; Escape there.
xdotool key space
select=$(wait_window "Select TessoRumba Puzzle" 10)
wait_active "$select"
shot finished_keys_8_another
xdotool search --onlyvisible --name '^Congratulations!$' >/dev/null 2>&1 && { echo "the dialog stayed under the selection"; exit 1; }
xdotool key Escape
wait_gone "Select TessoRumba Puzzle" 10
wait_active "$PLAY"

# Solved again: the X was back on the panel. Return on "Redo this puzzle".
solve
ring_at 0 finished_keys_9_again
xdotool key Return
wait_gone "Congratulations!" 10
wait_active "$PLAY"

# Escape closes it without a choice; the figure stays solved, and Ctrl+Z takes the X back.
solve
xdotool key Escape
gone_without_a_choice finished_keys_10_escaped
xdotool key ctrl+z
solve
ring_at 0 finished_keys_11_after_undo
# Alt+F4, the window manager's close: the same.
xdotool key alt+F4
gone_without_a_choice finished_keys_12_alt_f4
xdotool key ctrl+z

# Left from the first choice goes round to "Exit TessoRumba"; Return there ends the game.
solve
press Left 3 finished_keys_13_exit
xdotool key Return
wait_exit 20
echo "the game ended from the keyboard"

# Once more for "Create/edit puzzles": the editor comes up with the ring on its board.
start_puzzle
solve
press Right 1 finished_keys_14_right
press Right 2 finished_keys_15_edit
xdotool key Return
editor=$(wait_window "TessoRumba - Edit Mode" 20)
wait_active "$editor"
window_geometry "$editor"
for _ in $(seq 50); do
    shot finished_keys_16_editor >/dev/null
    read -r n l t r b _ < <(python3 "$here/colour_box.py" "$SHOTS/finished_keys_16_editor.png" "$WX" "$WY" "$WW" "$WH" "${ring[@]}")
    ((n > 0 && r - l > WW / 3)) && break
done
((n > 0 && r - l > WW / 3)) || { echo "no ring round the editor's board"; exit 1; }
echo "screenshot $SHOTS/finished_keys_16_editor.png: ring at $l,$t-$r,$b"
stop_game
echo "system_finished_keys passed"

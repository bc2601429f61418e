#!/usr/bin/env bash
# The hint ladder in the real program: a catalogue puzzle solved by hints alone, each step's marks
# seen on the screen, the finished window at the end.
TEST_NAME=system_hint
source "$(dirname "$0")/lib.sh"

puzzle="$TR_BUILD_DIR/share/tessorumba/puzzles/blue circle.pzl"
[[ -f "$puzzle" ]] || { echo "no catalogue puzzle at $puzzle"; exit 1; }
here=$(dirname "$0")

start_puzzle() {
    "$TR_BUILD_DIR/bin/tessorumba" "$puzzle" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
    GAME_PID=$!
    trap stop_game EXIT
    play=$(wait_window TessoRumba 60)
    xdotool windowactivate --sync "$play"
    sleep 1
    window_geometry "$play"
    # The figure board: the window right of the panel's fifth, below the menu bar.
    FX=$((WX + WW / 5)) FY=$((WY + 30)) FW=$((WW - WW / 5)) FH=$((WH - 30))
}

# marks <shot> <r> <g> <b>: "count left top right bottom" of that colour on the figure board.
marks() {
    python3 "$here/colour_box.py" "$SHOTS/$1.png" "$FX" "$FY" "$FW" "$FH" "$2" "$3" "$4"
}
panel_marks() {
    python3 "$here/colour_box.py" "$SHOTS/$1.png" "$WX" "$FY" "$((WW / 5))" "$FH" "$2" "$3" "$4"
}

# wait_marks <shot> <r> <g> <b> <present|absent>: screenshots until the figure board shows (or no
# longer shows) that colour; the search runs off the UI thread, so its answer takes a moment.
wait_marks() {
    local name=$1 r=$2 g=$3 b=$4 want=$5 n
    for _ in $(seq 40); do
        shot "$name" >/dev/null
        read -r n _ < <(marks "$name" "$r" "$g" "$b")
        if [[ $want == present && $n -gt 0 ]] || [[ $want == absent && $n -eq 0 ]]; then
            echo "screenshot $SHOTS/$name.png"
            return 0
        fi
    done
    echo "the figure board never had the colour $r,$g,$b $want ($name)" >&2
    return 1
}

start_puzzle
shot system_hint_0_loaded
read -r n _ < <(marks system_hint_0_loaded 255 215 0)
[[ $n -eq 0 ]] || { echo "marks before any hint"; exit 1; }

# Hints alone, three presses a piece, until the finished window comes up.
solved=""
for round in $(seq 15); do
    xdotool key F3
    wait_marks "system_hint_r${round}_1_cell" 255 215 0 present
    read -r cells cl ct cr cb _ < <(marks "system_hint_r${round}_1_cell" 255 215 0)
    read -r pn _ < <(panel_marks "system_hint_r${round}_1_cell" 255 215 0)
    # One cell framed on the figure; the piece framed on the panel (unless it is the one carried).
    (( cr - cl < FW / 6 && cb - ct < FH / 6 )) || { echo "the first step marks more than a cell: $cl,$ct-$cr,$cb"; exit 1; }
    [[ $pn -gt 0 ]] || { echo "the first step marks no piece on the panel"; exit 1; }
    xdotool key ctrl+h
    sleep 0.5
    shot "system_hint_r${round}_2_place"
    if compare -metric AE "$SHOTS/system_hint_r${round}_1_cell.png" "$SHOTS/system_hint_r${round}_2_place.png" null: 2>/dev/null; then
        echo "the second step shows nothing new"; exit 1
    fi
    xdotool key F3
    if wait_window "Congratulations!" 3 >/dev/null 2>&1; then
        shot "system_hint_r${round}_3_finished"
        solved=$round
        break
    fi
    wait_marks "system_hint_r${round}_3_moved" 255 215 0 absent
done
[[ -n "$solved" ]] || { echo "hints alone did not finish the puzzle"; exit 1; }
echo "solved by hints in $solved rounds"
stop_game
echo "system_hint passed"

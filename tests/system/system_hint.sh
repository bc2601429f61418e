#!/usr/bin/env bash
# The hint ladder in the real program: a catalogue puzzle solved by hints alone, each step's marks
# seen on the screen, the finished window at the end; then the hinted piece put down turned the
# wrong way on purpose, the hint's red mark on it and its message, and the mark gone once the
# piece is taken off.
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
wait_gone "Congratulations!" 10

start_puzzle
shot system_hint_w0_loaded
# The figure board's cells, inside its frame: the focus ring round the frame comes and goes with
# the keys, so only the cells tell where a piece went.
read -r SL ST _ SIN < <(python3 "$here/board_surface_at.py" "$SHOTS/system_hint_w0_loaded.png" "$FX" "$((FY + FH / 2))")
xdotool key F3
wait_marks system_hint_w1_cell 255 215 0 present
read -r _ cl ct cr cb _ < <(marks system_hint_w1_cell 255 215 0)
tile=$((cr - cl + 1))
# The hinted piece, taken from the panel by its framed cell, then turned a quarter.
read -r _ _ _ _ _ qx qy < <(panel_marks system_hint_w1_cell 255 215 0)
click $((qx + 5)) $((qy + 5))
eval "$(xdotool getmouselocation --shell)"
click "$X" "$Y" 3
shot system_hint_w2_carried
# Put down where it fits near that cell; a place another completion has too is no wrong piece,
# so the hint shows its first step instead, and the piece is taken up again for the next place.
found=""
for turn in 1 2 3 4; do
    for dy in 0 1 -1 2 -2; do
        for dx in 0 1 -1 2 -2; do
            px=$(((cl + cr) / 2 + dx * tile)) py=$(((ct + cb) / 2 + dy * tile))
            click "$px" "$py"
            # Down or still in hand? A carried piece follows the pointer, one put down does not.
            xdotool mousemove "$((WX + 10))" "$((WY + WH / 2))"
            sleep 0.4
            shot system_hint_w3_away >/dev/null
            xdotool mousemove "$px" "$py"
            sleep 0.4
            shot system_hint_w3_back >/dev/null
            # The figure board above the status line, whose clock goes on between the two shots.
            compare -metric AE -crop "${FW}x$((FH - 40))+${FX}+${FY}" "$SHOTS/system_hint_w3_away.png" \
                "$SHOTS/system_hint_w3_back.png" null: 2>/dev/null || continue
            echo "the piece went down at $px,$py"
            xdotool mousemove "$((WX + 10))" "$((WY + WH / 2))"
            xdotool key F3
            sleep 0.3
            for _ in $(seq 30); do
                shot system_hint_w3_answer >/dev/null
                read -r red _ < <(marks system_hint_w3_answer 230 20 20)
                read -r yellow _ < <(marks system_hint_w3_answer 255 215 0)
                (( red > 0 || yellow > 0 )) && break
            done
            if (( red > 0 )); then
                found="$px $py"
                break 3
            fi
            (( yellow > 0 )) || { echo "no answer to the hint at $px,$py"; exit 1; }
            # The piece's top edge is where the board first differs from the empty figure.
            read -r ux uy < <(python3 "$here/first_change.py" "$SHOTS/system_hint_w0_loaded.png" \
                "$SHOTS/system_hint_w3_back.png" "$SL" "$ST" "$SIN" "$SIN")
            echo "another completion keeps it there: taken up again at $ux,$uy"
            click $((ux + tile / 3)) $((uy + tile / 3))
            shot system_hint_w3_taken_up >/dev/null
        done
    done
    # Nowhere wrong in this way round: one more quarter turn.
    [[ -n "$found" ]] || click "$(((cl + cr) / 2))" "$(((ct + cb) / 2))" 3
done
[[ -n "$found" ]] || { echo "no wrong place found near the hinted cell"; exit 1; }
# The message says why, over the board with the piece marked red.
wait_marks system_hint_w4_blocked 230 20 20 present
box=$(wait_window TessoRumba 10)
[[ "$box" != "$play" ]] || { echo "no message box"; exit 1; }
shot system_hint_w4_blocked
read -r red rl rt rr rb rx ry < <(marks system_hint_w4_blocked 230 20 20)
(( rr - rl < 5 * tile && rb - rt < 5 * tile )) || { echo "the red mark is more than one piece: $rl,$rt-$rr,$rb"; exit 1; }
xdotool key Return
sleep 0.5
# Taking the marked piece off is the next move: the mark goes. The first red pixel is on the top
# edge of one of the piece's own cells.
click $((rx + tile / 3)) $((ry + tile / 3))
xdotool mousemove "$((WX + 10))" "$((WY + WH / 2))"
wait_marks system_hint_w5_taken_off 230 20 20 absent
stop_game
echo "system_hint passed"

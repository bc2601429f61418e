#!/usr/bin/env bash
# The designer's bench in the real program: draw a figure by painting cells with the mouse, let Fill
# cover it, read the analysis off the screen, save, then open the puzzle for play and solve it.
TEST_NAME=system_editor_bench
source "$(dirname "$0")/lib.sh"
command -v tesseract >/dev/null || { echo "tesseract missing: skipped"; exit 77; }

name="bench-test-$$"
user="$TR_BUILD_DIR/share/tessorumba/User"
cleanup_puzzle() { rm -f "$user/$name.pzl"; stop_game; }
HERE=$(dirname "$0")

# cell <c> <r>: sets CX CY to the screen centre of board cell c, r (LEFT TOP TILE from board_surface_at.py).
cell() { CX=$((LEFT + $1 * TILE + TILE / 2)) CY=$((TOP + $2 * TILE + TILE / 2)); }

# drag <button> <c> <r> [<c> <r> ...]: a press on the first cell, moves over the others, the release.
drag() {
    local button=$1
    shift
    cell "$1" "$2"
    xdotool mousemove "$CX" "$CY"
    sleep 0.15
    xdotool mousedown "$button"
    shift 2
    while (($#)); do
        cell "$1" "$2"
        sleep 0.1
        xdotool mousemove "$CX" "$CY"
        shift 2
    done
    sleep 0.1
    xdotool mouseup "$button"
    sleep 0.2
}

# analysis <screenshot name>: the editor's analysis panel below the arrow buttons, read by OCR.
analysis() {
    convert "$SHOTS/$1.png" -crop "260x120+$WX+$((WY + 350))" +repage -resize 400% "$SHOTS/$1_panel.png"
    tesseract "$SHOTS/$1_panel.png" - 2>/dev/null | tr -s ' \n' ' '
}

"$TR_BUILD_DIR/bin/tessorumba" --edit >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
trap cleanup_puzzle EXIT
editor=$(wait_window "TessoRumba - Edit Mode")
sleep 0.5
window_geometry "$editor"
xdotool windowactivate --sync "$editor" key ctrl+d
sleep 0.5
shot system_editor_bench_1_drawing
read -r LEFT TOP TILE _ < <(python3 "$HERE/board_surface_at.py" "$SHOTS/system_editor_bench_1_drawing.png" \
    $((WX + 250)) $((WY + WH / 2)))
echo "editor surface: cells from $LEFT,$TOP, $TILE pixels each"

# A plus in two strokes (the second passes over a cell already painted), and a stray cell painted
# and erased again with the right button.
drag 1 6 5 6 6 6 7
drag 1 5 6 6 6 7 6
drag 1 9 9
drag 3 9 9
# One fast move along a row paints the cells it jumped over; a fast right stroke erases them again.
drag 1 2 10 8 10
xdotool mousemove $((WX + 60)) $((WY + WH - 60))
shot system_editor_bench_2_fast
for c in 2 3 5 8; do
    cell "$c" 10
    [[ "$(pixel system_editor_bench_2_fast "$CX" "$CY")" != "$(pixel system_editor_bench_1_drawing "$CX" "$CY")" ]] \
        || { echo "the fast stroke left cell $c 10 out"; exit 1; }
done
drag 3 8 10 2 10
xdotool mousemove $((WX + 60)) $((WY + WH - 60))
shot system_editor_bench_2_drawn
# Against the empty drawing: the plus's cells changed, the stray cell and the row are background again.
for c in "6 5" "6 6" "6 7" "5 6" "7 6"; do
    cell $c
    [[ "$(pixel system_editor_bench_2_drawn "$CX" "$CY")" != "$(pixel system_editor_bench_1_drawing "$CX" "$CY")" ]] \
        || { echo "cell $c was not painted"; exit 1; }
done
cell 6 6
centre_drawn=$(pixel system_editor_bench_2_drawn "$CX" "$CY")
for c in "9 9" "2 10" "5 10" "8 10"; do
    cell $c
    [[ "$(pixel system_editor_bench_2_drawn "$CX" "$CY")" == "$(pixel system_editor_bench_1_drawing "$CX" "$CY")" ]] \
        || { echo "cell $c was not erased"; exit 1; }
done
text=$(analysis system_editor_bench_2_drawn)
echo "analysis while drawn: $text"
[[ "$text" == *"Cells: 5 Pieces: 0"* && "$text" == *"not covered"* ]] || { echo "unexpected analysis"; exit 1; }

# Save before Fill: the pieces cover nothing of the drawing, so the program asks first; Cancel
# (Escape) saves nothing and leaves the drawing as it is.
xdotool windowactivate --sync "$editor" key alt+f s
question=$(wait_window TessoRumba 10)
shot system_editor_bench_2_question
window_geometry "$question"
convert "$SHOTS/system_editor_bench_2_question.png" -crop "${WW}x${WH}+$WX+$WY" +repage -resize 300% \
    "$SHOTS/system_editor_bench_2_question_box.png"
text=$(tesseract "$SHOTS/system_editor_bench_2_question_box.png" - 2>/dev/null | tr -s ' \n' ' ')
echo "question: $text"
for want in "Pieces cover 0 of the 5 cells" "Yes: Fill the figure" "No: save only the covered part" "Cancel: do not save"; do
    [[ "$text" == *"$want"* ]] || { echo "the question lacks '$want'"; exit 1; }
done
xdotool key Escape
wait_gone TessoRumba
window_geometry "$editor"
! xdotool search --onlyvisible --name "^Open Puzzle\$" >/dev/null 2>&1 || { echo "Cancel went on to the save dialog"; exit 1; }
shot system_editor_bench_2_cancelled
cell 6 6
[[ "$(pixel system_editor_bench_2_cancelled "$CX" "$CY")" == "$centre_drawn" ]] || { echo "the drawing changed"; exit 1; }

xdotool key ctrl+f
sleep 0.5
xdotool mousemove $((WX + 60)) $((WY + WH - 60))
shot system_editor_bench_3_filled
cell 6 6
[[ "$(pixel system_editor_bench_3_filled "$CX" "$CY")" != "$centre_drawn" ]] || { echo "Fill placed no piece"; exit 1; }
text=$(analysis system_editor_bench_3_filled)
echo "analysis when filled: $text"
for want in "Cells: 5 Pieces: 1" "Solutions: 1, unique" "Difficulty: Novice"; do
    [[ "$text" == *"$want"* ]] || { echo "the analysis lacks '$want'"; exit 1; }
done

# Close: the save question, Yes, and a name in the save dialog; the program ends with the editor.
xdotool windowactivate --sync "$editor" key alt+F4
wait_window TessoRumba 10 >/dev/null
xdotool key Return
wait_window "Open Puzzle" 10 >/dev/null
sleep 0.5
xdotool type --delay 30 "$user/$name"
xdotool key Return
wait_exit 15
[[ -s "$user/$name.pzl" ]] || { echo "the puzzle was not saved"; exit 1; }

# For play: the X lies on the panel, the plus waits on the figure board.
"$TR_BUILD_DIR/bin/tessorumba" "$user/$name.pzl" >>"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
play=$(wait_window TessoRumba 20)
sleep 0.5
window_geometry "$play"
xdotool mousemove $((WX + WW - 5)) $((WY + WH - 5))
sleep 0.3
shot system_editor_bench_4_play
panel_w=$((WW / 5))
read -r px py < <(python3 "$HERE/light_piece_at.py" "$SHOTS/system_editor_bench_4_play.png" "$WX" "$((WY + 30))" \
    "$panel_w" "$((WH - 40))")
read -r LEFT TOP TILE _ < <(python3 "$HERE/board_surface_at.py" "$SHOTS/system_editor_bench_4_play.png" \
    $((WX + panel_w + 2)) $((WY + WH / 2)))
echo "figure surface: cells from $LEFT,$TOP, $TILE pixels each; the X at $px,$py"
click "$px" "$py"                        # picked up: the X's centre comes to the pointer
cell 6 6
xdotool mousemove $((CX - 30)) $((CY - 30))
sleep 0.2
xdotool mousemove "$CX" "$CY"
sleep 0.3
shot system_editor_bench_5_carried
xdotool click 1
finished=$(wait_window "Congratulations!" 15)
shot system_editor_bench_6_solved
xdotool windowactivate --sync "$finished" key Escape 2>/dev/null || true
echo "system_editor_bench passed"

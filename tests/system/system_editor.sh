#!/usr/bin/env bash
# The editor from a fresh start: the Edit link, a piece button, placing the piece with the mouse,
# and closing with the save question answered Yes and a name typed into the save dialog.
TEST_NAME=system_editor
source "$(dirname "$0")/lib.sh"

name="system-test-$$"
user="$TR_BUILD_DIR/share/tessorumba/User"
cleanup_puzzle() { rm -f "$user/$name.pzl"; stop_game; }

start_game
trap cleanup_puzzle EXIT
splash=$(wait_window TessoRumba)
window_geometry "$splash"
# The Edit link's picture lies at 5376, 3600 twips (15 twips to a pixel here), 384 twips wide.
click $((WX + 5376 / 15 + 12)) $((WY + 3600 / 15 + 12))
editor=$(wait_window "TessoRumba - Edit Mode")
wait_gone TessoRumba
window_geometry "$editor"
shot system_editor_1_empty

# The X carried onto the field, then put down well inside it.
editor_carry_x
target_x=$TARGET_X target_y=$TARGET_Y
shot system_editor_2_carried
click "$target_x" "$target_y"
xdotool mousemove $((WX + 60)) $((WY + WH - 60))
sleep 0.3
shot system_editor_3_placed
[[ "$(pixel system_editor_3_placed "$target_x" "$target_y")" != "$(pixel system_editor_1_empty "$target_x" "$target_y")" ]] \
    || { echo "no piece was placed at $target_x,$target_y"; exit 1; }

# Close: the save question, Yes, then a name without extension in the save dialog.
xdotool windowactivate --sync "$editor" key alt+F4
question=$(wait_window TessoRumba 10)
shot system_editor_4_question
xdotool key Return                                    # Yes is the default
wait_window "Open Puzzle" 10 >/dev/null
sleep 0.5
xdotool type --delay 30 "$user/$name"
xdotool key Return
wait_exit 15
shot system_editor_5_closed
size=$(stat -c %s "$user/$name.pzl")
[[ "$size" == 445 ]] || { echo "saved puzzle is $size bytes, expected 445 (one piece)"; exit 1; }
echo "system_editor passed"

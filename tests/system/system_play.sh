#!/usr/bin/env bash
# The real program as a player meets it: splash, Play, the selection dialog, Ok, carry a piece
# over to the figure and back, the About box, a help topic, and closing the game.
TEST_NAME=system_play
source "$(dirname "$0")/lib.sh"

# The README's run command: installs what is missing, builds the release and starts it. It builds
# into this test's folder in the build tree, so the checkout stays as it was.
export TR_RELEASE_DIR="$TR_BUILD_DIR/system_play/release"
start_game "$TR_SOURCE_DIR/scripts/run"
splash=$(wait_window TessoRumba 900)
shot system_play_1_splash

xdotool windowactivate --sync "$splash" key Return
wait_window "Select TessoRumba Puzzle" >/dev/null
shot system_play_2_select
xdotool key Return                       # Ok on the first Novice puzzle
wait_gone "Select TessoRumba Puzzle"
play=$(wait_window TessoRumba)
window_geometry "$play"
shot system_play_3_loaded

# The piece panel is the left fifth of the window, below the menu bar.
panel_w=$((WW / 5))
read -r px py < <(python3 "$(dirname "$0")/find_piece.py" "$SHOTS/system_play_3_loaded.png" "$WX" "$((WY + 30))" "$panel_w" "$((WH - 40))")
before=$(pixel system_play_3_loaded "$px" "$py")
click "$px" "$py"                        # pick it up; the cursor jumps to its centre
eval "$(xdotool getmouselocation --shell)"
held_x=$X held_y=$Y
xdotool mousemove $((WX + WW * 3 / 5)) $((WY + WH / 2))
sleep 0.4
shot system_play_4_carried
carried=$(pixel system_play_4_carried "$px" "$py")
if [[ "$carried" == "$before" ]]; then
    echo "the piece did not leave the panel at $px,$py ($before)"; exit 1
fi
xdotool mousemove "$held_x" "$held_y"    # back where it came from, and put it down
sleep 0.4
click "$held_x" "$held_y"
xdotool mousemove $((WX + WW * 3 / 5)) $((WY + WH / 2))
sleep 0.4
shot system_play_5_dropped
dropped=$(pixel system_play_5_dropped "$px" "$py")
if [[ "$dropped" != "$before" ]]; then
    echo "the piece is not back on the panel at $px,$py: $dropped, was $before"; exit 1
fi

# Help > About...: the splash window as About box, without its Edit link; Enter closes it.
xdotool key alt+h
sleep 0.3
xdotool key Up Return
about=$(wait_window TessoRumba 10)
[[ "$about" != "$play" ]] || { echo "no About box"; exit 1; }
shot system_play_6_about
xdotool key Return
sleep 0.5

# Help > How to solve puzzles...: the help window at the solving topic.
xdotool windowactivate --sync "$play"
xdotool key alt+h
sleep 0.3
xdotool key Down Return
help=$(wait_window "TessoRumba Help: How to solve puzzles" 10)
shot system_play_7_help
xdotool windowactivate --sync "$help" key alt+F4
wait_gone "TessoRumba Help: How to solve puzzles"

# Closing the play window ends the game.
xdotool windowactivate --sync "$play" key alt+F4
wait_exit 10
echo "system_play passed"

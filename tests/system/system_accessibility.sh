#!/usr/bin/env bash
# The real program as a screen reader meets it, through the AT-SPI bus: the splash, the selection
# dialog, the play window and the editor name every control, and the figure tells that a piece
# went down on it (picked up with the mouse, carried over with F6 and put down with Return).
TEST_NAME=system_accessibility
source "$(dirname "$0")/atspi_bus.sh"
source "$(dirname "$0")/lib.sh"
# The AT-SPI bindings are Debian's, for Debian's Python.
PY=/usr/bin/python3
"$PY" -c "import pyatspi" 2>/dev/null || { echo "no python3-pyatspi: skipped"; exit 77; }
tree() { "$PY" "$(dirname "$0")/atspi_tree.py" "$@"; }

start_atspi_bus
start_game
trap 'stop_game; stop_atspi_bus' EXIT

splash=$(wait_window TessoRumba)
tree dump "$GAME_PID" TessoRumba "$SHOTS/a11y_tree_splash.txt"

xdotool windowactivate --sync "$splash" key Return
select=$(wait_window "Select TessoRumba Puzzle")
tree dump "$GAME_PID" "Select TessoRumba Puzzle" "$SHOTS/a11y_tree_select.txt"
# Easy mode, so that the piece fits the figure as it comes; then Ok on the first Novice puzzle.
window_geometry "$select"
click $((WX + 4140 / 15 + 8)) $((WY + 1980 / 15 + 8))
xdotool key Return
wait_gone "Select TessoRumba Puzzle"
play=$(wait_window TessoRumba)
window_geometry "$play"
tree dump "$GAME_PID" TessoRumba "$SHOTS/a11y_tree_play.txt"

figure="Figure: Blue Circle"
before=$(tree description "$GAME_PID" TessoRumba "$figure")
[[ "$before" == "0 of "* ]] || { echo "the figure starts as '$before'"; exit 1; }
shot system_accessibility_1_play
read -r px py < <(python3 "$(dirname "$0")/find_piece.py" "$SHOTS/system_accessibility_1_play.png" \
                  "$WX" "$((WY + 30))" "$((WW / 5))" "$((WH - 40))")
click "$px" "$py"                       # picked up on the panel
xdotool key F6                          # over to the figure, where it first fits
xdotool key Return                      # and down
after=$(tree changed "$GAME_PID" TessoRumba "$figure" "$before")
echo "the figure: $after"
[[ "$after" == "5 of "* ]] || { echo "the figure did not tell of the piece put down: '$after'"; exit 1; }
shot system_accessibility_2_put_down

# File > Edit...: the editor.
xdotool key alt+f
tree showing "$GAME_PID" TessoRumba "Edit..."
xdotool key e
wait_window "TessoRumba - Edit Mode" >/dev/null
tree dump "$GAME_PID" "TessoRumba - Edit Mode" "$SHOTS/a11y_tree_editor.txt"
shot system_accessibility_3_editor

#!/usr/bin/env bash
# The real program: the selection dialog on each of its five tabs, then the play window restored
# from maximised (a double click on its title bar, as a player would) keeps a playable size.
TEST_NAME=select_and_restore
source "$TR_SOURCE_DIR/tests/system/lib.sh"

start_game
splash=$(wait_window TessoRumba 60)
xdotool windowactivate --sync "$splash" key Return
select=$(wait_window "Select TessoRumba Puzzle")
window_geometry "$select"
echo "selection dialog ${WW}x${WH}"
shot select_and_restore_tab0
# Ctrl+Tab turns the page while the focus is inside the tabs; a new page gives Ok the focus, so
# each turn starts with a click into the list.
for tab in 1 2 3 4; do
    click $((WX + 120)) $((WY + 180))
    xdotool key ctrl+Tab
    sleep 0.2
    shot "select_and_restore_tab$tab"
done
xdotool key Escape                       # Cancel: the start puzzle stays
wait_gone "Select TessoRumba Puzzle"
play=$(wait_window TessoRumba)
window_geometry "$play"
echo "maximised ${WW}x${WH}"
shot select_and_restore_maximised
max_w=$WW max_h=$WH

xdotool mousemove $((WX + WW / 2)) $((WY > 10 ? WY - 8 : 5))
sleep 0.2
xdotool click --repeat 2 --delay 80 1
for _ in $(seq 50); do
    window_geometry "$play"
    [[ "$WW" -lt "$max_w" ]] && break
    sleep 0.1
done
echo "restored ${WW}x${WH} at ${WX},${WY}"
shot select_and_restore_restored
if [[ "$WW" -ge "$max_w" ]]; then echo "the window was not restored"; exit 1; fi
# 800 x 600 at 96 DPI; never the 200 x 100 of a window without a normal size.
if [[ "$WW" -lt 600 || "$WH" -lt 450 ]]; then echo "restored to ${WW}x${WH}: too small to play"; exit 1; fi

xdotool windowactivate --sync "$play" key alt+F4
wait_exit 10
echo "select_and_restore passed"

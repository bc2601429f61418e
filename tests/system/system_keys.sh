#!/usr/bin/env bash
# The keys players press first, on the real program with real key events: F11 takes the play window
# to full screen, the figure board laid out anew for it, and F11 again back to maximised with the
# board as before; F1 opens the help at the page on solving; Ctrl+Q ends the game.
TEST_NAME=system_keys
source "$(dirname "$0")/lib.sh"
HERE=$(dirname "$0")

work=$(mktemp -d)
cleanup() { stop_game; rm -rf "$work"; }
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
game=$TR_BUILD_DIR/bin/tessorumba
puzzle=$work/plus.pzl
cp "$TR_DATA_DIR/puzzles/plus.pzl" "$puzzle"
read -r SW SH < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')

# wait_size <id> <width> <height> [not]: until the window's client area has that size (or another).
wait_size() {
    for _ in $(seq 100); do
        window_geometry "$1"
        if [[ "${4:-}" == not ]]; then [[ "$WW $WH" != "$2 $3" ]] && return 0
        else [[ "$WW $WH" == "$2 $3" ]] && return 0; fi
        sleep 0.1
    done
    echo "the window stays ${WW}x${WH}" >&2
    return 1
}

# figure <shot>: sets LEFT TOP TILE of the figure board's cells, once the board is drawn there.
figure() {
    for _ in $(seq 30); do
        shot "$1" >/dev/null
        if read -r LEFT TOP TILE _ < <(python3 "$HERE/board_surface_at.py" "$SHOTS/$1.png" \
            $((WX + WW / 5 + 2)) $((WY + WH / 2))); then
            echo "$1: figure cells from $LEFT,$TOP, $TILE pixels each, window ${WW}x${WH}"
            return 0
        fi
    done
    echo "$1: no figure board found" >&2
    return 1
}

"$game" "$puzzle" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
play=$(wait_window TessoRumba 60)
xdotool mousemove $((SW - 5)) $((SH - 5))
wait_size "$play" "$SW" "$SH" not
figure system_keys_1_maximised
max_w=$WW max_h=$WH max_left=$LEFT max_top=$TOP max_tile=$TILE

# F11: full screen, the whole screen, no title bar; the boards laid out for it.
xdotool windowactivate --sync "$play" key F11
wait_size "$play" "$SW" "$SH"
for _ in $(seq 30); do
    figure system_keys_2_full_screen
    [[ "$LEFT $TOP $TILE" != "$max_left $max_top $max_tile" ]] && break
done
[[ "$LEFT $TOP $TILE" != "$max_left $max_top $max_tile" ]] || { echo "the figure board was not laid out anew"; exit 1; }
(( TILE >= max_tile )) || { echo "full screen made the cells smaller: $TILE < $max_tile"; exit 1; }
(( TOP < max_top )) || { echo "the board did not move up into the title bar's room: $TOP >= $max_top"; exit 1; }

# F11 again: back to maximised, the board where and as large as it was.
xdotool key F11
wait_size "$play" "$max_w" "$max_h"
for _ in $(seq 30); do
    figure system_keys_3_back
    [[ "$LEFT $TOP $TILE" == "$max_left $max_top $max_tile" ]] && break
done
[[ "$LEFT $TOP $TILE" == "$max_left $max_top $max_tile" ]] || {
    echo "back from full screen, the figure lies at $LEFT,$TOP with $TILE pixels, not as before"; exit 1; }

# F1: the help window at the page on solving.
xdotool windowactivate --sync "$play" key F1
helpwin=$(wait_window "TessoRumba Help: How to solve puzzles" 20)
shot system_keys_4_help
echo "help window $helpwin"

# Ctrl+Q: what File > Exit does; the play window was the last of the game's own, so the game ends,
# the help window with it.
xdotool windowactivate --sync "$play" key ctrl+q
wait_exit 20
echo "system_keys passed: full screen ${SW}x${SH} with ${max_tile}-pixel cells growing to the full-screen layout and back; F1 help; Ctrl+Q ended the game"

#!/usr/bin/env bash
# The play window played by dragging only: every piece of the Rocket pressed on the panel, moved
# with the button held and released over its cell (mousedown, mousemove, mouseup, never a click),
# until the finished dialog opens; on the way, the drop preview over a spot that would take the
# first piece and over one that would not, on screenshots.
TEST_NAME=system_drag
source "$(dirname "$0")/lib.sh"
[[ -f "$TR_DATA_DIR/puzzles/rocket.pzl" ]] || { echo "no shipped puzzles in $TR_DATA_DIR"; exit 77; }

out="$SHOTS/system_drag.out"
start_game_host() {
    QT_QPA_PLATFORM=xcb "$TR_BUILD_DIR/tests/play_host" --select rocket --easy --plan --report --quit-after 120000 \
        >"$out" 2>"$SHOTS/system_drag.log" &
    GAME_PID=$!
    trap stop_game EXIT
}
start_game_host
for _ in $(seq 300); do grep -q '^planned' "$out" && break; sleep 0.1; done
grep -q '^planned' "$out" || { echo "the play window never laid the puzzle out"; cat "$out" "$SHOTS/system_drag.log"; exit 1; }


# expect_pixel <shot> <x> <y> <r,g,b> <what>
expect_pixel() {
    local got
    got=$(pixel "$1" "$2" "$3")
    [[ "$got" == "$4" ]] || { echo "$5: $got at $2,$3, not $4"; exit 1; }
}

read -r _ ax ay aex aey <<<"$(grep '^accepted' "$out")"
read -r _ rx ry rex rey <<<"$(grep '^refused' "$out")"
mapfile -t drags < <(grep '^drag' "$out")
[[ ${#drags[@]} -gt 1 ]] || { echo "no pieces to drag"; cat "$out"; exit 1; }

first=1
for line in "${drags[@]}"; do
    read -r _ px py tx ty <<<"$line"
    xdotool mousemove "$px" "$py"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    if [[ $first == 1 ]]; then
        glide "$ax" "$ay"
        sleep 0.2
        shot system_drag_1_preview_accepted
        expect_pixel system_drag_1_preview_accepted "$aex" "$aey" "80,255,80" "no accepting preview over the first piece's cell"
        glide "$rx" "$ry"
        sleep 0.2
        shot system_drag_2_preview_refused
        expect_pixel system_drag_2_preview_refused "$rex" "$rey" "255,40,40" "no refusing preview over the figure's corner"
        first=0
    fi
    glide "$tx" "$ty"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
done

for _ in $(seq 100); do grep -q '^finished' "$out" && break; sleep 0.1; done
shot system_drag_3_solved
grep -q '^finished' "$out" || { echo "the puzzle was not solved by dragging"; cat "$out"; exit 1; }
echo "system_drag passed: ${#drags[@]} pieces dragged"

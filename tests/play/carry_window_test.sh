#!/usr/bin/env bash
# The carried piece in a real play window, driven with xdotool, where the ways of playing meet:
#  1. a right press while the L is dragged from the panel over the figure leaves the pointer where
#     the hand holds it;
#  2. a middle press in that drag mirrors the piece and draws it mirrored at once;
#  3. carried by the keys, the drop outline is round the cells Enter would take and follows the
#     arrows: with the pointer away over the menu bar, also for the piece after one went down by
#     the keys;
#  4. and with the pointer resting over the figure, also for the piece after one went down.
# Screenshots of each (CARRY_SHOTS_TAG, if set, goes in front of their names).
TEST_NAME=carry_window
source "$TR_SOURCE_DIR/tests/system/lib.sh"
command -v import >/dev/null && command -v convert >/dev/null || exit 77

host="$TR_BUILD_DIR/tests/carry_host"
tag="${CARRY_SHOTS_TAG:-}"
work=$(mktemp -d)
pid=""
cleanup() {
    xdotool mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true # nothing left held for the next test
    exec 3>&- 2>/dev/null || true
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/in"
exec 3<>"$work/in"
QT_QPA_PLATFORM=xcb "$host" <"$work/in" >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 300); do grep -q '^ready' "$work/out" && break; sleep 0.1; done
grep -q '^ready' "$work/out" || { echo "the host never laid its puzzle out"; cat "$work/out" "$work/err"; exit 1; }

where() { awk -v k="$1" '$1 == "where" && $2 == k { print $3, $4 }' "$work/out"; }
last_state() { grep '^state ' "$work/out" | tail -1; }
field() { last_state | tr ' ' '\n' | sed -n "s/^$1=//p"; }
# wait_state <regex>: until the host's latest state matches.
wait_state() {
    for _ in $(seq 200); do last_state | grep -Eq "$1" && return 0; sleep 0.05; done
    echo "the host never reached '$1'; last: $(last_state)"
    cat "$work/err"
    exit 1
}
# settled: until the host's state stops changing.
settled() {
    local a b
    for _ in $(seq 100); do
        a=$(last_state); sleep 0.15; b=$(last_state)
        [[ "$a" == "$b" ]] && return 0
    done
}
# snap <name>: a screenshot, its name tagged.
snap() { shot "$tag$1"; }
pointer() { eval "$(xdotool getmouselocation --shell)"; echo "$X $Y"; }
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }
# reset: the puzzle laid out afresh, nothing held, the next scenario on its own.
reset() {
    xdotool mouseup 1 mouseup 2 mouseup 3
    local before
    before=$(grep -c '^reset' "$work/out" || true)
    echo reset >&3
    for _ in $(seq 100); do [[ $(grep -c '^reset' "$work/out" || true) -gt $before ]] && break; sleep 0.05; done
    wait_state 'floating=0 .*placed=0'
    settled
}
check_drawn() {
    local before
    before=$(grep -c '^drawn' "$work/out" || true)
    echo check >&3
    for _ in $(seq 100); do [[ $(grep -c '^drawn' "$work/out" || true) -gt $before ]] && break; sleep 0.05; done
    grep '^drawn' "$work/out" | tail -1
}
# keys_outline <shot>: the outline is round the cells Enter would take, on the screen too.
keys_outline() {
    local preview keycells edge
    preview=$(field preview)
    keycells=$(field keycells)
    edge=$(field keyedge)
    [[ "$preview" == "$keycells" ]] || fault "$1: the outline is round $preview, Enter would take $keycells"
    local got
    got=$(pixel "$tag$1" "${edge%,*}" "${edge#*,}")
    [[ "$got" == "80,255,80" || "$got" == "255,40,40" ]] || fault "$1: no outline on the screen at $edge (it shows $got)"
}

# lpanel: the L's first square on the panel, where it lies now.
lpanel() { local at; at=$(field lpanel); echo "${at%,*} ${at#*,}"; }
read -r lfx lfy <<<"$(where lfigure)"
read -r rx ry <<<"$(where rest)"
read -r ox oy <<<"$(where outside)"

# drag_l: the L pressed on the panel and, the button held, over its cells on the figure.
drag_l() {
    local lpx lpy
    read -r lpx lpy <<<"$(lpanel)"
    xdotool mousemove "$lpx" "$lpy"
    sleep 0.2
    xdotool mousedown 1
    wait_state 'floating=1 shown=panel'
    glide "$lfx" "$lfy"
    wait_state 'shown=figure.* turns=0 flips=0 '
    settled
}

# 1. The right button in a drag from the panel over the figure.
drag_l
snap carry_1_dragged_over_the_figure
read -r x0 y0 <<<"$(pointer)"
xdotool mousedown 3 mouseup 3
wait_state 'turns=1 '
settled
read -r x1 y1 <<<"$(pointer)"
snap carry_2_right_press_in_the_drag
if ((x1 - x0 > 2 || x0 - x1 > 2 || y1 - y0 > 2 || y0 - y1 > 2)); then
    fault "a right press in the drag threw the pointer from $x0,$y0 to $x1,$y1"
fi
reset

# 2. The middle button in the same drag: mirrored, and drawn so at once.
drag_l
xdotool mousedown 2 mouseup 2
wait_state 'flips=1 '
sleep 0.3
snap carry_3_middle_press_in_the_drag
drawn=$(check_drawn)
[[ "$drawn" == "drawn figure 0 panel 0" ]] || fault "the mirror in the drag is not drawn: $drawn (stale pixels)"
reset

# by_keys <type>: Tab until the panel marks a piece of the type, Enter, F6: on the figure by keys.
by_keys() {
    for _ in 1 2 3 4 5; do
        [[ "$(field marked)" == "$1" ]] && break
        xdotool key Tab
        sleep 0.2
    done
    xdotool key Return
    wait_state "shown=panel.* type=$1 .* keys=1"
    xdotool key F6
    wait_state "shown=figure.* type=$1 .* keys=1"
    settled
}

# 3. The keys carry the L, the pointer resting over the menu bar; the L goes down where F6 put it
# (its own cells), and the X comes next.
xdotool mousemove "$ox" "$oy"
sleep 0.3
by_keys 2
snap carry_4_keys_with_the_pointer_away
keys_outline carry_4_keys_with_the_pointer_away
xdotool key Return
wait_state 'floating=0 .*placed=1'
by_keys 8
snap carry_5_next_piece_by_the_keys
keys_outline carry_5_next_piece_by_the_keys
xdotool key Right
settled
snap carry_6_next_piece_moved
keys_outline carry_6_next_piece_moved
reset

# 4. The keys carry the I, the pointer resting over the figure.
xdotool mousemove "$rx" "$ry"
sleep 0.3
by_keys 1
snap carry_7_keys_with_the_pointer_over_the_figure
keys_outline carry_7_keys_with_the_pointer_over_the_figure
xdotool key Right Down
settled
snap carry_8_keys_moved
keys_outline carry_8_keys_moved
# Back where F6 put it (its own cells), down; the P comes next, the pointer still resting there.
xdotool key Up Left
settled
xdotool key Return
wait_state 'floating=0 .*placed=1'
by_keys 5
snap carry_9_next_piece_with_the_pointer_over_the_figure
keys_outline carry_9_next_piece_with_the_pointer_over_the_figure
xdotool key Left
settled
snap carry_10_next_piece_moved
keys_outline carry_10_next_piece_moved

echo quit >&3
wait "$pid" || true
pid=""
if ((faults > 0)); then
    echo "$faults faults"
    exit 1
fi
echo "ok: turns and mirrors in a drag stay under the pointer and are drawn at once; the keys' outline follows the keys"

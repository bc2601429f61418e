#!/usr/bin/env bash
# The real program where the ways of playing meet, judged by the screen and the X pointer alone:
#  1. a right or a middle press, twice, while a piece with a box that is not square is dragged from
#     the panel over the figure: the pointer stays where the hand holds it, and the turned or
#     mirrored piece is on the screen at once (a move away and back changes nothing more);
#  2. the keys carry a piece to the figure with the pointer resting over it: the drop outline is
#     round the piece and moves with the arrows, green while it lies alone on free cells; so too
#     for the next piece, after the first went down by the keys.
# TR_GAME names the program to run (the build's own by default). Every fault found is listed
# before the test fails.
TEST_NAME=system_carry_faults
source "$(dirname "$0")/lib.sh"
here=$(dirname "$0")
game=${TR_GAME:-$TR_BUILD_DIR/bin/tessorumba}

work=$(mktemp -d)
cleanup() {
    xdotool mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true # nothing left held for the next test
    stop_game
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
accepted=(80 255 80) refused=(255 40 40) # the drop outline's colours
faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

# puzzle <file> <type,x,y>...: a figure of cells 1 to 12 both ways, wider than its pieces, so that
# every drop inside it fits.
puzzle() {
    python3 - "$@" <<'PY'
import struct, sys
cells = [-1] * 196
for x in range(1, 13):
    for y in range(1, 13):
        cells[x * 14 + y] = 0
pieces = [tuple(int(v) for v in p.split(",")) for p in sys.argv[2:]]
body = b"TessoRumba/Kelvo Software/" + struct.pack("<iii", 1, 1, 7) + b"U"
body += struct.pack("<196h", *cells) + struct.pack("<i", len(pieces))
for t, x, y in pieces:
    body += struct.pack("<5h", t, x, y, 0, 0)
open(sys.argv[1], "wb").write(body)
PY
}

# snap <name>: the screen now, no waiting (a PPM to compare, PNG for the eye on demand).
# The status line under the figure's cells shows a running clock: once the figure is found, that
# strip is blanked, so that only the pieces and the pointer make two screens differ.
snap() {
    import -window root -depth 8 "ppm:$work/$1.ppm"
    [[ -z "${MASK_X:-}" ]] || mogrify -fill black -draw "rectangle $MASK_X,$MASK_Y 10000,10000" "$work/$1.ppm"
}
keep() {
    convert "$work/$1.ppm" "$SHOTS/${TEST_NAME}_$1.png"
    echo "screenshot $SHOTS/${TEST_NAME}_$1.png"
}
same() { cmp -s "$work/$1.ppm" "$work/$2.ppm"; }
# settle <name>: until two screenshots in a row are alike; the last is <name>.
settle() {
    snap "$1"
    for _ in $(seq 100); do
        snap settle_next
        same "$1" settle_next && return 0
        mv "$work/settle_next.ppm" "$work/$1.ppm"
    done
    echo "the screen never settled for $1" >&2
    return 1
}
# changed <before> <name> [tries]: until the screen differs from <before>, then until it settles;
# false if it never changes.
changed() {
    for _ in $(seq "${3:-100}"); do
        snap "$2"
        same "$1" "$2" || { settle "$2"; return 0; }
    done
    return 1
}
# back_to <shot> <name>: until the screen is <shot> again; false if it never is.
back_to() {
    for _ in $(seq 100); do
        snap "$2"
        same "$1" "$2" && return 0
    done
    return 1
}
pointer() {
    eval "$(xdotool getmouselocation --shell)"
    echo "$X $Y"
}
# pointer_to <x> <y>: the pointer there, and the server says so.
pointer_to() {
    xdotool mousemove "$1" "$2"
    for _ in $(seq 100); do [[ "$(pointer)" == "$1 $2" ]] && return 0; done
    echo "the pointer did not go to $1,$2" >&2
    return 1
}

# start <puzzle>: the game on that puzzle, its window active and laid out: sets FX FY (the screen
# point of the figure's cell 0, 0), T (its cell size) and the panel's region PX PY PW PH.
start() {
    "$game" "$1" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
    GAME_PID=$!
    PLAY=$(wait_window TessoRumba 60)
    xdotool windowactivate "$PLAY" 2>/dev/null || true
    for _ in $(seq 100); do [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$PLAY" ]] && break; done
    window_geometry "$PLAY"
    unset MASK_X MASK_Y
    local found=""
    for _ in $(seq 100); do
        settle start
        found=$(python3 "$here/board_surface_at.py" "$work/start.ppm" "$((WX + WW / 4))" "$((WY + WH / 2))" 2>/dev/null) && break
    done
    [[ -n "$found" ]] || { echo "no figure on the screen"; keep start; exit 1; }
    read -r FX FY T _ <<<"$found"
    MASK_X=$((FX - T)) MASK_Y=$((FY + 14 * T))
    PX=$WX PY=$((WY + 40)) PW=$((FX - WX - T)) PH=$((WH - 40))
}

# outline <shot>: the drop outline's box on the figure, "left top right bottom colour", colour
# accepted, refused or none.
outline() {
    local n l t r b colour
    for colour in accepted refused; do
        local -n rgb=$colour
        read -r n l t r b _ < <(python3 "$here/colour_box.py" "$work/$1.ppm" "$((FX - T))" "$((FY - T))" \
            "$((16 * T))" "$((16 * T))" "${rgb[@]}")
        ((n > 0)) && { echo "$l $t $r $b $colour"; return 0; }
    done
    echo "0 0 0 0 none"
}

# 1. A press of <button> while the piece is held in a drag from the panel, twice.
for button in 3 2; do
    [[ $button == 3 ]] && what="right press" || what="middle press"
    puzzle "$work/l.pzl" 2,1,1
    start "$work/l.pzl"
    read -r lx ly < <(python3 "$here/find_piece.py" "$work/start.ppm" "$PX" "$PY" "$PW" "$PH") \
        || { echo "no L on the panel"; keep start; exit 1; }
    pointer_to "$lx" "$ly"
    xdotool mousedown 1
    changed start "b${button}_0_lifted" || { echo "the L was not lifted"; exit 1; }
    glide $((FX + 3 * T)) $((FY + 2 * T))
    changed "b${button}_0_lifted" "b${button}_1_held_over_the_figure" || { echo "the L did not follow the drag"; exit 1; }
    keep "b${button}_1_held_over_the_figure"
    before="b${button}_1_held_over_the_figure"
    for press in 1 2; do
        name="b${button}_$((press + 1))_press_${press}"
        read -r x0 y0 <<<"$(pointer)"
        xdotool click "$button"
        if ! changed "$before" "$name" 30; then
            fault "$what $press in the drag: the piece on the screen did not change"
        fi
        keep "$name"
        read -r x1 y1 <<<"$(pointer)"
        if ((x1 - x0 > 2 || x0 - x1 > 2 || y1 - y0 > 2 || y0 - y1 > 2)); then
            fault "$what $press in the drag threw the pointer from $x0,$y0 to $x1,$y1 ($name)"
        fi
        # A cell's move away and back: the screen must show what it showed after the press.
        xdotool mousemove_relative -- "$T" 0
        changed "$name" moved_away || fault "$what $press: a move in the drag changed nothing"
        xdotool mousemove_relative -- "-$T" 0
        if ! back_to "$name" "${name}_moved_back"; then
            fault "$what $press: the screen after it ($name) is not what a move away and back shows (${name}_moved_back)"
        fi
        keep "${name}_moved_back"
        before=$name
    done
    xdotool mouseup 1
    stop_game
done

# 2. The keys carry the pieces, the pointer resting over the figure away from them.
# keys_carry <tag> [alone]: Tab, Return and F6 bring the next piece of the panel to the figure;
# then Right and Down. The outline must be round the piece (the X's middle its middle) and move a
# cell with each arrow; alone on the figure, it must be green.
keys_carry() {
    local tag=$1 alone=${2:-} o1 o2 o3
    snap "${tag}_0"
    xdotool key Tab
    changed "${tag}_0" "${tag}_1_marked" || { echo "$tag: Tab marked nothing"; keep "${tag}_0"; exit 1; }
    xdotool key Return
    changed "${tag}_1_marked" "${tag}_2_lifted" || { echo "$tag: Return lifted nothing"; exit 1; }
    xdotool key F6
    changed "${tag}_2_lifted" "${tag}_3_on_the_figure" || { echo "$tag: F6 did not take it to the figure"; exit 1; }
    keep "${tag}_3_on_the_figure"
    read -r -a o1 <<<"$(outline "${tag}_3_on_the_figure")"
    xdotool key Right
    changed "${tag}_3_on_the_figure" "${tag}_4_right" || fault "$tag: Right changed nothing"
    keep "${tag}_4_right"
    read -r -a o2 <<<"$(outline "${tag}_4_right")"
    xdotool key Down
    changed "${tag}_4_right" "${tag}_5_down" || fault "$tag: Down changed nothing"
    keep "${tag}_5_down"
    read -r -a o3 <<<"$(outline "${tag}_5_down")"
    echo "$tag outlines: ${o1[*]} / ${o2[*]} / ${o3[*]}"
    if [[ ${o1[4]} == none || ${o2[4]} == none || ${o3[4]} == none ]]; then
        fault "$tag: no drop outline on the figure while the keys carry the piece"
    elif ((o2[0] - o1[0] != T || o2[1] != o1[1] || o3[1] - o2[1] != T || o3[0] != o2[0])); then
        fault "$tag: the outline does not follow the arrows: at ${o1[0]},${o1[1]}, after Right ${o2[0]},${o2[1]}, after Down ${o3[0]},${o3[1]} (cells of $T)"
    fi
    # Inside the figure's cells 1 to 12, with nothing else there, every drop fits.
    if [[ -n $alone && ${o3[4]} == refused ]] && ((o3[0] >= FX + T - 2 && o3[1] >= FY + T - 2 && o3[2] <= FX + 13 * T + 2 && o3[3] <= FY + 13 * T + 2)); then
        fault "$tag: the outline says it does not fit on free cells of the figure"
    fi
    # The X's outline is 3 cells square, the I's is not.
    local centre w=$((o3[2] - o3[0])) h=$((o3[3] - o3[1]))
    if ((w > 3 * T - 6 && w < 3 * T + 6 && h > 3 * T - 6 && h < 3 * T + 6)) && centre=$(python3 "$here/light_piece_at.py" "$work/${tag}_5_down.ppm" "$FX" "$FY" "$((14 * T))" "$((14 * T))"); then
        read -r cx cy <<<"$centre"
        local ox=$(((o3[0] + o3[2]) / 2)) oy=$(((o3[1] + o3[3]) / 2))
        if ((cx - ox > T / 4 || ox - cx > T / 4 || cy - oy > T / 4 || oy - cy > T / 4)); then
            fault "$tag: the X's middle is at $cx,$cy, its outline's at $ox,$oy"
        fi
    fi
}

# An I and an X, in the order Tab marks them; the X alone shows light grey on the figure.
puzzle "$work/ix.pzl" 1,1,1 8,6,6
start "$work/ix.pzl"
pointer_to $((FX + 12 * T + T / 2)) $((FY + 12 * T + T / 2))
keys_carry k1 alone
xdotool key Return
changed k1_5_down k1_6_down || fault "k1: Return left the screen as it was"
keep k1_6_down
keys_carry k2
stop_game

if ((faults > 0)); then
    echo "$faults faults"
    exit 1
fi
echo "system_carry_faults passed: presses in a drag keep the pointer and show at once; the keys' outline follows the keys"

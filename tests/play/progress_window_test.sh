#!/usr/bin/env bash
# Progress in real windows: the host solves "Ten" (two solutions) with the real pointer, and the
# selection dialog of the next run shows its mark and "1 of 2"; the other solution makes it "2 of 2";
# a damaged record keeps all of that and its own lines; the real program started afresh shows it too.
# A record that is a link to a file elsewhere is refused: the finished dialog says why, and the file
# elsewhere stays as it was.
TEST_NAME=progress_window
source "$TR_SOURCE_DIR/tests/system/lib.sh"
[[ -f "$TR_DATA_DIR/puzzles/ten.pzl" ]] || { echo "no shipped puzzles in $TR_DATA_DIR"; exit 77; }

work=$(mktemp -d "$TR_BUILD_DIR/progress_window.XXXXXX")
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
record="$XDG_DATA_HOME/Kelvo Software/TessoRumba/progress.txt"
host="$TR_BUILD_DIR/tests/play_host"
HOST_PID=""
cleanup() {
    if [[ -n "$HOST_PID" ]]; then kill "$HOST_PID" 2>/dev/null || true; wait "$HOST_PID" 2>/dev/null || true; fi
    stop_game
    rm -rf "$work"
}
trap cleanup EXIT

run_host() {
    : >"$work/out"
    QT_QPA_PLATFORM=xcb "$host" "$@" --quit-after 90000 >"$work/out" 2>"$work/err" &
    HOST_PID=$!
}
wait_line() {
    for _ in $(seq 600); do grep -q "$1" "$work/out" && return 0; sleep 0.1; done
    echo "no line '$1' from the host"; cat "$work/out" "$work/err"; exit 1
}
end_host() {
    kill "$HOST_PID" 2>/dev/null || true
    wait "$HOST_PID" 2>/dev/null || true
    HOST_PID=""
}
# solve <screenshot> <host options...>: solves, shows the finished dialog, clicks Redo; sets LINE.
solve() {
    local name=$1
    shift
    run_host --select ten --finished --report "$@"
    wait_line '^finished'
    shot "$name"
    LINE=$(sed -n 's/^progress //p' "$work/out")
    read -r _ x y <<<"$(grep '^finished' "$work/out")"
    click "$x" "$y"
    wait_line '^redone'
    wait "$HOST_PID"
    HOST_PID=""
    echo "solved: $LINE"
}
# listing <screenshot>: the selection dialog's entries with progress, the pointer resting on Ten's.
listing() {
    run_host --tab 0 --list-progress
    wait_line '^listed'
    ENTRIES=$(grep '^entry' "$work/out" | cut -f1,2)
    local x y
    read -r x y <<<"$(grep -P '^entry ten\t' "$work/out" | cut -f3,4 | tr '\t' ' ')"
    if [[ -n "$x" ]]; then
        xdotool mousemove $((x - 3)) $((y - 3))
        sleep 0.2
        xdotool mousemove "$x" "$y"
        sleep 1.5 # the tooltip comes after a pause
    fi
    shot "$1"
    end_host
    echo "listed: $ENTRIES"
}
expect() {
    [[ "$2" == "$3" ]] || { echo "$1: expected '$3', got '$2'"; exit 1; }
}

solve progress_window_1_first --easy
[[ "$LINE" == "A new solution! 1 of 2 found · New best time "* ]] || { echo "first solve: $LINE"; exit 1; }
[[ -f "$record" ]] || { echo "no record at $record"; exit 1; }

listing progress_window_2_one_of_two
[[ "$ENTRIES" == "entry ten	1 of 2 solutions · best "* && $(wc -l <<<"$ENTRIES") -eq 1 ]] || { echo "after one: $ENTRIES"; exit 1; }

# The other solution: whichever of the two the search finds first is the one not found yet.
solve progress_window_3_second --solution 0
if [[ "$LINE" == "Found before · 1 of 2 found"* ]]; then
    solve progress_window_3_second --solution 1
fi
[[ "$LINE" == "A new solution! 2 of 2 found"* ]] || { echo "second solution: $LINE"; exit 1; }

listing progress_window_4_two_of_two
[[ "$ENTRIES" == "entry ten	2 of 2 solutions · best "* ]] || { echo "after two: $ENTRIES"; exit 1; }

# A damaged record: a broken line and junk bytes. The game starts, the rest is intact, and a new
# solve keeps the damaged lines as they were.
printf 'solve\tbroken line\n\001\377junk\n' >>"$record"
cp "$record" "$work/damaged"
listing progress_window_5_damaged
[[ "$ENTRIES" == "entry ten	2 of 2 solutions · best "* ]] || { echo "damaged record: $ENTRIES"; exit 1; }
solve progress_window_6_again --solution 0
[[ "$LINE" == "Found before · 2 of 2 found"* ]] || { echo "solve after damage: $LINE"; exit 1; }
cmp -n "$(stat -c %s "$work/damaged")" "$work/damaged" "$record" || { echo "the damaged record was not kept"; exit 1; }

# The real program, started afresh: the selection dialog shows the same progress.
start_game
splash=$(wait_window TessoRumba 60)
xdotool windowactivate --sync "$splash" key Return
select=$(wait_window "Select TessoRumba Puzzle")
window_geometry "$select"
shot progress_window_7_program
stop_game

elsewhere="$work/elsewhere/progress.txt"
mkdir -p "$work/elsewhere"
mv "$record" "$elsewhere"
cp "$elsewhere" "$work/elsewhere.before"
ln -s "$elsewhere" "$record"
solve progress_window_8_linked --solution 0
[[ "$LINE" == "Your progress could not be saved: $record: this is a link"* ]] || { echo "linked record: $LINE"; exit 1; }
cmp "$elsewhere" "$work/elsewhere.before" || { echo "the file elsewhere was written through the link"; exit 1; }
[[ -L "$record" && ! -e "$record.lock" ]] || { echo "the link or a lock was changed"; ls -la "$(dirname "$record")"; exit 1; }
echo "progress_window passed"

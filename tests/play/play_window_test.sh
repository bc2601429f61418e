#!/usr/bin/env bash
# Real-window game: the host carries every piece of the Rocket with the real pointer, the finished
# dialog opens, and a real click on "Redo this puzzle" lays the puzzle out again.
set -euo pipefail
[[ -n "${DISPLAY:-}" ]] || exit 77
command -v xdotool >/dev/null || exit 77
[[ -f "$TR_DATA_DIR/puzzles/rocket.pzl" ]] || { echo "no shipped puzzles in $TR_DATA_DIR"; exit 77; }

host="$TR_BUILD_DIR/tests/play_host"
work=$(mktemp -d)
pid=""
cleanup() {
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

QT_QPA_PLATFORM=xcb "$host" --select rocket --easy --finished --report --quit-after 60000 >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 300); do grep -q '^finished' "$work/out" && break; sleep 0.1; done
grep -q '^finished' "$work/out" || { echo "the finished dialog never opened"; cat "$work/out" "$work/err"; exit 1; }
read -r _ x y <<<"$(grep '^finished' "$work/out")"

xdotool mousemove "$x" "$y"
sleep 0.3
xdotool click 1
for _ in $(seq 100); do grep -q '^redone' "$work/out" && break; sleep 0.1; done
grep -q '^redone' "$work/out" || { echo "Redo this puzzle did not close the dialog"; cat "$work/out" "$work/err"; exit 1; }
read -r _ pieces _ empty <<<"$(grep '^redone' "$work/out")"
[[ "$pieces" -gt 0 && "$empty" -eq $((pieces * 5)) ]] || { echo "not laid out again: $pieces pieces, $empty empty cells"; exit 1; }
wait "$pid"
pid=""
echo "ok: $pieces pieces back on the panel"

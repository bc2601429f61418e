#!/usr/bin/env bash
# Real-window game from the keyboard alone: the host shows Tiny Box and says which keys a player
# would press next; xdotool presses them (Tab, Return, F6, Next, m, the arrows) until the finished
# dialog is up. After the first piece is down, one ctrl+z takes it back. No pointer event is sent.
set -euo pipefail
[[ -n "${DISPLAY:-}" ]] || exit 77
command -v xdotool >/dev/null || exit 77
command -v import >/dev/null || exit 77
[[ -f "$TR_DATA_DIR/puzzles/tiny box.pzl" ]] || { echo "no shipped puzzles in $TR_DATA_DIR"; exit 77; }
unset QT_QPA_PLATFORM

host="$TR_BUILD_DIR/tests/keys_host"
shots="$TR_BUILD_DIR/screenshots"
mkdir -p "$shots"
work=$(mktemp -d)
pid=""
cleanup() {
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
shot() {
    sleep 0.4
    import -window root "$shots/$1.png"
    echo "screenshot $shots/$1.png"
}

QT_QPA_PLATFORM=xcb "$host" "tiny box" >"$work/out" 2>"$work/err" &
pid=$!

done_seq=0 presses=0 undone_shot="" carried_shot="" marked_shot=""
for _ in $(seq 1200); do
    grep -q '^finished' "$work/out" && break
    if [[ -z "$undone_shot" ]] && grep -q '^undone' "$work/out"; then
        shot keys_3_undone
        undone_shot=1
    fi
    line=$(grep '^plan ' "$work/out" | tail -1 || true)
    if [[ -n "$line" ]]; then
        read -r _ n keys <<<"$line"
        if ((n > done_seq)); then
            done_seq=$n
            if [[ -z "$marked_shot" && "$keys" == "Return F6" ]]; then
                shot keys_0_marked
                marked_shot=1
            fi
            if [[ "$keys" == "ctrl+z" ]]; then
                shot keys_2_first_piece_down
            fi
            # shellcheck disable=SC2086
            xdotool key --delay 80 $keys
            presses=$((presses + $(wc -w <<<"$keys")))
            if [[ -z "$carried_shot" && "$keys" == "Return F6" ]]; then
                shot keys_1_carried_to_the_figure
                carried_shot=1
            fi
        fi
    fi
    sleep 0.1
done
grep -q '^finished' "$work/out" || {
    echo "not solved after $presses key presses"; tail -5 "$work/out"; cat "$work/err"; exit 1
}
grep -q '^undone' "$work/out" || { echo "ctrl+z did not take the first piece back"; exit 1; }
shot keys_4_solved
echo "ok: solved with $presses key presses, one of them ctrl+z"

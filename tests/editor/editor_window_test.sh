#!/usr/bin/env bash
# The editor in a real window: a piece taken from its button and put down with real pointer events,
# then the File menu with its recent entries. Screenshots go to <build>/screenshots.
TEST_NAME=editor_window
source "$TR_SOURCE_DIR/tests/system/lib.sh"

HOST="$TR_BUILD_DIR/tests/tr_editor_host"
REPORT="$SHOTS/editor_window_report.txt"
OUT="$SHOTS/editor_window_host.out"
rm -f "$REPORT"
mkdir -p "$XDG_DATA_HOME"
"$HOST" --half-built --report "$REPORT" \
    --recent "$XDG_DATA_HOME/Puzzles/My own puzzles/castle.pzl" --recent /tmp/bridge.pzl >"$OUT" 2>&1 &
GAME_PID=$!
trap stop_game EXIT

wait_window "TessoRumba - Edit Mode" >/dev/null
for _ in $(seq 100); do grep -q '^holdX81' "$OUT" && break; sleep 0.1; done
read -r _ BX BY < <(grep '^button8' "$OUT")
read -r _ HX HY < <(grep '^holdX81' "$OUT")

click "$BX" "$BY"
xdotool mousemove $((HX - 40)) $((HY - 30))
sleep 0.2
xdotool mousemove "$HX" "$HY"
sleep 0.3
shot editor_carrying
xdotool click 1
for _ in $(seq 50); do [[ -s "$REPORT" ]] && break; sleep 0.1; done
if ! grep -qx '8 8 1 0 0' "$REPORT" 2>/dev/null; then
    echo "the X piece did not land on cell 8, 1:"
    cat "$REPORT" 2>/dev/null || echo "(no drop reported)"
    exit 1
fi
shot editor_placed

# The File menu lists the two recent files, numbered, below "Play...".
ID=$(wait_window "TessoRumba - Edit Mode")
window_geometry "$ID"
click $((WX + 18)) $((WY + 10))
shot editor_file_menu
echo "ok"

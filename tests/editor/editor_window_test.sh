#!/usr/bin/env bash
# The editor in a real window: a piece taken from its button and put down with real pointer events,
# lifted again and Ctrl+D pressed twice (the piece goes back, the panel says what a click does
# while drawing), then the File menu with its recent entries. Screenshots go to <build>/screenshots.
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
for _ in $(seq 100); do grep -q '^panel' "$OUT" && break; sleep 0.1; done
read -r _ HX HY < <(grep '^holdX81' "$OUT")
read -r _ PX PY PW PH < <(grep '^panel' "$OUT")

# wait_report <line>...: waits until the host's report holds every line given, and none of those
# given as !line.
wait_report() {
    local line wrong
    for _ in $(seq 100); do
        wrong=""
        if [[ -s "$REPORT" ]]; then
            for line in "$@"; do
                if [[ "$line" == !* ]]; then
                    ! grep -qx "${line#!}" "$REPORT" || wrong=$line
                else
                    grep -qx "$line" "$REPORT" || wrong=$line
                fi
            done
        else
            wrong="(no report yet)"
        fi
        [[ -z "$wrong" ]] && return 0
        sleep 0.1
    done
    echo "the report is not as expected at '$wrong':"
    cat "$REPORT" 2>/dev/null || echo "(no report)"
    return 1
}

# shot_until <screenshot name> <x> <y> ==|!= <r,g,b>: screenshots until that pixel is (or is not) the
# colour given; false when it never comes.
shot_until() {
    local name=$1 x=$2 y=$3 op=$4 colour=$5 now
    for _ in $(seq 20); do
        shot "$name" >/dev/null
        now=$(pixel "$name" "$x" "$y")
        if [[ "$op" == "==" ]]; then [[ "$now" == "$colour" ]] && return 0; else [[ "$now" != "$colour" ]] && return 0; fi
    done
    echo "$name: pixel $x,$y is $now"
    return 1
}

# panel_text <screenshot name>: the analysis panel read by OCR, on one line.
panel_text() {
    convert "$SHOTS/$1.png" -crop "${PW}x${PH}+$PX+$PY" +repage -resize 400% "$SHOTS/$1_panel.png"
    tesseract "$SHOTS/$1_panel.png" - 2>/dev/null | tr -s ' \n' ' '
}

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
placed=$(pixel editor_placed "$HX" "$HY")

# Lifted off the figure, then Ctrl+D twice: the X goes back where it lay, as Escape puts it.
rm -f "$REPORT"
click "$HX" "$HY"
wait_report "drawing 0" "!8 8 1 0 0"
shot editor_lifted
rm -f "$REPORT"
xdotool key ctrl+d
wait_report "drawing 1" "8 8 1 0 0"
xdotool mousemove $((PX + PW / 2)) $((PY + PH + 40))
shot_until editor_drawing "$HX" "$HY" == "$placed" || { echo "the X is not back on the drawing"; exit 1; }
if command -v tesseract >/dev/null; then
    text=$(panel_text editor_drawing)
    echo "panel while drawing: $text"
    for want in "Drawing:" "paint or erase cells" "removes pieces too"; do
        [[ "$text" == *"$want"* ]] || { echo "the panel lacks '$want'"; exit 1; }
    done
else
    echo "tesseract missing: the panel's text not read"
fi
rm -f "$REPORT"
xdotool key ctrl+d
wait_report "drawing 0" "8 8 1 0 0"
shot_until editor_drawn_and_back "$HX" "$HY" == "$placed" || { echo "the X is not back after drawing"; exit 1; }

# The File menu lists the two recent files, numbered, below "Play...".
ID=$(wait_window "TessoRumba - Edit Mode")
window_geometry "$ID"
click $((WX + 18)) $((WY + 10))
shot editor_file_menu
echo "ok"

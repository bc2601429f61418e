#!/usr/bin/env bash
# A start from the command line skips the splash: a puzzle to play, then the editor (--edit). Each
# window goes through Help > About... (the menu key, a click on the entry) and a click on Ok, and
# must then be drawn as before it, boards, pieces and buttons, not left under a plain cover.
TEST_NAME=system_about
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
cleanup() { stop_game; rm -rf "$work"; }
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
game=$TR_BUILD_DIR/bin/tessorumba
puzzle=$work/plus.pzl
cp "$TR_DATA_DIR/puzzles/plus.pzl" "$puzzle"

# other_window <id>: prints the newest visible window of the game that is not <id>.
other_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | grep -vx "$1" | tail -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no second window of the game came up" >&2
    return 1
}

# wait_id_gone <id>
wait_id_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "window $1 did not go away" >&2
    return 1
}

# drawn_state <before> <after> <x> <y> <w> <h>: sets PLAIN and DIFFER, per cent of the client area
# below the menu bar in after's most common colour and changed from before.
drawn_state() {
    read -r PLAIN DIFFER < <(python3 "$(dirname "$0")/window_drawn.py" "$SHOTS/$1.png" "$SHOTS/$2.png" \
        "$3" $(($4 + 40)) "$5" $(($6 - 40)))
}

# about_and_back <window id> <name>: the About box and its Ok, then the window drawn as before.
about_and_back() {
    local id=$1 name=$2 menu about
    window_geometry "$id"
    local x=$WX y=$WY w=$WW h=$WH
    xdotool mousemove $((x + w - 20)) $((y + h - 20))
    for _ in $(seq 50); do
        shot "${name}_1_before" >/dev/null
        drawn_state "${name}_1_before" "${name}_1_before" "$x" "$y" "$w" "$h"
        (( ${PLAIN%.*} < 90 )) && break
    done
    (( ${PLAIN%.*} < 90 )) || { echo "$name: the window was never drawn (${PLAIN}% one colour)"; exit 1; }
    xdotool windowactivate --sync "$id" key alt+h
    menu=$(other_window "$id")
    window_geometry "$menu"
    shot "${name}_2_menu"
    click $((WX + 40)) $((WY + WH - 10))           # About..., the Help menu's last entry
    wait_id_gone "$menu"
    about=$(other_window "$id")
    window_geometry "$about"
    shot "${name}_3_about"
    # Ok, the label centred under the Play picture (6360, 3600 twips, 384 wide; 15 twips a pixel).
    click $((WX + (6360 + 192) / 15)) $((WY + (4140 + 96) / 15))
    wait_id_gone "$about"
    xdotool mousemove $((x + w - 20)) $((y + h - 20))
    # Until it looks as before; a window left under its cover never does.
    for _ in $(seq 30); do
        shot "${name}_4_after" >/dev/null
        drawn_state "${name}_1_before" "${name}_4_after" "$x" "$y" "$w" "$h"
        (( ${DIFFER%.*} < 2 )) && break
    done
    echo "$name: ${PLAIN}% in one colour, ${DIFFER}% changed ($SHOTS/${name}_4_after.png)"
    (( ${PLAIN%.*} < 90 )) || { echo "$name: the window is blank after the About box"; exit 1; }
    (( ${DIFFER%.*} < 2 )) || { echo "$name: the window is not drawn as before the About box"; exit 1; }
}

# 1. A puzzle to play: the play window comes first.
"$game" "$puzzle" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
play=$(wait_window TessoRumba 60)
about_and_back "$play" system_about_play
stop_game
GAME_PID=""

# 2. The editor comes first.
"$game" --edit >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
editor=$(wait_window "TessoRumba - Edit Mode" 60)
about_and_back "$editor" system_about_edit
stop_game
echo "system_about passed"

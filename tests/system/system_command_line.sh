#!/usr/bin/env bash
# The command line as a desktop uses it: --help and --version print and end, display or not; a .pzl opened through
# the installed menu entry and MIME type (gio open, in a private XDG data folder) goes straight to
# play with that puzzle; --edit opens it in the editor; names that are not UTF-8 open and save
# back; a file that is not a puzzle gives the reader's message and then the usual start of play.
TEST_NAME=system_command_line
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
cleanup() { stop_game; rm -rf "$work"; }
trap cleanup EXIT
game=$TR_BUILD_DIR/bin/tessorumba

# Without a display too, as from a text console.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help)
grep -q -- "--edit" <<<"$out" || { echo "--help does not name --edit: $out"; exit 1; }
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)
grep -q "[0-9]\+\.[0-9]\+" <<<"$out" || { echo "--version printed no version: $out"; exit 1; }

prefix=$work/prefix
cmake --install "$TR_BUILD_DIR" --prefix "$prefix" >/dev/null
unset TESSORUMBA_PROGRAM_FILES
export XDG_DATA_HOME=$prefix/share XDG_DATA_DIRS=$prefix/share XDG_CONFIG_HOME=$work/config
export PATH=$prefix/bin:$PATH
update-mime-database "$prefix/share/mime"
if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$prefix/share/applications"
fi
# The player's choice of program for the type, as a desktop writes it.
mkdir -p "$XDG_CONFIG_HOME"
printf '[Default Applications]\napplication/x-tessorumba-puzzle=org.example.TessoRumba.desktop\n' \
    >"$XDG_CONFIG_HOME/mimeapps.list"

# A name with a space, as the puzzles that come with the game have.
puzzle="$work/my plus.pzl"
cp "$prefix/share/tessorumba/puzzles/plus.pzl" "$puzzle"
type=$(gio info -a standard::content-type "$puzzle" | sed -n 's/.*standard::content-type: //p')
[[ $type == application/x-tessorumba-puzzle ]] || { echo "the .pzl file is of type '$type'"; exit 1; }

# window_type <id>: the first of its _NET_WM_WINDOW_TYPE values (NORMAL, DIALOG).
window_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -E 's/^[^=]*= _NET_WM_WINDOW_TYPE_([A-Z]+).*/\1/'
}

# open_with_gio <file>: gio starts the program and returns; the game is found by its window.
open_with_gio() {
    gio open "$1"
    local id
    id=$(wait_window TessoRumba 30)
    GAME_PID=$(xdotool getwindowpid "$id")
}

# close_game: ends the game by its window and waits for it.
close_game() {
    kill "$GAME_PID"
    for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || { GAME_PID=""; return 0; }; sleep 0.1; done
    echo "the program did not end" >&2
    return 1
}

# 1. gio open: the play window with the puzzle, no splash, no selection dialog.
open_with_gio "$puzzle"
sleep 2
shot system_command_line_1_play
ids=$(xdotool search --onlyvisible --name '^TessoRumba$')
[[ $(wc -l <<<"$ids") == 1 ]] || { echo "more than one window titled TessoRumba: $ids"; exit 1; }
[[ $(window_type "$ids") == NORMAL ]] || { echo "the window is a $(window_type "$ids"), not the play window"; exit 1; }
if xdotool search --onlyvisible --name '^Select TessoRumba Puzzle$' >/dev/null 2>&1; then
    echo "the selection dialog came up"; exit 1
fi
close_game

# 2. --edit FILE: the editor with the player's own puzzle (one I at 2, 2; the puzzles that come
# with the game are refused there).
mine="$work/my own.pzl"
python3 - "$mine" <<'PY'
import struct, sys
cells = [-1] * 196
body = b"TessoRumba/Kelvo Software/" + struct.pack("<iii", 1, 1, 7) + b"U"
body += struct.pack("<196h", *cells) + struct.pack("<i", 1) + struct.pack("<5h", 1, 2, 2, 0, 0)
open(sys.argv[1], "wb").write(body)
PY
"$prefix/bin/tessorumba" --edit "$mine" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
wait_window "TessoRumba - Edit Mode" 30 >/dev/null
sleep 1
shot system_command_line_2_edit
# The I lies in the second row from the second column: light blue there, grey below it.
blue=$(pixel system_command_line_2_edit 522 256)
IFS=, read -r r g b <<<"$blue"
(( b > r + 80 )) || { echo "no piece of the puzzle in the editor's figure ($blue)"; exit 1; }
if xdotool search --onlyvisible --name '^TessoRumba$' >/dev/null 2>&1; then
    echo "a box or the splash came up with the editor"; exit 1
fi
stop_game
GAME_PID=""

# 2b. Names the file system has that are not UTF-8 (Latin-1 bytes, as an old disk or archive may
# hold them): played from the command line without a message, and edited and saved back under
# the very same name, nothing else written beside it.
odd=$work/odd
mkdir "$odd"
latin=$(printf '%s/caf\xe9 plus.pzl' "$odd")
cp "$prefix/share/tessorumba/puzzles/plus.pzl" "$latin"
"$prefix/bin/tessorumba" "$latin" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
play=$(wait_window TessoRumba 30)
sleep 1
shot system_command_line_2b_latin_play
ids=$(xdotool search --onlyvisible --name '^TessoRumba$')
[[ $(wc -l <<<"$ids") == 1 && $(window_type "$ids") == NORMAL ]] \
    || { echo "a message box came up for a name that is not UTF-8"; cat "$SHOTS/${TEST_NAME}.log"; exit 1; }
if xdotool search --onlyvisible --name '^Select TessoRumba Puzzle$' >/dev/null 2>&1; then
    echo "the selection dialog came up instead of the puzzle"; exit 1
fi
stop_game
GAME_PID=""

mine_latin=$(printf '%s/m\xfcller.pzl' "$odd")
cp "$mine" "$mine_latin"
"$prefix/bin/tessorumba" --edit "$mine_latin" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
editor=$(wait_window "TessoRumba - Edit Mode" 30)
sleep 1
shot system_command_line_2c_latin_edit
blue=$(pixel system_command_line_2c_latin_edit 522 256)
IFS=, read -r r g b <<<"$blue"
(( b > r + 80 )) || { echo "the puzzle with a Latin-1 name is not in the editor ($blue)"; exit 1; }
if xdotool search --onlyvisible --name '^TessoRumba$' >/dev/null 2>&1; then
    echo "a box came up with the editor"; exit 1
fi
window_geometry "$editor"
editor_carry_x
click "$TARGET_X" "$TARGET_Y"
xdotool windowactivate --sync "$editor" key alt+f
sleep 0.3
xdotool key s                                          # File > Save
for _ in $(seq 100); do [[ $(stat -c %s "$mine_latin") == 455 ]] && break; sleep 0.1; done
shot system_command_line_2d_latin_saved
size=$(stat -c %s "$mine_latin")
[[ $size == 455 ]] || { echo "the save did not reach the Latin-1 name: $size bytes, expected 455 (two pieces)"; exit 1; }
[[ $(ls -A "$odd" | wc -l) == 2 ]] || { echo "other files beside the saved one:"; ls -A "$odd" | od -c | head; exit 1; }
stop_game
GAME_PID=""

# 3. A file that is not a puzzle: the message box, then the start of play as usual.
bad="$work/broken.pzl"
printf 'TessoRumba/Kelvo Software/ but nothing after\n' >"$bad"
open_with_gio "$bad"
sleep 1
shot system_command_line_3_message
box=$(xdotool search --onlyvisible --name '^TessoRumba$' | while read -r id; do
    if [[ $(window_type "$id") == DIALOG ]]; then echo "$id"; fi; done | tail -1)
[[ -n "$box" ]] || { echo "no message box for the broken file"; exit 1; }
xdotool windowactivate --sync "$box" key Return
wait_window "Select TessoRumba Puzzle" 20 >/dev/null
xdotool key Return
wait_gone "Select TessoRumba Puzzle"
sleep 0.5
shot system_command_line_4_usable
close_game
echo "system_command_line passed"

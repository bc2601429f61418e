#!/usr/bin/env bash
# An install into a temporary prefix runs from there: it reaches its splash window, finds its
# puzzles (the start puzzle and the selection dialog's Ok load without a complaint) and keeps the
# player's puzzles in the per-user data folder, never in the prefix, though root could write there.
TEST_NAME=system_install
source "$(dirname "$0")/lib.sh"

prefix=$(mktemp -d)
cleanup_prefix() { stop_game; rm -rf "$prefix"; }
trap cleanup_prefix EXIT
cmake --install "$TR_BUILD_DIR" --prefix "$prefix" >/dev/null
unset TESSORUMBA_PROGRAM_FILES
export XDG_DATA_HOME=$prefix/home-data
for f in bin/tessorumba share/tessorumba/puzzles/rocket.pzl share/tessorumba/tiles/tiles.jpg \
         share/tessorumba/help/index.html "share/tessorumba/Kelvo Software/Common Files/MIDI/Song/ode-to-joy.mid" \
         share/applications/org.example.TessoRumba.desktop share/icons/hicolor/48x48/apps/tessorumba.png; do
    [[ -e "$prefix/$f" ]] || { echo "not installed: $f"; exit 1; }
done
# Everything of the game's own under its data folder, nothing in a folder of the maker's beside it.
[[ ! -e "$prefix/share/Kelvo Software" ]] || { echo "the clips were installed outside share/tessorumba"; exit 1; }
[[ ! -e "$prefix/share/tessorumba/.tessorumba-build-tree" ]] || { echo "the build tree's marker was installed"; exit 1; }

start_game "$prefix/bin/tessorumba"
trap cleanup_prefix EXIT # start_game set its own; the prefix must go too
splash=$(wait_window TessoRumba)
shot system_install_1_splash
# The menu entry's StartupWMClass is the class the windows carry, so a dock groups them under it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/org.example.TessoRumba.desktop")
window_class() { xprop -id "$1" WM_CLASS | sed -nE 's/^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$/\1/p'; }
[[ -n $wm_class && $(window_class "$splash") == "$wm_class" ]] \
    || { echo "the menu entry's StartupWMClass '$wm_class' is not the window's class '$(window_class "$splash")'"; exit 1; }
xdotool windowactivate --sync "$splash" key Return
wait_window "Select TessoRumba Puzzle" >/dev/null
xdotool key Return
wait_gone "Select TessoRumba Puzzle"
sleep 0.5
shot system_install_2_play
play=$(xdotool search --onlyvisible --name '^TessoRumba$' | head -1)
[[ $(window_class "$play") == "$wm_class" ]] || { echo "the play window's class is '$(window_class "$play")'"; exit 1; }
# No complaint box: the puzzle was found and read.
[[ $(xdotool search --onlyvisible --name '^TessoRumba$' | wc -l) == 1 ]] || { echo "a message box is up"; exit 1; }
[[ ! -e "$prefix/share/tessorumba/User" ]] || { echo "the installed program made $prefix/share/tessorumba/User (uid $(id -u))"; exit 1; }
[[ -d "$XDG_DATA_HOME/Kelvo Software/TessoRumba/User" ]] || { echo "no User folder in the per-user data folder"; exit 1; }
xdotool key alt+F4
wait_exit 10
echo "system_install passed"

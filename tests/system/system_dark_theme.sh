#!/usr/bin/env bash
# The real program under a dark desktop palette, as qt6ct hands it to every Qt program (its
# "darker" scheme with Fusion): the splash's version, notice and links, and the play window's menu
# bar on its lavender, stay readable (4.5:1), while the selection dialog follows the dark palette
# with its five tab captions whole.
TEST_NAME=system_dark_theme
source "$(dirname "$0")/lib.sh"
HERE=$(dirname "$0")
scheme=/usr/share/qt6ct/colors/darker.conf
[[ -f "$scheme" ]] || { echo "qt6ct is not installed (scripts/deps --tests): skipped"; exit 77; }

work=$(mktemp -d)
cleanup() { stop_game; rm -rf "$work"; }
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
export QT_QPA_PLATFORMTHEME=qt6ct

# readable <shot> <what> <left> <top> <width> <height>: the text there stands 4.5:1 from its background.
readable() {
    local ratio back text
    read -r ratio back text < <(python3 "$HERE/text_contrast.py" "$SHOTS/$1.png" "$3" "$4" "$5" "$6")
    echo "$2: $ratio:1, $text on $back"
    python3 -c "import sys; sys.exit(0 if $ratio >= 4.5 else 1)" || { echo "$2 is unreadable"; exit 1; }
}

"$TR_BUILD_DIR/bin/tessorumba" >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!
splash=$(wait_window TessoRumba 60)
window_geometry "$splash"
xdotool mousemove 1 1
shot system_dark_theme_1_splash
# Twips of the design at 15 a pixel: the version line, the notice and the row of link captions.
readable system_dark_theme_1_splash "splash version" $((WX + 5040 / 15)) $((WY + 840 / 15)) $((1812 / 15)) $((252 / 15))
readable system_dark_theme_1_splash "splash notice" $((WX + 3180 / 15)) $((WY + 1140 / 15)) $((3672 / 15)) $((312 / 15))
readable system_dark_theme_1_splash "splash links" $((WX + 1080 / 15)) $((WY + 4140 / 15)) $((5952 / 15)) $((192 / 15))

# Play: the play window, and over it the selection dialog in the desktop's dark colours.
xdotool windowactivate --sync "$splash" key Return
dialog=$(wait_window "Select TessoRumba Puzzle" 60)
window_geometry "$dialog"
shot system_dark_theme_2_selection
read -r _ back _ < <(python3 "$HERE/text_contrast.py" "$SHOTS/system_dark_theme_2_selection.png" "$WX" "$WY" "$WW" "$WH")
echo "selection dialog: mostly $back"
[[ "$back" == "#222020" || "$back" == "#3d3d3d" ]] || { echo "the dark palette did not reach the game"; exit 1; }
# The five tab captions whole: a caption the style cuts to its label area keeps its 12 pixels of
# padding a side round what is left of it, whole ones fill their compact tabs.
read -r -a gaps < <(python3 "$HERE/tab_captions.py" "$SHOTS/system_dark_theme_2_selection.png" \
    $((WX + 60 / 15)) $((WY + 60 / 15 + 5)) $((3740 / 15)) 14)
echo "gaps between the tab captions: ${gaps[*]}"
[[ ${#gaps[@]} -eq 4 ]] || { echo "not five tab captions"; exit 1; }
for gap in "${gaps[@]}"; do
    ((gap < 16)) || { echo "a tab caption is cut"; exit 1; }
done
readable system_dark_theme_2_selection "selection Ok button" $((WX + 4140 / 15)) $((WY + 60 / 15)) $((1095 / 15)) $((375 / 15))
xdotool key Escape
wait_gone "Select TessoRumba Puzzle"

play=$(wait_window TessoRumba 20)
window_geometry "$play"
shot system_dark_theme_3_play
readable system_dark_theme_3_play "play window menu bar" "$WX" "$WY" 200 18
echo "system_dark_theme passed"

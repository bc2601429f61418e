#!/usr/bin/env bash
# The real program at scale 1 and at scale 2 on the same X display: once with QT_SCALE_FACTOR=2
# and once on a screen that says it has 192 dots per inch (Xft.dpi), as a real HiDPI screen does.
# The splash, the selection dialog, the play window with a piece carried, the finished dialog and
# the editor: at scale 2 each dialog is twice as large in screen pixels, its layout unchanged in
# device-independent pixels (the play window and the editor fill the screen at any scale), and the
# board's hand cursor is twice as large with its hot spot still on the fingertip (read back from
# the X server). Screenshots of each window at 1x and 2x side by side, for looking at.
TEST_NAME=system_hidpi
source "$(dirname "$0")/lib.sh"
HERE=$(dirname "$0")
host="$TR_BUILD_DIR/tests/play_host"

# A screen of 192 dpi for the last pass, through the X resources Qt reads (Xft.dpi); only on a
# display that has none of its own, so that none are lost.
passes="1 2 dpi"
if xprop -root RESOURCE_MANAGER | grep -q '='; then
    echo "the display has X resources of its own: no pass at 192 dpi"
    passes="1 2"
fi
restore() {
    stop_game
    [[ $passes == "1 2 dpi" ]] && xprop -root -remove RESOURCE_MANAGER
    return 0
}
trap restore EXIT

# launch <program> [args...]: in the background, its output in the screenshots folder.
launch() {
    "$@" >"$SHOTS/${TEST_NAME}_${tag}_$(basename "$1").log" 2>&1 &
    GAME_PID=$!
}

# window_shot <id> <name>: a screenshot of the window's client area alone; sets WX WY WW WH.
window_shot() {
    window_geometry "$1"
    shot "$2" >/dev/null
    convert "$SHOTS/$2.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$SHOTS/$2.png"
    echo "screenshot $SHOTS/$2.png (${WW}x${WH})"
}

# twice <what> <1x size> <2x size>: the 2x window is twice the 1x one, give or take a pixel or
# two of rounding per side.
twice() {
    local what=$1 w1 h1 w2 h2
    read -r w1 h1 <<<"$2"
    read -r w2 h2 <<<"$3"
    if ((w2 < 2 * w1 - 4 || w2 > 2 * w1 + 4 || h2 < 2 * h1 - 4 || h2 > 2 * h1 + 4)); then
        echo "$what: ${w1}x${h1} at scale 1 but ${w2}x${h2} at scale 2"
        exit 1
    fi
}

# hand_cursor <scale>: the cursor the server shows is the hand drawn at that scale, the pixel under
# its hot spot opaque (the fingertip), and the hot spot where the 1x one lies, scaled.
hand_cursor() {
    local s=$1 w h xhot yhot alpha
    # The board sets its cursor once the pointer's move reaches it: wait for a cursor of that size.
    for _ in $(seq 50); do
        read -r w h xhot yhot alpha < <(python3 "$HERE/cursor_image.py")
        ((w == 32 * s)) && break
        sleep 0.1
    done
    echo "cursor at scale $s: ${w}x${h}, hot spot ($xhot, $yhot), opacity there $alpha"
    if ((w != 32 * s || h != 32 * s)); then
        echo "the hand cursor is ${w}x${h} at scale $s"
        exit 1
    fi
    if ((xhot < 12 * s - 1 || xhot > 12 * s + 1 || yhot > 2 * s)) || ((alpha < 128)); then
        echo "the hand cursor's hot spot ($xhot, $yhot) is not on its fingertip at scale $s"
        exit 1
    fi
}

declare -A size
for pass in $passes; do
    unset QT_SCALE_FACTOR
    scale=$pass
    if [[ $pass == 2 ]]; then
        export QT_SCALE_FACTOR=2
    elif [[ $pass == dpi ]]; then
        scale=2
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
    fi
    tag=${pass}x
    [[ $pass == dpi ]] && tag=192dpi

    launch "$TR_BUILD_DIR/bin/tessorumba"
    splash=$(wait_window TessoRumba 60)
    window_shot "$splash" "system_hidpi_${tag}_1_splash"
    size[splash$pass]="$WW $WH"
    xdotool windowactivate --sync "$splash" key Return
    select=$(wait_window "Select TessoRumba Puzzle")
    sleep 0.5
    window_shot "$select" "system_hidpi_${tag}_2_select"
    size[select$pass]="$WW $WH"
    xdotool key Return
    wait_gone "Select TessoRumba Puzzle"
    play=$(wait_window TessoRumba)
    window_geometry "$play"
    shot "system_hidpi_${tag}_play_whole" >/dev/null
    # A piece in the panel, the left fifth of the window below its menu bar: the hand over it.
    read -r px py < <(python3 "$HERE/find_piece.py" "$SHOTS/system_hidpi_${tag}_play_whole.png" "$WX" \
        "$((WY + 30 * scale))" "$((WW / 5))" "$((WH - 40 * scale))")
    xdotool mousemove "$((px + 1))" "$py"
    sleep 0.3
    xdotool mousemove "$px" "$py"
    sleep 0.5
    hand_cursor "$scale"
    click "$px" "$py"
    xdotool mousemove $((WX + WW * 3 / 5)) $((WY + WH / 2))
    sleep 0.5
    window_shot "$play" "system_hidpi_${tag}_3_play"
    size[play$pass]="$WW $WH"
    rm -f "$SHOTS/system_hidpi_${tag}_play_whole.png"
    stop_game

    # The finished dialog, over a play window whose pieces the host laid.
    launch "$host" --select "tiny box" --easy --finished --quit-after 60000
    finished=$(wait_window "Congratulations!" 60)
    sleep 0.5
    window_shot "$finished" "system_hidpi_${tag}_4_finished"
    size[finished$pass]="$WW $WH"
    stop_game

    launch "$TR_BUILD_DIR/bin/tessorumba" --edit
    editor=$(wait_window "TessoRumba - Edit Mode.*" 60)
    sleep 0.5
    window_shot "$editor" "system_hidpi_${tag}_5_editor"
    size[editor$pass]="$WW $WH"
    stop_game
done
restore
trap - EXIT

# The play window and the editor fill the screen at every scale; the dialogs keep their
# designed sizes.
for window in splash select finished; do
    twice "the $window window (QT_SCALE_FACTOR=2)" "${size[${window}1]}" "${size[${window}2]}"
    [[ -z "${size[${window}dpi]:-}" ]] || twice "the $window window (192 dpi)" "${size[${window}1]}" "${size[${window}dpi]}"
done

# Side by side for looking at: 1x, then 2x, then 192 dpi.
for shot in 1_splash 2_select 3_play 4_finished 5_editor; do
    files=("$SHOTS/system_hidpi_1x_$shot.png" "$SHOTS/system_hidpi_2x_$shot.png")
    [[ -f "$SHOTS/system_hidpi_192dpi_$shot.png" ]] && files+=("$SHOTS/system_hidpi_192dpi_$shot.png")
    convert "${files[@]}" -background '#808080' -gravity north +append "$SHOTS/system_hidpi_side_by_side_$shot.png"
    echo "screenshot $SHOTS/system_hidpi_side_by_side_$shot.png"
done
echo "system_hidpi passed"

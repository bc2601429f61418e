#!/usr/bin/env bash
# Made puzzles in the real program: the puzzle of the day (Novice) from the selection dialog,
# solved by hints alone, its check mark then shown under "Other"; then "New puzzle..." at each
# grade, each played at once and kept in the player's folder. Keys and screenshots only.
TEST_NAME=system_day_puzzle
source "$(dirname "$0")/lib.sh"
here=$(dirname "$0")

work=$(mktemp -d)
user="$TR_BUILD_DIR/share/tessorumba/User"
mkdir -p "$user"
before=$(ls -A "$user")
# The build tree's player folder is shared with other tests: only what this run made goes again.
cleanup() {
    stop_game
    local f
    while IFS= read -r f; do
        [[ -n "$f" ]] && ! grep -qxF -- "$f" <<<"$before" && rm -f -- "$user/$f"
    done < <(ls -A "$user")
    rm -rf "$work"
}
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
today=$(date +%F)

# wait_file <glob> [seconds] [but not this file]: prints the first file of the player's folder matching it.
wait_file() {
    local glob=$1 limit=${2:-60} except=${3:-} f i IFS= # the names have spaces: globbed, never split
    for ((i = 0; i < limit * 10; i++)); do
        for f in "$user"/$glob; do
            [[ -f "$f" && "$f" != "$except" ]] && { echo "$f"; return 0; }
        done
        sleep 0.1
    done
    echo "no file $glob in the player's folder" >&2
    return 1
}

# choose_grade <0..3>: the grade box by its mnemonic, then its entry.
choose_grade() {
    xdotool key alt+g Home
    for _ in $(seq "$1"); do xdotool key Down; done
}

marks() {
    python3 "$here/colour_box.py" "$SHOTS/$1.png" "$FX" "$FY" "$FW" "$FH" "$2" "$3" "$4"
}
# wait_marks <shot> <present|absent>: screenshots until the hint's gold is on the figure board (or gone).
wait_marks() {
    local name=$1 want=$2 n
    for _ in $(seq 40); do
        shot "$name" >/dev/null
        read -r n _ < <(marks "$name" 255 215 0)
        if [[ $want == present && $n -gt 0 ]] || [[ $want == absent && $n -eq 0 ]]; then
            echo "screenshot $SHOTS/$name.png"
            return 0
        fi
    done
    echo "the hint marks never became $want ($name)" >&2
    return 1
}

start_game
trap cleanup EXIT # after start_game's own
splash=$(wait_window TessoRumba 60)
xdotool windowactivate --sync "$splash" key Return
select=$(wait_window "Select TessoRumba Puzzle")
xdotool windowactivate --sync "$select"
shot system_day_puzzle_1_select
choose_grade 0
xdotool key alt+d
day=$(wait_file "Puzzle of the day $today (Novice).pzl")
wait_gone "Select TessoRumba Puzzle" 60
play=$(wait_window TessoRumba)
xdotool windowactivate --sync "$play"
window_geometry "$play"
FX=$((WX + WW / 5)) FY=$((WY + 30)) FW=$((WW - WW / 5)) FH=$((WH - 30))
shot system_day_puzzle_2_day

# Hints alone, three steps a piece (where, how it lies, put there), until the finished window.
solved=""
for round in $(seq 8); do
    xdotool key F3
    wait_marks "system_day_puzzle_3_r${round}_cell" present
    xdotool key ctrl+h
    xdotool key F3
    if wait_window "Congratulations!" 3 >/dev/null 2>&1; then
        shot system_day_puzzle_4_finished
        solved=$round
        break
    fi
    wait_marks "system_day_puzzle_3_r${round}_moved" absent
done
[[ -n "$solved" ]] || { echo "hints alone did not finish the puzzle of the day"; exit 1; }
echo "the puzzle of the day solved by hints in $solved rounds"

# "Another puzzle" (the ring moved to it from the first choice, and Space), then the "Other" tab: the day's puzzle with its check mark.
finished=$(wait_window "Congratulations!")
xdotool windowactivate --sync "$finished" key Right space
select=$(wait_window "Select TessoRumba Puzzle")
xdotool windowactivate --sync "$select"
window_geometry "$select"
# "Other", the last of the five tabs fitted to the 249 pixels of the tab control.
click $((WX + 228)) $((WY + 12))
# A click on the list's empty part takes the selection's tint off the picture.
click $((WX + 200)) $((WY + 200))
shot system_day_puzzle_5_other
read -r green _ < <(python3 "$here/colour_box.py" "$SHOTS/system_day_puzzle_5_other.png" "$WX" "$WY" $((WW * 3 / 4)) $((WH * 3 / 4)) 24 150 48)
[[ $green -gt 0 ]] || { echo "no check mark under Other after solving the puzzle of the day"; exit 1; }

# "New puzzle..." at each grade: made, kept, played; F2 brings the dialog back.
grades=(Novice Easy Intermediate Expert)
for g in 0 1 2 3; do
    xdotool windowactivate --sync "$select"
    choose_grade "$g"
    shot "system_day_puzzle_6_${grades[$g]}_asked"
    xdotool key alt+n
    made=$(wait_file "* (${grades[$g]}).pzl" 120 "$day")
    wait_gone "Select TessoRumba Puzzle" 60
    play=$(wait_window TessoRumba)
    xdotool windowactivate --sync "$play"
    shot "system_day_puzzle_7_${grades[$g]}_played"
    echo "New puzzle (${grades[$g]}): $(basename "$made")"
    rm -f -- "$made" # so the next grade's file is told apart, and the folder is left as it was
    xdotool key F2
    select=$(wait_window "Select TessoRumba Puzzle")
done
xdotool windowactivate --sync "$select" key Escape
wait_gone "Select TessoRumba Puzzle"

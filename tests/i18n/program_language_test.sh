#!/usr/bin/env bash
# The real program picks its language from the environment as a desktop session sets it: its
# --help (no display needed) shows the game's text and Qt's own in the language chosen.
set -u
game=$TR_BUILD_DIR/bin/tessorumba
failed=0

# LANGUAGE LC_ALL LANG | a text of the game's | one of Qt's ("-" for English)
cases=(
    "- - de_DE.UTF-8|Öffnet das Puzzle im Puzzle-Editor.|Zeigt Hilfe zu den Kommandozeilenoptionen an."
    "- - fr_FR.UTF-8|Ouvre le puzzle dans l'éditeur de puzzles.|-"
    "- - es_ES.UTF-8|Abre el puzle en el editor de puzles.|-"
    "- - de_AT.UTF-8|Öffnet das Puzzle im Puzzle-Editor.|-"
    "- de_DE.UTF-8 fr_FR.UTF-8|Öffnet das Puzzle im Puzzle-Editor.|-"
    "it:fr - it_IT.UTF-8|Ouvre le puzzle dans l'éditeur de puzzles.|-"
    "en:de - de_DE.UTF-8|Open the puzzle in the puzzle editor.|Displays help on commandline options."
    "- - it_IT.UTF-8|Open the puzzle in the puzzle editor.|Displays help on commandline options."
    "- - C|Open the puzzle in the puzzle editor.|-"
)
for c in "${cases[@]}"; do
    IFS='|' read -r vars game_text qt_text <<<"$c"
    read -r language lc_all lang <<<"$vars"
    env=(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang")
    [[ $language != - ]] && env+=(LANGUAGE="$language")
    [[ $lc_all != - ]] && env+=(LC_ALL="$lc_all")
    out=$("${env[@]}" "$game" --help 2>&1)
    for want in "$game_text" "$qt_text"; do
        [[ $want == - ]] && continue
        if ! grep -qF -- "$want" <<<"$out"; then
            echo "FAIL with $vars: no \"$want\" in:"; echo "$out"; failed=1
        fi
    done
done
exit $failed

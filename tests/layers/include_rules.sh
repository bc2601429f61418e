#!/bin/bash
# Checks that the layers include only what lies below them.
# include_rules.sh <source root> <Qt include folder>...: the Qt folders are those of QtGui and
# QtWidgets, whose headers the model and the puzzle format must not include.
set -u
root=$1
shift
qt_gui_dirs=("$@")
status=0

# Lists the project includes ("folder/file.h") of the C++ files under the given folders.
includes() {
    local dir
    for dir in "$@"; do
        [ -d "$root/$dir" ] || continue
        grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$root/$dir"
    done
}

# forbid <what> <pattern of included paths> <folders>...
forbid() {
    local what=$1 pattern=$2
    shift 2
    local hits
    hits=$(includes "$@" | grep -E "#[[:space:]]*include[[:space:]]*[<\"]($pattern)/")
    if [ -n "$hits" ]; then
        echo "$what:"
        echo "$hits" | sed "s|^$root/|    |"
        status=1
    fi
}

forbid "lower layers include the shell or the windows" 'shell|play|editor' model puzzlefile board sound platform core
forbid "the bottom layer includes a layer above it" 'model|solver|progress|puzzlefile|board|sound' core
forbid "the puzzle files include the board" 'board' puzzlefile
# The generator sits on the solver, the model and the puzzle format; nothing below it uses it.
forbid "a lower layer includes the generator" 'generator' model solver progress puzzlefile board sound platform core
forbid "the generator includes a layer above the solver" 'progress|platform|core|board|sound|play|editor|shell' generator

# The solver and the generator are plain C++: no Qt at all.
qt_hits=$(includes solver generator | grep -E '#[[:space:]]*include[[:space:]]*<Q')
if [ -n "$qt_hits" ]; then
    echo "the solver or the generator includes Qt:"
    echo "$qt_hits" | sed "s|^$root/|    |"
    status=1
fi

# The model and the puzzle format stay free of Qt's GUI.
gui_hits=""
while IFS= read -r line; do
    header=$(echo "$line" | sed -E 's/.*#[[:space:]]*include[[:space:]]*<([^>]+)>.*/\1/')
    for dir in "${qt_gui_dirs[@]}"; do
        if [ -e "$dir/$header" ] || [ "${header%%/*}" = "$(basename "$dir")" ]; then
            gui_hits+="    ${line#"$root"/}"$'\n'
            break
        fi
    done
done < <({ includes model; grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$root"/puzzlefile/puzzle_format.* /dev/null; } \
         | grep -E '#[[:space:]]*include[[:space:]]*<Q')
if [ -n "$gui_hits" ]; then
    echo "the model or the puzzle format includes Qt GUI headers:"
    printf '%s' "$gui_hits"
    status=1
fi

[ $status -eq 0 ] && echo "the layers include only what lies below them"
exit $status

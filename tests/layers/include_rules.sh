#!/bin/bash
# Checks that the layers include only what lies below them, and that the board leaves X11 to the
# platform layer.
# include_rules.sh <source root> <Qt include folder>...: the Qt folders are those of QtGui and
# QtWidgets, whose headers the layers without widgets must not include, not even through a project
# header they include.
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

forbid "lower layers include the shell or the windows" 'shell|play|editor' model puzzlefile rules board sound kit platform core
forbid "the bottom layer includes a layer above it" 'model|solver|progress|puzzlefile|rules|board|sound|kit' core
forbid "the puzzle files include the board" 'board' puzzlefile
# The two windows stand side by side under the shell: neither includes the other or the shell.
forbid "the play window includes the editor or the shell" 'editor|shell' play
forbid "the editor includes the play window or the shell" 'play|shell' editor
# The rules lie below every widget layer.
forbid "the rules include a layer with widgets" 'board|sound|kit' rules
# The generator sits on the solver, the model and the puzzle format; nothing below it uses it.
forbid "a lower layer includes the generator" 'generator' model solver progress puzzlefile rules board sound kit platform core
forbid "the generator includes a layer above the solver" 'progress|platform|core|rules|board|sound|kit|play|editor|shell' generator
forbid "the board includes X11 or xcb (its fast path is the platform's)" 'xcb|X11' board

# Nor does it link them, or reach the X connection through Qt's native interface.
x11_links=$(grep -niE 'xcb|x11' "$root/board/CMakeLists.txt" 2>/dev/null)
x11_native=$(grep -rnE --include='*.h' --include='*.cpp' 'QX11Application|xcb_[a-z_]+' "$root/board" 2>/dev/null)
if [ -n "$x11_native" ]; then
    echo "the board talks to X11 itself:"
    echo "$x11_native" | sed "s|^$root/|    |"
    status=1
fi
if [ -n "$x11_links" ]; then
    echo "the board links X11 or xcb:"
    echo "$x11_links" | sed "s|^|    board/CMakeLists.txt:|"
    status=1
fi

# The thumbnailer reads the puzzle format and draws; it never takes in the game's layers.
forbid "the thumbnailer includes a layer above the puzzle format" 'model|solver|generator|progress|platform|core|rules|board|sound|kit|play|editor|shell' thumbnailer

# The solver and the generator are plain C++: no Qt at all.
qt_hits=$(includes solver generator | grep -E '#[[:space:]]*include[[:space:]]*<Q')
if [ -n "$qt_hits" ]; then
    echo "the solver or the generator includes Qt:"
    echo "$qt_hits" | sed "s|^$root/|    |"
    status=1
fi

# The project headers a file includes (paths below the root): "folder/file.h", or "file.h" beside it.
project_includes() {
    local file=$1 dir inc
    dir=$(dirname "$file")
    sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$root/$file" | while read -r inc; do
        if [ -f "$root/$dir/$inc" ]; then
            echo "$dir/$inc"
        elif [ -f "$root/$inc" ]; then
            echo "$inc"
        fi
    done
}

# True when the Qt header belongs to QtGui or QtWidgets.
gui_header() {
    local header=$1 dir
    for dir in "${qt_gui_dirs[@]}"; do
        if [ -e "$dir/$header" ] || [ "${header%%/*}" = "${dir##*/}" ]; then
            return 0
        fi
    done
    return 1
}

# The model, the solver, the progress record, the rules, the puzzle format and the carry stay free of
# Qt's GUI and widgets, also in the headers of other layers they include.
declare -A reached=()
pending=()
for dir in model solver progress rules; do
    [ -d "$root/$dir" ] || continue
    while IFS= read -r f; do pending+=("${f#"$root"/}"); done \
        < <(find "$root/$dir" -name '*.h' -o -name '*.cpp' | sort)
done
for f in "$root"/puzzlefile/puzzle_format.* "$root"/board/carry.*; do
    [ -f "$f" ] && pending+=("${f#"$root"/}")
done
while [ ${#pending[@]} -gt 0 ]; do
    f=${pending[0]}
    pending=("${pending[@]:1}")
    [ -n "${reached[$f]:-}" ] && continue
    reached[$f]=1
    while IFS= read -r inc; do
        [ -z "${reached[$inc]:-}" ] && pending+=("$inc")
    done < <(project_includes "$f")
done
gui_hits=""
for f in $(printf '%s\n' "${!reached[@]}" | sort); do
    while IFS= read -r line; do
        header=${line#*<}
        header=${header%%>*}
        gui_header "$header" && gui_hits+="    $f:$line"$'\n'
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$root/$f")
done
if [ -n "$gui_hits" ]; then
    echo "the model, solver, progress, rules, puzzle format or carry reach Qt GUI or widget headers:"
    printf '%s' "$gui_hits"
    status=1
fi

# The carry sits below the board's widgets: of the project it includes only the model and the
# rounding rule.
carry_hits=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root"/board/carry.* /dev/null \
             | grep -vE '#[[:space:]]*include[[:space:]]*"(carry\.h|model/[^"]+|platform/rounding\.h)"')
if [ -n "$carry_hits" ]; then
    echo "the carry includes more of the project than the model:"
    echo "$carry_hits" | sed "s|^$root/|    |"
    status=1
fi

[ $status -eq 0 ] && echo "the layers include only what lies below them"
exit $status

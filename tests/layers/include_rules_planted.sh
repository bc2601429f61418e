#!/bin/bash
# The include check must refuse each kind of wrong include: a copy of the tree with one planted fault
# per rule, checked one at a time.
set -u
check=$1
root=$2
shift 2
qt_gui_dirs=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
plant() {
    local file=$1 line=$2
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    cp -r "$root"/{model,solver,generator,puzzlefile,board,sound,platform,core} "$work/tree"/
    echo "$line" >> "$work/tree/$file"
    if bash "$check" "$work/tree" "${qt_gui_dirs[@]}" > "$work/out"; then
        echo "not refused: $line in $file"
        failures=1
    elif ! grep -qF "$file" "$work/out"; then
        echo "refused without naming $file:"
        cat "$work/out"
        failures=1
    fi
}

plant board/pentowindow.cpp '#include "shell/help_requests.h"'
plant sound/basKelvoMusic.cpp '#include "play/frmMain.h"'
plant core/program_folders.cpp '#include "board/pentowindow.h"'
plant puzzlefile/puzzle_format.cpp '#include "board/board_properties.h"'
plant model/pentogrid.cpp '#include <QImage>'
plant puzzlefile/puzzle_format.h '#include <QtGui/QColor>'
plant solver/solver.cpp '#include "generator/generator.h"'
plant generator/generator.cpp '#include "core/shared_values.h"'
plant generator/shapes.cpp '#include <QString>'
exit $failures

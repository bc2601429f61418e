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
    cp -r "$root"/{model,solver,generator,progress,puzzlefile,rules,board,sound,kit,platform,core,play,editor,shell,thumbnailer} \
        "$work/tree"/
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

plant board/pentowindow.cpp '#include "shell/frmSplash.h"'
plant kit/undo_menu.cpp '#include "play/play_undo.h"'
plant play/frmMain.cpp '#include "editor/frmEdit.h"'
plant play/frmOpen.cpp '#include "shell/basStartup.h"'
plant editor/frmEdit.cpp '#include "play/frmMain.h"'
plant editor/editor_bench.cpp '#include "shell/main.h"'
plant rules/solution_counter.cpp '#include "kit/window_registry.h"'
plant rules/hint_runner.cpp '#include <QWidget>'
plant thumbnailer/silhouette.cpp '#include "core/program_folders.h"'
plant rules/progress_store.h '#include <QtGui/QPixmap>'
plant progress/progress_record.h '#include <QColor>'
# Reached only through a header of another layer that the rules include.
plant platform/file_system.h '#include <QWidget>'
plant sound/basKelvoMusic.cpp '#include "play/frmMain.h"'
plant core/program_folders.cpp '#include "board/pentowindow.h"'
plant puzzlefile/puzzle_format.cpp '#include "board/board_properties.h"'
plant model/pentogrid.cpp '#include <QImage>'
plant puzzlefile/puzzle_format.h '#include <QtGui/QColor>'
plant solver/solver.cpp '#include "generator/generator.h"'
plant generator/generator.cpp '#include "core/shared_values.h"'
plant generator/shapes.cpp '#include <QString>'
plant board/carry.cpp '#include <QWidget>'
plant board/carry.h '#include "board/board_surface.h"'
plant board/board_surface.cpp '#include <xcb/xcb.h>'
plant board/pentowindow.h '#include <X11/Xlib.h>'
plant board/CMakeLists.txt 'target_link_libraries(tr_board PRIVATE PkgConfig::XCB)'
plant board/board_renderer.h 'inline auto* x11() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); }'
exit $failures

#!/bin/bash
# The library graph check must refuse each kind of drift between the README and CMake: a copy of the
# README and the build files with one planted fault each, checked one at a time.
# library_graph_planted.sh <check> <source root>
set -u
check=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# plant <file> <library the check must name> <python expression turning the text s into the fault>
plant() {
    local file=$1 library=$2 change=$3
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    (cd "$root" && cp --parents README.md */CMakeLists.txt "$work/tree"/)
    python3 -c "import sys; p = sys.argv[1]; s = open(p).read(); t = $change; assert t != s, 'nothing planted'; open(p, 'w').write(t)" \
        "$work/tree/$file" || { echo "could not plant in $file"; failures=1; return; }
    if python3 "$check" "$work/tree" > "$work/out"; then
        echo "not refused: $change in $file"
        failures=1
    elif ! grep -qF "$library" "$work/out"; then
        echo "refused without naming $library:"
        cat "$work/out"
        failures=1
    fi
}

python3 "$check" "$root" >/dev/null || { echo "the tree itself does not pass"; python3 "$check" "$root"; exit 1; }
# A link CMake has that the README leaves out; one the README has that CMake does not.
plant board/CMakeLists.txt tr_board "s.replace('PRIVATE tr_core)', 'PRIVATE tr_core tr_kit)')"
plant README.md tr_platform "s.replace('ALSA, xcb and xcb-shm', 'ALSA')"
plant README.md tr_kit "s.replace('| \`tr_kit\` | \`kit/\` | \`tr_platform\`', '| \`tr_kit\` | \`kit/\` | \`tr_sound\`, \`tr_platform\`')"
# A library said to be built in another folder, or not in the table at all.
plant README.md tr_carry "s.replace('| \`tr_carry\` | \`board/\`', '| \`tr_carry\` | \`play/\`')"
plant README.md tr_sound "'\n'.join(l for l in s.split('\n') if not l.startswith('| \`tr_sound\`'))"
# The stairs: a library in a row no higher than one it links.
plant README.md tr_play "s.replace('play/, editor/               tr_play       tr_editor', 'play/, editor/               tr_editor').replace('tr_kit        tr_board', 'tr_kit        tr_play   tr_board')"
exit $failures

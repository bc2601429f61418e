#!/usr/bin/env bash
# The editor against files that fail: a save onto a full disk (a full tmpfs when root, else a file
# size limit of 0 with SIGXFSZ ignored) must say so and keep the old file; recent entries that point
# at /dev/zero and at a FIFO must give a message at once; the editor stays usable throughout.
TEST_NAME=system_files
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d "$TR_BUILD_DIR/system_files.XXXXXX")
disk="$work/disk"
mkdir -p "$disk"
mounted=""
cleanup() {
    stop_game
    [[ -n "$mounted" ]] && umount -l "$disk" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# TR_FULL_DISK=limit tries the file size limit also as root.
if [[ $(id -u) == 0 && "${TR_FULL_DISK:-}" != limit ]]; then
    mount -t tmpfs -o size=64k tmpfs "$disk"
    mounted=yes
    mode=tmpfs
else
    mode=limit
fi

# The player's earlier puzzle: one I at 2, 2 on a background matrix.
python3 - "$disk/mine.pzl" <<'EOF'
import struct, sys
cells = [-1] * 196
body = b"TessoRumba/Kelvo Software/" + struct.pack("<iii", 1, 1, 7) + b"U"
body += struct.pack("<196h", *cells) + struct.pack("<i", 1) + struct.pack("<5h", 1, 2, 2, 0, 0)
open(sys.argv[1], "wb").write(body)
EOF
cp "$disk/mine.pzl" "$work/original.pzl"
if [[ $mode == tmpfs ]]; then
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
fi
fifo="$work/pipe.pzl"
mkfifo "$fifo"

config="$XDG_CONFIG_HOME/Kelvo Software"
mkdir -p "$config"
cat >"$config/TessoRumba.conf" <<EOF
[Recent%20Puzzles]
Recent1=$disk/mine.pzl
Recent2=/dev/zero
Recent3=$fifo
EOF

# Started here rather than by start_game: the file size limit must hold for the program alone.
(
    trap '' XFSZ
    [[ $mode == limit ]] && ulimit -f 0
    exec "$TR_BUILD_DIR/bin/tessorumba"
) >"$SHOTS/${TEST_NAME}.log" 2>&1 &
GAME_PID=$!

splash=$(wait_window TessoRumba)
window_geometry "$splash"
click $((WX + 5376 / 15 + 12)) $((WY + 3600 / 15 + 12))
editor=$(wait_window "TessoRumba - Edit Mode")
wait_gone TessoRumba
window_geometry "$editor"

# Recent entry 1, the player's puzzle.
xdotool windowactivate --sync "$editor" key alt+f
sleep 0.3
xdotool key 1
sleep 0.5
shot system_files_1_opened

# Add the X in the middle of the field, then File > Save onto the full disk.
editor_carry_x
click "$TARGET_X" "$TARGET_Y"
xdotool mousemove $((WX + 60)) $((WY + WH - 60))
xdotool windowactivate --sync "$editor" key alt+f
sleep 0.3
xdotool key s
wait_window TessoRumba 10 >/dev/null
shot system_files_2_full_disk
cmp "$work/original.pzl" "$disk/mine.pzl" || { echo "the old file changed on a failed save"; exit 1; }
leftover=$(ls -A "$disk" | grep -vxE 'mine\.pzl|filler' || true)
[[ -z "$leftover" ]] || { echo "left behind on the disk: $leftover"; exit 1; }
xdotool key Return
wait_gone TessoRumba 10
game_running || { echo "the program ended after the failed save"; exit 1; }

# recent_refused <entry> <screenshot>: opens a recent entry; the unsaved change is given up (No),
# then the file's message comes at once and is answered.
recent_refused() {
    xdotool windowactivate --sync "$editor" key alt+f
    sleep 0.3
    xdotool key "$1"
    wait_window TessoRumba 10 >/dev/null
    xdotool key alt+n
    sleep 0.5
    wait_window TessoRumba 10 >/dev/null
    shot "$2"
    xdotool key Return
    wait_gone TessoRumba 10
}

# Recent entry 2, /dev/zero, then entry 3, a FIFO nobody writes to: each a message at once, not a
# frozen window.
recent_refused 2 system_files_3_dev_zero
game_running || { echo "the program ended on /dev/zero"; exit 1; }
recent_refused 3 system_files_4_fifo

# Still usable: the player's puzzle opens again, and the editor closes without a question.
xdotool windowactivate --sync "$editor" key alt+f
sleep 0.3
xdotool key 1
sleep 0.3
if xdotool search --onlyvisible --name "^TessoRumba\$" >/dev/null 2>&1; then
    xdotool key alt+n
fi
sleep 0.5
shot system_files_5_usable
xdotool windowactivate --sync "$editor" key alt+F4
wait_exit 15
cmp "$work/original.pzl" "$disk/mine.pzl" || { echo "the old file changed"; exit 1; }
echo "system_files passed ($mode)"

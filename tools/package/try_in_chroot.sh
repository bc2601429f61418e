#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 made with debootstrap, starts the game there
# from its installed menu entry on the host's X display (as an ordinary user), takes screenshots,
# removes the package again and checks that nothing of it is left. Needs root, debootstrap and a
# running X display with xdotool; the Debian archive must be reachable.
# Usage: tools/package/try_in_chroot.sh <package.deb> <output folder for screenshots and logs>
set -euo pipefail
deb=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
: "${DISPLAY:?needs an X display}"
[[ $(id -u) -eq 0 ]] || { echo "needs root (debootstrap, chroot)"; exit 1; }

work=$(mktemp -d /var/tmp/tessorumba-chroot.XXXXXX)
root=$work/root
mounted=()
launcher="" game=""
# Only what this script started is stopped, by its process id: other games on the machine run on.
cleanup() {
    if [[ -n "$game" ]]; then kill -9 "$game" 2>/dev/null || true; fi
    if [[ -n "$launcher" ]]; then kill "$launcher" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true; fi
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
bind() { mkdir -p "$root$1"; mount --bind "$1" "$root$1"; mounted+=("$root$1"); }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$out/debootstrap.log" 2>&1
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$root/proc"; mounted+=("$root/proc")
bind /dev
bind /tmp/.X11-unix

cp "$deb" "$root/tmp/"
echo "apt install ./$(basename "$deb")"
in_root apt-get update -q >"$out/apt.log" 2>&1
in_root apt-get install -y -q "/tmp/$(basename "$deb")" >>"$out/apt.log" 2>&1
in_root dpkg -L tessorumba | sort >"$out/installed-files.txt"
in_root useradd --create-home player

# The command the menu would run: the Exec line of the installed entry, field codes left out.
desktop=/usr/share/applications/org.example.TessoRumba.desktop
exec_line=$(sed -n 's/^Exec=//p' "$root$desktop" | sed 's/ *%[fFuU]//g')
echo "menu entry runs: $exec_line"
chroot "$root" su - player -c "DISPLAY=$DISPLAY $exec_line" >"$out/game.log" 2>&1 &
launcher=$!

# wait_window <title>: the window of that title of a program inside this chroot, not of another
# game on the same display.
wait_window() {
    local id pid
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            pid=$(xdotool getwindowpid "$id" 2>/dev/null || true)
            if [[ -n "$pid" && "$(readlink "/proc/$pid/root" 2>/dev/null)" == "$root" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "window '$1' did not appear" >&2
    return 1
}
splash=$(wait_window TessoRumba)
game=$(xdotool getwindowpid "$splash")
sleep 0.5
import -window root "$out/1_splash.png"
xdotool windowactivate --sync "$splash" key Return
wait_window "Select TessoRumba Puzzle" >/dev/null
sleep 0.5
import -window root "$out/2_select.png"
xdotool key Return
sleep 1.5
import -window root "$out/3_play.png"
[[ -d "$root/home/player/.local/share/Kelvo Software/TessoRumba/User" ]] ||
    { echo "no User folder in the player's home"; exit 1; }
[[ ! -e "$root/usr/share/tessorumba/User" ]] || { echo "the game wrote /usr/share/tessorumba/User"; exit 1; }
xdotool key alt+F4
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { echo "the game did not end after alt+F4"; exit 1; }
game=""
wait "$launcher" 2>/dev/null || true
launcher=""

echo "apt remove --purge tessorumba"
in_root apt-get remove --purge -y -q tessorumba >>"$out/apt.log" 2>&1
left=()
while read -r f; do
    [[ -f "$root$f" ]] && left+=("$f")
done <"$out/installed-files.txt"
if [[ ${#left[@]} -gt 0 ]]; then
    echo "left behind after removal: ${left[*]}"
    exit 1
fi
[[ ! -e "$root/usr/share/tessorumba" ]] || { echo "/usr/share/tessorumba is still there"; exit 1; }
echo "installed, started from the menu entry, removed cleanly; screenshots in $out"

#!/usr/bin/env bash
# A .pzl file as a file manager sees an install of the game: GIO knows its type and the type's
# icon, which is installed; the installed .thumbnailer entry names that type, and its Exec line, run
# as GNOME's and Xfce's file managers run it, draws the picture; stored in the thumbnail cache as the
# freedesktop thumbnail rules say, GIO hands it out as the file's valid thumbnail.
# Usage: file_manager_view.sh <build folder> [folder to keep the thumbnail in]
set -euo pipefail
build=$1 keep=${2:-}
for tool in gio update-mime-database python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps --tests)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
export XDG_DATA_HOME=$prefix/share XDG_DATA_DIRS=$prefix/share XDG_CACHE_HOME=$work/cache
update-mime-database "$prefix/share/mime"

puzzle="$work/big house.pzl"
cp "$prefix/share/tessorumba/puzzles/big house.pzl" "$puzzle"
type=$(gio info -a standard::content-type "$puzzle" | sed -n 's/.*standard::content-type: //p')
[[ $type == application/x-tessorumba-puzzle ]] || { echo "the file is of type '$type'"; exit 1; }
icons=$(gio info -a standard::icon "$puzzle" | sed -n 's/.*standard::icon: //p')
icon=${icons%%,*}
[[ $icon == application-x-tessorumba-puzzle ]] || { echo "the type's first icon is '$icon' ($icons)"; exit 1; }
for size in 16 48 256; do
    f=$prefix/share/icons/hicolor/${size}x${size}/mimetypes/$icon.png
    [[ -f $f ]] || { echo "no icon $f"; exit 1; }
done

entry=$prefix/share/thumbnailers/tessorumba.thumbnailer
[[ -f $entry ]] || { echo "no $entry"; exit 1; }
python3 - "$entry" "$type" "$puzzle" "$XDG_CACHE_HOME" <<'PY'
import configparser, hashlib, os, shlex, struct, subprocess, sys, urllib.parse, zlib

entry, mime, path, cache = sys.argv[1:5]
keys = configparser.ConfigParser(interpolation=None)
keys.read(entry)
section = keys["Thumbnailer Entry"]
if mime not in section["MimeType"].split(";"):
    sys.exit(f"the entry does not name {mime}: {section['MimeType']}")
if not os.access(section["TryExec"], os.X_OK):
    sys.exit(f"TryExec {section['TryExec']} is not a program")

# What a file manager does: each %-field of the split Exec line becomes one argument.
uri = "file://" + urllib.parse.quote(os.path.abspath(path))
out = os.path.join(cache, "new.png")
os.makedirs(cache, exist_ok=True)
fields = {"%s": "256", "%i": path, "%u": uri, "%o": out, "%%": "%"}
argv = [fields.get(a, a) for a in shlex.split(section["Exec"])]
subprocess.run(argv, check=True, timeout=120)
png = open(out, "rb").read()
assert png.startswith(b"\x89PNG\r\n\x1a\n"), "not a PNG"
width, height = struct.unpack(">II", png[16:24])
if max(width, height) != 256:
    sys.exit(f"a {width} x {height} picture for a size of 256")

# Into the cache under the MD5 of the address, with the address and the file's time in it.
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
text = b"".join(chunk(b"tEXt", k + b"\0" + v.encode()) for k, v in
                ((b"Thumb::URI", uri), (b"Thumb::MTime", str(int(os.stat(path).st_mtime)))))
large = os.path.join(cache, "thumbnails", "large")
os.makedirs(large, exist_ok=True)
name = os.path.join(large, hashlib.md5(uri.encode()).hexdigest() + ".png")
open(name, "wb").write(png[:33] + text + png[33:])
os.remove(out)
PY
info=$(gio info -a thumbnail::path,thumbnail::is-valid "$puzzle")
grep -q "thumbnail::is-valid: TRUE" <<<"$info" || { echo "GIO does not take the thumbnail: $info"; exit 1; }
thumb=$(sed -n 's/.*thumbnail::path: //p' <<<"$info")
[[ -f $thumb ]] || { echo "GIO names no thumbnail file: $info"; exit 1; }
[[ -z $keep ]] || cp "$thumb" "$keep/file_manager_thumbnail.png"
echo "$info"
echo "file_manager_view passed"

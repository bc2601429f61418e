#!/usr/bin/env bash
# Draws the thumbnailer's pictures of the built-in puzzles on one sheet, with their names.
# Usage: tools/package/thumbnail_sheet.sh <build folder> <out.png>   (needs ImageMagick's montage)
set -euo pipefail
build=$1 out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$src"/data/puzzles/*.pzl; do
    "$build/bin/tessorumba-thumbnailer" -s 128 "$f" "$work/$(basename "$f" .pzl).png"
done
out=$(realpath -m "$out")
(cd "$work" && montage -label '%t' -font Liberation-Sans -pointsize 13 -background white \
    -geometry 128x128+10+8 -tile 9x -depth 8 ./*.png "$out")

#!/usr/bin/env bash
# The manual page documents every option the program's --help prints, and no other, and names the
# file argument. Usage: manual_page_options.sh <program> <manual page source>
set -euo pipefail
program=$1 page=$2

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help)
# The options of --help: the dashed words at the start of its "Options:" lines.
from_help=$(sed -n '/^Options:/,/^$/p' <<<"$help" | sed -nE 's/^  +(-[^ ]+( -[^ ]+)?)  .*/\1/p' \
    | tr -d ',' | tr ' ' '\n' | sort -u)
# The options of the page: the dashed words of each entry's tag (the line after .TP) under OPTIONS.
from_page=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed -n '/^\.TP/{n;p}' | sed 's/\\-/-/g' \
    | { grep -oE '(^|[ "])--?[a-z][a-z-]*' || true; } | tr -d ' "' | sort -u)
[[ -n "$from_help" ]] || { echo "no options read from --help:"; echo "$help"; exit 1; }
if [[ "$from_help" != "$from_page" ]]; then
    echo "the manual page's options differ from --help's (< --help, > page):"
    diff <(echo "$from_help") <(echo "$from_page") || true
    exit 1
fi
# --help's positional argument ("file") has an entry of its own, and the synopsis shows it.
grep -q '^Arguments:' <<<"$help" || { echo "--help names no argument"; exit 1; }
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed -n '/^\.TP/{n;p}' | grep -q '^\.I file' \
    || { echo "the manual page has no entry for the file argument"; exit 1; }
sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$page" | grep -q 'file' || { echo "the synopsis lacks the file argument"; exit 1; }
echo "manual page options: $(tr '\n' ' ' <<<"$from_page")"

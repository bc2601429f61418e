#!/usr/bin/env bash
# Time from starting the program to its splash window being visible, median of several runs.
# Usage: bench/system/startup_time.sh <program> [runs]   (needs DISPLAY, e.g. an Xvfb with openbox)
set -euo pipefail
program=${1:?program}
runs=${2:-9}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data "$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^TessoRumba$' >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    kill "$pid"; wait "$pid" 2>/dev/null || true
    sleep 0.3
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sorted")
echo "runs (ms): ${times[*]}"
echo "median time to the splash window: ${median} ms"

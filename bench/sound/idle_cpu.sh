#!/usr/bin/env bash
# The sound's idle cost, measured on a private PulseAudio server with a null sink (no sound card
# needed; with norewinds it takes audio in 50 ms blocks rather than 2 s ones, nearer to what a
# sound card asks): CPU and wake-ups of a process in the 30 s after one refused-drop clip, against
# one that played nothing, and the first note's latency (LATENCY=N runs, default none).
# Usage: bench/sound/idle_cpu.sh <build dir> [seconds]
set -euo pipefail
build=${1:?usage: idle_cpu.sh <build dir> [seconds]}
seconds=${2:-30}
bench=$build/bin/bench_sound_idle
[[ -x $bench ]] || bench=$(find "$build" -name bench_sound_idle -type f -perm -u+x | head -1)
[[ -x $bench ]] || { echo "bench_sound_idle not built in $build" >&2; exit 1; }
command -v pulseaudio >/dev/null || { echo "needs pulseaudio (Debian package pulseaudio)" >&2; exit 1; }

dir=$(mktemp -d)
pid=""
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
mkdir -p "$dir/home" "$dir/runtime"
HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime PULSE_RUNTIME_PATH=$dir/runtime \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=idle_bench norewinds=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >"$dir/pulse.log" 2>&1 &
pid=$!
for _ in $(seq 100); do [[ -S $dir/native ]] && break; sleep 0.05; done
[[ -S $dir/native ]] || { echo "PulseAudio did not start:" >&2; cat "$dir/pulse.log" >&2; exit 1; }
export PULSE_SERVER=unix:$dir/native

echo "== no clip played"
"$bench" --drivers pulseaudio --seconds "$seconds" --no-clip
echo "== one clip played"
"$bench" --drivers pulseaudio --seconds "$seconds" ${LATENCY:+--latency "$LATENCY"}

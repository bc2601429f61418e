#!/usr/bin/env bash
# Times `tr_solve --count` as whole processes on the classic problems, on one thread and on its
# default threads, beside the peer solvers in $TR_SOLVER_PEERS, all in one paired hyperfine run.
# Prints wall time and CPU time (user + system) of each, and the ratios ours / peer.
# Usage: bench/solver/whole_process.sh TR_SOLVE [OTHER_TR_SOLVE] [-- extra tr_solve options]
# The peers folder (see bench/solver/README.md): one executable per peer, run as `NAME PROBLEM`,
# or with the arguments on the line of NAME.args that starts with the problem's name.
set -euo pipefail

binaries=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
    binaries+=("$(realpath "$1")")
    shift
done
[[ "${1:-}" == "--" ]] && shift
extra=("$@")
if [[ ${#binaries[@]} -eq 0 ]]; then
    echo "usage: $0 TR_SOLVE [OTHER_TR_SOLVE] [-- extra tr_solve options]" >&2
    exit 2
fi
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 2; }

peers=()
if [[ -n "${TR_SOLVER_PEERS:-}" ]]; then
    [[ -d "$TR_SOLVER_PEERS" ]] || { echo "TR_SOLVER_PEERS=$TR_SOLVER_PEERS is not a folder" >&2; exit 2; }
    for f in "$TR_SOLVER_PEERS"/*; do
        [[ -f "$f" && -x "$f" && "$f" != *.args ]] && peers+=("$(realpath "$f")")
    done
    [[ ${#peers[@]} -gt 0 ]] || { echo "no executable peer in $TR_SOLVER_PEERS" >&2; exit 2; }
else
    echo "TR_SOLVER_PEERS is not set: timing tr_solve alone" >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'EOF'
import sys
work = sys.argv[1]
def write(name, w, h, holes=()):
    rows = [''.join('.' if (x, y) in holes else '#' for x in range(w)) for y in range(h)]
    open(f"{work}/{name}", "w").write("\n".join(rows) + "\n")
write("6x10", 10, 6)
write("5x12", 12, 5)
write("4x15", 15, 4)
write("3x20", 20, 3)
write("8x8-centre", 8, 8, {(3, 3), (3, 4), (4, 3), (4, 4)})
EOF

# A peer's command line for a problem: its .args line, or the problem's name.
peer_command() {
    local peer=$1 problem=$2
    if [[ -f "$peer.args" ]]; then
        local line
        line=$(grep -m1 "^$problem " "$peer.args" || true)
        [[ -n "$line" ]] || { echo "$peer.args has no line for $problem" >&2; exit 1; }
        echo "$peer ${line#"$problem "}"
    else
        echo "$peer $problem"
    fi
}

# problem and its count up to symmetry
problems=("6x10 2339" "5x12 1010" "4x15 368" "3x20 2" "8x8-centre 65")
commands=()
labels=()
for b in "${binaries[@]}"; do
    labels+=("$(basename "$b") 1 thread" "$(basename "$b") threads")
done
for p in "${peers[@]}"; do
    labels+=("$(basename "$p")")
done
for p in "${problems[@]}"; do
    read -r name want <<<"$p"
    for b in "${binaries[@]}"; do
        for threads in "--threads 1" ""; do
            cmd="$b --count --pieces FILNPTUVWXYZ $threads ${extra[*]} $work/$name"
            got=$($cmd | grep -o '^[0-9]* tilings' || true)
            [[ "$got" == "$want tilings" ]] || { echo "$cmd: '$got', want $want" >&2; exit 1; }
            commands+=("$cmd")
        done
    done
    for peer in "${peers[@]}"; do
        cmd=$(peer_command "$peer" "$name")
        # The peer prints its count somewhere in its output, as a number of its own.
        $cmd | grep -qw "$want" || { echo "$cmd: does not print $want" >&2; exit 1; }
        commands+=("$cmd")
    done
done
# hyperfine's warnings about outliers would bury the table; they are shown when it fails.
hyperfine -N --warmup 3 --min-runs 20 --export-json "$work/times.json" "${commands[@]}" >/dev/null 2>"$work/hyperfine.log" \
    || { cat "$work/hyperfine.log" >&2; exit 1; }

python3 - "$work/times.json" "${#binaries[@]}" "${#peers[@]}" "${labels[@]}" -- "${problems[@]}" <<'EOF'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
ours, peers = int(sys.argv[2]), int(sys.argv[3])
split = sys.argv.index("--")
labels = sys.argv[4:split]
problems = [p.split()[0] for p in sys.argv[split + 1:]]
per = 2 * ours + peers
def ms(x):
    return f"{1000 * x:.2f}"
columns = ["problem"] + [f"{l} CPU / wall (ms)" for l in labels]
for i in range(1, ours):
    columns.append(f"{labels[2 * i]} / {labels[0]} (CPU, wall)")
for p in range(peers):
    columns.append(f"{labels[2 * (ours - 1)]} / {labels[2 * ours + p]} (CPU, wall)")
columns.append(f"{labels[2 * (ours - 1) + 1]} CPU / {labels[2 * (ours - 1)]} CPU")
print("| " + " | ".join(columns) + " |")
print("|" + "---|" * len(columns))
for n, name in enumerate(problems):
    runs = results[n * per:(n + 1) * per]
    cpu = [r["user"] + r["system"] for r in runs]
    wall = [r["mean"] for r in runs]
    row = [name] + [f"{ms(c)} / {ms(w)}" for c, w in zip(cpu, wall)]
    for i in range(1, ours):
        row.append(f"{cpu[2 * i] / cpu[0]:.2f}, {wall[2 * i] / wall[0]:.2f}")
    last = 2 * (ours - 1)
    for p in range(peers):
        k = 2 * ours + p
        row.append(f"{cpu[last] / cpu[k]:.2f}, {wall[last] / wall[k]:.2f}")
    row.append(f"{cpu[last + 1] / cpu[last]:.2f}")
    print("| " + " | ".join(row) + " |")
EOF

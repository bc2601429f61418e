#!/usr/bin/env bash
# Times `tr_solve --count` as whole processes on the classic problems, on one thread and on its
# default threads, beside the peer solvers in $TR_SOLVER_PEERS, all in one paired run
# (bench/solver/paired_runs.py). Prints medians of wall time and CPU time (user + system) of each,
# and the ratios of each further tr_solve to the first, of the last to each peer and of its
# threads to its one thread.
# Usage: bench/solver/whole_process.sh TR_SOLVE [OTHER_TR_SOLVE...] [-- extra tr_solve options]
# TR_BENCH_RUNS: rounds (30). TR_BENCH_LARGE=1 adds the 9 x 9 box with a 3 x 2 hole and 15 pieces,
# ours only, TR_BENCH_LARGE_RUNS rounds (3). taskset pins it and its children to cores.
# The peers folder (see bench/solver/README.md): one executable per peer, run as `NAME PROBLEM`,
# or with the arguments on the line of NAME.args that starts with the problem's name.
set -euo pipefail
runs=${TR_BENCH_RUNS:-30}

binaries=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
    [[ -x "$1" ]] || { echo "$1 is not a program" >&2; exit 2; }
    binaries+=("$(realpath "$1")")
    shift
done
[[ "${1:-}" == "--" ]] && shift
extra=("$@")
if [[ ${#binaries[@]} -eq 0 ]]; then
    echo "usage: $0 TR_SOLVE [OTHER_TR_SOLVE...] [-- extra tr_solve options]" >&2
    exit 2
fi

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
write("9x9-hole", 9, 9, {(x, y) for x in range(3, 6) for y in range(4, 6)})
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

# problem, its count up to symmetry, its pieces
problems=("6x10 2339 FILNPTUVWXYZ" "5x12 1010 FILNPTUVWXYZ" "4x15 368 FILNPTUVWXYZ" "3x20 2 FILNPTUVWXYZ"
    "8x8-centre 65 FILNPTUVWXYZ")
labels=()
for b in "${binaries[@]}"; do
    labels+=("$(basename "$b") 1 thread" "$(basename "$b") threads")
done
for p in "${peers[@]}"; do
    labels+=("$(basename "$p")")
done
# One line per command for paired_runs.py: problem, label, expected output, command.
list_commands() {
    local name=$1 want=$2 pieces=$3 with_peers=$4 b threads peer i
    for b in "${binaries[@]}"; do
        for threads in "--threads 1" ""; do
            if [[ -n "$threads" ]]; then label="$(basename "$b") 1 thread"; else label="$(basename "$b") threads"; fi
            printf '%s\t%s\t%s\t%s\n' "$name" "$label" "${want:+(^|\\n)$want tilings}" \
                "$b --count --pieces $pieces $threads ${extra[*]} $work/$name"
        done
    done
    if [[ $with_peers == 1 ]]; then
        for peer in "${peers[@]}"; do
            # The peer prints its count somewhere in its output, as a number of its own.
            printf '%s\t%s\t%s\t%s\n' "$name" "$(basename "$peer")" "\\b$want\\b" "$(peer_command "$peer" "$name")"
        done
    fi
}
here=$(dirname "$(realpath "$0")")
{
    for p in "${problems[@]}"; do
        read -r name want pieces <<<"$p"
        list_commands "$name" "$want" "$pieces" 1
    done
} | python3 "$here/paired_runs.py" "$runs" >"$work/times.tsv"
# The 15-piece box with a hole, whose count takes seconds: ours alone, a few rounds.
if [[ -n "${TR_BENCH_LARGE:-}" ]]; then
    list_commands 9x9-hole "" YYYYILWZPVFXNUT 0 | python3 "$here/paired_runs.py" "${TR_BENCH_LARGE_RUNS:-3}" 0 >>"$work/times.tsv"
fi

python3 - "$work/times.tsv" "${#binaries[@]}" "${#peers[@]}" "$runs" "${labels[@]}" <<'EOF'
import sys
ours, peers, runs = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
labels = sys.argv[5:]
times, problems, outputs = {}, [], {}
for line in open(sys.argv[1]):
    problem, label, cpu, wall, output = line.rstrip("\n").split("\t")
    if problem not in problems:
        problems.append(problem)
    times[problem, label] = (float(cpu), float(wall))
    outputs[problem, label] = output
def cell(problem, label):
    t = times.get((problem, label))
    return f"{1000 * t[0]:.2f} / {1000 * t[1]:.2f}" if t else "-"
def ratio(problem, a, b):
    x, y = times.get((problem, a)), times.get((problem, b))
    return f"{x[0] / y[0]:.2f}, {x[1] / y[1]:.2f}" if x and y else "-"
print(f"Medians of {runs} interleaved rounds (9x9-hole: its own rounds); CPU is user + system time.")
print()
last = 2 * (ours - 1)
columns = ["problem"] + [f"{l} CPU / wall (ms)" for l in labels]
pairs = [(labels[2 * i], labels[0]) for i in range(1, ours)]
pairs += [(labels[last], labels[2 * ours + p]) for p in range(peers)]
pairs.append((labels[last + 1], labels[last]))
columns += [f"{a} / {b} (CPU, wall)" for a, b in pairs]
print("| " + " | ".join(columns) + " |")
print("|" + "---|" * len(columns))
for problem in problems:
    row = [problem] + [cell(problem, l) for l in labels] + [ratio(problem, a, b) for a, b in pairs]
    print("| " + " | ".join(row) + " |")
print()
print("Counts and nodes as printed by " + labels[last] + ":")
for problem in problems:
    print(f"- {problem}: {outputs.get((problem, labels[last]), '-')}")
EOF

#!/usr/bin/env bash
# Times `tr_solve --count` as whole processes on the classic problems (hyperfine, one paired run)
# and prints a table: each binary's mean, and the ratios to the first binary and to the fastest
# peer solver measured on the development machine (a Rust bitboard solver, whole processes).
# Usage: bench/solver/whole_process.sh TR_SOLVE [OTHER_TR_SOLVE] [-- extra tr_solve options]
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

# problem, expected count up to symmetry, the peer's whole-process seconds
problems=("6x10 2339 0.212" "5x12 1010 0.101" "4x15 368 0.021" "3x20 2 0.003" "8x8-centre 65 0.067")
commands=()
for p in "${problems[@]}"; do
    read -r name want _ <<<"$p"
    for b in "${binaries[@]}"; do
        got=$("$b" --count --pieces FILNPTUVWXYZ "${extra[@]}" "$work/$name" | grep -o '^[0-9]* tilings' || true)
        [[ "$got" == "$want tilings" ]] || { echo "$b on $name: '$got', want $want" >&2; exit 1; }
        commands+=("$b --count --pieces FILNPTUVWXYZ ${extra[*]} $work/$name")
    done
done
hyperfine -N --warmup 3 --min-runs 20 --export-json "$work/times.json" "${commands[@]}" >/dev/null

python3 - "$work/times.json" "${#binaries[@]}" "${problems[@]}" <<'EOF'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
count = int(sys.argv[2])
problems = [p.split() for p in sys.argv[3:]]
columns = ["problem"] + [f"binary {i + 1} (s)" for i in range(count)] + ["peer (s)"]
columns += [f"{i + 1} / 1" for i in range(1, count)] + [f"{count} / peer"]
print("| " + " | ".join(columns) + " |")
print("|" + "---|" * len(columns))
for n, (name, _, peer) in enumerate(problems):
    means = [results[n * count + i]["mean"] for i in range(count)]
    row = [name] + [f"{m:.4f}" for m in means] + [peer]
    row += [f"{means[i] / means[0]:.2f}" for i in range(1, count)]
    row.append(f"{means[-1] / float(peer):.2f}")
    print("| " + " | ".join(row) + " |")
EOF

#!/usr/bin/env bash
# Two builds of tr_bench_board paired in one run: each mode (offscreen, real X window) of each build
# in turn, round after round, and per benchmark the median over the rounds of each build's paired
# frame cost (the frame less the empty frame just before it) and their ratio, new / old.
#
#   bench/board/compare_boards.sh <old tr_bench_board> <new tr_bench_board> [rounds]
#
# The window mode needs DISPLAY. Lower ratios are faster; a move must not cost more than before.
set -euo pipefail
old=$1
new=$2
rounds=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

modes=(offscreen)
[[ -n "${DISPLAY:-}" ]] && modes+=(window)
filter='BM_(FloatingMove|PointerMove|FullRepaint)'
for ((round = 1; round <= rounds; ++round)); do
    for mode in "${modes[@]}"; do
        for build in old new; do
            exe=$old
            [[ $build == new ]] && exe=$new
            "$exe" --mode="$mode" --benchmark_filter="$filter" --benchmark_format=json \
                --benchmark_out="$work/$mode-$build-$round.json" >/dev/null 2>&1
        done
    done
done

python3 - "$work" "$rounds" "${modes[@]}" <<'EOF'
import json, statistics, sys
work, rounds, modes = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
for mode in modes:
    cost = {}
    for build in ("old", "new"):
        for r in range(1, rounds + 1):
            with open(f"{work}/{mode}-{build}-{r}.json") as f:
                for b in json.load(f)["benchmarks"]:
                    if b.get("aggregate_name") != "median":
                        continue
                    name = "/".join(p for p in b["run_name"].split("/") if ":" not in p)
                    cost.setdefault((name, build), []).append(b["paired_real_us"])
    print(f"{mode}: paired real time per frame in microseconds, median of {rounds} rounds (each a median of 7)")
    print(f"  {'benchmark':22} {'old':>8} {'new':>8} {'new/old':>8}")
    for name in sorted({n for n, _ in cost}):
        o = statistics.median(cost[(name, "old")])
        n = statistics.median(cost[(name, "new")])
        print(f"  {name:22} {o:8.1f} {n:8.1f} {n / o if o > 0 else 0:8.3f}")
EOF

#!/usr/bin/env python3
"""Times whole processes in interleaved rounds and prints medians of CPU and wall time.

Each round runs every command of a problem once, in an order shuffled anew each round (the same
at every call), so that a load that comes and goes on a shared machine falls on all of them alike
and none always follows the one that warmed the caches for it. CPU time is the child's user +
system time from wait4. A command's output goes to a file; the count each prints must be the same
in every round (and the expected one, where the problem names it).

Input on standard input, one line per command: PROBLEM<TAB>LABEL<TAB>EXPECTED<TAB>COMMAND, where
EXPECTED is a regular expression the output must match (empty: whatever the first round printed).
Arguments: ROUNDS [WARMUP].
"""
import os
import random
import re
import statistics
import sys
import tempfile
import time


def main():
    rounds = int(sys.argv[1])
    warmup = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    problems, rows = [], {}
    for line in sys.stdin:
        if not line.strip():
            continue
        problem, label, expected, command = line.rstrip("\n").split("\t")
        if problem not in rows:
            problems.append(problem)
            rows[problem] = []
        rows[problem].append({"label": label, "expected": expected, "argv": command.split(),
                              "cpu": [], "wall": [], "output": None})

    out = tempfile.NamedTemporaryFile(prefix="paired_runs.", delete=False)
    out.close()

    def run(cmd):
        fd = os.open(out.name, os.O_WRONLY | os.O_TRUNC)
        start = time.perf_counter()
        pid = os.posix_spawn(cmd["argv"][0], cmd["argv"], os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, fd, 1)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
        os.close(fd)
        text = open(out.name).read()
        if status != 0:
            sys.exit(f"{' '.join(cmd['argv'])}: exit status {status}")
        if cmd["expected"] and not re.search(cmd["expected"], text):
            sys.exit(f"{' '.join(cmd['argv'])}: output does not match {cmd['expected']!r}:\n{text}")
        # A peer that says its count in other words is checked against EXPECTED alone.
        counts = re.findall(r"\d+ tilings(?:, \d+ nodes)?|Found \d+ solutions", text) or ["-"]
        if cmd["output"] is None:
            cmd["output"] = counts
        elif counts != cmd["output"]:
            sys.exit(f"{' '.join(cmd['argv'])}: printed {counts}, before {cmd['output']}")
        return usage.ru_utime + usage.ru_stime, wall

    order = random.Random(1)
    try:
        for r in range(warmup + rounds):
            for problem in problems:
                cmds = list(rows[problem])
                order.shuffle(cmds)
                for cmd in cmds:
                    cpu, wall = run(cmd)
                    if r >= warmup:
                        cmd["cpu"].append(cpu)
                        cmd["wall"].append(wall)
    finally:
        os.unlink(out.name)

    for problem in problems:
        for cmd in rows[problem]:
            print("\t".join([problem, cmd["label"], f"{statistics.median(cmd['cpu']):.6f}",
                             f"{statistics.median(cmd['wall']):.6f}", " ".join(cmd["output"])]))


if __name__ == "__main__":
    main()

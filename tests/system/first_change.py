#!/usr/bin/env python3
"""Finds where two screenshots first differ within a region, in reading order.

Usage: first_change.py <before.png> <after.png> <left> <top> <width> <height>
Prints "x y" (screen pixels), or exits 1 when the region is the same in both."""
import subprocess
import sys


def pixels(path, left, top, width, height):
    ppm = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{left}+{top}", "+repage", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    return int(fields[1]), ppm[pos + 1:]


def main():
    left, top, width, height = (int(v) for v in sys.argv[3:7])
    w, a = pixels(sys.argv[1], left, top, width, height)
    _, b = pixels(sys.argv[2], left, top, width, height)
    for i in range(0, min(len(a), len(b)), 3):
        if a[i:i + 3] != b[i:i + 3]:
            p = i // 3
            print(left + p % w, top + p // w)
            return 0
    return 1


sys.exit(main())

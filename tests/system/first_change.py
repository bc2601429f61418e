#!/usr/bin/env python3
"""Finds where two screenshots first differ within a region, in reading order.

Usage: first_change.py <before.png> <after.png> <left> <top> <width> <height>
Prints "x y" (screen pixels), or exits 1 when the region is the same in both."""
import sys

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402


def pixels(path, left, top, width, height):
    w, _, data = screenshot_pixels.read(path, (left, top, width, height))
    return w, data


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

#!/usr/bin/env python3
"""Tells a window drawn after a dialog from one left blank: compares a region of two screenshots.

Usage: window_drawn.py <before.png> <after.png> <left> <top> <width> <height>
Prints "<share of the region in after's most common colour> <share of pixels that differ>", both
in per cent. A window whose client area is one plain cover reads close to 100 for the first."""
import sys
from collections import Counter

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402


def main():
    before, after = sys.argv[1:3]
    region = tuple(int(v) for v in sys.argv[3:7])
    w, h, old = screenshot_pixels.read(before, region)
    _, _, new = screenshot_pixels.read(after, region)
    pixels = w * h
    colours = Counter(new[i:i + 3] for i in range(0, len(new), 3))
    plain = colours.most_common(1)[0][1]
    differ = sum(1 for i in range(0, len(new), 3) if new[i:i + 3] != old[i:i + 3])
    print(f"{100 * plain / pixels:.1f} {100 * differ / pixels:.1f}")


main()

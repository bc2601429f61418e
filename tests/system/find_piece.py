#!/usr/bin/env python3
"""Finds a pentomino on a board in a screenshot region and prints the screen position of one of its
cells, as a player would spot a piece: a patch of texture unlike the board's own background.

Usage: find_piece.py <screenshot.png> <left> <top> <width> <height>
Prints "x y" (screen pixels), or exits 1 when the region holds no piece."""
import sys

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402
from collections import Counter


def main():
    path = sys.argv[1]
    left, top, width, height = (int(v) for v in sys.argv[2:6])
    w, h, data = screenshot_pixels.read(path, (left, top, width, height))

    def rgb(x, y):
        i = 3 * (y * w + x)
        return data[i], data[i + 1], data[i + 2]

    # The background is what most of the board shows; quantise so mottling counts as one colour.
    counts = Counter()
    for y in range(0, h, 3):
        for x in range(0, w, 3):
            r, g, b = rgb(x, y)
            counts[(r // 24, g // 24, b // 24)] += 1
    background = [k for k, _ in counts.most_common(3)]

    def unlike_background(x, y):
        r, g, b = rgb(x, y)
        if min(r, g, b) > 235:  # white outline
            return False
        q = (r // 24, g // 24, b // 24)
        return all(max(abs(q[i] - bg[i]) for i in range(3)) > 1 for bg in background)

    # A cell of a piece: a 9 x 9 patch wholly unlike the background.
    for y in range(6, h - 6, 2):
        for x in range(6, w - 6, 2):
            if all(unlike_background(x + dx, y + dy) for dx in (-4, 0, 4) for dy in (-4, 0, 4)):
                print(left + x, top + y)
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

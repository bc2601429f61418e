#!/usr/bin/env python3
"""Finds the one light grey piece (the X's marble) on a board of dark cells in a screenshot region
and prints the screen position of its middle: the centre of its light pixels, which for a piece as
symmetric as the X is its centre cell. Exits 1 when the region shows no such piece.

Usage: light_piece_at.py <screenshot.png> <left> <top> <width> <height>"""
import sys

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402


def main():
    path = sys.argv[1]
    left, top, width, height = (int(v) for v in sys.argv[2:6])
    w, h, data = screenshot_pixels.read(path, (left, top, width, height))
    def light(x, y):
        if not (0 <= x < w and 0 <= y < h):
            return False
        i = 3 * (y * w + x)
        r, g, b = data[i], data[i + 1], data[i + 2]
        # Light and grey: not the dark cells, not the lilac window, not the white outlines.
        return 170 < r < 250 and abs(r - g) < 16 and abs(r - b) < 16

    # Only pixels inside a light patch count, not the thin grey lines of frames.
    sx = sy = n = 0
    for y in range(h):
        for x in range(w):
            if light(x, y) and all(light(x + dx, y + dy) for dx, dy in ((-4, 0), (4, 0), (0, -4), (0, 4))):
                sx, sy, n = sx + x, sy + y, n + 1
    if n < 200:
        sys.exit(1)
    print(left + sx // n, top + sy // n)


main()

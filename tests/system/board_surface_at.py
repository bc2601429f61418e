#!/usr/bin/env python3
"""Finds a board's drawing surface in a screenshot, as the eye finds it: starting at a point left of
the board on the window's own colour, the first pixel of another colour to the right is the
surface's frame, and so on round it. The surface is 14 x 14 cells; its frame lies over its edge and
the cells start inside it. Prints "left top tile inside": the screen pixel where cell 0, 0 starts,
the cell size and the side of the square inside the frame (the frame, where the focus ring goes,
left out), or exits 1 when no such surface is there.

Usage: board_surface_at.py <screenshot.png> <x> <y>"""
import sys

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402

FRAME = 2
CELLS = 14


def main():
    path, x0, y0 = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    w, h, data = screenshot_pixels.read(path)

    def rgb(x, y):
        i = 3 * (y * w + x)
        return tuple(data[i:i + 3])

    outside = rgb(x0, y0)
    left = next((x for x in range(x0, w) if rgb(x, y0) != outside), None)
    if left is None:
        sys.exit(1)
    right = next((x for x in range(left, w) if rgb(x, y0) == outside), w) - 1
    middle = (left + right) // 2
    top = next((y for y in range(y0, -1, -1) if rgb(middle, y) == outside), -1) + 1
    bottom = next((y for y in range(y0, h) if rgb(middle, y) == outside), h) - 1
    width, height = right - left + 1, bottom - top + 1
    tile = width // CELLS
    if tile <= 0 or width != tile * CELLS or height != width:
        print(f"no square {CELLS} x {CELLS} surface at {left},{top}: {width} x {height}", file=sys.stderr)
        sys.exit(1)
    print(left + FRAME, top + FRAME, tile, width - 2 * FRAME)


main()

#!/usr/bin/env python3
"""Finds the pixels of one exact colour in a screenshot region, as the hint's marks draw them.

Usage: colour_box.py <screenshot.png> <left> <top> <width> <height> <r> <g> <b>
Prints "count left top right bottom firstx firsty" (screen pixels; all 0 when none): the box
around them and the first of them in reading order."""
import sys

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402


def main():
    path = sys.argv[1]
    left, top, width, height, r, g, b = (int(v) for v in sys.argv[2:9])
    w, h, data = screenshot_pixels.read(path, (left, top, width, height))
    want = bytes((r, g, b))
    count, x0, y0, x1, y1 = 0, w, h, -1, -1
    first = None
    for y in range(h):
        row = data[y * w * 3:(y + 1) * w * 3]
        i = row.find(want)
        while i >= 0:
            if i % 3 == 0:
                x = i // 3
                count += 1
                if first is None:
                    first = (x, y)
                x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
            i = row.find(want, i + 1)
    if count == 0:
        print("0 0 0 0 0 0 0")
    else:
        print(count, left + x0, top + y0, left + x1, top + y1, left + first[0], top + first[1])


main()

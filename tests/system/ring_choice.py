#!/usr/bin/env python3
"""Which of the finished dialog's four choices the focus ring is round, from a screenshot.

Usage: ring_choice.py <screenshot.png> <left> <top> <width> <r> <g> <b>
The dialog's client area starts at left, top and is width pixels wide (the designed 5988 twips).
Looks in the choices' band under the picture for pixels of that colour and prints "index count
left top right bottom", index 0 to 3 from the left, or "-1 0 0 0 0 0" when there are none."""
import sys

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402

DESIGN_WIDTH, PICTURE_BOTTOM, DESIGN_HEIGHT = 5988, 3000, 4260
# The captions' middles, in twips from the left.
CHOICES = [180 + 1215 / 2, 1620 + 1215 / 2, 3120 + 1215 / 2, 4620 + 1215 / 2]


def main():
    path = sys.argv[1]
    left, top, width, r, g, b = (int(v) for v in sys.argv[2:8])
    scale = width / DESIGN_WIDTH
    band_top = top + int(PICTURE_BOTTOM * scale) + 2
    band_height = int((DESIGN_HEIGHT - PICTURE_BOTTOM) * scale) - 2
    w, h, data = screenshot_pixels.read(path, (left, band_top, width, band_height))
    want = bytes((r, g, b))
    count, x0, y0, x1, y1 = 0, w, h, -1, -1
    for y in range(h):
        row = data[y * w * 3:(y + 1) * w * 3]
        i = row.find(want)
        while i >= 0:
            if i % 3 == 0:
                x = i // 3
                count += 1
                x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
            i = row.find(want, i + 1)
    if count == 0:
        print("-1 0 0 0 0 0")
        return
    middle = (x0 + x1) / 2 / scale
    index = min(range(4), key=lambda n: abs(CHOICES[n] - middle))
    print(index, count, left + x0, band_top + y0, left + x1, band_top + y1)


main()

#!/usr/bin/env python3
"""Finds the captions of a row of tabs in a screenshot and how much room each leaves on either side
before the next one. A style cuts a caption to the label area inside its tab's padding, so a cut
caption keeps wide gaps round what is left of it, while whole captions fill their compact tabs.
Prints "gap gap ..." between the captions' inks, left to right.

Usage: tab_captions.py <screenshot.png> <left> <top> <width> <height>
(the region: the tab row without its frame's top and bottom lines)"""
import sys
from collections import Counter

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402
from text_contrast import contrast  # noqa: E402


def main():
    path, region = sys.argv[1], tuple(int(v) for v in sys.argv[2:6])
    w, h, data = screenshot_pixels.read(path, region)
    rows = [[tuple(data[3 * (y * w + x):3 * (y * w + x) + 3]) for x in range(w)] for y in range(h)]
    back = Counter(p for row in rows for p in row).most_common(1)[0][0]
    text = max({p for row in rows for p in row}, key=lambda p: contrast(p, back))
    # Ink: nearer the text's colour than the background's. A column inked nearly top to bottom is
    # a tab's edge, not a letter.
    inked = []
    for x in range(w):
        n = sum(1 for y in range(h) if contrast(rows[y][x], text) < contrast(rows[y][x], back))
        inked.append(0 < n < h - 2)
    # Letters stand a pixel or two apart; captions further.
    words, start, last = [], None, None
    for x, ink in enumerate(inked):
        if not ink:
            continue
        if start is None or x - last > 3:
            if start is not None:
                words.append((start, last))
            start = x
        last = x
    if start is not None:
        words.append((start, last))
    print(" ".join(str(b[0] - a[1] - 1) for a, b in zip(words, words[1:])))


if __name__ == "__main__":
    main()

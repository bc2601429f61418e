#!/usr/bin/env python3
"""Measures a text in a screenshot as the eye reads it: the commonest colour of the region is what
lies behind the text, the pixel that stands out most from it is the text's own colour. Prints
"ratio background text" with the WCAG contrast ratio of the two (relative luminance).

Usage: text_contrast.py <screenshot.png> <left> <top> <width> <height>"""
import sys
from collections import Counter

sys.dont_write_bytecode = True  # the module beside us is imported from the source tree
import screenshot_pixels  # noqa: E402


def luminance(rgb):
    def channel(v):
        s = v / 255
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    path, region = sys.argv[1], tuple(int(v) for v in sys.argv[2:6])
    w, h, data = screenshot_pixels.read(path, region)
    pixels = [tuple(data[i:i + 3]) for i in range(0, 3 * w * h, 3)]
    back = Counter(pixels).most_common(1)[0][0]
    text = max(set(pixels), key=lambda p: contrast(p, back))
    print(f"{contrast(text, back):.2f} #{bytes(back).hex()} #{bytes(text).hex()}")


if __name__ == "__main__":
    main()

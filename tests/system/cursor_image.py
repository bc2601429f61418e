#!/usr/bin/env python3
"""Prints the X pointer's current cursor as the server holds it: "W H XHOT YHOT ALPHA", where
ALPHA is the opacity (0-255) of the cursor picture's pixel under the hot spot."""
import ctypes
import ctypes.util
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short), ("y", ctypes.c_short),
        ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong),
        ("pixels", ctypes.POINTER(ctypes.c_ulong)),
        ("atom", ctypes.c_ulong),
        ("name", ctypes.c_char_p),
    ]


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the X display")
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("the server gave no cursor image")
    c = image.contents
    alpha = 0
    if c.xhot < c.width and c.yhot < c.height:
        alpha = (c.pixels[c.yhot * c.width + c.xhot] >> 24) & 0xFF
    print(c.width, c.height, c.xhot, c.yhot, alpha)
    x11.XFree(image)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()

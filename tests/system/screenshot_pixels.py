"""Reads a screenshot's pixels for the test scripts beside it, through ImageMagick's convert."""
import subprocess


def read(path, region=None):
    """Returns (width, height, data): RGB triples in reading order, of the whole picture or of the
    region (left, top, width, height)."""
    crop = []
    if region:
        left, top, width, height = region
        crop = ["-crop", f"{width}x{height}+{left}+{top}", "+repage"]
    ppm = subprocess.run(["convert", path, *crop, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    # Binary PPM: "P6\n<w> <h>\n255\n" then the triples.
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    return int(fields[1]), int(fields[2]), ppm[pos + 1:]

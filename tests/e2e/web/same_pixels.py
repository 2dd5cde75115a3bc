#!/usr/bin/env python3
"""Compares a part of a screenshot with a picture, pixel for pixel, exactly.

Usage: same_pixels.py SHOT.png PICTURE.ppm LEFT TOP WIDTH HEIGHT
The part of SHOT at LEFT, TOP must equal the top-left WIDTH x HEIGHT pixels of PICTURE (binary
PPM, as djpeg writes it). Prints how many differ and the first few; exits 1 when any does.
Only the standard library: the screenshot's PNG is read with zlib.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is not a PNG file")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace != 0 or colour not in (2, 6):
        sys.exit(f"{path}: only 8-bit RGB or RGBA PNG without interlace is read here")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    rows, previous, at = [], bytearray(width * step), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + width * step])
        at += 1 + width * step
        for x in range(len(line)):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, step, rows


def read_ppm(path):
    magic, size, _, pixels = open(path, "rb").read().split(b"\n", 3)
    if magic != b"P6":
        sys.exit(f"{path} is not a binary PPM file")
    width, height = map(int, size.split())
    return width, height, pixels


def main():
    shot, picture = sys.argv[1], sys.argv[2]
    left, top, width, height = map(int, sys.argv[3:7])
    shot_width, shot_height, step, rows = read_png(shot)
    picture_width, picture_height, pixels = read_ppm(picture)
    if left + width > shot_width or top + height > shot_height:
        sys.exit(f"{shot} is {shot_width} x {shot_height}, too small for the part compared")
    if width > picture_width or height > picture_height:
        sys.exit(f"{picture} is {picture_width} x {picture_height}, too small")
    differ = []
    for y in range(height):
        for x in range(width):
            shown = bytes(rows[top + y][(left + x) * step:(left + x) * step + 3])
            at = (y * picture_width + x) * 3
            if shown != pixels[at:at + 3]:
                differ.append((x, y, shown.hex(), pixels[at:at + 3].hex()))
    print(f"{len(differ)} of {width * height} pixels differ")
    for x, y, shown, wanted in differ[:5]:
        print(f"  ({x}, {y}): shown {shown}, expected {wanted}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())

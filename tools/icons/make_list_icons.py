#!/usr/bin/env python3
"""Draws the 32 x 32 icons of the locked and restricted lists into views/locked/icons/: the
folder and file pictures are the folder tree's 16 x 16 ones doubled, the overlays (full access,
read-only, no access, padlock) are drawn in the lower left corner so that they sit on a row's
picture.

Run from the repository root: python3 tools/icons/make_list_icons.py
"""
import struct
from pathlib import Path

SIZE = 32
TREE = Path("views/folders/icons")
OUT = Path("views/locked/icons")


def read_icon(path):
    """The first image of a 32-bit .ico as rows of (b, g, r, a), top row first."""
    data = path.read_bytes()
    offset = struct.unpack_from("<I", data, 6 + 12)[0]
    width, height2, _, bits = struct.unpack_from("<iiHH", data, offset + 4)
    assert bits == 32, path
    height = height2 // 2
    pixels = data[offset + 40: offset + 40 + width * height * 4]
    rows = [[tuple(pixels[(y * width + x) * 4:(y * width + x) * 4 + 4]) for x in range(width)] for y in range(height)]
    return rows[::-1]


def write_icon(path, rows):
    size = len(rows)
    xor = b"".join(bytes(p) for row in rows[::-1] for p in row)
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in rows[::-1]:
        line = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22)
    path.write_bytes(directory + image)


def doubled(rows):
    return [[p for p in row for _ in (0, 1)] for row in rows for _ in (0, 1)]


def blank():
    return [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def rgb(r, g, b):
    return (b, g, r, 255)


def disc(rows, cx, cy, radius, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                rows[y][x] = colour


def box(rows, x0, y0, x1, y1, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            rows[y][x] = colour


def line(rows, points, width, colour):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        steps = int(max(abs(bx - ax), abs(by - ay)) * 4) + 1
        for i in range(steps + 1):
            t = i / steps
            disc(rows, ax + (bx - ax) * t, ay + (by - ay) * t, width / 2, colour)


def badge(colour):
    rows = blank()
    disc(rows, 8, 24, 8, rgb(255, 255, 255))
    disc(rows, 8, 24, 7, colour)
    return rows


def full_access():
    rows = badge(rgb(40, 160, 60))
    line(rows, [(4.0, 24.0), (7.0, 27.5), (12.5, 20.5)], 2.2, rgb(255, 255, 255))
    return rows


def read_only():
    rows = badge(rgb(40, 100, 210))
    box(rows, 7, 23, 9, 29, rgb(255, 255, 255))
    box(rows, 7, 19, 9, 21, rgb(255, 255, 255))
    return rows


def no_access():
    rows = badge(rgb(210, 40, 40))
    box(rows, 3, 23, 13, 26, rgb(255, 255, 255))
    return rows


def padlock():
    rows = blank()
    gold = rgb(200, 150, 30)
    for y in range(14, 22):
        for x in range(2, 15):
            d = ((x + 0.5 - 8.5) ** 2 + (y + 0.5 - 20) ** 2) ** 0.5
            if 3.0 <= d <= 5.0 and y < 20:
                rows[y][x] = gold
    box(rows, 2, 20, 15, 31, gold)
    box(rows, 7, 23, 10, 28, rgb(90, 60, 10))
    return rows


def locked_folder():
    rows = doubled(read_icon(TREE / "folder.ico"))
    lock = padlock()
    for y in range(SIZE):
        for x in range(SIZE):
            if lock[y][x][3]:
                rows[y][x] = lock[y][x]
    return rows


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name in ("folder", "folder_empty", "folder_hidden", "file", "file_hidden"):
        write_icon(OUT / f"{name}.ico", doubled(read_icon(TREE / f"{name}.ico")))
    write_icon(OUT / "overlay_full.ico", full_access())
    write_icon(OUT / "overlay_readonly.ico", read_only())
    write_icon(OUT / "overlay_noaccess.ico", no_access())
    write_icon(OUT / "overlay_padlock.ico", padlock())
    write_icon(OUT / "locked_folder.ico", locked_folder())


if __name__ == "__main__":
    main()

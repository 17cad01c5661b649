#!/usr/bin/env python3
"""Draws the console's splash picture: an 8-bit, run-length-encoded bitmap with its file header,
as the resource of type "DIB" wants it. Everything is drawn here from scratch: a night-blue
gradient, a padlock emblem and the product name in a blocky type of our own.

    python3 tools/splash/make_splash.py res/splash/Splash.bmp
"""
import struct
import sys

WIDTH, HEIGHT = 380, 200

# Palette: 0-127 the background gradient (top to bottom), 128-191 the emblem's gold ramp,
# 240 the text shadow, 255 white. Unused entries stay black.
GRADIENT, GOLD, SHADOW, WHITE = 0, 128, 240, 255


def palette():
    colours = [(0, 0, 0)] * 256
    for i in range(128):
        t = i / 127
        colours[GRADIENT + i] = (int(18 + 10 * t), int(32 + 70 * t), int(70 + 90 * t))
    for i in range(64):
        t = i / 63
        colours[GOLD + i] = (int(150 + 100 * t), int(110 + 90 * t), int(30 + 60 * t))
    colours[SHADOW] = (8, 14, 32)
    colours[WHITE] = (255, 255, 255)
    return colours


# The product name in a 5 x 7 grid per letter.
GLYPHS = {
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
}


def draw(pixels):
    # Background: one gradient step every few rows.
    for y in range(HEIGHT):
        pixels[y] = [GRADIENT + min(127, y * 128 // HEIGHT)] * WIDTH

    # Emblem: a padlock, its shackle a ring and its body a rounded block, shaded left to right.
    cx, top = 60, 58
    for y in range(HEIGHT):
        for x in range(WIDTH):
            dx, dy = x - cx, y - (top + 26)
            ring = 18 * 18 <= dx * dx + dy * dy <= 26 * 26 and y <= top + 34
            body = abs(dx) <= 30 and top + 34 <= y <= top + 84
            if ring or body:
                shade = min(63, max(0, (x - (cx - 30)) * 64 // 61))
                pixels[y][x] = GOLD + 63 - shade
            keyhole = (dx * dx + (y - (top + 54)) ** 2 <= 36) or (abs(dx) <= 2 and top + 54 <= y <= top + 70)
            if keyhole:
                pixels[y][x] = SHADOW

    # The name, scaled up, with a shadow one step down and right.
    scale, left, base = 6, 108, 64
    for offset, colour in ((3, SHADOW), (0, WHITE)):
        x0 = left + offset
        for letter in "Quorvex":
            for row, line in enumerate(GLYPHS[letter]):
                for col, cell in enumerate(line):
                    if cell != "#":
                        continue
                    for yy in range(scale):
                        for xx in range(scale):
                            pixels[base + offset + row * scale + yy][x0 + col * scale + xx] = colour
            x0 += 6 * scale


def rle8(pixels):
    """Encoded runs only (count, index), rows bottom-up, each row closed by 0 0, the picture by 0 1."""
    out = bytearray()
    for y in range(HEIGHT - 1, -1, -1):
        row = pixels[y]
        x = 0
        while x < WIDTH:
            run = 1
            while x + run < WIDTH and run < 255 and row[x + run] == row[x]:
                run += 1
            out += bytes((run, row[x]))
            x += run
        out += b"\x00\x00"
    out[-2:] = b"\x00\x01"
    return bytes(out)


def main(path):
    pixels = [None] * HEIGHT
    draw(pixels)
    data = rle8(pixels)
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette())
    off_bits = 14 + 40 + len(table)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 1, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", off_bits + len(data), 0, 0, off_bits)
    with open(path, "wb") as f:
        f.write(header + info + table + data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "res/splash/Splash.bmp")

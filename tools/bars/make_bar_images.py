#!/usr/bin/env python3
"""Draws the console's toolbar and view-bar images: one strip of 32 x 32 images per bar, in the
order of the bar's button table, written as 32-bit bitmaps with alpha into res/bars/.

Run from the repository root: python3 tools/bars/make_bar_images.py
"""
import math
import struct
import sys
from pathlib import Path

SIZE = 32
SS = 4  # supersampling per axis
N = SIZE * SS


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * N for _ in range(N)]

    def plot(self, x, y, colour):
        if 0 <= x < N and 0 <= y < N:
            self.px[y][x] = colour

    def shape(self, inside, colour):
        for y in range(N):
            fy = (y + 0.5) / SS
            for x in range(N):
                if inside((x + 0.5) / SS, fy):
                    self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour, r=0.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + r), x1 - r)
            cy = min(max(y, y0 + r), y1 - r)
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 1e-9
        self.shape(inside, colour)

    def circle(self, cx, cy, r, colour, inner=0.0):
        self.shape(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self.shape(inside, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
        self.shape(inside, colour)

    def pixels(self):
        """The image at its final size, averaged straight (not premultiplied) colour and alpha."""
        out = []
        for y in range(SIZE):
            row = []
            for x in range(SIZE):
                r = g = b = a = 0
                for sy in range(SS):
                    for sx in range(SS):
                        cr, cg, cb, ca = self.px[y * SS + sy][x * SS + sx]
                        r += cr * ca
                        g += cg * ca
                        b += cb * ca
                        a += ca
                if a:
                    row.append((r // a, g // a, b // a, a // (SS * SS)))
                else:
                    row.append((0, 0, 0, 0))
            out.append(row)
        return out


def rgba(hex_colour, a=255):
    v = int(hex_colour, 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, a)


BLUE, DARK = rgba("2D6CC0"), rgba("1F3A5F")
GREEN, RED, AMBER = rgba("2E9E4F"), rgba("C83A32"), rgba("E39B1B")
GOLD, GREY, WHITE = rgba("E8C04A"), rgba("7A8594"), rgba("FFFFFF")


def shield(c, colour):
    c.polygon([(16, 2), (28, 6), (27, 17), (16, 30), (5, 17), (4, 6)], colour)


def padlock(c, body):
    c.circle(16, 13, 8, GREY, inner=5)
    c.rect(5, 13, 27, 29, body, r=2)
    c.circle(16, 20, 2.5, DARK)
    c.rect(15, 20, 17, 25, DARK)


def no_entry(c):
    c.circle(16, 16, 13, RED, inner=9.5)
    c.line(8, 8, 24, 24, 4, RED)


def gear(c, colour):
    for k in range(8):
        a = k * math.pi / 4
        c.line(16, 16, 16 + 13 * math.cos(a), 16 + 13 * math.sin(a), 5, colour)
    c.circle(16, 16, 10, colour)
    c.circle(16, 16, 4, (0, 0, 0, 0))


def gpo_state(c):
    c.rect(4, 3, 24, 29, BLUE, r=2)
    c.rect(7, 7, 21, 9, WHITE)
    c.rect(7, 12, 21, 14, WHITE)
    c.rect(7, 17, 15, 19, WHITE)
    c.circle(24, 23, 7, GREEN)
    c.line(20.5, 23, 23, 25.5, 2.2, WHITE)
    c.line(23, 25.5, 27.5, 20.5, 2.2, WHITE)


def protect(c):
    shield(c, GREEN)
    c.line(10, 16, 14.5, 21, 3, WHITE)
    c.line(14.5, 21, 22, 11, 3, WHITE)


def pause(c):
    c.circle(16, 16, 14, AMBER)
    c.rect(10.5, 9, 14, 23, WHITE, r=1)
    c.rect(18, 9, 21.5, 23, WHITE, r=1)


def apply(c):
    c.line(5, 17, 13, 25, 5, GREEN)
    c.line(13, 25, 27, 7, 5, GREEN)


def wizard(c):
    c.line(5, 27, 19, 13, 4, DARK)
    star = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 8 if k % 2 == 0 else 3.4
        star.append((22 + r * math.cos(a), 10 + r * math.sin(a)))
    c.polygon(star, GOLD)


def password(c):
    padlock(c, GOLD)


def restrict(c):
    c.rect(5, 3, 21, 27, rgba("DCE3EC"), r=1.5)
    c.rect(8, 8, 18, 10, GREY)
    c.rect(8, 13, 18, 15, GREY)
    c.circle(22, 22, 8.5, RED)
    c.rect(17, 20.5, 27, 23.5, WHITE)


def settings(c):
    gear(c, GREY)


def locked(c):
    padlock(c, BLUE)


def restricted(c):
    no_entry(c)


def folders(c):
    c.rect(3, 7, 14, 12, rgba("D9A520"), r=1.5)
    c.rect(3, 10, 29, 27, GOLD, r=2)


def filters(c):
    c.polygon([(3, 5), (29, 5), (19, 17), (19, 27), (13, 30), (13, 17)], BLUE)


def trusted(c):
    c.circle(13, 10, 6, BLUE)
    c.polygon([(2, 29), (4, 20), (9, 17), (17, 17), (22, 20), (24, 29)], BLUE)
    c.circle(24, 23, 7, GREEN)
    c.line(20.5, 23, 23, 25.5, 2.2, WHITE)
    c.line(23, 25.5, 27.5, 20.5, 2.2, WHITE)


def options(c):
    for x, knob in ((8, 20), (16, 10), (24, 17)):
        c.rect(x - 1.2, 4, x + 1.2, 28, GREY)
        c.rect(x - 4.5, knob - 2.5, x + 4.5, knob + 2.5, BLUE, r=1.5)


STRIPS = {
    # The main toolbar's button-id table order: GPO state, protect, pause, apply, wizard,
    # password, restrict, settings.
    "MainToolbar.bmp": [gpo_state, protect, pause, apply, wizard, password, restrict, settings],
    # The view bar's resource order: locked, restricted, folders, filters, trusted, options.
    "ViewBar.bmp": [locked, restricted, folders, filters, trusted, options],
}


def write_bmp(path, images):
    width, height = SIZE * len(images), SIZE
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        row = bytearray()
        for img in images:
            for r, g, b, a in img[y]:
                row += bytes((b, g, r, a))
        rows.append(bytes(row))
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    path.write_bytes(header + info + data)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("res/bars")
    out.mkdir(parents=True, exist_ok=True)
    for name, painters in STRIPS.items():
        images = []
        for paint in painters:
            c = Canvas()
            paint(c)
            images.append(c.pixels())
        write_bmp(out / name, images)


if __name__ == "__main__":
    main()

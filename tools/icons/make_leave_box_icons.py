#!/usr/bin/python3
"""Draws the leave box's two icons and writes them as ICO files.

Run from the repository root:  /usr/bin/python3 tools/icons/make_leave_box_icons.py
Writes src/data/leave_box_icon.ico (96 x 96 gift box), src/data/leave_box_picture.ico (16 x 16
warning sign) (embedded by src/data/leave_box.S); the same bytes on every run.
"""
import pathlib
import struct

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "src" / "data"

# Shapes are drawn this many times larger and scaled down, which gives soft edges.
SUPERSAMPLE = 8

ORANGE = (255, 140, 26, 255)
ORANGE_SHADE = (232, 112, 12, 255)
YELLOW = (255, 200, 51, 255)
YELLOW_LIGHT = (255, 222, 112, 255)
RIBBON = (226, 66, 30, 255)
RIBBON_DARK = (184, 44, 18, 255)
WARNING_YELLOW = (255, 204, 0, 255)
WARNING_EDGE = (176, 120, 0, 255)
DARK = (48, 40, 32, 255)


def canvas(size):
    big = size * SUPERSAMPLE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image), lambda *values: [v * SUPERSAMPLE for v in values]


def gift_box():
    image, draw, s = canvas(96)
    # Body below, lid above, each with a darker lower band for depth.
    draw.rounded_rectangle(s(14, 44, 82, 88), radius=3 * SUPERSAMPLE, fill=ORANGE)
    draw.rectangle(s(14, 78, 82, 85), fill=ORANGE_SHADE)
    draw.rounded_rectangle(s(14, 78, 82, 88), radius=3 * SUPERSAMPLE, fill=ORANGE_SHADE)
    draw.rounded_rectangle(s(9, 31, 87, 47), radius=3 * SUPERSAMPLE, fill=YELLOW)
    draw.rectangle(s(11, 33, 85, 36), fill=YELLOW_LIGHT)
    # Ribbon down the middle of lid and body.
    draw.rectangle(s(42, 31, 54, 88), fill=RIBBON)
    draw.rectangle(s(42, 44, 54, 47), fill=RIBBON_DARK)
    # Bow: two loops with a darker hole each, two tails, and the knot.
    draw.ellipse(s(18, 12, 48, 34), fill=RIBBON)
    draw.ellipse(s(48, 12, 78, 34), fill=RIBBON)
    draw.ellipse(s(26, 18, 44, 29), fill=RIBBON_DARK)
    draw.ellipse(s(52, 18, 70, 29), fill=RIBBON_DARK)
    draw.polygon(s(44, 30, 30, 42, 36, 44, 46, 33), fill=RIBBON)
    draw.polygon(s(52, 30, 66, 42, 60, 44, 50, 33), fill=RIBBON)
    draw.rounded_rectangle(s(40, 21, 56, 35), radius=4 * SUPERSAMPLE, fill=RIBBON_DARK)
    draw.rounded_rectangle(s(42, 23, 54, 33), radius=3 * SUPERSAMPLE, fill=RIBBON)
    return image.resize((96, 96), Image.Resampling.BOX)


def warning_sign():
    image, draw, s = canvas(16)
    draw.polygon(s(8, 0.5, 15.5, 15, 0.5, 15), fill=WARNING_EDGE)
    draw.polygon(s(8, 2.5, 14, 14, 2, 14), fill=WARNING_YELLOW)
    draw.rectangle(s(7.1, 5.5, 8.9, 10.5), fill=DARK)
    draw.rectangle(s(7.1, 11.5, 8.9, 13.2), fill=DARK)
    return image.resize((16, 16), Image.Resampling.BOX)


def ico_bytes(image):
    """One-image ICO, classic form: BITMAPINFOHEADER, 32-bit BGRA rows bottom-up, 1-bit AND mask."""
    width, height = image.size
    pixels = image.load()
    colour = bytearray()
    mask = bytearray()
    mask_row_bytes = (width + 31) // 32 * 4
    for y in reversed(range(height)):
        mask_row = bytearray(mask_row_bytes)
        for x in range(width):
            r, g, b, a = pixels[x, y]
            colour += bytes((b, g, r, a))
            if a == 0:
                mask_row[x // 8] |= 0x80 >> (x % 8)
        mask += mask_row
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    picture = info + colour + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(picture), 6 + 16)
    return header + entry + picture


def main():
    icon = ico_bytes(gift_box())
    picture = ico_bytes(warning_sign())
    assert len(icon) == 38078 and len(picture) == 1150
    (DATA / "leave_box_icon.ico").write_bytes(icon)
    (DATA / "leave_box_picture.ico").write_bytes(picture)


if __name__ == "__main__":
    main()

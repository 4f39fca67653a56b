#!/usr/bin/python3
"""Draws the setup program's skin pictures (page panels, buttons, progress bar, close button).

Run from anywhere:  /usr/bin/python3 tools/pictures/make_pictures.py
It rewrites the PNGs under src/data/pictures/; the same inputs always give the same bytes
(no time chunks, fixed fonts, fixed compression).
"""
import pathlib
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "src" / "data" / "pictures"
FONT_DIR = pathlib.Path("/usr/share/fonts/opentype/noto")
SC = 2  # face index of Simplified Chinese in the Noto Sans CJK collections

# The page window; panels are drawn at this size and then squeezed into the stored picture
# size, so that the run time's stretch back to the window restores the true proportions.
WINDOW = (636, 387)
PANEL_PICTURE = (595, 330)
PANEL_BOX = (8, 8, 628, 377)  # the visible panel within the window; the rest is shadow
PANEL_RADIUS = 14
BAND_TOP = 262                # the darker band under the buttons, boxes and bars
SS = 4                        # supersampling for smooth edges

WHITE = (255, 255, 255)
CORAL = (255, 129, 103)
GREY = (86, 86, 86)
FACE_ALPHA = 94               # about 37 %
DIM_CAPTION_ALPHA = 150       # about 59 %

BRAND_TOP, BRAND_BOTTOM = (244, 98, 82), (226, 72, 62)
PLAIN_TOP, PLAIN_BOTTOM = (250, 190, 48), (240, 164, 30)
BADGE_GREEN = (58, 170, 92)

TITLE = "青禾穗抽奖"
SUBTITLE = "文字、照片全功能抽奖  ·  年会晚会抽奖好帮手"

# name, caption, size, faces (white/coral/grey as three pictures, or the finish button's one)
BUTTONS = [
    ("start", "开始安装", (140, 41)),
    ("back", "上一步", (107, 40)),
    ("next", "下一步", (107, 40)),
    ("leave", "取消", (108, 40)),
    ("browse", "浏览", (106, 40)),
]
FINISH = ("finish", "完成", (107, 40))


def font(weight, size):
    return ImageFont.truetype(str(FONT_DIR / f"NotoSansCJK-{weight}.ttc"), size, index=SC)


def rounded_mask(size, box, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius, fill=255)
    return mask


def vertical_gradient(size, top, bottom):
    w, h = size
    column = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize((w, h))


def centred_text(draw, centre, text, fnt, fill):
    left, top, right, bottom = draw.textbbox((0, 0), text, font=fnt)
    x = centre[0] - (right - left) / 2 - left
    y = centre[1] - (bottom - top) / 2 - top
    draw.text((x, y), text, font=fnt, fill=fill)


def badge(size):
    """The application's logo: a green round badge with a white ear of grain."""
    s = size * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, s - 1, s - 1), fill=BADGE_GREEN + (255,))
    d.ellipse((2 * SS, 2 * SS, s - 1 - 2 * SS, s - 1 - 2 * SS), outline=WHITE + (200,), width=SS)
    cx = s / 2
    stem = SS * 2
    d.line((cx, s * 0.80, cx, s * 0.30), fill=WHITE + (255,), width=stem)
    for i in range(4):  # grains on both sides of the stem
        y = s * (0.30 + 0.11 * i)
        r = s * 0.075
        d.ellipse((cx - 3.2 * r, y - r, cx - 0.4 * r, y + r), fill=WHITE + (255,))
        d.ellipse((cx + 0.4 * r, y - r, cx + 3.2 * r, y + r), fill=WHITE + (255,))
    d.ellipse((cx - 0.9 * (s * 0.075), s * 0.17, cx + 0.9 * (s * 0.075), s * 0.29), fill=WHITE + (255,))
    return img.resize((size, size), Image.LANCZOS)


def panel(top_colour, bottom_colour, with_text):
    w, h = WINDOW[0] * SS, WINDOW[1] * SS
    box = tuple(v * SS for v in PANEL_BOX)
    radius = PANEL_RADIUS * SS

    # Soft drop shadow under the panel, a little lower than it.
    shadow_mask = rounded_mask((w, h), (box[0], box[1] + 2 * SS, box[2], box[3] + 2 * SS), radius)
    shadow_mask = shadow_mask.filter(ImageFilter.GaussianBlur(4 * SS))
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shadow.putalpha(shadow_mask.point(lambda v: v * 95 // 255))

    face = vertical_gradient((w, h), top_colour, bottom_colour).convert("RGBA")
    band = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    bd = ImageDraw.Draw(band)
    bd.rectangle((0, BAND_TOP * SS, w, h), fill=(60, 20, 0, 40))
    bd.line((box[0], BAND_TOP * SS, box[2], BAND_TOP * SS), fill=WHITE + (70,), width=SS)
    face = Image.alpha_composite(face, band)
    d = ImageDraw.Draw(face)

    if with_text:
        centred_text(d, (w / 2, 150 * SS), TITLE, font("Bold", 64 * SS), WHITE + (255,))
        centred_text(d, (w / 2, 214 * SS), SUBTITLE, font("Regular", 17 * SS), WHITE + (235,))

    face.putalpha(rounded_mask((w, h), box, radius))
    out = Image.alpha_composite(shadow, face)
    # A thin light rim makes the rounded edge crisp on dark desktops.
    rim = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(rim).rounded_rectangle(box, radius, outline=WHITE + (60,), width=SS)
    out = Image.alpha_composite(out, rim)

    out = out.resize(WINDOW, Image.LANCZOS)
    out.alpha_composite(badge(30), (22, 18))
    return out.resize(PANEL_PICTURE, Image.LANCZOS)


def button(size, face_colour, caption, caption_colour):
    w, h = size[0] * SS, size[1] * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), 5 * SS, fill=face_colour + (FACE_ALPHA,))
    centred_text(d, (w / 2, h / 2), caption, font("Regular", 18 * SS), caption_colour)
    return img.resize(size, Image.LANCZOS)


def close_button(square):
    s = 30 * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if square:
        d.rounded_rectangle((0, 0, s - 1, s - 1), 3 * SS, fill=square + (255,))
    a, b = 10 * SS, 20 * SS
    d.line((a, a, b, b), fill=WHITE + (255,), width=2 * SS)
    d.line((a, b, b, a), fill=WHITE + (255,), width=2 * SS)
    return img.resize((30, 30), Image.LANCZOS)


def progress_track():
    w, h = 45 * SS, 25 * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle(
        (0, 0, w - 1, h - 1), 12 * SS, fill=(70, 20, 10, 90), outline=WHITE + (150,), width=SS)
    return img.resize((45, 25), Image.LANCZOS)


def progress_bar():
    """Green with light diagonal stripes; the stripes repeat every 10 px so the middle tiles."""
    w, h = 251 * SS, 19 * SS
    stripes = Image.new("RGBA", (w, h), (64, 186, 86, 255))
    d = ImageDraw.Draw(stripes)
    period = 10 * SS
    for x in range(-h, w + h, period):
        d.polygon([(x, h), (x + period // 2, h), (x + period // 2 + h, 0), (x + h, 0)],
                  fill=(120, 220, 130, 255))
    gloss = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(gloss).rectangle((0, 0, w, h // 2), fill=WHITE + (45,))
    stripes = Image.alpha_composite(stripes, gloss)
    stripes.putalpha(rounded_mask((w, h), (0, 0, w - 1, h - 1), 9 * SS))
    return stripes.resize((251, 19), Image.LANCZOS)


def save(img, name):
    img.save(OUT / f"{name}.png", optimize=False, compress_level=9)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    save(panel(BRAND_TOP, BRAND_BOTTOM, True), "brand_panel")
    save(panel(PLAIN_TOP, PLAIN_BOTTOM, False), "plain_panel")
    for name, caption, size in BUTTONS:
        save(button(size, WHITE, caption, WHITE + (255,)), f"button_{name}_1")
        save(button(size, CORAL, caption, WHITE + (255,)), f"button_{name}_2")
        save(button(size, GREY, caption, (220, 220, 220, DIM_CAPTION_ALPHA)), f"button_{name}_3")
    name, caption, size = FINISH
    save(button(size, WHITE, caption, WHITE + (DIM_CAPTION_ALPHA,)), f"button_{name}_1")
    save(close_button(None), "close_1")
    save(close_button((255, 90, 50)), "close_2")
    save(close_button((196, 40, 30)), "close_3")
    save(progress_track(), "progress_track")
    save(progress_bar(), "progress_bar")
    return 0


if __name__ == "__main__":
    sys.exit(main())

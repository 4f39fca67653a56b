"""Checks of the end-to-end tests: screenshots, the installed tree, the INI files, the database."""
import codecs
import subprocess
import sys
import tempfile
import zipfile
import zlib
from pathlib import Path

from PIL import Image, ImageChops

# The thirteen default settings: section, key, text before the folder, tail after it.
DEFAULTS = [
    ("背景图", "抽奖背景", "", r"\qinsui\img\1.jpg"),
    ("音效设置", "抽奖音乐", "", r"\qinsui\sound\背景5.mp3"),
    ("音效设置", "滚动音乐", "", r"\qinsui\sound\开始9.mp3"),
    ("音效设置", "中奖音乐", "", r"\qinsui\sound\停止4.mp3"),
    ("音效设置", "展示音乐", "", r"\qinsui\sound\背景6.mp3"),
    ("抽奖名单", "照片目录", "", r"\qinsui\imagas"),
    ("LOGO", "LOGO位置", "", r"\qinsui\img\logo.png"),
    ("奖品", "一等奖", "宝马汽车一台|", r"\qinsui\img\bm.jpg"),
    ("奖品", "二等奖", "大众SUV一台|", r"\qinsui\img\dazhong.jpg"),
    ("奖品", "三等奖", "iphone7 plus一台|", r"\qinsui\img\iphone7plus.jpg"),
    ("奖品", "四等奖", "苹果笔记本一台|", r"\qinsui\img\iphonepc.jpg"),
    ("奖品", "五等奖", "魔音耳机一个|", r"\qinsui\img\erji.jpg"),
    ("奖品", "六等奖", "50寸液晶电视一台|", r"\qinsui\img\tv.jpg"),
]
SETTINGS_FILES = ["qinsui/config.ini", "qinsui/Restore.ini"]
DATABASE = "qinsui/zazizo.edb"
PICTURE_FIELD = 5  # "奖品图片", the sixth column of e2e-dbdump
FIXED_UP = 5       # records whose picture gets the folder in front

# A point of the panel's upper band, right of the logo, in page coordinates.
PANEL_PROBE = (480, 40)


def entry_name(info, code_page="gbk"):
    """The archive stores GBK names without the UTF-8 flag; zipfile decodes them as CP437. The
    installation hands those bytes to the system, which reads them in its code page (CODE_PAGE)."""
    if info.flag_bits & 0x800:
        return info.filename
    return info.filename.encode("cp437").decode(code_page, errors="same_number")


# Bytes a code page leaves undefined (0x81, 0x8D, ... in 1252) stand for the character of that number.
codecs.register_error("same_number", lambda e: (chr(e.object[e.start]), e.start + 1))


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def panel(shot, page_x, page_y):
    image = Image.open(shot).convert("RGB")
    x, y = int(page_x) + PANEL_PROBE[0], int(page_y) + PANEL_PROBE[1]
    pixels = [image.getpixel((x + dx, y + dy)) for dx in range(-2, 3) for dy in range(-2, 3)]
    red = sum(p[0] for p in pixels) / len(pixels)
    green = sum(p[1] for p in pixels) / len(pixels)
    # Coral has little green beside its red, amber about three quarters.
    print("plain" if red > 0 and green / red > 0.6 else "brand")


def compare(before, after, page_x, page_y, left, top, width, height):
    """Whether a page-relative rectangle of two screenshots differs: "changed" or "same"."""
    box = (int(page_x) + int(left), int(page_y) + int(top))
    box = box + (box[0] + int(width), box[1] + int(height))
    a = Image.open(before).convert("RGB").crop(box)
    b = Image.open(after).convert("RGB").crop(box)
    print("changed" if ImageChops.difference(a, b).getbbox() else "same")


def tree(code_page, archive, folder, *changed_entries):
    """The installed tree holds exactly the archive's entries with its bytes, and nothing else; the
    names are the system's reading (CODE_PAGE, e.g. gbk, cp1252) of the entries' GBK bytes."""
    root = Path(folder)
    with zipfile.ZipFile(archive) as z:
        entries = {entry_name(i, code_page).rstrip("/"): i for i in z.infolist()}
    want_dirs = {n for n, i in entries.items() if i.is_dir()}
    want_files = {n for n, i in entries.items() if not i.is_dir()}
    got_dirs = {p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_dir()}
    got_files = {p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_file()}
    problems = []
    for what, want, got in (("folder", want_dirs, got_dirs), ("file", want_files, got_files)):
        problems += [f"missing {what} {n}" for n in sorted(want - got)]
        problems += [f"extra {what} {n}" for n in sorted(got - want)]
    for name in sorted(want_files & got_files):
        if name in changed_entries:
            continue
        data = (root / name).read_bytes()
        info = entries[name]
        if len(data) != info.file_size or zlib.crc32(data) != info.CRC:
            problems.append(f"bytes differ: {name}")
    if problems:
        fail("\n".join(problems[:40]))
    print(f"{len(got_files)} files and {len(got_dirs)} folders as in the archive")


def ini_pairs(data):
    """(section, key) -> value of the first section of each name, as the profile writer sees it."""
    pairs, section, seen = {}, None, set()
    for raw in data.decode("gbk").splitlines():
        line = raw.strip()
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1] if line[1:-1] not in seen else None
            seen.add(line[1:-1])
        elif section is not None and "=" in line and not line.startswith(";"):
            key, value = line.split("=", 1)
            pairs[(section, key.strip())] = value.strip()
    return pairs


def ini(archive, folder, folder_text):
    """Both settings files hold the thirteen values with the folder in front; nothing else changed."""
    problems = []
    with zipfile.ZipFile(archive) as z:
        originals = {entry_name(i): z.read(i) for i in z.infolist() if entry_name(i) in SETTINGS_FILES}
    for name in SETTINGS_FILES:
        before = ini_pairs(originals[name])
        after = ini_pairs((Path(folder) / name).read_bytes())
        expected = dict(before)
        for section, key, prefix, tail in DEFAULTS:
            expected[(section, key)] = prefix + folder_text + tail
        for pair in sorted(set(expected) | set(after)):
            if expected.get(pair) != after.get(pair):
                problems.append(f"{name} [{pair[0]}] {pair[1]}: {after.get(pair)!r}, expected {expected.get(pair)!r}")
    if problems:
        fail("\n".join(problems))
    print(f"13 values in both settings files begin with {folder_text}")


def dump(dbdump, path):
    out = subprocess.run([dbdump, str(path)], check=True, capture_output=True).stdout
    return [line.split("\t") for line in out.decode("gbk").splitlines()]


def db(archive, folder, folder_text, dbdump):
    """The first five picture values get the folder in front; every other field stays."""
    with zipfile.ZipFile(archive) as z, tempfile.TemporaryDirectory() as tmp:
        original = Path(tmp) / "zazizo.edb"
        original.write_bytes(next(z.read(i) for i in z.infolist() if entry_name(i) == DATABASE))
        before = dump(dbdump, original)
    after = dump(dbdump, Path(folder) / DATABASE)
    expected = [list(r) for r in before]
    for record in expected[:FIXED_UP]:
        record[PICTURE_FIELD] = folder_text + record[PICTURE_FIELD]
    if after != expected:
        fail(f"database records:\n{after}\nexpected:\n{expected}")
    for record in after:
        print("\t".join(record))


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    {"panel": panel, "compare": compare, "tree": tree, "ini": ini, "db": db}[command](*args)

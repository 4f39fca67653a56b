#!/usr/bin/env bash
# Checks of the product file itself, whatever this machine can run: a 32-bit GUI program that
# imports only the reviewed functions of Windows' own DLLs (imports.txt), with the version floor
# they imply in its header, its manifest, its version resource and the embedded archive as packed.
# Usage: check_product.sh WIN32_BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
exe=$build/src/app/qinsui-setup.exe
zip=$build/src/data/payload/qinsui.zip
comment='青禾穗抽奖软件是一款文字/照片全功能抽奖软件、界面简洁、操作简单、可视化编辑界面，容易上手的抽奖软件，适用于年会抽奖、晚会抽奖、活动抽奖、婚礼抽奖、庆典抽奖、生日抽奖等各类抽奖活动。'
passed=0 failed=0

check() {  # check NAME COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); echo "ok: $1"; else failed=$((failed + 1)); echo "FAILED: $1"; fi
}

is_pe32_gui() { file -b "$exe" | grep -q '^PE32 executable (GUI) Intel 80386'; }

reviewed=$(dirname "$0")/imports.txt
headers=$(i686-w64-mingw32-objdump -p "$exe")

# "DLL function", one import a line, the DLL in capitals.
imports() {
  awk '/DLL Name:/ { dll = toupper($3); next } dll && NF == 3 && $1 ~ /^[0-9a-f]+$/ { print dll, $3 }' <<<"$headers" |
    sort -u
}

imports_only_reviewed_functions() {
  local outside
  outside=$(comm -23 <(imports) <(grep -v '^#' "$reviewed" | awk 'NF { print $1, $2 }' | sort -u))
  echo "$(imports | wc -l) imports from $(imports | cut -d' ' -f1 | sort -u | tr '\n' ' ')"
  [ -z "$outside" ] || { echo "not in $reviewed:"; echo "$outside"; return 1; }
}

# The highest floor of the reviewed imports, e.g. 6.0.
floor=$(grep -v '^#' "$reviewed" | awk 'NF { print $3 }' | sort -V | tail -1)

header_versions_are_the_floor() {
  local field got
  for field in OSystemVersion SubsystemVersion; do
    got=$(awk -v f="Major$field" '$1 == f { print $2 }' <<<"$headers").$(awk -v f="Minor$field" '$1 == f { print $2 }' <<<"$headers")
    echo "$field $got"
    [ "$got" = "$floor" ] || return 1
  done
}

# Manifest resource 1: no elevation, and every Windows from Vista to 10/11 declared.
has_manifest() {
  local manifest id
  manifest=$(7zz x -so "$exe" .rsrc/MANIFEST/1 2>/dev/null) || return 1
  grep -q '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' <<<"$manifest" || return 1
  for id in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
    4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    grep -q "<supportedOS Id=\"{$id}\"/>" <<<"$manifest" || return 1
  done
}

version_field() { exiftool -s3 -"$1" "$exe"; }
has_version_resource() {
  [ "$(version_field FileVersion)" = 3.0.3.0 ] && [ "$(version_field ProductVersion)" = 3.0.3.0 ] &&
    [ "$(version_field FileVersionNumber)" = 3.0.3.0 ] &&
    [ "$(version_field LanguageCode)" = "Chinese (Simplified)" ] &&
    [ "$(version_field FileDescription)" = "$comment" ] && [ "$(version_field Comments)" = "$comment" ]
}

# The byte set: dimension count 1, the length, then exactly the packed archive's bytes.
embeds_the_archive() {
  /usr/bin/python3 - "$exe" "$zip" <<'PY'
import struct, sys
exe, zip_ = (open(p, 'rb').read() for p in sys.argv[1:3])
at = exe.find(zip_)
sys.exit(0 if at >= 8 and exe[at - 8:at] == struct.pack('<ii', 1, len(zip_)) else 1)
PY
}

archive_tests_clean() { unzip -tq "$zip" >/dev/null; }

# The section that holds the archive starts on a 4 KiB page in the file, so that Wine maps it from
# the file instead of reading 20 MB at start.
archive_section_starts_on_a_page() {
  /usr/bin/python3 - "$exe" "$zip" <<'PY'
import struct, sys
exe, zip_ = (open(p, 'rb').read() for p in sys.argv[1:3])
at = exe.find(zip_)
pe = struct.unpack_from('<I', exe, 0x3c)[0]
count, optional = struct.unpack_from('<H', exe, pe + 6)[0], struct.unpack_from('<H', exe, pe + 20)[0]
table = pe + 24 + optional
for i in range(count):
    name = exe[table + 40 * i:table + 40 * i + 8].rstrip(b'\0').decode()
    raw_size, raw_start = struct.unpack_from('<II', exe, table + 40 * i + 16)
    if raw_start <= at < raw_start + raw_size:
        print(f"archive in {name} at file offset {raw_start:#x}")
        sys.exit(0 if raw_start % 4096 == 0 else 1)
sys.exit(1)
PY
}

# The skin's pictures are embedded as the build recompressed them: each one's bytes are in the
# file, and it decodes to exactly the pixels of the picture drawn under src/data/pictures.
pictures_embedded_unchanged() {
  /usr/bin/python3 - "$exe" "$(dirname "$0")/../../src/data/pictures" "$build/src/win32/pictures" <<'PY'
import pathlib, sys
from PIL import Image
exe = open(sys.argv[1], 'rb').read()
drawn, built = (pathlib.Path(p) for p in sys.argv[2:4])
names = sorted(p.name for p in built.glob('*.png'))
def pixels(path):
    with Image.open(path) as im:
        return im.size, im.convert('RGBA').tobytes()
bad = [n for n in names if built.joinpath(n).read_bytes() not in exe or pixels(built / n) != pixels(drawn / n)]
print(f"{len(names)} pictures, {sum(built.joinpath(n).stat().st_size for n in names)} bytes embedded;",
      'differing: ' + ' '.join(bad) if bad else 'all the same pixels')
sys.exit(0 if names and not bad else 1)
PY
}

# What the program itself weighs: the file without the archive it carries.
overhead=$(($(stat -c %s "$exe") - $(stat -c %s "$zip")))
echo "size: $(stat -c %s "$exe") bytes, archive $(stat -c %s "$zip"), overhead $overhead bytes ($((overhead / 1024)) KiB)"

check "PE32 GUI program for Intel 80386" is_pe32_gui
check "imports only the reviewed functions of $(basename "$reviewed")" imports_only_reviewed_functions
check "OS and subsystem versions in the header are the floor, $floor" header_versions_are_the_floor
check "manifest: asInvoker, supported from Vista to 10/11" has_manifest
check "version resource 3.0.3.0, Chinese (Simplified), description and comment" has_version_resource
check "embedded archive as a byte set" embeds_the_archive
check "embedded archive passes unzip -t" archive_tests_clean
check "embedded archive's section starts on a page in the file" archive_section_starts_on_a_page
check "skin pictures embedded recompressed, pixel for pixel the drawn ones" pictures_embedded_unchanged
echo "product: $passed passed, $failed failed"
[ "$failed" = 0 ]

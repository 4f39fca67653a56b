#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; skips what is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config zlib1g-dev unzip
  g++-mingw-w64-i686 g++-mingw-w64-x86-64-posix dpkg-dev
  # The 64-bit preloader reserves Wine's address space before its loader runs. The 32-bit one is left
  # out: under qemu it leaves the 32-bit setup program no room to load windowscodecs.dll.
  wine wine32:i386 wine64 wine64-preloader
  qemu-user-static xvfb xauth xdotool x11-utils xcompmgr python3-xlib imagemagick
  fonts-noto-cjk locales liblnk-utils libimage-exiftool-perl python3 python3-pil file
  libarchive-tools 7zip nsis zopfli
)
# `install-deps.sh fuzz`: clang's libFuzzer as well, for `make fuzz` alone; `install-deps.sh run`:
# a VNC server, for `make run` to offer a live view of its virtual display.
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-14-dev); fi
if [ "${1:-}" = run ]; then packages+=(x11vnc); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

source "$(dirname "$0")/as-root.sh"

if [ ${#missing[@]} -gt 0 ]; then
  dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine takes the system's code page from the glibc locale: 936 for the program's home, 1252 for the
# end-to-end test on an English system.
for l in zh_CN en_US; do
  locale -a 2>/dev/null | grep -qix "$l.utf8" || as_root localedef -i $l -f UTF-8 $l.UTF-8 || true
done

# Every build compiles minizip from Debian's zlib source package: its reader goes into the product
# (and the native tests), its writer into the host tools that pack the payload. The Windows build
# compiles zlib's inflate from it as well.
if ! grep -rqs 'deb-src' /etc/apt/sources.list.d/qinsui-src.sources; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    as_root tee /etc/apt/sources.list.d/qinsui-src.sources >/dev/null
  as_root apt-get update -qq
fi
root=$(cd "$(dirname "$0")/.." && pwd)
minizip="$root/build/deps/minizip"
zlib="$root/build/deps/zlib"
minizip_files=(unzip.c unzip.h zip.c zip.h ioapi.c ioapi.h crypt.h)
zlib_files=(inflate.c inflate.h inftrees.c inftrees.h inffast.c inffast.h zutil.c zutil.h adler32.c crc32.c
            crc32.h inffixed.h gzguts.h zconf.h zlib.h)
if ! (cd "$minizip" 2>/dev/null && ls "${minizip_files[@]}" >/dev/null 2>&1) ||
   ! (cd "$zlib" 2>/dev/null && ls "${zlib_files[@]}" >/dev/null 2>&1); then
  tmp=$(mktemp -d)
  (cd "$tmp" && apt-get source -qq --download-only zlib=1:1.2.13.dfsg-1 >/dev/null 2>&1)
  mkdir -p "$minizip" "$zlib"
  tar -xjf "$tmp"/zlib_*.orig.tar.bz2 -C "$tmp"
  for f in "${minizip_files[@]}"; do cp "$tmp"/*/contrib/minizip/"$f" "$minizip/"; done
  for f in "${zlib_files[@]}"; do cp "$tmp"/*/"$f" "$zlib/"; done
  rm -rf "$tmp"
fi

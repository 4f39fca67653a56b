#!/usr/bin/env bash
# Usage: make-prefix.sh PREFIX: makes the Wine prefix that the programs run in, once: it is reused while
# this script is unchanged. The user's shell folders (Desktop, Documents, ...) become real folders
# inside the prefix instead of links to $HOME, so that nothing the program writes leaves the tree.
# The prefix is made under SETUP_LOCALE (scripts/wine-env.sh), which it keeps some of: one per locale.
set -euo pipefail
prefix=$(realpath -m "$1")
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
stamp=$prefix/.ready
made_by="$(sha1sum <"${BASH_SOURCE[0]}") $LANG"
if [ "$(cat "$stamp" 2>/dev/null)" = "$made_by" ]; then
    echo "Wine prefix reused: $prefix"
    exit 0
fi
echo "Making the $WINEARCH Wine prefix $prefix (minutes where 32-bit code runs emulated)..."
start=$SECONDS
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
export WINEPREFIX=$prefix
unset DISPLAY
# Its 32-bit part fails where 32-bit programs cannot run; the prefix serves all the same.
"$WINE" wineboot -i </dev/null >/dev/null 2>&1 || true
# Wine's own services end by themselves once wineboot is done. Under emulation one of them has been
# seen to stay, idle, for good: after five minutes the server ends them (it saves the registry).
if ! timeout 300 wineserver -w; then
    echo "make-prefix: Wine's services did not end after wineboot; ending them."
    wineserver -k
    wineserver -w
fi
[ -f "$prefix/system.reg" ] || { echo "make-prefix: wineboot made no prefix in $prefix" >&2; exit 1; }

users=$prefix/drive_c/users/$(id -un)
for link in "$users"/*; do
    if [ -L "$link" ]; then
        rm "$link"
        mkdir "$link"
    fi
done
[ -d "$users/Desktop" ] || { echo "make-prefix: no Desktop folder in $users" >&2; exit 1; }
echo "$made_by" >"$stamp"
echo "Wine prefix ready after $((SECONDS - start)) s: $prefix"

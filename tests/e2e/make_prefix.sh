# Makes the Wine prefix that every end-to-end test copies: once per CTest run, before the tests.
# Usage: bash make_prefix.sh E2E_DIR SETUP_EXE
set -euo pipefail

template=$(realpath -m "$1")/prefix-template
# shellcheck source=../../scripts/wine-env.sh
source "$(dirname "$0")/../../scripts/wine-env.sh" "$2"
export WINEPREFIX=$template
unset DISPLAY

rm -rf "$template"
mkdir -p "$(dirname "$template")"
"$WINE" wineboot -i </dev/null >/dev/null 2>&1
wineserver -w

# A new prefix links Desktop and the other user folders to $HOME: make them real folders, so the
# shortcut lands inside the prefix.
users=$template/drive_c/users/$(id -un)
for link in "$users"/*; do
    if [ -L "$link" ]; then
        rm "$link"
        mkdir "$link"
    fi
done
[ -d "$users/Desktop" ] || { echo "make_prefix: no Desktop folder in $users" >&2; exit 1; }
touch "$template/.ready"
echo "Wine prefix template ready: $template"

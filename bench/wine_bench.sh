# The figures under Wine, on the Windows build that Wine runs here: the Windows file layer's
# write-out and extraction, the progress display on a real page, then the whole installation as a
# user sees it, beside a peer installer of the same tree.
# Usage: bash wine_bench.sh WINDOWS_BUILD_DIR [ROUNDS] [INSTALL_RUNS]
# The installation runs in the end-to-end tests' folder, on their Wine prefix when it is there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
archive=$build/src/data/payload/qinsui.zip
work=$(mktemp -d /tmp/qinsui-wine-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$root/scripts/wine-env.sh"

echo "Windows file layer under Wine ($build), in-process rounds:"
bash "$root/scripts/with-wine.sh" "$build" "$WINE" "$build/bench/extract_tool.exe" rounds "${2:-7}" \
    "Z:${archive//\//\\}" "Z:${work//\//\\}"
echo "Progress display on the installation page under Wine:"
bash "$root/scripts/with-wine.sh" "$build" "$WINE" "$build/bench/win32/page_repaint_bench.exe"
bash "$root/bench/install_wine.sh" "$build/src/app/qinsui-setup.exe" "$build/e2e" \
    "$root/build/native/tools/e2e-probe" "$archive" "${3:-3}"

# Sourced with the path of a Windows program: the Wine environment it runs in (code page 936, quiet).
# A PE32+ build of the program runs under the 64-bit loader in a 64-bit prefix; that is the road
# where the kernel runs no 32-bit programs and the 32-bit loader would crawl under emulation.
if [[ $(file -b "$1") == PE32+* ]]; then
    export WINEARCH=win64
    WINE=/usr/lib/wine/wine64
else
    export WINEARCH=win32
    WINE=wine
fi
export WINEDEBUG=-all LANG=zh_CN.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset LC_ALL LC_CTYPE

# Sets whether a window manager manages the program's windows (Y) or Wine places them itself (N).
# On a bare virtual display no manager answers, and Wine would wait 2 s for one whenever it hides
# a window: a page change or a closed box.
wine_windows_managed() { "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1; }

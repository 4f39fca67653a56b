# Sourced with the path of a Windows program: the Wine environment it runs in (quiet). The locale, and
# with it the system's code page, is SETUP_LOCALE: zh_CN.UTF-8 (936) unless set, en_US.UTF-8 gives 1252.
# A PE32+ build of the program runs under the 64-bit loader in a 64-bit prefix; that is the road
# where the kernel runs no 32-bit programs and the 32-bit loader would crawl under emulation.
if [[ $(file -b "$1") == PE32+* ]]; then
    export WINEARCH=win64
    WINE=/usr/lib/wine/wine64
else
    export WINEARCH=win32
    WINE=wine
fi
export WINEDEBUG=-all LANG=${SETUP_LOCALE:-zh_CN.UTF-8} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset LC_ALL LC_CTYPE

# Sourced: the Wine environment the program is run and tested in (code page 936, quiet, 32-bit).
export WINEARCH=win32
export WINEDEBUG=-all
export LANG=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Sourced: the Wine environment that the Windows programs here run in (quiet). The locale, and
# with it the system's code page, is SETUP_LOCALE: zh_CN.UTF-8 (936) unless set, en_US.UTF-8 gives 1252.
# Every build runs in a 64-bit prefix, as on the 64-bit Windows most users have: the 32-bit product
# runs there as a 32-bit process beside Wine's 64-bit services (WoW64), its 64-bit twin as it is.
# Where the kernel runs 32-bit code only emulated, that keeps the emulation to the product's own
# processes: in a 32-bit prefix every service of Wine's session would be emulated too.
export WINEARCH=win64
WINE=/usr/lib/wine/wine64
export WINEDEBUG=-all LANG=${SETUP_LOCALE:-zh_CN.UTF-8} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset LC_ALL LC_CTYPE

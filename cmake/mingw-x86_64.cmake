# The same sources as 64-bit Windows, for running the Windows tests where the kernel runs no
# 32-bit programs (32-bit Wine cannot start there). 64-bit Wine runs what the build produces.
set(MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

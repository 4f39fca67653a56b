# minizip's reader as the product ships it, for every build that reads archives: compiled from
# Debian's zlib source package (scripts/install-deps.sh fetches it into build/deps/minizip).
set(MINIZIP_SRC ${CMAKE_CURRENT_LIST_DIR}/../build/deps/minizip)
add_library(minizip STATIC ${MINIZIP_SRC}/unzip.c ${MINIZIP_SRC}/ioapi.c)
target_compile_definitions(minizip PUBLIC NOUNCRYPT)
target_include_directories(minizip SYSTEM PUBLIC ${MINIZIP_SRC})
if(QINSUI_WINDOWS)
  # zlib's inflate from the same source package: only what reading an archive takes, small. The
  # archive is ours and raw deflate, so no gzip headers; the CRC tables and the fixed code tables
  # are made on first use instead of being carried in the file (the program inflates on one thread).
  set(ZLIB_SRC ${CMAKE_CURRENT_LIST_DIR}/../build/deps/zlib)
  add_library(zlib_inflate STATIC ${ZLIB_SRC}/inflate.c ${ZLIB_SRC}/inftrees.c ${ZLIB_SRC}/inffast.c
                                  ${ZLIB_SRC}/zutil.c ${ZLIB_SRC}/adler32.c ${ZLIB_SRC}/crc32.c)
  target_compile_definitions(zlib_inflate PRIVATE NO_GZIP DYNAMIC_CRC_TABLE BUILDFIXED)
  # Data sections of their own would put those zero tables in the file's data rather than in .bss.
  target_compile_options(zlib_inflate PRIVATE -fno-data-sections)
  target_include_directories(zlib_inflate SYSTEM PUBLIC ${ZLIB_SRC})
  target_link_libraries(minizip PUBLIC zlib_inflate)
else()
  # The host's zlib, the same 1.2.13, whose deflate the payload packer's writer needs as well.
  target_link_libraries(minizip PUBLIC z)
endif()

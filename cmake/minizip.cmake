# minizip's reader as the product ships it, for every build that reads archives: compiled from
# Debian's zlib source package (scripts/install-deps.sh fetches it into build/deps/minizip).
set(MINIZIP_SRC ${CMAKE_CURRENT_LIST_DIR}/../build/deps/minizip)
add_library(minizip STATIC ${MINIZIP_SRC}/unzip.c ${MINIZIP_SRC}/ioapi.c)
target_compile_definitions(minizip PUBLIC NOUNCRYPT)
target_include_directories(minizip SYSTEM PUBLIC ${MINIZIP_SRC})
target_link_libraries(minizip PUBLIC z)

# MinGW-w64 i686: the shipped 32-bit program. Not run here (this host runs no 32-bit programs).
set(MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

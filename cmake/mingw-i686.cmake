# MinGW-w64 i686: the shipped 32-bit program. This host runs no 32-bit code; its tests run under a
# 32-bit Wine in user-mode emulation (scripts/wine32-env.sh sets it up, scripts/wine32 runs it).
set(MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine32)

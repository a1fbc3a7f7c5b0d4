# Cross-compiles ruz950 for 64-bit Windows with Debian's mingw-w64 (the
# POSIX-threads variant, which C++ threads in GoogleTest need):
#
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake
#
# Programs are linked statically, so ruz950.exe and the test programs run
# alone, without the compiler's DLLs. Where wine is installed, CTest runs the
# test programs under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RUZ950_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RUZ950_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RUZ950_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${RUZ950_MINGW_PREFIX}-windres)
# The package strips the executable with the target's strip.
find_program(CMAKE_STRIP ${RUZ950_MINGW_PREFIX}-strip)

set(CMAKE_FIND_ROOT_PATH /usr/${RUZ950_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(RUZ950_WINE NAMES wine wine64)
if(RUZ950_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RUZ950_WINE})
endif()

#!/bin/sh
# Builds ruz950.exe for Windows with mingw-w64 and runs its tests under wine:
# the unit test programs, the example end to end compared with the Linux
# build's outputs, and the ZIP package. Installs mingw-w64 and wine (Debian's
# packages) when they are missing.
#
#   scripts/test_windows.sh [LINUX_BUILD_DIR]
#
# LINUX_BUILD_DIR (default: build) holds a Linux build of ruz950 for the
# comparison; it is configured and built when it has none.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
linux_build=${1:-build}
win_build=build-win
jobs=$(nproc 2>/dev/null || echo 2)

missing=""
command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || missing="$missing g++-mingw-w64-x86-64-posix"
command -v wine >/dev/null 2>&1 || missing="$missing wine wine64"
if [ -n "$missing" ]; then
    echo "installing:$missing"
    apt-get update -qq >/dev/null
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

if [ ! -x "$linux_build/ruz950" ]; then
    cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$linux_build" -j"$jobs" --target ruz950
fi

# Optimised as the ZIP's program is, without debug information (which took
# a tenth of the stage's compile time). The test programs' own code is
# compiled at -Og: the Linux build compiles the same code at -O3 with every
# warning an error; here it only has to drive the program's code. The VS
# Code extension's .vsix, the same file on every system, is packed and
# tested by the Linux build: the ZIP here is made without it.
cmake -S . -B "$win_build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DRUZ950_WERROR=ON -DRUZ950_LINUX_BIN="$root/$linux_build/ruz950" \
    -DRUZ950_TEST_CODE_FLAGS=-Og -DRUZ950_VSIX=OFF >/dev/null
cmake --build "$win_build" -j"$jobs"

# One wine prefix for the build, made once, and one wineserver kept running
# for the whole stage, so that each program starts in a fraction of a second.
WINEPREFIX="$root/$win_build/wine"
WINEDEBUG=-all
WINEARCH=win64
export WINEPREFIX WINEDEBUG WINEARCH
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# The prefix's services start here, with no pipe of the stage's: started by
# the first test program instead, they would hold its output open and CTest
# would wait for them to the end.
wineboot -i </dev/null >/dev/null 2>&1 || true

ctest --test-dir "$win_build" --output-on-failure -j$((jobs * 2))

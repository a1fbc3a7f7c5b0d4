#!/bin/sh
# Builds ruz950 and runs every test: the normal build, the Windows build
# under wine, the suite under the address and undefined-behaviour sanitizers,
# then each fuzz target for a short time.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

# vim for the editor tests (they are skipped without it).
command -v vim >/dev/null 2>&1 || { apt-get update -qq && apt-get install -y -qq vim; } >/dev/null 2>&1 || true
# neovim, node and npm for the language server's client tests (neovim's
# built-in client; VS Code's client library, which the test installs from
# npm with `npm ci` and tests/lsp_client/package-lock.json).
command -v nvim >/dev/null 2>&1 || { apt-get update -qq && apt-get install -y -qq neovim; } >/dev/null 2>&1 || true
# Emacs and its eglot client for the README's Emacs lines.
{ command -v emacs >/dev/null 2>&1 && dpkg -s elpa-eglot >/dev/null 2>&1; } \
    || { apt-get update -qq && apt-get install -y -qq emacs-nox elpa-eglot; } >/dev/null 2>&1 || true
command -v npm >/dev/null 2>&1 || { apt-get update -qq && apt-get install -y -qq nodejs npm; } >/dev/null 2>&1 || true

# GoogleTest for the test programs, lintian for the package test, the JSON
# library, python3-jsonschema and chromium for the resource report.
need=""
[ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
[ -f /usr/include/nlohmann/json.hpp ] || need="$need nlohmann-json3-dev"
command -v lintian >/dev/null 2>&1 || need="$need lintian"
/usr/bin/python3 -c 'import jsonschema' >/dev/null 2>&1 || need="$need python3-jsonschema"
command -v chromium >/dev/null 2>&1 || need="$need chromium"
# clang and its fuzzer runtime for the fuzz targets, installed here because
# their build runs beside the tests.
if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    need="$need clang libclang-rt-dev"
fi
if [ -n "$need" ]; then
    echo "installing$need" >&2
    { apt-get update -qq && apt-get install -y -qq $need; } >/dev/null
fi

# Each stage's time, printed when the script ends (also when a stage fails):
# the wall-clock time, and the processor time (user and system) of the
# programs it ran, which a busy machine changes less. The background fuzz
# build's processor time counts in the stage that waits for it.
times=""
stage_start=$(date +%s)
cpu_file=$(mktemp)
cpu_seconds() { # sets cpu to the processor time of the programs run so far, in seconds
    times >"$cpu_file" # in this shell: a subshell would not see its children
    cpu=$(sed -n 2p "$cpu_file" | tr 'ms' '  ' | awk '{ printf "%d", $1 * 60 + $2 + $3 * 60 + $4 }')
}
cpu_seconds
stage_cpu=$cpu
stage() { # name: ends the running stage under that name
    now=$(date +%s)
    cpu_seconds
    times="$times$(printf '%-44s %5d s %7d s' "$1" $((now - stage_start)) $((cpu - stage_cpu)))
"
    stage_start=$now
    stage_cpu=$cpu
}
started=$(date +%s)
fuzz_build=""
fuzz_log=$(mktemp)
report_times() {
    status=$?
    [ -z "$fuzz_build" ] || kill "$fuzz_build" 2>/dev/null || true
    rm -f "$fuzz_log"
    cpu_seconds
    printf '\nstage times:%39s %9s\n%s%-44s %5d s %7d s\n' "wall" "processor" "$times" "total" \
        $(($(date +%s) - started)) "$cpu"
    rm -f "$cpu_file"
    exit $status
}
trap report_times EXIT
stage "tools installed"

# The optimised build (-O3, warnings as errors: the optimiser finds warnings
# that the other builds do not) with every test. Tests wait on other
# programs (npm, cmake, make, chromium) for much of their time: twice as
# many run at once as there are cores.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRUZ950_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
stage "build (Release)"
# The fuzz targets' build (clang, objects of their own) runs beside the tests
# from here on: they leave the cores idle while they wait on other programs.
fuzz/build.sh >"$fuzz_log" 2>&1 &
fuzz_build=$!
ctest --test-dir build --output-on-failure -j$((jobs * 2))
stage "tests (Release)"

# The Windows build under wine: its unit test programs, the example compared
# with the Linux build's run, and the ZIP package (mingw-w64 and wine are
# installed when missing).
scripts/test_windows.sh build
stage "Windows build and tests under wine"

# The sanitizers' build with every test of the program's code. The VS Code
# extension, which has no code of the program, was packed above; the tests
# labelled "tools" (packages, editor files, the page in a browser: files that
# come out the same however the program is compiled) ran above.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRUZ950_SANITIZE=ON -DRUZ950_WERROR=ON -DRUZ950_VSIX=OFF >/dev/null
cmake --build build-asan -j"$jobs"
stage "build (address and UB sanitizers)"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j$((jobs * 2)) -LE tools
stage "tests (address and UB sanitizers)"

# Each fuzz target for a short bounded time from its seed corpus; a finding fails.
if ! wait "$fuzz_build"; then
    fuzz_build=""
    cat "$fuzz_log" >&2
    echo "the fuzz targets' build failed" >&2
    exit 1
fi
fuzz_build=""
stage "fuzz targets' build (the rest of it)"
fuzz/run.sh "${FUZZ_SECONDS:-30}"
stage "fuzz targets"

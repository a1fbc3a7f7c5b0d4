#!/bin/sh
# Builds the libFuzzer targets with clang into fuzz/out/.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out=fuzz/out
mkdir -p "$out/obj"
if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "installing clang and its runtime" >&2
    apt-get install -y clang libclang-rt-dev >/dev/null
fi
json=""
[ -f /usr/include/nlohmann/json.hpp ] && json="-DRUZ950_HAVE_JSON=1"
flags="$json -std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fsanitize-coverage-ignorelist=$root/fuzz/uninstrumented.txt -fno-sanitize-recover=undefined -Isrc -DRUZ950_SOURCE_DIR=\"$root\""
# Objects of other flags, another coverage list or another version of this
# script are built again.
stamp="$flags $(cksum < fuzz/uninstrumented.txt) $(cksum < fuzz/build.sh)"
if [ "$(cat "$out/flags" 2>/dev/null)" != "$stamp" ]; then
    rm -f "$out"/obj/*.o
    printf '%s\n' "$stamp" > "$out/flags"
fi
# Compilations run side by side, as many as the machine has cores; each
# one's status is checked.
jobs=$(nproc 2>/dev/null || echo 2)
pids=""
failed=0
wait_all() {
    for pid in $pids; do wait "$pid" || failed=1; done
    pids=""
    [ "$failed" -eq 0 ] || { echo "fuzz build failed" >&2; exit 1; }
}
background() { # command...: runs it in the background, at most $jobs at once
    "$@" &
    pids="$pids $!"
    set -- $pids
    [ $# -lt "$jobs" ] || wait_all
}
objs=""
for src in $(find src -name '*.cpp' ! -name main.cpp ! -name '*_windows.cpp' | sort); do
    obj="$out/obj/$(echo "$src" | tr / _).o"
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find src -name '*.h' -newer "$obj" | head -n 1)" ]; then
        # Comparison tracing (the fuzzer's hints for matching input bytes)
        # where the input's characters are read: the configuration reader,
        # the makefile and include-line scanners and the kernel_sysint.h
        # rewriter. Elsewhere the comparisons are of parsed numbers and of
        # the program's own tables, which no input bytes match; tracing them
        # cost about a tenth of the pipeline target's time.
        case $src in
            src/reader/* | src/makefile/* | src/generate/kernel_sysint.cpp) tracing="" ;;
            *) tracing="-fno-sanitize-coverage=trace-cmp" ;;
        esac
        background clang++ $flags $tracing -c "$src" -o "$obj"
    fi
    objs="$objs $obj"
done
# From the tests' support: the plain reference scan (the include target's
# comparison), the file system in memory and the verifier of generated
# files (the pipeline target's).
support=""
for src in tests/support/reference_scan.cpp tests/support/memory_disk.cpp tests/support/test_support.cpp tests/support/test_support_posix.cpp tests/support/verify_outputs.cpp tests/support/random_config.cpp; do
    obj="$out/obj/$(echo "$src" | tr / _).o"
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find src tests/support -name '*.h' -newer "$obj" | head -n 1)" ]; then
        background clang++ $flags -Itests/support -DRUZ950_BIN="\"$root/build/ruz950\"" \
            -DRUZ950_LIBRARY_DIR="\"$root/lib950\"" -c "$src" -o "$obj"
    fi
    support="$support $obj"
done
wait_all
for target in fuzz/fuzz_*.cpp; do
    name=$(basename "$target" .cpp)
    # The language server's target needs the JSON library.
    if [ -z "$json" ] && [ "$name" = fuzz_lsp ]; then continue; fi
    background clang++ $flags -Itests/support -fsanitize=fuzzer "$target" $objs $support -o "$out/$name"
done
wait_all
echo "built: $(ls $out | grep fuzz_ | tr '\n' ' ')"

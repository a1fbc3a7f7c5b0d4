#!/bin/sh
# A realistic mixed-case application tree on Linux: ruz950 -m writes the
# makefile from the shipped template, and GNU make builds it with stand-in
# compiler, assembler and linker scripts that create their outputs.
# - every object is built and linked, the start-up file copied from the library;
# - a second make does nothing;
# - touching a header rebuilds exactly the objects whose C source gcc -MM
#   says depends on it;
# - a second ruz950 -m writes the same makefile.
# Usage: linux_make_test.sh <ruz950> <source dir>
set -eu
ruz950=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

. "$source_dir/tests/tools/stand_in_tools.sh"
stand_in_tools "$work/bin"
export TOOL_LOG="$work/tools.log"
tools="CC=$work/bin/compile AS=$work/bin/compile LN=$work/bin/link"

# The application: C sources with upper-case letters (one with an upper-case
# extension), headers in two include directories with upper-case letters in
# their paths, a header that includes its neighbour by a quoted name, an
# assembler source with includes through INC and a library include spelled in
# upper case; no start-up file.
app=$work/app
mkdir -p "$app/BSP/Include/hal" "$app/common/inc" "$app/asm/Inc"
cd "$app"
cp "$source_dir/examples/sample.cfg" .
printf '#include "kernel_id.h"\n#include "App.h"\n#include <hal/Regs.h>\nint main(void) { return 0; }\n' >Main.c
printf '#include "App.h"\n#include <hal/Regs.h>\n#include <Board.h>\nvoid uart(void) {}\n' >UART_Driver.c
printf '#include <Common.h>\nvoid timer(void) {}\n' >Timer.C
printf '#include "App.h"\nvoid worker(void) {}\n' >worker.c
printf '#include <Common.h>\n' >App.h
printf '#include "Bits.h"\n' >BSP/Include/hal/Regs.h
printf '#define BIT0 1\n' >BSP/Include/hal/Bits.h
printf '#include <Common.h>\n' >BSP/Include/Board.h
printf '#define COMMON 1\n' >common/inc/Common.h
printf '\t.include Vectors.inc\n\t.include C_SEC.INC\n\t.end\n' >Vectors.A77
printf '; vector numbers\n' >asm/Inc/Vectors.inc

export LIB950="$source_dir/lib950" INC950="BSP/Include;common/inc" INC="asm/Inc"
"$ruz950" -s -m sample >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "ruz950 -m"; }
[ -s "$work/run.log" ] && { cat "$work/run.log"; fail "messages from ruz950 -m"; }
[ -f CRT0QX.A77 ] || fail "the start-up file was not copied"
[ -f C_SEC.INC ] || fail "C_SEC.INC was not copied from the library's c_sec.inc"
cp makefile "$work/makefile.first"

# Every file the makefile names exists.
for f in $(sed -n '/^####/,$p' makefile | tr -d '\\:' | tr ' \t' '\n\n' | grep -v '^$' | grep -v '\.r77$' | grep -v '^####$'); do
    [ -f "$f" ] || fail "the makefile names $f, which does not exist"
done

# First build: every source compiled, everything linked.
: >"$TOOL_LOG"
# shellcheck disable=SC2086
make $tools >"$work/make1.log" 2>&1 || { cat "$work/make1.log"; fail "first make"; }
for src in CRT0QX.A77 Main.c UART_Driver.c Timer.C Vectors.A77 worker.c; do
    obj=${src%.*}.r77
    [ -f "$obj" ] || fail "$obj was not built"
    grep -q " $obj\( \|\$\)" sample.x30 || fail "$obj was not linked"
done
[ "$(grep -c . sample.x30)" = 1 ] || fail "no program"

# Second build: nothing to do.
: >"$TOOL_LOG"
# shellcheck disable=SC2086
make $tools >"$work/make2.log" 2>&1 || { cat "$work/make2.log"; fail "second make"; }
[ -s "$TOOL_LOG" ] && { cat "$TOOL_LOG"; fail "a second make ran tools"; }

# Touching a header rebuilds exactly what gcc -MM says depends on it.
for header in BSP/Include/hal/Bits.h common/inc/Common.h App.h; do
    want=""
    for src in Main.c UART_Driver.c Timer.C worker.c; do
        if gcc -x c -MM -IBSP/Include -Icommon/inc "$src" | tr ' \\' '\n\n' | grep -qx "$header"; then
            want="$want $src"
        fi
    done
    [ -n "$want" ] || fail "gcc -MM finds no source depending on $header"
    sleep 1
    touch "$header"
    : >"$TOOL_LOG"
    # shellcheck disable=SC2086
    make $tools >"$work/make3.log" 2>&1 || { cat "$work/make3.log"; fail "make after touching $header"; }
    have=$(grep -v '^link$' "$TOOL_LOG" | sort | tr '\n' ' ')
    want=$(echo "$want" | tr ' ' '\n' | grep -v '^$' | sort | tr '\n' ' ')
    [ "$have" = "$want" ] || fail "touching $header rebuilt [$have], gcc -MM gives [$want]"
    grep -qx link "$TOOL_LOG" || fail "touching $header did not relink"
done

# A second run writes the same makefile.
"$ruz950" -s -m sample >"$work/run2.log" 2>&1 || { cat "$work/run2.log"; fail "second ruz950 -m"; }
cmp -s makefile "$work/makefile.first" || { diff "$work/makefile.first" makefile; fail "the second run changed the makefile"; }
echo "ok"

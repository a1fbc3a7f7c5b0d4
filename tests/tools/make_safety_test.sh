#!/bin/sh
# What ruz950 -m writes, as GNU make reads it, with stand-in compiler,
# assembler and linker scripts that fail on a missing file:
# - a file name that make or the shell would read as syntax never reaches
#   the makefile ($(shell ...) runs nothing, even in make -n);
# - two sources with one object name, a NUL byte in the configuration, inputs
#   that are pipes or devices: errors, never a hang;
# - long lines, numbered OBJS lines, NUL bytes in a hand-written makefile:
#   every object built and linked, every line whole;
# - unchanged files keep their time stamps, and make then does nothing;
# - mode, owner and write protection of the makefile; leftover temporary
#   files; messages to a full standard output.
# Usage: make_safety_test.sh <ruz950> <source dir>
# Exit status 77: GNU make is missing.
set -eu
ruz950=$1
source_dir=$2
command -v make >/dev/null 2>&1 || { echo "make not found"; exit 77; }
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export LIB950="$source_dir/lib950"
unset INC950 INC || true

. "$source_dir/tests/tools/stand_in_tools.sh"
stand_in_tools "$work/bin"
export TOOL_LOG="$work/tools.log"
tools="CC=$work/bin/compile AS=$work/bin/compile LN=$work/bin/link"

# A fresh application directory $app with the example's configuration and
# a C source.
new_app() {
    app=$work/$1
    mkdir -p "$app"
    cp "$source_dir/examples/sample.cfg" "$app/"
    printf 'int main(void) { return 0; }\n' >"$app/main.c"
    cd "$app"
}
# ruz950 with a time limit: a run that waits for ever fails the test.
ruz() { timeout 60 "$ruz950" "$@" >"$work/run.log" 2>&1; }
expect_run() {  # status, exact output, arguments
    want_status=$1; want_output=$2; shift 2
    status=0; ruz "$@" || status=$?
    [ "$status" = "$want_status" ] || { cat "$work/run.log"; fail "$(pwd): status $status, not $want_status"; }
    [ "$(cat "$work/run.log")" = "$want_output" ] || { cat "$work/run.log"; fail "$(pwd): output is not: $want_output"; }
}
build() { : >"$TOOL_LOG"; make $tools "$@" >"$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make in $(pwd)"; }; }
linked() {  # every object named is in the program
    for obj; do grep -q " $obj\( \|\$\)" sample.x30 || fail "$obj was not linked"; done
}

# 1. Unsafe names: a good makefile first, then one unsafe file at a time.
new_app names
ruz -s -m sample || { cat "$work/run.log"; fail "first run"; }
cp makefile "$work/makefile.good"
nl='
'
for name in 'x$(shell touch PWNED).c' "a${nl}b.c" 'a b.c' "a	b.c" 'a#b.c' 'a:b.c' 'a;b.c' 'a=b.c' \
            'a%b.c' "a'b.c" 'a"b.c' 'a(b).c' 'a$b.c' '-rf.c'; do
    printf 'int f(void);\n' >"./$name"
    expect_run 200 "ruz950 Error : name unsafe in makefile <$name>" -s -m sample
    cmp -s makefile "$work/makefile.good" || fail "the makefile changed for the name [$name]"
    rm -f "./$name"
done
make -n clean >/dev/null 2>&1
build
[ -e PWNED ] && fail "make ran a command from a file name"
# An include directory with a blank, through INC950: the directory is named.
mkdir "My Libs"
printf '#define X 1\n' >"My Libs/x.h"
printf '#include <x.h>\n' >uses_x.c
INC950="My Libs" expect_run 200 "ruz950 Error : name unsafe in makefile <My Libs>" -s -m sample
cmp -s makefile "$work/makefile.good" || fail "the makefile changed for an include directory"
rm -f uses_x.c

# 2. Two sources, one object.
new_app objects
printf 'void u(void) {}\n' >Uart.c
printf '\t.end\n' >Uart.a77
expect_run 201 "ruz950 Error : same object for <Uart.a77> and <Uart.c>" -s -m sample
[ -e makefile ] && fail "a makefile with two rules for Uart.r77"

# 3. A hand-written makefile with a SRCS line of forty names (far over 511
# characters): replaced whole, and make builds and links everything.
new_app long
srcs=""
for i in $(seq 1 40); do
    printf 'void f%s(void) {}\n' "$i" >"source_file_number_$i.c"
    srcs="$srcs source_file_number_$i.c"
done
{
    printf 'PROGRAM =\nSRCS =%s\nOBJS =\n' "$srcs"
    printf 'all: $(PROGRAM).x30\n$(PROGRAM).x30: $(OBJS)\n\t$(LN) -O $(PROGRAM) $(OBJS)\n'
    printf '.SUFFIXES: .c .a77 .A77 .r77\n.c.r77:\n\t$(CC) $<\n.A77.r77:\n\t$(AS) $<\n'
} >makefile
ruz -s -m sample || { cat "$work/run.log"; fail "run with a long SRCS line"; }
[ "$(grep -c '^SRCS' makefile)" = 1 ] || fail "the SRCS line was not replaced whole"
grep -q 'source_file_number_40.c$' makefile || fail "a long line left a stray tail"
build
linked CRT0QX.r77 main.r77 source_file_number_1.r77 source_file_number_40.r77

# 4. Numbered OBJS lines: 13 sources and the start-up file, OBJS1 and OBJS2;
# OBJSDIR is the user's own.
new_app numbered
for i in $(seq 1 12); do printf 'void g%s(void) {}\n' "$i" >"part$i.c"; done
{
    printf 'PROGRAM =\nOBJSDIR = build\nOBJS1 =\nOBJS2 =\n'
    printf 'all: $(PROGRAM).x30\n$(PROGRAM).x30: $(OBJS1) $(OBJS2)\n\t$(LN) -O $(PROGRAM) $(OBJS1) $(OBJS2)\n'
    printf '.SUFFIXES: .c .A77 .r77\n.c.r77:\n\t$(CC) $<\n.A77.r77:\n\t$(AS) $<\n'
} >makefile
ruz -s -m sample || { cat "$work/run.log"; fail "run with OBJS1 and OBJS2"; }
grep -q '^OBJSDIR = build$' makefile || fail "OBJSDIR was changed"
build
linked CRT0QX.r77 main.r77 part1.r77 part9.r77 part12.r77
[ "$(wc -w <sample.x30)" = 14 ] || fail "not 14 objects linked: $(cat sample.x30)"

# 5. NUL bytes: an error at its line in the configuration; copied exactly in
# a makefile.
new_app nul
printf 'task[] { entry_address = main(); name = ID_main; initial_start = ON; };\n\000\nsemaphore[] { name = ID_s; };\n' >nul.cfg
expect_run 139 "ruz950 Error : illegal character code --> <0> near line 2 (nul.cfg)" -s nul
[ -e kernel_id.h ] && fail "files written from a configuration with a NUL byte"
printf 'FOO = a\000b\nBAR = 1\nOBJS =\n' >makefile
head -c 20 makefile >"$work/nul.head"
ruz -s -m sample || { cat "$work/run.log"; fail "run with a NUL byte in the makefile"; }
[ "$(head -c 20 makefile | od -An -c)" = "$(od -An -c <"$work/nul.head")" ] || fail "the NUL line was not copied exactly"
grep -a -q '^BAR = 1$' makefile || fail "BAR was lost after a NUL byte"

# 6. Pipes and devices: refused by name, never waited on.
new_app pipes
mkfifo vector.tpl
expect_run 132 "ruz950 Error : can't write open <vector.tpl>" -s sample
rm vector.tpl
mkfifo makefile
expect_run 133 "ruz950 Error : can't open <makefile>" -s -m sample
rm makefile
mkfifo pipe.h
printf '#include "pipe.h"\n' >uses_pipe.c
expect_run 133 "ruz950 Error : can't open <pipe.h>" -s -m sample
rm pipe.h uses_pipe.c
ln -s /dev/zero zero.cfg
expect_run 136 "ruz950 Error : can't open configuration file <zero.cfg>" -s zero
rm zero.cfg
mkdir lib && cp "$LIB950"/* lib/ && rm lib/version && mkfifo lib/version
LIB950=$(pwd)/lib expect_run 133 "ruz950 Error : can't open <$(pwd)/lib/version>" -s sample
rm -rf lib

# 7. Mode, owner and write protection of the makefile.
new_app modes
ruz -s -m sample || { cat "$work/run.log"; fail "first run"; }
printf 'void w(void) {}\n' >worker.c
chmod 0640 makefile
ruz -s -m sample || { cat "$work/run.log"; fail "run on a makefile of mode 0640"; }
grep -q 'worker.r77' makefile || fail "the makefile was not rewritten"
[ "$(stat -c %a makefile)" = 640 ] || fail "the makefile's mode is now $(stat -c %a makefile)"
if [ "$(id -u)" = 0 ]; then
    # Run by root in a user's directory: the user keeps the makefile.
    chown 65534:65534 makefile
    printf 'void v(void) {}\n' >other.c
    ruz -s -m sample || { cat "$work/run.log"; fail "run as root"; }
    grep -q 'other.r77' makefile || fail "the makefile was not rewritten by root"
    [ "$(stat -c %u:%g makefile)" = 65534:65534 ] || fail "the makefile now belongs to $(stat -c %u:%g makefile)"
    as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
    chown -R 65534:65534 .
else
    as_user=""
fi
chmod 0444 makefile
printf 'void z(void) {}\n' >third.c
cp makefile "$work/makefile.protected"
status=0; timeout 60 $as_user "$ruz950" -s -m sample >"$work/run.log" 2>&1 || status=$?
[ "$status" = 132 ] || { cat "$work/run.log"; fail "a write-protected makefile: status $status"; }
[ "$(cat "$work/run.log")" = "ruz950 Error : can't write open <makefile>" ] || { cat "$work/run.log"; fail "write protection message"; }
cmp -s makefile "$work/makefile.protected" || fail "a write-protected makefile was replaced"

# 8. Three trees run twice: the second run changes no time stamp, and make
# then does nothing.
tree() {  # name, template kind: library, handwritten, crlf
    new_app "$1"
    mkdir -p Inc/Hal common
    for i in $(seq 1 30); do
        printf '#include "kernel_id.h"\n#include <Hal/Regs.h>\n#include <Common.h>\nvoid m%s(void) {}\n' "$i" >"Module_$i.c"
    done
    printf '#define R 1\n' >Inc/Hal/Regs.h
    printf '#define C 1\n' >common/Common.h
    printf '\t.include qx950.inc\n\t.end\n' >Vectors.A77
    case $2 in
    handwritten | crlf)
        {
            printf 'PROGRAM =\nOBJS =\nSRCS =\nHDRS =\nEXTHDRS =\nLIBS =\n'
            printf 'all: $(PROGRAM).x30\n$(PROGRAM).x30: $(OBJS)\n\t$(LN) -O $(PROGRAM) $(OBJS)\n'
            printf '.SUFFIXES: .c .A77 .r77\n.c.r77:\n\t$(CC) $<\n.A77.r77:\n\t$(AS) $<\n'
        } >makefile
        if [ "$2" = crlf ]; then sed -i 's/$/\r/' makefile; fi
        ;;
    esac
}
for kind in library handwritten crlf; do
    tree "tree_$kind" "$kind"
    INC950="Inc;common" ruz -s -m sample || { cat "$work/run.log"; fail "first run on the $kind tree"; }
    build
    linked CRT0QX.r77 main.r77 Module_1.r77 Module_30.r77 Vectors.r77
    ls -l --time-style=full-iso | grep -v '^total' >"$work/before"
    sleep 1
    INC950="Inc;common" ruz -s -m sample || { cat "$work/run.log"; fail "second run on the $kind tree"; }
    ls -l --time-style=full-iso | grep -v '^total' >"$work/after"
    diff "$work/before" "$work/after" || fail "the second run on the $kind tree changed time stamps"
    build
    [ -s "$TOOL_LOG" ] && { cat "$TOOL_LOG"; fail "make did work after an unchanged run on the $kind tree"; }
done

# 9. Ten temporary names left by killed runs: another free name is used, and
# the leftovers stay.
new_app leftovers
for n in $(seq 1114 1123); do echo "left by a killed run" >"mkmf$n"; done
ruz -s -m sample || { cat "$work/run.log"; fail "run beside ten leftovers"; }
grep -q '^####' makefile || fail "no makefile beside ten leftovers"
[ "$(cat mkmf1123)" = "left by a killed run" ] || fail "a leftover was touched"
[ "$(ls | grep -c '^mkmf')" = 10 ] || fail "a temporary file stayed"

# 10. Messages to a full standard output: the run fails.
if [ -w /dev/full ]; then
    new_app full
    status=0; timeout 60 "$ruz950" sample >/dev/full 2>"$work/err.log" || status=$?
    [ "$status" = 132 ] || fail "messages to a full device: status $status"
    [ "$(cat "$work/err.log")" = "ruz950 Error : can't write open <standard output>" ] || { cat "$work/err.log"; fail "full device message"; }
fi
echo "ok"

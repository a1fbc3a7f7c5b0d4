#!/bin/sh
# The README's make recipe, taken from the README as written and run by GNU
# make with the built program: the first build runs ruz950 and compiles a C
# file that includes kernel_id.h, a second build does nothing, a touched .cfg
# runs ruz950 again and recompiles nothing, an edited .cfg that changes kernel_id.h
# recompiles.
# Exit status 77: GNU make or a C compiler is missing.
set -eu
ruz950=$1
source_dir=$2
command -v make >/dev/null 2>&1 && command -v cc >/dev/null 2>&1 || { echo "make or cc not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$source_dir/tests/cmake_package/app.cfg" "$source_dir/tests/cmake_package/app.c" .

# The indented block after the line that introduces the recipe.
awk '/^changes nothing rebuilds nothing. With GNU make/ { on = 1; next }
     on && /^[^ \t]/ { exit }
     on { sub(/^    /, ""); print }' "$source_dir/README.md" > recipe.mk
grep -q '^kernel.stamp:' recipe.mk || { echo "no recipe found in README.md"; cat recipe.mk; exit 1; }
printf 'app.o: app.c kernel_id.h\n\t$(CC) -Wno-unknown-pragmas -c app.c\n\ninclude recipe.mk\n' > Makefile

export LIB950="$source_dir/lib950"
PATH="$(dirname "$ruz950"):$PATH"
run_make() { make >make.log 2>&1 || { echo "make failed:"; cat make.log; exit 1; }; }
ran() { grep -q 'ruz950 -s' make.log; }
compiled() { grep -q -- '-c app.c' make.log; }
fail() { echo "$*"; echo "--- make output"; cat make.log; exit 1; }

run_make
ran && compiled || fail "first build: ruz950 not run or app.c not compiled"
grep -q '^#define ID_lock' kernel_id.h || fail "first build: no ID_lock in kernel_id.h"
run_make
! ran && ! compiled || fail "second build did work"
sleep 1
touch app.cfg
run_make
ran && ! compiled || fail "after a touch: ruz950 not run, or app.c compiled"
sleep 1
printf '%s\n' 'semaphore[] { name = ID_extra; initial_count = 0; max_count = 1; wait_queue = TA_TPRI; };' >> app.cfg
run_make
ran && compiled || fail "after an edit: ruz950 not run or app.c not compiled"
grep -q '^#define ID_extra' kernel_id.h || fail "after an edit: no ID_extra in kernel_id.h"
# The project's own default.cfg is read and is a prerequisite: a copy of
# the library's runs ruz950 again and, the files being the same, compiles
# nothing.
sleep 1
cp "$LIB950/default.cfg" .
run_make
ran && ! compiled || fail "after adding default.cfg: ruz950 not run, or app.c compiled"

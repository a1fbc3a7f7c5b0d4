#!/bin/sh
# The program installed to a prefix finds the library installed with it in
# an empty environment: run from <prefix>/bin, through a link from elsewhere,
# and laid out as the Windows ZIP is (the library beside the program). A
# LIB950 that is set alone counts; an empty one counts as unset; without a
# library, the search path line names the directories tried.
set -eu
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

fail() { echo "$*"; echo "--- output"; cat "$work/out"; exit 1; }
# run DIR PROGRAM ARGS...: in DIR with an empty environment; status in $status
run() {
    dir=$1; shift
    status=0
    (cd "$dir" && env -i "$@") >"$work/out" 2>&1 || status=$?
}
configure() { # program: the example in a fresh copy, every file written
    rm -rf "$work/app" && cp -r "$prefix/share/ruz950/examples" "$work/app"
    run "$work/app" "$1" -m sample
    test $status -eq 0 || fail "$1 -m sample: status $status"
    for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
        test -s "$work/app/$f" || fail "$1: no $f"
    done
}

# The Debian package's own files stay out of a plain install.
test ! -e "$prefix/share/lintian" || { echo "lintian overrides installed under the prefix"; exit 1; }
test ! -e "$prefix/etc/profile.d" || { echo "profile.d script installed under the prefix"; exit 1; }

configure "$prefix/bin/ruz950"
# With no LIB950 in the environment the makefile names the library the run
# used, and make links against it.
grep -qxF "LIB950 ?= $prefix/share/ruz950/lib950" "$work/app/makefile" || fail "the makefile does not name the library"
run "$work/app" PATH=/usr/bin:/bin make -n
test $status -eq 0 && grep -qF -- "-LD $prefix/share/ruz950/lib950" "$work/out" || fail "make -n: no library on the link line"
run "$work/app" PATH=/usr/bin:/bin LIB950=/elsewhere make -n
grep -qF -- "-LD /elsewhere " "$work/out" || fail "make -n: LIB950 of the environment not used"
run "$work" "$prefix/bin/ruz950" --version
test $status -eq 0 && grep -qx "kernel library ($prefix/share/ruz950/lib950/version):" "$work/out" ||
    fail "--version does not name the installed library"

mkdir "$work/elsewhere"
ln -s "$prefix/bin/ruz950" "$work/elsewhere/ruz950"
configure "$work/elsewhere/ruz950"

mkdir "$work/zip"
cp "$prefix/bin/ruz950" "$work/zip/" && cp -r "$prefix/share/ruz950/lib950" "$work/zip/"
configure "$work/zip/ruz950"

# A library directory whose name holds make's own characters: "$" doubled,
# "#" escaped, a blank kept; make reads the name back as it is.
odd="$work/odd \$x#1"
mkdir "$odd"
cp "$prefix/bin/ruz950" "$odd/" && cp -r "$prefix/share/ruz950/lib950" "$odd/"
configure "$odd/ruz950"
grep -qxF 'LIB950 ?= '"$work"'/odd $$x\#1/lib950' "$work/app/makefile" || fail "odd library directory not escaped"
run "$work/app" PATH=/usr/bin:/bin make -n
test $status -eq 0 && grep -qF -- "-LD $odd/lib950 " "$work/out" || fail "make -n: odd library directory not read back"

mkdir "$work/empty"
run "$work" env LIB950="$work/empty" "$prefix/bin/ruz950" sample
test $status -eq 134 && grep -qx "search path : LIB950 " "$work/out" || fail "a set LIB950 is not alone: status $status"
rm -rf "$work/app" && cp -r "$prefix/share/ruz950/examples" "$work/app"
run "$work/app" env LIB950= "$prefix/bin/ruz950" -s sample
test $status -eq 0 || fail "an empty LIB950 does not give the installed library: status $status"

rm -rf "$prefix/share/ruz950/lib950"
run "$work" "$prefix/bin/ruz950" sample
test $status -eq 134 &&
    grep -qx "search path : LIB950 (not set), $prefix/bin/lib950;$prefix/share/ruz950/lib950 " "$work/out" ||
    fail "without a library: status $status"
echo "install ok"

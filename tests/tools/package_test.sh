#!/bin/sh
# Builds the Debian package from a built tree, has lintian check it (any
# error fails), unpacks it into a scratch root and runs the installed
# configurator on the installed example with the LIB950 that the package's
# login-shell script sets.
set -eu
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v lintian >/dev/null 2>&1 || { echo "lintian is missing: apt-get install lintian (scripts/test.sh installs it)"; exit 1; }

# Packaging does not build the tree first: build what the package holds.
cmake --build "$build_dir" --target ruz950 ruz950_manpages ruz950_changelog >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
cd "$build_dir"
cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/*.deb)

if ! lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1; then
    echo "lintian reports errors:"; cat "$work/lintian.log"; exit 1
fi
cat "$work/lintian.log"

dpkg -x "$deb" "$work/root"
root=$work/root/usr
test -x "$root/bin/ruz950"
for f in share/man/man1/ruz950.1.gz share/man/man5/ruz950.5.gz share/doc/ruz950/copyright \
         share/doc/ruz950/changelog.gz share/ruz950/lib950/default.cfg; do
    test -f "$root/$f" || { echo "missing /usr/$f"; exit 1; }
done

# The login-shell script sets LIB950 to the installed library when it is
# unset, and leaves a value the user set alone.
profile=$work/root/etc/profile.d/ruz950.sh
lib=$(env -u LIB950 sh -c ". '$profile'; echo \"\$LIB950\"")
test "$lib" = /usr/share/ruz950/lib950 || { echo "profile.d sets LIB950 to '$lib'"; exit 1; }
lib=$(LIB950=/mine sh -c ". '$profile'; echo \"\$LIB950\"")
test "$lib" = /mine || { echo "profile.d overrides a set LIB950 with '$lib'"; exit 1; }

cp -r "$root/share/ruz950/examples" "$work/app"
cd "$work/app"
LIB950="$root/share/ruz950/lib950" "$root/bin/ruz950" -m sample >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
    test -s "$f" || { echo "missing $f"; exit 1; }
done
echo "package ok: $(basename "$deb")"

#!/bin/sh
# Builds the Debian package, unpacks it into a scratch root and runs the
# installed configurator on the installed example.
set -eu
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$build_dir"
cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/*.deb)
dpkg -x "$deb" "$work/root"

root=$work/root/usr
test -x "$root/bin/ruz950"
test -f "$root/share/man/man1/ruz950.1"
test -f "$root/share/ruz950/lib950/default.cfg"

cp -r "$root/share/ruz950/examples" "$work/app"
cd "$work/app"
LIB950="$root/share/ruz950/lib950" "$root/bin/ruz950" -m sample >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
    test -s "$f" || { echo "missing $f"; exit 1; }
done
echo "package ok: $(basename "$deb")"

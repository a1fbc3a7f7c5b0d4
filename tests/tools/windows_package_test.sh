#!/bin/sh
# Builds the Windows ZIP package, unpacks it and runs the packaged
# ruz950.exe under wine on the packaged example with the packaged library.
#
#   windows_package_test.sh BUILD_DIR
set -eu
build_dir=$1
wine=${WINE:-wine}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$build_dir"
cpack -G ZIP -B "$work/pkg" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
zip=$(ls "$work"/pkg/*.zip)
mkdir "$work/root"
(cd "$work/root" && cmake -E tar xf "$zip")
top=$(ls -d "$work"/root/*)

for f in ruz950.exe lib950/default.cfg lib950/makefile.dos examples/sample.cfg doc/README.md doc/ruz950.1; do
    test -f "$top/$f" || { echo "missing in $(basename "$zip"): $f"; exit 1; }
done

cp -r "$top/examples" "$work/app"
cd "$work/app"
LIB950="Z:$(printf '%s' "$top/lib950" | tr '/' '\\')" "$wine" "$top/ruz950.exe" -m sample >"$work/run.log" 2>&1 ||
    { cat "$work/run.log"; exit 1; }
for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
    test -s "$f" || { echo "missing $f"; exit 1; }
done
echo "package ok: $(basename "$zip")"

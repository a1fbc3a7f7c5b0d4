#!/bin/sh
# Builds the Windows ZIP package, checks what it holds (a stripped
# ruz950.exe, the library, the example, the VS Code extension, the README for
# Windows users) and runs the packaged ruz950.exe under wine on the packaged
# example, finding the packaged library beside it and through LIB950.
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

for f in ruz950.exe lib950/default.cfg lib950/makefile.dos examples/sample.cfg doc/README.md doc/ruz950.1 \
         README-windows.txt LICENSE editors/vscode/package.json editors/vscode/LICENSE \
         editors/vscode/syntaxes/ruz950.tmLanguage.json; do
    test -f "$top/$f" || { echo "missing in $(basename "$zip"): $f"; exit 1; }
done
# The README for Windows users has Windows line ends, and its version.
grep -q "ruz950 $(basename "$top" | sed 's/^ruz950-//; s/-win64$//') for Windows" "$top/README-windows.txt" ||
    { echo "README-windows.txt names another version"; exit 1; }
test "$(grep -c "$(printf '\r')\$" "$top/README-windows.txt")" -eq "$(wc -l < "$top/README-windows.txt")" ||
    { echo "README-windows.txt has lines without CR LF"; exit 1; }
# The executable is stripped: no debug sections.
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
command -v "$objdump" >/dev/null 2>&1 || { echo "$objdump not found"; exit 1; }
if "$objdump" -h "$top/ruz950.exe" | grep -q '\.debug'; then
    echo "ruz950.exe has debug sections:"; "$objdump" -h "$top/ruz950.exe" | grep '\.debug'; exit 1
fi

# Run on the packaged example, first with the library beside the program
# (no LIB950), then with LIB950 naming it.
cp -r "$top/examples" "$work/app"
cd "$work/app"
env -u LIB950 "$wine" "$top/ruz950.exe" -m sample >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
    test -s "$f" || { echo "missing $f"; exit 1; }
done
rm -f sys_rom.inc
LIB950="Z:$(printf '%s' "$top/lib950" | tr '/' '\\')" "$wine" "$top/ruz950.exe" -m sample >"$work/run.log" 2>&1 ||
    { cat "$work/run.log"; exit 1; }
test -s sys_rom.inc || { echo "missing sys_rom.inc"; exit 1; }
echo "package ok: $(basename "$zip")"

#!/bin/sh
# Builds the Debian package from a built tree, has lintian check it (any
# error fails), unpacks it into a scratch root and runs the installed
# configurator on the installed example in an empty environment.
set -eu
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v lintian >/dev/null 2>&1 || { echo "lintian is missing: apt-get install lintian (scripts/test.sh installs it)"; exit 1; }

# Packaging does not build the tree first: build what the package holds.
# With npm at hand the build packs the VS Code extension (.vsix) as well.
vsix=
if grep -q '^RUZ950_VSIX:BOOL=ON' "$build_dir/CMakeCache.txt"; then
    vsix=share/ruz950/editors/ruz950-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt").vsix
fi
cmake --build "$build_dir" --target ruz950 ruz950_manpages ruz950_changelog ${vsix:+vscode_vsix} >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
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
         share/doc/ruz950/changelog.gz share/ruz950/lib950/default.cfg $vsix; do
    test -f "$root/$f" || { echo "missing /usr/$f"; exit 1; }
done

# The package recommends what completion needs and suggests vim.
test "$(dpkg-deb -f "$deb" Recommends)" = bash-completion || { echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"; exit 1; }
test "$(dpkg-deb -f "$deb" Suggests)" = vim || { echo "Suggests: $(dpkg-deb -f "$deb" Suggests)"; exit 1; }

# The login-shell script sets LIB950 to the installed library when it is
# unset and the library is there, and leaves a value the user set alone. It
# stays after the package is removed: then it sets nothing. Tried with the
# scratch root in place of /usr.
profile=$work/profile.sh
sed "s|/usr/share/ruz950|$root/share/ruz950|g" "$work/root/etc/profile.d/ruz950.sh" > "$profile"
lib=$(env -u LIB950 sh -c ". '$profile'; echo \"\$LIB950\"")
test "$lib" = "$root/share/ruz950/lib950" || { echo "profile.d sets LIB950 to '$lib'"; exit 1; }
lib=$(LIB950=/mine sh -c ". '$profile'; echo \"\$LIB950\"")
test "$lib" = /mine || { echo "profile.d overrides a set LIB950 with '$lib'"; exit 1; }
mv "$root/share/ruz950/lib950" "$work/lib-removed"
lib=$(env -u LIB950 sh -c ". '$profile'; echo \"\${LIB950-unset}\"")
test "$lib" = unset || { echo "profile.d sets LIB950 to the removed library: '$lib'"; exit 1; }
mv "$work/lib-removed" "$root/share/ruz950/lib950"

# The installed program finds the library installed with it, in an empty
# environment (no LIB950, no login shell).
cp -r "$root/share/ruz950/examples" "$work/app"
cd "$work/app"
env -i "$root/bin/ruz950" -m sample >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
    test -s "$f" || { echo "missing $f"; exit 1; }
done
echo "package ok: $(basename "$deb")"

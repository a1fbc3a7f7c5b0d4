#!/bin/sh
# The installed CMake package drives a project's build: the first build runs
# ruz950 and compiles a C file that includes kernel_id.h, a second build does
# nothing, a changed .cfg regenerates and recompiles, and a .cfg that is only
# touched runs ruz950 again but leaves the six files, and so the object, as
# they were; a faulty .cfg fails the build with the program's message. Done
# with each CMake generator at hand (Unix Makefiles, Ninja). Then LIB950 at
# configure time chooses the library, whose files the runs depend on. And the
# README's CMake snippet builds a program.
# Exit status 77: no C compiler.
set -eu
build_dir=$1
source_dir=$2
command -v cc >/dev/null 2>&1 || { echo "no C compiler"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
unset LIB950 || true
outputs="sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h"
# The REPORT option is tried when the program has the report built.
report=OFF
grep -q '^nlohmann_json_DIR:PATH=/' "$build_dir/CMakeCache.txt" 2>/dev/null && report=ON

fail() { echo "$generator: $*"; echo "--- last build"; cat "$work/build.log"; exit 1; }
build() {
  cmake --build "$bin" >"$work/build.log" 2>&1 || fail "build failed"
}
ran() { grep -q "Running ruz950 on" "$work/build.log"; }
compiled() { grep -q "Building C object" "$work/build.log"; }
# Files of the output directory and the object newer than the marker.
changed() {
  find "$bin/kernel" "$bin" -maxdepth 1 -newer "$work/marker" -type f \( -name '*.inc' -o -name '*.h' -o -name '*.tpl' \) | sort -u
  find "$bin" -name 'app.c.o' -newer "$work/marker"
}
mark() { sleep 1; touch "$work/marker"; sleep 1; }

generators="Unix Makefiles"
command -v ninja >/dev/null 2>&1 && generators="$generators|Ninja"
IFS='|'
for generator in $generators; do
  unset IFS
  src="$work/src"; bin="$work/build"
  rm -rf "$src" "$bin"
  cp -r "$source_dir/tests/cmake_package" "$src"
  cmake -S "$src" -B "$bin" -G "$generator" -DCMAKE_PREFIX_PATH="$work/prefix" -DAPP_REPORT=$report \
    >"$work/build.log" 2>&1 \
    || fail "configure failed"

  build
  ran && compiled || fail "first build: ruz950 not run or app.c not compiled"
  for f in $outputs; do [ -f "$bin/kernel/$f" ] || fail "first build: no kernel/$f"; done
  grep -q "^#define ID_lock" "$bin/kernel/kernel_id.h" || fail "first build: kernel_id.h has no ID_lock"
  if [ "$report" = ON ]; then
    grep -q '"configuration": ".*app.cfg"' "$bin/kernel/app-report.json" || fail "first build: no report"
  fi

  mark
  build
  ! ran && ! compiled || fail "second build did work"
  [ -z "$(changed)" ] || fail "second build changed: $(changed)"

  mark
  printf '%s\n' 'semaphore[] {' '    name = ID_extra;' '    initial_count = 0;' '    max_count = 1;' \
    '    wait_queue = TA_TPRI;' '};' >> "$src/app.cfg"
  build
  ran && compiled || fail "after an edit: ruz950 not run or app.c not compiled"
  grep -q "^#define ID_extra" "$bin/kernel/kernel_id.h" || fail "after an edit: kernel_id.h has no ID_extra"
  changed | grep -q 'kernel/kernel_id.h$' || fail "after an edit: kernel_id.h not replaced"

  mark
  touch "$src/app.cfg"
  build
  ran || fail "after a touch: ruz950 not run"
  ! compiled || fail "after a touch: app.c compiled again"
  [ -z "$(changed)" ] || fail "after a touch, changed: $(changed)"

  mark
  build
  ! ran && ! compiled || fail "build after the touch did work"

  # A faulty .cfg fails the build with the program's message in its output
  # (line 32 is the appended line) and leaves the outputs as they were.
  cp "$src/app.cfg" "$work/good.cfg"
  echo 'system { stack_size 1; };' >> "$src/app.cfg"
  mark
  ! cmake --build "$bin" >"$work/build.log" 2>&1 || fail "a faulty .cfg built"
  grep -qxF "ruz950 Error : syntax error near line 32 ($src/app.cfg)" "$work/build.log" \
    || fail "no message for the faulty .cfg"
  [ -z "$(changed)" ] || fail "a failed run changed: $(changed)"
  cp "$work/good.cfg" "$src/app.cfg"
  build
  ran && ! compiled || fail "after the fault was undone: ruz950 not run, or app.c compiled"
  IFS='|'
done
unset IFS

# LIB950 set when the project is configured names the library the runs use,
# and a change to its files reruns the program.
generator="Unix Makefiles"
bin="$work/build-lib"
cp -r "$source_dir/lib950" "$work/otherlib"
echo '#define OTHER_LIBRARY 1' >> "$work/otherlib/kernel_sysint.h"
LIB950="$work/otherlib" cmake -S "$src" -B "$bin" -G "$generator" -DCMAKE_PREFIX_PATH="$work/prefix" \
  >"$work/build.log" 2>&1 || fail "configure with LIB950 failed"
build
grep -q '^#define OTHER_LIBRARY 1' "$bin/kernel/kernel_sysint.h" || fail "LIB950 not used"
sleep 1
echo '#define OTHER_LIBRARY 2' >> "$work/otherlib/kernel_sysint.h"
build
ran || fail "a changed library template did not rerun ruz950"
grep -q '^#define OTHER_LIBRARY 2' "$bin/kernel/kernel_sysint.h" || fail "the changed template not used"

# The README's CMake snippet, as written, builds a program.
generator="Unix Makefiles"
src="$work/readme-src"; bin="$work/readme-build"
mkdir "$src"
cp "$source_dir/tests/cmake_package/app.cfg" "$src/app.cfg"
cp "$source_dir/tests/cmake_package/app.c" "$src/main.c"
printf 'int main(void) { return 0; }\n' >> "$src/main.c"
{
  printf '%s\n' 'cmake_minimum_required(VERSION 3.20)' 'project(readme_snippet LANGUAGES C)'
  awk '/^    find_package\(ruz950 REQUIRED\)$/ { on = 1 } on && !/^    / { exit } on { sub(/^    /, ""); print }' \
    "$source_dir/README.md"
  printf '%s\n' 'target_compile_options(app PRIVATE -Wno-unknown-pragmas)'
} > "$src/CMakeLists.txt"
grep -q '^add_executable(app' "$src/CMakeLists.txt" || fail "no CMake snippet with add_executable in README.md"
cmake -S "$src" -B "$bin" -G "$generator" -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/build.log" 2>&1 \
  || fail "the README's snippet does not configure"
build
[ -x "$bin/app" ] || fail "the README's snippet built no program"

echo "package used with: $generators"

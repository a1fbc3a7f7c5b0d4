#!/bin/sh
# Emacs with eglot, set up with the README's init.el lines as they stand,
# reads a diagnostic of `ruz950 --lsp` back: `M-x eglot` in a file with an
# error (emacs_eglot_test.el), the program under test as the `ruz950` of PATH.
# Exit status 77: Emacs or its eglot package is not installed.
set -eu
ruz950=$1
source_dir=$2
command -v emacs >/dev/null 2>&1 || { echo "emacs not found"; exit 77; }
case $ruz950 in /*) ;; *) ruz950=$PWD/$ruz950 ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
HOME=$work emacs --batch --eval "(require 'eglot)" >/dev/null 2>&1 || { echo "eglot not found"; exit 77; }
mkdir "$work/bin"
ln -s "$ruz950" "$work/bin/ruz950"
# The indented lines of the README's Emacs item: the setup for init.el.
awk '/^- \*\*Emacs\*\*/ { on = 1; next } on && /^(- |#)/ { exit } on && /^      / { print substr($0, 7) }' \
  "$source_dir/README.md" > "$work/init.el"
grep -q 'eglot-server-programs' "$work/init.el" || { echo "no eglot setup found in README.md"; exit 1; }
cp "$source_dir/lib950/default.cfg" "$work/default.cfg"
printf 'system {\n  priority = 999;\n};\n' > "$work/app.cfg"
cd "$work"
PATH="$work/bin:$PATH" HOME="$work" RUZ950_FILE="$work/app.cfg" \
  timeout 60 emacs --batch -l "$work/init.el" -l "$source_dir/tests/tools/emacs_eglot_test.el" </dev/null

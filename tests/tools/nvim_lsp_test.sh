#!/bin/sh
# Neovim's built-in LSP client (0.7 API) reads a diagnostic, a hover and a
# completion of `ruz950 --lsp` back: a file with an error is opened in a
# headless neovim (nvim_lsp_test.lua).
# Exit status 77: neovim is not installed.
set -eu
ruz950=$1
source_dir=$2
command -v nvim >/dev/null 2>&1 || { echo "nvim not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/lib950/default.cfg" "$work/default.cfg"
printf 'system {\n  priority = 8;\n};\ntask[] {\n  entry_address = main();\n  priority = 999;\n  context = FB,SB,A1,A0;\n  \n};\n' \
  > "$work/app.cfg"
RUZ950_FILE="$work/app.cfg" RUZ950_BIN="$ruz950" HOME="$work" XDG_STATE_HOME="$work" \
  timeout 60 nvim --headless --clean -c "luafile $source_dir/tests/tools/nvim_lsp_test.lua" </dev/null

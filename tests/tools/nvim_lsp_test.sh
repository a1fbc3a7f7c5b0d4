#!/bin/sh
# Neovim's built-in LSP client (0.7 API) reads a diagnostic, a hover and a
# completion of `ruz950 --lsp` back (nvim_lsp_test.lua): a file with an error
# is opened in a headless neovim set up with the README's init.lua, taken
# from the README as it stands, with this tree's vim files for the installed
# ones and the program under test as the `ruz950` of PATH.
# Exit status 77: neovim is not installed.
set -eu
ruz950=$1
source_dir=$2
command -v nvim >/dev/null 2>&1 || { echo "nvim not found"; exit 77; }
case $ruz950 in /*) ;; *) ruz950=$PWD/$ruz950 ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/config/nvim"
ln -s "$ruz950" "$work/bin/ruz950"
# The indented lines of the README's neovim item.
awk '/^- \*\*neovim\*\*/ { on = 1; next } on && /^- / { exit } on && /^      / { print substr($0, 7) }' \
  "$source_dir/README.md" | sed "s|'/usr/share/vim/vimfiles'|'$source_dir/editors/vim'|" > "$work/config/nvim/init.lua"
grep -q "$source_dir/editors/vim" "$work/config/nvim/init.lua" && grep -q 'vim.lsp.start_client' "$work/config/nvim/init.lua" || {
  echo "no neovim setup with the vim files found in README.md:"; cat "$work/config/nvim/init.lua"; exit 1; }
cp "$source_dir/lib950/default.cfg" "$work/default.cfg"
printf 'system {\n  priority = 8;\n};\ntask[] {\n  entry_address = main();\n  priority = 999;\n  context = FB,SB,A1,A0;\n  \n};\n' \
  > "$work/app.cfg"
cd "$work"
PATH="$work/bin:$PATH" RUZ950_FILE="$work/app.cfg" HOME="$work" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CONFIG_DIRS="$work/none" XDG_DATA_DIRS="$work/none" \
  timeout 60 nvim --headless -c "luafile $source_dir/tests/tools/nvim_lsp_test.lua" "$work/app.cfg" </dev/null

#!/bin/sh
# Runs vscode_test.js with vscode-textmate and vscode-oniguruma installed from
# npm into a scratch directory of the build tree, on the example and on
# messages captured from the program.
# Exit status 77: node or npm is missing, or the packages do not install.
set -eu
ruz950=$1
source_dir=$2
scratch=$3
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || { echo "node or npm not found"; exit 77; }
if [ ! -d "$scratch/node_modules/vscode-textmate" ] || [ ! -d "$scratch/node_modules/vscode-oniguruma" ]; then
  mkdir -p "$scratch"
  npm install --prefix "$scratch" --no-audit --no-fund --no-save --silent \
      vscode-textmate@9 vscode-oniguruma@2 >"$scratch/npm.log" 2>&1 \
    || { echo "vscode-textmate and vscode-oniguruma could not be installed:"; cat "$scratch/npm.log"; exit 77; }
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source_dir/tests/tools/capture_messages.sh" "$ruz950" "$source_dir" "$work" > "$work/run.log"
NODE_PATH="$scratch/node_modules" node "$source_dir/tests/tools/vscode_test.js" \
  "$source_dir/editors/vscode" "$source_dir/examples/sample.cfg" "$work/run.log"

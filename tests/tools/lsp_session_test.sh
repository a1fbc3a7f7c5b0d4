#!/bin/sh
# Runs tests/lsp_client/session_test.js: a whole protocol session with the
# server, driven by VS Code's protocol client library, installed from npm
# with `npm ci` (the committed package-lock.json) into the build tree.
# Exit status 77: node or npm is missing, or the packages do not install.
set -eu
ruz950=$1
source_dir=$2
scratch=$3
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || { echo "node or npm not found"; exit 77; }
client=$source_dir/tests/lsp_client
mkdir -p "$scratch"
if ! cmp -s "$client/package-lock.json" "$scratch/package-lock.json" || [ ! -d "$scratch/node_modules" ]; then
  cp "$client/package.json" "$client/package-lock.json" "$scratch/"
  (cd "$scratch" && npm ci --no-audit --no-fund --silent) >"$scratch/npm.log" 2>&1 \
    || { echo "the protocol client packages could not be installed:"; cat "$scratch/npm.log"; exit 77; }
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
NODE_PATH="$scratch/node_modules" node "$client/session_test.js" "$ruz950" "$source_dir/lib950" "$work"

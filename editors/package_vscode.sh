#!/bin/sh
# Packages the VS Code extension folder vscode/ as a .vsix with the npm
# package @vscode/vsce, installed into a scratch directory (not kept with the
# sources). Exit status 77: npm is missing or the packaging tool does not
# install; then the folder itself is what users copy.
# Usage: package_vscode.sh <scratch dir> <output .vsix>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
scratch=$1
case $2 in /*) out=$2 ;; *) out=$(pwd)/$2 ;; esac
command -v npm >/dev/null 2>&1 || { echo "npm not found"; exit 77; }
mkdir -p "$scratch"
if [ ! -x "$scratch/node_modules/.bin/vsce" ]; then
  npm install --prefix "$scratch" --no-audit --no-fund --no-save --silent @vscode/vsce@3 \
      >"$scratch/npm.log" 2>&1 \
    || { echo "@vscode/vsce could not be installed:"; cat "$scratch/npm.log"; exit 77; }
fi
rm -rf "$scratch/extension"
cp -r "$here/vscode" "$scratch/extension"
cd "$scratch/extension"
# The language client the extension starts the server with, as the lock file
# gives it; the .vsix carries it.
npm ci --omit=dev --no-audit --no-fund --silent >"$scratch/npm-ci.log" 2>&1 \
  || { echo "the extension's dependencies could not be installed:"; cat "$scratch/npm-ci.log"; exit 77; }
"$scratch/node_modules/.bin/vsce" package --allow-missing-repository --out "$out" </dev/null

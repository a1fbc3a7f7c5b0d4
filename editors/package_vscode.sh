#!/bin/sh
# Packages the VS Code extension folder vscode/ as a .vsix that needs
# nothing else: its extension.js is bundled with esbuild together with the
# language client library it starts the server with (as the lock file gives
# it), so the archive carries no node_modules. The packaging tools (npm
# packages @vscode/vsce and esbuild) are installed into a scratch directory,
# not kept with the sources. Exit status 77: npm is missing or the tools do
# not install.
# Usage: package_vscode.sh <scratch dir> <output .vsix>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
scratch=$1
case $2 in /*) out=$2 ;; *) out=$(pwd)/$2 ;; esac
command -v npm >/dev/null 2>&1 || { echo "npm not found"; exit 77; }
mkdir -p "$scratch"
if [ ! -x "$scratch/node_modules/.bin/vsce" ] || [ ! -x "$scratch/node_modules/.bin/esbuild" ]; then
  npm install --prefix "$scratch" --no-audit --no-fund --no-save --silent @vscode/vsce@3 esbuild@0.24 \
      >"$scratch/npm.log" 2>&1 \
    || { echo "@vscode/vsce and esbuild could not be installed:"; cat "$scratch/npm.log"; exit 77; }
fi
rm -rf "$scratch/extension"
cp -r "$here/vscode" "$scratch/extension"
cd "$scratch/extension"
npm ci --no-audit --no-fund --silent >"$scratch/npm-ci.log" 2>&1 \
  || { echo "the extension's language client could not be installed:"; cat "$scratch/npm-ci.log"; exit 77; }
# One file with the client inside; "vscode" is the editor's own module.
"$scratch/node_modules/.bin/esbuild" extension.js --bundle --platform=node --format=cjs --target=node16 \
    --external:vscode --log-level=warning --outfile=bundled.js
mv bundled.js extension.js
rm -rf node_modules
"$scratch/node_modules/.bin/vsce" package --no-dependencies --allow-missing-repository --out "$out" </dev/null

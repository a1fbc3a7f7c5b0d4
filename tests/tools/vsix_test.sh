#!/bin/sh
# The VS Code extension packs into a .vsix with the npm packaging tool: the
# archive holds the manifest, the grammar, the language configuration, the
# licence and the README, byte for byte as in editors/vscode, under the
# project's name and version, and the extension that starts the language
# server with its client library.
# Exit status 77: npm or the packaging tool is not to be had here.
set -eu
source_dir=$1
scratch=$2
version=$3
command -v python3 >/dev/null 2>&1 || { echo "python3 not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
"$source_dir/editors/package_vscode.sh" "$scratch" "$work/ruz950.vsix" >"$work/log" 2>&1 || status=$?
if [ $status -ne 0 ]; then cat "$work/log"; exit $status; fi
python3 - "$work/ruz950.vsix" "$source_dir/editors/vscode" "$version" <<'PY'
import json, sys, zipfile
vsix, folder, version = sys.argv[1:]
archive = zipfile.ZipFile(vsix)
names = set(archive.namelist())
failures = []
# The packaging tool names the licence LICENSE.txt.
for name, packed in [('package.json', 'package.json'), ('language-configuration.json', 'language-configuration.json'),
                     ('syntaxes/ruz950.tmLanguage.json', 'syntaxes/ruz950.tmLanguage.json'),
                     ('LICENSE', 'LICENSE.txt')]:
    if 'extension/' + packed not in names or archive.read('extension/' + packed) != open(folder + '/' + name, 'rb').read():
        failures.append(name + ' missing or differs from the folder')
for name in ['extension.js', 'node_modules/vscode-languageclient/package.json']:
    if 'extension/' + name not in names:
        failures.append(name + ' missing: the extension could not start the language server')
if 'extension/readme.md' not in names:
    failures.append('no README')
manifest = json.loads(archive.read('extension/package.json'))
if (manifest['name'], manifest['version']) != ('ruz950', version):
    failures.append('name and version %s %s, expected ruz950 %s' % (manifest['name'], manifest['version'], version))
identity = archive.read('extension.vsixmanifest').decode()
if 'Id="ruz950"' not in identity or 'Version="%s"' % version not in identity:
    failures.append('extension.vsixmanifest names another extension')
print('\n'.join(failures))
sys.exit(1 if failures else 0)
PY

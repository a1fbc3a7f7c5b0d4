#!/bin/sh
# The VS Code extension packs into a .vsix with the npm packaging tool: the
# archive holds the manifest, the grammar, the language configuration, the
# licence and the README, byte for byte as in editors/vscode, under the
# project's name and version, and the extension that starts the language
# server with its client library bundled inside: the unpacked extension.js is
# loaded by node with a stand-in for the editor's module, and the server it
# starts is recorded (tests/tools/vsix_load_test.js).
# A build that packs the .vsix itself gives it as <packed>: that archive is
# the one checked; else the test packs one in <scratch dir>.
# Exit status 77: npm or the packaging tool is not to be had here.
# Usage: vsix_test.sh <source dir> <scratch dir> <version> <ruz950> [<packed>]
set -eu
source_dir=$1
scratch=$2
version=$3
ruz950=$4
packed=${5:-}
command -v python3 >/dev/null 2>&1 || { echo "python3 not found"; exit 77; }
command -v node >/dev/null 2>&1 || { echo "node not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$packed" ]; then
  [ -f "$packed" ] || { echo "$packed: the build's .vsix is missing"; exit 1; }
  vsix=$packed
else
  vsix=$work/ruz950.vsix
  status=0
  "$source_dir/editors/package_vscode.sh" "$scratch" "$vsix" >"$work/log" 2>&1 || status=$?
  if [ $status -ne 0 ]; then cat "$work/log"; exit $status; fi
fi
python3 - "$vsix" "$source_dir/editors/vscode" "$version" "$work/unpacked" <<'PY'
import json, sys, zipfile
vsix, folder, version, unpacked = sys.argv[1:]
archive = zipfile.ZipFile(vsix)
names = set(archive.namelist())
failures = []
# The packaging tool names the licence LICENSE.txt.
for name, packed in [('package.json', 'package.json'), ('language-configuration.json', 'language-configuration.json'),
                     ('syntaxes/ruz950.tmLanguage.json', 'syntaxes/ruz950.tmLanguage.json'),
                     ('LICENSE', 'LICENSE.txt')]:
    if 'extension/' + packed not in names or archive.read('extension/' + packed) != open(folder + '/' + name, 'rb').read():
        failures.append(name + ' missing or differs from the folder')
if 'extension/extension.js' not in names:
    failures.append('extension.js missing: the extension could not start the language server')
if any('node_modules/' in n for n in names):
    failures.append('node_modules packed: the client should be bundled into extension.js')
lock = json.load(open(folder + '/package-lock.json'))
package = json.load(open(folder + '/package.json'))
if lock['packages']['']['license'] != package['license']:
    failures.append('the lock file gives the licence %s, package.json %s' % (lock['packages']['']['license'],
                                                                           package['license']))
if b'--lsp' not in archive.read('extension/readme.md') or b'language server' not in archive.read('extension/readme.md'):
    failures.append('the README does not say what the language server does')
if 'extension/readme.md' not in names:
    failures.append('no README')
manifest = json.loads(archive.read('extension/package.json'))
if (manifest['name'], manifest['version']) != ('ruz950', version):
    failures.append('name and version %s %s, expected ruz950 %s' % (manifest['name'], manifest['version'], version))
identity = archive.read('extension.vsixmanifest').decode()
if 'Id="ruz950"' not in identity or 'Version="%s"' % version not in identity:
    failures.append('extension.vsixmanifest names another extension')
archive.extractall(unpacked)
print('\n'.join(failures))
sys.exit(1 if failures else 0)
PY
# Two names for the program: the setting's value before and after a change.
ln -s "$ruz950" "$work/server"
ln -s "$ruz950" "$work/server-changed"
node "$source_dir/tests/tools/vsix_load_test.js" "$work/unpacked/extension" "$work/server"

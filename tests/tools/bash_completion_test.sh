#!/bin/sh
# The bash completion under editors/bash-completion, loaded into bash: "-"
# completes to the options, a partial name to the .cfg files and directories
# that begin with it, and other files are not offered; after --diff .cfg and
# .json files, after --report= .json and .html files, after --diff-format=
# its words.
# Exit status 77: bash is not installed.
set -eu
source_dir=$1
command -v bash >/dev/null 2>&1 || { echo "bash not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir samples
: > sample.cfg; : > SAMPLE2.CFG; : > sample.c; : > notes.txt; : > other.cfg; : > old.json; : > page.HTML

# Completes the command line $1 (the cursor at its end) as bash's readline
# would hand it to the function that "complete -p ruz950" names: words are
# split at blanks, and "=" is a word of its own, as bash's default
# COMP_WORDBREAKS makes it.
cat > complete.bash <<'BASH'
. "$1"
registered=$(complete -p ruz950)
func=${registered#*-F }; func=${func%% *}
line=$2
read -r -a COMP_WORDS <<< "${line//=/ = }"
[[ $line == *' ' ]] && COMP_WORDS+=('')
COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
COMP_LINE=$line; COMP_POINT=${#line}
"$func" ruz950 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
BASH

status=0
check() { # command line, expected completions (one per line)
  got=$(bash --norc --noprofile complete.bash "$source_dir/editors/bash-completion/ruz950" "$1")
  if [ "$got" != "$2" ]; then
    printf 'completing [%s]: expected\n%s\ngot\n%s\n' "$1" "$2" "$got"
    status=1
  fi
}
options="--
--diff
--diff-format=
--format
--help
--lsp
--ram-budget=
--report=
--rom-budget=
--version
-Eipl
-V
-Wipl
-m
-s
-v"
check "ruz950 -" "$options"
# --check only beside --format.
check "ruz950 --format sample.cfg -" "--
--check
--diff
--diff-format=
--format
--help
--lsp
--ram-budget=
--report=
--rom-budget=
--version
-Eipl
-V
-Wipl
-m
-s
-v"
check "ruz950 --c" ""
check "ruz950 -W" "-Wipl"
check "ruz950 --v" "--version"
check "ruz950 --rep" "--report="
check "ruz950 --diff-" "--diff-format="
# The value after "=".
check "ruz950 --diff-format=" "json
markdown
text"
check "ruz950 -s --diff-format=m" "markdown"
check "ruz950 --report=" "old.json
page.HTML
samples"
check "ruz950 --report=p" "page.HTML"
check "ruz950 --ram-budget=" ""
# Both files after --diff: configurations and reports.
check "ruz950 --diff " "SAMPLE2.CFG
old.json
other.cfg
sample.cfg
samples"
check "ruz950 --diff sample.cfg o" "old.json
other.cfg"
check "ruz950 -s sam" "sample.cfg
samples"
check "ruz950 S" "SAMPLE2.CFG"
check "ruz950 -s -m o" "other.cfg"
check "ruz950 n" ""
exit $status

#!/bin/sh
# Writes to standard output the messages of runs on the configurations of
# editor_cases/, as a build log would hold them: a syntax error (a line),
# a missing task field (no line, a path), a warning without position, an
# error that names a line but no file, a file that cannot be opened, and
# with -m, messages about an application's sources.
# Usage: capture_messages.sh <ruz950> <source dir> <empty work dir>
set -eu
ruz950=$1
source_dir=$2
work=$3
cp -r "$source_dir/tests/tools/editor_cases/." "$work/"
cd "$work"
export LIB950="$source_dir/lib950"
"$ruz950" -s syntax_error || true
"$ruz950" -s sub/no_exinf || true
"$ruz950" -s "$work/vector_switch.cfg" || true
"$ruz950" -s missing || true
(cd app && "$ruz950" -s -m app) || true

#!/bin/sh
# The example's generated files are accepted by real tools: the C compiler
# reads kernel_id.h, GNU make parses the generated makefile, and every
# object's prerequisites are the headers the compiler finds for its source.
set -eu
ruz950=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$source_dir/examples" "$work/app"
cd "$work/app"
LIB950="$source_dir/lib950" "$ruz950" -s -m sample >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }

printf '#include "kernel_id.h"\nint use(void) { return ID_console + ID_worker + _NUM_TSK; }\n' > probe.c
gcc -fsyntax-only -Wno-unknown-pragmas probe.c
for c in *.c; do gcc -fsyntax-only -Wno-unknown-pragmas "$c"; done

make -n -p -f makefile >"$work/db.txt" 2>"$work/make.err" || { cat "$work/make.err"; exit 1; }

status=0
for c in main.c worker.c; do
    obj=${c%.c}.r77
    want=$(gcc -MM "$c" | sed 's/\\$//' | tr ' ' '\n' | sed '1d' | grep -v '^$' | sort -u | tr '\n' ' ')
    have=$(grep "^$obj:" "$work/db.txt" | head -n 1 | cut -d: -f2- | tr ' ' '\n' | grep -v '^$' | sort -u | tr '\n' ' ')
    if [ "$want" != "$have" ]; then
        echo "$obj: make has [$have], the compiler finds [$want]"
        status=1
    fi
done
exit $status

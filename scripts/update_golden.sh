#!/bin/sh
# Regenerates tests/golden from the built ruz950 (default: build/ruz950).
# Run it only for a deliberate output change, check the diff, and commit the
# new files together with the change, saying why the output changed.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
ruz=$(cd "$(dirname "${1:-build/ruz950}")" && pwd)/$(basename "${1:-build/ruz950}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# case name, input (a .cfg under tests/golden/input or "example"), options
while read -r name input opts; do
    dir=$work/$name
    mkdir -p "$dir"
    if [ "$input" = example ]; then
        for f in examples/*; do
            case $(basename "$f") in
                *.inc|*.tpl|kernel_id.h|kernel_sysint.h|makefile|Makefile|mkmf*) ;;
                *) cp "$f" "$dir/" ;;
            esac
        done
        cfg=sample
    else
        cp "tests/golden/input/$input.cfg" "$dir/"
        cfg=$input
    fi
    # shellcheck disable=SC2086
    (cd "$dir" && env -u INC950 -u INC SOURCE_DATE_EPOCH=1700000000 LIB950="$root/lib950" "$ruz" $opts $cfg >/dev/null)
    rm -rf "tests/golden/$name"
    mkdir -p "tests/golden/$name"
    for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
        if [ -f "$dir/$f" ]; then cp "$dir/$f" "tests/golden/$name/$f"; fi
    done
done <tests/golden/cases
echo "golden outputs written under tests/golden"

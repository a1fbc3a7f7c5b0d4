#!/bin/sh
# The example through ruz950.exe under wine, and through the Linux build,
# with the same fixed date: every file and the messages must be the same
# text. The only differences allowed are the ones the platforms' rules give:
# on Windows every line ends in CR LF, the makefile's names are lower case
# where the Linux build keeps the case that the files have, and its header
# lists follow the directory listing's order, which is name order there.
#
#   windows_example_test.sh LINUX_RUZ950 RUZ950_EXE SOURCE_DIR
set -eu
linux_bin=$1
windows_bin=$2
source_dir=$3
wine=${WINE:-wine}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The library as a Windows user writes it: drive letter and backslashes.
windows_lib="Z:$(printf '%s' "$source_dir/lib950" | tr '/' '\\')"

cp -r "$source_dir/examples" "$work/linux"
cp -r "$source_dir/examples" "$work/windows"
export SOURCE_DATE_EPOCH=1709802303
(cd "$work/linux" && LIB950="$source_dir/lib950" "$linux_bin" -V -m sample >"$work/linux.log" 2>&1) ||
    { echo "Linux run failed:"; cat "$work/linux.log"; exit 1; }
(cd "$work/windows" && LIB950="$windows_lib" "$wine" "$windows_bin" -V -m sample >"$work/windows.log" 2>&1) ||
    { echo "Windows run failed:"; cat "$work/windows.log"; exit 1; }

# Each LF of the Linux text as CR LF.
crlf() { sed 's/$/\r/' "$1"; }
lower() { tr 'A-Z' 'a-z'; }

status=0
check() {  # name, Linux file, Windows file
    if crlf "$2" | cmp -s - "$3"; then
        echo "same text, CR LF lines: $1"
        return
    fi
    if [ "$1" = makefile ] && crlf "$2" | lower | cmp -s - "$(printf '%s' "$3").lower"; then
        echo "same text but for the case of names, CR LF lines: $1"
        return
    fi
    # The header lists follow the order in which the directory listing gave
    # the sources (name order on Windows): the same words, in other places.
    if [ "$1" = makefile ] && [ "$(wc -l <"$2")" -eq "$(wc -l <"$3")" ] &&
        [ "$(crlf "$2" | lower | tr -s ' \t' '\n\n' | sort)" = "$(tr -s ' \t' '\n\n' <"$3.lower" | sort)" ]; then
        echo "same names but for their case and the header lists' order, CR LF lines: $1"
        return
    fi
    echo "FAIL: $1 differs beyond line ends$([ "$1" = makefile ] && echo ' and name case'):"
    crlf "$2" | diff - "$3" | cat -A | head -n 20
    status=1
}

for f in sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h makefile; do
    [ -f "$work/windows/$f" ] || { echo "FAIL: ruz950.exe wrote no $f"; status=1; continue; }
    [ "$f" = makefile ] && lower <"$work/windows/$f" >"$work/windows/$f.lower"
    check "$f" "$work/linux/$f" "$work/windows/$f"
done
check messages "$work/linux.log" "$work/windows.log"

# Every file the Windows run wrote or copied: nothing but CR LF line ends.
for f in "$work"/windows/*; do
    name=$(basename "$f")
    case $name in *.lower) continue ;; esac
    [ -e "$source_dir/examples/$name" ] && continue
    lf=$(tr -cd '\n' <"$f" | wc -c)
    crlf_count=$(grep -c "$(printf '\r')\$" "$f" || true)
    if [ "$lf" -eq 0 ] || [ "$lf" != "$crlf_count" ]; then
        echo "FAIL: $name has $lf line ends, $crlf_count of them CR LF"
        status=1
    fi
done
exit $status

#!/bin/sh
# Runs every fuzz target for the given number of seconds (default 60) from
# its seed corpus and reports executions and findings. Exits 1 on a finding.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
fuzz/build.sh >/dev/null
status=0
for exe in fuzz/out/fuzz_*; do
    [ -x "$exe" ] || continue
    name=$(basename "$exe")
    target=${name#fuzz_}
    corpus=$root/fuzz/corpus-$target
    mkdir -p "$corpus" "$root/fuzz/findings"
    mkdir -p fuzz/logs; log=fuzz/logs/$name.log
    # The shipped example and kernel library serve as further seeds.
    case $target in
        pipeline) extra=$root/examples ;;
        *) extra=$root/lib950 ;;
    esac
    if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$root/fuzz/findings/$target-" "$corpus" "$root/fuzz/seeds/$target" "$extra" >"$log" 2>&1; then
        result=ok
    else
        result=FINDING
        status=1
    fi
    execs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || true)
    echo "$target: $result, ${execs:-0} executions in ${seconds}s"
    if [ "$result" = FINDING ]; then grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 5; fi
done
exit $status

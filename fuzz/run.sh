#!/bin/sh
# Runs fuzz targets for the given number of seconds each (default 60) from
# their seed corpora, as many at once as the machine has cores (or
# FUZZ_JOBS), and reports executions, coverage and findings. With target
# names after the seconds (pipeline, makefile, includes, sysint, lsp) only
# those run. Exits 1 on a finding.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
fuzz/build.sh >/dev/null
# A smaller quarantine of freed memory than AddressSanitizer's 256 MB: the
# freed blocks are used again sooner instead of new pages, whose faults
# took about a sixth of the pipeline target's time. Use after free is
# still found within the last 16 MB freed, many executions' worth.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
# The targets run side by side, as many as the machine has cores, each for
# the whole time given: a target is one process, so a second core would idle.
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p fuzz/logs "$root/fuzz/findings"
run_target() { # target: runs it, writes its summary to fuzz/logs/fuzz_TARGET.result
    target=$1
    name=fuzz_$target
    exe=fuzz/out/$name
    corpus=$root/fuzz/corpus-$target
    mkdir -p "$corpus"
    log=fuzz/logs/$name.log
    # The shipped example and kernel library serve as further seeds; the
    # pipeline also starts from the golden cases (the largest configuration
    # and one with every object kind and option).
    case $target in
        pipeline) extra="$root/examples $root/tests/golden/input" ;;
        lsp) extra="" ;;
        *) extra=$root/lib950 ;;
    esac
    # -reload=0: no other process adds to the corpus, and listing its
    # thousands of files every second costs a fifth of the time.
    # shellcheck disable=SC2086
    if "$exe" -max_total_time="$seconds" -reload=0 -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$root/fuzz/findings/$target-" "$corpus" "$root/fuzz/seeds/$target" $extra >"$log" 2>&1; then
        result=ok
    else
        result=FINDING
    fi
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    cov=$(echo "$last" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || true)
    ft=$(echo "$last" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || true)
    {
        echo "$target: $result, ${execs:-0} executions in ${seconds}s, cov ${cov:-?}, features ${ft:-?}"
        if [ "$result" = FINDING ]; then grep -E 'FINDING|ERROR|SUMMARY|Test unit written' "$log" | head -n 5; fi
    } > "fuzz/logs/$name.result"
}
targets=""
for exe in fuzz/out/fuzz_*; do
    [ -x "$exe" ] || continue
    target=${exe##*/fuzz_}
    if [ $# -gt 0 ]; then
        case " $* " in *" $target "*) ;; *) continue ;; esac
    fi
    targets="$targets $target"
done
pids=""
for target in $targets; do
    rm -f "fuzz/logs/fuzz_$target.result"
    run_target "$target" &
    pids="$pids $!"
    set -- $pids
    if [ $# -ge "$jobs" ]; then
        wait "$1"
        shift
        pids="$*"
    fi
done
for pid in $pids; do wait "$pid"; done
status=0
for target in $targets; do
    result=fuzz/logs/fuzz_$target.result
    if [ -f "$result" ]; then cat "$result"; else echo "$target: no result"; status=1; fi
    grep -q "^$target: ok," "$result" 2>/dev/null || status=1
done
exit $status

#!/bin/sh
# Runs the benchmarks side by side with their peers and prints the ratios
# and peak memory. Usage: bench/run.sh [build-dir]   (default: build)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
ruz=$root/$build/ruz950
lib=$root/lib950
work=${BENCH_DIR:-/tmp/ruz950-bench}

need() { command -v "$1" >/dev/null 2>&1; }
missing=""
need hyperfine || missing="$missing hyperfine"
need makedepend || missing="$missing xutils-dev"
[ -x /usr/bin/time ] || missing="$missing time"
if [ -n "$missing" ]; then
    echo "installing:$missing" >&2
    apt-get install -y $missing >/dev/null
fi
[ -x "$ruz" ] || { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build "$build" -j2 --target ruz950 >/dev/null; }

python3 bench/gen_workloads.py "$work"
export LIB950=$lib
json=$work/json
mkdir -p "$json"

# mean time of command in seconds, from hyperfine's JSON export
mean() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["mean"])' "$@"; }
ratio() { python3 -c 'import sys; print("%.3f" % (float(sys.argv[1]) / float(sys.argv[2])))' "$1" "$2"; }
peak() { /usr/bin/time -v sh -c "$1" 2>&1 >/dev/null | awk -F: '/Maximum resident/ {gsub(/ /,"",$2); print $2 " kB"}'; }

# W1: the largest configuration against a copy of as many bytes.
cd "$work/w1"
"$ruz" -s big >/dev/null
in_bytes=$(cat "$lib/default.cfg" big.cfg "$lib/version" "$lib/kernel_sysint.h" "$lib/qx950.inc" "$lib/sys_ram.inc" | wc -c)
out_bytes=$(cat sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h | wc -c)
size=$in_bytes; [ "$out_bytes" -gt "$size" ] && size=$out_bytes
head -c "$size" /dev/zero > floor.bin
hyperfine -N -w 3 -r 30 --export-json "$json/w1.json" "$ruz -s big" "cat floor.bin" >/dev/null
w1=$(mean "$json/w1.json" 0); w1f=$(mean "$json/w1.json" 1)
echo "W1  ruz950 $(printf %.4f "$w1") s, copy floor $(printf %.4f "$w1f") s, ratio $(ratio "$w1" "$w1f") (target <= 3); in $in_bytes B, out $out_bytes B; peak $(peak "$ruz -s big")"

# W2: a realistic tree against makedepend and one read of every file.
cd "$work/w2"
export INC950="$work/w2/inc1;$work/w2/inc2"
: > deps.mk
hyperfine -w 2 -r 10 --export-json "$json/w2.json" \
    "$ruz -s -m sample > /dev/null" \
    "makedepend -Y -f deps.mk -I. -Iinc1 -Iinc2 -- -- *.c 2>/dev/null" \
    "cat *.c *.h inc1/*.h inc2/*.h > /dev/null" >/dev/null
w2=$(mean "$json/w2.json" 0); w2m=$(mean "$json/w2.json" 1); w2f=$(mean "$json/w2.json" 2)
echo "W2  ruz950 $(printf %.4f "$w2") s, makedepend $(printf %.4f "$w2m") s, ratio $(ratio "$w2" "$w2m") (target <= 0.8); read floor $(printf %.4f "$w2f") s; peak $(peak "$ruz -s -m sample")"

cd "$work/w2big"
export INC950="$work/w2big/inc1;$work/w2big/inc2"
if "$ruz" -s -m sample >/dev/null; then r=ok; else r="failed ($?)"; fi
: > deps.mk
if makedepend -Y -f deps.mk -I. -Iinc1 -Iinc2 -- -- *.c >/dev/null 2>&1; then m=ok; else m="gave up ($?)"; fi
echo "W2  5000 sources: ruz950 $r, makedepend $m"

# W2g: a small tree against gcc -MM.
cd "$work/w2g"
export INC950="$work/w2g/inc1;$work/w2g/inc2"
hyperfine -w 1 -r 5 --export-json "$json/w2g.json" \
    "$ruz -s -m sample > /dev/null" "gcc -MM -I. -Iinc1 -Iinc2 *.c > /dev/null" >/dev/null
a=$(mean "$json/w2g.json" 0); b=$(mean "$json/w2g.json" 1)
echo "W2g ruz950 $(printf %.4f "$a") s, gcc -MM $(printf %.4f "$b") s, ratio $(ratio "$a" "$b") (target <= 0.01)"

# W3: the pathological tree at two sizes; time per byte of makefile should stay flat.
unset INC950
for n in 50 100; do
    cd "$work/w3_$n"
    hyperfine -w 1 -r 5 --export-json "$json/w3_$n.json" "$ruz -s -m sample > /dev/null" >/dev/null
    t=$(mean "$json/w3_$n.json" 0)
    bytes=$(wc -c < makefile)
    echo "W3  $n sources: $(printf %.4f "$t") s, makefile $bytes B, $(python3 -c "print('%.2f' % (float('$t') * 1e9 / $bytes))") ns/B"
done

# U: umbrella trees (a guarded app.h that includes 40 or 200 guarded module
# headers, each including app.h back; 2,000 sources) against gcc -MM, once.
for n in 40 200; do
    cd "$work/u$n"
    hyperfine -w 1 -r 5 --export-json "$json/u$n.json" "$ruz -s -m sample > /dev/null" >/dev/null
    t=$(mean "$json/u$n.json" 0)
    g=$( { /usr/bin/time -f %e gcc -MM -I. src*.c > gcc.d; } 2>&1 )
    echo "U   $n modules, 2000 sources: ruz950 $(printf %.4f "$t") s ($(python3 -c "print('%.1f' % (float('$t') * 1e6 / 2000))") us/source), makefile $(wc -c < makefile) B, peak $(peak "$ruz -s -m sample"); gcc -MM $g s, $(wc -c < gcc.d) B"
    rm -f gcc.d
done

# R: the resource reports of the largest golden configuration and of W1's
# input against the run that writes the kernel files; a report's cost is the
# difference. Compared in processor time: with perf, its task clock (counted
# by the scheduler to the nanosecond), five rounds of 100 runs of each
# command taken in turn, the median of the rounds; without perf, hyperfine's
# user + system time, which the kernel counts by its clock ticks and which
# is coarse for runs of a few milliseconds. Target: each report costs at
# most a quarter of the run; both together are shown beside them.
cpu() { python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]; print(r["user"] + r["system"])' "$@"; }
# "cost s, ratio r (met|NOT met)" of a run with reports against the run
# without; with a third argument "-", without the mark.
share() { python3 -c 'import sys
c = float(sys.argv[1]) - float(sys.argv[2]); r = c / float(sys.argv[2])
mark = "" if sys.argv[3:] == ["-"] else " (%s)" % ("met" if r <= 0.25 else "NOT met")
print("%.4f s, ratio %.3f%s" % (c, r, mark))' "$@"; }
# task_clock COMMAND...: the mean task clock of 100 runs, in seconds
task_clock() { perf stat -r 100 -x, -e task-clock "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 / 1000 }'; }
median() { python3 -c 'import statistics,sys; print(statistics.median(float(a) for a in sys.argv[1:]))' "$@"; }
mkdir -p "$work/r"
cd "$work/r"
cp "$root/tests/golden/input/largest.cfg" .
cp "$work/w1/big.cfg" .
for cfg in largest big; do
    rm -f report.json report.html
    set -- "-s $cfg" "-s --report=report.json $cfg" "-s --report=report.html $cfg" \
        "-s --report=report.json --report=report.html $cfg"
    if perf stat -x, -e task-clock true >/dev/null 2>&1; then
        # shellcheck disable=SC2086
        for args in "$@"; do "$ruz" $args >/dev/null; done  # the old reports are there
        t0="" t1="" t2="" t3=""
        for round in 1 2 3 4 5; do
            # shellcheck disable=SC2086
            t0="$t0 $(task_clock "$ruz" $1)" t1="$t1 $(task_clock "$ruz" $2)"
            # shellcheck disable=SC2086
            t2="$t2 $(task_clock "$ruz" $3)" t3="$t3 $(task_clock "$ruz" $4)"
        done
        # shellcheck disable=SC2086
        base=$(median $t0) c1=$(median $t1) c2=$(median $t2) c3=$(median $t3)
        how="task clock"
    else
        hyperfine -N -w 3 -r 30 --export-json "$json/r_$cfg.json" \
            "$ruz $1" "$ruz $2" "$ruz $3" "$ruz $4" >/dev/null
        base=$(cpu "$json/r_$cfg.json" 0) c1=$(cpu "$json/r_$cfg.json" 1)
        c2=$(cpu "$json/r_$cfg.json" 2) c3=$(cpu "$json/r_$cfg.json" 3)
        how="user + system"
    fi
    echo "R   $cfg.cfg ($how): kernel files $(printf %.4f "$base") s; JSON report $(share "$c1" "$base"); page $(share "$c2" "$base"); both $(share "$c3" "$base" -); target <= 0.25 each; report.json $(wc -c < report.json) B, report.html $(wc -c < report.html) B"
done

#!/bin/sh
# A long campaign of random valid configurations through the verifier of
# generated files (and every 100th through the C compiler), in JOBS parallel
# runs of COUNT configurations each, from seed FIRST on.
#   scripts/verify_campaign.sh [FIRST [COUNT [JOBS]]]   (defaults 100000 250000 2)
# Uses build/tests/verify_campaign (cmake --build build --target verify_campaign).
set -eu
cd "$(dirname "$0")/.."
first=${1:-100000}
count=${2:-250000}
jobs=${3:-2}
bin=build/tests/verify_campaign
cmake --build build --target verify_campaign >/dev/null
each=$(( (count + jobs - 1) / jobs ))
pids=""
logs=""
i=0
while [ "$i" -lt "$jobs" ]; do
    log=$(mktemp)
    logs="$logs $log"
    "$bin" $((first + i * each)) "$each" 100 > "$log" 2>&1 &
    pids="$pids $!"
    i=$((i + 1))
done
status=0
for pid in $pids; do wait "$pid" || status=1; done
cat $logs
rm -f $logs
exit $status

#!/bin/sh
# The HTML report of the largest golden configuration in a real browser
# (headless Debian chromium): the rendered DOM shows the totals of the kernel
# files and every vector's owner as vector.tpl has it (and so does the page
# as written, which is what a browser with JavaScript off shows), and a
# screenshot shows the charts drawn.
# Exit status 77: chromium is not installed.
set -eu
ruz950=$1
source_dir=$2
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "chromium not found"; exit 77; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LIB950="$source_dir/lib950" SOURCE_DATE_EPOCH=1700000000

mkdir "$work/run"
cp "$source_dir/tests/golden/input/largest.cfg" "$work/run/"
(cd "$work/run" && "$ruz950" -s --report=report.html --report=report.json largest >/dev/null)

# Each browser run gets a new empty profile and talks to no server.
chrome() {
    profile=$(mktemp -d "$work/profile.XXXXXX")
    timeout 180 "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" "$@" 2>"$work/chromium.log"
}
page="file://$work/run/report.html"
chrome --dump-dom "$page" > "$work/dom.html"
chrome --window-size=1000,1800 --hide-scrollbars --screenshot="$work/page.png" "$page" >/dev/null
[ -s "$work/page.png" ] || { echo "no screenshot"; cat "$work/chromium.log"; exit 1; }
if [ -n "${RUZ950_REPORT_SCREENSHOT:-}" ]; then cp "$work/page.png" "$RUZ950_REPORT_SCREENSHOT"; fi

# With JavaScript off the page is the document as written: the same checks
# are made on the file itself.
"$python" "$source_dir/tests/tools/report_page_check.py" "$work/run" "$work/dom.html" "$work/run/report.html" "$work/page.png"

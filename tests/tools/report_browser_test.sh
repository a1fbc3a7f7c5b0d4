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

# The layout at 800 and 1280 px: no sideways scrolling, the chart rows'
# names, bars and values apart and uncut, the contents list leading to its
# sections, the Total rows kept below sorting. Measured on the largest
# configuration and on one with a 490-character task name and heaps of the
# 48 KiB (an 8-digit RAM total: the address space holds no more).
mkdir "$work/long"
long_name=ID_$(printf 'x%.0s' $(seq 487))
sed -e "s/name = ID_task1;/name = $long_name;/" -e 's/heap_size = 400H;/heap_size = 0C000H;/' \
    "$source_dir/tests/golden/input/largest.cfg" > "$work/long/long.cfg"
(cd "$work/long" && "$ruz950" -s --report=report.html long >/dev/null)
status=0
for page in "$work/run/report.html" "$work/long/report.html"; do
    { sed 's|</body></html>||' "$page"; printf '<script>\n'; cat "$source_dir/tests/tools/report_layout_check.js"
      printf '</script>\n</body></html>\n'; } > "$page.measure.html"
    for width in 800 1280; do
        chrome --window-size=$width,1000 --dump-dom "file://$page.measure.html" > "$work/measure.html"
        "$python" - "$work/measure.html" "$page" "$width" <<'PY' || status=1
import html, json, re, sys
dom, page, width = sys.argv[1], sys.argv[2], int(sys.argv[3])
m = re.search(r'<pre id="measure">(.*?)</pre>', open(dom, encoding="utf-8").read(), re.S)
if not m:
    print("%s at %d px: no measurement" % (page, width)); sys.exit(1)
r = json.loads(html.unescape(m.group(1)))
failed = []
if r["scroll"] > r["client"]: failed.append("scrolls sideways: %d px wide in %d" % (r["scroll"], r["client"]))
if r["rows"] < 40: failed.append("only %d chart rows" % r["rows"])
if r["links"] < 9 or r["broken_links"]: failed.append("contents: %d links, broken %s" % (r["links"], r["broken_links"]))
for key in ("overlaps", "clipped", "sortable_foot"):
    if r[key]: failed.append("%s: %d, first %s" % (key, len(r[key]), r[key][:3]))
for f in failed: print("%s at %d px: %s" % (page, width, f))
print("%s at %d px: %d chart rows, %d checks failed" % (page.split("/")[-2], width, r["rows"], len(failed)))
sys.exit(1 if failed else 0)
PY
    done
done
grep -q "$long_name" "$work/long/report.html" || { echo "the long name is not in the page whole"; status=1; }
exit $status

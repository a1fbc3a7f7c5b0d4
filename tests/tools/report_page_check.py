"""Checks the report page as a browser rendered it (report_browser_test.sh).

Arguments: the run's directory (kernel files, report.json), the DOM with
JavaScript on, the page as written (what JavaScript off leaves), and a PNG
screenshot.
"""
import html.parser
import json
import re
import struct
import sys
import zlib

run_dir, dom_js, dom_nojs, png = sys.argv[1:5]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


class Page(html.parser.HTMLParser):
    """The texts of elements with an id, the rows of the vectors table and
    every reference to another document."""

    def __init__(self):
        super().__init__()
        self.ids = {}
        self.open_ids = []
        self.root_class = None
        self.table = None
        self.row = None
        self.cell = None
        self.vector_rows = []
        self.references = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html":
            self.root_class = a.get("class")
        for name in ("src", "href"):
            if a.get(name):
                self.references.append(a[name])
        if tag == "link":
            self.references.append("link")
        if "id" in a:
            self.open_ids.append([tag, a["id"], ""])
        if tag == "table":
            self.table = a.get("id")
        if self.table == "vectors" and tag == "tr":
            self.row = []
        if self.row is not None and tag == "td":
            self.cell = ""

    def handle_endtag(self, tag):
        if self.open_ids and self.open_ids[-1][0] == tag:
            _, ident, text = self.open_ids.pop()
            self.ids[ident] = text.strip()
        if tag == "td" and self.cell is not None:
            self.row.append(self.cell)
            self.cell = None
        if tag == "tr" and self.row is not None:
            if self.row:
                self.vector_rows.append(self.row)
            self.row = None
        if tag == "table":
            self.table = None

    def handle_data(self, data):
        for entry in self.open_ids:
            entry[2] += data
        if self.cell is not None:
            self.cell += data


def equations(path):
    values = {}
    for line in open(path):
        m = re.match(r"(\w+)\s+\.EQU\s+(0[0-9A-Fa-f]*H|[0-9]+)\b", line)
        if m:
            v = m.group(2)
            values[m.group(1)] = int(v[:-1], 16) if v.endswith("H") else int(v)
    return values


ram = equations(run_dir + "/sys_ram.inc")
rom = equations(run_dir + "/sys_rom.inc")
table_lines = {}
for line in open(run_dir + "/vector.tpl"):
    m = re.match(r"\t\t\.LWORD\t(\S+)\t;vector(\d+)$", line.rstrip("\n"))
    if m:
        table_lines[int(m.group(2))] = m.group(1)
report = json.load(open(run_dir + "/report.json"))
owners = {v["vector"]: v["owner"] for v in report["vectors"]}

for dom, scripted in ((dom_js, True), (dom_nojs, False)):
    p = Page()
    p.feed(open(dom, encoding="utf-8").read())
    where = "with JavaScript " + ("on" if scripted else "off")
    check((p.root_class == "js") == scripted, "%s: the script ran: %s" % (where, p.root_class))
    outside = [r for r in p.references if not r.startswith("#")]
    check(outside == [], "%s: references to other documents: %s" % (where, outside))
    check(p.ids.get("management-total") == str(ram["__QX_TOTALRAM"]), where + ": __QX_TOTALRAM")
    check(p.ids.get("stack-total") == str(rom["__TASK_STACK_SIZ"]), where + ": __TASK_STACK_SIZ")
    check(p.ids.get("system-stack") == str(rom["__SYS_STACK_SIZ"]), where + ": __SYS_STACK_SIZ")
    check(p.ids.get("ram-total") == str(report["ram"]["total"]), where + ": RAM total")
    check(p.ids.get("configuration") == "largest.cfg", where + ": configuration name")
    shown = {int(r[0]): (r[2], r[3]) for r in p.vector_rows}
    check(len(table_lines) == 73 and sorted(shown) == sorted(table_lines), where + ": the 73 vectors")
    for n, symbol in table_lines.items():
        check(shown.get(n) == (owners[n], symbol), "%s: vector %d shows %s, vector.tpl has %s (%s)"
              % (where, n, shown.get(n), symbol, owners[n]))


def read_png(path):
    """Width, height and rows of RGB(A) pixels of an 8-bit PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "PNG colour type %d depth %d" % (colour, depth)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


# The charts' colours, each drawn over a visible area: bars of the RAM
# charts (management areas, task stacks, pools), the stack rows and the
# vector grid (service calls, kernel-managed handlers), each chart's own.
colours = {"#4e79a7": 2000, "#f28e2b": 2000, "#76b7b2": 200, "#9c755f": 2000, "#1b9e77": 200, "#7570b3": 200}
width, height, channels, rows = read_png(png)
counts = {c: 0 for c in colours}
wanted = {bytes.fromhex(c[1:]): c for c in colours}
for row in rows:
    for x in range(0, len(row), channels):
        c = wanted.get(row[x:x + 3])
        if c:
            counts[c] += 1
for c, least in colours.items():
    check(counts[c] >= least, "screenshot: %d pixels of %s, at least %d expected" % (counts[c], c, least))

for f in failures:
    print(f)
print("%d checks failed" % len(failures) if failures else "page checked: totals, 73 vector owners, charts drawn")
sys.exit(1 if failures else 0)

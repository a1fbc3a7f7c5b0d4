#!/bin/sh
# The JSON report of every golden input, and of the shipped example, is valid
# against docs/report.schema.json by a real JSON Schema validator (Debian's
# python3-jsonschema), and the schema itself is a valid 2020-12 schema.
# Exit status 77: the validator is not installed.
set -eu
ruz950=$1
source_dir=$2
python=/usr/bin/python3
[ -x "$python" ] && "$python" -c 'import jsonschema' 2>/dev/null || { echo "python3-jsonschema not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LIB950="$source_dir/lib950" SOURCE_DATE_EPOCH=1700000000

reports=""
for cfg in "$source_dir"/tests/golden/input/*.cfg "$source_dir/examples/sample.cfg"; do
    name=$(basename "$cfg" .cfg)
    mkdir "$work/$name"
    cp "$cfg" "$work/$name/"
    (cd "$work/$name" && "$ruz950" -s --report=report.json "$name" >/dev/null)
    reports="$reports $work/$name/report.json"
done

"$python" - "$source_dir/docs/report.schema.json" $reports <<'PY'
import json, sys
import jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failed = 0
for path in sys.argv[2:]:
    report = json.load(open(path))
    for error in validator.iter_errors(report):
        failed += 1
        print("%s: %s at %s" % (path, error.message, "/".join(str(p) for p in error.absolute_path)))
# Reports that break the schema are caught, one change each.
import copy
def first_with(report, kind):
    return report["objects"][kind]["objects"][0]
def set_item(report, path, value):
    *head, last = path
    for p in head: report = report[p]
    report[last] = value
def delete(report, path):
    *head, last = path
    for p in head: report = report[p]
    del report[last]
base = json.load(open(sys.argv[2]))  # a golden report with every kind of object
broken = [
    ("an unknown vector owner", lambda r: set_item(r, ["vectors", 0, "owner"], "nobody")),
    ("a number field as a string", lambda r: set_item(first_with(r, "task"), ["priority"], "1")),
    ("a negative field", lambda r: set_item(first_with(r, "semaphore"), ["max_count"], -1)),
    ("a field above 32 bits", lambda r: set_item(first_with(r, "flag"), ["initial_pattern"], 4294967296)),
    ("a misspelled field key", lambda r: first_with(r, "task").update({"priorty": 1})),
    ("a field of another kind", lambda r: first_with(r, "flag").update({"priority": 1})),
    ("a task without entry", lambda r: delete(first_with(r, "task"), ["entry"])),
    ("a queue item without entries", lambda r: delete([i for i in r["ram"]["items"] if i["group"] == "dataqueue"][0], ["entries"])),
    ("a queue item without offset", lambda r: delete([i for i in r["ram"]["items"] if i["group"] == "dataqueue"][0], ["offset"])),
    ("offset on a stack item", lambda r: [i for i in r["ram"]["items"] if i["group"] == "task_stack"][0].update({"offset": 0})),
    ("a duplicate vector number", lambda r: set_item(r, ["vectors", 1, "vector"], 0)),
    ("vector 0 as fixed", lambda r: set_item(r, ["vectors", 0, "table"], "fixed")),
    ("vector 64 in the list", lambda r: set_item(r, ["vectors", 63, "vector"], 64)),
    ("a timer divisor 0", lambda r: set_item(r, ["system_timer", "divisor"], 0)),
    ("a boolean as 0", lambda r: set_item(r, ["system_timer", "in_use"], 0)),
]
for what, change in broken:
    report = copy.deepcopy(base)
    change(report)
    if validator.is_valid(report):
        print("passed the schema: " + what)
        failed += 1
sys.exit(1 if failed else 0)
PY
echo "every report is valid against the schema"

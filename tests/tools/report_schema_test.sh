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
# A report that breaks the schema is caught: the check itself can fail.
broken = json.load(open(sys.argv[2]))
broken["vectors"][0]["owner"] = "nobody"
if validator.is_valid(broken):
    print("a report with an unknown vector owner passed the schema")
    failed += 1
sys.exit(1 if failed else 0)
PY
echo "every report is valid against the schema"

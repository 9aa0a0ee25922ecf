#!/usr/bin/env bash
# zlhost scan reads the document build through the plug-in it loads: a plug-in that
# forwards to the real one but reports ZLHairLine's selection as 7 changes that line of
# the report, and nothing else.
# Usage: scan_altered_plugin.sh ZLHOST ALTERED_PLUGIN
set -euo pipefail
zlhost=$1
altered=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$zlhost" scan --json >"$work/real.json"
"$zlhost" scan --json --plugin "$altered" >"$work/altered.json"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
real = json.load(open(f"{work}/real.json"))
altered = json.load(open(f"{work}/altered.json"))
failures = []
if real["features"]["ZLHairLine"]["selection"] != 1:
    failures.append(f"real plug-in: ZLHairLine selection {real['features']['ZLHairLine']['selection']}")
if altered["features"]["ZLHairLine"]["selection"] != 7:
    failures.append(f"altered plug-in: ZLHairLine selection {altered['features']['ZLHairLine']['selection']}")
altered["features"]["ZLHairLine"]["selection"] = 1
if altered != real:
    failures.append("the altered plug-in changed more than ZLHairLine's selection")
for failure in failures:
    print("scan_altered_plugin:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
PY

#!/usr/bin/env bash
# The Windows host, reading the PPDs' models, builds the same items as the Linux host reading
# the PPDs: both hosts' "scan --json" must agree for every PPD of the folder.
# Usage: compare_scan.sh NATIVE_ZLHOST PPD_DIR MODELS_DIR -- WINDOWS_COMMAND...
#   WINDOWS_COMMAND: the Windows zlhost with what runs it (the emulator), e.g.
#   wine-run.sh --prefix DIR zlhost.exe
set -euo pipefail
native=$1
ppds=$2
export ZL_PPD_MODELS=$3
shift 3
[ "${1:-}" = -- ] || { echo "usage: compare_scan.sh NATIVE_ZLHOST PPD_DIR MODELS_DIR -- WINDOWS_COMMAND..." >&2; exit 2; }
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
count=0
for ppd in "$ppds"/*; do
  name=$(basename "$ppd")
  count=$((count + 1))
  "$native" scan --ppd "$ppd" --json >"$work/linux.json"
  if ! "$@" scan --ppd "$ppd" --json >"$work/windows.json" 2>"$work/windows.err"; then
    echo "$name: the Windows host failed: $(tr -d '\r' <"$work/windows.err")"
    status=1
    continue
  fi
  if ! python3 - "$work/linux.json" "$work/windows.json" <<'PY'; then
import json, sys
linux, windows = (json.load(open(path, encoding="utf-8")) for path in sys.argv[1:])
if linux != windows:
    for key in sorted(set(linux["features"]) | set(windows["features"])):
        if linux["features"].get(key) != windows["features"].get(key):
            print(f"  {key}: Linux {linux['features'].get(key)}, Windows {windows['features'].get(key)}")
    if linux.get("hiddenPapers") != windows.get("hiddenPapers"):
        print(f"  hidden papers: Linux {linux.get('hiddenPapers')}, Windows {windows.get('hiddenPapers')}")
    sys.exit(1)
PY
    echo "$name: the two hosts' scans differ (above)"
    status=1
  fi
done
[ "$count" -gt 0 ] || { echo "compare_scan: no PPDs in $ppds" >&2; exit 1; }
echo "$count PPDs compared"
exit "$status"

#!/usr/bin/env bash
# The tour on both hosts: the Linux host leaves the headless pictures in BIN/headless, then
# the Windows host plays it under Wine, leaves its screenshots of the real windows in
# BIN/snapshots and writes BIN/report/index.html, each screenshot beside the headless
# picture of the same name, which a real browser must then show with every picture loaded.
# Usage: demo_report.sh NATIVE_ZLHOST BIN MODELS_DIR SCENARIO… -- EMULATOR… ZLHOST_EXE
set -euo pipefail
native=$(realpath "$1")
bin=$2
shift 2
here=$(dirname "$0")
scenarios=()
for word in "${@:2}"; do
  [ "$word" = -- ] && break
  scenarios+=("$(realpath "$word")")
done
mkdir -p "$bin/headless"
(cd "$bin/headless" && "$native" run "${scenarios[@]}" >/dev/null) || {
  echo "demo_report: the Linux host could not play the tour" >&2
  exit 1
}
status=0
ZL_SNAPSHOTS=$bin/snapshots ZL_REPORT=$bin/report ZL_REPORT_BESIDE=$bin/headless \
  bash "$here/run_scenarios.sh" "$@" || status=$?
python3 "$here/../host/report_in_browser.py" check "$bin/report" || status=1
exit "$status"

#!/usr/bin/env bash
# Plays scenario files with the Windows host under Wine, in one Wine start: one host
# process plays every file, each with a freshly loaded plug-in, against real windows on a
# virtual X display. The host prints how many passed, failed and were skipped on Wine.
# Usage: [ZL_SNAPSHOTS=DIR] [ZL_REPORT=DIR [ZL_REPORT_BESIDE=DIR]] run_scenarios.sh MODELS_DIR SCENARIO… -- EMULATOR… ZLHOST_EXE
# ZL_SNAPSHOTS: the folder the host runs in, where snapshot steps leave their pictures.
# ZL_REPORT: the folder of the run's HTML report; ZL_REPORT_BESIDE: a folder of pictures
# (the headless ones) that the report shows beside the screenshots of the same name.
set -euo pipefail
models=$1
shift
scenarios=()
while [ "$1" != -- ]; do
  scenarios+=("$1")
  shift
done
shift

# Wine reaches the Linux file system through drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

export ZL_PPD_MODELS
ZL_PPD_MODELS=$(windows_path "$models")
export ZL_WINE_DISPLAY=xvfb
arguments=()
if [ -n "${ZL_REPORT:-}" ]; then
  mkdir -p "$ZL_REPORT"
  arguments+=(--report "$(windows_path "$(realpath "$ZL_REPORT")")")
  [ -n "${ZL_REPORT_BESIDE:-}" ] && arguments+=(--report-beside "$(windows_path "$(realpath "$ZL_REPORT_BESIDE")")")
fi
for scenario in "${scenarios[@]}"; do arguments+=("$(windows_path "$(realpath "$scenario")")"); done
if [ -n "${ZL_SNAPSHOTS:-}" ]; then
  mkdir -p "$ZL_SNAPSHOTS"
  cd "$ZL_SNAPSHOTS"
fi
"$@" run "${arguments[@]}"

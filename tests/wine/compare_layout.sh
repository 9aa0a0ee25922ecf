#!/usr/bin/env bash
# The headless toolkit lays out every dialog template of the plug-in and of the support
# library as the system's dialog manager does: both hosts' "layout" reports must agree in
# dialog units (compare_layout.py).
# Usage: compare_layout.sh NATIVE_ZLHOST [--misplace DIALOG:CONTROL] -- WINDOWS_COMMAND...
#   WINDOWS_COMMAND: the Windows zlhost with what runs it (the emulator).
#   --misplace: moves that plug-in control in the headless report, to show a drift is caught.
set -euo pipefail
here=$(dirname "$0")
native=$1
shift
misplace=()
if [ "${1:-}" = --misplace ]; then
  misplace=(--misplace "$2")
  shift 2
fi
[ "${1:-}" = -- ] || { echo "usage: compare_layout.sh NATIVE_ZLHOST [--misplace DIALOG:CONTROL] -- WINDOWS_COMMAND..." >&2; exit 2; }
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for module in plugin support; do
  "$native" layout --module "$module" >"$work/headless.txt"
  if ! "$@" layout --module "$module" >"$work/real.raw" 2>"$work/real.err"; then
    echo "$module: the Windows host failed: $(tr -d '\r' <"$work/real.err")"
    status=1
    continue
  fi
  tr -d '\r' <"$work/real.raw" >"$work/real.txt"
  extra=()
  [ "$module" = plugin ] && extra=("${misplace[@]}")
  python3 "$here/compare_layout.py" "$module" "$work/headless.txt" "$work/real.txt" "${extra[@]}" || status=1
done
exit "$status"

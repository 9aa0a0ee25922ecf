#!/usr/bin/env bash
# zlhost scan over PPD files that no one here wrote: every PPD of the hp-ppd package and a
# deterministic sample (every Nth of the list) of the openprinting-ppds archive, plus
# files that are no PPD. Each must scan without a crash or a sanitizer report, report its
# standard items and the PPD keywords the plug-in knows (OutputBin, …) exactly where the
# PPD text has them, or be refused with one clear line while the run goes on.
# Usage: real_ppds.sh ZLHOST FIXTURES_DIR [SAMPLE_SIZE]
#   SAMPLE_SIZE: PPDs taken from the archive (default $ZL_REAL_PPD_SAMPLE, else 300); the
#   sanitizer build takes fewer, as libcups' reader is slow under it.
set -uo pipefail
zlhost=$1
fixtures=$2
sample_size=${3:-${ZL_REAL_PPD_SAMPLE:-300}}
here=$(dirname "$0")
archive=/usr/lib/cups/driver/openprinting-ppds
plain=/usr/share/ppd/hp-ppd

if [ ! -x "$archive" ] || [ ! -d "$plain" ] || ! command -v python3 >/dev/null; then
  echo "skipped: needs the packages openprinting-ppds and hp-ppd (scripts/install-deps.sh installs them)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/ppd" "$work/out"

"$archive" list | python3 "$here/real_ppds.py" extract "$archive" "$sample_size" "$work/ppd" || exit 1
find "$plain" -name '*.ppd' -print0 | while IFS= read -r -d '' file; do
  cp "$file" "$work/ppd/plain-$(basename "$file")"
done
cp "$fixtures/malformed.ppd" "$work/ppd/broken-nested-groups.ppd"
: >"$work/ppd/broken-empty.ppd"
head -c 4096 "$zlhost" >"$work/ppd/broken-binary.ppd"

# Two scans at a time: each is a process of its own.
scan() {
  local name
  name=$(basename "$1")
  "$zlhost" scan --ppd "$1" --json >"$out/$name.json" 2>"$out/$name.err"
  echo $? >"$out/$name.status"
}
export -f scan
export zlhost out="$work/out"
find "$work/ppd" -type f -print0 | xargs -0 -n 1 -P 2 bash -c 'scan "$0"'

python3 "$here/real_ppds.py" check "$work/ppd" "$work/out"

#!/usr/bin/env bash
# zlhost compare: the sample beside itself has no differences (exit 0); beside a copy whose
# PPD lacks ZLTone and has one staple choice fewer it names, page by page, the controls
# that went and the list that changed; beside a mono driver without ZLOverlay the pages
# that went (exit 1 for both).
# Usage: compare_drivers.sh ZLHOST SAMPLE_DIR FIXTURES_DIR
set -uo pipefail
zlhost=$1
sample=$2
fixtures=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # name, expected status, expected output, arguments...
  local name=$1 status=$2 expected=$3
  shift 3
  local output actual
  output=$("$zlhost" compare "$@" 2>&1)
  actual=$?
  if [ "$actual" -ne "$status" ] || [ "$output" != "$expected" ]; then
    echo "FAIL $name: expected status $status and"; echo "$expected"; echo "got status $actual and"; echo "$output"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

expect same 0 "no differences" --driver "$sample" --other-driver "$sample"

cp -r "$sample" "$work/fewer"
sed -i '/^\*OpenUI \*ZLTone/,/^\*CloseUI: \*ZLTone/d; /^\*ZLStaple DualLeft/d' "$work/fewer/ZLSAMPLE.PPD"
expect fewer_features 1 'page 111 "颜色":
  control 1212 static went
  control 1213 combobox went
page 113 "作业选项":
  control 1529 combobox changed: choices 3 -> 2' --driver "$sample" --other-driver "$work/fewer"

expect pages_went 1 'page 109 "叠加打印" went
page 111 "颜色" went' --other-driver "$fixtures/drivers/mono-no-overlay"
expect pages_appeared 1 'page 109 "叠加打印" appeared
page 111 "颜色" appeared' --driver "$fixtures/drivers/mono-no-overlay" --other-driver "$sample"
exit $((failures > 0))

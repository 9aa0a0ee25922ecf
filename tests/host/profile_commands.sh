#!/usr/bin/env bash
# The host's profile commands read and write INI files as the plug-in does.
set -euo pipefail
zlhost=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ini="$work/settings.ini"

check() {
  local expected=$1; shift
  local actual
  actual=$("$zlhost" "$@")
  [ "$actual" = "$expected" ] || { echo "zlhost $*: expected '$expected', got '$actual'"; exit 1; }
}

"$zlhost" profile set "$ini" "Overlay_Info 0" Name "表单 A"
"$zlhost" profile set "$ini" DisplayAllert Staple 0x10
check "表单 A" profile get "$ini" "overlay_info 0" NAME fallback
check "表" profile get "$ini" "Overlay_Info 0" Name fallback --capacity 2
check "fallback" profile get "$ini" Missing Key fallback
check 16 profile get-int "$ini" DisplayAllert Staple 0
check 4294967295 profile get-int "$ini" DisplayAllert Missing -1
check 7 profile get-int "$work/absent.ini" S K 7
echo "profile commands ok"

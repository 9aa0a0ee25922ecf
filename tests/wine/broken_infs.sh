#!/usr/bin/env bash
# Plays zlhost install-inf on every INF of a folder: each must be refused, with the fault
# its first line names ("; refused: TEXT") in the message.
#
# Usage: broken_infs.sh EMULATOR... ZLHOST FOLDER
set -u
if [ $# -lt 2 ]; then
  echo "usage: broken_infs.sh [EMULATOR...] ZLHOST FOLDER" >&2
  exit 2
fi
folder=${*: -1}
host=${*: -2:1}
emulator=("${@:1:$#-2}")

failed=0
count=0
for inf in "$folder"/*.inf; do
  name=$(basename "$inf")
  count=$((count + 1))
  expected=$(sed -n '1s/^; refused: //p' "$inf" | tr -d '\r')
  if [ -z "$expected" ]; then
    echo "FAIL $name: its first line names no fault (; refused: TEXT)"
    failed=1
    continue
  fi
  if output=$("${emulator[@]}" "$host" install-inf "$inf" --printer "ZL Broken INF" 2>&1); then
    echo "FAIL $name: installed, expected a refusal with \"$expected\""
    failed=1
  elif ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL $name: expected \"$expected\", found: $output"
    failed=1
  else
    echo "ok $name: $expected"
  fi
done
if [ "$count" -eq 0 ]; then
  echo "FAIL: no INF in $folder"
  exit 1
fi
exit $failed

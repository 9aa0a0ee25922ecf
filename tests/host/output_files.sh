#!/usr/bin/env bash
# What the host's commands write and read for the user: a pipe or device given as the
# output stays what it is, a folder is refused by name, a failed write leaves nothing
# behind, a standard output that cannot take the answer is an error, and a folder given
# as an input is named in the error.
set -uo pipefail
zlhost=$1
work=$(mktemp -d)
readers=()
trap 'for pid in "${readers[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Each output written into a pipe with a reader: the pipe is still a pipe, and the reader
# got the whole output. The script holds the pipe open while the command runs, so that the
# command finds a reader however late the reader starts.
while IFS='|' read -r name arguments; do
  fifo="$work/$name.fifo"
  mkfifo "$fifo"
  exec 3<>"$fifo"
  cat "$fifo" >"$work/$name.read" 3<&- &
  readers+=($!)
  # shellcheck disable=SC2086
  if ! "$zlhost" ${arguments//OUT/$fifo} >/dev/null 2>"$work/$name.err" 3<&-; then
    fail "$name into a pipe: $(cat "$work/$name.err")"
  fi
  exec 3<&-
  [ -p "$fifo" ] || fail "$name replaced the pipe by a file"
  wait "${readers[-1]}" 2>/dev/null
  [ -s "$work/$name.read" ] || fail "$name: the pipe's reader got nothing"
done <<'CASES'
devmode|devmode default --out OUT
render|render 202 --png OUT
colour_file|colour-file --input /usr/share/color/icc/sRGB.icc --out OUT
CASES
[ "$(stat -c %s "$work/devmode.read" 2>/dev/null)" = 2572 ] || fail "devmode: the pipe's reader did not get 2572 bytes"

# A folder as the output is refused by its name and left as it was.
mkdir "$work/folder"
for arguments in "devmode default --out" "render 202 --png" "colour-file --input /usr/share/color/icc/sRGB.icc --out"; do
  # shellcheck disable=SC2086
  message=$("$zlhost" $arguments "$work/folder" 2>&1 >/dev/null) && fail "$arguments into a folder succeeded"
  [[ $message == *"$work/folder"* ]] || fail "$arguments into a folder: the message names no folder: $message"
  [ -d "$work/folder" ] && [ -z "$(ls -A "$work/folder")" ] || fail "$arguments changed the folder"
done

# A device that takes nothing: an error, and no file beside the old one.
"$zlhost" devmode default --out /dev/full >/dev/null 2>&1 && fail "devmode into /dev/full succeeded"
message=$("$zlhost" devmode default 2>&1 >/dev/full) && fail "a full standard output is success"
[[ $message == zlhost:* ]] || fail "a full standard output: no 'zlhost:' message: $message"

# A folder as an input is named in the error.
message=$("$zlhost" devmode convert "$work/folder" 2>&1 >/dev/null) && fail "a folder read as a record"
[[ $message == *"$work/folder"*folder* ]] || fail "a folder as the record: $message"
message=$("$zlhost" run "$work/folder" 2>&1 >/dev/null) && fail "a folder played as a scenario"
[[ $message == *"$work/folder"*folder* ]] || fail "a folder as the scenario: $message"

# ppd-model: a PPD that cannot be read leaves no partial model and no new --into folder.
"$zlhost" ppd-model "$work/missing.ppd" --into "$work/models" >/dev/null 2>&1 && fail "ppd-model of a missing PPD"
[ -e "$work/models" ] && fail "ppd-model left the folder it made for nothing"
mkdir "$work/models"
"$zlhost" ppd-model "$work/folder" --into "$work/models" >/dev/null 2>&1 && fail "ppd-model of a folder"
[ -z "$(ls -A "$work/models")" ] || fail "ppd-model left $(ls "$work/models") behind"

[ "$failed" = 0 ] && echo "ok"
exit "$failed"

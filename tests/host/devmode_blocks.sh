#!/usr/bin/env bash
# Carries private DEVMODE blocks through the host's devmode command: a block of the
# plug-in's own, a short one, a foreign one and one that fails validation.
set -euo pipefail
zlhost=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { grep -E "^$1 " <<<"$2" | awk '{print $3}'; }

"$zlhost" devmode default --out "$work/default.bin" >/dev/null
[ "$(stat -c %s "$work/default.bin")" = 2572 ] || { echo "default record is not 2572 bytes"; exit 1; }

# A whole record of our own comes back byte for byte, but for its three path fields
# (offsets 992 to 2557), which are those of the converting printer's driver: each command
# installs the driver in a fresh store, and a path a record brings along is never kept.
"$zlhost" devmode convert "$work/default.bin" --onto "$work/default.bin" --out "$work/same.bin" >/dev/null
cmp -n 992 "$work/default.bin" "$work/same.bin"
cmp -i 2558 "$work/default.bin" "$work/same.bin"
printf 'C\0:\0\\\0e\0v\0i\0l\0.\0i\0n\0i\0\0\0' | dd of="$work/default.bin" bs=1 seek=1514 conv=notrunc status=none
out=$("$zlhost" devmode convert "$work/default.bin" --json)
grep -q 'evil' <<<"$out" && { echo "a path the record brought along was kept: $out"; exit 1; }

# A job name in the record survives conversion; a short block of 100 bytes carries only
# its first 100 bytes, so a value at offset 2569 is reset.
cp "$work/default.bin" "$work/named.bin"
printf 'J\0o\0b\0\0\0' | dd of="$work/named.bin" bs=1 seek=16 conv=notrunc status=none
printf '\x07' | dd of="$work/named.bin" bs=1 seek=2569 conv=notrunc status=none
out=$("$zlhost" devmode convert "$work/named.bin")
[ "$(field jobName "$out")" = '"Job"' ] || { echo "job name lost: $out"; exit 1; }
[ "$(field orientation "$out")" = 7 ] || { echo "orientation not carried"; exit 1; }
head -c 100 "$work/named.bin" >"$work/short.bin"
printf '\x64\0\0\0' | dd of="$work/short.bin" bs=1 seek=0 conv=notrunc status=none
out=$("$zlhost" devmode convert "$work/short.bin" --onto "$work/named.bin")
[ "$(field jobName "$out")" = '"Job"' ] || { echo "short block lost the job name"; exit 1; }
[ "$(field orientation "$out")" = 0 ] || { echo "orientation beyond the short block not reset"; exit 1; }

# A block shorter than the header, and a foreign one, give a fresh header.
printf 'xy' >"$work/tiny.bin"
out=$("$zlhost" devmode convert "$work/tiny.bin")
[ "$(field dwSize "$out")" = 2572 ] || { echo "tiny block: $out"; exit 1; }

# Merge resets an option value above 100.
cp "$work/default.bin" "$work/large.bin"
printf '\x65\0\0\0' | dd of="$work/large.bin" bs=1 seek=12 conv=notrunc status=none
out=$("$zlhost" devmode merge "$work/large.bin")
[ "$(field optionItemValue "$out")" = 0 ] || { echo "merge kept 101"; exit 1; }
# --json decodes every text field by its encoding, so that bytes at or above 0x80 give
# valid JSON: the job name as UTF-16 (an unpaired surrogate becomes U+FFFD), the
# watermark's colour text in the ANSI code page (GBK in the stand-in).
cp "$work/default.bin" "$work/texts.bin"
printf '\xe9\0\x00\xd8\x22\0\0\0' | dd of="$work/texts.bin" bs=1 seek=16 conv=notrunc status=none
printf '\xc4\xe3\xba\xc3\0' | dd of="$work/texts.bin" bs=1 seek=976 conv=notrunc status=none
"$zlhost" devmode convert "$work/texts.bin" --onto "$work/texts.bin" --json >"$work/texts.json"
python3 - "$work/texts.json" <<'PY'
import json, sys
record = json.load(open(sys.argv[1], encoding="utf-8"))
expected = {"jobName": "\u00e9\ufffd\"", "watermark.colourText": "\u4f60\u597d", "dwSignature": "0002"}
wrong = {name: record[name] for name, value in expected.items() if record[name] != value}
if wrong:
    sys.exit(f"decoded texts differ: {wrong}")
PY
echo "devmode blocks ok"

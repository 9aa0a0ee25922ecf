#!/usr/bin/env bash
# zlhost colour-file: a data file from two real profiles that Ghostscript runs cleanly, and
# failures that name the result code and leave an existing file as it was.
set -euo pipefail
zlhost=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
srgb=/usr/share/color/icc/sRGB.icc
cmyk=/usr/share/color/icc/ghostscript/default_cmyk.icc
fail() { echo "colour_file: $*" >&2; exit 1; }

"$zlhost" colour-file --input "$srgb" --output "$cmyk" --intent 2 --out "$work/both.dat" >/dev/null
head -c 36 "$work/both.dat" | grep -q '^countdictstack currentglobal \[ null' || fail "no CSA block first"
printed=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage --permit-file-read="$work/" -c \
  "($work/both.dat) run /ZL@CSA /ColorSpace findresource setcolorspace
   /user@example.com.M12BestHalftone /ColorRendering findresource /RenderingIntent get =" 2>&1)
[ "$printed" = RelativeColorimetric ] || fail "Ghostscript printed: $printed"

# Failures: the message names the code; the existing file is kept byte for byte.
echo "last good" >"$work/kept.dat"
check_failure() {
  local code=$1; shift
  if message=$("$zlhost" colour-file "$@" --out "$work/kept.dat" 2>&1); then fail "succeeded: $*"; fi
  [[ "$message" == *"result $code:"* ]] || fail "expected result $code, got: $message"
  [ "$(cat "$work/kept.dat")" = "last good" ] || fail "the file changed after: $*"
}
check_failure 3 --input /nonexistent/profile.icc
check_failure 3
printf 'not a profile' >"$work/bad.icc"
check_failure 3 --input "$work/bad.icc" --output "$work/bad.icc"
check_failure 4 --input /usr/share/color/icc/CineLogCurve.icc --output "$cmyk"
check_failure 6 --input "$srgb" --output /usr/share/color/icc/ghostscript/sgray.icc
echo "ok"

#!/usr/bin/env bash
# Checks the sample driver's PPD file:
#   1. cupstestppd must find no error (its strictest mode, -W all);
#   2. with Ghostscript at hand, every one-line PostScript invocation of the PPD
#      must run without a PostScript error.
# A check whose tool is missing is skipped with a message. When no check could
# run at all the script exits with 77, the usual "skipped" code (CTest:
# SKIP_RETURN_CODE 77); otherwise 0 when every check that ran passed, 1 if not.
#
# Usage: samples/check-sample.sh [PPD]   (default: the bundled sample)
set -u

here=$(cd "$(dirname "$0")" && pwd)
ppd=${1:-$here/zl-sample/ZLSAMPLE.PPD}

if [ ! -r "$ppd" ]; then
  echo "check-sample: cannot read $ppd" >&2
  exit 1
fi

ran=0
failed=0

if command -v cupstestppd >/dev/null 2>&1; then
  ran=1
  if cupstestppd -W all "$ppd"; then
    echo "check-sample: cupstestppd passed"
  else
    echo "check-sample: cupstestppd FAILED" >&2
    failed=1
  fi
else
  echo "check-sample: SKIP cupstestppd (not installed; Debian package cups-client)"
fi

if command -v gs >/dev/null 2>&1; then
  ran=1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # Each option line of the form *Keyword Option[/Text]: "code" becomes one
  # guarded call; data keywords whose values are not PostScript code are left out.
  awk '
    BEGIN { skip["ImageableArea"]; skip["PaperDimension"]; skip["VMOption"] }
    /^\*[A-Za-z0-9]+ [^:\/ ]+(\/[^:]*)?: ".*"[ \t\r]*$/ {
      kw = substr($1, 2)
      if (kw in skip) next
      opt = $2; sub(/[\/:].*/, "", opt)
      code = $0; sub(/^[^"]*"/, "", code); sub(/"[ \t\r]*$/, "", code)
      if (code ~ /^[ \t]*$/) next
      printf "/zlcheck save def { %s } stopped { (FAIL *%s %s\\n) print } if clear zlcheck restore\n", code, kw, opt
      n++
    }
    END { printf "(checked %d invocations\\n) print\n", n }
  ' "$ppd" > "$work/invocations.ps"
  gs -q -dNODISPLAY -dBATCH -dNOPAUSE "$work/invocations.ps" > "$work/gs.out" 2>&1
  cat "$work/gs.out"
  if grep -q '^FAIL' "$work/gs.out" || ! grep -q '^checked [1-9]' "$work/gs.out"; then
    echo "check-sample: PostScript invocations FAILED" >&2
    failed=1
  else
    echo "check-sample: PostScript invocations passed"
  fi
else
  echo "check-sample: SKIP PostScript invocations (Ghostscript not installed)"
fi

if [ "$ran" -eq 0 ]; then
  exit 77
fi
exit "$failed"

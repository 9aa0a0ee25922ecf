#!/usr/bin/env bash
# Checks a built Windows DLL's hardening: it loads at a random address (DYNAMIC_BASE), never
# runs data (NX_COMPAT), on x64 uses the whole 64-bit address space for that
# (HIGH_ENTROPY_VA; a 32-bit image has no such flag), and carries the stack protector's
# checks, linked in: it calls __stack_chk_fail and imports no libssp DLL. Reports every
# problem found.
#
# Usage: check_hardening.sh OBJDUMP DLL 64|32
set -euo pipefail

objdump=$1
dll=$2
bits=$3
headers=$("$objdump" -p "$dll")
status=0

wanted=(DYNAMIC_BASE NX_COMPAT)
[ "$bits" = 64 ] && wanted+=(HIGH_ENTROPY_VA)
flags=$(awk '/^DllCharacteristics/ {names = 1; next} names && /^\t\t\t\t\t/ {print $1; next} {names = 0}' <<<"$headers")
for flag in "${wanted[@]}"; do
  if ! grep -qxF "$flag" <<<"$flags"; then
    echo "check_hardening: $dll lacks $flag (has:" $flags")" >&2
    status=1
  fi
done

if grep -iE 'DLL Name: libssp' <<<"$headers" >&2; then
  echo "check_hardening: $dll imports the stack protector's DLL instead of linking it in" >&2
  status=1
fi
if [ "$("$objdump" -d "$dll" | grep -cE 'call.*<_?__stack_chk_fail>')" = 0 ]; then
  echo "check_hardening: $dll has no stack protector checks (no call of __stack_chk_fail)" >&2
  status=1
fi

[ $status -eq 0 ] && echo "check_hardening: $dll has" $flags "and stack protector checks linked in"
exit $status

#!/usr/bin/env bash
# Checks the built stand-in network-extension DLL: it exports exactly the printer family's
# four functions by their undecorated names (caller-cleans on x86 carries no "@N" suffix)
# and needs no mingw run-time DLL.
#
# Usage: check_netext_exports.sh OBJDUMP DLL
set -euo pipefail

headers=$("$1" -p "$2")
exports=$(awk '/^\[Ordinal\/Name Pointer\] Table$/ {names = 1; next}
               names && NF == 0 {names = 0}
               names {print $NF}' <<<"$headers" | sort)
expected=$'GetDataFileName\nGetNetextCapability\nIsValidPort\nReadPrinterOption32'
status=0
if [ "$exports" != "$expected" ]; then
  echo "check_netext_exports: $2 exports" ${exports:-nothing} "instead of" $expected >&2
  status=1
fi
if runtime=$(awk '/DLL Name:/ {print $3}' <<<"$headers" | grep -iE '^(libgcc_s|libstdc\+\+|libwinpthread)'); then
  echo "check_netext_exports: $2 needs mingw run-time DLLs:" $runtime >&2
  status=1
fi
exit $status

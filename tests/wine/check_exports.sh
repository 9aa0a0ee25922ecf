#!/usr/bin/env bash
# Checks a built plug-in DLL: it exports exactly DllGetClassObject and DllCanUnloadNow, by
# those undecorated names, and imports no mingw run-time DLL (libgcc_s, libstdc++,
# libwinpthread), so that it loads on a Windows without mingw. Reports every problem found.
#
# Usage: check_exports.sh OBJDUMP DLL
set -euo pipefail

objdump=$1
dll=$2
headers=$("$objdump" -p "$dll")
status=0

# The export names are listed under a line "[Ordinal/Name Pointer] Table" of its own, up
# to the next blank line.
exports=$(awk '/^\[Ordinal\/Name Pointer\] Table$/ {names = 1; next}
               names && NF == 0 {names = 0}
               names {print $NF}' <<<"$headers" | sort)
if [ "$exports" != $'DllCanUnloadNow\nDllGetClassObject' ]; then
  echo "check_exports: $dll exports" ${exports:-nothing} "instead of exactly DllCanUnloadNow and DllGetClassObject" >&2
  status=1
fi

imports=$(awk '/DLL Name:/ {print $3}' <<<"$headers")
if runtime=$(grep -iE '^(libgcc_s|libstdc\+\+|libwinpthread)' <<<"$imports"); then
  echo "check_exports: $dll needs mingw run-time DLLs:" $runtime >&2
  status=1
fi

[ $status -eq 0 ] && echo "check_exports: $dll exports DllCanUnloadNow and DllGetClassObject; imports" $imports
exit $status

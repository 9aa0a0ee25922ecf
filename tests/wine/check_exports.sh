#!/usr/bin/env bash
# Checks a built plug-in DLL: it exports exactly DllGetClassObject and DllCanUnloadNow, by
# those undecorated names, and imports no mingw run-time DLL (libgcc_s, libstdc++,
# libwinpthread, libssp), so that it loads on a Windows without mingw. With the plug-in's source
# folder it also checks that every function it imports from the system DLLs the adapter
# links (winspool, user32, gdi32, imm32, shell32, comctl32) is one the plug-in's code
# calls: the host-only installation (src/win32/driver_install.cpp, core_driver.cpp) and the
# POSIX adapter do not count. Reports every problem found.
#
# Usage: check_exports.sh OBJDUMP DLL [SOURCE_DIR]
set -euo pipefail

objdump=$1
dll=$2
sources=${3:-}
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
if runtime=$(grep -iE '^(libgcc_s|libstdc\+\+|libwinpthread|libssp)' <<<"$imports"); then
  echo "check_exports: $dll needs mingw run-time DLLs:" $runtime >&2
  status=1
fi

if [ -n "$sources" ]; then
  # Imported names per DLL: objdump lists them under "DLL Name: X" as "vma hint name" rows.
  system_imports=$(awk '/DLL Name:/ {dll = tolower($3); next}
                        NF == 0 {dll = ""}
                        dll ~ /^(winspool\.drv|user32|gdi32|imm32|shell32|comctl32)/ && NF == 3 && $2 ~ /^[0-9]+$/ {print $3}' \
                   <<<"$headers" | sort -u)
  called=$(find "$sources" -name '*.cpp' -o -name '*.h' | grep -v -e '/posix/' -e '/win32/driver_install\.cpp$' \
             -e '/win32/core_driver\.cpp$' | xargs grep -ohE '\b[A-Za-z_][A-Za-z0-9_]*\b' | sort -u)
  unused=""
  for name in $system_imports; do
    # On x86 the pointer-sized window-data calls are macros for the 32-bit ones:
    # GetWindowLongPtrW is imported as GetWindowLongW.
    grep -qxF -e "$name" -e "${name%[AW]}" -e "${name/Long/LongPtr}" <<<"$called" || unused+=" $name"
  done
  if [ -n "$unused" ]; then
    echo "check_exports: $dll imports functions the plug-in does not call:$unused" >&2
    status=1
  fi
fi

[ $status -eq 0 ] && echo "check_exports: $dll exports DllCanUnloadNow and DllGetClassObject; imports" $imports
exit $status

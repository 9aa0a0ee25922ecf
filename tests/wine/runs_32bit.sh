#!/usr/bin/env bash
# Finds out whether this machine runs 32-bit Windows programs: its kernel must run a 32-bit
# program (a tiny one made here, which only exits) and 32-bit Wine must be installed.
# Prints one line saying what it found; exits 0 when both hold, 1 when not. With --kernel it
# asks only the first (scripts/install-deps.sh, before 32-bit Wine is installed).
#
# Usage: runs_32bit.sh [--kernel]
set -uo pipefail

kernel_only=
[ "${1:-}" = --kernel ] && kernel_only=1

probe=$(mktemp)
trap 'rm -f "$probe"' EXIT
# An i386 ELF program of one loadable segment whose code is exit(0): mov eax, 1;
# xor ebx, ebx; int 0x80.
python3 - "$probe" <<'PY'
import struct, sys
code = bytes([0xB8, 1, 0, 0, 0, 0x31, 0xDB, 0xCD, 0x80])
base, header, segment = 0x08048000, 52, 32
entry = base + header + segment
elf = (b"\x7fELF" + bytes([1, 1, 1, 0]) + bytes(8) +
       struct.pack("<HHIIIIIHHHHHH", 2, 3, 1, entry, header, 0, 0, header, segment, 1, 0, 0, 0))
size = header + segment + len(code)
program = struct.pack("<IIIIIIII", 1, 0, base, base, size, size, 5, 0x1000)
open(sys.argv[1], "wb").write(elf + program + code)
PY
chmod +x "$probe"
if ! error=$("$probe" 2>&1); then
  echo "x86: this machine runs no 32-bit program (${error##*: }), so the x86 build is checked without running it"
  exit 1
fi
if [ -n "$kernel_only" ]; then
  echo "x86: this machine's kernel runs 32-bit programs"
  exit 0
fi
if [ ! -x /usr/lib/wine/wine ]; then
  echo "x86: 32-bit programs run here but 32-bit Wine is missing (wine32), so the x86 build is checked without running it"
  exit 1
fi
echo "x86: 32-bit programs run here; the x86 build runs under 32-bit Wine"

#!/usr/bin/env bash
# Lays out every C++ file of ours (.h and .cpp under src, host, tests and bench) with the
# project's .clang-format, in place.
# Usage: scripts/format.sh [--check]
#   --check: changes nothing; lists the files whose layout differs and exits 1 if there are any.
# CLANG_FORMAT names the program (default clang-format). The layout depends on its version,
# so a program other than version 14 (what scripts/install-deps.sh installs) is refused.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "format.sh: unknown option $1 (usage: scripts/format.sh [--check])" >&2; exit 2 ;;
esac

formatter="${CLANG_FORMAT:-clang-format}"
if ! version=$("$formatter" --version 2>/dev/null); then
  echo "format.sh: $formatter is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if [[ ! "$version" =~ version\ 14\. ]]; then
  echo "format.sh: $formatter is \"$version\"; the layout is that of clang-format 14" >&2
  exit 2
fi

# Regular files only: a link is left to what it points at. Generated sources (*.cpp.in and
# the build folders' output), resource scripts and data files are not C++ files of ours.
mapfile -d '' files < <(find src host tests bench -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 "$formatter" -i --style=file
  exit 0
fi

# One warning per misplaced line, "FILE:LINE:COLUMN: warning: ..."; a file is listed once.
report=$(printf '%s\0' "${files[@]}" | xargs -0 "$formatter" --dry-run --style=file 2>&1) || {
  echo "$report" >&2
  echo "format.sh: $formatter failed" >&2
  exit 2
}
differing=$(grep -- '-Wclang-format-violations' <<<"$report" | cut -d: -f1 | sort -u || true)
if [ -n "$differing" ]; then
  echo "$differing"
  echo "format.sh: $(wc -l <<<"$differing") of ${#files[@]} files differ from .clang-format; scripts/format.sh lays them out" >&2
  exit 1
fi

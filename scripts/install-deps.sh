#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
# Usage: scripts/install-deps.sh [native|all]
#   native: compilers (clang with libFuzzer for the fuzz build), libraries and tools for
#           the Linux builds and their tests
#   all:    native plus mingw-w64, the GoogleTest sources to build with it, Wine and a
#           virtual X display for the Windows build
set -euo pipefail

native_packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # callgrind, and the header through which a benchmark turns its counting on and off
  valgrind
  libcups2-dev liblcms2-dev liblcms2-utils libpng-dev libfreetype-dev libfontconfig-dev
  ghostscript icc-profiles-free cups-client
  # a real IPP printer for the network library's test, and the DNS-SD service it needs
  cups-ipp-utils avahi-daemon dbus-daemon
  openprinting-ppds hp-ppd
  fonts-wqy-microhei
  # a real browser, headless, that opens the scenario report
  chromium
  # the resource compiler, and the headers it includes, for the resources both builds share
  binutils-mingw-w64-x86-64 mingw-w64-common
  clang libclang-rt-14-dev
  # the layout of the code (scripts/format.sh)
  clang-format
)
windows_packages=(
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools googletest
  wine64 xvfb xauth
  # the C library's locale sources, from which the Wine runs make their zh_CN.UTF-8 locale
  locales
)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# 32-bit Wine runs the x86 build wherever the machine's kernel runs 32-bit programs
# (tests/wine/runs_32bit.sh); the i386 architecture it comes from is enabled for it there.
enable_i386_where_it_runs() {
  bash "$(dirname "$0")/../tests/wine/runs_32bit.sh" --kernel >&2 || return 0
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "enabling the i386 architecture for 32-bit Wine" >&2
    $sudo dpkg --add-architecture i386
  fi
  windows_packages+=(wine32:i386)
}

packages=("${native_packages[@]}")
if [ "${1:-native}" = all ]; then
  enable_i386_where_it_runs
  packages+=("${windows_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

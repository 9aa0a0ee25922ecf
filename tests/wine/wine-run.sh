#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine (32-bit Wine with --arch x86), in a Wine prefix
# of its own that is made on first use. CTest calls it as the cross-compiling emulator of
# the x64 build, and of the x86 build where the machine runs 32-bit programs.
#
# Usage: [ZL_WINE_DISPLAY=xvfb] wine-run.sh [--arch x86] --prefix DIR PROGRAM [ARGUMENTS...]
#
# Most tests need no display: DISPLAY is cleared so that a developer's desktop is never
# used, and the prefix is made without the Mono and Gecko installers, which would ask
# for one. A test that opens windows sets ZL_WINE_DISPLAY=xvfb: it then runs on a virtual
# X display of its own, in a prefix of its own (DIR-x11, or DIR-x11-2 while another windowed
# test holds that one), and the display and every Wine process of that prefix are stopped
# when it ends.
set -euo pipefail

arch=x64
if [ "${1:-}" = --arch ]; then
  arch=${2:-}
  shift 2 || true
fi
if [ "$arch" != x64 ] && [ "$arch" != x86 ]; then
  echo "wine-run: --arch must be x64 or x86, not '$arch'" >&2
  exit 2
fi
if [ "${1:-}" != --prefix ] || [ $# -lt 3 ]; then
  echo "usage: wine-run.sh [--arch x86] --prefix DIR PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
prefix=$2
shift 2
with_display=${ZL_WINE_DISPLAY:-}
if [ -n "$with_display" ] && [ "$with_display" != xvfb ]; then
  echo "wine-run: ZL_WINE_DISPLAY must be xvfb or empty, not '$with_display'" >&2
  exit 2
fi

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
if [ "$arch" = x86 ]; then
  # A prefix of 32-bit Windows, for the 32-bit loader of the wine32 package.
  wine=/usr/lib/wine/wine
  export WINEARCH=win32
fi
if [ ! -x "$wine" ]; then
  echo "wine-run: $arch Wine is missing ($wine; scripts/install-deps.sh all installs it)" >&2
  exit 1
fi

export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# Runs one step of making the prefix; a step that fails says which it was and what it
# printed, rather than ending the script without a word.
step() {
  local what=$1 output
  shift
  if ! output=$("$@" 2>&1); then
    echo "wine-run: $what failed ($*):" >&2
    printf '%s\n' "$output" | tail -n 20 >&2
    exit 1
  fi
}

# The users' system: Simplified-Chinese Windows, ANSI code page 936 and locale 0x804.
# Wine takes both from the C library's locale, which it falls back to English for when the
# machine has no zh_CN.UTF-8 locale: one is made beside the prefixes from the C library's
# own locale sources, once, and used by every Wine process through LOCPATH.
locales=$(dirname "$prefix")/wine-locales
mkdir -p "$locales"
(
  flock 9
  if [ ! -e "$locales/zh_CN.UTF-8/LC_CTYPE" ]; then
    rm -rf "$locales/zh_CN.UTF-8"
    step "making the zh_CN.UTF-8 locale (the locales package has its sources)" \
      localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8"
  fi
) 9>"$locales.lock"
# (The shell itself, which does not read LOCPATH, would complain that it has no such locale.)
{ export LOCPATH=$locales LANG=zh_CN.UTF-8; unset LC_ALL LC_CTYPE LC_MESSAGES; } 2>/dev/null

# The windowed tests' Wine processes are bound to a display that ends with the test; they
# run in prefixes, and so servers, of their own, one per windowed test that may run at once
# (the presets run two tests at a time).
display_prefixes=("$prefix-x11" "$prefix-x11-2")
ready_mark=.zl-ready-zh_CN

# Copies a prefix whole, without its mark of being made.
copy_prefix() {
  rm -rf "$2"
  step "copying the Wine prefix $1 to $2" cp -a "$1" "$2"
  rm -f "$2/$ready_mark"
}

# A windowed prefix is a copy of the plain one with a virtual desktop: a copy takes a
# second or two where a boot takes twenty.
make_display_prefix() {
  local target=$1
  copy_prefix "$prefix" "$target"
  # Windows open on a virtual desktop, one X window, rather than each as an X window of
  # its own: without a window manager every X window waits for its map events.
  WINEPREFIX=$target step "setting the virtual desktop" "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop \
    /d Default /f
  WINEPREFIX=$target step "sizing the virtual desktop" "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' \
    /v Default /d 1024x768 /f
  WINEPREFIX=$target step "writing out the Wine prefix $target" "$wineserver" -w
  touch "$target/$ready_mark"
}

# A prefix counts as made once the boot has finished and the server has written it out;
# a half-made one (an interrupted first run, or one made for another language) is made
# again. The lock keeps two tests from making it at once. The windowed prefixes are
# copied from it before any test has used it, so that every test starts from the same
# system.
(
  flock 9
  if [ ! -e "$prefix/$ready_mark" ]; then
    rm -rf "$prefix"
    step "making the Wine prefix $prefix" "$wine" wineboot -i
    # The pages' font (宋体, SimSun by its English name, which the Chinese system also
    # gives the sheet for MS Shell Dlg), which Wine does not have, drawn with the CJK font
    # the headless toolkit uses: the sheet and its pages then measure text with the same
    # font, as on the users' system, and screenshots show the texts.
    for font in 宋体 SimSun; do
      step "mapping the font $font" "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" \
        /d 'WenQuanYi Micro Hei' /f
    done
    step "writing out the Wine prefix $prefix" "$wineserver" -w
    make_display_prefix "${display_prefixes[0]}"
    copy_prefix "${display_prefixes[0]}" "${display_prefixes[1]}"
    touch "${display_prefixes[1]}/$ready_mark"
    touch "$prefix/$ready_mark"
  fi
) 9>"$prefix.lock"

# Wine's server and service processes outlive each program by a few seconds. They are
# started here by a program of their own, away from the test's output: CTest waits for
# every process that holds a test's output. Back-to-back tests share them; this costs a
# fraction of a second where they already run, and they end on their own after the last.
start_wine_services() {
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1
}

if [ -z "$with_display" ]; then
  start_wine_services
  exec "$wine" "$@"
fi

# One windowed test at a time per prefix: each one stops the prefix's server at its end.
# The test takes the first free windowed prefix, or waits for the first one.
taken=
for display_prefix in "${display_prefixes[@]}"; do
  exec 8>"$display_prefix.display-lock"
  if flock -n 8; then
    taken=1
    break
  fi
done
if [ -z "$taken" ]; then
  display_prefix=${display_prefixes[0]}
  exec 8>"$display_prefix.display-lock"
  flock 8
fi
# One removed by hand or left half-made is copied again from the plain prefix as it is now.
[ -e "$display_prefix/$ready_mark" ] || make_display_prefix "$display_prefix"
export WINEPREFIX=$display_prefix

xvfb_pid=
stop_display() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap stop_display EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it once it accepts connections; the
# read waits for that line, or for the end of the pipe where Xvfb fails.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp </dev/null 2>/dev/null)
xvfb_pid=$!
display_number=
read_status=0
read -r -t 10 -u 3 display_number || read_status=$?
exec 3<&-
if [ "$read_status" -gt 128 ]; then
  echo "wine-run: Xvfb gave no display number within 10 seconds" >&2
  exit 1
fi
if [ -z "$display_number" ]; then
  echo "wine-run: Xvfb did not start (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
export DISPLAY=:$display_number

start_wine_services
status=0
"$wine" "$@" || status=$?
exit "$status"

#!/usr/bin/env bash
# zlhost check on a driver folder made, as a driver engineer would, from a real PPD of
# another maker (Debian's hp-ppd), compressed as Debian ships many: as it comes, check
# names the plug-in's features it lacks; with them added (and its own two-choice OutputBin
# taken out), the folder is clean and the host installs it.
# Usage: check_real_ppd.sh ZLHOST SAMPLE_DIR FIXTURES_DIR
set -uo pipefail
zlhost=$1
sample=$2
fixtures=$3
ppd=/usr/share/ppd/hp-ppd/HP/HP_ColorLaserJet_5-5M.ppd
if [ ! -f "$ppd" ]; then echo "skipped: needs the package hp-ppd (scripts/install-deps.sh installs it)"; exit 77; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/driver"
mkdir "$folder"
cp "$sample/ZLSAMPLE.CAP" "$sample/ZLSAMPLE.INI" "$sample/ZLCCM.INI" "$folder/"
model=$(sed -n 's/^\*ModelName: *"\(.*\)".*/\1/p' "$ppd")
sed -i "s|^ZL Sample Color Laser PS=|$model=|" "$folder/ZLSAMPLE.CAP"
sed -i 's/^HidePaperName=.*/HidePaperName=Executive/' "$folder/ZLSAMPLE.INI"

gzip -c "$ppd" >"$folder/ZLSAMPLE.PPD.gz"
output=$("$zlhost" check --driver "$folder" 2>&1)
status=$?
if [ "$status" -ne 1 ] || ! grep -qF "no *OpenUI *ZLJobType, which drives the Job Options page's buttons 1508-1511" <<<"$output" ||
   ! grep -qF "ZLSAMPLE.PPD.gz:$(grep -n -m1 '^\*OpenUI \*OutputBin' "$ppd" | cut -d: -f1): *OutputBin has 2 choices" <<<"$output"; then
  echo "FAIL: the PPD as it comes should lack ZLJobType and have too few output bins; got status $status:"
  echo "$output"
  exit 1
fi

sed '/^\*OpenUI \*OutputBin/,/^\*CloseUI: \*OutputBin/d' "$ppd" | cat - "$fixtures/zl_features_addition.ppd" |
  gzip -c >"$folder/ZLSAMPLE.PPD.gz"
output=$("$zlhost" check --driver "$folder" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
  echo "FAIL: with the plug-in's features added the folder should be clean; got status $status:"
  echo "$output"
  exit 1
fi
if ! "$zlhost" info --driver "$folder" | grep -qF "driver: $model"; then
  echo "FAIL: the host does not install the driver of the compressed PPD"
  exit 1
fi
echo "ok: $model as it comes and with the plug-in's features"

#!/usr/bin/env bash
# Writes, with the Linux build of zlhost, the models of the PPDs the Windows host is tested
# with: the sample driver's, the test fixtures', and a few real ones of Debian's hp-ppd and
# openprinting-ppds, and the scenarios' fixture drivers. OUT/ppd gets the PPDs to compare,
# OUT/models the models of all (the folder ZL_PPD_MODELS names for the Windows host).
# Usage: ppd_models.sh NATIVE_ZLHOST SAMPLE_PPD FIXTURES_DIR OUT
set -euo pipefail
native=$1
sample=$2
fixtures=$3
out=$4

if [ ! -x "$native" ]; then
  echo "ppd_models: the Linux build of zlhost ($native) is missing; build the native preset first" >&2
  exit 1
fi
archive=/usr/lib/cups/driver/openprinting-ppds
plain=/usr/share/ppd/hp-ppd/HP
if [ ! -x "$archive" ] || [ ! -d "$plain" ]; then
  echo "ppd_models: needs the packages openprinting-ppds and hp-ppd (scripts/install-deps.sh installs them)" >&2
  exit 1
fi

rm -rf "$out"
mkdir -p "$out/ppd"
cp "$sample" "$out/ppd/"
for name in few_options latin1_mono mislabelled_utf8 mono_colour_controlled no_zl_keywords; do
  cp "$fixtures/$name.ppd" "$out/ppd/"
done
for name in HP_ColorLaserJet_5-5M HP_DeskJet_630C HP_Business_Inkjet_2500C_Series; do
  cp "$plain/$name.ppd" "$out/ppd/"
done
for name in Brother/BR2600CN_GPL Kyocera/de/Kyocera_FS-C5100DN; do
  "$archive" cat "openprinting-ppds:0/ppd/openprinting/$name.ppd" >"$out/ppd/${name//\//_}.ppd" 2>/dev/null ||
    { echo "ppd_models: $name is not in $archive" >&2; exit 1; }
done
"$native" ppd-model "$out"/ppd/* --into "$out/models"
# The scenarios' own drivers, and the fixture PPDs that scenarios give as a driver's PPD:
# they need models too, but are no part of the scan comparison's set.
"$native" ppd-model "$fixtures"/../drivers/*/*.PPD "$fixtures/few_options.ppd" --into "$out/models"

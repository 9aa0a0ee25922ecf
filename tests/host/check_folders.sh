#!/usr/bin/env bash
# zlhost check over the sample driver and over broken copies of it, one fault each: the
# sample is clean (exit 0, no output), a gzip-compressed PPD is read, and each broken
# folder exits 1 with the finding of its fault (file, line where there is one, message).
# Usage: check_folders.sh ZLHOST SAMPLE_DIR
set -uo pipefail
zlhost=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# name | what breaks the copy (run inside it) | the finding it must print, where @ stands
# for the line number | the file and the pattern of that line in the broken copy
cases=(
  "clean|:|"
  "gzip_ppd|gzip ZLSAMPLE.PPD|"
  "no_ppd|rm ZLSAMPLE.PPD|DIR: no PPD file (*.PPD)"
  "two_ppds|cp ZLSAMPLE.PPD ZLSAMPLE2.PPD|DIR/ZLSAMPLE2.PPD: a second PPD: a driver has one data file and the host installs ZLSAMPLE.PPD"
  "no_model_name|sed -i '/^\*ModelName/d' ZLSAMPLE.PPD|DIR/ZLSAMPLE.PPD: no *ModelName"
  "job_type_two_choices|sed -i '/^\*ZLJobType SecurePrint/d;/^\*ZLJobType StoreHDD/d' ZLSAMPLE.PPD|DIR/ZLSAMPLE.PPD:@: *ZLJobType has 2 choices, but the pages use 4|ZLSAMPLE.PPD ^\*OpenUI \*ZLJobType"
  "no_overlay|sed -i '/^\*OpenUI \*ZLOverlay/,/^\*CloseUI: \*ZLOverlay/d' ZLSAMPLE.PPD|no *OpenUI *ZLOverlay, which drives the Overlay page 109: there is no Overlay page"
  "collate_reversed|sed -i '/^\*ZLCollate False/{h;d};/^\*ZLCollate True/G' ZLSAMPLE.PPD|*ZLCollate has its choices the other way round"
  "hard_disk_true_second|sed -i '/^\*ZLHDD True/{h;d};/^\*ZLHDD False/G' ZLSAMPLE.PPD|*ZLHDD needs the choice True at position 0"
  "not_colour|sed -i 's/^\*ColorDevice: True/*ColorDevice: False/' ZLSAMPLE.PPD|DIR/ZLSAMPLE.PPD:@: *ColorDevice is not True: the driver has no colour item, so the document properties have no Colour page|ZLSAMPLE.PPD ^\*ColorDevice"
  "no_capability_file|rm ZLSAMPLE.CAP|DIR: no capability file (*.CAP)"
  "model_not_listed|sed -i '/^ZL Sample Color Laser PS=/d' ZLSAMPLE.CAP|DIR/ZLSAMPLE.CAP:@: [Capability] does not list the model \"ZL Sample Color Laser PS\"|ZLSAMPLE.CAP ^\[Capability\]"
  "model_section_missing|sed -i 's/^\[ZLSampleColorLaser\]/[ZLSampleColourLaser]/' ZLSAMPLE.CAP|DIR/ZLSAMPLE.CAP:@: the model section [ZLSampleColorLaser] does not exist|ZLSAMPLE.CAP ^ZL Sample Color Laser PS="
  "unknown_key|sed -i 's/^DefaultResolution=600/DefaultResolutoin=600/' ZLSAMPLE.CAP|DIR/ZLSAMPLE.CAP:@: unknown key DefaultResolutoin in [ZLSampleColorLaser]|ZLSAMPLE.CAP ^DefaultResolutoin"
  "compression_not_a_number|sed -i '0,/^Compression=/s/^Compression=.*/Compression=five/' ZLSAMPLE.CAP|Compression=five is not a whole number"
  "resolution_not_offered|sed -i 's/^DefaultResolution=600/DefaultResolution=720/' ZLSAMPLE.CAP|DefaultResolution=720 is none of the PPD's *Resolution choices"
  "named_file_missing|sed -i 's/^CCMInfoFile=.*/CCMInfoFile=ZLCOLOUR.INI/' ZLSAMPLE.CAP|CCMInfoFile names ZLCOLOUR.INI, which is not in the driver folder"
  "library_outside_folder|sed -i '0,/^NetExtDLL=/s/^NetExtDLL=.*/NetExtDLL=..\\\\zlnetext.dll/' ZLSAMPLE.CAP|is not a plain file name: the plug-in takes only a file of the driver's folder"
  "support_address_only|sed -i '/^AskZelRES=/d' ZLSAMPLE.CAP|has AskZelURL without AskZelRES: the support page needs both, so there is no support page"
  "no_oem_files|sed -i '/^\[OEMFiles\]/d;/^OEMConfigFile1/d' ZLSAMPLE.INI|DIR: no configuration INI: no *.INI has [OEMFiles] OEMConfigFile1"
  "empty_marker|sed -i 's/^OEMConfigFile1=.*/OEMConfigFile1=/' ZLSAMPLE.INI|DIR/ZLSAMPLE.INI:@: [OEMFiles] without a value for OEMConfigFile1|ZLSAMPLE.INI ^OEMConfigFile1"
  "ini_not_named_after_ppd|mv ZLSAMPLE.INI ZLCONFIG.INI|DIR/ZLCONFIG.INI: the PPD must be named ZLCONFIG.PPD after this INI (it is ZLSAMPLE.PPD)"
  "hidden_paper_not_offered|sed -i 's/^HidePaperName=.*/HidePaperName=Executive,B5/' ZLSAMPLE.INI|HidePaperName: \"B5\" is not a paper size the PPD offers"
  "thirteen_hidden_papers|sed -i 's/^HidePaperName=.*/HidePaperName=A4,A4,A4,A4,A4,A4,A4,A4,A4,A4,A4,A4,A5/' ZLSAMPLE.INI|HidePaperName names more than 12 papers; \"A5\" is not read"
  "colour_table_not_hex|sed -i 's/^CCMNT2=.*/CCMNT2=00G0/' ZLCCM.INI|DIR/ZLCCM.INI:@: CCMNT2 is not a string of hexadecimal digit pairs|ZLCCM.INI ^CCMNT2"
  "colour_setting_unnamed|sed -i '/^SettingName5=/d' ZLCCM.INI|setting 5 has no SettingName5: a setting without a name is not listed"
  "colour_setting_uncounted|sed -i '0,/^SettingID2=/{/^SettingID2=/d}' ZLCCM.INI|[Color] SettingID2 is missing, though SettingNum counts the setting at position 2"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name breaks expected located <<<"$entry"
  folder="$work/$name"
  cp -r "$sample" "$folder"
  (cd "$folder" && eval "$breaks") || { echo "FAIL $name: the fault could not be made"; failures=$((failures + 1)); continue; }
  if [ -n "$located" ]; then
    number=$(grep -n -m1 -- "${located#* }" "$folder/${located%% *}" | cut -d: -f1)
    expected=${expected//@/$number}
  fi
  expected=${expected//DIR/$folder}
  output=$("$zlhost" check --driver "$folder" 2>&1)
  status=$?
  if [ -z "$expected" ]; then
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
      echo "FAIL $name: expected a clean folder, got status $status:"; echo "$output"; failures=$((failures + 1))
    else
      echo "ok $name"
    fi
  elif [ "$status" -ne 1 ] || ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL $name: expected status 1 and the finding"; echo "  $expected"; echo "got status $status:"
    echo "$output"; failures=$((failures + 1))
  else
    echo "ok $name"
  fi
done
exit $((failures > 0))

#!/usr/bin/env bash
# zlhost scan on the bundled sample and on a PPD without any of the plug-in's keywords:
# what the plug-in's document scan finds, hides and reads, and the installed options kept
# in the printer store from one run to the next.
# Usage: scan_sample.sh ZLHOST FIXTURES_DIR
set -euo pipefail
zlhost=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$zlhost" scan --json >"$work/sample.json"
"$zlhost" scan --ppd "$fixtures/no_zl_keywords.ppd" --json >"$work/plain.json"
"$zlhost" scan >"$work/sample.txt"
"$zlhost" scan --store "$work/store" --installed ZLHDD=True,ZLFinisher=True >/dev/null
"$zlhost" scan --store "$work/store" --installed ZLFinisher=False >/dev/null

python3 - "$work" <<'PY'
import json, sys, glob, re
work = sys.argv[1]
failures = []
def check(condition, what):
    if not condition: failures.append(what)

standard = ["DMPUB_COLOR", "DMPUB_ORIENTATION", "DMPUB_DUPLEX", "DMPUB_NUP", "DMPUB_SCALE",
            "DMPUB_COPIES_COLLATE", "DMPUB_PRINTQUALITY"]
keywords = ["ZLOutputMode", "ZLCollate", "OutputBin", "ZLStaple", "ZLHDDSpool", "ZLDrumClean", "ZLJobType",
            "ZLOverlay", "ZLControl", "ZLSeparationorder", "ZLOverPrint", "ZLProcessMode", "ZLBlackSubstitution",
            "ZLHalftoneMode", "ZLAlwaysPrnHT", "ZLColorRenderStyle", "ZLColorRenderDict", "ZLTargetColor",
            "ZLTone", "ZLHairLine"]
every = standard + ["ITEM_25", "STRING_423"] + keywords + ["COMPRESSION"]

sample = json.load(open(f"{work}/sample.json"))
features = sample["features"]
check(sorted(features) == sorted(every), f"sample: features {sorted(features)}")
for name in every:
    check(features[name]["item"] is not None, f"sample: {name} absent")
# Items the pages replace are hidden; the ones only indexed stay visible.
for name in ["DMPUB_SCALE", "DMPUB_COPIES_COLLATE", "DMPUB_PRINTQUALITY", "STRING_423"] + keywords:
    check(features[name]["hidden"], f"sample: {name} not hidden")
for name in ["DMPUB_COLOR", "DMPUB_ORIENTATION", "DMPUB_DUPLEX", "DMPUB_NUP", "ITEM_25"]:
    check(not features[name]["hidden"], f"sample: {name} hidden")
check(features["DMPUB_SCALE"]["selection"] == 100, "sample: scaling selection")
check(features["DMPUB_PRINTQUALITY"]["selection"] == 1, "sample: print quality selection (600 dpi)")
check(features["ZLHairLine"]["selection"] == 1, "sample: ZLHairLine selection (On)")
check(features["COMPRESSION"]["item"] == 0, "sample: compression offered")
check(sample["hiddenPapers"] == ["B5 (JIS)", "Executive"], f"sample: hidden papers {sample['hiddenPapers']}")

plain = json.load(open(f"{work}/plain.json"))
for name in standard:
    check(plain["features"][name]["item"] is not None, f"plain: {name} absent")
for name in keywords + ["COMPRESSION"]:
    check(plain["features"][name]["item"] is None, f"plain: {name} present")
check(plain["hiddenPapers"] == ["Executive"], f"plain: hidden papers {plain['hiddenPapers']}")

text = open(f"{work}/sample.txt").read()
check(re.search(r"^DMPUB_SCALE +\d+ +100 +yes$", text, re.M) is not None, "text: scaling row")
check(re.search(r"^ZLStaple +\d+ +0 +yes$", text, re.M) is not None, "text: ZLStaple row")
check("hidden papers: B5 (JIS), Executive\n" in text, "text: hidden papers")

# The second run kept the first run's hard disk and changed only the finisher.
printer = open(glob.glob(f"{work}/store/printers/*.printer")[0], encoding="utf-8", errors="replace").read()
value = re.search(r"^InstalledOptions=1:([0-9A-Fa-f]+)", printer, re.M)
check(value is not None, "store: no InstalledOptions")
if value:
    state = bytes.fromhex(value.group(1)).decode("utf-16-le").rstrip("\0")
    check(state == "ZLHDD=True;ZLOptionDuplex=False;ZLOptionTray=None;InstalledMemory=128Meg;"
                   "ZLFinisher=False;ZLOptionMPF=False", f"store: state {state}")

for failure in failures: print("FAIL:", failure)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
PY

#!/usr/bin/env python3
"""The transcript names, under the step that caused them, the private DEVMODE fields the step
changed and the files it wrote: each case plays a scenario and compares the "devmode write"
and "file …" lines of one step with what that step must have caused (none, where it must not
have written anything)."""
import re
import subprocess
import sys
from pathlib import Path

ZLHOST, SOURCE = sys.argv[1], Path(sys.argv[2])
DEMO, SCENARIOS = SOURCE / "samples/demo.zls", SOURCE / "tests/scenarios"
ICC_INI = "ZL Sample Color Laser PS.ini in the Windows folder"
ICC_DATA = "ZL Sample Color Laser PS_crd{:02d}.dat in the driver folder"

# scenario, the step's line as the transcript prints it, what it must have caused
CASES = [
    # the Job PIN dialog's OK (a step of a dialog block) keeps the job's name and PIN in the
    # sheet; the document's settings get them with the sheet's OK
    (DEMO, "  16: click IDOK", []),
    (DEMO, "31: press ok",
     ['devmode write: jobName "" → "Quarterly report"', 'devmode write: jobPin "" → "2468"',
      "devmode write: pagesPerSheet 0 → 2", "devmode write: orientation 0 → 1"]),
    # the printer's data, which the Linux spooler keeps in the printer's file of the store
    (DEMO, "37: printer event initialize", ["file changed: zl sample printer.printer in the printer store"]),
    (SCENARIOS / "cancel_keeps_devmode.zls", "4: press cancel", []),
    (SCENARIOS / "overlay_define.zls", "52: press ok",
     ["devmode write: currentOverlays[0] 255 → 0", "devmode write: currentOverlays[1] 0 → 1",
      "devmode write: currentOverlays[2] 0 → 255", "devmode write: currentOverlays[3] 0 → 255",
      "file changed: ZLSAMPLE.INI in the driver folder"]),
    (SCENARIOS / "colour_icc_settings.zls", "8: install profile /usr/share/color/icc/sRGB.icc",
     ["file created: sRGB.icc in the colour folder"]),
    (SCENARIOS / "colour_icc_settings.zls",
     "9: install profile /usr/share/color/icc/ghostscript/default_cmyk.icc as default_cmyk.icm",
     ["file created: default_cmyk.icm in the colour folder"]),
    (SCENARIOS / "colour_icc_settings.zls", "75: click IDC_ICC_DELETE",
     ["file changed: " + ICC_DATA.format(0), "file removed: " + ICC_DATA.format(1), "file changed: " + ICC_INI]),
]

WRITES = ("-> devmode write: ", "-> file ")
# A statement marked as one that meets a Wine difference is named here without its mark.
TODO_ON_WINE = re.compile(r'^(\s*\d+: )todo on wine "(?:[^"\\]|\\.)*" ')


def caused_writes(transcript, step):
    """The write lines printed directly under the step's line; None when it is not there."""
    lines = transcript.splitlines()
    indent = len(step) - len(step.lstrip(" "))
    for at, line in enumerate(lines):
        if TODO_ON_WINE.sub(r"\1", line) != step:
            continue
        found = []
        for under in lines[at + 1:]:
            depth = len(under) - len(under.lstrip(" "))
            if depth <= indent:
                break
            if depth == indent + 2 and under.strip().startswith(WRITES):
                found.append(under.strip()[3:])
        return found
    return None


failures = 0
transcripts = {}
for scenario, step, wanted in CASES:
    if scenario not in transcripts:
        run = subprocess.run([ZLHOST, "run", str(scenario)], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{scenario.name} failed:\n{run.stdout}{run.stderr}")
            sys.exit(1)
        transcripts[scenario] = run.stdout
    found = caused_writes(transcripts[scenario], step)
    if found != wanted:
        failures += 1
        print(f"{scenario.name}, step {step.strip()!r}:\n  expected {wanted}\n  found    {found}")
sys.exit(1 if failures else 0)

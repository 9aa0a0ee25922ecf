#!/usr/bin/env python3
"""Compares two "zlhost layout" reports, the headless toolkit's and a real dialog's.

The two sides draw with different fonts, so their pixels differ; each control's rectangle
converted back to dialog units with its own side's base units must agree within one unit,
and both sides must make the same controls in the same order. Prints every control's
pixel rectangles side by side, marking those that drift, and exits 1 when any does.
Usage: compare_layout.py LABEL HEADLESS_REPORT REAL_REPORT [--misplace DIALOG:CONTROL]
  --misplace moves that control of the headless report four dialog units to the right, as
  a layout fault of the toolkit would, to show that the comparison catches it.
"""
import sys

TOLERANCE = 1  # dialog units: each side rounds its own pixels


def read(path):
    dialogs, current = {}, None
    with open(path, encoding="utf-8") as report:
        for line in report:
            words = line.split()
            if not words:
                continue
            if words[0] == "dialog":
                current = {"client": words[3], "base": words[5], "controls": []}
                dialogs[int(words[1])] = current
            elif words[0] == "control" and current is not None:
                current["controls"].append({"id": int(words[1]), "class": words[2],
                                            "px": [int(w) for w in words[4:8]],
                                            "du": [int(w) for w in words[9:13]]})
            else:
                sys.exit(f"{path}: unreadable line: {line.rstrip()}")
    return dialogs


def misplace(dialogs, which):
    dialog_id, control_id = (int(part) for part in which.split(":"))
    dialog = dialogs[dialog_id]
    base_x = int(dialog["base"].split("x")[0])
    for control in dialog["controls"]:
        if control["id"] == control_id:
            control["px"][0] += base_x
            control["du"][0] += 4
            return
    sys.exit(f"--misplace: dialog {dialog_id} has no control {control_id}")


def drift(headless, real):
    """Which of x, y, width and height differ by more than the tolerance."""
    names = ("x", "y", "width", "height")
    return [f"{name} {h} vs {r} du" for name, h, r in zip(names, headless["du"], real["du"])
            if abs(h - r) > TOLERANCE]


def compare(label, headless, real):
    faults = 0
    for dialog_id in sorted(set(headless) | set(real)):
        if dialog_id not in headless or dialog_id not in real:
            print(f"{label} dialog {dialog_id}: made only by the {'real' if dialog_id in real else 'headless'} side")
            faults += 1
            continue
        h, r = headless[dialog_id], real[dialog_id]
        print(f"{label} dialog {dialog_id}: headless client {h['client']} base {h['base']}, "
              f"real client {r['client']} base {r['base']}")
        h_order = [(c["id"], c["class"]) for c in h["controls"]]
        r_order = [(c["id"], c["class"]) for c in r["controls"]]
        if h_order != r_order:
            print(f"  DIFFERENT CONTROLS: headless {h_order}\n                     real     {r_order}")
            faults += 1
            continue
        for hc, rc in zip(h["controls"], r["controls"]):
            drifts = drift(hc, rc)
            mark = "DRIFT " + ", ".join(drifts) if drifts else "ok"
            print(f"  {hc['id']:>6} {hc['class']:<16} headless px {' '.join(map(str, hc['px'])):<18} "
                  f"real px {' '.join(map(str, rc['px'])):<18} {mark}")
            faults += bool(drifts)
    return faults


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if len(arguments) not in (3, 5) or (len(arguments) == 5 and arguments[3] != "--misplace"):
        sys.exit("usage: compare_layout.py LABEL HEADLESS_REPORT REAL_REPORT [--misplace DIALOG:CONTROL]")
    headless_dialogs = read(arguments[1])
    if len(arguments) == 5:
        misplace(headless_dialogs, arguments[4])
    found = compare(arguments[0], headless_dialogs, read(arguments[2]))
    if found:
        print(f"{sys.argv[1]}: {found} dialog layout fault(s) (above)")
    sys.exit(1 if found else 0)

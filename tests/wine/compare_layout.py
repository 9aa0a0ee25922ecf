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
                                            "base_x": int(current["base"].split("x")[0]),
                                            "px": [int(w) for w in words[4:8]],
                                            "du": [int(w) for w in words[9:13]]})
            else:
                sys.exit(f"{path}: unreadable line: {line.rstrip()}")
    return dialogs


def misplace(dialogs, which):
    dialog_id, control_id = (int(part) for part in which.split(":"))
    dialog = dialogs[dialog_id]
    for control in dialog["controls"]:
        if control["id"] == control_id:
            control["px"][0] += control["base_x"]
            control["du"][0] += 4
            return
    sys.exit(f"--misplace: dialog {dialog_id} has no control {control_id}")


def right(control, key):
    x, _, width, _ = control[key]
    return x + width


def aligned_up_down(buddy, up_down):
    """An up-down the dialog manager placed against its buddy: it starts inside the buddy."""
    return (buddy is not None and up_down is not None and up_down["class"] == "msctls_updown32"
            and buddy["px"][0] < up_down["px"][0] <= right(buddy, "px"))


def differences(headless, real, fields):
    """Which of the (name, headless value, real value, tolerance, unit) fields differ."""
    return [f"{name} {h} vs {r} {unit}" for name, h, r, tolerance, unit in fields if abs(h - r) > tolerance]


def unit_fields(headless, real, names):
    index = {"x": 0, "y": 1, "width": 2, "height": 3}
    return [(name, headless["du"][index[name]], real["du"][index[name]], TOLERANCE, "du") for name in names]


def drift(headless, real, aligned_to, aligned_with):
    """What differs beyond the tolerance. An up-down aligned to its buddy has a fixed width
    in pixels and its right edge where the buddy's was; the buddy gives up that width, less
    the border the arrows overlap, so its right edge is checked against the up-down."""
    if aligned_to is not None:
        return differences(headless, real, unit_fields(headless, real, ("y", "height")) + [
            ("right edge", round(right(headless, "px") * 4 / headless["base_x"]),
             round(right(real, "px") * 4 / real["base_x"]), TOLERANCE, "du"),
            ("width", headless["px"][2], real["px"][2], 0, "px")])
    if aligned_with is not None:
        h_up_down, r_up_down = aligned_with
        return differences(headless, real, unit_fields(headless, real, ("x", "y", "height")) + [
            ("overlap with the up-down", right(headless, "px") - h_up_down["px"][0],
             right(real, "px") - r_up_down["px"][0], 0, "px")])
    return differences(headless, real, unit_fields(headless, real, ("x", "y", "width", "height")))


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
        pairs = list(zip(h["controls"], r["controls"]))
        for index, (hc, rc) in enumerate(pairs):
            before = pairs[index - 1] if index > 0 else (None, None)
            after = pairs[index + 1] if index + 1 < len(pairs) else (None, None)
            aligned_to = before if aligned_up_down(before[1], rc) else None
            aligned_with = after if aligned_up_down(rc, after[1]) else None
            drifts = drift(hc, rc, aligned_to, aligned_with)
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
        print(f"{sys.argv[1]}: {found} dialog layout fault{'' if found == 1 else 's'} (above)")
    sys.exit(1 if found else 0)

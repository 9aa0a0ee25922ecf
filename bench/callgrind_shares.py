#!/usr/bin/env python3
"""Reads a callgrind profile (made with --compress-strings=no --compress-pos=no) and prints
where its instructions went:
  opening   every instruction collected;
  calls     those inside the calls the host made into the plug-in's side (the plug-in, the
            support library and the platform library with the stand-ins it calls): the
            inclusive cost of each call from the host's program into one of them, leaving
            out calls made by host functions the plug-in's side called back, which are
            inside an outer call already;
  own       the instructions of the plug-in's own code (its module and the support library);
  fontconfig the instructions inside the calls into the fontconfig library.
Usage: callgrind_shares.py PROFILE PROGRAM"""
import collections
import os
import sys

PLUGIN_SIDE = ("libzlui.so", "zlsupport.so", "libzlplatform.so")
PLUGIN_OWN = ("libzlui.so", "zlsupport.so")


def base(path):
    return os.path.basename(path)


def is_fontconfig(obj):
    return obj is not None and obj.startswith("libfontconfig")


def read(profile):
    self_cost = collections.Counter()  # by object
    calls = []  # (caller object, caller function, callee object, callee function, cost)
    ob = fn = cob = cfn = None
    pending = None
    with open(profile, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if pending is not None:
                calls.append(pending + (int(line.split()[-1]),))
                pending = None
            elif line.startswith("ob="):
                ob = base(line[3:])
            elif line.startswith("fn="):
                fn = line[3:]
            elif line.startswith("cob="):
                cob = base(line[4:])
            elif line.startswith("cfn="):
                cfn = line[4:]
            elif line.startswith("calls="):
                pending = (ob, fn, cob if cob is not None else ob, cfn)
                cob = None
            elif line[:1].isdigit() or line[:1] in "+-*":
                fields = line.split()
                if len(fields) >= 2:
                    self_cost[ob] += int(fields[-1])
    return self_cost, calls


def main():
    profile, program = sys.argv[1], base(sys.argv[2])
    self_cost, calls = read(profile)
    # Host functions the plug-in's side calls, and the host functions they call in turn.
    called_back = {(o, f) for (co, cf, o, f, _) in calls if co in PLUGIN_SIDE and o == program}
    grew = True
    while grew:
        before = len(called_back)
        called_back |= {(o, f) for (co, cf, o, f, _) in calls if (co, cf) in called_back and o == program}
        grew = len(called_back) != before
    inside = sum(cost for (co, cf, o, f, cost) in calls
                 if co == program and o in PLUGIN_SIDE and (co, cf) not in called_back)
    opening = sum(self_cost.values())
    own = sum(self_cost[o] for o in PLUGIN_OWN)
    fontconfig = sum(cost for (co, cf, o, f, cost) in calls
                     if is_fontconfig(o) and not is_fontconfig(co))
    print(f"opening {opening} calls {inside} own {own} fontconfig {fontconfig}")


if __name__ == "__main__":
    main()

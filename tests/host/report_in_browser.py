#!/usr/bin/env python3
"""Opens the report of `zlhost run --report` in a real browser (Debian's chromium,
headless) and checks that every picture loads at the width of its PNG file; a screenshot
of the page is left beside the report folder.

Usage: report_in_browser.py run ZLHOST SCENARIO WORKDIR [--break-picture]
         plays SCENARIO into WORKDIR/report and checks that page, which must show one
         picture per snapshot taken; --break-picture removes the second picture before
         the browser opens it, and the check must then name it as missing.
       report_in_browser.py check REPORT_DIR
         checks a report written before, which must show at least one picture.
"""
import html.parser
import os
import re
import struct
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path


class Pictures(html.parser.HTMLParser):
    """The page's <img> elements and what its own script recorded on <body>."""

    def __init__(self):
        super().__init__()
        self.images = []
        self.checked = None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "img":
            self.images.append(attributes)
        elif tag == "body":
            self.checked = attributes.get("data-pictures-checked")


def chromium(page, *arguments):
    with tempfile.TemporaryDirectory(prefix="zl-chromium-") as profile:
        command = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   f"--user-data-dir={profile}", *arguments, page.as_uri()]
        if os.geteuid() == 0:  # chromium's sandbox refuses to run as root
            command.insert(1, "--no-sandbox")
        return subprocess.run(command, capture_output=True, text=True, timeout=60, check=True).stdout


def png_width(file):
    header = file.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">I", header[16:20])[0]


def check_page(report, expected_pictures):
    """The faults of the report's page as the browser shows it."""
    page = report / "index.html"
    dom = Pictures()
    dom.feed(chromium(page, "--dump-dom"))
    faults = []
    if dom.checked is None:
        faults.append("the page's picture check did not run")
    if expected_pictures is None and not dom.images:
        faults.append("the page shows no picture")
    if expected_pictures is not None and len(dom.images) != expected_pictures:
        faults.append(f"{expected_pictures} snapshots taken, the page shows {len(dom.images)} pictures")
    for image in dom.images:
        source = image.get("src", "")
        file = report / urllib.parse.unquote(source)
        width = png_width(file) if file.is_file() else None
        loaded = image.get("data-loaded-width")
        if width is None or loaded in (None, "0"):
            faults.append(f"picture missing: {source}")
        elif loaded != str(width):
            faults.append(f"picture {source} loaded {loaded} pixels wide, its file is {width}")
        else:
            print(f"picture {source}: {loaded} pixels wide")

    screenshot = report.parent / f"{report.name}.png"
    chromium(page, f"--screenshot={screenshot}", "--window-size=1920,1400")
    if png_width(screenshot) != 1920:
        faults.append(f"no screenshot of the report in {screenshot}")
    else:
        print(f"screenshot of the report: {screenshot}")
    return faults


def play(zlhost, scenario, workdir, break_picture):
    """Plays the scenario with a report; answers the report's folder and the snapshots taken."""
    snapshots, report = workdir / "snapshots", workdir / "report"
    snapshots.mkdir(parents=True, exist_ok=True)
    run = subprocess.run([str(zlhost), "run", "--report", str(report), str(scenario)], cwd=snapshots,
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"zlhost run failed:\n{run.stdout}{run.stderr}")
    if break_picture:
        copies = sorted((report / "pictures").iterdir())
        copies[1].unlink()
        print(f"removed {copies[1].name}")
    return report, len(re.findall(r"^\s*snapshot: ", run.stdout, re.MULTILINE))


def main():
    if sys.argv[1:2] == ["check"] and len(sys.argv) == 3:
        faults = check_page(Path(sys.argv[2]).resolve(), None)
    elif sys.argv[1:2] == ["run"] and len(sys.argv) in (5, 6):
        report, taken = play(Path(sys.argv[2]).resolve(), Path(sys.argv[3]).resolve(), Path(sys.argv[4]).resolve(),
                             sys.argv[5:] == ["--break-picture"])
        faults = check_page(report, taken)
    else:
        sys.exit(__doc__)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()

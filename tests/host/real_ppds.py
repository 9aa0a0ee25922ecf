"""Helpers of real_ppds.sh: takes a sample of the PPDs that Debian's openprinting-ppds
keeps in one compressed archive, and checks what zlhost scan reported for each PPD
against the PPD's own text.

  real_ppds.py extract ARCHIVE COUNT INTO   < output of "ARCHIVE list"
  real_ppds.py check PPD_DIR RESULT_DIR
"""
import base64
import importlib.machinery
import importlib.util
import json
import lzma
import os
import re
import sys

CHUNK = 16 * 1024 * 1024


def load_archive_index(archive):
    # The archive program reads its own index with load(); "cat URI" unpacks the whole
    # archive for each PPD, which for a few hundred PPDs takes many minutes, so the sample
    # is cut from one pass over the archive instead.
    loader = importlib.machinery.SourceFileLoader("ppd_archive", archive)
    spec = importlib.util.spec_from_loader("ppd_archive", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module.load()


def index_key(uri):
    # As "cat" does: drop the driver's name, then read the PPD under index 0.
    path = uri.split(":")[-1]
    return "0/" + path[path.find("/") + 1:]


def extract(archive, count, into):
    # Several URIs of the list may name one PPD; the sample is taken from the PPDs.
    keys = sorted({index_key(line.split('"')[1]) for line in sys.stdin if line.startswith('"')})
    step = max(1, len(keys) // count)
    chosen = keys[::step][:count]
    index = load_archive_index(archive)
    wanted = sorted((index[key][0], index[key][1], key) for key in chosen)
    data = base64.b64decode(index["ARCHIVE"].encode("ascii"))
    decompressor = lzma.LZMADecompressor()
    buffer, buffer_start = bytearray(), 0  # the unpacked archive from buffer_start on
    for start, length, key in wanted:
        while buffer_start + len(buffer) < start + length:
            if decompressor.eof:
                sys.exit(f"{key} lies beyond the end of the archive")
            buffer += decompressor.decompress(data, max_length=CHUNK)
            data = b""
        del buffer[:start - buffer_start]
        buffer_start = start
        name = "op-" + re.sub(r"[^A-Za-z0-9._-]", "_", key.split("/", 3)[-1])
        with open(os.path.join(into, name), "wb") as out:
            out.write(buffer[:length])
    print(f"{len(chosen)} of {len(keys)} archived PPDs, one in {step}")


STANDARD_ALWAYS = ["DMPUB_ORIENTATION", "DMPUB_NUP", "DMPUB_SCALE", "DMPUB_COPIES_COLLATE", "ITEM_25", "STRING_423"]
NOT_KEYWORDS = set(STANDARD_ALWAYS) | {"DMPUB_COLOR", "DMPUB_DUPLEX", "DMPUB_PRINTQUALITY", "COMPRESSION"}


class PpdText:
    """What a PPD's text says about its features, read without libcups."""

    def __init__(self, raw):
        self.text = raw.decode("latin-1").replace("\r\n", "\n").replace("\r", "\n")
        self.installable = set()
        self.features = set()
        group = None
        for line in self.text.split("\n"):
            opened = re.match(r"\*OpenGroup:\s*([^/\s]+)", line)
            if opened:
                group = opened.group(1)
            elif line.startswith("*CloseGroup"):
                group = None
            ui = re.match(r"\*(?:JCL)?OpenUI\s+\*([^/:\s]+)", line)
            if ui:
                (self.installable if group == "InstallableOptions" else self.features).add(ui.group(1))
        self.encoding = self.value("LanguageEncoding") or "(none)"

    def value(self, keyword):
        found = re.search(r"^\*" + keyword + r":\s*\"?([^\"\n]*)", self.text, re.M)
        return found.group(1).strip() if found else None

    def has_choices(self, keyword):
        return re.search(r"^\*" + re.escape(keyword) + r"\s+[^\s:]", self.text, re.M) is not None

    def shown(self, keyword):
        return keyword in self.features and self.has_choices(keyword)


def expected_present(ppd, name):
    if name in STANDARD_ALWAYS:
        return True
    if name == "DMPUB_COLOR":
        return (ppd.value("ColorDevice") or "").lower() == "true"
    if name == "DMPUB_DUPLEX":
        return ppd.shown("Duplex")
    if name == "DMPUB_PRINTQUALITY":
        return ppd.shown("Resolution") or bool(ppd.value("DefaultResolution"))
    if name == "COMPRESSION":
        return False  # the sample's capability file knows none of these models
    return ppd.shown(name)


def check(ppd_dir, result_dir):
    failures, refused, scanned, encodings = [], [], 0, {}
    for name in sorted(os.listdir(ppd_dir)):
        stem = os.path.join(result_dir, name)
        status = int(open(stem + ".status").read())
        stderr = open(stem + ".err", encoding="utf-8", errors="replace").read()
        stdout = open(stem + ".json", encoding="utf-8", errors="replace").read()
        lines = stderr.splitlines()
        broken = name.startswith("broken-")
        if status == 0 and not stderr:
            if broken:
                failures.append(f"{name}: accepted, but it is no PPD")
                continue
            scanned += 1
        elif status == 1 and len(lines) == 1 and " is not a valid PPD file: " in lines[0] and not stdout:
            refused.append(f"{name}: {lines[0].split(': ', 1)[1]}")
            continue
        else:
            failures.append(f"{name}: exit status {status}, standard error: {stderr.strip()[:2000]}")
            continue

        ppd = PpdText(open(os.path.join(ppd_dir, name), "rb").read())
        encodings[ppd.encoding] = encodings.get(ppd.encoding, 0) + 1
        try:
            report = json.loads(stdout)
        except ValueError as error:
            failures.append(f"{name}: output is not one JSON object ({error})")
            continue
        for feature, entry in report["features"].items():
            want = expected_present(ppd, feature)
            if (entry["item"] is not None) != want:
                failures.append(f"{name}: {feature} {'missing' if want else 'found'} (item {entry['item']})")
        for keyword in ppd.installable & set(report["features"]) - NOT_KEYWORDS:
            if report["features"][keyword]["item"] is not None:
                failures.append(f"{name}: installable {keyword} among the document items")

    print(f"{scanned} PPDs scanned, {len(refused)} refused as malformed")
    for line in refused:
        print("  refused:", line)
    print("encodings of the scanned PPDs:", ", ".join(f"{k} {v}" for k, v in sorted(encodings.items())))
    for line in failures:
        print("FAIL:", line)
    print(f"{scanned + len(refused)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "extract":
        extract(sys.argv[2], int(sys.argv[3]), sys.argv[4])
    elif sys.argv[1] == "check":
        sys.exit(check(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(f"unknown action {sys.argv[1]}")

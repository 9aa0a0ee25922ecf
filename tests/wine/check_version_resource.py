#!/usr/bin/env python3
"""Reads a DLL's version resource from its file, without running it, and checks it.

Usage: check_version_resource.py DLL VERSION NAME=VALUE...
The fixed file and product versions must be VERSION (a.b.c.d), the texts of the first
string table must hold each NAME=VALUE, and FileVersion and ProductVersion must be VERSION.
"""
import struct
import sys

RT_VERSION = 16


def rva_reader(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"RVA 0x{rva:x} is in no section")

    return resource_rva, offset


def first_entry(data, directory, wanted=None):
    named, ids = struct.unpack_from("<12xHH", data, directory)
    for i in range(named + ids):
        name, target = struct.unpack_from("<II", data, directory + 16 + 8 * i)
        if wanted is None or (not name & 0x80000000 and name == wanted):
            return target
    return None


def version_block(data, root, offset):
    entry = root
    for wanted in (RT_VERSION, None, None):
        target = first_entry(data, entry, wanted)
        if target is None:
            raise ValueError("the DLL has no version resource")
        entry = root + (target & 0x7FFFFFFF)
    rva, size = struct.unpack_from("<II", data, entry)
    start = offset(rva)
    return data[start:start + size]


def blocks(data, start, end):
    """Yields (key, value bytes, type, children start, block end) of the blocks in [start, end)."""
    while start + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, start)
        if length == 0:
            break
        key_end = start + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[start + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        value_bytes = value_length * (2 if kind == 1 else 1)
        children = (value + value_bytes + 3) & ~3
        yield key, data[value:value + value_bytes], kind, children, start + length
        start = (start + length + 3) & ~3


def read_version(path):
    data = open(path, "rb").read()
    resource_rva, offset = rva_reader(data)
    block = version_block(data, offset(resource_rva), offset)
    (key, value, _, children, end), = list(blocks(block, 0, len(block)))[:1]
    if key != "VS_VERSION_INFO":
        raise ValueError(f"the version resource starts with {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", value, 0)
    if signature != 0xFEEF04BD:
        raise ValueError("the fixed file information has no signature")
    numbers = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    texts = {}
    for child, _, _, child_start, child_end in blocks(block, children, end):
        if child != "StringFileInfo":
            continue
        for _, _, _, table_start, table_end in list(blocks(block, child_start, child_end))[:1]:
            for name, text, _, _, _ in blocks(block, table_start, table_end):
                texts[name] = text.decode("utf-16-le").rstrip("\0")
    return numbers(file_ms, file_ls), numbers(product_ms, product_ls), texts


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    path, version = argv[1], argv[2]
    try:
        file_version, product_version, texts = read_version(path)
    except (ValueError, struct.error) as error:
        print(f"{path}: {error}")
        return 1
    expected = {"FileVersion": version, "ProductVersion": version}
    expected.update(pair.split("=", 1) for pair in argv[3:])
    problems = [f"fixed file version {file_version}, expected {version}"] if file_version != version else []
    if product_version != version:
        problems.append(f"fixed product version {product_version}, expected {version}")
    for name, value in expected.items():
        if texts.get(name) != value:
            problems.append(f"{name} is {texts.get(name)!r}, expected {value!r}")
    for problem in problems:
        print(f"{path}: {problem}")
    if not problems:
        print(f"{path}: version {file_version}, " + ", ".join(f"{k}={v!r}" for k, v in sorted(texts.items())))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

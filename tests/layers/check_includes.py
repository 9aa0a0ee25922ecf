#!/usr/bin/env python3
"""Fails when a folder of src/ includes what its layer may not.

Project headers are named by their folder ("core/module_state.h"); system headers by
their name in angle brackets. Each rule says which project folders a folder may include
and which system headers; one line per folder in RULES.
"""
import pathlib
import re
import sys

# The standard library of C++20 (with the C headers it carries), the only system headers
# the portable layers may include.
STANDARD = {
    "algorithm", "any", "array", "atomic", "bit", "bitset", "cassert", "cctype", "cerrno",
    "cfloat", "charconv", "chrono", "cinttypes", "climits", "cmath", "compare", "concepts",
    "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "cwchar", "cwctype", "deque",
    "exception", "filesystem", "format", "functional", "initializer_list", "iomanip", "ios",
    "iosfwd", "iostream", "istream", "iterator", "limits", "list", "map", "memory", "mutex",
    "new", "numeric", "optional", "ostream", "queue", "random", "ranges", "ratio", "set",
    "span", "sstream", "stack", "stdexcept", "string", "string_view", "system_error",
    "tuple", "type_traits", "typeinfo", "unordered_map", "unordered_set", "utility",
    "variant", "vector",
}
ANY = None  # any system header

PORTABLE = ["interface", "platform", "common", "resources"]

# folder of src/: (project folders it may include, system headers it may include)
RULES = {
    "interface": (["interface", "platform"], STANDARD),
    "platform": (["interface", "platform"], STANDARD),
    "common": (["common", "interface"], STANDARD),
    "core": (PORTABLE + ["core"], STANDARD),
    "docui": (PORTABLE + ["core", "docui"], STANDARD),
    "prnui": (PORTABLE + ["core", "docui", "prnui"], STANDARD),
    "overlay": (PORTABLE + ["core", "docui", "overlay"], STANDARD),
    "jobopt": (PORTABLE + ["core", "docui", "jobopt"], STANDARD),
    "colour": (PORTABLE + ["core", "docui", "colour"], STANDARD),
    # The composition layer sees every Part; no Part sees it.
    "plugin": (PORTABLE + ["core", "docui", "prnui", "jobopt", "overlay", "colour", "plugin"], STANDARD),
    "posix": (["interface", "platform", "common", "posix"], ANY),
    "win32": (["interface", "platform", "common", "win32"], ANY),
}

# Single files allowed one more project folder, and why.
EXCEPTIONS = {
    # The module entries store the module handle where the plug-in's core keeps it.
    "posix/plugin_module.cpp": ["core"],
    "win32/dll_main.cpp": ["core"],
}

# The Part folders and the composition layer over them: the plug-in's own logic, which the driver host reaches only through the
# library it loads, never by including or linking it.
PARTS = {"core", "docui", "prnui", "jobopt", "overlay", "colour", "plugin"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def problems(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        relative = path.relative_to(src).as_posix()
        folder = relative.split("/")[0]
        if folder not in RULES:
            yield f"{relative}: folder {folder} has no rule in {pathlib.Path(__file__).name}"
            continue
        folders, system = RULES[folder]
        folders = folders + EXCEPTIONS.get(relative, [])
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            kind, name = match.groups()
            line = text.count("\n", 0, match.start()) + 1
            if kind == '"':
                included = name.split("/")[0] if "/" in name else None
                if included not in folders:
                    yield f"{relative}:{line}: {folder} may not include \"{name}\""
            elif system is not ANY and name not in system:
                yield f"{relative}:{line}: {folder} may not include <{name}>"


def host_problems(host: pathlib.Path):
    for path in sorted(host.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        relative = path.relative_to(host).as_posix()
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            kind, name = match.groups()
            if kind == '"' and name.split("/")[0] in PARTS and "/" in name:
                line = text.count("\n", 0, match.start()) + 1
                yield f"host/{relative}:{line}: the host may not include \"{name}\""


def main():
    top = pathlib.Path(__file__).parents[2]
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else top / "src"
    host = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else top / "host"
    found = list(problems(src)) + list(host_problems(host))
    for problem in found:
        print(problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The include check on small source trees: what each layer may and may not include."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_includes  # noqa: E402

# (file under src/, include line, problem expected)
CASES = [
    ("core/a.cpp", '#include "platform/platform.h"', False),
    ("core/a.cpp", '#include "resources/resource_ids.h"', False),
    ("core/a.cpp", "#include <vector>", False),
    ("core/a.cpp", '#include "docui/document_context.h"', True),
    ("core/a.cpp", "#include <windows.h>", True),
    ("core/a.cpp", "#include <unistd.h>", True),
    ("core/a.cpp", "#include <sys/stat.h>", True),
    ("core/a.cpp", "#include <lcms2.h>", True),
    ("core/a.cpp", "#include <cups/ppd.h>", True),
    ("core/a.cpp", '#include "a.h"', True),
    ("docui/a.cpp", '#include "core/ui_helpers.h"', False),
    ("docui/a.cpp", '#include "prnui/printer_context.h"', True),
    ("docui/a.cpp", '#include "posix/posix_heap.h"', True),
    ("prnui/a.cpp", '#include "docui/item_sync.h"', False),
    ("prnui/a.h", '  #  include "win32/win32_ui.h"', True),
    ("colour/a.cpp", '#include "plugin/property_sheets.h"', True),
    ("core/a.cpp", '#include "plugin/ui_plugin.h"', True),
    ("plugin/a.cpp", '#include "colour/colour_page.h"', False),
    ("plugin/a.cpp", '#include "prnui/printer_event.h"', False),
    ("plugin/a.cpp", "#include <windows.h>", True),
    ("platform/a.h", '#include "interface/win_types.h"', False),
    ("platform/a.h", '#include "common/utf8.h"', True),
    ("interface/a.h", '#include "core/module_state.h"', True),
    ("posix/a.cpp", "#include <unistd.h>", False),
    ("posix/a.cpp", '#include "core/module_state.h"', True),
    ("posix/plugin_module.cpp", '#include "core/module_state.h"', False),
    ("win32/a.cpp", '#include "posix/posix_heap.h"', True),
    ("newpart/a.cpp", "#include <vector>", True),
]


class IncludeRules(unittest.TestCase):
    def test_cases(self):
        for file, line, expected in CASES:
            with self.subTest(file=file, line=line), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root, file)
                path.parent.mkdir(parents=True)
                path.write_text(f"// a file\n{line}\n", encoding="utf-8")
                found = list(check_includes.problems(pathlib.Path(root)))
                self.assertEqual(bool(found), expected, found)
                if expected:
                    self.assertTrue(found[0].startswith(file), found)

    def test_host(self):
        for line, expected in [('#include "interface/oemui.h"', False), ('#include "platform/platform.h"', False),
                               ('#include "plugin_session.h"', False), ('#include "docui/document_context.h"', True),
                               ('#include "core/private_devmode.h"', True), ('#include "colour/crd_file.h"', True),
                               ('#include "plugin/ui_plugin.h"', True)]:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as root:
                pathlib.Path(root, "a.cpp").write_text(f"{line}\n", encoding="utf-8")
                found = list(check_includes.host_problems(pathlib.Path(root)))
                self.assertEqual(bool(found), expected, found)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""scripts/check-layers over small trees: upward includes fail by file and include."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "check-layers")

# Headers every tree holds: one in a low folder, one in a high folder, one in the platform.
HEADERS = {
    "client/shell/foundation/Low.h": "#pragma once\n",
    "client/shell/mainwindow/High.h": "#pragma once\n",
    "platform/Plat.h": "#pragma once\n",
}

# (case, file, its text, upward include expected in the report or None)
CASES = [
    ("bare name of a higher folder", "client/shell/foundation/Low.cpp", '#include "High.h"\n', "High.h"),
    ("path into a higher folder", "client/shell/foundation/Low.cpp",
     '#include "client/shell/mainwindow/High.h"\n', "client/shell/mainwindow/High.h"),
    ("angled bare name of a higher folder", "client/shell/records/Step.cpp", "#include <High.h>\n", "High.h"),
    ("platform reaching into the client", "platform/Plat.cpp", '#include "client/shell/foundation/Low.h"\n',
     "client/shell/foundation/Low.h"),
    ("the data browser reaching into the main window", "client/browser/Grid.cpp", '#include "High.h"\n',
     "High.h"),
    ("lower folder by bare name", "client/shell/records/Step.cpp", '#include "Low.h"\n', None),
    ("lower folder by path", "platform/ado/Db.cpp", '#include "platform/Plat.h"\n', None),
    ("own folder and system headers", "client/shell/foundation/Low.cpp",
     '#include "Low.h"\n#include <QString>\n#include <vector>\n', None),
    ("main window over the data browser", "client/shell/mainwindow/High.cpp",
     '#include "client/browser/Grid.h"\n', None),
    ("header outside the listed folders", "client/shell/foundation/Low.cpp", '#include "kernel/Qo.h"\n', None),
]


def run_over(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**HEADERS, "client/browser/Grid.h": "#pragma once\n", **files}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for case, path, text, upward in CASES:
            with self.subTest(case):
                result = run_over({path: text})
                if upward is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                    self.assertEqual(result.stdout, "")
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"{path}: includes {upward}", result.stdout)

    def test_header_beside_the_file_wins_over_a_higher_one(self):
        result = run_over({"client/shell/foundation/High.h": "#pragma once\n",
                           "client/shell/foundation/Low.cpp": '#include "High.h"\n'})
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_every_upward_include_is_named(self):
        result = run_over({"client/shell/foundation/Low.cpp": '#include "High.h"\n',
                           "client/shell/foundation/Other.h": '#include "client/shell/mainwindow/High.h"\n'})
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stdout.splitlines()), 2, result.stdout)

    def test_drawing_program_folders(self):
        cases = [
            ("the views reaching into the shell", "draw/views/base/CQoBaseView.cpp",
             '#include "draw/shell/CMainFrame.h"\n', "draw/shell/CMainFrame.h"),
            ("the base view reaching into a tool library", "draw/views/base/CQoBaseView.h",
             '#include "Seam.h"\n', "Seam.h"),
            ("a tool library over the views", "draw/tools/sewing/Seam.cpp",
             '#include "draw/views/base/Base.h"\n', None),
            ("the shell over the tool libraries", "draw/shell/Start.cpp", '#include "Seam.h"\n', None),
        ]
        headers = {"draw/shell/CMainFrame.h": "#pragma once\n", "draw/tools/sewing/Seam.h": "#pragma once\n",
                   "draw/views/base/Base.h": "#pragma once\n"}
        for case, path, text, upward in cases:
            with self.subTest(case):
                result = run_over({**headers, path: text})
                if upward is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"{path}: includes {upward}", result.stdout)

    def test_a_library_linking_one_above_it(self):
        result = run_over({
            "draw/dialogs/CMakeLists.txt": "qelvo_library(qelvo_draw_dialogs SOURCES a.cpp PUBLIC_LIBS Qt6::Widgets)\n",
            "draw/views/CMakeLists.txt": "# links qelvo_draw_shell in a comment only\n"
                                         "qelvo_library(qelvo_draw_views\n  SOURCES ${views}\n"
                                         "  PUBLIC_LIBS qelvo_draw_dialogs qelvo_draw_tools_sewing qo)\n",
            "draw/tools/sewing/CMakeLists.txt": "qelvo_library(qelvo_draw_tools_sewing SOURCES b.cpp\n"
                                                "  PUBLIC_LIBS qelvo_draw_views)\n",
        })
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            "draw/views/CMakeLists.txt: qelvo_draw_views links qelvo_draw_tools_sewing of draw/tools/sewing,"
            " above draw/views"])


if __name__ == "__main__":
    unittest.main()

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
    ("the form kit reaching into the client", "formkit/Grid.cpp", '#include "client/shell/foundation/Low.h"\n',
     "client/shell/foundation/Low.h"),
    ("the form kit over the component texts", "formkit/Grid.cpp", '#include "textkit/Texts.h"\n', None),
    ("the component texts reaching into the form kit", "textkit/Texts.cpp", '#include "formkit/Grid.h"\n',
     "formkit/Grid.h"),
    ("the form kit over the window kit", "formkit/Grid.cpp", '#include "windowkit/Fit.h"\n', None),
    ("the window kit reaching into the form kit", "windowkit/Fit.cpp", '#include "formkit/Grid.h"\n',
     "formkit/Grid.h"),
]


def run_over(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**HEADERS, "client/browser/Grid.h": "#pragma once\n", "formkit/Grid.h": "#pragma once\n",
                           "textkit/Texts.h": "#pragma once\n", "windowkit/Fit.h": "#pragma once\n", **files}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def assert_includes(self, headers, cases):
        """Each case plants one file beside the headers: passes, or names the upward include."""
        for case, path, text, upward in cases:
            with self.subTest(case):
                result = run_over({**headers, path: text})
                if upward is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"{path}: includes {upward}", result.stdout)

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
        self.assert_includes(headers, cases)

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

    def test_floors_read_from_the_tree(self):
        # A folder's floor comes from its path alone: colours/panes and imaging/frame are listed nowhere.
        headers = {
            "draw/colours/Plate.h": "#pragma once\n",
            "draw/colours/tools/Pick.h": "#pragma once\n",
            "draw/colours/panes/Swatches.h": "#pragma once\n",
            "draw/shell/CMainFrame.h": "#pragma once\n",
            "draw/imaging/frame/Effects.h": "#pragma once\n",
            "draw/views/base/Base.h": "#pragma once\n",
            "draw/resources/Bank.h": "#pragma once\n",
            "draw/materials/Store.h": "#pragma once\n",
            "draw/resources/panes/BankPane.h": "#pragma once\n",
            "draw/materials/panes/StorePane.h": "#pragma once\n",
        }
        cases = [
            ("a root over its views", "draw/colours/Plate.cpp", '#include "draw/views/base/Base.h"\n',
             "draw/views/base/Base.h"),
            ("a root reaching into its own tools", "draw/colours/Plate.cpp", '#include "Pick.h"\n', "Pick.h"),
            ("tools over the views", "draw/colours/tools/Pick.cpp", '#include "Base.h"\n', None),
            ("tools reaching into panes", "draw/colours/tools/Pick.cpp",
             '#include "draw/colours/panes/Swatches.h"\n', "draw/colours/panes/Swatches.h"),
            ("panes over tools and root", "draw/colours/panes/Swatches.cpp",
             '#include "Pick.h"\n#include "Plate.h"\n', None),
            ("panes reaching into the shell", "draw/colours/panes/Swatches.cpp", '#include "CMainFrame.h"\n',
             "CMainFrame.h"),
            ("the shell over another subsystem's panes", "draw/shell/CMainFrame.cpp", '#include "Swatches.h"\n',
             None),
            ("the shell reaching into a frame", "draw/shell/CMainFrame.cpp", '#include "Effects.h"\n',
             "Effects.h"),
            ("a frame over the shell", "draw/imaging/frame/Effects.cpp", '#include "CMainFrame.h"\n', None),
            ("a tool's test reaching into panes", "draw/colours/tools/tests/PickTest.cpp",
             '#include "Swatches.h"\n', "Swatches.h"),
            ("the material library over the design resources", "draw/materials/Store.cpp",
             '#include "Bank.h"\n', None),
            ("the design resources reaching into the material library", "draw/resources/Bank.cpp",
             '#include "Store.h"\n', "Store.h"),
            ("the design resources' panes over the material library's", "draw/resources/panes/BankPane.cpp",
             '#include "StorePane.h"\n', None),
            ("the material library's panes reaching into the design resources'",
             "draw/materials/panes/StorePane.cpp", '#include "BankPane.h"\n', "BankPane.h"),
        ]
        self.assert_includes(headers, cases)

    def test_libraries_and_programs_below_the_drawing_program(self):
        headers = {
            "kernel/ZqPoint.h": "#pragma once\n",
            "libs/sqldb/CSQLDataSetBase.h": "#pragma once\n",
            "guikit/Ribbon.h": "#pragma once\n",
            "formkit/FormLanguage.h": "#pragma once\n",
            "report/engine/Band.h": "#pragma once\n",
            "update/UpdateExchange.h": "#pragma once\n",
            "draw/program/ProgramWiring.h": "#pragma once\n",
            "draw/documents/CSaveDlg.h": "#pragma once\n",
        }
        cases = [
            ("the kernel reaching into a library", "kernel/ZqPoint.cpp", '#include "CSQLDataSetBase.h"\n',
             "CSQLDataSetBase.h"),
            ("the GUI kit reaching into the client", "guikit/Ribbon.cpp", '#include "High.h"\n', "High.h"),
            ("a library over the kernel and the GUI kit", "libs/sqldb/CSQLDataSetBase.cpp",
             '#include "ZqPoint.h"\n#include "Ribbon.h"\n', None),
            ("the form kit reaching into the client's foundation", "formkit/FormLanguage.cpp",
             '#include "Low.h"\n', "Low.h"),
            ("the report program over the form kit", "report/Main.cpp", '#include "FormLanguage.h"\n', None),
            ("the report program reaching into the client", "report/Main.cpp", '#include "Low.h"\n', "Low.h"),
            ("the report engine reaching into the report program", "report/engine/Band.cpp",
             '#include "report/Main.h"\n', "report/Main.h"),
            ("the update client reaching into the client", "update/UpdateExchange.cpp", '#include "Low.h"\n',
             "Low.h"),
            ("the shell reaching into the documents", "draw/shell/Start.cpp", '#include "CSaveDlg.h"\n',
             "CSaveDlg.h"),
            ("the documents reaching into the program", "draw/documents/CSaveDlg.cpp",
             '#include "ProgramWiring.h"\n', "ProgramWiring.h"),
            ("the program over the documents", "draw/program/ProgramWiring.cpp", '#include "CSaveDlg.h"\n', None),
        ]
        for case, path, text, upward in cases:
            with self.subTest(case):
                result = run_over({**headers, "report/Main.h": "#pragma once\n", path: text})
                if upward is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"{path}: includes {upward}", result.stdout)

    def test_a_top_level_folder_outside_the_list_fails(self):
        result = run_over({"newprogram/Main.cpp": "#include <vector>\n"})
        self.assertEqual(result.returncode, 1)
        self.assertIn("newprogram/Main.cpp: newprogram stands in no folder of the list", result.stdout)

    def test_build_and_script_folders_are_not_read(self):
        result = run_over({"build/CMakeCache.txt": "", "build/Gen.cpp": '#include "High.h"\n',
                           "scripts/Tool.cpp": '#include "High.h"\n', "bench/client/Bench.cpp": '#include "High.h"\n'})
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""scripts/check-docs over small repositories: stale statements fail by file and line."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "check-docs")

# Files every repository holds: a class with a member, and the hooks header with one hook
# still empty and one that the program installs.
TREE = {
    "kernel/CZqThing.h": "#pragma once\nclass CZqThing\n{\n    void Spin();\n};\n",
    "client/shell/foundation/NeighbourWindows.h": (
        "struct NeighbourWindows\n{\n"
        "    // A picker. None yet.\n"
        "    std::function<void()> pickLater = [] {};\n"
        "    // A viewer. Installed by the start.\n"
        "    std::function<void()> showThing = [] {};\n"
        "};\n"),
    "client/shell/start/Start.cpp": "void Start(NeighbourWindows &n)\n{\n    n.showThing = [] {};\n}\n",
}

# (case, extra files, text expected in the report or None for a clean pass)
CASES = [
    ("paths, names and members that exist", {"docs/a.md": "`kernel/CZqThing.h`, `kernel/`, `CZqThing::Spin()`.\n"},
     None),
    ("a path that went", {"docs/a.md": "See `kernel/CZqGone.h`.\n"}, "docs/a.md:1: `kernel/CZqGone.h` names no file"),
    ("a class file named without its ending", {"README.md": "Intro.\n\nSee `kernel/CZqThing`.\n"}, None),
    ("a class that went", {"README.md": "Intro.\n\nThe `CZqGone` class.\n"}, "README.md:3: `CZqGone` names nothing"),
    ("a member that went", {"docs/a.md": "- `CZqThing::Stop` stops.\n"}, "`CZqThing::Stop` names nothing"),
    ("names inside a code block", {"docs/a.md": "```\n`CZqGone`\n```\n"}, None),
    ("a list of what is not built names what is absent", {"docs/a.md": "- Not built yet: `CZqLater`.\n"}, None),
    ("a not-built sentence naming a built class",
     {"docs/a.md": "- Text.\n- Not built yet: `CZqThing` and `CZqLater`.\n"},
     'docs/a.md:2: says "not built" of CZqThing'),
    ("a class said to be not built", {"docs/a.md": "The dialog `CZqThing` is not built.\n"},
     'says "not built" of CZqThing'),
    ("a built class in brackets beside what is not built",
     {"docs/a.md": "- Not built: the bars (`CZqThing` exists), the menu.\n"}, None),
    ("a built class said to come later in a list of what is left out",
     {"docs/a.md": "Left out: the menus. The panel `CZqThing` comes later.\n"}, 'says "not built" of CZqThing'),
    ("an opener said to be missing until it is built",
     {"docs/a.md": "- Stands in for the kit: `CZqLater` waits until the `CZqThing` tool is built.\n"},
     'says "not built" of CZqThing'),
    ("a bracket that calls what stands before it missing",
     {"docs/a.md": "- Seam: the dialog (not built yet) owns one `CZqThing`.\n"}, 'says "not built" of CZqThing'),
    ("a class the sentence names beside a missing one that stands elsewhere",
     {"docs/a.md": "- Stands in for the kit. `CZqThing` draws. The menu is not built.\n"}, None),
    ("an empty hook that says so", {}, None),
]


def run_over(files, hooks=None):
    with tempfile.TemporaryDirectory() as root:
        tree = dict(TREE)
        if hooks is not None:
            tree["client/shell/foundation/NeighbourWindows.h"] = hooks
        for path, text in {**tree, **files}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        subprocess.run(["git", "init", "-q", root], check=True)
        subprocess.run(["git", "-C", root, "add", "-A"], check=True)
        return subprocess.run(["python3", SCRIPT, root], capture_output=True, text=True)


class CheckDocsTest(unittest.TestCase):
    def test_docs(self):
        for case, files, report in CASES:
            with self.subTest(case):
                result = run_over(files)
                if report is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                    self.assertEqual(result.stdout, "")
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(report, result.stdout)

    def test_hooks(self):
        cases = [
            ("an installed hook that says none yet", "// A viewer. None yet.", "hook showThing says \"None yet\""),
            ("an empty hook that says it is installed", "// A picker. Installed by the sheets.",
             "hook pickLater says it is installed"),
        ]
        for case, comment, report in cases:
            with self.subTest(case):
                hooks = TREE["client/shell/foundation/NeighbourWindows.h"]
                hooks = hooks.replace("// A viewer. Installed by the start.", comment) if "viewer" in comment \
                    else hooks.replace("// A picker. None yet.", comment)
                result = run_over({}, hooks)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(report, result.stdout)
                self.assertIn("NeighbourWindows.h:", result.stdout)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""scripts/check-headers over a small repository: a header that needs what it does not include
fails, as do two headers of one name; only changed headers are compiled again."""

import json
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "check-headers")

TREE = {
    "lib/Sized.h": "#pragma once\n#include <cstddef>\nstd::size_t Count();\n",
    "lib/Sized.cpp": '#include "Sized.h"\nstd::size_t Count() { return 1; }\n',
}


def repository(root, files):
    for path, text in {**TREE, **files}.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)
    build = os.path.join(root, "build")
    os.makedirs(build, exist_ok=True)
    source = os.path.join(root, "lib", "Sized.cpp")
    with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as out:
        json.dump([{"directory": build, "file": source,
                    "command": f"c++ -std=c++20 -I{root}/lib -o Sized.o -c {source}"}], out)
    with open(os.path.join(root, ".gitignore"), "w", encoding="utf-8") as out:
        out.write("build/\n")
    subprocess.run(["git", "init", "-q", root], check=True)
    subprocess.run(["git", "-C", root, "add", "-A"], check=True)
    subprocess.run(["git", "-C", root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "tree"],
                   check=True)
    return build


def run(root, build, *args):
    # The script runs from its own folder's parent; point it at the small repository.
    return subprocess.run(["bash", SCRIPT, *args, build], capture_output=True, text=True, cwd=root,
                          env={**os.environ, "QELVO_SOURCE_ROOT": root})


class CheckHeadersTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("headers that include what they use", {}, None),
            ("a header that needs an include it lacks", {"lib/Bare.h": "#pragma once\nstd::size_t Bare();\n"},
             "lib/Bare.h: does not compile alone"),
            ("two headers of one name", {"other/Sized.h": "#pragma once\n"}, "Sized.h: 2 headers share the name"),
        ]
        for case, files, report in cases:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                build = repository(root, files)
                result = run(root, build, "--all")
                if report is None:
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    self.assertIn(report, result.stdout)

    def test_only_changed_headers_after_a_pass(self):
        with tempfile.TemporaryDirectory() as root:
            build = repository(root, {"lib/Later.h": "#pragma once\n#include <cstddef>\nstd::size_t L();\n"})
            self.assertEqual(run(root, build).returncode, 0)
            # A header broken since the passing run is compiled again and fails.
            with open(os.path.join(root, "lib", "Later.h"), "w", encoding="utf-8") as out:
                out.write("#pragma once\nstd::size_t L();\n")
            result = run(root, build)
            self.assertEqual(result.returncode, 1)
            self.assertIn("lib/Later.h: does not compile alone", result.stdout)
            self.assertNotIn("Sized.h", result.stdout)

    def test_a_fresh_build_starts_from_the_commit_the_whole_tree_passed(self):
        with tempfile.TemporaryDirectory() as root:
            build = repository(root, {"lib/Bare.h": "#pragma once\nstd::size_t Bare();\n"})
            passed = subprocess.run(["git", "-C", root, "rev-parse", "HEAD"], capture_output=True,
                                    text=True).stdout.strip()
            # The broken header predates the commit named as passed: only later changes compile.
            os.makedirs(os.path.join(root, "scripts"), exist_ok=True)
            with open(os.path.join(root, "scripts", "headers-checked"), "w", encoding="utf-8") as out:
                out.write(passed + "\n")
            with open(os.path.join(root, "lib", "Later.h"), "w", encoding="utf-8") as out:
                out.write("#pragma once\nstd::size_t L();\n")
            result = run(root, build)
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            self.assertIn("lib/Later.h: does not compile alone", result.stdout)
            self.assertNotIn("lib/Bare.h", result.stdout)
            # A commit the history does not hold compiles everything.
            with open(os.path.join(root, "scripts", "headers-checked"), "w", encoding="utf-8") as out:
                out.write("0" * 40 + "\n")
            self.assertIn("lib/Bare.h: does not compile alone", run(root, build).stdout)
            # A passing whole run names its commit.
            os.remove(os.path.join(root, "lib", "Bare.h"))
            os.remove(os.path.join(root, "lib", "Later.h"))
            self.assertEqual(run(root, build, "--all").returncode, 0)
            with open(os.path.join(root, "scripts", "headers-checked"), encoding="utf-8") as handle:
                self.assertEqual(handle.read().strip(), passed)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Runs qod-curves on the kernel's committed drawing files and on files it must refuse."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = sys.argv.pop(1)
DATA = Path(sys.argv.pop(1))


def run(*arguments):
    return subprocess.run([TOOL, *arguments], capture_output=True, text=True, timeout=30)


class QodCurvesTest(unittest.TestCase):
    def test_committed_drawings_give_their_one_curve_and_text(self):
        # The sample layer holds one curve through these vertices and one text (the part's
        # curves are its own).
        for name in ('drawing_v1.qod', 'drawing_v2.qod', 'drawing_v3.qod', 'drawing_v4.qod'):
            with self.subTest(name=name):
                result = run(str(DATA / name))
                self.assertEqual(result.returncode, 0, result.stderr)
                curve = [[0, 0], [40, 10], [80, 60], [20, 90]]
                texts = [{'text': '前片 Front', 'at': [5, 95]}]
                self.assertEqual(json.loads(result.stdout),
                                 {'curves': 1, 'last': curve, 'each': [curve], 'texts': texts})

    def test_refused_files_name_the_reason(self):
        whole = (DATA / 'drawing_v2.qod').read_bytes()
        cases = [('cut short', whole[:len(whole) // 2], 'damaged'),
                 ('not a drawing', b'PK\x03\x04 no drawing', 'not a drawing file'),
                 ('empty', b'', 'not a drawing file')]
        with tempfile.TemporaryDirectory() as folder:
            for label, content, reason in cases:
                with self.subTest(case=label):
                    path = Path(folder) / 'case.qod'
                    path.write_bytes(content)
                    result = run(str(path))
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(reason, result.stderr)
                    self.assertEqual(result.stdout, '')
            missing = run(str(Path(folder) / 'missing.qod'))
            self.assertEqual(missing.returncode, 1)

    def test_usage(self):
        self.assertEqual(run().returncode, 2)
        self.assertEqual(run('a.qod', 'b.qod').returncode, 2)


if __name__ == '__main__':
    unittest.main()

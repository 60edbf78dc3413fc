#!/usr/bin/env python3
"""The generated-content check notices every way content/ can drift from its generators: a changed
generator whose output was not regenerated, a generated file that was never committed, and a file
marked as generated that no generator writes any more. It works on a copy of the generators and of
content/, so the repository is left alone."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]


class Drift(unittest.TestCase):
    def test_each_kind_of_drift_is_named(self):
        with tempfile.TemporaryDirectory(prefix="check-generated-") as tmp:
            copy = pathlib.Path(tmp)
            shutil.copytree(ROOT / "tools" / "content", copy / "tools" / "content")
            shutil.copytree(ROOT / "content", copy / "content")
            shop = copy / "tools" / "content" / "shop.py"
            text = shop.read_text()
            self.assertIn('PURPLE = "#8E5BBE"', text)
            shop.write_text(text.replace('PURPLE = "#8E5BBE"', 'PURPLE = "#8E5BBF"'))
            (copy / "content" / "sprites" / "home.json").unlink()
            (copy / "content" / "sprites" / "old.json").write_text(
                '{"generator": "tools/content/old.py", "sprites": {}}\n')

            run = subprocess.run([sys.executable, "-B", str(copy / "tools" / "content" / "check-generated")],
                                 capture_output=True, text=True)

            self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
            report = run.stdout
            self.assertIn("differs from what its generator writes: content/templates/shop/VehicleShop.json", report)
            self.assertIn('"color": "#8E5BBF"', report)  # the first lines of the difference
            self.assertIn("generated but not committed: content/sprites/home.json", report)
            self.assertIn("marked as generated but no generator writes it: content/sprites/old.json", report)
            self.assertIn("3 content files are not what the generators write", report)
            self.assertNotIn("Course", report)  # what still matches is not listed


if __name__ == "__main__":
    unittest.main()

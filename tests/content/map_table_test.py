#!/usr/bin/env python3
"""A map is one row in a course generator's table: with a row added, regenerating gives the round's
map list, the home screen's map button and the button's picture and its course file for it and changes nothing else; a
row that takes a slot twice, leaves a gap or repeats a name stops the generators, naming the rows.
It works on a copy of the generators and of content/, so the repository is left alone."""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
LAST_COURSE_ROW = '    (12, "月球", 18000, moon),\n'
SHOWN_FILES = ["courses/map16.course.json", "scenes/Home.json", "sprites/courses.json", "sprites/index.txt", "sprites/map_pictures.json",
               "templates/maps/Course16.json",
               "templates/round/MapManager.json"]


def copy_with_row(tmp, row):
    """A copy of tools/content and content/ under tmp whose courses.py has `row` after the moon's."""
    copy = pathlib.Path(tmp)
    shutil.copytree(ROOT / "tools" / "content", copy / "tools" / "content")
    shutil.copytree(ROOT / "content", copy / "content")
    courses = copy / "tools" / "content" / "courses.py"
    text = courses.read_text()
    if LAST_COURSE_ROW not in text:
        raise AssertionError("courses.py has no row " + LAST_COURSE_ROW.strip())
    courses.write_text(text.replace(LAST_COURSE_ROW, LAST_COURSE_ROW + "    %s,\n" % row))
    return copy


def run(copy, script, *args):
    return subprocess.run([sys.executable, "-B", str(copy / "tools" / "content" / script), *args],
                          capture_output=True, text=True)


def read(root, relative):
    with open(root / "content" / relative) as f:
        return json.load(f)


def changed_files(copy):
    before = {p.relative_to(ROOT / "content") for p in (ROOT / "content").rglob("*") if p.is_file()}
    after = {p.relative_to(copy / "content") for p in (copy / "content").rglob("*") if p.is_file()}
    return sorted(str(p) for p in after if p not in before or
                  (ROOT / "content" / p).read_bytes() != (copy / "content" / p).read_bytes())


def find(entry, name):
    if entry.get("name") == name:
        return entry
    for child in entry.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


class MapTable(unittest.TestCase):
    def test_a_new_row_brings_its_course_button_and_picture(self):
        with tempfile.TemporaryDirectory(prefix="map-table-") as tmp:
            copy = copy_with_row(tmp, '(16, "夜月", 30000, moon)')
            regenerated = run(copy, "check-generated", "--regenerate")
            self.assertEqual(regenerated.returncode, 0, regenerated.stdout + regenerated.stderr)

            self.assertEqual(changed_files(copy), SHOWN_FILES)
            old_list = read(ROOT, "templates/round/MapManager.json")["root"]["behaviours"][0]["Maps"]
            new_list = read(copy, "templates/round/MapManager.json")["root"]["behaviours"][0]["Maps"]
            self.assertEqual(new_list, old_list + ["maps/Course16"])
            self.assertEqual(read(copy, "templates/maps/Course16.json")["root"]["name"], "Course16")

            home = next(o for o in read(copy, "scenes/Home.json")["objects"] if o["name"] == "Canvas")
            panel = find(home, "MapSelection")["behaviours"][-1]
            self.assertEqual((panel["nameMaps"][16], panel["prices"][16], panel["imgMaps"][16]),
                             ("夜月", 30000, "map_picture_16"))
            self.assertEqual(len(panel["nameMaps"]), 17)
            button = find(find(home, "Content"), "Map16")
            self.assertIn("ButtonChooseMap", [b["type"] for b in button["behaviours"]])

            # The moon's course built again in slot 16 looks just like the moon on its button.
            pictures = read(copy, "sprites/map_pictures.json")["sprites"]
            self.assertEqual(pictures["map_picture_16"], pictures["map_picture_12"])

    def test_a_row_that_breaks_the_slots_stops_the_generators(self):
        cases = [
            ('(13, "夜月", 30000, moon)',
             "map slot 13 is taken twice: by 夜月 in tools/content/courses.py"
             " and by 炸药库 in tools/content/hazard_maps.py"),
            ('(17, "夜月", 30000, moon)', "no map has slot 16, but slots up to 17 are taken"),
            ('(16, "月球", 30000, moon)', "map name 月球 is used twice, by slots 12 and 16 (tools/content/courses.py)"),
        ]
        for row, message in cases:
            with self.subTest(row=row), tempfile.TemporaryDirectory(prefix="map-table-") as tmp:
                copy = copy_with_row(tmp, row)
                for script in ("maps.py", "home.py", "map_pictures.py"):
                    failed = run(copy, script, "--out", tmp + "/out")
                    self.assertNotEqual(failed.returncode, 0, script)
                    self.assertIn(message, failed.stderr, script)


if __name__ == "__main__":
    unittest.main()

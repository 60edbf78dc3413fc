#!/usr/bin/env python3
"""Every map of the game by slot, and the round scene's list of their courses:
content/templates/round/MapManager.json (the round scene places it as its MapManager and sets the
rest of its fields).

The maps are the rows of the course generators' MAPS tables, courses.py (slots 0 to 12) and
hazard_maps.py (13 to 15): slot, name on the map button (also the stem of the map's unlock key),
price in coins and the builder of the course. A row is all a new map takes: the round's list of
courses written here, the home screen's map button with its name and price (home.py) and the
button's picture drawn from the course (map_pictures.py) all come from every_map(). The slots run
from 0 with no gap and no slot taken twice; no two maps share a name.
Run: python3 tools/content/maps.py [--out DIR]
"""
import collections
import os

import common
import courses
import hazard_maps

TABLES = [courses, hazard_maps]

# A map as its readers see it: slot, name, price, the name of its course template and the name of
# its button's picture.
Map = collections.namedtuple("Map", "slot name price course picture")


def rows():
    """(row, the generator whose table holds it) for every row of every table."""
    return [(row, "tools/content/" + os.path.basename(table.__file__)) for table in TABLES for row in table.MAPS]


def every_map():
    """The maps in slot order; stops, naming the rows, at a slot taken twice, a gap or a name used twice."""
    by_slot, by_name = {}, {}
    for (slot, name, price, _), generator in rows():
        if slot in by_slot:
            raise SystemExit("map slot %d is taken twice: by %s in %s and by %s in %s" % (
                slot, by_slot[slot][0].name, by_slot[slot][1], name, generator))
        if name in by_name:
            raise SystemExit("map name %s is used twice, by slots %d and %d (%s): a name is its map's unlock key" % (
                name, by_name[name], slot, generator))
        by_slot[slot] = (Map(slot, name, price, courses.course_template(slot), "map_picture_%d" % slot), generator)
        by_name[name] = slot
    for slot in range(len(by_slot)):
        if slot not in by_slot:
            raise SystemExit("no map has slot %d, but slots up to %d are taken: the slots run from 0 with no gap" % (
                slot, max(by_slot)))
    return [by_slot[slot][0] for slot in range(len(by_slot))]


def map_manager():
    """The round scene's MapManager with the course of every map by slot."""
    return common.template({"name": "MapManager", "behaviours": [
        {"type": "MapManager", "Maps": [m.course for m in every_map()]}]})


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("templates/round/MapManager.json", map_manager())
    print("wrote the round's list of %d maps" % len(every_map()))


if __name__ == "__main__":
    main()

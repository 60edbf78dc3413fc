#!/usr/bin/env python3
"""Every map has a backdrop of its own: the sky, far and near layers its course places are not any
other map's, and no two maps paint their sky or a layer in the same colours; the yard's hills,
trees, clouds and grass floor stand in the yard alone. The sky keeps its cheap shape: bands that
each end just under the next, never stacked full-frame boxes.
It reads the committed content/, so it checks what a round draws."""
import json
import pathlib
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
LAYERS = ("Sky", "Far", "Near")


def load(relative):
    with open(CONTENT / relative) as f:
        return json.load(f)


def every_sprite():
    out = {}
    for path in sorted((CONTENT / "sprites").glob("*.json")):
        out.update(load(path.relative_to(CONTENT))["sprites"])
    return out


def backdrop_sprites(course):
    """The sprite of each backdrop layer the course template places, by layer name."""
    root = load("templates/%s.json" % course)["root"]
    background = next(child for child in root["children"] if child["name"] == "Background")
    out = {}
    for layer in background["children"]:
        renderer = next(b for b in layer["behaviours"] if b["type"] == "SpriteRenderer")
        out[layer["name"]] = renderer["sprite"]
    return out


# The yard's own scenery (tools/content/map0.py): what says "map 0" behind and under its course.
YARD_SCENERY = {"course_hill_far", "course_hill", "course_cloud", "course_cloud_big", "course_tree", "course_floor"}


def sprites_placed(node, out):
    """Every sprite the objects under `node` draw, templates they place included."""
    for b in node.get("behaviours", []):
        if b["type"] == "SpriteRenderer":
            out.add(b["sprite"])
    if "template" in node:
        sprites_placed(load("templates/%s.json" % node["template"])["root"], out)
    for child in node.get("children", []):
        sprites_placed(child, out)
    return out


def colours(picture):
    return frozenset(shape["color"] for shape in picture["shapes"])


class Backdrops(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sprites = every_sprite()
        courses = load("templates/round/MapManager.json")["root"]["behaviours"][0]["Maps"]
        cls.maps = {slot: backdrop_sprites(course) for slot, course in enumerate(courses)}
        cls.drawn = {slot: sprites_placed(load("templates/%s.json" % course)["root"], set())
                     for slot, course in enumerate(courses)}

    def test_every_map_places_all_three_layers(self):
        self.assertEqual(len(self.maps), 16)
        for slot, layers in self.maps.items():
            self.assertEqual(sorted(layers), sorted(LAYERS), "map %d" % slot)
            for name in layers.values():
                self.assertIn(name, self.sprites, "map %d places a sprite no file holds" % slot)

    def test_no_two_maps_share_a_layer_or_its_colours(self):
        for layer in LAYERS:
            seen_names, seen_colours = {}, {}
            for slot, layers in self.maps.items():
                name = layers[layer]
                palette = colours(self.sprites[name])
                self.assertNotIn(name, seen_names, "maps %s and %d share the %s layer %s" % (
                    seen_names.get(name), slot, layer, name))
                self.assertNotIn(palette, seen_colours, "maps %s and %d paint their %s layer alike" % (
                    seen_colours.get(palette), slot, layer))
                seen_names[name], seen_colours[palette] = slot, slot

    def test_only_the_yard_stands_the_yards_scenery(self):
        self.assertTrue(YARD_SCENERY <= self.drawn[0], "the yard draws its own scenery")
        for slot, drawn in self.drawn.items():
            if slot != 0:
                self.assertFalse(drawn & YARD_SCENERY, "map %d draws the yard's %s" % (slot, sorted(drawn & YARD_SCENERY)))

    def test_sky_bands_each_end_just_under_the_next(self):
        for slot, layers in self.maps.items():
            sky = self.sprites[layers["Sky"]]
            bands = [s["box"] for s in sky["shapes"] if "box" in s]
            top = max(b["center"][1] + b["size"][1] / 2 for b in bands)
            bottom = min(b["center"][1] - b["size"][1] / 2 for b in bands)
            painted = sum(b["size"][0] * b["size"][1] for b in bands)
            # The bands overlap by a sliver only: the sky is painted about once, not box over box.
            self.assertLess(painted, 1.02 * bands[0]["size"][0] * (top - bottom), "map %d" % slot)
            for upper, lower in zip(bands[1:], bands[2:]):
                upper_bottom = upper["center"][1] - upper["size"][1] / 2
                lower_top = lower["center"][1] + lower["size"][1] / 2
                self.assertGreater(lower_top, upper_bottom, "map %d: a gap between two sky bands" % slot)
                self.assertLess(lower_top - upper_bottom, 0.1, "map %d: a sky band reaches far under the next" % slot)


if __name__ == "__main__":
    unittest.main()

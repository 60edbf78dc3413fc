#!/usr/bin/env python3
"""Writes the three hazard maps, slots 13 to 15 of the round scene's map list: their grounds
content/templates/maps/Map13.json (the powder yard, explosive crates), Map14.json (the meteor field)
and Map15.json (the arrow pit), each wrapped like map 0 in a course template CourseN.json with its
sky and its overview framing, and their own pictures, content/sprites/hazard_maps.json. The yard's
floor, deck and slope are map 0's, so the maps share its generator's pieces; the powder yard and
the meteor field draw that floor in their theme's ground colours, and every map stands its own
props behind its course (YARD_LOOKS). The maps are the rows of MAPS, like the courses' table in courses.py (see maps.py).

Every map starts from the same launch deck as map 0 (its top at y = 1.5, the figure at x = 0),
is closed below and at both ends, carries "PLATFORM" resting areas on its surfaces and a
"CheckEnd" area where a landed figure gets its normal joint limits back.

- The powder yard: stacks of explosive crates on the floor where vehicles roll into them and
  where launched figures come down, more on the plateau behind the ramp. A blast throws whatever
  stands near it, and sets off the crates around it.
- The meteor field: open ground with a few blocks to tumble over; meteors drop from eight points
  high over the stretch where the figure flies.
- The arrow pit: the deck stands on a cliff over a pit 52 m deep, with a steep bank below the
  deck. The arrows from the tower at the far end all converge on the floor where a full flight
  comes down: a figure that comes to rest there is soon full of them.
Run: python3 tools/content/hazard_maps.py [--out DIR]
"""
import common
import course_files
import courses
import map0
from common import box, capsule, circle, obj, polygon, pt, solid_box, solid_polygon, sprite, sprite_renderer, template
from map0 import (DECK_TOP, DECK_W, DECK_X0, FLOOR_D, FLOOR_LEFT, FLOOR_RIGHT, KICKER, ORDER_COURSE, ORDER_PROPS,
                  ORDER_SKY, PLATEAU_H, check_end, ground, rest_area_along, rest_area_box, wedge)

ROCK, ROCK_LIGHT, ROCK_DARK, ROCK_DEEP = "#8D6E63", "#A1887F", "#6D4C41", "#4E342E"
SAND, SAND_LIGHT = "#C8A165", "#DDBB80"


def ground_name(slot):
    """The root of a map's ground template, maps/MapN, which its course places (courses.wrapped)."""
    return "Map%d" % slot


def yard_base(slot):
    """Map 0's end walls, deck and slope, the start every open map shares, on the map's own floor
    under its own backdrop props (YARD_LOOKS). The floor's collider is map 0's."""
    return ([obj("Backdrop", children=yard_props(slot)),
             map0.floor("Floor", FLOOR_LEFT, FLOOR_RIGHT, 0, "hz%d_floor" % slot)]
            + map0.end_walls(FLOOR_LEFT, FLOOR_RIGHT, "course_endwall")
            + [map0.deck("course_deck"), map0.slope("course_slope")])


# ---------------------------------------------------------------- the open maps' own looks

# What stands behind an open hazard map, in the colours of its theme (courses.THEMES): the far and
# near mounds, what drifts in its sky, and the props along the ground, in map 0's places.
YARD_LOOKS = {
    # The powder yard: spoil heaps of the blasting, dust in the air, warning signs, keg stacks and
    # sandbag walls.
    13: {"theme": "powder", "far": "#A39078", "near": "#8A765F", "sky": ("#D9C6A8", "#C2AD8E"),
         "props": ("sign", "kegs", "sandbags")},
    # The meteor field: scorched ridges, smoke over them, burnt trees and craters still glowing.
    14: {"theme": "dusk", "far": "#6C5F78", "near": "#564A62", "sky": ("#62586E", "#4F4759"),
         "props": ("burnt_tree", "crater", "burnt_tree")},
    # The arrow pit: only the cliff top left of the deck has ground to stand on; smoke rises from
    # the depths and dead trees lean at the rim.
    15: {"theme": "abyss", "far": None, "near": None, "sky": ("#5A3A2E", "#45291F"), "props": ("burnt_tree",),
         "prop_xs": (-14, -9)},
}
PROP_XS = (-14, -9, 10.5, 33, 51, 54, 86, 104, 128)


def yard_props(slot):
    look = YARD_LOOKS[slot]
    out = []
    if look["far"]:
        out += [obj("HeapFar" + str(i), (x, 0), [sprite_renderer("hz%d_heap_far" % slot, map0.ORDER_HILLS_FAR)])
                for i, x in enumerate((-12, 30, 78, 120))]
        out += [obj("Heap" + str(i), (x, 0), [sprite_renderer("hz%d_heap" % slot, map0.ORDER_HILLS)])
                for i, x in enumerate((8, 52, 100, 140))]
    out += [obj("Drift" + str(i), (x, y), [sprite_renderer("hz%d_drift" % slot, map0.ORDER_SKY)])
            for i, (x, y) in enumerate(((-6, 13), (18, 17), (41, 14), (66, 18), (90, 13), (118, 16), (140, 12)))]
    props = look["props"]
    out += [obj("Prop" + str(i), (x, 0), [sprite_renderer("hz%d_%s" % (slot, props[i % len(props)]), map0.ORDER_TREES)])
            for i, x in enumerate(look.get("prop_xs", PROP_XS))]
    return out


def heap_picture(width, height, color):
    """A flat-topped mound of spoil or rock, a little ragged along its top."""
    body = [(-width / 2, 0), (width / 2, 0), (width * 0.28, height), (-width * 0.3, height)]
    lump = [(-width * 0.2, height - 0.01), (width * 0.04, height - 0.01), (-width * 0.06, height * 1.1)]
    band = courses.darker(color, 0.88)
    # Two darker layers of the heap's spoil, following its slopes.
    layers = [polygon([(-width * (0.5 - 0.2 * t), height * t), (width * (0.5 - 0.22 * t), height * t),
                       (width * (0.5 - 0.22 * (t + 0.06)), height * (t + 0.06)),
                       (-width * (0.5 - 0.2 * (t + 0.06)), height * (t + 0.06))], band) for t in (0.3, 0.62)]
    return sprite([polygon(body, color), polygon(lump, color)] + layers + [box((0, -height * 0.5), (width, height), color)])


def drift_picture(light, shade):
    """A low, wide puff: dust over the powder yard, smoke over the meteor field."""
    return sprite([circle((-1.0, -0.1), 0.55, shade), circle((1.1, -0.15), 0.5, shade), box((0, -0.3), (2.4, 0.45), shade, 0.2),
                   circle((-0.5, 0.1), 0.6, light), circle((0.5, 0.05), 0.65, light), box((0, -0.2), (2.2, 0.45), light, 0.2)])


def sign_picture():
    """A warning sign on a post: a yellow triangle with a black exclamation mark."""
    return sprite([box((0, 0.9), (0.14, 1.8), "#5D4A36"), polygon([(-0.6, 1.4), (0.6, 1.4), (0, 2.45)], "#2B2B2B"),
                   polygon([(-0.48, 1.47), (0.48, 1.47), (0, 2.3)], map0.HAZARD_Y),
                   box((0, 1.95), (0.1, 0.36), "#2B2B2B"), circle((0, 1.62), 0.06, "#2B2B2B")])


def kegs_picture():
    """Powder kegs stacked three and two, red with dark hoops."""
    shapes = []
    for cx, cy in ((-0.62, 0.4), (0.0, 0.4), (0.62, 0.4), (-0.31, 1.18), (0.31, 1.18)):
        shapes += [box((cx, cy), (0.58, 0.78), "#8E2A1E", 0.12), box((cx, cy), (0.5, 0.7), "#C0392B", 0.1),
                   box((cx, cy + 0.22), (0.58, 0.07), "#3E2A1E"), box((cx, cy - 0.22), (0.58, 0.07), "#3E2A1E")]
    return sprite(shapes)


def sandbags_picture():
    """A low wall of sandbags, two rows, the upper one offset."""
    shapes = []
    for row, (y, n, x0) in enumerate(((0.2, 4, -1.05), (0.55, 3, -0.7))):
        for i in range(n):
            shapes += [box((x0 + 0.7 * i, y), (0.68, 0.36), "#8C7A58", 0.16), box((x0 + 0.7 * i, y + 0.03), (0.6, 0.26), "#B8A37A", 0.12)]
    return sprite(shapes)


def burnt_tree_picture():
    """A dead tree, burnt black, its branches bare."""
    dark, char = "#2E2A30", "#45404A"
    return sprite([box((0, 1.2), (0.28, 2.4), dark), capsule((0, 1.6), (-0.7, 2.3), 0.08, dark),
                   capsule((0, 2.0), (0.6, 2.7), 0.07, dark), capsule((-0.35, 1.95), (-0.55, 2.45), 0.05, char),
                   capsule((0.3, 2.35), (0.2, 2.85), 0.05, char), box((0, 0.1), (0.6, 0.2), char, 0.08)])


def crater_picture():
    """A fresh crater in the ground, its rim thrown up and embers still glowing in it."""
    return sprite([polygon([(-1.4, 0), (1.4, 0), (1.0, 0.35), (-1.0, 0.35)], "#6E5E48"),
                   polygon([(-0.9, 0.02), (0.9, 0.02), (0.6, 0.22), (-0.6, 0.22)], "#2E2620"),
                   circle((-0.25, 0.12), 0.08, "#FF8A3D"), circle((0.2, 0.1), 0.06, "#FFB74D"), circle((0.5, 0.14), 0.05, "#FF8A3D")])


def themed_floor_picture(width, depth, theme):
    """Map 0's floor in a theme's ground colours: the top strip, the body and its specks."""
    top, light, body, dark = courses.THEMES[theme][4:8]
    shapes = [box((0, -depth / 2), (width, depth), body), box((0, -depth + 0.6), (width, 1.2), dark)]
    x = -width / 2 + 1.3
    i = 0
    while x < width / 2 - 1:
        shapes.append(circle((x, -0.9 - 0.7 * ((i * 7) % 5)), 0.09 + 0.05 * (i % 3), light))
        x += 2.3 + (i % 4) * 0.7
        i += 1
    return sprite(shapes + [box((0, -0.18), (width, 0.36), top), box((0, -0.04), (width, 0.08), light)])


PROP_PICTURES = {"sign": sign_picture, "kegs": kegs_picture, "sandbags": sandbags_picture,
                 "burnt_tree": burnt_tree_picture, "crater": crater_picture}


def yard_pictures():
    out = {}
    for slot, look in YARD_LOOKS.items():
        if look["far"]:
            out["hz%d_floor" % slot] = themed_floor_picture(map0.FLOOR_W, FLOOR_D, look["theme"])
            out["hz%d_heap_far" % slot] = heap_picture(22, 5, look["far"])
            out["hz%d_heap" % slot] = heap_picture(12, 2.6, look["near"])
        out["hz%d_drift" % slot] = drift_picture(*look["sky"])
        for prop in dict.fromkeys(look["props"]):
            out["hz%d_%s" % (slot, prop)] = PROP_PICTURES[prop]()
    return out


def tnt(name, x, y):
    return {"name": name, "template": "hazards/TNTCrate", "position": pt((x, y))}


def crate_stack(prefix, x, rows):
    """A pyramid of crates on the floor at x: `rows` wide at the bottom."""
    out = []
    for row in range(rows):
        for i in range(rows - row):
            cx = x + (i - (rows - row - 1) / 2) * 1.02
            out.append(tnt(prefix + "_" + str(len(out)), cx, 0.5 + row * 1.0))
    return out


# ---------------------------------------------------------------- map 13: the powder yard

def powder_yard(index):
    items = yard_base(index)
    items.append(wedge("Kicker", 15.0, KICKER, "course_kicker", ((0, 0), KICKER[2])))
    crates = []
    crates += crate_stack("Gate", 10.2, 2)       # the slope's foot: every vehicle rolls into these
    crates += crate_stack("Pyramid", 24.5, 3)    # behind the kicker, where flights come down
    crates += crate_stack("Wall", 31.5, 2) + crate_stack("WallB", 33.6, 2)
    crates += crate_stack("Far", 44.0, 3)
    crates += [tnt("Plateau_" + str(i), 69.0 + 1.02 * i, PLATEAU_H + 0.5) for i in range(3)]
    items += crates
    items += map0.ramp_and_plateau()
    items.append(obj("FinishFlag", (102.0, 0), [sprite_renderer("course_flag", ORDER_PROPS - 15)]))
    items.append(check_end(DECK_X0 + DECK_W + 1.5, FLOOR_RIGHT, 0, 2.6))
    return template(obj(ground_name(index), children=items)), courses.wrapped(index, "powder", (50, 16), 30)


# ---------------------------------------------------------------- map 14: the meteor field

METEOR_POINTS = [6, 11, 16, 21, 26, 31, 37, 44]
METEOR_HEIGHT = 24.0


def meteor_field(index):
    items = yard_base(index)
    # Map 0's broken concrete blocks, spread out over the field.
    items += [map0.rubble("Block" + str(i), x, i) for i, x in enumerate((18.0, 27.5, 36.0, 47.0))]
    items.append(wedge("Kicker", 56.0, KICKER, "course_kicker", ((0, 0), KICKER[2])))
    points = [obj("point" + str(i), (x, METEOR_HEIGHT)) for i, x in enumerate(METEOR_POINTS)]
    shower = ground_name(index) + "/MeteorShower"
    items.append(obj("MeteorShower", (0, 0), [
        {"type": "MeteorScript", "pointSpawn": [shower + "/point" + str(i) for i in range(len(points))],
         "meteo": "hazards/Meteor", "number": 10, "secondsDrop": 0.6}], points))
    items.append(obj("FinishFlag", (80.0, 0), [sprite_renderer("course_flag", ORDER_PROPS - 15)]))
    items.append(check_end(DECK_X0 + DECK_W + 1.5, FLOOR_RIGHT, 0, 2.6))
    return template(obj(ground_name(index), children=items)), courses.wrapped(index, "dusk", (40, 14), 28)


# ---------------------------------------------------------------- map 15: the arrow pit

PIT_FLOOR = -50.6             # the lowest arrows (y = -50) skim a figure lying here
PIT_LEFT, PIT_RIGHT = DECK_X0 + DECK_W, 106.0
BANK = [(0, 0), (15.0, -14.6), (0, -14.6)]       # local to the cliff's foot at the deck's edge
BANK_TOP = -36.0
CURB_X, CURB_H = 27.6, 0.6
TARGET = (86.0, PIT_FLOOR + 1.2)  # where a full flight comes to rest
TOWER_X = 100.0
WALL_TOP = 34.0


def cliff_picture(width, height):
    shapes = [box((0, -height / 2), (width, height), ROCK_DARK), box((0, -height / 2), (width - 0.3, height - 0.2), ROCK)]
    y = -2.0
    i = 0
    while y > -height + 1:
        shapes.append(box((((i * 7) % 5 - 2) * width / 6, y), (width * 0.5, 0.12), ROCK_DARK))
        shapes.append(box((((i * 3) % 4 - 1.5) * width / 5, y - 1.3), (width * 0.3, 0.1), ROCK_LIGHT))
        y -= 3.1
        i += 1
    return sprite(shapes)


def pit_floor_picture(width, depth):
    return sprite([box((0, -depth / 2), (width, depth), ROCK_DEEP), box((0, -0.2), (width, 0.4), SAND),
                   box((0, -0.05), (width, 0.1), SAND_LIGHT)])


def bank_picture():
    return sprite([polygon(BANK, ROCK_DARK), polygon([(0.3, -0.6), (13.9, -13.9), (0.3, -13.9)], ROCK)])


def pit_wall_picture(height):
    return sprite([box((0, height / 2), (1.6, height), ROCK_DEEP), box((0, height / 2), (1.3, height), ROCK_DARK)])


STRATA = ["#6D4C41", "#5D4037", "#7B5B4C", "#4E342E", "#6A4A3A", "#3E2723"]


def back_wall_picture(width, height):
    """The far side of the pit, dim behind everything: layers of rock that darken with depth, each
    band beside the next (the wall is painted once), with ledges, old mine timbers and glowing ore
    to show how far the fall goes."""
    layer = 3.0
    shapes = []
    y = 0.0
    i = 0
    while y < height:
        h = layer + (i % 3) * 0.8
        h = height - y if height - y < h + 1.0 else h  # the last band takes the rest
        shapes.append(box((0, y + h / 2), (width, h), STRATA[i % len(STRATA)]))
        y += h
        i += 1
    for i in range(40):
        x = -width / 2 + (i + 0.5) * width / 40
        ledge_y = height * (0.05 + 0.023 * ((i * 17) % 40))
        shapes.append(polygon([(x - 1.4, ledge_y), (x + 1.4, ledge_y), (x + 0.8, ledge_y - 0.5)], "#2E1C16"))
        ore_y = height * (0.04 + 0.024 * ((i * 11) % 39))
        shapes.append(polygon([(x + 1.0, ore_y), (x + 1.25, ore_y + 0.45), (x + 1.5, ore_y)], "#FFB74D"))
        crack_y = height * (0.03 + 0.025 * ((i * 7) % 38))
        shapes.append(polygon([(x - 0.6, crack_y), (x - 0.5, crack_y), (x + 0.3, crack_y - 1.6), (x + 0.2, crack_y - 1.6)],
                              "#24150F"))
    for x in (-width * 0.3, width * 0.1, width * 0.35):
        top = height * 0.55
        shapes += [box((x - 1.5, top / 2 + height * 0.2), (0.35, top), "#8D6E63"),
                   box((x + 1.5, top / 2 + height * 0.2), (0.35, top), "#8D6E63"),
                   box((x, top + height * 0.2), (3.6, 0.4), "#A1887F")]
    return sprite(shapes)


def arrow_pit(index):
    cliff_w = PIT_LEFT - (FLOOR_LEFT + 5)
    cliff_h = DECK_TOP - PIT_FLOOR + 10
    cliff_x = PIT_LEFT - cliff_w / 2
    items = [obj("Backdrop", children=[obj("BackWall", (40.0, PIT_FLOOR), [sprite_renderer("pit_backwall", ORDER_SKY + 5)])]
                 + yard_props(index)),
             map0.floor("PitFloor", FLOOR_LEFT, PIT_RIGHT, PIT_FLOOR, "pit_floor", 0.8),
             # The deck's cliff: its top is the ground left of the deck, its face the pit's left side.
             ground("Cliff", (cliff_x, 0), [solid_box((cliff_w, cliff_h - 10), (0, -(cliff_h - 10) / 2)),
                                            sprite_renderer("pit_cliff", ORDER_COURSE + 1)], [rest_area_box(cliff_w, 0)])]
    for side, x, bottom in (("EndLeft", FLOOR_LEFT + 4.5, 0.0), ("EndRight", PIT_RIGHT + 0.8, PIT_FLOOR)):
        h = WALL_TOP - bottom
        items.append(ground(side, (x, bottom), [solid_box((1.6, h), (0, h / 2)), sprite_renderer("pit_wall_" + side, ORDER_COURSE + 2)]))
    items.append(map0.deck("course_deck"))
    items.append(ground("Bank", (PIT_LEFT, BANK_TOP), [solid_polygon(BANK), sprite_renderer("pit_bank", ORDER_COURSE + 2)],
                        [rest_area_along(BANK[0], BANK[1])]))
    items.append(ground("Curb", (CURB_X, PIT_FLOOR), [solid_box((0.7, CURB_H), (0, CURB_H / 2)),
                                                      sprite_renderer("course_barrier", ORDER_COURSE + 3)]))
    items.append(obj("Target", TARGET, [sprite_renderer("hazard_target", ORDER_COURSE - 1)]))
    items.append(obj("ArrowTower", (TOWER_X, 0), [
        {"type": "ArrowManager", "go_Arrow": "hazards/Arrow", "target": ground_name(index) + "/Target"}], [
        obj("tower", (0.6, PIT_FLOOR), [sprite_renderer("pit_tower", ORDER_COURSE - 2)])]))
    items.append(check_end(PIT_LEFT + 0.5, PIT_RIGHT, PIT_FLOOR, 14.0))
    return template(obj(ground_name(index), children=items)), courses.wrapped(index, "abyss", (34, -10), 40)


def tower_picture():
    """The arrow tower, from the pit floor up past the highest arrow slot."""
    shapes = [box((0, 41), (1.0, 82), "#4E342E"), box((0, 41), (0.7, 82), "#6D4C41")]
    y = 1.0
    while y < 80:
        shapes.append(box((-0.45, y), (0.5, 0.12), "#3E2723"))
        y += 2.0
    shapes.append(polygon_roof())
    return sprite(shapes)


def polygon_roof():
    return {"polygon": [pt((-1.0, 82)), pt((1.0, 82)), pt((0, 83.6))], "color": "#C62828"}


def pictures():
    cliff_w = PIT_LEFT - (FLOOR_LEFT + 5)
    return {
        "pit_cliff": cliff_picture(cliff_w, DECK_TOP - PIT_FLOOR),
        "pit_floor": pit_floor_picture(PIT_RIGHT - FLOOR_LEFT, FLOOR_D),
        "pit_bank": bank_picture(),
        "pit_wall_EndLeft": pit_wall_picture(WALL_TOP),
        "pit_wall_EndRight": pit_wall_picture(WALL_TOP - PIT_FLOOR),
        "pit_backwall": back_wall_picture(PIT_RIGHT - PIT_LEFT + 4, -PIT_FLOOR - 2),
        "pit_tower": tower_picture(),
        **yard_pictures(),
    }


# The maps built here, one row a map as in courses.MAPS: slot, name on the map button, price (the
# price curve of maps 1 to 12 carried on) and the builder, which is given the slot and returns the
# map's ground and its course.
MAPS = [
    (13, "炸药库", 20000, powder_yard),
    (14, "流星雨", 22500, meteor_field),
    (15, "箭雨深坑", 25000, arrow_pit),
]


def main():
    out, _ = common.output(__file__, __doc__)
    for slot, name, _, build in MAPS:
        ground_of, course = build(slot)
        out.write("templates/maps/%s.json" % ground_name(slot), ground_of)
        out.write("templates/%s.json" % courses.course_template(slot), course)
        out.write(course_files.path(slot), course_files.course_file(slot, name, course, ground_of))
    out.write("sprites/hazard_maps.json", {"sprites": pictures()})
    print("wrote %d hazard maps, their courses and their pictures" % len(MAPS))


if __name__ == "__main__":
    main()

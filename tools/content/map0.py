#!/usr/bin/env python3
"""Writes map 0, "the yard": content/templates/maps/Map0.json and its pictures, content/sprites/course.json.

The course runs to the right from the launch deck (its top at y = 3, the figure standing on it at
x = 0): a slope off the front of the deck, a kicker ramp, a stack of crates, a swinging log, a tall
wall, a pile of tyres, a long ramp up to a plateau, a barrier and the finish. A floor runs under all
of it between two end walls, so nothing can fall out of the world.

Resting surfaces (the floor, the deck, the slope, the plateau) carry a thin trigger area tagged
"PLATFORM" on their top: the figure's air time runs only outside them. Everything solid is tagged
"PLATFORM" as well, for the dust of hard landings. The "CheckEnd" area lies low over the course
beyond the deck, where a landed figure gets its normal joint limits back. Only the figure reads
these areas, so they sit on the "AREAS" layer, which meets nothing but the "Player" layer: a crate
on the floor or a vehicle on the slope never pairs with them.
Run: python3 tools/content/map0.py [--out DIR]
"""
import math

import common
from common import (box, capsule, circle, inset, obj, polygon, pt, r, solid_box, solid_polygon, sprite,
                    sprite_renderer, template, trigger_box)

DECK_TOP = 1.5
FLOOR_LEFT, FLOOR_RIGHT = -30.0, 150.0
REST_DEPTH = 0.6   # height of the resting areas above their surface
AREAS = "AREAS"    # the layer of the trigger areas

# ---- palette (flat, warm afternoon) ----
GRASS, GRASS_LIGHT, DIRT, DIRT_DARK, DIRT_SPECK = "#5FAE3E", "#86CC5A", "#8A5F3C", "#6E4A2E", "#A3774F"
STEEL, STEEL_LIGHT, STEEL_DARK = "#56677A", "#7F93A8", "#3E4B5A"
DECK, DECK_EDGE = "#E9812A", "#B85F17"
HAZARD_Y, HAZARD_K = "#F4C430", "#2B2B2B"
WOOD, WOOD_LIGHT, WOOD_DARK = "#C98A4B", "#DDA468", "#9C6533"
CONCRETE, CONCRETE_LIGHT, CONCRETE_DARK = "#A7B1B8", "#C3CBD1", "#7F8A92"
RUBBER, RUBBER_LIGHT, HUB = "#2C2C30", "#45454B", "#B7BCC2"
HILL_FAR, HILL_NEAR = "#8FC3A6", "#74B08B"
CLOUD, CLOUD_SHADE = "#FFFFFF", "#E4EEF6"
TRUNK, LEAF, LEAF_LIGHT = "#7A5232", "#3F8F4A", "#58A95F"
FLAG_POLE, FLAG_A, FLAG_B = "#D9DDE1", "#FFFFFF", "#222222"

# Sorting orders: backdrop far below, the course under the figure (30..71), props above it.
ORDER_SKY, ORDER_HILLS_FAR, ORDER_HILLS, ORDER_TREES = -60, -50, -45, -40
ORDER_COURSE, ORDER_PROPS = 0, 10


def hazard_band(x0, x1, y0, y1, stripe):
    """Yellow band with black diagonal stripes between x0 and x1 (each stripe a parallelogram)."""
    shapes = [box(((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0), HAZARD_Y)]
    h = y1 - y0
    x = x0
    while x < x1:
        a, b = max(x, x0), min(x + stripe, x1)
        # Clip the slanted stripe to the band's ends.
        pts = [(a, y0), (b, y0), (min(b + h, x1), y1), (min(a + h, x1), y1)]
        pts = [p for i, p in enumerate(pts) if i == 0 or p != pts[i - 1]]
        if len(pts) >= 3 and b > a:
            shapes.append(polygon(pts, HAZARD_K))
        x += 2 * stripe
    return shapes


# ---------------------------------------------------------------- pictures

def floor_picture(width, depth):
    shapes = [box((0, -depth / 2), (width, depth), DIRT), box((0, -depth + 0.6), (width, 1.2), DIRT_DARK)]
    x = -width / 2 + 1.3
    i = 0
    while x < width / 2 - 1:
        y = -0.9 - 0.7 * ((i * 7) % 5)
        shapes.append(circle((x, y), 0.09 + 0.05 * (i % 3), DIRT_SPECK))
        x += 2.3 + (i % 4) * 0.7
        i += 1
    shapes += [box((0, -0.18), (width, 0.36), GRASS), box((0, -0.04), (width, 0.08), GRASS_LIGHT)]
    return sprite(shapes)


def deck_picture(width, height):
    hw = width / 2
    shapes = [box((0, -height / 2), (width, height), STEEL_DARK)]
    # Scaffold: posts, rails and crossed braces.
    posts = [-hw + 0.2, -hw / 3, hw / 3, hw - 0.2]
    for x in posts:
        shapes.append(box((x, -height / 2), (0.22, height), STEEL))
    for y in (-height + 0.3, -height / 2):
        shapes.append(box((0, y), (width, 0.16), STEEL))
    for a, b in zip(posts, posts[1:]):
        shapes.append(capsule((a, -height + 0.3), (b, -height / 2), 0.05, STEEL_LIGHT))
        shapes.append(capsule((a, -height / 2), (b, -0.35), 0.05, STEEL_LIGHT))
    shapes.append(box((0, -0.2), (width + 0.1, 0.4), DECK_EDGE))
    shapes.append(box((0, -0.14), (width + 0.1, 0.28), DECK))
    shapes += hazard_band(-hw - 0.05, hw + 0.05, -0.42, -0.3, 0.2)
    return sprite(shapes)


def wedge_picture(points, planks):
    """A wooden wedge (a convex outline with its right angle at the bottom) with plank lines."""
    shapes = [polygon(points, WOOD_DARK)]
    inner = inset(points, 0.12 * 1.6)
    shapes.append(polygon(inner, WOOD))
    xs = [p[0] for p in points]
    x0, x1 = min(xs), max(xs)
    for i in range(1, planks):
        x = x0 + (x1 - x0) * i / planks
        top = top_at(points, x) - 0.15
        if top > 0.25:
            shapes.append(box((x, top / 2 + 0.06), (0.06, top - 0.12), WOOD_DARK))
    shapes.append(polygon(above_ground(top_strip(points, 0.12)), WOOD_LIGHT))
    return sprite(shapes)


def above_ground(points):
    """Clips a convex outline to y >= 0 (the part of a wedge's top band that is above the floor)."""
    out = []
    n = len(points)
    for i in range(n):
        p, q = points[i], points[(i + 1) % n]
        if p[1] >= 0:
            out.append(p)
        if (p[1] < 0) != (q[1] < 0):
            t = p[1] / (p[1] - q[1])
            out.append((p[0] + (q[0] - p[0]) * t, 0.0))
    unique = []
    for p in out:
        if not unique or math.hypot(p[0] - unique[-1][0], p[1] - unique[-1][1]) > 1e-6:
            unique.append(p)
    if len(unique) > 1 and math.hypot(unique[0][0] - unique[-1][0], unique[0][1] - unique[-1][1]) <= 1e-6:
        unique.pop()
    return unique


def top_at(points, x):
    best = 0
    n = len(points)
    for i in range(n):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
        if x1 != x2 and min(x1, x2) <= x <= max(x1, x2):
            best = max(best, y1 + (y2 - y1) * (x - x1) / (x2 - x1))
    return best


def top_strip(points, thickness):
    """The sloped top edge of a wedge as a thin band (the longest edge that rises)."""
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
    a, b = max(edges, key=lambda e: abs(e[1][1] - e[0][1]) * abs(e[1][0] - e[0][0]))
    return [a, b, (b[0], b[1] - thickness), (a[0], a[1] - thickness)]


def wall_picture(width, height):
    hw = width / 2
    shapes = [box((0, height / 2), (width, height), CONCRETE_DARK),
              box((0, height / 2), (width - 0.14, height - 0.1), CONCRETE)]
    y = 0.9
    while y < height - 0.8:
        shapes.append(box((0, y), (width - 0.14, 0.05), CONCRETE_DARK))
        shapes.append(box((0, y + 0.05), (width - 0.14, 0.04), CONCRETE_LIGHT))
        y += 1.3
    shapes += hazard_band(-hw, hw, height - 0.5, height, 0.25)
    shapes += hazard_band(-hw, hw, 0.0, 0.35, 0.25)
    return sprite(shapes)


def crate_picture(size):
    h = size / 2
    return sprite([box((0, 0), (size, size), WOOD_DARK, 0.05),
                   box((0, 0), (size - 0.16, size - 0.16), WOOD, 0.02),
                   box((0, h * 0.42), (size - 0.16, 0.06), WOOD_DARK),
                   box((0, -h * 0.42), (size - 0.16, 0.06), WOOD_DARK),
                   capsule((-h + 0.14, -h + 0.14), (h - 0.14, h - 0.14), 0.065, WOOD_DARK),
                   capsule((-h + 0.14, -h + 0.14), (h - 0.14, h - 0.14), 0.03, WOOD_LIGHT)])


def tyre_picture(radius):
    shapes = [circle((0, 0), radius, RUBBER), circle((0, 0), radius * 0.78, RUBBER_LIGHT),
              circle((0, 0), radius * 0.52, HUB), circle((0, 0), radius * 0.2, RUBBER_LIGHT)]
    for i in range(8):
        a = math.radians(i * 45)
        c = (math.cos(a) * radius * 0.89, math.sin(a) * radius * 0.89)
        shapes.append(circle(c, radius * 0.07, RUBBER_LIGHT))
    return sprite(shapes)


def log_picture(width, length):
    hw = width / 2
    shapes = [capsule((0, -length / 2 + hw), (0, length / 2 - hw), hw, WOOD_DARK),
              capsule((0, -length / 2 + hw), (0, length / 2 - hw), hw - 0.07, WOOD),
              capsule((-hw * 0.35, -length / 2 + hw + 0.2), (-hw * 0.35, length / 2 - hw - 0.2), 0.035, WOOD_DARK),
              capsule((hw * 0.3, -length / 2 + hw + 0.5), (hw * 0.3, 0.2), 0.03, WOOD_DARK),
              box((0, length / 2 - 0.35), (width + 0.04, 0.12), STEEL_DARK),
              box((0, -length / 2 + 0.35), (width + 0.04, 0.12), STEEL_DARK)]
    return sprite(shapes)


def gantry_picture(span, height):
    """The frame the log hangs from: two posts, a beam with corner braces, feet; the origin is the
    hinge under the middle of the beam."""
    hs = span / 2
    shapes = []
    for x in (-hs, hs):
        shapes += [box((x, -height / 2), (0.3, height), STEEL), box((x - 0.06, -height / 2), (0.06, height), STEEL_LIGHT),
                   box((x, -height + 0.12), (0.8, 0.24), STEEL_DARK)]
        inward = 1 if x < 0 else -1
        shapes.append(capsule((x, -1.2), (x + inward * 1.0, -0.05), 0.06, STEEL_LIGHT))
    shapes += [box((0, 0.1), (span + 0.5, 0.35), STEEL_DARK), box((0, 0.17), (span + 0.5, 0.1), STEEL_LIGHT),
               circle((0, 0), 0.16, HAZARD_K), circle((0, 0), 0.08, HUB)]
    return sprite(shapes)


def rope_picture(length):
    """Two ropes from the log's top up to the hinge."""
    return sprite([capsule((-0.2, 0), (0, length), 0.045, "#8C6A43"), capsule((0.2, 0), (0, length), 0.045, "#8C6A43"),
                   capsule((-0.2, 0), (0, length), 0.02, "#B08B5E"), capsule((0.2, 0), (0, length), 0.02, "#B08B5E")])


def plateau_picture(width, height):
    hw = width / 2
    shapes = [box((0, -height / 2), (width, height), STEEL_DARK), box((0, -height / 2), (width - 0.2, height - 0.1), STEEL)]
    for x in [-hw + 0.6 + i * 1.5 for i in range(int((width - 1.2) / 1.5) + 1)]:
        shapes.append(box((x, -height / 2 - 0.1), (0.1, height - 0.6), STEEL_DARK))
    shapes += [box((0, -0.15), (width + 0.1, 0.3), GRASS), box((0, -0.03), (width + 0.1, 0.06), GRASS_LIGHT)]
    return sprite(shapes)


def block_picture(width, height, seed):
    """A broken concrete block standing on the floor (origin at its foot): a chipped top, cracks and
    a bent bar of rebar."""
    hw = width / 2
    chip = 0.18 + 0.07 * (seed % 3)
    left_high = seed % 2 == 0
    top_l, top_r = (height, height - chip) if left_high else (height - chip, height)
    body = [(-hw, 0), (hw, 0), (hw, top_r), (hw * 0.2, height), (-hw, top_l)]
    shapes = [polygon(body, CONCRETE_DARK), polygon(inset(body, 0.06, (0, height / 2)), CONCRETE)]
    shapes.append(box((0, height * 0.35), (width - 0.2, 0.05), CONCRETE_LIGHT))
    cx = -hw * 0.3 + 0.15 * seed
    shapes += [capsule((cx, height * 0.9), (cx + 0.15, height * 0.6), 0.025, CONCRETE_DARK),
               capsule((cx + 0.15, height * 0.6), (cx + 0.05, height * 0.35), 0.025, CONCRETE_DARK)]
    rx = hw * 0.5
    shapes += [capsule((rx, height - 0.1), (rx + 0.05, height + 0.35), 0.03, "#7A4B2A"),
               capsule((rx + 0.05, height + 0.35), (rx + 0.3, height + 0.45), 0.03, "#7A4B2A")]
    return sprite(shapes)


def curb_picture(outline=None):
    """A concrete road barrier seen end-on: a wide foot narrowing to a rounded top, with a reflector."""
    outline = outline or CURB
    height = outline[2][1]
    foot = outline[1][0] - outline[0][0]
    inner = inset(outline, 0.05, (0, height * 0.44))
    return sprite([polygon(outline, CONCRETE_DARK), polygon(inner, CONCRETE_LIGHT),
                   box((0, height * 0.62), (0.18, 0.12), HAZARD_Y, 0.03),
                   box((0, 0.06), (foot - 0.1, 0.06), CONCRETE_DARK)])


def barrier_picture(width, height):
    hw = width / 2
    return sprite([box((0, height / 2), (width, height), CONCRETE_DARK, 0.05),
                   box((0, height / 2), (width - 0.12, height - 0.12), CONCRETE, 0.03)]
                  + hazard_band(-hw + 0.06, hw - 0.06, height * 0.55, height * 0.8, 0.22))


def flag_picture():
    shapes = [capsule((0, 0), (0, 4.2), 0.06, FLAG_POLE), circle((0, 4.25), 0.1, HAZARD_Y)]
    cell = 0.3
    for row in range(4):
        for col in range(5):
            c = FLAG_B if (row + col) % 2 else FLAG_A
            shapes.append(box((0.06 + cell * (col + 0.5), 4.05 - cell * (row + 0.5)), (cell, cell), c))
    return sprite(shapes)


def hill_picture(width, height, color):
    shapes = []
    n = 5
    for i in range(n):
        t = (i + 0.5) / n
        x = -width / 2 + width * t
        rad = height * (0.55 + 0.45 * math.sin(math.pi * t))
        shapes.append(circle((x, -rad * 0.35), rad, color))
    shapes.append(box((0, -height * 0.5), (width, height), color))
    return sprite(shapes)


def cloud_picture(scale):
    s = scale
    return sprite([circle((-0.9 * s, -0.1 * s), 0.55 * s, CLOUD_SHADE), circle((0.9 * s, -0.1 * s), 0.6 * s, CLOUD_SHADE),
                   box((0, -0.25 * s), (1.8 * s, 0.5 * s), CLOUD_SHADE, 0.25 * s),
                   circle((-0.85 * s, 0.0), 0.5 * s, CLOUD), circle((0.0, 0.25 * s), 0.75 * s, CLOUD),
                   circle((0.85 * s, 0.0), 0.55 * s, CLOUD), box((0, -0.15 * s), (1.7 * s, 0.5 * s), CLOUD, 0.25 * s)])


def tree_picture(height):
    return sprite([box((0, height * 0.2), (0.3, height * 0.4), TRUNK),
                   circle((0, height * 0.55), height * 0.28, LEAF), circle((-height * 0.15, height * 0.42), height * 0.2, LEAF),
                   circle((height * 0.16, height * 0.45), height * 0.2, LEAF),
                   circle((-height * 0.06, height * 0.62), height * 0.14, LEAF_LIGHT)])


# ---------------------------------------------------------------- course layout

FLOOR_W, FLOOR_D = FLOOR_RIGHT - FLOOR_LEFT, 10.0
DECK_W = 5.5
DECK_X0 = -4.7
SLOPE = [(0, 0), (8.0, 0), (0, DECK_TOP)]                     # local, placed at the deck's front edge
KICKER = [(0, 0), (6.0, 0), (6.0, 2.2)]
RAMP = [(0, 0), (12.0, 0), (12.0, 3.2)]
CRATE = 1.0
TYRE_R = 0.45
WALL_W, WALL_H = 1.2, 9.0
PLATEAU_W, PLATEAU_H = 14.0, 3.2
BARRIER_W, BARRIER_H = 0.8, 2.2
LOG_W, LOG_L = 0.7, 3.6
GANTRY_SPAN, GANTRY_H = 3.0, 13.0
# Road barriers in front of the wall: a figure sliding in low slams into them.
CURB_H, CURB_TOP = 0.8, 0.3
CURB = [(-0.45, 0), (0.45, 0), (CURB_TOP / 2, CURB_H), (-CURB_TOP / 2, CURB_H)]
CURBS = [30.5, 33.5]
# A crash barrier where the slope meets the floor: a vehicle arrives at full speed, stops dead and
# throws its rider over the top. The on-foot figure flies high above it.
CRASH_X, CRASH_W, CRASH_H, CRASH_TOP = 11.0, 1.1, 1.8, 0.4
CRASH = [(-CRASH_W / 2, 0), (CRASH_W / 2, 0), (CRASH_TOP / 2, CRASH_H), (-CRASH_TOP / 2, CRASH_H)]
# Broken concrete behind the wall, where the highest flights come down: x, width, height.
RUBBLE = [(40.6, 1.4, 1.1), (42.2, 1.2, 1.9), (43.7, 1.6, 0.7), (45.4, 1.3, 1.5)]


def rest_area_box(width, top, depth=REST_DEPTH):
    """A trigger strip `depth` tall on a flat surface whose top is at local height `top`."""
    return obj("rest", tag="PLATFORM", layer=AREAS, behaviours=[trigger_box((width, depth), (0, top + depth / 2))])


def rest_area_along(a, b):
    """A trigger strip along a sloped surface from a to b (both local), on its upper side."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * REST_DEPTH, dx / length * REST_DEPTH
    if ny < 0:
        nx, ny = -nx, -ny
    return obj("rest", tag="PLATFORM", layer=AREAS, behaviours=[
        {"type": "PolygonCollider", "isTrigger": True, "points": [pt(a), pt(b), pt((b[0] + nx, b[1] + ny)),
                                                                 pt((a[0] + nx, a[1] + ny))]}])


def rest_on_prop(collider):
    """A loose prop is a resting surface too: a trigger a little larger than the prop, a shape of its body."""
    return obj("rest", tag="PLATFORM", layer=AREAS, behaviours=[dict(collider, isTrigger=True, density=0)])


def ground(name, position, behaviours, children=None):
    return obj(name, position, behaviours, children, tag="PLATFORM", layer="GROUND")


# ---------------------------------------------------------------- pieces every course is built of

def floor(name, left, right, y, picture, friction=0.7):
    """The ground from left to right with its top at y, FLOOR_D deep, a resting surface."""
    w = right - left
    return ground(name, ((left + right) / 2, y), [solid_box((w, FLOOR_D), (0, -FLOOR_D / 2), friction),
                                                  sprite_renderer(picture, ORDER_COURSE)], [rest_area_box(w, 0)])


def end_walls(left, right, picture, bottom=0.0):
    """The two walls that close a course's floor, so nothing falls out of the world."""
    return [ground(name, (x, bottom), [solid_box((1.0, 60), (0, 30)), sprite_renderer(picture, ORDER_COURSE)])
            for name, x in (("EndLeft", left - 0.5), ("EndRight", right + 0.5))]


def deck(picture):
    """The launch deck every course starts from, its top at DECK_TOP, the figure over x = 0."""
    return ground("Deck", (DECK_X0 + DECK_W / 2, DECK_TOP), [solid_box((DECK_W, DECK_TOP), (0, -DECK_TOP / 2)),
                                                               sprite_renderer(picture, ORDER_COURSE + 2)],
                  [rest_area_box(DECK_W, 0, depth=1.6)])


def wedge(name, x, points, picture, rest, bottom=0.0):
    """A static timber wedge of `points` (local to its foot at (x, bottom)), resting from rest[0] to rest[1]."""
    return ground(name, (x, bottom), [solid_polygon(points), sprite_renderer(picture, ORDER_COURSE + 1)],
                  [rest_area_along(*rest)] if rest else None)


def slope(picture):
    """The wedge off the deck's front edge down to the floor."""
    return wedge("Slope", DECK_X0 + DECK_W, SLOPE, picture, (SLOPE[2], SLOPE[1]))


def check_end(x0, x1, bottom, height):
    """The area low over the course where a landed figure gets its normal joint limits back."""
    return obj("CheckEnd", ((x0 + x1) / 2, bottom + height / 2), [trigger_box((x1 - x0, height))],
               tag="CheckEnd", layer=AREAS)


def crate(name, x, y, picture, size=CRATE, mass=6):
    return obj(name, (x, y), [{"type": "Rigidbody", "mass": mass}, solid_box((size, size), friction=0.7),
                              sprite_renderer(picture, ORDER_PROPS)],
               [rest_on_prop({"type": "BoxCollider", "size": pt((size + REST_DEPTH, size + REST_DEPTH))})],
               tag="PLATFORM")


def tyre(name, x, y, picture, radius=TYRE_R, mass=4):
    return obj(name, (x, y), [{"type": "Rigidbody", "mass": mass, "angularDrag": 0.4},
                              {"type": "CircleCollider", "radius": r(radius), "friction": 0.9, "bounciness": 0.35},
                              sprite_renderer(picture, ORDER_PROPS)],
               [rest_on_prop({"type": "CircleCollider", "radius": r(radius + REST_DEPTH / 2)})], tag="PLATFORM")


def rubble(name, x, i):
    """Broken concrete block i of RUBBLE, standing at x."""
    _, w, h = RUBBLE[i]
    return ground(name, (x, 0), [solid_box((w, h), (0, h / 2)),
                                 sprite_renderer("course_block_" + str(i), ORDER_COURSE + 2)], [rest_area_box(w, h)])


def ramp_and_plateau():
    """The long ramp up to the plateau behind the yard's wall."""
    return [wedge("Ramp", 54.0, RAMP, "course_ramp", ((0, 0), RAMP[2])),
            ground("Plateau", (66.0 + PLATEAU_W / 2, PLATEAU_H), [
                solid_box((PLATEAU_W, PLATEAU_H), (0, -PLATEAU_H / 2)),
                sprite_renderer("course_plateau", ORDER_COURSE + 1)], [rest_area_box(PLATEAU_W, 0)])]


def course():
    items = [obj("Backdrop", children=backdrop()), floor("Floor", FLOOR_LEFT, FLOOR_RIGHT, 0, "course_floor")]
    items += end_walls(FLOOR_LEFT, FLOOR_RIGHT, "course_endwall")
    items += [deck("course_deck"), slope("course_slope"),
              wedge("Kicker", 15.0, KICKER, "course_kicker", ((0, 0), KICKER[2]))]
    for i, (x, y) in enumerate(((23.4, 0.5), (24.45, 0.5), (23.95, 1.5), (25.5, 0.5))):
        items.append(crate("Crate" + str(i), x, y, "course_crate"))

    hinge = (29.0, GANTRY_H)
    items.append(obj("Gantry", hinge, [sprite_renderer("course_gantry", ORDER_TREES + 5)]))
    items.append(obj("SwingLog", (hinge[0], hinge[1] - 2.2 - LOG_L / 2), [
        {"type": "Rigidbody", "mass": 25, "angularDrag": 0.3},
        solid_box((LOG_W, LOG_L), friction=0.6),
        {"type": "HingeJoint", "anchor": [0, r(2.2 + LOG_L / 2)]},
        sprite_renderer("course_log", ORDER_PROPS)], [
        obj("rope", (0, LOG_L / 2), [sprite_renderer("course_rope", ORDER_PROPS - 1)])], tag="PLATFORM"))

    items.append(ground("CrashBarrier", (CRASH_X, 0), [solid_polygon(CRASH, 0.8),
                                                        sprite_renderer("course_crash_barrier", ORDER_COURSE + 2)],
                        [rest_area_box(CRASH_TOP, CRASH_H)]))
    for i, x in enumerate(CURBS):
        items.append(ground("Curb" + str(i), (x, 0), [solid_polygon(CURB), sprite_renderer("course_curb", ORDER_COURSE + 2)],
                            [rest_area_box(CURB_TOP, CURB_H)]))
    items.append(ground("Wall", (37.0, 0), [solid_box((WALL_W, WALL_H), (0, WALL_H / 2)),
                                            sprite_renderer("course_wall", ORDER_COURSE + 3)],
                        [rest_area_box(WALL_W, WALL_H)]))

    items += [rubble("Rubble" + str(i), x, i) for i, (x, _, _) in enumerate(RUBBLE)]
    tyres = [(49.0, TYRE_R), (49.92, TYRE_R), (50.84, TYRE_R), (49.46, TYRE_R * 2.7), (50.38, TYRE_R * 2.7),
             (49.92, TYRE_R * 4.4)]
    items += [tyre("Tyre" + str(i), x, y, "course_tyre") for i, (x, y) in enumerate(tyres)]
    items += ramp_and_plateau()
    items.append(ground("Barrier", (90.0, 0), [solid_box((BARRIER_W, BARRIER_H), (0, BARRIER_H / 2)),
                                               sprite_renderer("course_barrier", ORDER_COURSE + 3)],
                        [rest_area_box(BARRIER_W, BARRIER_H)]))
    items.append(obj("FinishFlag", (102.0, 0), [sprite_renderer("course_flag", ORDER_TREES + 5)]))
    items.append(check_end(DECK_X0 + DECK_W + 1.5, FLOOR_RIGHT, 0, 2.6))
    return template(obj("Map0", children=items))


def backdrop():
    out = []
    for i, x in enumerate((-12, 30, 78, 120)):
        out.append(obj("HillFar" + str(i), (x, 0), [sprite_renderer("course_hill_far", ORDER_HILLS_FAR)]))
    for i, x in enumerate((8, 52, 100, 140)):
        out.append(obj("Hill" + str(i), (x, 0), [sprite_renderer("course_hill", ORDER_HILLS)]))
    for i, (x, y, s) in enumerate(((-6, 13, 1.0), (18, 17, 1.4), (41, 14, 1.1), (66, 18, 1.5), (90, 13, 1.0),
                                   (118, 16, 1.3), (140, 12, 1.0))):
        out.append(obj("Cloud" + str(i), (x, y), [sprite_renderer("course_cloud_big" if s > 1.2 else "course_cloud",
                                                                  ORDER_SKY)]))
    for i, x in enumerate((-14, -9, 10.5, 33, 51, 54, 86, 104, 128)):
        out.append(obj("Tree" + str(i), (x, 0), [sprite_renderer("course_tree", ORDER_TREES)]))
    return out


def pictures():
    return {
        "course_floor": floor_picture(FLOOR_W, FLOOR_D),
        "course_endwall": sprite([box((0, 30), (1.0, 60), CONCRETE_DARK), box((0, 30), (0.8, 60), CONCRETE)]),
        "course_deck": deck_picture(DECK_W, DECK_TOP),
        "course_slope": wedge_picture(SLOPE, 4),
        "course_kicker": wedge_picture(KICKER, 4),
        "course_ramp": wedge_picture(RAMP, 6),
        "course_crate": crate_picture(CRATE),
        "course_tyre": tyre_picture(TYRE_R),
        "course_log": log_picture(LOG_W, LOG_L),
        "course_rope": rope_picture(2.2),
        "course_gantry": gantry_picture(GANTRY_SPAN, GANTRY_H),
        "course_wall": wall_picture(WALL_W, WALL_H),
        "course_plateau": plateau_picture(PLATEAU_W, PLATEAU_H),
        **{"course_block_" + str(i): block_picture(w, h, i) for i, (x, w, h) in enumerate(RUBBLE)},
        "course_barrier": barrier_picture(BARRIER_W, BARRIER_H),
        "course_curb": curb_picture(),
        "course_crash_barrier": curb_picture(CRASH),
        "course_flag": flag_picture(),
        "course_hill_far": hill_picture(40, 8, HILL_FAR),
        "course_hill": hill_picture(26, 5, HILL_NEAR),
        "course_cloud": cloud_picture(1.0),
        "course_cloud_big": cloud_picture(1.5),
        "course_tree": tree_picture(4.0),
    }


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("templates/maps/Map0.json", course())
    out.write("sprites/course.json", {"sprites": pictures()})
    print("wrote map 0 and its pictures")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the course templates of the maps in its MAPS table, slots 0 to 12
(content/templates/maps/CourseN.json), their pictures
(content/sprites/courses.json) and the backgrounds of every theme, a file for each
(content/sprites/backgrounds_THEME.json: a round reads only the file of its own map's theme).

Map 0's ground is the yard of map0.py; Course0 wraps it with its overview framing and its sky. Maps 1
to 12 each have an idea of their own, all on the same launch deck (top at y = 1.5, the figure at
x = 0) so that the figure and every vehicle start alike everywhere. Every course has a floor between
two end walls (nothing falls out of the world), thin "PLATFORM" trigger strips on its resting
surfaces, a "CheckEnd" area low over the course beyond the deck (the areas on map0's "AREAS" layer,
which only the figure meets), and a MapConfigScript on its root with the overview's centre point and
view size.

Backgrounds: a sky and two silhouette layers per theme, and every map a theme of its own (its sky,
its layers' shapes and colours and its ground say what the map is), fitted to the view by BackgroundAutoScale
and trailing the camera with bgAutomove. Their pictures reach well beyond their frames, so the
course overview's wider view stays covered.
Slots 13 to 15 of the map list are the hazard maps, written by their own generator. A new map is
a builder and a row in MAPS here (or in hazard_maps.py); everything else follows (see maps.py).
Run: python3 tools/content/courses.py [--out DIR]
"""
import math

import common
import course_files
import map0
from common import (box, capsule, circle, framed, inset, obj, polygon, pt, r, solid_box, solid_polygon, sprite,
                    sprite_renderer)
from map0 import (ground, rest_area_box, rest_area_along, rest_on_prop, wedge_picture, crate_picture, tyre_picture,
                  hazard_band, DECK_TOP, DECK_X0, DECK_W, REST_DEPTH)

ORDER_SKY, ORDER_FAR, ORDER_NEAR = -100, -90, -80
ORDER_SCENERY, ORDER_COURSE, ORDER_PROPS = -40, 0, 10
FLOOR_LEFT = -30.0
FLOOR_DEPTH = 10.0
SLOPE = [(0, 0), (8.0, 0), (0, DECK_TOP)]

# Background frames: 16 by 9 picture units, fitted to the view; the shapes run eleven frames wide
# and far above and below, enough for the widest overview.
FRAME_W, FRAME_H = 16.0, 9.0
SPAN = 11

THEMES = {
    # sky top, sky horizon, far layer, near layer, ground top, ground light, ground body, ground dark
    "meadow": ("#9ED4F0", "#D6EEF9", "#9CC9B4", "#7DB595", "#5FAE3E", "#86CC5A", "#8A5F3C", "#6E4A2E"),
    "snow": ("#6E9FD1", "#DDEBF7", "#B9CBE0", "#E8F0F8", "#F4F8FC", "#FFFFFF", "#B8C7D6", "#93A5B8"),
    "city": ("#F29E6D", "#FBD9A8", "#8E7D9C", "#5E5370", "#8D949B", "#A8AFB5", "#5C636A", "#464C52"),
    "desert": ("#E89B4F", "#F8DDA3", "#D8A06A", "#C0804F", "#E3B776", "#F0CC92", "#B8834E", "#946539"),
    "autumn": ("#7FB8C9", "#F3E3B5", "#C98B4A", "#A4472C", "#B5652B", "#D98A45", "#7A4A2A", "#5C3620"),
    "neon": ("#1B1240", "#472A7A", "#2D1F5E", "#1E1545", "#3A3A4A", "#5C5C72", "#24242E", "#18181F"),
    "site": ("#B7C4CC", "#EFE3C8", "#A9A39A", "#6F6A63", "#C58A3E", "#DDA55A", "#8B5E2E", "#6A4522"),
    "farm": ("#8CC8E8", "#FFF2C2", "#B8C96A", "#D9B440", "#9B7A3A", "#C9A55A", "#6E5430", "#54401F"),
    "alpine": ("#5B4B8A", "#F4B6A0", "#6C6FA8", "#DCE3F1", "#E6E9F5", "#FFFFFF", "#E0E5F2", "#B4BAD6"),
    "park": ("#FF9EC4", "#FFE8A3", "#8FD0E8", "#5DBB63", "#4FC96A", "#7FE08F", "#7A5C3C", "#5C4430"),
    "harbour": ("#23395B", "#E07A4F", "#2E4A6B", "#1B3A4B", "#6F7A80", "#8C979C", "#3E474C", "#2C3337"),
    "castle": ("#5E7C88", "#C9D6C8", "#4F6B6E", "#3C5A47", "#6E8B4A", "#8CA860", "#5A4A3A", "#45382C"),
    "space": ("#05060F", "#1C2240", "#3A3F55", "#2A2E40", "#A8A8B0", "#C8C8D0", "#7A7A84", "#5C5C66"),
    "powder": ("#8A7B6E", "#E3C39A", "#7C6A5C", "#5A4B40", "#9A8468", "#B39E80", "#6B5A44", "#504232"),
    "dusk": ("#3E5C8A", "#F0A868", "#7A6A80", "#55495E", "#9C8A6E", "#B8A585", "#6E5E48", "#54472F"),
    "abyss": ("#120A08", "#7A3A1E", "#3B2218", "#2A1710", "#8D6E63", "#A1887F", "#6D4C41", "#4E342E"),
}


# ---------------------------------------------------------------- backgrounds

# How far a band of the sky reaches under the next one, which is drawn over it: no pixel row
# between two bands is left out, and every pixel is still painted about once.
SKY_BAND_OVERLAP = 0.05


def sky_picture(top, horizon):
    """A vertical gradient: the top colour above, the horizon colour below, blended in between.
    Each band ends just under the top of the next, so the sky costs one screen of pixels."""
    width, height = FRAME_W * SPAN, FRAME_H * SPAN
    bands = 16
    tops = [FRAME_H * 0.5 - FRAME_H * 1.1 * i / (bands - 1) for i in range(bands)]

    def band(upper, lower, colour):
        return box((0, (upper + lower) / 2), (width, upper - lower), colour)

    shapes = [band(height / 2, tops[0] - SKY_BAND_OVERLAP, top)]
    for i in range(bands):
        lower = tops[i + 1] - SKY_BAND_OVERLAP if i + 1 < bands else tops[i] - height
        shapes.append(band(tops[i], lower, blend(top, horizon, i / (bands - 1))))
    return framed((FRAME_W, FRAME_H), shapes)


def far_picture(color, seed, peak):
    """Rolling peaks whose tops sit around the middle of the view."""
    shapes = [box((0, -1.5 - FRAME_H * SPAN / 4), (FRAME_W * SPAN, FRAME_H * SPAN / 2), color)]
    x = -FRAME_W * SPAN / 2
    i = 0
    while x < FRAME_W * SPAN / 2:
        w = 5.0 + (seed * 7 + i * 3) % 4
        h = peak * (0.7 + 0.3 * (((seed + i) * 5) % 3) / 2)
        shapes.append(polygon([(x - w * 0.6, -1.5), (x + w * 0.6, -1.5), (x, -1.5 + h)], color))
        x += w * 0.8
        i += 1
    return framed((FRAME_W, FRAME_H), shapes)


def near_picture(color, seed, kind):
    """A lower band: hills, dunes, rooftops, pines or crater rims, depending on the theme. The band's
    body comes last: it is the colour of the rest, and covering the hills' lower halves it keeps
    them from being drawn under it."""
    shapes = []
    x = -FRAME_W * SPAN / 2
    i = 0
    while x < FRAME_W * SPAN / 2:
        k = (seed * 3 + i * 7) % 5
        w, h = near_shape(kind, k, x, color, shapes)
        x += w
        i += 1
    shapes.append(box((0, -3.2 - FRAME_H * SPAN / 4), (FRAME_W * SPAN, FRAME_H * SPAN / 2), color))
    return framed((FRAME_W, FRAME_H), shapes)


def near_shape(kind, k, x, color, shapes):
    """Appends one shape of a near layer of `kind` at x, its variety k of 0 to 4; returns the step
    to the next one."""
    base = -3.2
    if kind == "city":
        w, h = 1.6 + 0.3 * k, 1.0 + 0.7 * ((k * 3) % 5)
        shapes.append(box((x, base + h / 2), (w, h), color))
        return w + 0.25, h
    if kind == "pines":
        h = 2.2 + 0.4 * k
        shapes.append(polygon([(x - 0.8, base), (x + 0.8, base), (x, base + h)], color))
        return 1.1, h
    if kind == "cranes":
        # Gantry cranes and container stacks: a mast, a jib reaching ahead and a low block at its foot.
        h = 3.0 + 0.5 * k
        shapes += [box((x, base + h / 2), (0.25, h), color), box((x + 1.2, base + h - 0.15), (3.4, 0.22), color),
                   box((x + 2.6, base + 0.5), (2.4, 1.0 + 0.3 * (k % 3)), color)]
        return 5.5, h
    if kind == "towers":
        # A castle wall with a tower and its battlements every few units.
        h = 2.4 + 0.5 * (k % 3)
        shapes += [box((x + 1.5, base + 0.6), (3.0, 1.2), color), box((x, base + h / 2), (1.2, h), color)]
        shapes += [box((x - 0.45 + 0.45 * m, base + h + 0.15), (0.3, 0.3), color) for m in range(3)]
        return 3.2, h
    if kind == "spikes":
        # The pit's rock teeth, rising from its floor and hanging from its rim.
        h = 1.6 + 0.6 * k
        shapes += [polygon([(x - 0.5, base), (x + 0.5, base), (x + 0.1, base + h)], color),
                   polygon([(x + 0.4, 5.2), (x + 1.4, 5.2), (x + 0.8, 5.2 - h * 0.8)], color),
                   box((x + 0.9, 5.2 + FRAME_H * SPAN / 4), (1.6, FRAME_H * SPAN / 2), color)]
        return 1.6, h
    if kind == "craters":
        # Low rims, each with a dark bowl dented into it.
        rad = 1.8 + 0.4 * k
        shapes += [circle((x, base - rad * 0.6), rad, color),
                   circle((x, base - rad * 0.6 + 0.2), rad * 0.6, darker(color, 0.7))]
        return rad * 2.1, rad
    if kind == "dunes":
        rad = 4.0 + 0.8 * k
        shapes.append(circle((x, base - rad * 0.8), rad, color))
        return rad * 1.4, rad
    rad = 2.2 + 0.5 * k
    shapes.append(circle((x, base - rad * 0.45), rad, color))
    return rad * 1.3, rad


def blend(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(ca, cb))


NEAR_KIND = {"meadow": "hills", "snow": "pines", "city": "city", "desert": "dunes", "autumn": "hills", "neon": "city",
             "site": "cranes", "farm": "hills", "alpine": "pines", "park": "hills", "harbour": "cranes", "castle": "towers",
             "space": "craters", "powder": "dunes", "dusk": "craters", "abyss": "spikes"}


# How high the far layer's peaks stand, by theme (the rest: 4 units).
FAR_PEAK = {"city": 2.5, "desert": 2.0, "farm": 1.6, "alpine": 6.0, "snow": 5.0, "harbour": 1.2, "park": 2.4,
            "abyss": 7.0, "site": 3.0}


def sky_lights(theme):
    """What hangs in a theme's sky: a sun, a moon, the earth, stars or the glow over the pit."""
    stars = [circle(((k * 37) % 70 - 35, (k * 23) % 30 - 8), 0.06 + 0.04 * (k % 3), "#FFFFFF") for k in range(60)]
    return {
        "desert": [circle((4.5, 1.2), 1.3, "#FFF0C0")],
        "autumn": [circle((-4.0, 2.2), 0.8, "#FFE9A0")],
        "neon": [circle((5.5, 2.8), 1.0, "#F7E8FF")],
        "site": [circle((3.0, 2.4), 0.7, "#FFFFFF")],
        "alpine": stars[:12] + [circle((5.0, 3.0), 0.6, "#FFF7E8")],
        "park": [circle((-5.5, 2.8), 1.1, "#FFFFFF"), circle((-4.6, 2.5), 0.9, "#FFFFFF")],
        "harbour": [circle((0.0, -1.0), 1.6, "#F7A35C")],
        "space": stars + [circle((5.0, 2.6), 1.2, "#3A78C2"), circle((4.7, 2.9), 0.5, "#4FA35A")],
        "powder": [circle((-3.0, 1.5), 1.0, "#C9A27A")],
        "dusk": [polygon([(x, y), (x + 0.12, y + 0.1), (x + 1.6, y + 1.4), (x + 1.5, y + 1.5)], "#FFD9A0")
                 for x, y in ((-6.0, 1.5), (-1.0, 2.4), (3.5, 1.0))],
        "abyss": [circle((0.0, 6.0), 4.0, "#A0522D")],
    }.get(theme, [])


def background_pictures():
    out = {}
    for i, (name, colours) in enumerate(THEMES.items()):
        out["bg_" + name + "_sky"] = sky_picture(colours[0], colours[1])
        out["bg_" + name + "_sky"]["shapes"] += sky_lights(name)
        out["bg_" + name + "_far"] = far_picture(colours[2], i, FAR_PEAK.get(name, 4.0))
        out["bg_" + name + "_near"] = near_picture(colours[3], i, NEAR_KIND[name])
    return out


def backgrounds_by_theme():
    """The three layers of every theme, by theme."""
    return {theme: {name: picture for name, picture in background_pictures().items() if name.startswith("bg_" + theme + "_")}
            for theme in THEMES}


def backdrop(theme, start=(3.0, 4.5)):
    """The sky and the two trailing layers, placed where the view starts (on a course, the launch view)."""
    return obj("Background", children=[
        obj("Sky", start, [sprite_renderer("bg_" + theme + "_sky", ORDER_SKY), {"type": "BackgroundAutoScale"},
                           {"type": "bgAutomove", "smoother": 40}]),
        obj("Far", start, [sprite_renderer("bg_" + theme + "_far", ORDER_FAR), {"type": "BackgroundAutoScale", "noneY": True},
                           {"type": "bgAutomove", "smoother": 6}]),
        obj("Near", start, [sprite_renderer("bg_" + theme + "_near", ORDER_NEAR),
                            {"type": "BackgroundAutoScale", "noneY": True}, {"type": "bgAutomove", "smoother": 3}]),
    ])


# ---------------------------------------------------------------- shared course parts

class Course:
    """One course being built: its objects, its pictures and its sprite-name prefix."""

    def __init__(self, index, theme, floor_right):
        self.index = index
        self.theme = theme
        self.prefix = "c%d_" % index
        self.items = []
        self.pictures = {}
        self.floor_right = floor_right
        self.counter = {}

    def name(self, stem):
        n = self.counter.get(stem, 0)
        self.counter[stem] = n + 1
        return stem + str(n)

    def picture(self, stem, pic):
        key = self.prefix + stem
        self.pictures[key] = pic
        return key

    def colours(self):
        return THEMES[self.theme]

    # ---- static ground
    def add_floor(self, y=0.0, left=FLOOR_LEFT, right=None, name="Floor"):
        right = self.floor_right if right is None else right
        w = right - left
        top, light, body, dark = self.colours()[4:8]
        pic = self.picture(name.lower(), sprite([box((0, -FLOOR_DEPTH / 2), (w, FLOOR_DEPTH), body),
                                                 box((0, -FLOOR_DEPTH + 0.6), (w, 1.2), dark),
                                                 box((0, -0.18), (w, 0.36), top), box((0, -0.04), (w, 0.08), light)]))
        self.items.append(map0.floor(name, left, right, y, pic))

    def ground_block(self, name, x0, x1, bottom, top):
        """A raised stretch of ground from x0 to x1, standing on the base floor at `bottom`."""
        w, h = x1 - x0, top - bottom
        top_c, light, body, dark = self.colours()[4:8]
        pic = self.picture(name.lower(), sprite([box((0, h / 2), (w, h), body), box((0, 0.6), (w, 1.2), dark),
                                                 box((0, h - 0.18), (w, 0.36), top_c), box((0, h - 0.04), (w, 0.08), light)]))
        self.items.append(ground(name, ((x0 + x1) / 2, bottom), [solid_box((w, h), (0, h / 2), 0.7),
                                                                sprite_renderer(pic, ORDER_COURSE)],
                                 [rest_area_box(w, h)]))

    def add_end_walls(self, bottom=0.0):
        pic = self.picture("endwall", sprite([box((0, 30), (1.0, 60), self.colours()[7]), box((0, 30), (0.8, 60), self.colours()[6])]))
        self.items += map0.end_walls(FLOOR_LEFT, self.floor_right, pic, bottom)

    def add_deck(self, slope=True):
        self.items.append(map0.deck(self.picture("deck", map0.deck_picture(DECK_W, DECK_TOP))))
        if slope:
            self.wedge("Slope", DECK_X0 + DECK_W, SLOPE, planks=4, rest=(SLOPE[2], SLOPE[1]))
        self.features_from = len(self.items)

    def run_up(self, metres):
        """Moves everything placed after the deck `metres` further out, giving slow vehicles a longer
        flat stretch to gather speed (below 1 m/s a round counts as come to rest)."""
        for item in self.items[self.features_from:]:
            item["position"][0] = r(item["position"][0] + metres)
        self.shift = metres

    def block(self, stem, x, bottom, w, h, colour, edge=None, rest=True, friction=0.6, bounciness=0.0, order=ORDER_COURSE + 2,
              stripes=False, drawn=None):
        """A static block standing with its foot at `bottom`, centred on x; `drawn` gives the shapes
        of a block that is drawn as what it is rather than as a box (its collider stays the box)."""
        edge = edge or darker(colour)
        shapes = drawn or [box((0, h / 2), (w, h), edge),
                           box((0, h / 2), (max(w - 0.14, 0.05), max(h - 0.14, 0.05)), colour)]
        if stripes:
            shapes += hazard_band(-w / 2, w / 2, h - min(0.4, h * 0.3), h, 0.22)
        pic = self.picture("%s_%s_%s" % (stem.lower(), fmt(w), fmt(h)), sprite(shapes))
        collider = solid_box((w, h), (0, h / 2), friction)
        if bounciness:
            collider["bounciness"] = bounciness
        self.items.append(ground(self.name(stem), (x, bottom), [collider, sprite_renderer(pic, order)],
                                 [rest_area_box(w, h)] if rest else None))

    def wedge(self, stem, x, points, planks=4, rest=None, bottom=0.0):
        """A static convex wedge (points local to its foot at (x, bottom)), drawn as timber."""
        pic = self.picture(stem.lower() + "_" + str(len(self.pictures)), wedge_picture(points, planks))
        self.items.append(map0.wedge(self.name(stem), x, points, pic, rest, bottom))

    def slab(self, stem, a, b, thickness, colour, rest=True, friction=0.6):
        """A static sloped slab from a to b (world points, upper edge), as a four-cornered polygon."""
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        nx, ny = dy / length * thickness, -dx / length * thickness
        if ny > 0:
            nx, ny = -nx, -ny
        pts = [(0, 0), (dx, dy), (dx + nx, dy + ny), (nx, ny)]
        pic = self.picture("%s_%d" % (stem.lower(), len(self.pictures)),
                           sprite([polygon(pts, darker(colour)), polygon(inset(pts, 0.07), colour)]))
        self.items.append(ground(self.name(stem), a, [solid_polygon(pts, friction), sprite_renderer(pic, ORDER_COURSE + 1)],
                                 [rest_area_along((0, 0), (dx, dy))] if rest else None))

    def hillside(self, a, b, below, bottom, colour):
        """The ground under a slab from a to b: from `below` under its top edge down to the floor."""
        pts = [(0, 0), (b[0] - a[0], 0), (b[0] - a[0], b[1] - below - bottom), (0, a[1] - below - bottom)]
        pic = self.picture("hillside_%d" % len(self.pictures), sprite([polygon(pts, colour)]))
        self.items.append(ground(self.name("Hillside"), (a[0], bottom), [solid_polygon(pts), sprite_renderer(pic, ORDER_COURSE)]))

    def bumper(self, x, y, radius, colour, bounciness=0.9):
        pic = self.picture("bumper_%s" % fmt(radius), sprite([circle((0, 0), radius, darker(colour)),
                                                            circle((0, 0), radius * 0.82, colour),
                                                            circle((0, 0), radius * 0.45, "#FFFFFF"),
                                                            circle((0, 0), radius * 0.3, colour)]))
        self.items.append(ground(self.name("Bumper"), (x, y), [
            {"type": "CircleCollider", "radius": r(radius), "friction": 0.2, "bounciness": bounciness},
            sprite_renderer(pic, ORDER_COURSE + 3)]))

    # ---- loose props
    def crate(self, x, y, size=1.0, mass=6):
        pic = self.picture("crate_%s" % fmt(size), crate_picture(size))
        self.items.append(map0.crate(self.name("Crate"), x, y, pic, size, mass))

    def tyre(self, x, y, radius=0.45, mass=4):
        pic = self.picture("tyre_%s" % fmt(radius), tyre_picture(radius))
        self.items.append(map0.tyre(self.name("Tyre"), x, y, pic, radius, mass))

    def beam(self, x, y, w, h, colour, mass=10, rotation=0):
        pic = self.picture("beam_%s_%s" % (fmt(w), fmt(h)), sprite([box((0, 0), (w, h), darker(colour)),
                                                                    box((0, 0), (w - 0.1, h - 0.1), colour)]))
        self.items.append(obj(self.name("Beam"), (x, y), [{"type": "Rigidbody", "mass": mass},
                                                           solid_box((w, h), friction=0.6),
                                                           sprite_renderer(pic, ORDER_PROPS)],
                              [rest_on_prop({"type": "BoxCollider", "size": pt((w + REST_DEPTH, h + REST_DEPTH))})],
                              tag="PLATFORM", rotation=rotation))

    def scenery(self, stem, x, y, pic, order=ORDER_SCENERY):
        key = self.picture(stem.lower(), pic)
        self.items.append(obj(self.name(stem), (x, y), [sprite_renderer(key, order)]))

    def flag(self, x, y=0.0):
        self.scenery("FinishFlag", x, y, map0.flag_picture(), ORDER_SCENERY + 5)
        self.finish = self.items[-1]

    def template(self, center, size_cam):
        check_bottom, check_height = getattr(self, "check", (0.0, 2.6))
        x0 = DECK_X0 + DECK_W + 1.5
        x1 = self.floor_right
        check = map0.check_end(x0, x1, check_bottom, check_height)
        root_name = "Course%d" % self.index
        # The overview spans the deck to the finish flag at least, at the 16:9 view.
        left, right = DECK_X0 - 2.0, self.finish["position"][0] + 4.0
        size_cam = max(size_cam, (right - left) / 2 / (16.0 / 9.0))
        floor = getattr(self, "check", (0.0, 0.0))[0]
        center = ((left + right) / 2, max(center[1], floor + 0.62 * size_cam))  # the floor low in the view
        root = obj(root_name, children=[backdrop(self.theme)] + self.items + [check, obj("Center", center)])
        root["behaviours"] = [{"type": "MapConfigScript", "_Center": root_name + "/Center", "sizeCam": size_cam}]
        return common.template(root)


def fmt(v):
    return ("%g" % v).replace(".", "p").replace("-", "m")


def darker(colour, f=0.72):
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x * f) for x in c)


STEEL, STEEL_DARK, CONCRETE, WOOD, RED, YELLOW, ICE = "#56677A", "#3E4B5A", "#A7B1B8", "#C98A4B", "#D8483B", "#F4C430", "#CFE8F5"


# ---------------------------------------------------------------- the maps

def crate_stack(c, x):
    """Three loose crates just past a kicker, where a vehicle that tips off it lands."""
    for dx, y in ((0, 0.5), (1.05, 0.5), (0.52, 1.5)):
        c.crate(x + dx, y)


def course_template(slot):
    """The name of the course template of the map in `slot`, as the round scene's map list holds it."""
    return "maps/Course%d" % slot


def wrapped(index, theme, center, size_cam):
    """The course template of a map whose ground is a template of its own, maps/MapN: the ground,
    the theme's sky and the overview's framing."""
    root_name = "Course%d" % index
    root = obj(root_name, children=[backdrop(theme), {"name": "Course", "template": "maps/Map%d" % index},
                                    obj("Center", center)])
    root["behaviours"] = [{"type": "MapConfigScript", "_Center": root_name + "/Center", "sizeCam": size_cam}]
    return common.template(root)


def yard(index):
    """0 后院: the yard of map0.py under the meadow's sky."""
    return wrapped(index, "meadow", (50, 16), 30), {}


def ski_jump(index):
    """1 跳台滑雪: down an icy in-run off the deck, a lip that throws the figure up over a pit, a long
    landing hill and a fence of snow walls at the bottom."""
    c = Course(index, "snow", 140)
    pit = -3.0  # between the lip and the tower: who falls short of the tower drops in hard
    c.add_floor(y=pit)
    c.ground_block("Slopeside", FLOOR_LEFT, 19.0, pit, 0.0)
    c.ground_block("Hillfoot", 24.0, 140.0, pit, 0.0)
    c.add_end_walls(bottom=pit)
    c.add_deck(slope=False)
    c.slab("Inrun", (DECK_X0 + DECK_W, DECK_TOP), (14.0, 0.4), 0.6, ICE, friction=0.35)
    c.wedge("Lip", 14.0, [(0, 0), (5.0, 0), (5.0, 1.8)], planks=3, rest=((0, 0), (5.0, 1.8)))
    c.wedge("Knoll", 30.0, [(0, 0), (8.0, 0), (0, 5.5)], planks=4, rest=((0, 5.5), (8.0, 0)))
    c.block("Tower", 27.0, 0, 6.0, 5.5, "#E8F0F8", rest=True)
    c.slab("Landing", (38.0, 0.01), (62.0, 0.01), 0.3, ICE, friction=0.08)
    c.block("Fence", 64.0, 0, 1.0, 3.6, "#D8483B", stripes=True)
    for x in (70, 76, 82):
        c.block("SnowWall", x, 0, 1.6, 2.0 + (x - 70) * 0.15, "#FFFFFF", edge="#B8C7D6")
    for x in (6, 46, 62, 100):
        c.scenery("Pine", x, 0, pine_picture(4.5))
    c.flag(110)
    c.check = (pit, -pit + 2.6)
    return c.template((55, 14), 32), c.pictures


def staircase(index):
    """2 阶梯: off the terrace and down a long flight of steps into the street, a planter and a shop
    front at the bottom."""
    c = Course(index, "city", 130)
    bottom = -6.0
    c.add_floor(y=bottom, name="Street")
    c.ground_block("Terrace", FLOOR_LEFT, 9.0, bottom, 0.0)
    c.add_end_walls(bottom=bottom)
    c.add_deck()
    steps = 12
    for i in range(steps):
        top = -(i + 1) * (-bottom) / steps
        c.block("Step", 9.75 + i * 1.5, bottom, 1.5, top - bottom + 0.01, "#C3CBD1")
    c.block("Planter", 34.0, bottom, 2.4, 1.2, "#7F8A92")
    for x in (33.2, 34.8):
        c.tyre(x, bottom + 1.2 + 0.45)
    c.block("ShopFront", 44.0, bottom, 1.2, 4.0, "#8E7D9C", stripes=True)
    c.flag(60, bottom)
    c.check = (bottom, -bottom + 2.6)
    return c.template((30, 2), 20), c.pictures


def canyon(index):
    """3 峡谷: the desert floor breaks off into a deep canyon; a mesa waits on the far side and the
    canyon's bottom is strewn with rocks."""
    c = Course(index, "desert", 150)
    c.add_floor(y=-12.0, name="CanyonFloor")
    c.ground_block("Rim", FLOOR_LEFT, 20.0, -12.0, 0.0)
    c.ground_block("FarRim", 60.0, 150.0, -12.0, 0.0)
    c.add_end_walls(bottom=-12.0)
    c.add_deck()
    c.wedge("Kicker", 12.0, [(0, 0), (8.0, 0), (8.0, 3.0)], planks=4, rest=((0, 0), (8.0, 3.0)))
    for i, (x, w, h) in enumerate(((26, 2.2, 2.0), (33, 3.0, 3.5), (41, 1.8, 1.4), (48, 2.6, 2.8), (55, 2.0, 1.6))):
        c.block("Rock", x, -12.0, w, h, "#B8834E")
    c.block("Mesa", 70.0, 0, 8.0, 4.0, "#C0804F")
    c.block("Cactus", 84.0, 0, 0.6, 2.6, "#4E8A3C", rest=False)
    c.flag(100)
    c.check = (-12.0, 14.6)
    return c.template((45, 2), 28), c.pictures


def loop(index):
    """4 环形: a loop-the-loop of timber segments off a long ramp; who flies through lands on a
    row of hay bales."""
    c = Course(index, "autumn", 120)
    c.add_floor()
    c.add_end_walls()
    c.add_deck()
    cx, rad, seg, th = 30.0, 6.0, 20, 0.5
    cy = rad + 0.05
    for i in range(seg):
        a0 = math.radians(-90 + i * 360 / seg - 8)
        a1 = math.radians(-90 + (i + 1) * 360 / seg - 8)
        if i in (0, seg - 1):
            continue  # the loop's mouth
        p0 = (cx + rad * math.cos(a0), cy + rad * math.sin(a0))
        p1 = (cx + rad * math.cos(a1), cy + rad * math.sin(a1))
        q0 = (cx + (rad + th) * math.cos(a0), cy + (rad + th) * math.sin(a0))
        q1 = (cx + (rad + th) * math.cos(a1), cy + (rad + th) * math.sin(a1))
        local = [(0, 0), (p1[0] - p0[0], p1[1] - p0[1]), (q1[0] - p0[0], q1[1] - p0[1]), (q0[0] - p0[0], q0[1] - p0[1])]
        pic = c.picture("loop_%d" % i, sprite([polygon(local, "#9C6533"), polygon(inset(local, 0.06), WOOD)]))
        c.items.append(ground(c.name("Loop"), p0, [solid_polygon(local, 0.4), sprite_renderer(pic, ORDER_COURSE + 1)]))
    for i in range(5):
        c.block("Hay", 46.0 + i * 1.5, 0, 1.4, 1.0, "#E6C35C", edge="#B8963A")
    c.block("Hay", 46.75, 1.0, 1.4, 1.0, "#E6C35C", edge="#B8963A")
    c.block("Barn", 58.0, 0, 1.2, 3.6, "#B8483B", stripes=True)
    c.flag(80)
    c.run_up(7.0)
    return c.template((34, 10), 20), c.pictures


def pinball(index):
    """5 弹珠墙: a night wall of bumpers that bat the figure about, with a slanted flipper board."""
    c = Course(index, "neon", 110)
    c.add_floor()
    c.add_end_walls()
    c.add_deck()
    c.wedge("Kicker", 12.0, [(0, 0), (6.0, 0), (6.0, 1.5)], planks=3, rest=((0, 0), (6.0, 1.5)))
    colours = ["#FF4FA3", "#4FD8FF", "#FFE14F", "#7CFF6B"]
    for row in range(5):
        for col in range(5):
            x = 24.0 + col * 3.2 + (1.6 if row % 2 else 0)
            y = 2.5 + row * 2.8
            c.bumper(x, y, 0.7, colours[(row + col) % 4])
    c.block("Backboard", 42.5, 0, 1.0, 16.0, "#5C5C72", rest=True)
    c.slab("Flipper", (30.0, 0.9), (38.0, 0.1), 0.4, "#FF4FA3")
    c.flag(70)
    c.run_up(4.0)
    return c.template((30, 10), 18), c.pictures


def construction(index):
    """6 工地: steel girders and scaffolding, a stack of loose beams and a pile of pipes."""
    c = Course(index, "site", 130)
    c.add_floor()
    c.add_end_walls()
    c.add_deck()
    c.wedge("Ramp", 12.0, [(0, 0), (7.0, 0), (7.0, 1.6)], planks=4, rest=((0, 0), (7.0, 1.6)))
    for i, x in enumerate((24, 30, 36)):
        c.block("Column", x, 0, 0.6, 7.0, STEEL, rest=False)
    c.block("Girder", 30.0, 7.0, 13.0, 0.6, "#D8483B", stripes=True)
    c.block("Girder", 27.0, 3.6, 6.6, 0.5, "#D8483B")
    for i in range(4):
        c.beam(27.0, 4.35 + i * 0.5, 5.0, 0.45, "#E0A040", mass=12)
    for i, (x, y) in enumerate(((44, 0.6), (45.25, 0.6), (46.5, 0.6), (44.62, 1.68), (45.88, 1.68), (45.25, 2.76))):
        c.tyre(x, y, radius=0.6, mass=8)
    c.block("Barrier", 56.0, 0, 0.8, 2.2, CONCRETE, stripes=True)
    c.scenery("Crane", 70.0, 0, crane_picture(), ORDER_SCENERY)
    c.flag(92)
    c.run_up(4.0)
    return c.template((40, 11), 22), c.pictures


def crate_pit(index):
    """7 箱子坑: a sunken pit filled with loose crates at the foot of a kicker."""
    c = Course(index, "farm", 120)
    c.add_floor(y=-4.0, name="PitFloor")
    c.ground_block("Yard", FLOOR_LEFT, 22.0, -4.0, 0.0)
    c.ground_block("FarYard", 42.0, 120.0, -4.0, 0.0)
    c.add_end_walls(bottom=-4.0)
    c.add_deck()
    c.wedge("Kicker", 14.0, [(0, 0), (7.0, 0), (7.0, 2.4)], planks=4, rest=((0, 0), (7.0, 2.4)))
    for row in range(3):
        for col in range(12):
            c.crate(22.9 + col * 1.6 + (0.4 if row % 2 else 0), -3.45 + row * 1.05, size=1.0, mass=5)
    c.block("Rail", 42.5, 0, 1.0, 1.2, YELLOW, stripes=True)
    c.flag(64)
    c.check = (-4.0, 6.6)
    return c.template((32, 5), 18), c.pictures


def downhill(index):
    """8 长下坡: the longest course: a hillside falling away over a hundred metres with bumps,
    a jump and a wall of hay at the bottom."""
    c = Course(index, "alpine", 210)
    bottom = -26.0
    c.add_floor(y=bottom, left=FLOOR_LEFT, right=210.0, name="Valley")
    c.add_end_walls(bottom=bottom)
    c.add_deck(slope=False)
    c.ground_block("Ledge", FLOOR_LEFT, DECK_X0 + DECK_W + 0.2, bottom, 0.0)
    pts = [(DECK_X0 + DECK_W, 0.0)]
    x, y = pts[0]
    for i in range(12):
        step = 12.0
        drop = 1.3 + (0.9 if i % 3 == 1 else 0.0) + (i % 2) * 0.4
        pts.append((x + step, y - drop))
        x, y = pts[-1]
    for i, (a, b) in enumerate(zip(pts, pts[1:])):
        c.slab("Hill", (a[0], a[1]), (b[0], b[1]), 2.0, "#E8F0F8", friction=0.2)
        c.hillside(a, b, 1.9, bottom, "#C9D6E3")
    jx = pts[6][0]
    c.wedge("Jump", jx - 5.0, [(0, 0), (5.0, 0), (5.0, 2.4)], planks=3, rest=((0, 0), (5.0, 2.4)), bottom=pts[6][1] - 0.5)
    for i in range(4):
        c.block("Hay", 170.0 + i * 1.6, bottom, 1.5, 1.2, "#E6C35C", edge="#B8963A")
    for x in (20, 50, 80, 110, 140):
        c.scenery("Pine", x, top_at(pts, x), pine_picture(4.0))
    c.flag(190, bottom)
    c.check = (bottom, -bottom + 2.6)
    return c.template((95, -9), 56), c.pictures


def trampolines(index):
    """9 蹦床公园: a row of springy trampolines that bounce the figure from one to the next."""
    c = Course(index, "park", 120)
    c.add_floor()
    c.add_end_walls()
    c.add_deck()
    c.wedge("Ramp", 8.8, [(0, 0), (3.2, 0), (3.2, 1.05)], planks=2, rest=((0, 0), (3.2, 1.05)))
    for i, x in enumerate((14, 22, 30, 38, 46)):
        h = 0.8 + 0.3 * i
        c.block("Frame", x, 0, 4.0, h, "#2A9D8F", rest=False, drawn=trampoline_frame_picture(4.0, h, i))
        c.block("Bed", x, h, 3.6, 0.25, "#263442", bounciness=0.85, friction=0.3, rest=True,
                drawn=trampoline_bed_picture(3.6, 0.25))
    c.block("Cushion", 56.0, 0, 3.0, 1.4, "#E9812A", bounciness=0.2)
    c.block("Fence", 60.0, 0, 1.0, 3.6, "#D8483B", stripes=True)
    c.flag(76)
    c.run_up(4.0)
    return c.template((34, 9), 18), c.pictures


def harbour(index):
    """10 港口: stacked shipping containers on the quay, with a crane hook of crates."""
    c = Course(index, "harbour", 130)
    c.add_floor()
    c.add_end_walls()
    c.add_deck()
    c.wedge("Ramp", 12.0, [(0, 0), (8.0, 0), (8.0, 1.2)], planks=4, rest=((0, 0), (8.0, 1.2)))
    colours = ["#D8483B", "#2A6FB1", "#2A9D8F", "#E0A040"]
    stacks = [(23, 2), (29.5, 3), (36, 1), (42.5, 4), (49, 2)]
    for i, (x, n) in enumerate(stacks):
        for k in range(n):
            c.block("Container", x, k * 2.6, 6.0, 2.6, colours[(i + k) % 4])
    for i in range(3):
        c.crate(60.0 + i * 1.1, 0.5)
    c.crate(60.55, 1.5)
    c.flag(84)
    c.run_up(4.0)
    return c.template((42, 10), 22), c.pictures


def castle(index):
    """11 城堡: a drawbridge ramp over a moat of water-logged barrels, a gatehouse and towers beyond."""
    c = Course(index, "castle", 130)
    c.add_floor()
    c.add_end_walls()
    c.add_deck()
    stone = "#9AA0A6"
    c.wedge("Drawbridge", 15.0, [(0, 0), (7.0, 0), (7.0, 2.0)], planks=5, rest=((0, 0), (7.0, 2.0)))
    for i in range(4):
        c.tyre(22.6 + i * 0.95, 0.45, radius=0.45, mass=3)
    c.tyre(23.05, 1.33, radius=0.45, mass=3)
    c.block("Gatehouse", 30.0, 0, 4.0, 3.0, stone)
    for i in range(2):
        c.block("Merlon", 28.6 + i * 2.8, 3.0, 1.0, 1.0, stone)
    c.block("Tower", 40.0, 0, 4.0, 10.0, stone)
    c.block("Tower", 52.0, 0, 4.0, 6.0, stone)
    for i in range(2):
        c.block("Merlon", 38.7 + i * 2.6, 10.0, 1.0, 1.0, stone)
    c.flag(70)
    c.run_up(4.0)
    return c.template((34, 10), 20), c.pictures


def moon(index):
    """12 月球: grey craters and rock pillars under a black sky, a lander to crash into."""
    c = Course(index, "space", 140)
    c.add_floor()
    c.add_end_walls()
    c.add_deck()
    c.wedge("Ridge", 12.0, [(0, 0), (6.0, 0), (6.0, 2.2)], planks=3, rest=((0, 0), (6.0, 2.2)))
    crate_stack(c, 19.6)
    for x, w, h in ((24, 3.0, 1.2), (30, 2.0, 3.0), (37, 4.0, 1.6), (45, 2.2, 4.2), (52, 3.4, 1.0)):
        c.block("Rock", x, 0, w, h, "#8A8A94", drawn=moon_rock_picture(w, h))
    for x in (16.0, 34.0, 48.0, 70.0):
        c.scenery("Crater", x, 0, crater_picture(2.4 + (x % 3)), ORDER_PROPS - 4)
    c.scenery("Lander", 62.0, 0, lander_picture(), ORDER_PROPS - 2)
    c.block("LanderLeg", 62.0, 0, 4.0, 1.4, "#C0C4CC", rest=True)
    c.block("LanderBody", 62.0, 1.4, 2.6, 2.4, "#D9DDE1", rest=True)
    c.flag(84)
    c.run_up(4.0)
    return c.template((38, 10), 22), c.pictures


# ---------------------------------------------------------------- pictures of scenery

def pine_picture(h):
    return sprite([box((0, h * 0.12), (0.3, h * 0.24), "#6E4A2E"),
                   polygon([(-h * 0.3, h * 0.2), (h * 0.3, h * 0.2), (0, h * 0.7)], "#3F7A52"),
                   polygon([(-h * 0.24, h * 0.45), (h * 0.24, h * 0.45), (0, h * 0.92)], "#4C8D60"),
                   polygon([(-h * 0.1, h * 0.8), (h * 0.1, h * 0.8), (0, h)], "#FFFFFF")])


def crane_picture():
    shapes = [box((0, 9), (0.8, 18), "#E0A040")]
    for y in range(1, 18, 2):
        shapes.append(capsule((-0.35, y), (0.35, y + 1.6), 0.05, "#9C6533"))
    shapes += [box((-3, 18), (14, 0.7), "#E0A040"), box((-9, 17), (1.6, 1.4), "#56677A"),
               capsule((4, 18), (4, 13), 0.04, "#222222"), box((4, 12.8), (0.6, 0.5), "#222222")]
    return sprite(shapes)


PAD_COLOURS = ["#E63946", "#2A6FB1", "#F4A261", "#8E44AD", "#2A9D8F"]


def trampoline_frame_picture(w, h, i):
    """Steel legs splayed under a padded rim with springs hooked round it: the frame of a trampoline."""
    steel, pad = "#3A4250", PAD_COLOURS[i % len(PAD_COLOURS)]
    shapes = [polygon([(-w / 2 + 0.1, 0), (-w / 2 + 0.4, 0), (-w / 2 + 0.55, h - 0.3), (-w / 2 + 0.25, h - 0.3)], steel),
              polygon([(w / 2 - 0.4, 0), (w / 2 - 0.1, 0), (w / 2 - 0.25, h - 0.3), (w / 2 - 0.55, h - 0.3)], steel),
              box((0, h * 0.45), (w - 0.8, 0.12), steel),
              box((0, h - 0.2), (w, 0.4), pad), box((0, h - 0.06), (w, 0.12), blend(pad, "#FFFFFF", 0.35))]
    shapes += [box((-w / 2 + 0.3 + k * (w - 0.6) / 9, h - 0.2), (0.07, 0.3), "#D9DDE1") for k in range(10)]
    return shapes


def trampoline_bed_picture(w, h):
    """The black mat, stretched between the springs."""
    return [box((0, h / 2), (w, h), "#1B1F24"), box((0, h * 0.75), (w - 0.3, h * 0.2), "#3A4250")]


def moon_rock_picture(w, h):
    """A pale boulder with a darker shadow side and pocked with small craters."""
    outline = [(-w / 2, 0), (w / 2, 0), (w / 2, h * 0.75), (w * 0.3, h), (-w * 0.25, h), (-w / 2, h * 0.8)]
    shade = [(w * 0.1, 0), (w / 2, 0), (w / 2, h * 0.75), (w * 0.3, h), (w * 0.15, h)]
    shapes = [polygon(outline, "#B9BCC6"), polygon(shade, "#8A8A94")]
    shapes += [circle((w * (k * 0.23 - 0.3), h * (0.25 + 0.2 * (k % 3))), min(w, h) * 0.09, "#70707A") for k in range(4)]
    return shapes


def crater_picture(width):
    """A shallow crater in the moon's dust: a raised rim round a dark bowl."""
    return sprite([polygon([(-width / 2, 0), (-width * 0.38, 0.25), (width * 0.38, 0.25), (width / 2, 0)], "#C8C8D0"),
                   polygon([(-width * 0.33, 0.2), (width * 0.33, 0.2), (width * 0.2, 0.02), (-width * 0.2, 0.02)], "#5C5C66")])


def lander_picture():
    return sprite([capsule((-2, 0), (-1.2, 1.6), 0.12, "#C0C4CC"), capsule((2, 0), (1.2, 1.6), 0.12, "#C0C4CC"),
                   box((0, 2.6), (2.6, 2.4), "#D9DDE1", 0.2), box((0, 2.6), (2.2, 2.0), "#E8B84A", 0.15),
                   circle((0, 3.0), 0.45, "#2A3550"), box((0, 4.1), (0.2, 0.8), "#C0C4CC")])


def top_at(points, x):
    for a, b in zip(points, points[1:]):
        if a[0] <= x <= b[0]:
            return a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
    return points[-1][1]


# The maps built here, one row a map: its slot (its place in the round scene's map list and its
# --map number), the name on its map button (also the stem of its unlock key), its price in coins and
# the builder of its course, which is given the slot and returns the course template and its
# pictures. A round pays a few dozen coins, so each later map is a goal of many rounds. The round's
# map list, the home screen's map buttons and their pictures follow from the rows (maps.py).
MAPS = [
    (0, "后院", 0, yard),
    (1, "跳台滑雪", 1000, ski_jump),
    (2, "阶梯", 1500, staircase),
    (3, "峡谷", 2500, canyon),
    (4, "大回环", 3500, loop),
    (5, "弹珠墙", 5000, pinball),
    (6, "工地", 6500, construction),
    (7, "箱子坑", 8000, crate_pit),
    (8, "长下坡", 10000, downhill),
    (9, "蹦床公园", 12000, trampolines),
    (10, "港口", 14000, harbour),
    (11, "城堡", 16000, castle),
    (12, "月球", 18000, moon),
]


def main():
    out, _ = common.output(__file__, __doc__)
    pictures = {}
    for slot, name, _, build in MAPS:
        course, pictures_of_course = build(slot)
        out.write("templates/%s.json" % course_template(slot), course)
        ground = map0.course() if slot == 0 else None
        out.write(course_files.path(slot), course_files.course_file(slot, name, course, ground))
        pictures.update(pictures_of_course)
    out.write("sprites/courses.json", {"sprites": pictures})
    for theme, pictures_of_theme in backgrounds_by_theme().items():
        out.write("sprites/backgrounds_%s.json" % theme, {"sprites": pictures_of_theme})
    print("wrote %d courses, their pictures and the backgrounds" % len(MAPS))


if __name__ == "__main__":
    main()

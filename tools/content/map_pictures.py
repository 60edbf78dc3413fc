#!/usr/bin/env python3
"""Draws the picture of every map's button from the map's own course: content/sprites/map_pictures.json.

The maps are those of maps.py, each with its course template and the name of its picture
("map_picture_SLOT"), which its home screen button shows. Each picture is a closer look inside the
course's overview framing (its MapConfigScript's centre and camera size, at 16:9) with every sprite
of the course drawn where the course places it, in its drawing order, on the colour of the course's
sky. Shapes are turned into polygons and cut to the
frame, so nothing spills over the button. Run it again whenever a course changes, after the course
generators: it reads the content files they wrote under --out, and the committed ones for the rest.
Run: python3 tools/content/map_pictures.py [--out DIR]
"""
import math

import common
import maps
from common import framed, r

FRAME_W, FRAME_H = 16.0, 9.0
PICTURE_ZOOM, PICTURE_DROP = 0.55, 0.3
BACKGROUND_TYPES = ("bgAutomove", "BackgroundAutoScale")


def sprites(content):
    out = {}
    for name in content.listing("sprites"):
        if name.endswith(".json") and name != "map_pictures.json":
            out.update(content.read("sprites/" + name)["sprites"])
    return out


# ---------------------------------------------------------------- walking a course

class Pose:
    def __init__(self, x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0):
        self.x, self.y, self.rot, self.sx, self.sy = x, y, rot, sx, sy

    def child(self, entry):
        px, py = entry.get("position", [0, 0])
        wx, wy = self.apply((px, py))
        sx, sy = entry.get("scale", [1, 1])
        return Pose(wx, wy, self.rot + entry.get("rotation", 0.0), self.sx * sx, self.sy * sy)

    def apply(self, p):
        x, y = p[0] * self.sx, p[1] * self.sy
        c, s = math.cos(math.radians(self.rot)), math.sin(math.radians(self.rot))
        return (self.x + x * c - y * s, self.y + x * s + y * c)


def walk(content, entry, pose, out, counter, config, path):
    """Collects (order, serial, pose, sprite name, colour) of every sprite renderer below `entry`."""
    if "template" in entry:
        root = dict(content.read("templates/" + entry["template"] + ".json")["root"])
        root.update({k: v for k, v in entry.items() if k not in ("template", "overrides", "behaviours", "children")})
        root["children"] = root.get("children", []) + entry.get("children", [])
        entry = root
    behaviours = entry.get("behaviours", [])
    if any(b.get("type") in BACKGROUND_TYPES for b in behaviours):
        return
    here = pose.child(entry)
    path = path + [entry["name"]]
    for b in behaviours:
        if b.get("type") == "SpriteRenderer" and b.get("sprite") and b.get("enabled", True):
            counter[0] += 1
            out.append((b.get("sortingOrder", 0), counter[0], here, b["sprite"], b.get("color")))
        if b.get("type") == "MapConfigScript":
            config["center_path"] = b["_Center"]
            config["size"] = b["sizeCam"]
    config.setdefault("points", {})["/".join(path)] = (here.x, here.y)
    for c in entry.get("children", []):
        walk(content, c, here, out, counter, config, path)


def sky_colour(content, template_name, library):
    """The colour at the top of the course's own sky picture, or a plain blue."""
    root = content.read("templates/" + template_name + ".json")["root"]
    stack = [root]
    while stack:
        e = stack.pop()
        for b in e.get("behaviours", []):
            if b.get("type") == "SpriteRenderer" and b.get("sprite", "").endswith("_sky"):
                shapes = library[b["sprite"]]["shapes"]
                return shapes[len(shapes) * 2 // 3]["color"]
        stack.extend(e.get("children", []))
    return "#9ED4F0"


# ---------------------------------------------------------------- shapes to polygons

def outline(shape):
    kind = next(k for k in shape if k != "color")
    g = shape[kind]
    if kind == "polygon":
        return [tuple(p) for p in g]
    if kind == "circle":
        return arc(g["center"], g["radius"], 0, 360, 16)
    if kind == "capsule":
        (ax, ay), (bx, by), rad = g["a"], g["b"], g["radius"]
        ang = math.degrees(math.atan2(by - ay, bx - ax))
        return arc((bx, by), rad, ang - 90, ang + 90, 6) + arc((ax, ay), rad, ang + 90, ang + 270, 6)
    cx, cy = g["center"]
    w, h = g["size"]
    return [(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)]


def arc(c, rad, a0, a1, n):
    return [(c[0] + rad * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + rad * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + (0 if a1 - a0 >= 360 else 1))]


def clip(points, x0, y0, x1, y1):
    """Sutherland-Hodgman against an axis-aligned rectangle; the input is convex, so is the output."""
    def cut(pts, inside, meet):
        out = []
        for i in range(len(pts)):
            p, q = pts[i - 1], pts[i]
            if inside(q):
                if not inside(p):
                    out.append(meet(p, q))
                out.append(q)
            elif inside(p):
                out.append(meet(p, q))
        return out

    def at_x(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    def at_y(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    for inside, meet in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                         (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        points = cut(points, inside, meet)
        if not points:
            return []
    return points


def area(points):
    return abs(sum(points[i - 1][0] * points[i][1] - points[i][0] * points[i - 1][1] for i in range(len(points)))) / 2


def tint(colour, by):
    if not by or by.upper() in ("#FFFFFF", "#FFFFFFFF"):
        return colour
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(by[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x * y / 255) for x, y in zip(a, b)) + colour[7:9]


def picture(content, template_name, library):
    placed, config = [], {}
    walk(content, {"name": "Map", "template": template_name}, Pose(), placed, [0], config, [])
    root_name = content.read("templates/" + template_name + ".json")["root"]["name"]
    cx, cy = config["points"]["Map/" + config["center_path"].replace(root_name, "", 1).lstrip("/")] \
        if config["center_path"] != root_name else config["points"]["Map"]
    # A closer look than the overview itself, a little below its centre, where the course is.
    half_h = config["size"] * PICTURE_ZOOM
    cy -= config["size"] * PICTURE_DROP
    k = FRAME_H / (2 * half_h)
    x0, y0, x1, y1 = -FRAME_W / 2, -FRAME_H / 2, FRAME_W / 2, FRAME_H / 2
    shapes = [{"polygon": [[x0, y0], [x1, y0], [x1, y1], [x0, y1]], "color": sky_colour(content, template_name, library)}]
    for order, serial, pose, name, colour in sorted(placed, key=lambda p: (p[0], p[1])):
        for shape in library[name]["shapes"]:
            world = [pose.apply(p) for p in outline(shape)]
            local = [((x - cx) * k, (y - cy) * k) for x, y in world]
            cut = clip(local, x0, y0, x1, y1)
            if len(cut) >= 3 and area(cut) > 1e-4:
                shapes.append({"polygon": [[r(x), r(y)] for x, y in cut], "color": tint(shape["color"], colour)})
    return framed((FRAME_W, FRAME_H), shapes)


def main():
    content, _ = common.output(__file__, __doc__)
    library = sprites(content)
    out = {}
    for m in maps.every_map():
        out[m.picture] = picture(content, m.course, library)
    content.write("sprites/map_pictures.json", {"sprites": out})
    print("drew %d map pictures" % len(out))


if __name__ == "__main__":
    main()

"""What every content generator shares: where it writes, how it writes, and the builders of the
pieces content files are made of.

- Output: the command line every generator takes (--out DIR, default the repository's content/;
  --debug-out DIR for pictures and scenes that are only for looking at) and the writing of files
  under it: floats rounded, -0 made 0, compact stable JSON, and a top-level "generator" key naming
  the script that wrote the file (the loaders accept that one extra key).
- Picture shapes (box, circle, capsule, polygon) and pictures (sprite, framed) in sprite units.
- Scene objects and behaviours (obj, sprite_renderer, colliders).
- Interface pieces (rect, image, text, node, label, call) and the dialog card with its header.
"""
import argparse
import json
import math
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(REPO, "content")
DEBUG_OUT = os.path.join(REPO, "build", "content-debug")
MARKER = "generator"
PLACES = 4
WIDTH = 118


# ---------------------------------------------------------------- numbers

def r(v):
    return round(v, PLACES)


def pt(p):
    return [r(p[0]), r(p[1])]


def rounded(value):
    """The value with every float rounded to PLACES decimals (and no negative zero)."""
    if isinstance(value, float):
        v = round(value, PLACES)
        return 0.0 if v == 0 else v
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [rounded(v) for v in value]
    return value


# ---------------------------------------------------------------- writing

def dumps(value, indent=0):
    """Compact JSON: anything that fits on one line stays on one line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def arguments(doc):
    """The command line of a generator; a generator may add options of its own before parsing."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=CONTENT, metavar="DIR",
                        help="write the content files under DIR, as under content/ (default: content/)")
    parser.add_argument("--debug-out", default=DEBUG_OUT, metavar="DIR",
                        help="write files only meant for looking at under DIR (default: build/content-debug/)")
    return parser


class Output:
    """The files of one generator: content under --out, things to look at under --debug-out."""

    def __init__(self, script, args):
        self.dir = args.out
        self.debug_dir = args.debug_out
        self.generator = os.path.relpath(os.path.abspath(script), REPO).replace(os.sep, "/")
        self.written = []

    def write(self, relative, doc):
        """Writes a content file at `relative` (a path as under content/), marked as this generator's."""
        self._save(os.path.join(self.dir, relative), dict({MARKER: self.generator}, **doc))
        self.written.append(relative)

    def write_debug(self, relative, doc):
        path = os.path.join(self.debug_dir, relative)
        self._save(path, doc)
        return path

    def read(self, relative):
        """A content file as this run sees it: the one written under --out, else the committed one."""
        for folder in (self.dir, CONTENT):
            path = os.path.join(folder, relative)
            if os.path.exists(path):
                with open(path) as f:
                    return json.load(f)
        raise SystemExit("no content file %s under %s or %s" % (relative, self.dir, CONTENT))

    def listing(self, folder):
        """The file names in a content folder, those written under --out and the committed ones."""
        names = set()
        for root in (self.dir, CONTENT):
            path = os.path.join(root, folder)
            if os.path.isdir(path):
                names.update(os.listdir(path))
        return sorted(names)

    @staticmethod
    def _save(path, doc):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(dumps(rounded(doc)) + "\n")


def output(script, doc, add_options=None):
    """Parses a generator's command line; returns its Output and the parsed options."""
    parser = arguments(doc)
    if add_options:
        add_options(parser)
    args = parser.parse_args()
    return Output(script, args), args


# ---------------------------------------------------------------- picture shapes

def box(center, size, color, radius=0.0):
    s = {"box": {"center": pt(center), "size": pt(size)}, "color": color}
    if radius > 0:
        s["box"]["radius"] = r(min(radius, size[0] / 2, size[1] / 2))
    return s


def circle(center, radius, color):
    return {"circle": {"center": pt(center), "radius": r(radius)}, "color": color}


def capsule(a, b, radius, color):
    return {"capsule": {"a": pt(a), "b": pt(b), "radius": r(radius)}, "color": color}


def convex(points):
    n = len(points)
    signs = set()
    for i in range(n):
        (x0, y0), (x1, y1), (x2, y2) = points[i], points[(i + 1) % n], points[(i + 2) % n]
        c = (x1 - x0) * (y2 - y1) - (y1 - y0) * (x2 - x1)
        if abs(c) > 1e-9:
            signs.add(c > 0)
    return len(signs) == 1


def polygon(points, color):
    """A convex polygon; the sprite loader takes no other."""
    if len(points) < 3 or not convex(points):
        raise ValueError("not a convex polygon of 3 or more points: %r" % (points,))
    return {"polygon": [pt(p) for p in points], "color": color}


def inset(points, d, centre=None):
    """The points moved `d` towards `centre` (the points' average unless given)."""
    if centre is None:
        centre = (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))
    out = []
    for x, y in points:
        vx, vy = centre[0] - x, centre[1] - y
        length = math.hypot(vx, vy) or 1
        out.append((x + vx / length * d, y + vy / length * d))
    return out


def sprite(shapes):
    """A picture whose rectangle, centred on the pivot, holds every shape."""
    xs, ys = [0.01], [0.01]
    for s in shapes:
        kind = next(k for k in s if k != "color")
        g = s[kind]
        if kind == "polygon":
            for p in g:
                xs.append(abs(p[0]))
                ys.append(abs(p[1]))
        elif kind == "box":
            xs.append(abs(g["center"][0]) + g["size"][0] / 2)
            ys.append(abs(g["center"][1]) + g["size"][1] / 2)
        elif kind == "circle":
            xs.append(abs(g["center"][0]) + g["radius"])
            ys.append(abs(g["center"][1]) + g["radius"])
        else:
            for p in (g["a"], g["b"]):
                xs.append(abs(p[0]) + g["radius"])
                ys.append(abs(p[1]) + g["radius"])
    return {"size": [r(2 * max(xs)), r(2 * max(ys))], "shapes": shapes}


def framed(size, shapes):
    """A picture on a rectangle of its own size (shapes may reach beyond it or fall short)."""
    return {"size": pt(size), "shapes": shapes}


# ---------------------------------------------------------------- scene objects

def obj(name, position=None, behaviours=None, children=None, tag=None, layer=None, rotation=None, active=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = pt(position)
    if rotation:
        o["rotation"] = r(rotation)
    if behaviours:
        o["behaviours"] = behaviours
    if children:
        o["children"] = children
    return o


def template(root):
    return {"root": root}


def sprite_renderer(name, order):
    return {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}


def solid_box(size, offset=(0, 0), friction=0.6):
    return {"type": "BoxCollider", "size": pt(size), "offset": pt(offset), "friction": friction}


def solid_polygon(points, friction=0.6):
    return {"type": "PolygonCollider", "points": [pt(p) for p in points], "friction": friction}


def trigger_box(size, offset=None):
    b = {"type": "BoxCollider", "isTrigger": True, "size": pt(size)}
    if offset is not None:
        b["offset"] = pt(offset)
    return b


# The interface sounds: the clip of each of the sound manager's slots.
INTERFACE_CLIPS = {"MusicSound": "music", "AnimateSound": "animate", "AnimateSoundEnd": "animate_end",
                   "SuccessSound": "success", "ClickBtn": "click", "Camera": "camera", "UnlockMap": "unlock",
                   "Bomb": "explosion"}


def sound_music_manager(players, buttons=None):
    """The music and interface sounds, played by the SoundPlayers at `players` (paths, one a slot)."""
    b = {"type": "SoundMusicManager"}
    if buttons:
        b["btns"] = buttons
    b["ads"] = players
    b.update(INTERFACE_CLIPS)
    return b


# ---------------------------------------------------------------- interface pieces

def rect(anchor=(0.5, 0.5), size=(100, 100), pivot=None, anchor_max=None):
    t = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "size": list(size)}
    if pivot:
        t["pivot"] = list(pivot)
    return t


def fill():
    """A rectangle over the whole of its parent."""
    return rect((0, 0), (0, 0), anchor_max=(1, 1))


def image(color=None, sprite=None, radius=0, raycast=True, **extra):
    img = {"type": "Image"}
    if sprite:
        img["sprite"] = sprite
    if color:
        img["color"] = color
    if radius:
        img["cornerRadius"] = radius
    if not raycast:
        img["raycastTarget"] = False
    img.update(extra)
    return img


def text(value, size=32, color="#FFFFFF", align="center", **extra):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "align": align, "verticalAlign": "middle"}
    t.update(extra)
    return t


def node(name, behaviours, children=None, position=None, active=True, rotation=None):
    """An interface object; a position of (0, 0) and no rotation are left out."""
    n = {"name": name}
    if not active:
        n["active"] = False
    if position is not None and tuple(position) != (0, 0):
        n["position"] = list(position)
    if rotation:
        n["rotation"] = rotation
    n["behaviours"] = behaviours
    if children:
        n["children"] = children
    return n


def label(name, value, size, box, color="#FFFFFF", position=None, anchor=(0.5, 0.5), align="center", **extra):
    """A line of text in a box of its own."""
    return node(name, [rect(anchor, box), text(value, size, color, align, **extra)], position=position)


def call(target, handler, arg=None):
    c = {"target": target, "handler": handler}
    if arg is not None:
        c["arg"] = arg
    return c


# The interface palette: ink and cards, the gold of headers and coins, the go and the back buttons,
# and the veil behind a dialog.
INK, GOLD, GREEN, BLUE, DIM = "#263442", "#F4C430", "#5FAE3E", "#3E7CB1", "#0B1621B8"


def celebration(size, caption):
    """What a card shows the moment its map or vehicle is bought or drawn: a gold glow over it and
    a banner with `caption` that pops in at its top, fading away on real time. The card's behaviour
    switches it on and resets its animator; the animation switches it off again."""
    w, h = size
    controller = {
        "parameters": {},
        "states": [{"name": "Pop", "clip": "pop", "next": "Gone"}, {"name": "Gone", "clip": "gone"}],
        "transitions": [],
        "clips": {
            "pop": {"length": 1.8, "tracks": [
                {"property": "alpha", "keys": [[0, 0], [0.12, 1], [1.3, 1], [1.8, 0]]},
                {"target": "Banner", "property": "scale", "curve": "smooth",
                 "keys": [[0, [0.4, 0.4]], [0.25, [1.15, 1.15]], [0.4, [1, 1]]]}]},
            "gone": {"tracks": [{"property": "active", "curve": "step", "keys": [[0, False]]}]},
        },
    }
    return node("Celebrate", [fill(), {"type": "CanvasGroup", "alpha": 0},
                              {"type": "Animator", "unscaledTime": True, "controller": controller}], [
        node("Glow", [fill(), image("#F4C43059", radius=20, raycast=False)]),
        node("Banner", [rect((0.5, 1), (min(w - 20, 220), 48), (0.5, 0.5)), image(GOLD, radius=24, raycast=False)], [
            node("Label", [fill(), text(caption, 30, INK)])], position=(0, -30)),
    ], active=False)


def dim_backdrop():
    """The behaviours of a panel that darkens everything behind it and takes its clicks."""
    return [fill(), image(DIM)]


def card(size, title, children, header_colour=GOLD, header_height=70, title_size=42, header_gap=40, top=16):
    """A dialog card: a rounded panel with a coloured header across its top holding its title."""
    return node("Card", [rect((0.5, 0.5), size), image(INK, radius=28)], [
        node("Header", [rect((0.5, 1), (size[0] - header_gap, header_height), pivot=(0.5, 1)),
                        image(header_colour, radius=20, raycast=False)],
             [node("Title", [fill(), text(title, title_size, INK)])], position=(0, -top)),
    ] + children)

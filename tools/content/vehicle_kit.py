"""What the vehicle generators share: picture shapes, the seated figure's pose solver and the
builders of the vehicle, part, wheel and rider templates.

A vehicle is written in its own root frame: x forward (the course runs to +x), y up, the origin
on the ground under the vehicle, so the roster spawns every vehicle with its wheels on the deck.
"""
import math

import figure_templates as fig

# ---------------------------------------------------------------- numbers and shapes


def r(v):
    return round(v, 4)


def pt(p):
    return [r(p[0]), r(p[1])]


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
    assert 3 <= len(points) <= 16 and convex(points), ("not a convex polygon", points)
    return {"polygon": [pt(p) for p in points], "color": color}


def ring(center, outer, inner, color, fill):
    return [circle(center, outer, color), circle(center, inner, fill)]


def arc_band(center, radius, width, a0, a1, color, steps=6):
    """A curved band (a fender) from angle a0 to a1 degrees, as convex quads."""
    out = []
    for i in range(steps):
        t0 = math.radians(a0 + (a1 - a0) * i / steps)
        t1 = math.radians(a0 + (a1 - a0) * (i + 1) / steps)
        ro, ri = radius + width / 2, radius - width / 2
        quad = [(center[0] + ri * math.cos(t0), center[1] + ri * math.sin(t0)),
                (center[0] + ro * math.cos(t0), center[1] + ro * math.sin(t0)),
                (center[0] + ro * math.cos(t1), center[1] + ro * math.sin(t1)),
                (center[0] + ri * math.cos(t1), center[1] + ri * math.sin(t1))]
        out.append(polygon(quad, color))
    return out


def bar(a, b, width, color):
    """A straight tube between two points."""
    return capsule(a, b, width / 2, color)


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


def tyre(radius, tread, rim, hub, spokes=5, rubber="#26262B", tread_color="#3A3A41", spoke_width=None, knobs=0):
    """A wheel seen from the side, drawn in the wheel's own frame so its turning shows."""
    shapes = [circle((0, 0), radius, rubber)]
    for i in range(knobs):
        a = 2 * math.pi * i / knobs
        c, s_ = math.cos(a), math.sin(a)
        w = radius * 0.16
        shapes.append(polygon([(c * (radius - 0.01) - s_ * w / 2, s_ * (radius - 0.01) + c * w / 2),
                               (c * (radius + 0.025) - s_ * w / 3, s_ * (radius + 0.025) + c * w / 3),
                               (c * (radius + 0.025) + s_ * w / 3, s_ * (radius + 0.025) - c * w / 3),
                               (c * (radius - 0.01) + s_ * w / 2, s_ * (radius - 0.01) - c * w / 2)], rubber))
    shapes += [circle((0, 0), radius - tread * 0.35, tread_color), circle((0, 0), radius - tread, rim[0])]
    inner = radius - tread - (rim[2] if len(rim) > 2 else 0.02)
    shapes.append(circle((0, 0), inner, rim[1]))
    sw = spoke_width or max(0.012, inner * 0.16)
    for i in range(spokes):
        a = 2 * math.pi * i / spokes + 0.3
        shapes.append(capsule((0, 0), (inner * 0.92 * math.cos(a), inner * 0.92 * math.sin(a)), sw / 2, rim[0]))
    shapes += [circle((0, 0), inner * 0.34, hub[0]), circle((0, 0), inner * 0.18, hub[1])]
    return shapes


# ---------------------------------------------------------------- the seated figure

PARTS = {s[0]: s for s in fig.parts()}
HAND = (0.0, -0.28)      # the grip, in the lower arm's frame
FOOT = (0.05, -0.40)     # the ball of the foot, in the lower leg's frame
ARM_CHAIN = ("armUpper", "armLower")
LEG_CHAIN = ("legUpper", "legLower")
CHEST = "spine/spine (1)/spine (2)"


def key_of(name):
    spec = PARTS[name]
    return "/".join(p for p in (spec[1], name) if p)


def frames(angles):
    """World frames (position, rotation) of every part of a pose, the pelvis at the origin."""
    out = {"": ((0.0, 0.0), angles.get("", 0.0))}

    def frame(key):
        if key in out:
            return out[key]
        name = key.split("/")[-1]
        spec = PARTS[name]
        (px, py), prot = frame(spec[1])
        lx, ly = spec[2]
        c, s_ = math.cos(math.radians(prot)), math.sin(math.radians(prot))
        out[key] = ((px + lx * c - ly * s_, py + lx * s_ + ly * c), prot + angles.get(name, 0.0))
        return out[key]

    for name in PARTS:
        frame(key_of(name))
    return out


def point_in(frame, local):
    (x, y), rot = frame
    c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (x + local[0] * c - local[1] * s_, y + local[0] * s_ + local[1] * c)


def end_point(angles, side, chain):
    effector = HAND if chain == ARM_CHAIN else FOOT
    return point_in(frames(angles)[key_of(chain[1] + "_" + side)], effector)


def solve_limb(angles, side, chain, target):
    """Bends a limb (both joints within their normal limits) so its end reaches `target`."""
    upper, lower = chain[0] + "_" + side, chain[1] + "_" + side
    lo1, hi1 = PARTS[upper][8]
    lo2, hi2 = PARTS[lower][8]
    best = None

    def score(a1, a2):
        trial = dict(angles)
        trial[upper], trial[lower] = a1, a2
        x, y = end_point(trial, side, chain)
        return math.hypot(x - target[0], y - target[1])

    step, c1, c2, span1, span2 = 4.0, (lo1 + hi1) / 2, (lo2 + hi2) / 2, (hi1 - lo1) / 2, (hi2 - lo2) / 2
    for _ in range(5):
        a1 = max(lo1, c1 - span1)
        while a1 <= min(hi1, c1 + span1):
            a2 = max(lo2, c2 - span2)
            while a2 <= min(hi2, c2 + span2):
                d = score(a1, a2)
                if best is None or d < best[0]:
                    best = (d, a1, a2)
                a2 += step
            a1 += step
        _, c1, c2 = best
        span1 = span2 = step * 2
        step /= 4
    d, a1, a2 = best
    assert d < 0.03, (side, chain, target, "out of reach by", d)
    angles[upper], angles[lower] = r(a1), r(a2)


def seat_pose(base, hands=None, feet=None, hands_far=None, feet_far=None):
    """A seat pose: `base` turns the torso and head, the limbs are bent to reach `hands` and `feet`
    (pelvis-relative; the far side reaches the same point unless told)."""
    angles = dict(base)
    for side, target in (("F", hands), ("B", hands_far or hands)):
        if target:
            solve_limb(angles, side, ARM_CHAIN, target)
    for side, target in (("F", feet), ("B", feet_far or feet)):
        if target:
            solve_limb(angles, side, LEG_CHAIN, target)
    for name, angle in angles.items():
        if name:
            lo, hi = PARTS[name][8]
            assert lo <= angle <= hi, (name, angle, "outside", (lo, hi))
    return angles


PELVIS_SHAPE = ("poly", fig.chamfered_box((0, 0), (0.30, 0.22), 0.06))


def collider_points(angles, names=None):
    """Points on the outlines of the pose's colliders (pelvis-relative), of the named parts only
    when told ("" is the pelvis)."""
    fr = frames(angles)
    out = []
    for name in [""] + list(PARTS):
        if names is not None and name not in names:
            continue
        shape = PELVIS_SHAPE if not name else PARTS[name][4]
        frame = fr[""] if not name else fr[key_of(name)]
        if shape[0] == "circle":
            c = point_in(frame, shape[2])
            out += [(c[0] + shape[1] * math.cos(a / 8 * math.pi), c[1] + shape[1] * math.sin(a / 8 * math.pi))
                    for a in range(16)]
        else:
            out += [point_in(frame, p) for p in shape[1]]
    return out


def lowest_of(angles, names=None):
    return min(p[1] for p in collider_points(angles, names))


def resting_on(x, top, angles, names=None, gap=0.01):
    """Where the pelvis goes so that the pose (or the named parts of it) rests `gap` above `top`."""
    return (x, r(top - lowest_of(angles, names) + gap))


def support_under(x, width, riders, names, thickness=0.05, gap=0.01):
    """A support (a foot rest, a deck) just below the named parts of several seat poses, each given
    as (pelvis position, angles): the lowest of them rests on it."""
    top = min(rider[0][1] + lowest_of(rider[1], rider[2] if len(rider) > 2 else names) for rider in riders) - gap
    return ("box", (width, thickness), (r(x), r(top - thickness / 2)))


FEET = ("legLower_F", "legLower_B")


def cushion(seat, angles, width, thickness=0.1, gap=0.01, names=("", "legUpper_F", "legUpper_B"), dx=0.0):
    """A seat cushion under the pelvis and thighs of a pose whose pelvis is at `seat`."""
    top = seat[1] + lowest_of(angles, names) - gap
    return ("box", (width, thickness), (r(seat[0] + dx), r(top - thickness / 2)))


def rider(angles, holds, arm_break, local_eject=None):
    """A seated figure template: the figure in the seat pose, marked as seated, its hands on
    switched-off fixed joints when it holds on."""
    doc = fig.variant(angles)
    root = doc["root"]
    movement = {"type": "PlayerMovement", "withVehicles": True, "contactRg": bool(holds)}
    if local_eject:
        movement.update({"localEject": True, "powerLocalEject": local_eject})
    behaviours = [movement]
    if holds:
        hands = ["Figure/" + CHEST + "/armUpper_" + s + "/armLower_" + s for s in ("B", "F")]
        behaviours.append({"type": "RigidbodyContact", "fixedJoint2DARM": hands, "breakForceARM": arm_break})
        for s in ("B", "F"):
            key = CHEST + "/armUpper_" + s + "/armLower_" + s
            entry = root["overrides"].setdefault(key, {})
            entry.setdefault("behaviours", []).append({"type": "FixedJoint", "enabled": False, "anchor": pt(HAND)})
    root["behaviours"] = behaviours
    return doc


# ---------------------------------------------------------------- vehicle templates

VEHICLE_LAYER = "VEHICLES"
WHEEL_DRAG = 1.5
# The eject points: the figure is pushed by their difference times its eject force for one step,
# which throws a whole figure off at about 8 m/s, up and forward of the vehicle as it stands.
EJECT = ((0.0, 1.0), (0.9, 3.4))         # rolling resistance: a vehicle whose motors are off rolls to a stop
SEAT_LAYER = "Default"   # what carries the rider: it collides with the figure while the vehicle does not


def art(name, sprite_name, order, position=(0, 0), rotation=0, active=True):
    o = {"name": name, "position": pt(position), "behaviours": [
        {"type": "SpriteRenderer", "sprite": sprite_name, "sortingOrder": order}]}
    if rotation:
        o["rotation"] = r(rotation)
    if not active:
        o["active"] = False
    return o


def collider(shape, friction, bounce=0.05, density=1.0):
    """A collider of a shape tuple: ("circle", radius[, offset]), ("box", size[, offset]) or
    ("poly", points); a trailing dict may set its density."""
    if isinstance(shape[-1], dict):
        density = shape[-1].get("density", density)
        shape = shape[:-1]
    if shape[0] == "circle":
        c = {"type": "CircleCollider", "radius": r(shape[1])}
        if len(shape) > 2:
            c["offset"] = pt(shape[2])
    elif shape[0] == "box":
        c = {"type": "BoxCollider", "size": pt(shape[1])}
        if len(shape) > 2:
            c["offset"] = pt(shape[2])
    else:
        c = {"type": "PolygonCollider", "points": [pt(p) for p in shape[1]]}
    c.update({"friction": friction, "bounciness": bounce})
    if density != 1.0:
        c["density"] = density
    return c


def shape_children(prefix, shapes, layer, friction, bounce=0.05):
    return [{"name": prefix + str(i), "layer": layer, "behaviours": [collider(s, friction, bounce)]}
            for i, s in enumerate(shapes)]


def suspension(wheel_mass, load, sag, damping=0.7):
    """A wheel joint's spring that sinks `sag` under `load` newtons (Box2D sizes the spring by the
    joined bodies' reduced mass, which is about the wheel's)."""
    k = load / sag
    frequency = math.sqrt(k / wheel_mass) / (2 * math.pi)
    return {"dampingRatio": damping, "frequency": r(frequency), "angle": 90}


class Wheel:
    def __init__(self, name, at, radius, mass, picture, break_force, mount="", driven=True, friction=1.1,
                 load=600.0, sag=0.035, order=76, bounce=0.1):
        self.name, self.at, self.radius, self.mass, self.picture = name, at, radius, mass, picture
        self.break_force, self.mount, self.driven, self.friction = break_force, mount, driven, friction
        self.load, self.sag, self.order, self.bounce = load, sag, order, bounce


class Part:
    def __init__(self, name, at, mass, shapes, pictures, break_force, anchor=(0, 0), friction=0.6,
                 breakable=True, connected=""):
        self.name, self.at, self.mass, self.shapes, self.pictures = name, at, mass, shapes, pictures
        self.break_force, self.anchor, self.friction, self.breakable = break_force, anchor, friction, breakable
        self.connected = connected


class Seat:
    """One seat pose: the rider template's pose, where its pelvis sits (vehicle frame) and whether
    its hands hold on."""

    def __init__(self, at, angles, holds=True):
        self.at, self.angles, self.holds = at, angles, holds


class Vehicle:
    def __init__(self, **kw):
        self.file = kw["file"]
        self.mass = kw["mass"]
        self.speed = kw["speed"]
        self.hull = kw["hull"]
        self.seat_shapes = kw["seat_shapes"]
        self.pictures = kw["pictures"]
        self.wheels = kw["wheels"]
        self.parts = kw.get("parts", [])
        self.seat_line = kw["seat_line"]
        self.eject = kw["eject"]
        self.seats = kw["seats"]
        self.arm_break = kw.get("arm_break", 1200)
        self.shopcart = kw.get("shopcart")
        self.chair = kw.get("chair", False)
        self.friction = kw.get("friction", 0.5)
        self.length = kw["length"]          # front and back extent, for the spawn point
        self.local_eject = kw.get("local_eject")
        self.angular_drag = kw.get("angular_drag", 0.05)


def wheel_object(v, w):
    root = v.file
    return {
        "name": w.name, "template": "vehicles/parts/Wheel", "position": pt(w.at),
        "behaviours": [
            {"type": "Rigidbody", "mass": r(w.mass)},
            {"type": "CircleCollider", "radius": r(w.radius), "friction": w.friction, "bounciness": w.bounce},
            {"type": "SpriteRenderer", "sprite": w.picture, "sortingOrder": w.order},
            {"type": "WheelScript", "wheelJoint2D": root + ("/" + w.mount if w.mount else "")},
        ],
    }


def wheel_joint(v, w, mount_at):
    root = v.file
    return {"type": "WheelJoint", "connectedBody": root + "/" + w.name,
            "anchor": pt((w.at[0] - mount_at[0], w.at[1] - mount_at[1])),
            "suspension": suspension(w.mass, w.load, w.sag), "breakForce": r(w.break_force)}


def part_object(v, p):
    root = v.file
    children = [art("art" + str(i), name, order, pos) for i, (name, order, pos) in enumerate(p.pictures)]
    children += shape_children("hull", p.shapes, VEHICLE_LAYER, p.friction)
    behaviours = [
        {"type": "Rigidbody", "mass": r(p.mass)},
        {"type": "FixedJoint", "connectedBody": root + ("/" + p.connected if p.connected else ""),
         "anchor": pt(p.anchor), "breakForce": r(p.break_force)},
    ]
    if not p.breakable:
        behaviours[1].pop("breakForce")
    o = {"name": p.name, "template": "vehicles/parts/Part", "position": pt(p.at), "behaviours": behaviours,
         "children": children}
    return o


def vehicle_template(v):
    root = v.file
    mounts = {p.name: p for p in v.parts}
    children = [art("art" + str(i), name, order, pos) for i, (name, order, pos) in enumerate(v.pictures)]
    children += shape_children("hull", v.hull, VEHICLE_LAYER, v.friction)
    children += shape_children("seat", v.seat_shapes, SEAT_LAYER, 0.9, 0.0)
    children.append({"name": "seatLine", "children": [{"name": "from", "position": pt(v.seat_line[0])},
                                                       {"name": "to", "position": pt(v.seat_line[1])}]})
    children.append({"name": "eject", "children": [{"name": "from", "position": pt(v.eject[0])},
                                                    {"name": "to", "position": pt(v.eject[1])}]})
    children.append({"name": "seats", "children": [{"name": "seat" + str(i), "position": pt(s.at)}
                                                    for i, s in enumerate(v.seats)]})
    parts = []
    for p in v.parts:
        o = part_object(v, p)
        for w in v.wheels:
            if w.mount == p.name:
                o["behaviours"].append(wheel_joint(v, w, p.at))
        parts.append(o)
    children += parts
    children += [wheel_object(v, w) for w in v.wheels]

    behaviours = [{"type": "Rigidbody", "mass": r(v.mass), "angularDrag": v.angular_drag}]
    behaviours += [wheel_joint(v, w, (0, 0)) for w in v.wheels if not w.mount]
    breakables = [root + "/" + p.name for p in v.parts if p.breakable] + [root + "/" + w.name for w in v.wheels]
    movement = {
        "type": "VehiclesMovement", "rg2d": root,
        "wheelJonit2D": [root + ("/" + w.mount if w.mount else "") for w in v.wheels if w.driven],
        "speedMotor": v.speed,
        "from_": root + "/seatLine/from", "_to": root + "/seatLine/to",
        "_CreatePlayer": root, "wheelScripts": breakables,
        "directionEject": [root + "/eject/from", root + "/eject/to"],
        "isChair": v.chair,
    }
    if v.shopcart:
        movement["ShopcartContact"] = root + "/" + v.shopcart
    behaviours.append(movement)
    behaviours.append({"type": "VehiclesCreatePlayer",
                       "_PlayerPref": ["vehicles/riders/" + v.file + str(i) for i in range(len(v.seats))],
                       "posSpawn": [root + "/seats/seat" + str(i) for i in range(len(v.seats))]})
    assert len({w.mount for w in v.wheels}) == len(v.wheels), "one wheel joint per body"
    for w in v.wheels:
        assert not w.mount or w.mount in mounts, w.mount
    return {"root": {"name": root, "layer": VEHICLE_LAYER, "behaviours": behaviours, "children": children}}


def wheel_base():
    return {"root": {"name": "Wheel", "layer": VEHICLE_LAYER, "behaviours": [
        {"type": "Rigidbody", "mass": 8, "angularDrag": WHEEL_DRAG},
        {"type": "CircleCollider", "radius": 0.3, "friction": 1.1, "bounciness": 0.1},
        {"type": "SpriteRenderer", "sprite": "vehicle_wheel_plain", "sortingOrder": 76},
        {"type": "WheelScript", "isWheel": True},
    ]}}


def part_base():
    return {"root": {"name": "Part", "layer": VEHICLE_LAYER, "behaviours": [
        {"type": "Rigidbody", "mass": 5},
        {"type": "FixedJoint", "breakForce": 20000},
        {"type": "WheelScript", "isWheel": False, "fixedJoint2D": "Part"},
    ]}}


def settled(make_pose, x, top, guess_y, names=None):
    """A pose that rests on `top` and reaches for something fixed: the pose depends on where the
    pelvis is and the pelvis on the pose, so settle them together. Returns (seat, angles)."""
    seat = (x, guess_y)
    for _ in range(4):
        angles = make_pose(seat)
        seat = resting_on(x, top, angles, names)
    return seat, make_pose(seat)


def reach(seat, base, hands=None, feet=None, hands_far=None, feet_far=None):
    """seat_pose with the targets given in the vehicle's frame, the pelvis at `seat`."""
    rel = lambda p: (p[0] - seat[0], p[1] - seat[1]) if p else None
    return seat_pose(base, rel(hands), rel(feet), rel(hands_far), rel(feet_far))


# ---------------------------------------------------------------- checks of a vehicle's seats

def shape_outline(shape):
    """A shape tuple's outline (vehicle frame), circles as 16-gons."""
    if isinstance(shape[-1], dict):
        shape = shape[:-1]
    if shape[0] == "circle":
        c = shape[2] if len(shape) > 2 else (0, 0)
        return [(c[0] + shape[1] * math.cos(a * math.pi / 8), c[1] + shape[1] * math.sin(a * math.pi / 8))
                for a in range(16)]
    if shape[0] == "box":
        c = shape[2] if len(shape) > 2 else (0, 0)
        hw, hh = shape[1][0] / 2, shape[1][1] / 2
        return [(c[0] - hw, c[1] - hh), (c[0] + hw, c[1] - hh), (c[0] + hw, c[1] + hh), (c[0] - hw, c[1] + hh)]
    return list(shape[1])


def pose_outlines(angles, at):
    """The outlines of every collider of a pose whose pelvis is at `at` (vehicle frame)."""
    fr = frames(angles)
    out = []
    for name in [""] + list(PARTS):
        shape = PELVIS_SHAPE if not name else PARTS[name][4]
        frame = fr[""] if not name else fr[key_of(name)]
        if shape[0] == "circle":
            pts = [point_in(frame, (shape[2][0] + shape[1] * math.cos(a * math.pi / 8),
                                    shape[2][1] + shape[1] * math.sin(a * math.pi / 8))) for a in range(16)]
        else:
            pts = [point_in(frame, p) for p in shape[1]]
        out.append((name or "pelvis", [(x + at[0], y + at[1]) for x, y in pts]))
    return out


def _separated(a, b):
    for poly, other in ((a, b), (b, a)):
        n = len(poly)
        for i in range(n):
            x0, y0 = poly[i]
            x1, y1 = poly[(i + 1) % n]
            nx, ny = y1 - y0, x0 - x1
            pa = [nx * x + ny * y for x, y in poly]
            pb = [nx * x + ny * y for x, y in other]
            if max(pa) < min(pb) or max(pb) < min(pa):
                return True
    return False


def _segment_hits(a, b, poly):
    """Whether the segment a-b crosses the convex polygon's outline (its start outside)."""
    n = len(poly)

    def side(p, q, r_):
        return (q[0] - p[0]) * (r_[1] - p[1]) - (q[1] - p[1]) * (r_[0] - p[0])

    for i in range(n):
        c, d = poly[i], poly[(i + 1) % n]
        if side(a, b, c) * side(a, b, d) <= 0 and side(c, d, a) * side(c, d, b) <= 0:
            return True
    return False


# The seat line must cross the rider's pelvis, torso or thighs: a hand or the head alone would let
# a slumped rider count as gone.
SEAT_LINE_PARTS = ("pelvis", "spine", "spine (1)", "spine (2)", "legUpper_F", "legUpper_B")


def check_seats(v):
    """Every seat pose clears the seat colliders, which carry it, and crosses the seat line."""
    supports = [shape_outline(s) for s in v.seat_shapes]
    for i, seat in enumerate(v.seats):
        parts = pose_outlines(seat.angles, seat.at)
        for name, outline in parts:
            for k, support in enumerate(supports):
                assert _separated(outline, support), (v.file, "seat pose", i, name, "overlaps seat collider", k)
        a, b = v.seat_line
        core = [o for name, o in parts if name in SEAT_LINE_PARTS]
        assert any(_segment_hits(a, b, o) for o in core), (v.file, "seat line misses the body of seat pose", i)


def fit(make_pose, guess, span=0.3, step=0.02):
    """The pelvis position nearest `guess` from which `make_pose(seat)` reaches all its targets.
    Returns (seat, angles)."""
    n = int(span / step)
    offsets = sorted(((i * step, j * step) for i in range(-n, n + 1) for j in range(-n, n + 1)),
                     key=lambda o: o[0] ** 2 + o[1] ** 2)
    for dx, dy in offsets:
        seat = (r(guess[0] + dx), r(guess[1] + dy))
        try:
            return seat, make_pose(seat)
        except AssertionError:
            continue
    raise AssertionError(("no seat near", guess, "reaches the targets"))

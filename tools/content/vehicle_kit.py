"""The builders of the vehicle templates: the vehicle, its breakable parts and wheels, and the
shared wheel and part templates they are made from.

A vehicle is written in its own root frame: x forward (the course runs to +x), y up, the origin
on the ground under the vehicle, so the roster spawns every vehicle with its wheels on the deck.
"""
import math

import hazards
from common import obj, pt, r, sprite_renderer

VEHICLE_LAYER = "VEHICLES"
WHEEL_DRAG = 1.5         # rolling resistance: a vehicle whose motors are off rolls to a stop
# The eject points: the figure is pushed by their difference times its eject force for one step,
# which throws a whole figure off at about 8 m/s, up and forward of the vehicle as it stands.
EJECT = ((0.0, 1.0), (0.9, 3.4))
SEAT_LAYER = "Default"   # what carries the rider: it collides with the figure while the vehicle does not


def art(name, sprite_name, order, position=(0, 0), rotation=0, active=True):
    return obj(name, position, [sprite_renderer(sprite_name, order)], rotation=rotation, active=active)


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
        self.bone_factor = kw.get("bone_factor")  # the rider's bones against the standing figure's, when not the usual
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


def wheel_smoke(v, w, mount_at):
    """Smoke behind a driven wheel, on the body that holds the wheel's joint: it plays while the
    wheel spins on the ground, with the ground probe just under the wheel's rest place."""
    holder = v.file + ("/" + w.mount if w.mount else "")
    here = holder + "/smoke_" + w.name
    return {"name": "smoke_" + w.name, "position": pt((w.at[0] - mount_at[0], w.at[1] - mount_at[1])),
            "behaviours": [{"type": "SmokeSteamManager", "wheel2D": holder, "parS": here + "/puff",
                            "transCheck": here + "/probe"}],
            "children": [{"name": "puff", "position": pt((-w.radius * 0.6, -w.radius * 0.7)),
                          "behaviours": [hazards.wheel_smoke()]},
                         {"name": "probe", "position": pt((0, -w.radius + 0.05))}]}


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
                if w.driven:
                    o["children"].append(wheel_smoke(v, w, p.at))
        parts.append(o)
    children += [wheel_smoke(v, w, (0, 0)) for w in v.wheels if w.driven and not w.mount]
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

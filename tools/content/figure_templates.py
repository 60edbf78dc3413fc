#!/usr/bin/env python3
"""Writes the figure templates under content/templates/figures/.

Figure.json is the crash-test figure standing upright: the root (pelvis) with PlayerMovement, three
spine parts, head, arms and legs, each a body on a hinge joint with a CollisionControl, its picture,
its bruise overlay and its bone picture. The pose variants build on it and only turn its parts.

A hinge's angle is measured from the pose the joint is made in, so a variant that bends a joint
also shifts that joint's limits by the bend: the anatomical range stays the same in every pose.
The pictures come from figure_sprites.py and share its measurements.
Run: python3 tools/content/figure_templates.py [--out DIR]
"""
import math

import common
from common import r

BODY = "#F2C14E"        # palette[0]: the near side and the torso
FAR_SIDE = "#C99A35"    # palette[1]: the limbs on the far side
BRUISE = "#8E1530"

FRICTION = 0.7
MASS_SCALE = 1.2   # body part masses below are relative; the figure weighs about 18 kg
BOUNCE = 0.05


def capsule_outline(length, radius, extra_bottom=0.0):
    """An 8-point outline of a capsule hanging from the origin down to -length."""
    k = 0.7071 * radius
    bottom = -length - extra_bottom
    return [[r(radius), 0], [r(k), r(k)], [r(-k), r(k)], [r(-radius), 0],
            [r(-radius), r(bottom)], [r(-k), r(bottom - k)], [r(k), r(bottom - k)], [r(radius), r(bottom)]]


def chamfered_box(center, size, cut):
    cx, cy = center
    hw, hh = size[0] / 2, size[1] / 2
    pts = [(hw, -hh + cut), (hw, hh - cut), (hw - cut, hh), (-hw + cut, hh),
           (-hw, hh - cut), (-hw, -hh + cut), (-hw + cut, -hh), (hw - cut, -hh)]
    return [[r(cx + x), r(cy + y)] for x, y in pts]


SHIN_AND_FOOT = [[-0.055, 0.04], [0.055, 0.04], [0.064, -0.3], [0.17, -0.37], [0.165, -0.435],
                 [-0.05, -0.435], [-0.064, -0.38]]

# name, parent path, local position, picture, collider, mass, sorting order, far side,
# normal limits, jump limits, maxForce (per unit of MASS_SCALE: hinge forces grow with the masses).
# Jump limits hold the launch pose while the figure flies, so that it crashes as one body and its
# joints take the blow; a broken bone lets its part go limp (normal limits) at once.
# Limits are anatomical, in degrees from standing; the spine parts' upper normal limits are written
# without the widening the body part adds itself when it is created (15, 20 and 30 degrees).
SPINE_WIDENING = {"spine": 15, "spine (1)": 20, "spine (2)": 30}


def parts():
    torso = [
        ("spine", "", (0, 0.07), "spine", ("poly", chamfered_box((0, 0.07), (0.27, 0.18), 0.05)), 1.0, 48, False,
         (-20, 25), (-6, 6), 475),
        ("spine (1)", "spine", (0, 0.14), "spine1", ("poly", chamfered_box((0, 0.07), (0.29, 0.18), 0.05)), 1.0, 51, False,
         (-15, 25), (-6, 6), 475),
        ("spine (2)", "spine/spine (1)", (0, 0.14), "chest", ("poly", chamfered_box((0, 0.12), (0.34, 0.27), 0.07)), 1.6, 54,
         False, (-15, 35), (-6, 6), 510),
        ("head", "spine/spine (1)/spine (2)", (0.01, 0.25), "head", ("circle", 0.125, (0.02, 0.19)), 0.9, 57, False,
         (-35, 35), (-10, 10), 380),
    ]
    limbs = []
    for side, far, base in (("B", True, 30), ("F", False, 60)):
        chest = "spine/spine (1)/spine (2)"
        limbs += [
            ("legUpper_" + side, "", (0, -0.06), "upperLeg", ("poly", capsule_outline(0.34, 0.075)), 0.9, base, far,
             (-35, 115), (-15, 15), 455),
            ("legLower_" + side, "legUpper_" + side, (0, -0.37), "lowerLeg", ("poly", SHIN_AND_FOOT), 0.6, base + 3, far,
             (-145, 0), (-12, 12), 410),
            ("armUpper_" + side, chest, (0, 0.19), "upperArm", ("poly", capsule_outline(0.25, 0.055)), 0.35, base + 6, far,
             (-70, 175), (-20, 20), 370),
            ("armLower_" + side, chest + "/armUpper_" + side, (0, -0.27), "lowerArm",
             ("poly", capsule_outline(0.21, 0.05, extra_bottom=0.08)), 0.25, base + 9, far, (0, 145), (-15, 15), 340),
        ]
    return torso + limbs


ROOT = "Figure"


def path_of(parent, name):
    return "/".join(p for p in (ROOT, parent, name) if p)


def collider(shape):
    kind = shape[0]
    common = {"friction": FRICTION, "bounciness": BOUNCE}
    if kind == "circle":
        return dict({"type": "CircleCollider", "radius": shape[1], "offset": list(shape[2])}, **common)
    return dict({"type": "PolygonCollider", "points": shape[1]}, **common)


def overlay(name, picture, order, color, active=True):
    return {"name": name, "active": active,
            "behaviours": [{"type": "SpriteRenderer", "sprite": picture, "color": color, "sortingOrder": order}]}


# A broken bone is the round's big moment: its x-ray is drawn larger than the part, out from the
# joint, and above every other part of the figure.
BONE_SCALE = 1.8
BONE_ORDER = 80


def x_ray(picture, order):
    bone = overlay("bone", "figure_" + picture + "_bone", BONE_ORDER + order % 20, "#FFFFFF")
    bone["scale"] = [BONE_SCALE, BONE_SCALE]
    return bone


def body_part(name, parent, local, picture, shape, mass, order, far, normal, jump, max_force):
    connected = path_of("", parent) if parent else ROOT
    lower, upper = normal
    upper -= SPINE_WIDENING.get(name, 0)
    me = path_of(parent, name)
    obj = {
        "name": name,
        "layer": "Player",
        "position": [r(local[0]), r(local[1])],
        "behaviours": [
            {"type": "Rigidbody", "mass": r(mass * MASS_SCALE)},
            collider(shape),
            {"type": "HingeJoint", "connectedBody": connected, "anchor": [0, 0], "useLimits": True,
             "limits": {"min": lower, "max": upper}},
            {"type": "SpriteRenderer", "sprite": "figure_" + picture, "color": FAR_SIDE if far else BODY,
             "sortingOrder": order},
            {"type": "CollisionControl", "SETUP": ROOT + "/palette", "HidenBody": far, "maxForce": r(round(max_force * MASS_SCALE, -1)),
             "sprStatus": me + "/status", "sprHit": me + "/bone",
             "angleNormal": [lower, upper], "angleOnJump": list(jump)},
        ],
        "children": [
            overlay("status", "figure_" + picture + "_status", order + 1, BRUISE),
            x_ray(picture, order),
        ],
    }
    if name == "head":
        obj["children"].insert(0, {"name": "spine", "behaviours": [
            {"type": "SpriteRenderer", "sprite": "figure_neck", "color": BODY, "sortingOrder": 42}]})
    return obj


def base_figure():
    table = parts()
    objects = {}
    root_children = [{"name": "palette", "behaviours": [{"type": "FileSetup", "colorNormal": [BODY, FAR_SIDE]}]}]
    for row in table:
        name, parent = row[0], row[1]
        obj = body_part(*row)
        objects[path_of(parent, name)] = obj
        if parent:
            objects[path_of("", parent)]["children"].append(obj)
        else:
            root_children.append(obj)
    root = {
        "name": ROOT,
        "layer": "Player",
        "behaviours": [
            {"type": "Rigidbody", "mass": r(1.4 * MASS_SCALE)},
            {"type": "PolygonCollider", "points": chamfered_box((0, 0), (0.30, 0.22), 0.06), "friction": FRICTION,
             "bounciness": BOUNCE},
            {"type": "SpriteRenderer", "sprite": "figure_pelvis", "color": BODY, "sortingOrder": 45},
            {"type": "PlayerMovement", "rg2d": ROOT, "rg2dchils": [path_of(s[1], s[0]) for s in table]},
        ],
        "children": root_children,
    }
    return {"root": root}


# Pose variants: the rotation of each part relative to its parent (degrees, counter-clockwise; the
# figure faces +x, so a positive hip angle swings the leg forward), and the root's own rotation.
POSES = {
    "FigureStand": {  # standing ready, feet apart so that it does not simply topple over
        "legUpper_F": 18, "legLower_F": -8, "legUpper_B": -16, "legLower_B": -4,
        "armUpper_F": 15, "armLower_F": 20, "armUpper_B": -10, "armLower_B": 15,
    },
    "FigureSprint": {  # a sprinter's start: low, leaning into the push
        "": -28,
        "spine": -8, "spine (1)": -6, "spine (2)": -6, "head": 30,
        "legUpper_F": 95, "legLower_F": -110, "legUpper_B": -10, "legLower_B": -45,
        "armUpper_F": -50, "armLower_F": 40, "armUpper_B": 60, "armLower_B": 70,
    },
    "FigureDive": {  # arms up for a superhero take-off; upright enough that a plain topple is no flip
        "": 4,
        "spine (1)": 4, "spine (2)": 6, "head": 10,
        "armUpper_F": 165, "armLower_F": 10, "armUpper_B": 150, "armLower_B": 20,
        "legUpper_F": 5, "legLower_F": -10, "legUpper_B": -15, "legLower_B": -25,
    },
    "FigureTuck": {  # a cannonball: knees to the chest, arms round the shins
        "": 15,
        "spine": -10, "spine (1)": -12, "spine (2)": -12, "head": -15,
        "legUpper_F": 105, "legLower_F": -135, "legUpper_B": 100, "legLower_B": -130,
        "armUpper_F": 55, "armLower_F": 80, "armUpper_B": 45, "armLower_B": 95,
    },
}


def variant(angles):
    table = {s[0]: s for s in parts()}
    overrides = {}
    for name, angle in angles.items():
        if not name:
            continue
        row = table[name]
        parent = row[1]
        normal_lo, normal_hi = row[8]
        jump_lo, jump_hi = row[9]
        normal_hi -= SPINE_WIDENING.get(name, 0)
        # The joint is made in this pose, so its zero is the bent angle.
        shifted = {"min": r(normal_lo - angle), "max": r(normal_hi - angle)}
        key = "/".join(p for p in (parent, name) if p)
        overrides[key] = {
            "rotation": angle,
            "behaviours": [
                {"type": "HingeJoint", "limits": shifted},
                {"type": "CollisionControl", "angleNormal": [shifted["min"], shifted["max"]],
                 "angleOnJump": [jump_lo, jump_hi]},
            ],
        }
    root = {"template": "figures/Figure", "name": ROOT}
    if angles.get(""):
        root["rotation"] = angles[""]
    root["overrides"] = overrides
    return {"root": root}


# ---------------------------------------------------------------- the launch control

DECK_TOP = 1.5   # the launch deck of every map is at this height, its front edge at x = 0.8
STAND_X = 0.0
POWER = 10500.0 * MASS_SCALE
FOOT_CLEARANCE = 0.05  # the frozen figure hovers this much above the deck, so the launch yank is no impact
# ... except the standing pose, which a plain topple from that height would already bruise.
STAND_CLEARANCE = 0.04

# pose template, marker offset from the pelvis (world), launch angle (degrees), power factor
LAUNCHES = [
    ("figures/FigureStand", (-0.04, -0.12), 38, 1.0),
    ("figures/FigureSprint", (-0.05, -0.1), 20, 1.15),
    ("figures/FigureDive", (0.0, -0.15), 52, 1.0),
    ("figures/FigureTuck", (0.0, -0.3), 45, 0.9),
]


def lowest_point(angles):
    """The lowest collider point of a pose, relative to the pelvis (the root's origin)."""
    table = {s[0]: s for s in parts()}
    frames = {"": ((0.0, 0.0), angles.get("", 0.0))}
    lowest = -0.11  # the pelvis itself

    def frame(key):
        if key in frames:
            return frames[key]
        name = key.split("/")[-1]
        row = table[name]
        (px, py), prot = frame(row[1])
        lx, ly = row[2]
        c, s_ = math.cos(math.radians(prot)), math.sin(math.radians(prot))
        here = ((px + lx * c - ly * s_, py + lx * s_ + ly * c), prot + angles.get(name, 0.0))
        frames[key] = here
        return here

    for row in table.values():
        (ox, oy), rot = frame("/".join(p for p in (row[1], row[0]) if p))
        c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        shape = row[4]
        if shape[0] == "circle":
            cx, cy = shape[2]
            lowest = min(lowest, oy + cx * s_ + cy * c - shape[1])
        else:
            for x, y in shape[1]:
                lowest = min(lowest, oy + x * s_ + y * c)
    return lowest


def launch_control():
    poses, children = [], [{"name": "transPlay", "position": [STAND_X, DECK_TOP + 1.0]}]
    for i, (template, marker, angle, factor) in enumerate(LAUNCHES):
        variant_name = template.split("/")[-1]
        angles = POSES.get(variant_name, {})
        clearance = STAND_CLEARANCE if template == "figures/FigureStand" else FOOT_CLEARANCE
        pelvis = (STAND_X, r(DECK_TOP - lowest_point(angles) + clearance))
        at = (pelvis[0] + marker[0], pelvis[1] + marker[1])
        direction = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
        name = "Pose" + str(i)
        children.append({
            "name": name,
            "position": [r(at[0]), r(at[1])],
            "behaviours": [{"type": "DirectionAddForce", "posEnd": "LaunchControl/" + name + "/end",
                            "PosStart": "LaunchControl/" + name + "/start", "power": r(POWER * factor)}],
            "children": [
                {"name": "end", "position": [r(2 * direction[0]), r(2 * direction[1])]},
                {"name": "start", "position": [r(pelvis[0] - at[0]), r(pelvis[1] - at[1])]},
                {"name": "arrow", "position": [0.3, 0], "rotation": angle, "behaviours": [
                    {"type": "SpriteRenderer", "sprite": "figure_launch_arrow", "sortingOrder": 80}]},
            ],
        })
        poses.append({"directionAddForce": "LaunchControl/" + name, "playerPref": template})
    root = {"name": "LaunchControl", "behaviours": [
        {"type": "PlayerControlManager", "durationClick": 1.2, "transPlay": "LaunchControl/transPlay", "POSE": poses}],
            "children": children}
    return {"root": root}


def main():
    out, _ = common.output(__file__, __doc__)
    for name, angles in POSES.items():
        for part, angle in angles.items():
            if not part:
                continue
            row = next(s for s in parts() if s[0] == part)
            lo, hi = row[8]
            assert lo <= angle <= hi, (name, part, angle, "outside", row[8])
    out.write("templates/figures/Figure.json", base_figure())
    for name, angles in POSES.items():
        out.write("templates/figures/%s.json" % name, variant(angles))
    out.write("templates/round/LaunchControl.json", launch_control())
    print("wrote", ", ".join(out.written))


if __name__ == "__main__":
    main()

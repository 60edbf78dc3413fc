"""The seated figure: its body parts' frames in a pose, bending arms and legs to reach a grip or a
foot rest, placing the pelvis so a pose rests on a support, the seat colliders under a pose, the
rider templates, and the checks that a vehicle's seats carry every seat pose and that its seat
line crosses each of them.
"""
import math

import figure_templates as fig
from common import pt, r

PARTS = {s[0]: s for s in fig.parts()}
HAND = (0.0, -0.28)      # the grip, in the lower arm's frame
FOOT = (0.05, -0.40)     # the ball of the foot, in the lower leg's frame
ARM_CHAIN = ("armUpper", "armLower")
LEG_CHAIN = ("legUpper", "legLower")
CHEST = "spine/spine (1)/spine (2)"


def key_of(name):
    row = PARTS[name]
    return "/".join(p for p in (row[1], name) if p)


KEYS = {name: key_of(name) for name in PARTS}


def child_frame(parent, name, angle):
    """The frame of part `name` turned by `angle` on its joint, in its parent's frame `parent`."""
    (px, py), prot = parent
    lx, ly = PARTS[name][2]
    c, s_ = math.cos(math.radians(prot)), math.sin(math.radians(prot))
    return (px + lx * c - ly * s_, py + lx * s_ + ly * c), prot + angle


def frames(angles):
    """World frames (position, rotation) of every part of a pose, the pelvis at the origin."""
    out = {"": ((0.0, 0.0), angles.get("", 0.0))}

    def frame(key):
        if key not in out:
            name = key.split("/")[-1]
            out[key] = child_frame(frame(PARTS[name][1]), name, angles.get(name, 0.0))
        return out[key]

    for name in PARTS:
        frame(KEYS[name])
    return out


def point_in(frame, local):
    (x, y), rot = frame
    c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (x + local[0] * c - local[1] * s_, y + local[0] * s_ + local[1] * c)


def solve_limb(angles, side, chain, target):
    """Bends a limb (both joints within their normal limits) so its end reaches `target`."""
    upper, lower = chain[0] + "_" + side, chain[1] + "_" + side
    lo1, hi1 = PARTS[upper][8]
    lo2, hi2 = PARTS[lower][8]
    effector = HAND if chain == ARM_CHAIN else FOOT
    # The limb's root hangs from a frame the search does not move: only its two joints turn.
    root = frames(angles)[PARTS[upper][1]]
    best = None

    def score(a1, a2):
        x, y = point_in(child_frame(child_frame(root, upper, a1), lower, a2), effector)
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
        frame = fr[""] if not name else fr[KEYS[name]]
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


# A vehicle crashes slower than an on-foot launch flies, so a seated rider's bones give way at a
# lower joint force than the standing figure's (a vehicle may soften them further).
RIDER_BONE_FACTOR = 0.6


def soften_bones(overrides, factor):
    for name, parent, *rest in fig.parts():
        key = "/".join(p for p in (parent, name) if p)
        max_force = r(round(rest[-1] * fig.MASS_SCALE * factor, -1))
        behaviours = overrides.setdefault(key, {}).setdefault("behaviours", [])
        control = next((b for b in behaviours if b["type"] == "CollisionControl"), None)
        if control is None:
            control = {"type": "CollisionControl"}
            behaviours.append(control)
        control["maxForce"] = max_force


def rider(angles, holds, arm_break, local_eject=None, bone_factor=RIDER_BONE_FACTOR):
    """A seated figure template: the figure in the seat pose, marked as seated, its hands on
    switched-off fixed joints when it holds on."""
    doc = fig.variant(angles)
    root = doc["root"]
    soften_bones(root["overrides"], bone_factor)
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
        frame = fr[""] if not name else fr[KEYS[name]]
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


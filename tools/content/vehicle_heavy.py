"""The heavy four-wheelers: the SUV, the small car, the bomb jeep and the bulldozer.

Each is seen from its near side: the far wheels peek out darker behind the body, the near wheels
turn on their wheel joints. The rear wheel hangs on the main body, the front wheel on the front end,
a part of its own welded on, so a hard enough crash takes the front end off with its wheel.
"""
from vehicle_kit import (Part, Seat, Vehicle, Wheel, arc_band, bar, box, capsule, circle, cushion, polygon, r, ring,
                         seat_pose, settled, sprite, tyre)

GLASS = "#BFE6F5"
GLASS_SEEN = "#9ED4EE55"    # the window over the rider: he shows through it
CHROME, CHROME_DARK = "#D9DEE3", "#8D979F"
RUBBER = "#26262B"
INTERIOR, INTERIOR_DARK = "#3A3F47", "#2A2E34"
LAMP, LAMP_RIM = "#FFF3B0", "#C9B458"
TAIL = "#E5483B"

# Drawing orders around the figure (its far limbs 30..41, torso 45..59, near limbs 60..71).
FAR, INSIDE, NEAR, NEAR_TOP, WHEEL = 20, 43, 75, 78, 76


def sit(seat, hands, feet, lean=8, head=-6, hips=None):
    """A driver's seat pose: the torso leaning back by `lean`, hands and feet (vehicle frame)
    reached from the pelvis at `seat`."""
    rel = lambda p: (p[0] - seat[0], p[1] - seat[1])
    base = {"": 0, "spine": lean * 0.5, "spine (1)": lean * 0.3, "spine (2)": lean * 0.2, "head": head,
            "legUpper_F": 85, "legUpper_B": 85}
    if hips:
        base.update(hips)
    return seat_pose(base, hands=rel(hands) if hands else None, feet=rel(feet) if feet else None)


def hands_up(seat, feet):
    rel = lambda p: (p[0] - seat[0], p[1] - seat[1])
    base = {"": 0, "spine": 4, "spine (1)": 2, "head": 8, "armUpper_F": 160, "armLower_F": 15,
            "armUpper_B": 150, "armLower_B": 25, "legUpper_F": 85, "legUpper_B": 85}
    return seat_pose(base, feet=rel(feet))


def hands_behind_head(seat, feet, lean=14):
    """Leaning back, hands clasped behind the head: look, no hands."""
    rel = lambda p: (p[0] - seat[0], p[1] - seat[1])
    base = {"": 0, "spine": lean * 0.5, "spine (1)": lean * 0.3, "spine (2)": lean * 0.2, "head": -10,
            "armUpper_F": 150, "armLower_F": 140, "armUpper_B": 145, "armLower_B": 140,
            "legUpper_F": 85, "legUpper_B": 85}
    return seat_pose(base, feet=rel(feet))


def prone(seat, hands, knees_bend=-20):
    """Lying on the belly, head forward, holding on in front."""
    rel = lambda p: (p[0] - seat[0], p[1] - seat[1])
    base = {"": -90, "spine": -4, "head": 34, "legUpper_F": -10, "legUpper_B": 0,
            "legLower_F": knees_bend, "legLower_B": knees_bend - 15}
    return seat_pose(base, hands=rel(hands))


# ---------------------------------------------------------------- the SUV

SUV_R = 0.42
SUV_RED, SUV_RED_DARK, SUV_RED_LIGHT = "#C8342B", "#8E231D", "#E3574B"
SUV_BLACK = "#2B2D31"


def suv_pictures():
    body = [
        # the lower body with its wheel arches, the rear cabin, the roof and the pillars round the
        # front window, through which the rider shows
        polygon([(-1.78, 0.5), (0.72, 0.5), (0.72, 1.2), (-1.78, 1.2)], SUV_RED),
        polygon([(-1.78, 1.2), (-0.6, 1.2), (-0.6, 1.8), (-1.66, 1.8), (-1.76, 1.7)], SUV_RED),
        box((-0.7, 1.75), (1.9, 0.1), SUV_RED),
        polygon([(0.44, 1.2), (0.72, 1.2), (0.26, 1.8), (0.12, 1.8)], SUV_RED),
        circle((-1.2, 0.44), SUV_R + 0.08, SUV_BLACK),
        polygon([(-1.58, 1.24), (-0.72, 1.24), (-0.72, 1.68), (-1.58, 1.68)], GLASS),
        box((-1.33, 1.6), (0.3, 0.05), "#FFFFFF88"),
        polygon([(-0.6, 1.2), (0.44, 1.2), (0.12, 1.7), (-0.6, 1.7)], GLASS_SEEN),
        box((-0.46, 1.62), (0.22, 0.04), "#FFFFFF66"),
        # door lines, handle, sill, stripe
        box((-0.64, 0.86), (0.025, 0.66), SUV_RED_DARK),
        box((-0.38, 1.08), (0.16, 0.04), SUV_BLACK, 0.02),
        box((-0.53, 0.52), (2.5, 0.1), SUV_BLACK, 0.03),
        box((-0.53, 0.98), (2.5, 0.05), SUV_RED_LIGHT),
        # the tail: lamp and bumper
        box((-1.74, 1.02), (0.08, 0.22), TAIL, 0.03),
        box((-1.74, 0.55), (0.16, 0.14), CHROME_DARK, 0.04),
    ]
    body += arc_band((-1.2, 0.44), SUV_R + 0.1, 0.09, 15, 165, SUV_BLACK, 8)
    far = [
        circle((-1.1, 0.46), SUV_R, "#1A1A1E"), circle((1.3, 0.46), SUV_R, "#1A1A1E"),
        polygon([(-1.7, 1.16), (0.5, 1.16), (0.17, 1.76), (-1.6, 1.76)], INTERIOR),
        box((-0.15, 0.95), (0.42, 0.5), INTERIOR_DARK, 0.06),        # the far seat
        box((-0.36, 1.22), (0.12, 0.62), INTERIOR_DARK, 0.05),       # its back
        box((-1.2, 0.95), (0.7, 0.4), INTERIOR_DARK, 0.06),          # the back bench
    ]
    dash = [
        polygon([(0.3, 1.05), (0.62, 1.05), (0.62, 1.22), (0.42, 1.24)], INTERIOR_DARK),
        capsule((0.24, 1.18), (0.42, 1.05), 0.025, SUV_BLACK),       # steering column
        ring((0.24, 1.16), 0.13, 0.1, SUV_BLACK, "#00000000")[0],
    ]
    dash[-1] = capsule((0.17, 1.28), (0.31, 1.04), 0.03, SUV_BLACK)  # the wheel's rim, edge on
    front = [
        polygon([(-0.58, -0.3), (0.5, -0.3), (0.6, -0.18), (0.6, 0.32), (-0.58, 0.36)], SUV_RED),
        circle((-0.1, -0.36), SUV_R + 0.08, SUV_BLACK),
        box((0.58, 0.02), (0.07, 0.36), SUV_BLACK, 0.02),            # grille
        box((0.55, 0.22), (0.12, 0.14), LAMP, 0.05), box((0.55, 0.22), (0.06, 0.08), "#FFFFFF", 0.03),
        box((0.62, -0.26), (0.22, 0.14), CHROME_DARK, 0.04),          # bumper
        box((0.05, 0.33), (1.1, 0.05), SUV_RED_DARK),
        box((0.05, 0.18), (1.1, 0.05), SUV_RED_LIGHT),
    ]
    front += arc_band((-0.1, -0.36), SUV_R + 0.1, 0.09, 15, 165, SUV_BLACK, 8)
    rack = [box((0, 0), (1.6, 0.05), SUV_BLACK, 0.02), box((0, 0.12), (1.5, 0.05), SUV_BLACK, 0.02)]
    rack += [bar((x, 0), (x, 0.12), 0.04, SUV_BLACK) for x in (-0.7, -0.2, 0.3, 0.72)]
    spare = tyre(0.34, 0.09, ("#5C6168", "#7A8088"), ("#3C4046", CHROME), spokes=5)
    spare.append(circle((0, 0), 0.12, SUV_RED))
    return {
        "vehicle_suv_body": sprite(body), "vehicle_suv_far": sprite(far), "vehicle_suv_dash": sprite(dash),
        "vehicle_suv_front": sprite(front), "vehicle_suv_rack": sprite(rack), "vehicle_suv_spare": sprite(spare),
        "vehicle_suv_wheel": sprite(tyre(SUV_R, 0.11, ("#8A9098", "#B9BFC6"), ("#50555C", CHROME), spokes=6, knobs=14)),
    }


def suv():
    seat = (-0.22, 0.88)
    wheel = (0.2, 1.12)
    pedals = (0.5, 0.64)
    drive = sit(seat, wheel, pedals)
    roof_top = 1.92
    roof_seat, roof = settled(lambda s: prone(s, (-0.1, 1.98)), -1.05, roof_top, 2.05)
    return Vehicle(
        file="SUV", mass=190, speed=-1500, friction=0.5, length=(1.9, 1.95), arm_break=1600,
        hull=[("poly", [(-1.78, 0.48), (0.7, 0.48), (0.7, 1.16), (-1.78, 1.16)]),
              ("poly", [(-1.76, 1.16), (0.55, 1.16), (0.22, 1.8), (-1.66, 1.8)])],
        seat_shapes=[cushion(seat, drive, 0.5),
                     ("box", (0.1, 0.5), (seat[0] - 0.36, seat[1] + 0.2)),   # the back
                     ("box", (1.7, 0.08), (-0.85, roof_top - 0.04))],         # the roof, for roof riders
        pictures=[("vehicle_suv_far", FAR, (0, 0)), ("vehicle_suv_dash", INSIDE, (0, 0)),
                  ("vehicle_suv_body", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", (-1.2, 0.425), SUV_R, 14, "vehicle_suv_wheel", 30000, load=950),
                Wheel("wheelFront", (1.2, 0.425), SUV_R, 14, "vehicle_suv_wheel", 30000, mount="front", load=950)],
        parts=[
            Part("front", (1.3, 0.8), 30, [("poly", [(-0.58, -0.3), (0.6, -0.3), (0.6, 0.34), (-0.58, 0.36)])],
                 [("vehicle_suv_front", NEAR, (0, 0))], 26000, anchor=(-0.58, 0)),
            Part("rack", (-0.85, 1.86), 6, [("box", (1.6, 0.1), (0, 0.04))], [("vehicle_suv_rack", NEAR_TOP, (0, 0))],
                 2600, anchor=(0, -0.02)),
            Part("spare", (-2.05, 1.0), 10, [("circle", 0.3)], [("vehicle_suv_spare", NEAR_TOP, (0, 0))], 5000,
                 anchor=(0.3, 0)),
        ],
        seat_line=((-0.75, 1.0), (0.05, 2.2)),
        eject=((0, 0), (0.5, 1.4)),
        shopcart="rack",
        seats=[
            Seat(seat, drive),
            Seat(seat, sit(seat, (0.16, 1.2), pedals, lean=14, head=-12)),
            Seat(seat, hands_behind_head(seat, pedals), holds=False),
            Seat(roof_seat, roof),
        ],
    )


VEHICLES = [suv]

"""The heavy four-wheelers: the SUV, the small car, the bomb jeep and the bulldozer.

Each is seen from its near side: the far wheels peek out darker behind the body, the near wheels
turn on their wheel joints. The rear wheel hangs on the main body, the front wheel on the front end,
a part of its own welded on, so a hard enough crash takes the front end off with its wheel.
"""
from common import box, capsule, circle, polygon, sprite
from vehicle_art import arc_band, bar, ring, tyre
from vehicle_kit import EJECT, Part, Seat, Vehicle, Wheel
from vehicle_seat import FEET, cushion, reach, seat_pose, settled, support_under

GLASS = "#BFE6F5"
BODY_NO_ARMS = ("", "spine", "spine (1)", "spine (2)", "legUpper_F", "legUpper_B", "legLower_F", "legLower_B")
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
        file="SUV", mass=190, speed=-1500, friction=0.5, length=(1.9, 1.95), arm_break=600,
        hull=[("poly", [(-1.78, 0.48), (0.7, 0.48), (0.7, 1.16), (-1.78, 1.16)]),
              ("poly", [(-1.76, 1.16), (0.55, 1.16), (0.22, 1.8), (-1.66, 1.8)])],
        seat_shapes=[cushion(seat, drive, 0.5),
                     ("box", (0.1, 0.5), (seat[0] - 0.36, seat[1] + 0.2)),   # the back
                     ("box", (1.7, 0.08), (-0.85, roof_top - 0.04))],         # the roof, for roof riders
        pictures=[("vehicle_suv_far", FAR, (0, 0)), ("vehicle_suv_dash", INSIDE, (0, 0)),
                  ("vehicle_suv_body", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", (-1.2, 0.425), SUV_R, 14, "vehicle_suv_wheel", 30000, load=950, friction=0.8),
                Wheel("wheelFront", (1.2, 0.425), SUV_R, 14, "vehicle_suv_wheel", 30000, mount="front", load=950, friction=0.8)],
        parts=[
            Part("front", (1.3, 0.8), 30, [("poly", [(-0.58, -0.3), (0.6, -0.3), (0.6, 0.34), (-0.58, 0.36)])],
                 [("vehicle_suv_front", NEAR, (0, 0))], 26000, anchor=(-0.58, 0)),
            Part("rack", (-0.85, 1.86), 6, [("box", (1.6, 0.1), (0, 0.04))], [("vehicle_suv_rack", NEAR_TOP, (0, 0))],
                 2600, anchor=(0, -0.02)),
            Part("spare", (-2.05, 1.0), 10, [("circle", 0.3)], [("vehicle_suv_spare", NEAR_TOP, (0, 0))], 5000,
                 anchor=(0.3, 0)),
        ],
        seat_line=((0.0, 0.6), (-0.9, 2.3)),
        # The cabin has a roof over the driver: the rider leaves forward through the open front,
        # past the roof's edge, at the usual speed.
        eject=((0.0, 1.0), (1.4, 3.1)),
        shopcart="rack",
        seats=[
            Seat(seat, drive),
            Seat(seat, sit(seat, (0.16, 1.2), pedals, lean=14, head=-12)),
            Seat(seat, hands_behind_head(seat, pedals), holds=False),
            Seat(roof_seat, roof),
        ],
    )


# ---------------------------------------------------------------- the small car: a round hatchback

CAR_R = 0.3
CAR_BLUE, CAR_BLUE_DARK, CAR_BLUE_LIGHT, CAR_WHITE = "#3D8BD9", "#2A64A3", "#7CB8F0", "#F4F7FA"


def small_car_pictures():
    body = [
        # the lower body, the rounded tail and the roof over the cabin's window
        polygon([(-1.36, 0.36), (0.72, 0.36), (0.72, 0.86), (-1.36, 0.86)], CAR_BLUE),
        polygon([(-1.36, 0.86), (-0.72, 0.86), (-0.72, 1.5), (-1.05, 1.46), (-1.3, 1.2)], CAR_BLUE),
        polygon([(-0.86, 1.44), (0.2, 1.44), (0.14, 1.52), (-0.8, 1.54)], CAR_BLUE),
        polygon([(0.52, 0.86), (0.72, 0.86), (0.22, 1.46), (0.12, 1.44)], CAR_BLUE),
        circle((-0.92, 0.3), CAR_R + 0.07, "#2B2D31"),
        polygon([(-1.22, 0.9), (-0.78, 0.9), (-0.78, 1.38), (-1.02, 1.36), (-1.2, 1.16)], "#BFE6F5"),
        polygon([(-0.66, 0.88), (0.5, 0.88), (0.14, 1.4), (-0.66, 1.42)], GLASS_SEEN),
        box((-0.45, 1.32), (0.2, 0.035), "#FFFFFF66"),
        box((-0.7, 0.66), (0.03, 0.56), CAR_BLUE_DARK),
        box((-0.45, 0.8), (0.14, 0.035), "#2B2D31", 0.017),
        box((-0.3, 0.58), (2.1, 0.09), CAR_WHITE),                          # the stripe
        box((-0.3, 0.38), (2.1, 0.07), "#2B2D31", 0.03),
        box((-1.34, 0.78), (0.06, 0.16), TAIL, 0.03),
        box((-1.36, 0.42), (0.12, 0.12), CHROME_DARK, 0.04),
    ]
    body += arc_band((-0.92, 0.3), CAR_R + 0.08, 0.07, 10, 170, CAR_BLUE_DARK, 8)
    far = [
        polygon([(-1.3, 0.86), (0.5, 0.86), (0.14, 1.46), (-1.0, 1.46)], INTERIOR),
        box((-0.25, 0.6), (0.44, 0.32), INTERIOR_DARK, 0.06),
        box((-0.56, 0.84), (0.12, 0.56), INTERIOR_DARK, 0.05),
    ]
    dash = [polygon([(0.22, 0.8), (0.56, 0.8), (0.56, 0.95), (0.3, 0.97)], INTERIOR_DARK),
            capsule((0.06, 0.98), (0.18, 0.78), 0.028, "#2B2D31")]
    front = [
        polygon([(-0.44, -0.22), (0.46, -0.22), (0.56, -0.1), (0.56, 0.1), (0.3, 0.24), (-0.44, 0.3)], CAR_BLUE),
        circle((0.03, -0.3), CAR_R + 0.07, "#2B2D31"),
        circle((0.44, 0.06), 0.075, "#E6EDF2"), circle((0.45, 0.06), 0.055, LAMP),
        box((0.5, -0.16), (0.16, 0.1), CHROME_DARK, 0.04),
        box((-0.06, -0.08), (1.0, 0.09), CAR_WHITE),
    ]
    front += arc_band((0.03, -0.3), CAR_R + 0.08, 0.07, 10, 170, CAR_BLUE_DARK, 8)
    pod = [polygon([(-0.55, 0.0), (0.5, 0.0), (0.56, 0.08), (0.4, 0.2), (-0.45, 0.2), (-0.58, 0.08)], CAR_WHITE),
           box((0.0, 0.06), (0.9, 0.03), "#C9D3DC")]
    wheel = tyre(CAR_R, 0.08, ("#C9CED3", "#E8EBEE"), ("#8C969E", "#F4F7F9"), spokes=4)
    return {"vehicle_smallcar_body": sprite(body), "vehicle_smallcar_far": sprite(far),
            "vehicle_smallcar_dash": sprite(dash), "vehicle_smallcar_front": sprite(front),
            "vehicle_smallcar_pod": sprite(pod), "vehicle_smallcar_wheel": sprite(wheel)}


def small_car():
    seat = (-0.26, 0.6)
    pedals = (0.46, 0.52)
    drive = sit(seat, (0.1, 0.9), pedals, lean=6, head=-6)
    lean_back = sit(seat, (0.02, 0.96), pedals, lean=12, head=-10)
    no_hands = hands_behind_head(seat, pedals, lean=8)
    roof_top = 1.74
    roof_seat, roof = settled(lambda s: prone(s, (0.14, 1.66)), -0.62, roof_top, 1.9, names=BODY_NO_ARMS)
    return Vehicle(
        file="SmallCar", mass=140, speed=-2200, friction=0.5, length=(1.5, 1.45), arm_break=250,
        hull=[("poly", [(-1.36, 0.36), (0.7, 0.36), (0.7, 0.86), (-1.36, 0.86)], {"density": 3}),
              ("poly", [(-1.32, 0.86), (0.6, 0.86), (0.18, 1.52), (-0.95, 1.52)])],
        seat_shapes=[cushion(seat, drive, 0.44),
                     ("box", (0.1, 0.4), (seat[0] - 0.34, seat[1] + 0.22)),
                     ("box", (0.8, 0.06), (-0.72, roof_top - 0.03)),
                     support_under(pedals[0], 0.24, [(seat, drive), (seat, lean_back), (seat, no_hands)], FEET)],
        pictures=[("vehicle_smallcar_far", FAR, (0, 0)), ("vehicle_smallcar_dash", INSIDE, (0, 0)),
                  ("vehicle_smallcar_body", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", (-0.92, 0.305), CAR_R, 9, "vehicle_smallcar_wheel", 20000, load=700),
                Wheel("wheelFront", (0.95, 0.305), CAR_R, 9, "vehicle_smallcar_wheel", 20000, mount="front", load=700)],
        parts=[
            Part("front", (0.92, 0.6), 22, [("poly", [(-0.2, -0.24), (0.56, -0.24), (0.56, 0.1), (0.3, 0.26), (-0.2, 0.26)])],
                 [("vehicle_smallcar_front", NEAR, (0, 0))], 18000, anchor=(-0.2, 0)),
            Part("pod", (-0.4, 1.52), 5, [("box", (1.0, 0.16), (0, 0.1))], [("vehicle_smallcar_pod", NEAR_TOP, (0, 0))],
                 2200, anchor=(0, 0)),
        ],
        seat_line=((0.02, 0.42), (-0.7, 2.05)),
        eject=EJECT,
        shopcart="pod",
        seats=[
            Seat(seat, drive),
            Seat(seat, lean_back),
            Seat(seat, no_hands, holds=False),
            Seat(roof_seat, roof),
        ],
    )


# ---------------------------------------------------------------- the bomb jeep

JEEP_R = 0.4
OLIVE, OLIVE_DARK, OLIVE_LIGHT = "#5D6B31", "#434D22", "#7A8A45"
BOMB, BOMB_DARK, BOMB_RED = "#3A3F45", "#25292D", "#D93A2B"


def bomb_jeep_pictures():
    body = [
        polygon([(-1.6, 0.5), (0.7, 0.5), (0.7, 1.08), (-1.6, 1.08)], OLIVE),
        circle((-1.1, 0.42), JEEP_R + 0.08, "#26282B"),
        box((-0.45, 1.06), (2.3, 0.06), OLIVE_DARK),
        box((-0.45, 0.54), (2.3, 0.08), "#26282B", 0.03),
        circle((-0.35, 0.8), 0.13, "#F4F1E6"),                               # the white disc with its star
    ] + star((-0.35, 0.8), 0.11, OLIVE) + [
        box((-1.56, 0.95), (0.07, 0.14), TAIL, 0.02),
        box((-1.2, 0.95), (0.3, 0.08), OLIVE_LIGHT, 0.03),                   # a tool on the side
    ]
    body += arc_band((-1.1, 0.42), JEEP_R + 0.1, 0.09, 10, 170, OLIVE_DARK, 8)
    far = [box((-0.45, 1.0), (2.2, 0.1), OLIVE_DARK), box((0.02, 0.98), (0.4, 0.3), "#2E3320", 0.05),
           box((-0.2, 1.2), (0.1, 0.5), "#2E3320", 0.04)]
    inside = [bar((-0.62, 1.08), (-0.55, 1.72), 0.06, "#2E3320"), bar((-0.55, 1.72), (-0.85, 1.72), 0.06, "#2E3320"),
              bar((-0.85, 1.72), (-0.92, 1.08), 0.06, "#2E3320"),                  # the roll bar
              capsule((0.36, 1.26), (0.5, 1.06), 0.028, "#26282B")]
    front = [
        polygon([(-0.6, -0.3), (0.58, -0.3), (0.62, -0.2), (0.62, 0.24), (-0.6, 0.28)], OLIVE),
        circle((-0.1, -0.38), JEEP_R + 0.08, "#26282B"),
        box((0.6, -0.02), (0.06, 0.38), "#26282B", 0.02),
        box((0.56, 0.14), (0.12, 0.12), LAMP, 0.06),
        box((0.7, -0.24), (0.3, 0.12), "#26282B", 0.03),                     # the bumper with its winch
        circle((0.76, -0.16), 0.05, CHROME_DARK),
        box((0.02, 0.26), (1.2, 0.05), OLIVE_DARK),
        # the windscreen frame, folded up
        polygon([(-0.6, 0.24), (-0.5, 0.24), (-0.72, 0.9), (-0.8, 0.88)], OLIVE_DARK),
        polygon([(-0.58, 0.3), (-0.52, 0.3), (-0.7, 0.84), (-0.75, 0.82)], "#BFE6F588"),
    ]
    front += arc_band((-0.1, -0.38), JEEP_R + 0.1, 0.09, 10, 170, OLIVE_DARK, 8)
    bomb = [
        polygon([(-0.7, -0.2), (0.4, -0.24), (0.62, -0.16), (0.72, 0.0), (0.62, 0.16), (0.4, 0.24), (-0.7, 0.2)], BOMB),
        polygon([(0.58, -0.17), (0.66, -0.12), (0.72, 0.0), (0.66, 0.12), (0.58, 0.17)], BOMB_RED),
        box((-0.1, 0.0), (0.08, 0.46), BOMB_RED),
        box((0.1, 0.0), (0.04, 0.47), "#F4C430"),
        polygon([(-0.7, 0.16), (-0.98, 0.34), (-1.02, 0.3), (-0.84, 0.08)], BOMB_DARK),       # the fins
        polygon([(-0.7, -0.16), (-0.98, -0.34), (-1.02, -0.3), (-0.84, -0.08)], BOMB_DARK),
        box((-0.9, 0.0), (0.24, 0.06), BOMB_DARK),
        box((0.2, -0.18), (0.06, 0.1), "#8C969E"), box((-0.4, -0.18), (0.06, 0.1), "#8C969E"),  # the straps
        box((0.2, 0.1), (0.1, 0.03), "#F4C430"),
    ]
    can = [box((0, 0), (0.22, 0.3), OLIVE_LIGHT, 0.03), box((0, 0.06), (0.16, 0.04), OLIVE_DARK),
           box((0.07, 0.16), (0.06, 0.05), OLIVE_DARK)]
    wheel = tyre(JEEP_R, 0.12, (OLIVE_DARK, OLIVE), ("#26282B", OLIVE_LIGHT), spokes=5, knobs=16)
    return {"vehicle_bombjeep_body": sprite(body), "vehicle_bombjeep_far": sprite(far),
            "vehicle_bombjeep_inside": sprite(inside), "vehicle_bombjeep_front": sprite(front),
            "vehicle_bombjeep_bomb": sprite(bomb), "vehicle_bombjeep_can": sprite(can),
            "vehicle_bombjeep_wheel": sprite(wheel)}


def star(center, radius, color):
    """A five-pointed star: a pentagon with a triangle on each side."""
    import math
    outer = [(center[0] + radius * math.cos(math.radians(90 + 72 * i)), center[1] + radius * math.sin(math.radians(90 + 72 * i)))
             for i in range(5)]
    inner = [(center[0] + radius * 0.38 * math.cos(math.radians(126 + 72 * i)),
              center[1] + radius * 0.38 * math.sin(math.radians(126 + 72 * i))) for i in range(5)]
    shapes = [polygon(inner, color)]
    for i in range(5):
        shapes.append(polygon([outer[i], inner[i - 1], inner[i]], color))
    return shapes


def astride(seat, hands, lean=-24):
    """Riding a bomb like a horse: legs hanging either side, leaning forward to hold on."""
    base = {"": 0, "spine": lean * 0.45, "spine (1)": lean * 0.3, "spine (2)": lean * 0.25, "head": 20,
            "legUpper_F": 40, "legUpper_B": 30, "legLower_F": -60, "legLower_B": -55}
    return reach(seat, base, hands=hands)


def bomb_jeep():
    seat = (-0.1, 0.98)
    pedals = (0.52, 0.66)
    drive = sit(seat, (0.36, 1.24), pedals, lean=6, head=-4)
    bomb_at = (-1.05, 1.36)
    bomb_top = bomb_at[1] + 0.24
    bomb_seat, ride_bomb = settled(lambda s: astride(s, (-0.66, bomb_top + 0.1), lean=-40), -1.05, bomb_top, 1.7,
                                   names=("",))
    return Vehicle(
        file="BombJeep", mass=180, speed=-1800, friction=0.5, length=(1.9, 2.1), arm_break=600,
        hull=[("poly", [(-1.6, 0.48), (0.7, 0.48), (0.7, 1.08), (-1.6, 1.08)], {"density": 3})],
        seat_shapes=[cushion(seat, drive, 0.44),
                     ("box", (0.1, 0.45), (seat[0] - 0.34, seat[1] + 0.2)),
                     ("box", (0.1, 0.05), (bomb_seat[0] - 0.11, bomb_top - 0.025))],
        pictures=[("vehicle_bombjeep_far", FAR, (0, 0)), ("vehicle_bombjeep_inside", INSIDE, (0, 0)),
                  ("vehicle_bombjeep_body", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", (-1.1, 0.405), JEEP_R, 14, "vehicle_bombjeep_wheel", 28000, load=950, friction=0.8),
                Wheel("wheelFront", (1.1, 0.405), JEEP_R, 14, "vehicle_bombjeep_wheel", 28000, mount="front", load=900, friction=0.8)],
        parts=[
            Part("front", (1.2, 0.8), 30, [("poly", [(-0.5, -0.3), (0.62, -0.3), (0.62, 0.26), (-0.5, 0.28)])],
                 [("vehicle_bombjeep_front", NEAR, (0, 0))], 24000, anchor=(-0.5, 0)),
            Part("bomb", bomb_at, 25, [("poly", [(-0.7, -0.2), (0.4, -0.24), (0.72, 0.0), (0.4, 0.24), (-0.7, 0.2)])],
                 [("vehicle_bombjeep_bomb", NEAR_TOP, (0, 0))], 4500, anchor=(0, -0.24)),
            Part("can", (-1.72, 0.82), 6, [("box", (0.22, 0.3))], [("vehicle_bombjeep_can", NEAR_TOP, (0, 0))], 2500,
                 anchor=(0.11, 0)),
        ],
        seat_line=((-0.5, 1.1), (-0.8, 2.0)) if False else ((0.25, 1.2), (-1.6, 1.75)),
        eject=EJECT,
        shopcart="bomb",
        seats=[
            Seat(seat, drive),
            Seat(seat, sit(seat, (0.3, 1.3), pedals, lean=-8, head=10)),
            Seat(seat, hands_up(seat, pedals), holds=False),
            Seat(bomb_seat, ride_bomb),
        ],
    )


# ---------------------------------------------------------------- the bulldozer

DOZER_R = 0.3
DOZER_REAR, DOZER_FRONT = (-0.95, 0.305), (0.85, 0.305)
DOZER_YELLOW, DOZER_YELLOW_DARK, DOZER_YELLOW_LIGHT = "#F2A516", "#C47F0B", "#FFC94D"
TRACK, TRACK_LIGHT, STEEL = "#2A2B2E", "#46484D", "#6F757C"


def bulldozer_pictures():
    import math
    # The track runs round both wheels: a belt drawn as two end discs and a band, with its grousers.
    track = [capsule(DOZER_REAR, DOZER_FRONT, DOZER_R + 0.08, TRACK),
             capsule(DOZER_REAR, DOZER_FRONT, DOZER_R - 0.02, TRACK_LIGHT)]
    for i in range(14):
        x = DOZER_REAR[0] + (DOZER_FRONT[0] - DOZER_REAR[0]) * i / 13
        track.append(box((x, 0.03), (0.07, 0.06), TRACK))
        track.append(box((x, DOZER_R * 2 + 0.13), (0.07, 0.05), TRACK))
    for cx in (-0.35, 0.25):
        track.append(circle((cx, 0.2), 0.13, STEEL))
        track.append(circle((cx, 0.2), 0.05, TRACK))
    body = [
        # the engine housing, the cab's lower half and the fuel tank behind
        polygon([(-0.25, 0.72), (1.05, 0.72), (1.05, 1.28), (0.9, 1.36), (-0.25, 1.36)], DOZER_YELLOW),
        polygon([(-1.25, 0.72), (-0.25, 0.72), (-0.25, 1.12), (-1.25, 1.12)], DOZER_YELLOW),
        box((0.4, 1.04), (1.1, 0.03), DOZER_YELLOW_DARK),
        box((0.4, 0.92), (1.1, 0.03), DOZER_YELLOW_DARK),
        box((0.4, 0.8), (1.1, 0.03), DOZER_YELLOW_DARK),
        box((0.95, 1.0), (0.12, 0.4), TRACK, 0.02),                          # the grille
        box((-0.75, 0.78), (1.0, 0.1), DOZER_YELLOW_DARK),
        # the cab: posts, roof, and the glass the driver is seen through
        box((-1.2, 1.6), (0.08, 0.96), DOZER_YELLOW_DARK),
        box((-0.3, 1.6), (0.08, 0.96), DOZER_YELLOW_DARK),
        box((-0.74, 2.12), (1.1, 0.1), DOZER_YELLOW),
        polygon([(-1.16, 1.12), (-0.34, 1.12), (-0.34, 2.07), (-1.16, 2.07)], "#BFE6F544"),
        box((-0.96, 1.96), (0.2, 0.03), "#FFFFFF66"),
        # the exhaust stack and the warning lamp
        box((0.7, 1.6), (0.09, 0.5), TRACK, 0.02), box((0.7, 1.86), (0.12, 0.04), TRACK, 0.02),
        box((-0.74, 2.22), (0.12, 0.08), "#FF8A1D", 0.03),
        box((-1.22, 0.95), (0.08, 0.14), TAIL, 0.02),
    ]
    far = [box((-0.74, 1.6), (0.9, 0.96), INTERIOR), box((-0.8, 1.0), (0.42, 0.2), INTERIOR_DARK, 0.05),
           box((-1.06, 1.3), (0.1, 0.5), INTERIOR_DARK, 0.04)]
    levers = [bar((-0.4, 0.98), (-0.5, 1.3), 0.035, TRACK), circle((-0.5, 1.32), 0.035, "#E53935"),
              bar((-0.34, 0.98), (-0.42, 1.24), 0.035, TRACK), circle((-0.42, 1.26), 0.035, "#E53935")]
    blade = [
        polygon([(-0.08, -0.5), (0.06, -0.56), (0.16, -0.3), (0.16, 0.3), (0.06, 0.56), (-0.08, 0.5)], DOZER_YELLOW),
        polygon([(0.06, -0.56), (0.22, -0.58), (0.22, -0.5), (0.12, -0.46)], STEEL),            # the cutting edge
        box((-0.02, 0.0), (0.1, 0.9), DOZER_YELLOW_DARK),
        bar((-0.05, -0.2), (-0.62, -0.3), 0.1, DOZER_YELLOW_DARK),                              # the push arm
        bar((-0.05, 0.25), (-0.55, 0.52), 0.07, STEEL),                                          # the lift ram
    ]
    ripper = [polygon([(0.0, 0.1), (0.08, 0.1), (0.0, -0.3), (-0.08, -0.34)], STEEL), box((0.1, 0.1), (0.3, 0.1), TRACK)]
    wheel = tyre(DOZER_R, 0.06, (STEEL, "#9AA1A8"), (TRACK, DOZER_YELLOW), spokes=8, rubber=TRACK, tread_color=TRACK_LIGHT)
    return {"vehicle_bulldozer_track": sprite(track), "vehicle_bulldozer_body": sprite(body),
            "vehicle_bulldozer_far": sprite(far), "vehicle_bulldozer_levers": sprite(levers),
            "vehicle_bulldozer_blade": sprite(blade), "vehicle_bulldozer_ripper": sprite(ripper),
            "vehicle_bulldozer_wheel": sprite(wheel)}


def bulldozer():
    seat = (-0.78, 1.15)
    levers = (-0.5, 1.32)
    foot = (-0.3, 0.9)
    drive = sit(seat, levers, foot, lean=2, head=0)
    blade_top = 1.4
    crouch_seat, crouch = settled(lambda s: prone(s, (1.5, 1.38), knees_bend=-40), 0.5, 1.36, 1.55, names=BODY_NO_ARMS)
    return Vehicle(
        file="Bulldozer", mass=300, speed=-2200, friction=0.6, length=(1.75, 1.45), arm_break=250,
        angular_drag=0.3,
        hull=[("poly", [(-1.25, 0.5), (1.05, 0.5), (1.05, 1.36), (-1.25, 1.12)], {"density": 3}),
              ("poly", [(-1.24, 1.12), (-0.26, 1.12), (-0.26, 2.16), (-1.24, 2.16)])],
        seat_shapes=[cushion(seat, drive, 0.4),
                     ("box", (0.1, 0.5), (seat[0] - 0.32, seat[1] + 0.22)),
                     ("box", (0.8, 0.06), (0.35, 1.36 - 0.03))],
        pictures=[("vehicle_bulldozer_far", FAR, (0, 0)), ("vehicle_bulldozer_levers", INSIDE, (0, 0)),
                  ("vehicle_bulldozer_body", NEAR, (0, 0)), ("vehicle_bulldozer_track", NEAR - 1, (0, 0))],
        wheels=[Wheel("wheelRear", DOZER_REAR, DOZER_R, 20, "vehicle_bulldozer_wheel", 60000, load=1500, friction=1.0),
                Wheel("wheelFront", DOZER_FRONT, DOZER_R, 20, "vehicle_bulldozer_wheel", 60000, mount="blade",
                      load=1500, friction=1.0)],
        parts=[
            Part("blade", (1.55, 0.62), 40, [("poly", [(-0.08, -0.5), (0.06, -0.56), (0.22, -0.5), (0.16, 0.3),
                                                       (0.06, 0.56), (-0.08, 0.5)]),
                                              ("poly", [(-0.72, -0.36), (-0.05, -0.26), (-0.05, -0.1), (-0.72, -0.2)])],
                 [("vehicle_bulldozer_blade", NEAR_TOP, (0, 0))], 26000, anchor=(-0.6, -0.3)),
            Part("ripper", (-1.4, 0.55), 12, [("poly", [(0.0, 0.1), (0.08, 0.1), (0.0, -0.3), (-0.08, -0.34)])],
                 [("vehicle_bulldozer_ripper", NEAR_TOP, (0, 0))], 8000, anchor=(0.2, 0.1)),
        ],
        seat_line=((-1.1, 1.4), (1.3, 1.55)),
        eject=EJECT,
        shopcart="blade",
        seats=[
            Seat(seat, drive),
            Seat(seat, sit(seat, (-0.45, 1.28), foot, lean=-10, head=10)),
            Seat(seat, hands_behind_head(seat, foot, lean=6), holds=False),
            Seat(crouch_seat, crouch),
        ],
    )


VEHICLES = [suv, small_car, bomb_jeep, bulldozer]

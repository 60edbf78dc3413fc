"""The two-wheelers: the kids' motorbike, the big motorbike and the mountain bike.

The rider straddles the bike: its far leg and arm are drawn behind the frame, its near ones in
front. The rear wheel hangs on the frame (the main body), the front wheel on the fork, a part of
its own welded to the frame at the steering head.
"""
from common import box, capsule, circle, polygon, sprite
from vehicle_art import arc_band, bar, tyre
from vehicle_kit import EJECT, Part, Seat, Vehicle, Wheel
from vehicle_seat import FEET, cushion, reach, support_under

# Drawing orders around the figure (far limbs 30..41, pelvis 45, torso 48..59, near limbs 60..71).
FAR, WHEEL, FRAME, TANK, NEAR = 22, 42, 43, 44, 74

CHROME, CHROME_DARK, CHROME_LIGHT = "#D5DBE0", "#8C969E", "#F4F7F9"
BLACK, BLACK_LIGHT = "#1F2124", "#3A3D42"
LEATHER, LEATHER_DARK = "#6B3E26", "#4E2C1A"
LAMP = "#FFF3B0"


def seated(seat, bars, pegs, lean=-20, head=18):
    """Astride the saddle, leaning towards the bars (negative lean: forward)."""
    base = {"": 0, "spine": lean * 0.45, "spine (1)": lean * 0.3, "spine (2)": lean * 0.25, "head": head,
            "legUpper_F": 70, "legUpper_B": 70}
    return reach(seat, base, hands=bars, feet=pegs)


def standing(seat, bars, pegs, lean=-30, head=24):
    """Up on the pegs, knees bent, leaning over the bars."""
    base = {"": lean * 0.4, "spine": lean * 0.3, "spine (1)": lean * 0.2, "spine (2)": lean * 0.1,
            "head": head, "legUpper_F": 40, "legUpper_B": 40}
    return reach(seat, base, hands=bars, feet=pegs)


def no_hands(seat, pegs, lean=6):
    """Sitting up, arms spread wide: look, no hands."""
    base = {"": 0, "spine": lean * 0.5, "spine (1)": lean * 0.3, "head": 6,
            "armUpper_F": 100, "armLower_F": 20, "armUpper_B": 120, "armLower_B": 30,
            "legUpper_F": 70, "legUpper_B": 70}
    return reach(seat, base, feet=pegs)


def pillion(seat, grip, hips=30, knees=-60, lean=10):
    """Sitting on the back, legs hanging, holding on behind: hands down and back to the grab bar."""
    base = {"": 0, "spine": lean * 0.5, "spine (1)": lean * 0.3, "spine (2)": lean * 0.2, "head": -8,
            "legUpper_F": hips, "legUpper_B": hips - 8, "legLower_F": knees, "legLower_B": knees - 10}
    return reach(seat, base, hands=grip)


def peg(foot, width=0.14):
    """A foot rest under the sole of a foot whose ball is at `foot`."""
    return ("box", (width, 0.04), (round(foot[0] + 0.02, 4), round(foot[1] - 0.065, 4)))


def knobbly(radius, rim, hub, spokes, rubber="#26262B", knobs=16, tread=0.07, spoke_width=None):
    return tyre(radius, tread, rim, hub, spokes=spokes, rubber=rubber, knobs=knobs, spoke_width=spoke_width)


# ---------------------------------------------------------------- the big motorbike: a chopper

HOG_R_REAR, HOG_R_FRONT = 0.36, 0.34
HOG_REAR, HOG_FRONT = (-0.86, 0.365), (1.02, 0.345)
FLAME, FLAME_LIGHT, TANK_BLACK = "#F06A1D", "#FFC23A", "#17181B"


def motorbike_pictures():
    frame = [
        bar((-0.86, 0.37), (-0.2, 0.42), 0.05, BLACK),            # swingarm
        bar((-0.2, 0.42), (0.5, 0.5), 0.06, BLACK),               # lower rail
        bar((-0.55, 0.78), (0.52, 0.98), 0.06, BLACK),            # backbone
        bar((-0.86, 0.37), (-0.6, 0.8), 0.045, BLACK),            # shock
        bar((0.5, 0.5), (0.56, 1.02), 0.06, BLACK),               # down tube
        # the V-twin: crankcase, two finned cylinders, chrome covers
        box((0.08, 0.5), (0.5, 0.22), CHROME_DARK, 0.06),
        polygon([(-0.12, 0.58), (0.02, 0.58), (-0.05, 0.86), (-0.2, 0.86)], CHROME_DARK),
        polygon([(0.18, 0.58), (0.32, 0.58), (0.44, 0.86), (0.29, 0.86)], CHROME_DARK),
    ]
    for i in range(5):
        y = 0.62 + i * 0.05
        frame.append(box((-0.08 - (y - 0.58) * 0.5, y), (0.2, 0.022), CHROME, 0.01))
        frame.append(box((0.26 + (y - 0.58) * 0.43, y), (0.2, 0.022), CHROME, 0.01))
    frame += [circle((0.08, 0.48), 0.09, CHROME), circle((0.08, 0.48), 0.05, CHROME_DARK),
              polygon([(-0.42, 0.46), (-0.2, 0.46), (-0.24, 0.66), (-0.4, 0.66)], BLACK_LIGHT),  # oil tank
              circle((-0.31, 0.56), 0.045, CHROME)]
    frame += arc_band(HOG_REAR, HOG_R_REAR + 0.07, 0.07, 20, 150, BLACK, 7)  # rear fender
    tank = [
        polygon([(-0.02, 0.86), (0.2, 1.03), (0.48, 1.06), (0.58, 0.98), (0.5, 0.88), (0.1, 0.82)], TANK_BLACK),
        polygon([(0.06, 0.88), (0.3, 1.0), (0.5, 0.98), (0.3, 0.91)], FLAME),
        polygon([(0.16, 0.9), (0.34, 0.975), (0.46, 0.96), (0.32, 0.915)], FLAME_LIGHT),
        box((0.32, 1.04), (0.08, 0.03), CHROME, 0.015),                     # filler cap
        # the saddle, low and long
        polygon([(-0.62, 0.86), (-0.5, 0.78), (-0.08, 0.8), (0.04, 0.88), (-0.1, 0.94), (-0.5, 0.93)], LEATHER),
        polygon([(-0.5, 0.8), (-0.1, 0.81), (0.0, 0.86), (-0.5, 0.845)], LEATHER_DARK),
    ]
    near = [bar((0.12, 0.36), (-0.3, 0.22), 0.07, CHROME), bar((-0.3, 0.22), (-1.12, 0.3), 0.07, CHROME),
            bar((0.14, 0.44), (-0.3, 0.3), 0.06, CHROME), bar((-0.3, 0.3), (-1.08, 0.4), 0.06, CHROME),
            circle((-1.14, 0.3), 0.04, CHROME_DARK), circle((-1.1, 0.4), 0.035, CHROME_DARK),
            box((0.22, 0.41), (0.16, 0.03), CHROME_DARK, 0.015)]             # the forward peg
    fork = [
        bar((-0.45, 0.35), (0.0, -0.36), 0.06, CHROME),                      # the raked fork tubes
        bar((-0.43, 0.38), (-0.5, 0.52), 0.09, BLACK),                       # steering head
        circle((-0.31, 0.3), 0.1, CHROME), circle((-0.3, 0.3), 0.075, LAMP), circle((-0.27, 0.31), 0.03, "#FFFFFF"),
        # ape hangers: up from the clamp, across to the grip
        bar((-0.46, 0.5), (-0.56, 0.76), 0.035, CHROME), bar((-0.56, 0.76), (-0.8, 0.66), 0.035, CHROME),
        box((-0.84, 0.63), (0.1, 0.05), BLACK, 0.02),
    ]
    fork += arc_band((0.0, -0.355), HOG_R_FRONT + 0.06, 0.05, 40, 140, BLACK, 5)
    sissy = [bar((0.1, -0.25), (0.0, 0.18), 0.04, CHROME), bar((0.0, 0.18), (0.12, 0.24), 0.04, CHROME),
             box((0.03, 0.1), (0.08, 0.18), LEATHER, 0.03)]
    wheel_rear = tyre(HOG_R_REAR, 0.08, (CHROME, "#2E3136", 0.02), (CHROME_DARK, CHROME), spokes=14,
                      spoke_width=0.012, rubber="#1E1E22", tread_color="#F2F2F2")
    wheel_front = tyre(HOG_R_FRONT, 0.07, (CHROME, "#2E3136", 0.02), (CHROME_DARK, CHROME), spokes=14,
                       spoke_width=0.012, rubber="#1E1E22", tread_color="#F2F2F2")
    return {"vehicle_motorbike_frame": sprite(frame), "vehicle_motorbike_tank": sprite(tank),
            "vehicle_motorbike_near": sprite(near), "vehicle_motorbike_fork": sprite(fork),
            "vehicle_motorbike_sissy": sprite(sissy), "vehicle_motorbike_wheelrear": sprite(wheel_rear),
            "vehicle_motorbike_wheelfront": sprite(wheel_front)}


def motorbike():
    seat = (-0.3, 0.97)
    bars = (0.16, 1.31)
    pegs = (0.2, 0.48)
    rear_seat = (-0.68, 1.06)
    grip = (-0.86, 1.1)
    ride = seated(seat, bars, pegs, lean=4, head=0)
    back = pillion(rear_seat, grip)
    up_at = (-0.12, 1.14)
    stand = standing(up_at, bars, pegs, lean=-20, head=14)
    free = no_hands(seat, pegs)
    return Vehicle(
        file="Motorbike", mass=110, speed=-2100, friction=0.5, length=(1.42, 1.3), arm_break=1500,
        hull=[("poly", [(-0.6, 0.4), (0.5, 0.42), (0.56, 1.0), (-0.55, 0.84)], {"density": 3}),
              ("poly", [(0.0, 0.84), (0.5, 0.86), (0.55, 1.04), (0.2, 1.04)])],
        seat_shapes=[cushion(seat, ride, 0.32, dx=0.05), cushion(rear_seat, back, 0.1, names=("",), dx=-0.13), support_under(pegs[0] + 0.02, 0.16, [(seat, ride), (up_at, stand), (seat, free)], FEET),
                     support_under(-0.54, 0.14, [(rear_seat, back)], FEET)],
        pictures=[("vehicle_motorbike_frame", FRAME, (0, 0)), ("vehicle_motorbike_tank", TANK, (0, 0)),
                  ("vehicle_motorbike_near", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", HOG_REAR, HOG_R_REAR, 10, "vehicle_motorbike_wheelrear", 22000, load=600,
                      order=WHEEL),
                Wheel("wheelFront", HOG_FRONT, HOG_R_FRONT, 9, "vehicle_motorbike_wheelfront", 22000, mount="fork",
                      driven=False, load=480, order=WHEEL)],
        parts=[
            Part("fork", (1.0, 0.7), 9, [("poly", [(-0.47, 0.3), (-0.4, 0.42), (0.05, -0.3), (-0.04, -0.36)])],
                 [("vehicle_motorbike_fork", TANK, (0, 0))], 18000, anchor=(-0.45, 0.35)),
            Part("sissy", (-0.9, 1.0), 3, [("box", (0.1, 0.4), (0.05, 0.0))], [("vehicle_motorbike_sissy", NEAR, (0, 0))],
                 1800, anchor=(0.1, -0.25)),
        ],
        seat_line=((-0.85, 1.05), (0.1, 1.12)),
        eject=EJECT,
        shopcart="sissy",
        seats=[
            Seat(seat, ride),
            Seat(up_at, stand),
            Seat(seat, free, holds=False),
            Seat(rear_seat, back),
        ],
    )


# ---------------------------------------------------------------- the kids' motorbike: a pit bike

KID_R = 0.2
KID_REAR, KID_FRONT = (-0.45, 0.205), (0.47, 0.205)
PINK, PINK_DARK, PINK_LIGHT = "#FF5FA2", "#D63F80", "#FF94C2"
YELLOW, YELLOW_DARK = "#FFD23F", "#E0A91B"


def kids_motorbike_pictures():
    frame = [
        bar(KID_REAR, (0.0, 0.32), 0.05, "#3A3D42"),                         # swingarm
        box((-0.05, 0.33), (0.3, 0.16), "#5A5F66", 0.04),                     # the little engine
        circle((-0.02, 0.3), 0.06, "#8C969E"),
        bar((0.0, 0.32), (0.28, 0.74), 0.05, "#3A3D42"),                      # down tube
        polygon([(-0.62, 0.5), (-0.5, 0.44), (-0.02, 0.46), (0.08, 0.58), (-0.4, 0.62), (-0.6, 0.6)], PINK),
        polygon([(-0.5, 0.48), (-0.1, 0.49), (-0.04, 0.55), (-0.45, 0.57)], PINK_LIGHT),
        box((-0.52, 0.52), (0.09, 0.05), "#FF4040", 0.02),                    # tail lamp
    ]
    frame += arc_band(KID_REAR, KID_R + 0.05, 0.05, 60, 160, PINK_DARK, 4)
    tank = [
        polygon([(0.0, 0.56), (0.1, 0.7), (0.3, 0.76), (0.34, 0.66), (0.22, 0.55)], YELLOW),
        polygon([(0.08, 0.6), (0.14, 0.68), (0.28, 0.72), (0.22, 0.6)], YELLOW_DARK),
        circle((0.16, 0.63), 0.035, "#FFFFFF"), circle((0.16, 0.63), 0.02, PINK),   # a star sticker, near enough
        polygon([(-0.46, 0.61), (-0.34, 0.66), (0.04, 0.66), (0.1, 0.6), (-0.4, 0.58)], "#1F2124"),  # the seat
    ]
    near = [box((0.0, 0.27), (0.12, 0.03), "#8C969E", 0.015)]                 # the peg
    fork = [
        bar((-0.19, 0.55), (0.0, 0.0), 0.05, "#C9CED3"),
        bar((-0.2, 0.58), (-0.26, 0.72), 0.04, "#3A3D42"),                    # bar riser
        bar((-0.27, 0.72), (-0.33, 0.74), 0.04, "#3A3D42"),
        box((-0.33, 0.75), (0.08, 0.05), PINK, 0.02),
        # the number plate
        polygon([(-0.12, 0.32), (0.05, 0.38), (0.12, 0.26), (0.06, 0.14), (-0.1, 0.18)], "#FFFFFF"),
        polygon([(-0.01, 0.33), (0.04, 0.34), (0.04, 0.18), (0.0, 0.18)], "#1F2124"),
        polygon([(-0.04, 0.3), (0.0, 0.34), (0.0, 0.3)], "#1F2124"),
    ]
    fork += arc_band((0.0, 0.0), KID_R + 0.06, 0.05, 20, 120, YELLOW_DARK, 4)
    training = [bar((0.14, 0.14), (0.0, 0.0), 0.03, "#C9CED3"), bar((0.0, 0.0), (0.0, -0.06), 0.03, "#C9CED3"),
                circle((0.0, -0.07), 0.085, "#26262B"), circle((0.0, -0.07), 0.05, "#FFFFFF"),
                circle((0.0, -0.07), 0.02, PINK)]
    wheel = tyre(KID_R, 0.07, (YELLOW, "#FFFFFF", 0.015), (YELLOW_DARK, "#FFFFFF"), spokes=3, knobs=12,
                 spoke_width=0.03)
    return {"vehicle_kidsmotorbike_frame": sprite(frame), "vehicle_kidsmotorbike_tank": sprite(tank),
            "vehicle_kidsmotorbike_near": sprite(near), "vehicle_kidsmotorbike_fork": sprite(fork),
            "vehicle_kidsmotorbike_training": sprite(training),
            "vehicle_kidsmotorbike_wheel": sprite(wheel)}


def kids_motorbike():
    seat = (-0.2, 0.75)
    bars = (0.14, 1.0)
    pegs = (0.01, 0.32)
    ride = seated(seat, bars, pegs, lean=-10, head=12)
    up_at = (-0.12, 0.92)
    stand = standing(up_at, bars, pegs, lean=-24, head=16)
    free = no_hands(seat, pegs)
    return Vehicle(
        file="KidsMotorbike", mass=38, speed=-2700, friction=0.5, length=(0.72, 0.72), arm_break=1100,
        hull=[("poly", [(-0.62, 0.44), (0.04, 0.44), (0.1, 0.6), (-0.6, 0.62)]),
              ("poly", [(-0.2, 0.24), (0.12, 0.24), (0.3, 0.74), (0.04, 0.6)], {"density": 3})],
        seat_shapes=[cushion(seat, ride, 0.34, dx=0.0),
                     support_under(0.03, 0.14, [(seat, ride), (up_at, stand), (seat, free)], FEET)],
        pictures=[("vehicle_kidsmotorbike_frame", FRAME, (0, 0)), ("vehicle_kidsmotorbike_tank", TANK, (0, 0)),
                  ("vehicle_kidsmotorbike_near", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", KID_REAR, KID_R, 4, "vehicle_kidsmotorbike_wheel", 9000, load=300, order=WHEEL),
                Wheel("wheelFront", KID_FRONT, KID_R, 4, "vehicle_kidsmotorbike_wheel", 9000, mount="fork",
                      driven=False, load=250, order=WHEEL)],
        parts=[
            Part("fork", (0.47, 0.205), 4, [("poly", [(-0.22, 0.54), (-0.16, 0.58), (0.03, 0.02), (-0.03, -0.02)])],
                 [("vehicle_kidsmotorbike_fork", TANK, (0, 0))], 9000, anchor=(-0.19, 0.55)),
            Part("training", (-0.66, 0.2), 2, [("circle", 0.085, (0.0, -0.07))],
                 [("vehicle_kidsmotorbike_training", NEAR, (0, 0))], 1500, anchor=(0.14, 0.14)),
        ],
        seat_line=((-0.7, 0.78), (0.1, 0.86)),
        eject=EJECT,
        seats=[Seat(seat, ride), Seat(up_at, stand), Seat(seat, free, holds=False)],
    )


# ---------------------------------------------------------------- the mountain bike

MTB_R = 0.34
MTB_REAR, MTB_FRONT, MTB_BB = (-0.54, 0.345), (0.56, 0.345), (0.0, 0.3)
GREEN, GREEN_DARK, GREEN_LIGHT = "#2FAE62", "#1E7E45", "#63D18E"
GOLD = "#E8B84A"
CRANK = 0.15


def mountain_bike_pictures():
    seat_top, head_top, head_low = (-0.14, 0.86), (0.4, 0.9), (0.44, 0.78)
    frame = [
        bar(MTB_BB, MTB_REAR, 0.04, GREEN_DARK), bar(seat_top, MTB_REAR, 0.035, GREEN_DARK),
        bar(MTB_BB, seat_top, 0.055, GREEN), bar(seat_top, head_top, 0.05, GREEN), bar(MTB_BB, head_low, 0.07, GREEN),
        polygon([(0.08, 0.42), (0.3, 0.64), (0.34, 0.6), (0.12, 0.38)], GREEN_LIGHT),     # a stripe on the down tube
        circle(MTB_BB, 0.11, "#3A3D42"), circle(MTB_BB, 0.08, "#8C969E"),                 # the chain ring
        capsule((0.0, 0.3), MTB_REAR, 0.012, "#2A2A2A"),                                   # the chain
        circle(MTB_REAR, 0.07, "#8C969E"),                                                 # the rear disc
        box((0.26, 0.5), (0.06, 0.12), "#4FC3F7", 0.02),                                   # water bottle
    ]
    near = [bar(MTB_BB, (MTB_BB[0] + CRANK * 0.64, MTB_BB[1] - CRANK * 0.77), 0.035, "#3A3D42"),
            box((MTB_BB[0] + CRANK * 0.64, MTB_BB[1] - CRANK * 0.77), (0.1, 0.025), "#1F2124", 0.01)]
    far = [bar(MTB_BB, (MTB_BB[0] - CRANK * 0.64, MTB_BB[1] + CRANK * 0.77), 0.035, "#3A3D42"),
           box((MTB_BB[0] - CRANK * 0.64, MTB_BB[1] + CRANK * 0.77), (0.1, 0.025), "#1F2124", 0.01)]
    fork = [
        bar((-0.15, 0.48), (-0.1, 0.3), 0.06, "#2A2D31"),                                   # the crown and uppers
        bar((-0.1, 0.3), (0.0, 0.0), 0.045, GOLD),                                          # gold stanchions
        bar((-0.16, 0.5), (-0.2, 0.7), 0.04, "#2A2D31"),                                    # stem and riser
        bar((-0.2, 0.7), (-0.22, 0.73), 0.04, "#2A2D31"),
        box((-0.22, 0.74), (0.08, 0.05), "#1F2124", 0.02),
        circle((0.0, 0.0), 0.07, "#8C969E"),                                                # front disc
    ]
    saddle = [bar((0.0, -0.2), (0.0, 0.0), 0.03, "#2A2D31"),
              polygon([(-0.13, 0.0), (-0.1, 0.04), (0.1, 0.035), (0.14, 0.01), (0.1, -0.01), (-0.1, -0.02)], "#1F2124")]
    rack = [bar((0.0, 0.0), (-0.3, 0.0), 0.025, "#6B7078"), bar((-0.3, 0.0), (-0.32, -0.3), 0.025, "#6B7078"),
            bar((0.0, 0.0), (-0.05, -0.12), 0.02, "#6B7078")]
    wheel = tyre(MTB_R, 0.06, ("#2A2D31", "#3A3D42", 0.015), ("#6B7078", "#B9BFC6"), spokes=16, knobs=22,
                 spoke_width=0.008, rubber="#222226", tread_color="#2E2E33")
    return {"vehicle_mountainbike_frame": sprite(frame), "vehicle_mountainbike_near": sprite(near),
            "vehicle_mountainbike_far": sprite(far), "vehicle_mountainbike_fork": sprite(fork),
            "vehicle_mountainbike_saddle": sprite(saddle), "vehicle_mountainbike_rack": sprite(rack),
            "vehicle_mountainbike_wheel": sprite(wheel)}


def mountain_bike():
    seat = (-0.2, 1.0)
    bars = (0.34, 1.1)
    pedal_f = (MTB_BB[0] + CRANK * 0.64 + 0.01, MTB_BB[1] - CRANK * 0.77 + 0.06)
    pedal_b = (MTB_BB[0] - CRANK * 0.64 + 0.01, MTB_BB[1] + CRANK * 0.77 + 0.06)
    base = {"": 0, "spine": -14, "spine (1)": -10, "spine (2)": -8, "head": 26}
    ride = reach(seat, base, hands=bars, feet=pedal_f, feet_far=pedal_b)
    up_at = (-0.02, 1.04)
    stand = reach(up_at, {"": -12, "spine": -12, "spine (1)": -8, "spine (2)": -4, "head": 30},
                  hands=bars, feet=pedal_f, feet_far=pedal_b)
    free = reach(seat, {"": 0, "spine": 2, "spine (1)": 2, "head": 4, "armUpper_F": 100, "armLower_F": 20,
                        "armUpper_B": 125, "armLower_B": 30}, feet=pedal_f, feet_far=pedal_b)
    rack_seat = (-0.58, 0.98)
    back = reach(rack_seat, {"": 0, "spine": -14, "spine (1)": -10, "spine (2)": -8, "head": 26, "legUpper_F": 35,
                             "legUpper_B": 25, "legLower_F": -50, "legLower_B": -55}, hands=(-0.3, 0.93))
    return Vehicle(
        file="MountainBike", mass=28, speed=-1700, friction=0.5, length=(0.92, 0.9), arm_break=1000,
        hull=[("poly", [MTB_BB, (-0.5, 0.36), (-0.16, 0.84)], {"density": 2}),
              ("poly", [MTB_BB, (-0.12, 0.84), (0.4, 0.92), (0.46, 0.76)], {"density": 2}),
              ("box", (0.5, 0.08), (-0.2, 0.3), {"density": 40})],          # the chain stays, made heavy: a low centre
        seat_shapes=[cushion(seat, ride, 0.1, names=("",), dx=-0.11),
                     cushion(rack_seat, back, 0.1, names=("",), dx=-0.11),
                     support_under(pedal_f[0] + 0.01, 0.1, [(seat, ride), (up_at, stand), (seat, free)], ("legLower_F",)),
                     support_under(pedal_b[0] + 0.01, 0.1, [(seat, ride), (up_at, stand), (seat, free)], ("legLower_B",))],
        pictures=[("vehicle_mountainbike_far", FAR, (0, 0)), ("vehicle_mountainbike_frame", FRAME, (0, 0)),
                  ("vehicle_mountainbike_near", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", MTB_REAR, MTB_R, 2.5, "vehicle_mountainbike_wheel", 6000, load=180, order=WHEEL,
                      friction=0.5),
                Wheel("wheelFront", MTB_FRONT, MTB_R, 2.5, "vehicle_mountainbike_wheel", 6000, mount="fork",
                      load=150, order=WHEEL, friction=0.5)],
        parts=[
            Part("fork", MTB_FRONT, 2, [("poly", [(-0.17, 0.48), (-0.12, 0.5), (0.03, 0.0), (-0.03, -0.02)])],
                 [("vehicle_mountainbike_fork", TANK, (0, 0))], 6000, anchor=(-0.14, 0.47)),
            Part("saddle", (-0.18, 0.87), 1, [("box", (0.24, 0.05), (0, 0.01))],
                 [("vehicle_mountainbike_saddle", TANK, (0, 0))], 1200, anchor=(0, -0.12)),
            Part("rack", (-0.22, 0.8), 1, [("box", (0.3, 0.03), (-0.15, 0.0))],
                 [("vehicle_mountainbike_rack", FRAME, (0, 0))], 900, anchor=(0, 0)),
        ],
        seat_line=((-0.72, 1.12), (0.05, 1.16)),
        eject=EJECT,
        shopcart="saddle",
        seats=[Seat(seat, ride), Seat(up_at, stand), Seat(seat, free, holds=False), Seat(rack_seat, back)],
    )


VEHICLES = [motorbike, kids_motorbike, mountain_bike]

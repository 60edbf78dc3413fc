"""The light ones: the power chair and the shopping cart (chairs: the rider's hands always hold
their ShopcartContact part), and the hospital bed and the hoverboard, which glide on small fast
wheels. The rear wheel hangs on the main body, the front one on a part welded to it.
"""
from common import box, circle, polygon, sprite
from vehicle_art import bar, tyre
from vehicle_kit import EJECT, Part, Seat, Vehicle, Wheel
from vehicle_seat import FEET, cushion, reach, settled, support_under

FAR, INSIDE, NEAR, NEAR_TOP = 22, 43, 75, 78
CHROME, CHROME_DARK = "#D5DBE0", "#8C969E"
BLACK, BLACK_LIGHT = "#1F2124", "#3A3D42"
LYING = ("", "spine", "spine (1)", "spine (2)", "legUpper_F", "legUpper_B", "legLower_F", "legLower_B")


def chair_sit(seat, hands, feet, lean=0, head=0):
    base = {"": 0, "spine": lean * 0.5, "spine (1)": lean * 0.3, "spine (2)": lean * 0.2, "head": head,
            "legUpper_F": 88, "legUpper_B": 88}
    return reach(seat, base, hands=hands, feet=feet)


# ---------------------------------------------------------------- the power chair

PC_R, PC_CASTER = 0.32, 0.09
PC_REAR, PC_FRONT = (-0.22, 0.325), (0.46, 0.095)
PC_BLUE, PC_BLUE_DARK, PC_RED = "#1E6FD9", "#154E9A", "#E53935"


def power_chair_pictures():
    frame = [
        bar((-0.45, 0.3), (0.42, 0.3), 0.05, BLACK_LIGHT),                  # the base frame
        box((-0.08, 0.36), (0.5, 0.2), BLACK, 0.04),                         # the battery
        box((-0.08, 0.36), (0.42, 0.12), "#FFD23F", 0.03),
        polygon([(-0.06, 0.43), (0.01, 0.43), (-0.04, 0.36), (-0.11, 0.36)], BLACK),   # a lightning bolt
        polygon([(-0.08, 0.37), (0.0, 0.37), (-0.12, 0.28)], BLACK),
        box((-0.05, 0.52), (0.5, 0.1), PC_BLUE_DARK, 0.04),                  # the seat pan
        box((-0.05, 0.59), (0.52, 0.08), BLACK, 0.04),                       # the cushion
        polygon([(-0.38, 0.58), (-0.28, 0.58), (-0.34, 1.2), (-0.44, 1.2)], BLACK),   # the backrest
        bar((-0.42, 0.4), (-0.44, 1.3), 0.04, CHROME_DARK),                   # push handle post
        bar((-0.44, 1.3), (-0.56, 1.3), 0.04, BLACK),
        bar((-0.5, 0.3), (-0.62, 0.12), 0.035, CHROME_DARK), circle((-0.63, 0.1), 0.035, BLACK),  # anti-tip roller
        bar((-0.46, 1.0), (-0.62, 1.7), 0.018, CHROME), polygon([(-0.62, 1.7), (-0.62, 1.52), (-0.38, 1.62)], "#FF7A1A"),
    ]
    near = [box((0.0, 0.34), (0.2, 0.1), PC_BLUE, 0.04)]
    rest = [bar((-0.3, 0.3), (0.0, 0.0), 0.04, CHROME_DARK), box((0.05, 0.02), (0.22, 0.04), BLACK, 0.02),
            bar((0.0, 0.0), (0.0, -0.05), 0.03, CHROME_DARK)]
    arm = [box((-0.14, 0.0), (0.44, 0.07), BLACK, 0.03), bar((-0.3, 0.0), (-0.3, -0.22), 0.035, CHROME_DARK),
           box((0.02, 0.04), (0.14, 0.08), BLACK_LIGHT, 0.03), bar((0.0, 0.06), (-0.02, 0.1), 0.03, BLACK),
           circle((-0.02, 0.12), 0.04, PC_RED)]
    wheel = tyre(PC_R, 0.06, (PC_RED, "#2E3136", 0.02), (BLACK, CHROME), spokes=6, spoke_width=0.03,
                 rubber="#1E1E22")
    caster = tyre(PC_CASTER, 0.03, (CHROME_DARK, "#B9BFC6"), (BLACK, CHROME), spokes=3)
    return {"vehicle_powerchair_frame": sprite(frame), "vehicle_powerchair_near": sprite(near),
            "vehicle_powerchair_rest": sprite(rest), "vehicle_powerchair_arm": sprite(arm),
            "vehicle_powerchair_wheel": sprite(wheel), "vehicle_powerchair_caster": sprite(caster)}


def power_chair():
    seat = (-0.08, 0.76)
    stick = (0.14, 0.86)
    feet = (0.4, 0.22)
    upright = chair_sit(seat, stick, feet, lean=2)
    racing = chair_sit(seat, stick, feet, lean=-22, head=22)
    relaxed = chair_sit(seat, stick, feet, lean=10, head=-8)
    return Vehicle(
        file="PowerChair", mass=55, speed=-1300, friction=0.5, length=(0.66, 0.7), arm_break=1100, chair=True,
        hull=[("poly", [(-0.45, 0.26), (0.3, 0.26), (0.3, 0.62), (-0.45, 0.62)], {"density": 4}),
              ("poly", [(-0.46, 0.6), (-0.32, 0.6), (-0.36, 1.22), (-0.46, 1.22)]),
              ("circle", 0.04, (-0.63, 0.1))],
        seat_shapes=[cushion(seat, upright, 0.46, names=("", "legUpper_F", "legUpper_B")),
                     ("box", (0.06, 0.5), (-0.4, 1.0))],
        pictures=[("vehicle_powerchair_frame", INSIDE, (0, 0)), ("vehicle_powerchair_near", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", PC_REAR, PC_R, 5, "vehicle_powerchair_wheel", 3000, load=350, order=NEAR,
                      friction=0.6),
                Wheel("wheelFront", PC_FRONT, PC_CASTER, 1.5, "vehicle_powerchair_caster", 1800, mount="rest",
                      driven=False, load=200, order=NEAR)],
        parts=[
            Part("rest", (0.4, 0.24), 3, [("poly", [(-0.3, 0.3), (-0.24, 0.34), (0.06, 0.04), (0.0, -0.02)])],
                 [("vehicle_powerchair_rest", NEAR, (0, 0))], 1800, anchor=(-0.3, 0.3)),
            Part("arm", (0.16, 0.74), 3, [("box", (0.44, 0.08), (-0.14, 0.0))], [("vehicle_powerchair_arm", NEAR_TOP, (0, 0))],
                 1300, anchor=(-0.3, -0.2)),
        ],
        seat_line=((-0.5, 0.8), (0.3, 0.82)),
        eject=EJECT,
        shopcart="arm",
        seats=[Seat(seat, upright), Seat(seat, racing), Seat(seat, relaxed)],
    )


# ---------------------------------------------------------------- the hospital bed

BED_R = 0.1
BED_REAR, BED_FRONT = (-0.85, 0.105), (0.85, 0.105)
BED_WHITE, BED_GREY, BED_SHEET, BED_SHEET_DARK, BED_BLUE = "#F2F4F6", "#B9C2CA", "#9BD8C4", "#74BFA8", "#5AA0D8"
DECK_TOP = 0.74


def hospital_bed_pictures():
    frame = [
        box((0.0, 0.5), (2.1, 0.08), BED_GREY, 0.03),                        # the deck frame
        bar((-0.85, 0.2), (-0.85, 0.5), 0.05, BED_GREY), bar((0.85, 0.2), (0.85, 0.5), 0.05, BED_GREY),
        bar((-0.85, 0.32), (0.85, 0.32), 0.03, BED_GREY),
        box((0.0, 0.6), (2.08, 0.14), BED_BLUE, 0.05),                        # the mattress
        box((0.0, 0.69), (2.08, 0.08), BED_SHEET, 0.04),                      # the sheet over it
        box((-0.75, 0.74), (0.42, 0.1), BED_WHITE, 0.05),                     # the pillow
        box((-1.08, 0.72), (0.09, 0.9), BED_WHITE, 0.04),                     # the headboard
        box((-1.08, 0.72), (0.04, 0.76), BED_GREY, 0.02),
        box((-0.98, 0.2), (0.08, 0.07), BED_GREY, 0.02),
    ]
    near = [bar((-0.55, 0.86), (0.55, 0.86), 0.035, CHROME),                   # the side rail
            bar((-0.5, 0.86), (-0.5, 0.62), 0.03, CHROME), bar((0.5, 0.86), (0.5, 0.62), 0.03, CHROME),
            bar((0.0, 0.86), (0.0, 0.62), 0.03, CHROME),
            box((0.2, 0.44), (0.36, 0.1), BED_WHITE, 0.03), box((0.2, 0.44), (0.2, 0.04), "#E53935")]   # a chart
    foot = [box((0.0, 0.0), (0.09, 0.7), BED_WHITE, 0.04), box((0.0, 0.0), (0.04, 0.56), BED_GREY, 0.02),
            bar((0.0, -0.36), (0.0, -0.55), 0.05, BED_GREY), box((-0.12, -0.5), (0.08, 0.07), BED_GREY, 0.02)]
    pole = [bar((0.0, -0.3), (0.0, 1.05), 0.03, CHROME), bar((0.0, 1.05), (0.14, 1.1), 0.025, CHROME),
            box((0.16, 0.95), (0.14, 0.2), "#DFF3FFCC", 0.05), box((0.16, 0.93), (0.1, 0.1), "#F26B6BCC", 0.04),
            bar((0.16, 0.84), (0.1, 0.5), 0.012, "#DFF3FF")]
    caster = tyre(BED_R, 0.03, (BED_GREY, BED_WHITE), (CHROME_DARK, CHROME), spokes=4)
    return {"vehicle_hospitalbed_frame": sprite(frame), "vehicle_hospitalbed_near": sprite(near),
            "vehicle_hospitalbed_foot": sprite(foot), "vehicle_hospitalbed_pole": sprite(pole),
            "vehicle_hospitalbed_caster": sprite(caster)}


def supine(seat, hands=None):
    """Lying on the back, head to the bed's head end, the hands by the sides holding the rail."""
    base = {"": 90, "spine": 0, "head": -6, "legUpper_F": 2, "legUpper_B": 0, "legLower_F": -4, "legLower_B": -2,
            "armUpper_F": 18, "armLower_F": 10, "armUpper_B": 12, "armLower_B": 8}
    return reach(seat, base, hands=hands)


def sitting_up(seat, hands):
    base = {"": 0, "spine": 8, "spine (1)": 4, "head": -4, "legUpper_F": 90, "legUpper_B": 90, "legLower_F": -2,
            "legLower_B": 0}
    return reach(seat, base, hands=hands)


def prone_holding(seat, hands):
    """On the belly, head first, holding on in front."""
    base = {"": -90, "spine": 0, "head": 30, "legUpper_F": -4, "legUpper_B": 0, "legLower_F": -6, "legLower_B": -3}
    return reach(seat, base, hands=hands)


def kneeling(seat, hands, lean=-10):
    base = {"": 0, "spine": lean * 0.5, "spine (1)": lean * 0.3, "head": 6, "legUpper_F": 5, "legUpper_B": -5,
            "legLower_F": -100, "legLower_B": -95}
    return reach(seat, base, hands=hands)


def squat(seat, hands, lean=-24):
    """Crouched on the heels, leaning forward to hold on."""
    base = {"": -10, "spine": lean * 0.45, "spine (1)": lean * 0.3, "spine (2)": lean * 0.25, "head": 30,
            "legUpper_F": 110, "legUpper_B": 104, "legLower_F": -140, "legLower_B": -138}
    return reach(seat, base, hands=hands)


def hospital_bed():
    lie_seat, lie = settled(lambda s: supine(s), -0.05, DECK_TOP, 0.9, names=LYING)
    sit_seat, sit_up = settled(lambda s: sitting_up(s, (-0.3, 1.0)), -0.45, DECK_TOP, 0.9, names=LYING)
    wave_seat, wave = settled(lambda s: reach(s, {"": 0, "spine": 6, "spine (1)": 4, "head": 6, "legUpper_F": 90,
                                                   "legUpper_B": 90, "legLower_F": -2, "legLower_B": 0,
                                                   "armUpper_F": 165, "armLower_F": 10, "armUpper_B": 150,
                                                   "armLower_B": 20}), -0.45, DECK_TOP, 0.9, names=LYING)
    kneel_seat, kneel = settled(lambda s: prone_holding(s, (1.05, 1.02)), 0.1, DECK_TOP, 0.9, names=LYING)
    return Vehicle(
        file="HospitalBed", mass=60, speed=-4600, friction=0.4, length=(1.25, 1.25), arm_break=1100, bone_factor=0.4,
        hull=[("poly", [(-1.05, 0.42), (1.05, 0.42), (1.05, 0.72), (-1.05, 0.72)], {"density": 2}),
              ("box", (0.1, 0.9), (-1.08, 0.72))],
        seat_shapes=[("box", (1.9, 0.06), (0.05, DECK_TOP - 0.03))],
        pictures=[("vehicle_hospitalbed_frame", INSIDE, (0, 0)), ("vehicle_hospitalbed_near", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", BED_REAR, BED_R, 1.5, "vehicle_hospitalbed_caster", 2200, load=350, order=NEAR,
                      friction=0.35),
                Wheel("wheelFront", BED_FRONT, BED_R, 1.5, "vehicle_hospitalbed_caster", 2200, mount="foot",
                      load=350, order=NEAR, friction=0.35)],
        parts=[
            Part("foot", (1.08, 0.66), 5, [("box", (0.09, 0.7))], [("vehicle_hospitalbed_foot", NEAR, (0, 0))], 1800,
                 anchor=(-0.05, -0.2)),
            Part("pole", (-1.2, 0.5), 2, [("box", (0.04, 1.3), (0, 0.35))], [("vehicle_hospitalbed_pole", NEAR_TOP, (0, 0))],
                 500, anchor=(0.08, -0.2)),
        ],
        seat_line=((-0.6, 0.76), (0.2, 1.4)),
        eject=EJECT,
        shopcart="foot",
        seats=[Seat(lie_seat, lie), Seat(sit_seat, sit_up), Seat(wave_seat, wave, holds=False), Seat(kneel_seat, kneel)],
    )


# ---------------------------------------------------------------- the hoverboard

HB_R = 0.08
HB_REAR, HB_FRONT = (-0.42, 0.085), (0.42, 0.085)
HB_DECK, HB_DECK_DARK, HB_NEON, HB_NEON_SOFT = "#4B2A7B", "#2F1A4F", "#3DF5FF", "#3DF5FF44"
BOARD_TOP = 0.3


def hoverboard_pictures():
    glow = [polygon([(-0.66, 0.2), (0.66, 0.2), (0.5, 0.02), (-0.5, 0.02)], HB_NEON_SOFT),
            polygon([(-0.56, 0.2), (0.56, 0.2), (0.44, 0.08), (-0.44, 0.08)], HB_NEON_SOFT)]
    board = [
        polygon([(-0.7, 0.22), (0.5, 0.22), (0.62, 0.26), (0.5, 0.3), (-0.66, 0.3), (-0.74, 0.26)], HB_DECK),
        polygon([(-0.68, 0.2), (0.5, 0.2), (0.52, 0.22), (-0.7, 0.22)], HB_DECK_DARK),
        box((-0.05, 0.26), (0.9, 0.018), HB_NEON),
        box((-0.05, 0.21), (1.1, 0.012), HB_NEON),
        box((-0.42, 0.17), (0.2, 0.07), HB_DECK_DARK, 0.03), box((0.42, 0.17), (0.2, 0.07), HB_DECK_DARK, 0.03),
    ]
    nose = [polygon([(-0.08, -0.04), (0.08, -0.04), (0.18, 0.02), (0.08, 0.06), (-0.08, 0.06)], HB_DECK),
            circle((0.12, 0.01), 0.025, "#FFFFFF"), circle((0.12, 0.01), 0.015, HB_NEON)]
    pod = [circle((0, 0), HB_R + 0.02, HB_NEON_SOFT), circle((0, 0), HB_R, HB_DECK_DARK),
           circle((0, 0), HB_R - 0.025, HB_NEON), circle((0, 0), HB_R - 0.045, "#FFFFFF")]
    return {"vehicle_hoverboard_glow": sprite(glow), "vehicle_hoverboard_board": sprite(board),
            "vehicle_hoverboard_nose": sprite(nose), "vehicle_hoverboard_pod": sprite(pod)}


def surf(seat, front_foot, back_foot):
    """Standing sideways on the board, knees soft, arms out for balance."""
    base = {"": -6, "spine": -8, "spine (1)": -5, "spine (2)": -3, "head": 18,
            "armUpper_F": 80, "armLower_F": 20, "armUpper_B": -50, "armLower_B": 30}
    return reach(seat, base, feet=front_foot, feet_far=back_foot)


def crouch(seat, front_foot, back_foot):
    """Crouched, leaning into the ride, arms reaching forward."""
    base = {"": -10, "spine": -20, "spine (1)": -14, "spine (2)": -8, "head": 30,
            "armUpper_F": 70, "armLower_F": 30, "armUpper_B": 40, "armLower_B": 40}
    return reach(seat, base, feet=front_foot, feet_far=back_foot)


def hoverboard():
    feet_f, feet_b = (0.22, BOARD_TOP + 0.05), (-0.3, BOARD_TOP + 0.05)
    stand_seat = (-0.04, 1.02)
    stand = surf(stand_seat, feet_f, feet_b)
    crouch_seat = (-0.05, 0.78)
    low = crouch(crouch_seat, feet_f, feet_b)
    lie_seat, lie = settled(lambda s: reach(s, {"": -90, "head": 30, "legUpper_F": -4, "legUpper_B": 2,
                                                "legLower_F": -8, "legLower_B": -4}, hands=(0.56, BOARD_TOP + 0.0)),
                            -0.5, BOARD_TOP + 0.02, 0.5, names=LYING)
    riders = [(stand_seat, stand), (crouch_seat, low)]
    return Vehicle(
        file="Hoverboard", mass=18, speed=-7500, friction=0.3, length=(0.75, 0.75), arm_break=900,
        hull=[("poly", [(-0.72, 0.18), (0.5, 0.18), (0.62, 0.26), (0.5, 0.3), (-0.7, 0.3)], {"density": 3})],
        seat_shapes=[support_under(-0.05, 1.2, riders + [(lie_seat, lie, LYING)], FEET, thickness=0.03)],
        pictures=[("vehicle_hoverboard_glow", FAR, (0, 0)), ("vehicle_hoverboard_board", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", HB_REAR, HB_R, 1, "vehicle_hoverboard_pod", 1500, load=220, order=NEAR - 1,
                      friction=0.16),
                Wheel("wheelFront", HB_FRONT, HB_R, 1, "vehicle_hoverboard_pod", 1500, mount="nose", load=200,
                      order=NEAR - 1, friction=0.16)],
        parts=[Part("nose", (0.56, 0.24), 1.5, [("poly", [(-0.08, -0.04), (0.08, -0.04), (0.18, 0.02), (0.08, 0.06),
                                                          (-0.08, 0.06)])],
                    [("vehicle_hoverboard_nose", NEAR_TOP, (0, 0))], 900, anchor=(-0.08, 0.0))],
        seat_line=((-0.75, 0.55), (0.6, 0.62)),
        eject=EJECT,
        seats=[Seat(crouch_seat, low, holds=False), Seat(stand_seat, stand, holds=False), Seat(lie_seat, lie)],
    )


# ---------------------------------------------------------------- the shopping cart

CART_R = 0.07
CART_REAR, CART_FRONT = (-0.36, 0.075), (0.46, 0.075)
WIRE, WIRE_DARK, CART_RED = "#B8C1C9", "#8A949C", "#E53935"
BASKET_FLOOR = 0.5


def shopping_cart_pictures():
    far = [polygon([(-0.5, 0.5), (0.46, 0.5), (0.6, 1.02), (-0.56, 1.02)], "#C8D1D833")]
    grid = []
    for i in range(9):                                                        # uprights of the side
        t = i / 8
        xb, xt = -0.5 + 0.96 * t, -0.56 + 1.16 * t
        grid.append(bar((xb, 0.5), (xt, 1.02), 0.014, WIRE))
    for j in range(6):                                                        # rungs
        t = j / 5
        y = 0.5 + 0.52 * t
        grid.append(bar((-0.5 - 0.06 * t, y), (0.46 + 0.14 * t, y), 0.014, WIRE))
    grid += [bar((-0.56, 1.02), (0.6, 1.02), 0.03, WIRE_DARK), bar((-0.5, 0.5), (0.46, 0.5), 0.03, WIRE_DARK)]
    chassis = [bar((-0.52, 0.5), (-0.6, 0.16), 0.03, WIRE_DARK), bar((-0.6, 0.16), (0.5, 0.16), 0.03, WIRE_DARK),
               bar((0.44, 0.5), (0.48, 0.16), 0.03, WIRE_DARK), bar((-0.58, 0.22), (0.4, 0.22), 0.014, WIRE),
               bar((-0.36, 0.16), (-0.36, 0.09), 0.03, WIRE_DARK),
               bar((-0.56, 1.02), (-0.72, 1.14), 0.03, WIRE_DARK),                                       # handle arm
               box((-0.73, 1.14), (0.08, 0.08), CART_RED, 0.03)]
    rim = [bar((-0.12, 0.0), (0.12, 0.0), 0.035, CART_RED), bar((0.0, 0.0), (0.0, -0.1), 0.02, WIRE_DARK)]
    front = [bar((0.0, 0.0), (0.02, 0.06), 0.03, WIRE_DARK), box((0.05, 0.3), (0.08, 0.05), CART_RED, 0.02)]
    caster = tyre(CART_R, 0.02, ("#4A4D52", "#8C969E"), (BLACK, CHROME), spokes=3)
    return {"vehicle_shoppingcart_far": sprite(far), "vehicle_shoppingcart_grid": sprite(grid),
            "vehicle_shoppingcart_chassis": sprite(chassis), "vehicle_shoppingcart_rim": sprite(rim),
            "vehicle_shoppingcart_front": sprite(front), "vehicle_shoppingcart_caster": sprite(caster)}


def cart_sit(seat, hands, lean=-6, hips=70, knees=-40):
    base = {"": 0, "spine": lean * 0.5, "spine (1)": lean * 0.3, "head": 8, "legUpper_F": hips, "legUpper_B": hips - 6,
            "legLower_F": knees, "legLower_B": knees - 10}
    return reach(seat, base, hands=hands)


def shopping_cart():
    grip = (0.5, 1.0)
    sit_seat, sit = settled(lambda s: cart_sit(s, grip, lean=-16, hips=100, knees=-30), 0.02, BASKET_FLOOR + 0.04, 0.7,
                            names=("", "legUpper_F", "legUpper_B"))
    crouch_seat, crouch = settled(lambda s: squat(s, grip, lean=-30), 0.0, BASKET_FLOOR + 0.04, 0.9, names=LYING)
    lean_seat, lean_in = settled(lambda s: cart_sit(s, grip, lean=-34, hips=100, knees=-90), 0.06, BASKET_FLOOR + 0.04,
                                 0.7, names=("", "legUpper_F", "legUpper_B"))
    return Vehicle(
        file="ShoppingCart", mass=16, speed=-8500, friction=0.4, length=(0.62, 0.8), arm_break=500, chair=True,
        hull=[("poly", [(-0.6, 0.14), (0.5, 0.14), (0.5, 0.2), (-0.6, 0.2)], {"density": 10}),
              ("poly", [(-0.52, 0.46), (0.46, 0.46), (0.46, 0.52), (-0.52, 0.52)]),
              ("box", (0.04, 0.52), (-0.53, 0.76)), ("box", (0.04, 0.52), (0.52, 0.76))],
        seat_shapes=[("box", (0.66, 0.04), (-0.14, BASKET_FLOOR + 0.02))],
        pictures=[("vehicle_shoppingcart_far", FAR, (0, 0)), ("vehicle_shoppingcart_chassis", INSIDE, (0, 0)),
                  ("vehicle_shoppingcart_grid", NEAR, (0, 0))],
        wheels=[Wheel("wheelRear", CART_REAR, CART_R, 0.6, "vehicle_shoppingcart_caster", 1100, load=160, order=NEAR,
                      friction=0.35),
                Wheel("wheelFront", CART_FRONT, CART_R, 0.6, "vehicle_shoppingcart_caster", 1100, mount="front",
                      load=160, order=NEAR, friction=0.35)],
        parts=[Part("front", (0.46, 0.16), 1, [("box", (0.06, 0.06), (0.01, 0.03))],
                    [("vehicle_shoppingcart_front", NEAR, (0, 0))], 900, anchor=(0, 0.02)),
               Part("rim", (0.5, 1.03), 1, [("box", (0.24, 0.05))], [("vehicle_shoppingcart_rim", NEAR_TOP, (0, 0))],
                    800, anchor=(0, -0.1))],
        seat_line=((-0.6, 0.75), (0.6, 1.15)),
        eject=EJECT,
        shopcart="rim",
        seats=[Seat(sit_seat, sit), Seat(lean_seat, lean_in), Seat(crouch_seat, crouch)],
    )


VEHICLES = [power_chair, hospital_bed, hoverboard, shopping_cart]

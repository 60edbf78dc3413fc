#!/usr/bin/env python3
"""Writes content/sprites/figure.json: the crash-test figure's pictures.

Every body part has three pictures, drawn in its own frame (origin at the joint to its parent,
the limb hanging down along -y, the figure facing +x):
  figure_<part>         the part itself, in light greys so that the body colour tints it
  figure_<part>_status  its silhouette in white: the bruise overlay, tinted by the bruise colour
  figure_<part>_bone    the bone shown when it breaks, in its own colours (drawn untinted)

The measurements here are the ones the figure template's colliders and joints use.
Run: python3 tools/content/figure_sprites.py [--out DIR]
"""
import math

import common
from common import box, capsule, circle, polygon, sprite

# Tintable greys: white takes the body colour as it is, the rim a darker shade of it.
RIM = "#A9A9A9"
FILL = "#FFFFFF"
SEAM = "#D9D9D9"
MARK_DARK = "#2E2E2E"
SHOE = "#4A4A4A"
SHOE_SOLE = "#2A2A2A"
EYE = "#3A3A3A"
# The bone pictures.
BONE_RIM = "#B9A57A"
BONE = "#F7F0DC"
BONE_SHADE = "#E7DCC0"
CRACK = "#7A2E1F"
SOCKET = "#4B3B2A"

INSET = 0.018   # rim width of the part pictures
BONE_EDGE = 0.012


def quarter(center, radius, start_deg, color):
    """A quarter disc from start_deg to start_deg + 90, as a convex polygon."""
    pts = [center]
    for i in range(7):
        a = math.radians(start_deg + 90.0 * i / 6)
        pts.append((center[0] + radius * math.cos(a), center[1] + radius * math.sin(a)))
    return polygon(pts, color)


def target_mark(center, radius):
    """The black-and-white quartered disc of a crash-test dummy."""
    return [
        circle(center, radius + 0.008, MARK_DARK),
        circle(center, radius, FILL),
        quarter(center, radius, 0, MARK_DARK),
        quarter(center, radius, 180, MARK_DARK),
    ]


def crack(at, length, angle_deg):
    """A zigzag crack of three thin strokes across a bone."""
    shapes = []
    a = math.radians(angle_deg)
    d = (math.cos(a), math.sin(a))
    n = (-d[1], d[0])
    seg = length / 3
    zig = [(-1.5, 0.0), (-0.5, 0.35), (0.5, -0.35), (1.5, 0.0)]
    pts = [(at[0] + d[0] * u * seg + n[0] * v * seg, at[1] + d[1] * u * seg + n[1] * v * seg) for u, v in zig]
    for p, q in zip(pts, pts[1:]):
        shapes.append(capsule(p, q, 0.006, CRACK))
    return shapes


def outlined_capsule(a, b, radius, rim=RIM, fill=FILL, inset=INSET):
    return [capsule(a, b, radius, rim), capsule(a, b, radius - inset, fill)]


def outlined_box(center, size, radius, rim=RIM, fill=FILL, inset=INSET):
    return [box(center, size, rim, radius),
            box(center, (size[0] - 2 * inset, size[1] - 2 * inset), fill, max(radius - inset, 0.0))]


def limb_bone(a, b, shaft, knob):
    """A long bone from a to b: knobbed ends, a shaft, an outline and a crack across the middle."""
    shapes = [capsule(a, b, shaft + BONE_EDGE, BONE_RIM)]
    for end, side in ((a, 1), (b, -1)):
        for k in (-1, 1):
            off = (knob * 0.55 * k, 0)
            shapes.append(circle((end[0] + off[0], end[1] + off[1]), knob + BONE_EDGE, BONE_RIM))
    shapes.append(capsule(a, b, shaft, BONE))
    for end in (a, b):
        for k in (-1, 1):
            shapes.append(circle((end[0] + knob * 0.55 * k, end[1]), knob, BONE))
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    shapes.append(capsule((mid[0] - shaft * 0.3, a[1] - 0.02), (mid[0] - shaft * 0.3, b[1] + 0.02), shaft * 0.3, BONE_SHADE))
    shapes += crack(mid, shaft * 4.0, 15)
    return shapes


# ---- measurements (metres), shared with the figure template ----
PELVIS = dict(center=(0, 0), size=(0.30, 0.22), radius=0.08)
SPINE = dict(center=(0, 0.07), size=(0.27, 0.18), radius=0.07)
SPINE1 = dict(center=(0, 0.07), size=(0.29, 0.18), radius=0.07)
CHEST = dict(center=(0.0, 0.12), size=(0.34, 0.27), radius=0.09)
NECK = dict(a=(0, 0.0), b=(0, 0.07), radius=0.045)
HEAD = dict(center=(0.02, 0.19), radius=0.125)
UPPER_ARM = dict(a=(0, 0), b=(0, -0.25), radius=0.055)
LOWER_ARM = dict(a=(0, 0), b=(0, -0.21), radius=0.048)
HAND = dict(center=(0.0, -0.28), radius=0.058)
UPPER_LEG = dict(a=(0, 0), b=(0, -0.34), radius=0.075)
LOWER_LEG = dict(a=(0, 0), b=(0, -0.32), radius=0.064)
FOOT = dict(a=(-0.01, -0.39), b=(0.12, -0.39), radius=0.045)


def pelvis():
    main = outlined_box(**PELVIS)
    main.append(box((0, 0.075), (0.26, 0.03), SEAM, 0.015))      # belt seam
    status = [box(**PELVIS, color=FILL)]
    bone = [box((0, 0.01), (0.26, 0.16), BONE_RIM, 0.07), box((0, 0.01), (0.24, 0.14), BONE, 0.06),
            circle((-0.06, -0.03), 0.035, BONE_SHADE), circle((0.06, -0.03), 0.035, BONE_SHADE),
            circle((0, -0.06), 0.03, BONE_RIM), circle((0, -0.06), 0.02, BONE)]
    bone += crack((0.02, 0.03), 0.12, -20)
    return main, status, bone


def vertebrae(center_y, width, count, spacing):
    shapes = []
    top = center_y + spacing * (count - 1) / 2
    for i in range(count):
        y = top - i * spacing
        shapes += [box((0, y), (width + 2 * BONE_EDGE, spacing * 0.72 + 2 * BONE_EDGE), BONE_RIM, 0.02),
                   box((0, y), (width, spacing * 0.72), BONE, 0.015)]
    return shapes


def spine_part(dims):
    main = outlined_box(**dims)
    main.append(box((0, dims["center"][1] - dims["size"][1] / 2 + 0.02), (dims["size"][0] - 0.06, 0.02), SEAM, 0.01))
    status = [box(**dims, color=FILL)]
    bone = vertebrae(dims["center"][1], 0.07, 2, 0.075)
    bone += crack((0, dims["center"][1]), 0.07, 70)
    return main, status, bone


def chest():
    main = outlined_box(**CHEST)
    main.append(box((0.02, 0.14), (0.24, 0.15), "#F1F1F1", 0.06))   # chest plate
    main.append(box((0.02, 0.14), (0.2, 0.02), SEAM, 0.01))
    status = [box(**CHEST, color=FILL)]
    bone = vertebrae(0.12, 0.07, 3, 0.075)
    for i, y in enumerate((0.19, 0.13, 0.07)):
        half = 0.13 - 0.015 * i
        bone += [capsule((-half, y + 0.01), (half, y - 0.01), 0.022, BONE_RIM)]
        bone += [capsule((-half, y + 0.01), (half, y - 0.01), 0.012, BONE)]
    bone += crack((0.06, 0.13), 0.09, 60)
    return main, status, bone


def head():
    c, rad = HEAD["center"], HEAD["radius"]
    jaw_a, jaw_b = (c[0] - 0.01, c[1] - 0.075), (c[0] + 0.07, c[1] - 0.085)
    main = [circle(c, rad, RIM), capsule(jaw_a, jaw_b, 0.055, RIM),
            circle(c, rad - INSET, FILL), capsule(jaw_a, jaw_b, 0.055 - INSET, FILL),
            circle((c[0] + 0.07, c[1] + 0.03), 0.016, EYE)]
    main += target_mark((c[0] - 0.035, c[1] + 0.01), 0.042)
    status = [circle(c, rad, FILL), capsule(jaw_a, jaw_b, 0.055, FILL)]
    bone = [circle(c, rad - 0.01, BONE_RIM), capsule(jaw_a, jaw_b, 0.045, BONE_RIM),
            circle(c, rad - 0.02, BONE), capsule(jaw_a, jaw_b, 0.035, BONE),
            circle((c[0] + 0.055, c[1] + 0.03), 0.03, SOCKET),
            polygon([(c[0] + 0.09, c[1] - 0.03), (c[0] + 0.11, c[1] - 0.03), (c[0] + 0.1, c[1] - 0.0)], SOCKET)]
    for i in range(4):
        x = jaw_a[0] + 0.025 + i * 0.022
        bone.append(box((x, jaw_b[1] - 0.005), (0.012, 0.02), SOCKET, 0.004))
    bone += crack((c[0] - 0.03, c[1] + 0.06), 0.08, -35)
    return main, status, bone


def neck():
    main = outlined_capsule(**NECK)
    status = [capsule(**NECK, color=FILL)]
    bone = vertebrae(0.035, 0.05, 2, 0.05)
    return main, status, bone


def upper_arm():
    main = outlined_capsule(**UPPER_ARM)
    status = [capsule(**UPPER_ARM, color=FILL)]
    bone = limb_bone((0, -0.02), (0, -0.24), 0.016, 0.024)
    return main, status, bone


def lower_arm():
    hc, hr = HAND["center"], HAND["radius"]
    main = outlined_capsule(**LOWER_ARM)
    main += [circle(hc, hr, RIM), circle(hc, hr - INSET, FILL), circle((0, 0), LOWER_ARM["radius"] - INSET - 0.012, SEAM)]
    status = [capsule(**LOWER_ARM, color=FILL), circle(hc, hr, FILL)]
    bone = limb_bone((0, -0.02), (0, -0.2), 0.014, 0.021)
    for k, x in enumerate((-0.025, 0.0, 0.025)):
        bone += [capsule((x, -0.25), (x * 1.3, -0.31), 0.012, BONE_RIM), capsule((x, -0.25), (x * 1.3, -0.31), 0.007, BONE)]
    return main, status, bone


def upper_leg():
    main = outlined_capsule(**UPPER_LEG)
    main += target_mark((0.0, -0.14), 0.036)
    status = [capsule(**UPPER_LEG, color=FILL)]
    bone = limb_bone((0, -0.03), (0, -0.33), 0.022, 0.032)
    return main, status, bone


def lower_leg():
    fa, fb, fr = FOOT["a"], FOOT["b"], FOOT["radius"]
    main = outlined_capsule(**LOWER_LEG)
    main += [circle((0, 0), LOWER_LEG["radius"] - INSET - 0.014, SEAM),
             capsule(fa, fb, fr, SHOE_SOLE), capsule((fa[0], fa[1] + 0.008), (fb[0] - 0.005, fb[1] + 0.008), fr - 0.012, SHOE),
             box((fa[0] + 0.03, fa[1] + 0.03), (0.07, 0.012), "#6A6A6A", 0.006)]
    status = [capsule(**LOWER_LEG, color=FILL), capsule(fa, fb, fr, FILL)]
    bone = limb_bone((0, -0.03), (0, -0.31), 0.019, 0.028)
    bone += [capsule((0.0, -0.37), (0.1, -0.39), 0.02, BONE_RIM), capsule((0.0, -0.37), (0.1, -0.39), 0.012, BONE)]
    return main, status, bone


def launch_arrow():
    """The launch direction shown at the current pose's marker: three chevrons pointing along +x."""
    shapes = []
    for i, (x, alpha) in enumerate(((0.55, "66"), (0.95, "99"), (1.35, "DD"))):
        w, h, t = 0.22, 0.26, 0.09
        shapes.append(polygon([(x, 0), (x - w, h), (x - w - t, h), (x - t, 0)], "#FFFFFF" + alpha))
        shapes.append(polygon([(x, 0), (x - t, 0), (x - w - t, -h), (x - w, -h)], "#FFFFFF" + alpha))
    return shapes


PARTS = {
    "pelvis": pelvis,
    "spine": lambda: spine_part(SPINE),
    "spine1": lambda: spine_part(SPINE1),
    "chest": chest,
    "neck": neck,
    "head": head,
    "upperArm": upper_arm,
    "lowerArm": lower_arm,
    "upperLeg": upper_leg,
    "lowerLeg": lower_leg,
}


def main():
    out, _ = common.output(__file__, __doc__)
    sprites = {}
    for name, make in PARTS.items():
        body, status, bone = make()
        sprites["figure_" + name] = sprite(body)
        sprites["figure_" + name + "_status"] = sprite(status)
        sprites["figure_" + name + "_bone"] = sprite(bone)
    sprites["figure_launch_arrow"] = sprite(launch_arrow())
    out.write("sprites/figure.json", {"sprites": sprites})
    print("wrote content/sprites/figure.json", len(sprites), "sprites")


if __name__ == "__main__":
    main()

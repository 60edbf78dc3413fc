"""Composite picture parts of the vehicles (tyres, fenders, tubes), made of the shapes of common.py.
"""
import math

from common import capsule, circle, polygon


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

"""Picture shapes of the vehicles: flat-coloured convex polygons, circles, capsules and boxes in
sprite units, as the sprite files take them, and a few composite parts (tyres, fenders, tubes).
"""
import math

from sprite_bounds import sprite  # noqa: F401 (the vehicle drawings take it from here)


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

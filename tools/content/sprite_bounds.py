"""The rectangle of a vector picture: centred on the pivot, holding every shape."""


def r(v):
    return round(v, 4)


def sprite(shapes):
    """A picture whose rectangle, centred on the pivot, holds every shape."""
    xs, ys = [0.01], [0.01]
    for s in shapes:
        kind = next(k for k in s if k != "color")
        g = s[kind]
        if kind == "polygon":
            for p in g:
                xs.append(abs(p[0]))
                ys.append(abs(p[1]))
        elif kind == "box":
            xs.append(abs(g["center"][0]) + g["size"][0] / 2)
            ys.append(abs(g["center"][1]) + g["size"][1] / 2)
        elif kind == "circle":
            xs.append(abs(g["center"][0]) + g["radius"])
            ys.append(abs(g["center"][1]) + g["radius"])
        else:
            for p in (g["a"], g["b"]):
                xs.append(abs(p[0]) + g["radius"])
                ys.append(abs(p[1]) + g["radius"])
    return {"size": [r(2 * max(xs)), r(2 * max(ys))], "shapes": shapes}

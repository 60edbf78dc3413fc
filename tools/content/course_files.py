"""The course files of the shipped maps (content/courses/mapN.course.json): the map's pieces with
their kinds and numbers, its backdrop, its overview and its author, in the format the game's course
loader reads and builds a round from. The pieces are read off the course template a map's builder
returns (and the ground template it wraps), so a course file holds everything the map is built of:
each piece's place, shape, surface, mass, resting area and look, and what its hazard needs."""
import re

FORMAT = 2
AUTHOR = "Crashcourse"


def behaviour_types(o):
    types = set(b["type"] for b in o.get("behaviours", []))
    for child in o.get("children", []):
        types |= behaviour_types(child)
    return types


def kind_of(o):
    """The piece kind of a top-level object of a course: what it does in the round."""
    name, types = o["name"], behaviour_types(o)
    if o.get("template") == "hazards/TNTCrate":
        return "tnt"
    if name == "Deck":
        return "launch_platform"
    if name.startswith("FinishFlag") or name == "Target":
        return "finish"
    if name == "CheckEnd":
        return "rest_area"
    if "MeteorScript" in types:
        return "meteor_field"
    if "ArrowManager" in types:
        return "arrow_launcher"
    if "HingeJoint" in types:
        return "hanging_log"
    if "Rigidbody" in types:
        return "loose"
    if "CircleCollider" in types:
        return "bumper"
    if "PolygonCollider" in types:
        return "slope"
    if "BoxCollider" in types:
        return "block"
    return "scenery"


def backdrop_of(root):
    for child in root.get("children", []):
        if child["name"] == "Background":
            for layer in child.get("children", []):
                for b in layer.get("behaviours", []):
                    found = re.match(r"bg_(\w+)_sky$", b.get("sprite", ""))
                    if found:
                        return found.group(1)
    raise ValueError("course %s has no sky to name its backdrop by" % root["name"])


COLLIDERS = ("BoxCollider", "PolygonCollider", "CircleCollider")


def behaviour(o, kind):
    found = [b for b in o.get("behaviours", []) if b["type"] == kind]
    return found[0] if found else None


def collider(o):
    found = [b for b in o.get("behaviours", []) if b["type"] in COLLIDERS]
    return found[0] if found else None


def shape_of(c):
    """A collider's shape as a piece holds it: a box (with its offset), a convex outline or a circle."""
    if c["type"] == "BoxCollider":
        return {"box": c["size"], "offset": c.get("offset", [0, 0])}
    if c["type"] == "PolygonCollider":
        return {"points": c["points"]}
    return {"circle": c["radius"]}


def look(o):
    s = behaviour(o, "SpriteRenderer")
    return {"picture": s["sprite"], "order": s["sortingOrder"]}


def part(o):
    """A drawn part of a piece: a picture at a place of its own."""
    x, y = o.get("position", [0.0, 0.0])
    return dict({"name": o["name"], "x": x, "y": y}, **look(o))


def body(o):
    """The solid numbers of a piece: its shape, surface and (for loose ones) mass, and its resting area."""
    c = collider(o)
    out = {"shape": shape_of(c), "friction": c["friction"]}
    if "bounciness" in c:
        out["bounciness"] = c["bounciness"]
    rb = behaviour(o, "Rigidbody")
    if rb:
        out["mass"] = rb["mass"]
        if "angularDrag" in rb:
            out["angularDrag"] = rb["angularDrag"]
    rest = [child for child in o.get("children", []) if child["name"] == "rest"]
    if rest:
        out["rest"] = shape_of(collider(rest[0]))
    return out


def numbers(kind, o):
    """What a piece of `kind` needs besides its place, read off its object."""
    if kind == "tnt":
        return {}
    if kind == "rest_area":
        return {"size": collider(o)["size"]}
    if kind == "meteor_field":
        m = behaviour(o, "MeteorScript")
        return {"spawns": [child["position"] for child in o["children"]], "number": m["number"],
                "secondsDrop": m["secondsDrop"]}
    if kind == "arrow_launcher":
        return {"target": behaviour(o, "ArrowManager")["target"].split("/")[-1], "tower": part(o["children"][0])}
    if kind in ("scenery", "finish"):
        if "behaviours" not in o:
            return {"parts": [part(child) for child in o.get("children", [])]}
        return look(o)
    out = dict(look(o), **body(o))
    if kind == "hanging_log":
        out["anchor"] = behaviour(o, "HingeJoint")["anchor"]
        out["rope"] = part(o["children"][0])
    return out


def piece(o):
    x, y = o.get("position", [0.0, 0.0])
    kind = kind_of(o)
    return dict({"kind": kind, "name": o["name"], "x": x, "y": y, "rotation": o.get("rotation", 0.0)},
                **numbers(kind, o))


def view_of(root):
    """The course overview: the point it centres on and its half height."""
    centre = [child for child in root["children"] if child["name"] == "Center"][0]
    config = behaviour(root, "MapConfigScript")
    return {"x": centre["position"][0], "y": centre["position"][1], "size": config["sizeCam"]}


def course_file(slot, name, course, ground=None):
    """The course file of the map in `slot` named `name`, from its course template and, where the
    course wraps a ground template of its own, that template."""
    root = course["root"]
    objects = []
    for child in root.get("children", []):
        if child["name"] in ("Background", "Center"):
            continue
        if "template" in child:
            objects += ground["root"].get("children", [])
        else:
            objects.append(child)
    return {"format": FORMAT, "name": name, "author": AUTHOR, "map": slot, "backdrop": backdrop_of(root),
            "view": view_of(root), "pieces": [piece(o) for o in objects]}


def path(slot):
    return "courses/map%d.course.json" % slot

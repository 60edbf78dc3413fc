"""The course files of the shipped maps (content/courses/mapN.course.json): the map's pieces with
their kinds and numbers, its backdrop and its author, in the format the game's course loader reads.
The pieces are read off the course template a map's builder returns (and the ground template it
wraps), so a course file always describes the map as it is built."""
import re

FORMAT = 1
AUTHOR = "Crashcourse"


def behaviour_types(o):
    types = set(b["type"] for b in o.get("behaviours", []))
    for child in o.get("children", []):
        types |= behaviour_types(child)
    return types


def kind_of(o):
    """The piece kind of a top-level object of a course: what it does in the round."""
    name, types = o["name"], behaviour_types(o)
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


def piece(o):
    x, y = o.get("position", [0.0, 0.0])
    return {"kind": kind_of(o), "name": o["name"], "x": x, "y": y, "rotation": o.get("rotation", 0.0)}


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
            "pieces": [piece(o) for o in objects]}


def path(slot):
    return "courses/map%d.course.json" % slot

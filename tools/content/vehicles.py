#!/usr/bin/env python3
"""Writes the vehicles: their templates under content/templates/vehicles/ (one per roster name, in
the roster's order, with their seat-pose riders under riders/ and the shared wheel and part
templates under parts/), the roster template VehicleRoster.json, their pictures
content/sprites/vehicle_*.json, and the scene VehicleGallery.json that parks all eleven side by side.

Run: python3 tools/content/vehicles.py [--out DIR]
      python3 tools/content/vehicles.py --closeup SUV    also writes a scene of one vehicle up close, its
                                                        seat shapes drawn over it, under --debug-out
      python3 tools/content/vehicles.py --frozen         also writes the gallery with its vehicles held
                                                        still, under --debug-out
"""
import common
import vehicle_art as art
import vehicle_bikes
import vehicle_heavy
import vehicle_kit as kit
import vehicle_light
import vehicle_seat as seat
from common import capsule, polygon, pt, sprite

# The roster's names in template order, with the generator of each vehicle.
ROSTER = [
    ("强力椅", "PowerChair"), ("儿童摩托", "KidsMotorbike"), ("病床", "HospitalBed"), ("气垫板", "Hoverboard"),
    ("吉普SUV", "SUV"), ("哈雷摩托", "Motorbike"), ("山地车", "MountainBike"), ("小客车", "SmallCar"),
    ("吉普炸弹", "BombJeep"), ("推土机", "Bulldozer"), ("购物车", "ShoppingCart"),
]
MODULES = [vehicle_heavy, vehicle_bikes, vehicle_light]

DECK_TOP = 1.5       # the launch deck's top, where the roster spawns vehicles
FRONT_AT = 0.35      # every vehicle's front stops this far behind the deck's front edge... in world x
GALLERY_GAP = 1.0
GALLERY_ROW_Y = [4.6, 0.6, -3.4]
GALLERY_CAMERA_Y = 1.6
GALLERY_VIEW = 6.0


def built_vehicles():
    makers = {}
    pictures = {}
    for module in MODULES:
        for make in module.VEHICLES:
            v = make()
            seat.check_seats(v)
            makers[v.file] = v
        for name, fn in vars(module).items():
            if name.endswith("_pictures") and callable(fn):
                pictures.update({k: v for k, v in fn().items()})
    return makers, pictures


def roster(vehicles):
    children, templates = [], []
    for i, (_, file) in enumerate(ROSTER):
        v = vehicles.get(file)
        front = v.length[0] if v else 1.0
        children.append({"name": "spawn" + str(i), "position": pt((FRONT_AT - front, DECK_TOP + 0.005))})
        templates.append("vehicles/" + (file if v else next(iter(vehicles))))
    return {"root": {"name": "VehiclesManager", "behaviours": [
        {"type": "VehiclesManager", "vehicles_": "VehiclesManager"},
        {"type": "VehiclesCreatePlayer", "_PlayerPref": templates,
         "posSpawn": ["VehiclesManager/spawn" + str(i) for i in range(len(ROSTER))]},
    ], "children": children}}


def gallery(vehicles, release=True):
    """All vehicles parked in three rows, each rider in seat pose 0, for a picture of them (held still
    unless `release`)."""
    rows = [ROSTER[:4], ROSTER[4:8], ROSTER[8:]]
    objects = [{"name": "Main Camera", "position": [0, GALLERY_CAMERA_Y], "behaviours": [
        {"type": "Camera", "viewSize": GALLERY_VIEW, "backgroundColor": "#9ED4F0"}]}]
    spawns, templates, floors = [], [], []
    for row, entries in enumerate(rows):
        y = GALLERY_ROW_Y[row]
        floors.append({"name": "floor" + str(row), "layer": "GROUND", "tag": "PLATFORM", "position": [0, y],
                       "behaviours": [{"type": "BoxCollider", "size": [60, 0.4], "offset": [0, -0.2]}],
                       "children": [{"name": "grass", "position": [0, -0.2], "scale": [60, 0.4], "behaviours": [
                           {"type": "SpriteRenderer", "sprite": "square", "color": "#5FAE3E", "sortingOrder": 0}]}]})
        present = [(n, f) for n, f in entries if f in vehicles]
        widths = [sum(vehicles[f].length) for _, f in present]
        x = -(sum(widths) + GALLERY_GAP * (len(widths) - 1)) / 2
        for (_, file), w in zip(present, widths):
            spawns.append({"name": file, "position": pt((x + vehicles[file].length[1], y + 0.005))})
            templates.append("vehicles/" + file)
            x += w + GALLERY_GAP
    objects.append({"name": "Floors", "children": floors})
    objects.append({"name": "Showcase", "behaviours": [
        {"type": "VehiclesCreatePlayer", "_PlayerPref": templates,
         "posSpawn": ["Showcase/" + s["name"] for s in spawns]},
        {"type": "VehicleShowcase", "vehicles": "Showcase", "release": release}], "children": spawns})
    return {"objects": objects}


def closeup(vehicles, file):
    """A scene of one vehicle up close and the picture of its seat shapes, for looking at it while
    drawing it."""
    doc = gallery({file: vehicles[file]})
    doc["objects"][0]["position"] = [0, 1.2]
    doc["objects"][0]["behaviours"][0]["viewSize"] = 1.9
    for o in doc["objects"]:
        if o["name"] == "Floors":
            o["children"] = o["children"][:1]
            o["children"][0]["position"] = [0, 0]
        if o["name"] == "Showcase":
            o["children"][0]["position"][1] = 0.005
            o["children"][0]["position"][0] = 0
    v = vehicles[file]
    shapes = [polygon(seat.shape_outline(sh), "#FF000066") for sh in v.seat_shapes]
    shapes.append(capsule(v.seat_line[0], v.seat_line[1], 0.01, "#0000FFAA"))
    shapes.append(capsule(v.eject[0], v.eject[1], 0.01, "#00AA00AA"))
    doc["objects"].append({"name": "Debug", "position": [0, 0.005], "behaviours": [
        {"type": "SpriteRenderer", "sprite": "_debug_seats", "sortingOrder": 95}]})
    return doc, {"sprites": {"_debug_seats": sprite(shapes)}}


def options(parser):
    parser.add_argument("--closeup", metavar="NAME", help="a scene of vehicle NAME up close, under --debug-out")
    parser.add_argument("--frozen", action="store_true", help="the gallery held still, under --debug-out")


def main():
    out, args = common.output(__file__, __doc__, options)
    vehicles, pictures = built_vehicles()
    if args.closeup:
        if args.closeup not in vehicles:
            raise SystemExit("--closeup: no vehicle %r; the vehicles are %s" % (args.closeup, ", ".join(vehicles)))
        scene, debug_sprites = closeup(vehicles, args.closeup)
        print("wrote", out.write_debug("scenes/_Closeup.json", scene), "and",
              out.write_debug("sprites/_debug.json", debug_sprites))
    if args.frozen:
        print("wrote", out.write_debug("scenes/VehicleGallery.json", gallery(vehicles, release=False)))
    out.write("templates/vehicles/parts/Wheel.json", kit.wheel_base())
    out.write("templates/vehicles/parts/Part.json", kit.part_base())
    for file, v in vehicles.items():
        out.write("templates/vehicles/%s.json" % file, kit.vehicle_template(v))
        for i, pose in enumerate(v.seats):
            out.write("templates/vehicles/riders/%s%d.json" % (file, i),
                      seat.rider(pose.angles, pose.holds, v.arm_break, v.local_eject,
                                 v.bone_factor or seat.RIDER_BONE_FACTOR))
    out.write("templates/vehicles/VehicleRoster.json", roster(vehicles))
    by_vehicle = {}
    for name, pic in pictures.items():
        stem = name.split("_")[1]
        by_vehicle.setdefault(stem, {})[name] = pic
    plain = {"vehicle_wheel_plain": sprite(art.tyre(0.3, 0.08, ("#8A9098", "#B9BFC6"), ("#50555C", "#D9DEE3")))}
    by_vehicle.setdefault("wheel", {}).update(plain)
    for stem, sprites in by_vehicle.items():
        out.write("sprites/vehicle_%s.json" % stem, {"sprites": sprites})
    out.write("scenes/VehicleGallery.json", gallery(vehicles))
    print("wrote", len(vehicles), "vehicles")


if __name__ == "__main__":
    main()

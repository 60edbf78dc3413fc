#!/usr/bin/env python3
"""Writes the vehicles: their templates under content/templates/vehicles/ (one per roster name, in
the roster's order, with their seat-pose riders under riders/ and the shared wheel and part
templates under parts/), the roster template VehicleRoster.json, their pictures
content/sprites/vehicle_*.json, and the scene VehicleGallery.json that parks all eleven side by side.

Run from the repository root: python3 tools/content/vehicles.py
"""
import os
import sys

import jsonfmt
import vehicle_bikes
import vehicle_heavy
import vehicle_light
import vehicle_art as art
import vehicle_kit as kit
import vehicle_seat as seat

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
RELEASE = "--frozen" not in sys.argv
GALLERY_ROW_Y = [4.6, 0.6, -3.4]
GALLERY_CAMERA_Y = 1.6
GALLERY_VIEW = 6.0


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    jsonfmt.write(path, doc)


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
        children.append({"name": "spawn" + str(i), "position": art.pt((FRONT_AT - front, DECK_TOP + 0.005))})
        templates.append("vehicles/" + (file if v else next(iter(vehicles))))
    return {"root": {"name": "VehiclesManager", "behaviours": [
        {"type": "VehiclesManager", "vehicles_": "VehiclesManager"},
        {"type": "VehiclesCreatePlayer", "_PlayerPref": templates,
         "posSpawn": ["VehiclesManager/spawn" + str(i) for i in range(len(ROSTER))]},
    ], "children": children}}


def gallery(vehicles):
    """All vehicles parked in three rows, each rider in seat pose 0, for a picture of them."""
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
            spawns.append({"name": file, "position": art.pt((x + vehicles[file].length[1], y + 0.005))})
            templates.append("vehicles/" + file)
            x += w + GALLERY_GAP
    objects.append({"name": "Floors", "children": floors})
    objects.append({"name": "Showcase", "behaviours": [
        {"type": "VehiclesCreatePlayer", "_PlayerPref": templates,
         "posSpawn": ["Showcase/" + s["name"] for s in spawns]},
        {"type": "VehicleShowcase", "vehicles": "Showcase", "release": RELEASE}], "children": spawns})
    return {"objects": objects}


def closeup(vehicles, file):
    """A scene of one vehicle up close, for looking at it while drawing it (not kept)."""
    doc = gallery({file: vehicles[file]})
    doc["objects"][0]["position"] = [0, 1.2 + GALLERY_ROW_Y[0]] if False else [0, 1.2]
    doc["objects"][0]["behaviours"][0]["viewSize"] = 1.9
    for o in doc["objects"]:
        if o["name"] == "Floors":
            o["children"] = o["children"][:1]
            o["children"][0]["position"] = [0, 0]
        if o["name"] == "Showcase":
            o["children"][0]["position"][1] = 0.005
            o["children"][0]["position"][0] = 0
    v = vehicles[file]
    shapes = [art.polygon(seat.shape_outline(sh), "#FF000066") for sh in v.seat_shapes]
    shapes.append(art.capsule(v.seat_line[0], v.seat_line[1], 0.01, "#0000FFAA"))
    shapes.append(art.capsule(v.eject[0], v.eject[1], 0.01, "#00AA00AA"))
    write(os.path.join("content", "sprites", "_debug.json"), {"sprites": {"_debug_seats": art.sprite(shapes)}})
    doc["objects"].append({"name": "Debug", "position": [0, 0.005], "behaviours": [
        {"type": "SpriteRenderer", "sprite": "_debug_seats", "sortingOrder": 95}]})
    return doc


def main():
    vehicles, pictures = built_vehicles()
    if len(sys.argv) > 2 and sys.argv[1] == "--closeup":
        write(os.path.join("content", "scenes", "_Closeup.json"), closeup(vehicles, sys.argv[2]))
    base = os.path.join("content", "templates", "vehicles")
    write(os.path.join(base, "parts", "Wheel.json"), kit.wheel_base())
    write(os.path.join(base, "parts", "Part.json"), kit.part_base())
    for file, v in vehicles.items():
        write(os.path.join(base, file + ".json"), kit.vehicle_template(v))
        for i, pose in enumerate(v.seats):
            write(os.path.join(base, "riders", file + str(i) + ".json"),
                  seat.rider(pose.angles, pose.holds, v.arm_break, v.local_eject,
                             v.bone_factor or seat.RIDER_BONE_FACTOR))
    write(os.path.join(base, "VehicleRoster.json"), roster(vehicles))
    by_vehicle = {}
    for name, pic in pictures.items():
        stem = name.split("_")[1]
        by_vehicle.setdefault(stem, {})[name] = pic
    common = {"vehicle_wheel_plain": art.sprite(art.tyre(0.3, 0.08, ("#8A9098", "#B9BFC6"), ("#50555C", "#D9DEE3")))}
    by_vehicle.setdefault("wheel", {}).update(common)
    for stem, sprites in by_vehicle.items():
        write(os.path.join("content", "sprites", "vehicle_" + stem + ".json"), {"sprites": sprites})
    write(os.path.join("content", "scenes", "VehicleGallery.json"), gallery(vehicles))
    print("wrote", len(vehicles), "vehicles")


if __name__ == "__main__":
    main()

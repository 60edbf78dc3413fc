#!/usr/bin/env python3
"""Writes the round scene's vehicle shop and vehicle trial panels:
content/templates/shop/VehicleShop.json and content/templates/shop/VehiclesTrail.json.

The shop holds twelve slots on three pages of four: slot 0 rides on foot, slots 1 to 11 are the
vehicles of the roster in roster order. Each slot shows the picture of its vehicle's own template,
so the shop always shows the vehicle that rides. Prices rise along the roster so that the garage
fills over a few dozen rounds (a round pays some 30 to 80 coins, a mission about 100, and the
home screen's first run 2000); each page's random unlock asks for its fourth slot's prices.
Run: python3 tools/content/shop.py [--out DIR]
"""
import common
from common import BLUE, GOLD, GREEN, INK, call, card, dim_backdrop, fill, image, label, node, rect

# (name in the roster, template, coins, videos); slot 0 is riding on foot.
SLOTS = [
    ("", None, 0, 0),
    ("强力椅", "vehicles/PowerChair", 120, 2),
    ("儿童摩托", "vehicles/KidsMotorbike", 200, 2),
    ("病床", "vehicles/HospitalBed", 300, 2),
    ("气垫板", "vehicles/Hoverboard", 380, 3),
    ("吉普SUV", "vehicles/SUV", 450, 3),
    ("哈雷摩托", "vehicles/Motorbike", 520, 3),
    ("山地车", "vehicles/MountainBike", 600, 3),
    ("小客车", "vehicles/SmallCar", 680, 4),
    ("吉普炸弹", "vehicles/BombJeep", 760, 4),
    ("推土机", "vehicles/Bulldozer", 850, 4),
    ("购物车", "vehicles/ShoppingCart", 1000, 4),
]
PAGES = 3
PER_PAGE = 4
PAGE_W, PAGE_H = 960, 430
SLOT_W, SLOT_H = 220, 300

PURPLE = "#8E5BBE"


def icon(name, sprite, size, position=None):
    return node(name, [rect((0.5, 0.5), size), image(sprite=sprite, raycast=False)], position=position)


def button(name, size, color, position, children, anchor=(0.5, 0.5), pivot=None, on_click=None, active=True, keys=None):
    b = {"type": "Button"}
    if keys:
        b["keys"] = keys
    if on_click:
        b["onClick"] = on_click
    return node(name, [rect(anchor, size, pivot), image(color, radius=18), b], children, position, active)


def picture_frame(y):
    """The pale window a vehicle's picture stands in, and the picture."""
    return [node("Backdrop", [rect((0.5, 0.5), (196, 136)), image("#9ED4F040", radius=14, raycast=False)],
                 position=(0, y)),
            node("Picture", [rect((0.5, 0.5), (184, 124)), image(raycast=False, preserveAspect=True)],
                 position=(0, y))]


def slot(index, page_x):
    name, template, price, videos = SLOTS[index]
    x = -PAGE_W / 2 + SLOT_W / 2 + 10 + (index % PER_PAGE) * (SLOT_W + 20)
    frame = picture_frame(62)
    if template:
        frame[1]["behaviours"][1]["sprite"] = {"template": template}
    return node("Slot%d" % (index % PER_PAGE), [
        rect((0.5, 0.5), (SLOT_W, SLOT_H)),
        image("#33495E", radius=20, raycast=False),
        {"type": "ItemVehicleScript",
         "imgAvatar": "%s/Picture" % page_x, "txtName": "%s/Name" % page_x,
         "txtPrice": "%s/Unlock/Price" % page_x, "btnUnlock": "%s/Unlock" % page_x, "btnSelect": "%s/Select" % page_x,
         "celebrate": "%s/Celebrate" % page_x},
    ], frame + [
        label("Name", name or "无", 30, (SLOT_W, 44), position=(0, -36)),
        button("Select", (180, 60), GREEN, (0, -104), [label("Label", "选择", 30, (180, 60))]),
        # Over the select button while the vehicle is locked: it takes the click instead.
        button("Unlock", (180, 60), GOLD, (0, -104), [
            icon("Coin", "coin", (40, 40), (-56, 0)),
            label("Price", str(price), 30, (120, 60), INK, position=(20, 0)),
        ], active=False),
        common.celebration((SLOT_W, SLOT_H), "新载具！"),
    ], position=(x, 40))


def page(p, root):
    path = "%s/Panel/Card/Pages/Content/Page%d" % (root, p + 1)
    slots = [slot(p * PER_PAGE + i, "%s/Slot%d" % (path, i)) for i in range(PER_PAGE)]
    fourth = SLOTS[p * PER_PAGE + PER_PAGE - 1]
    return node("Page%d" % (p + 1), [
        rect((0, 0.5), (PAGE_W, PAGE_H)),
        {"type": "PageItem", "index": p + 1, "coin": path + "/Coin", "vedio": path + "/Vedio"},
    ], slots + [
        label("Caption", "随机解锁本页一辆载具", 26, (300, 40), "#C9D3DC", position=(-260, -180)),
        # The label comes first: the page writes the price and the video count into it.
        button("Coin", (200, 62), GOLD, (-10, -180), [
            label("Label", str(fourth[2]), 30, (130, 62), INK, position=(22, 0)),
            icon("Icon", "coin", (40, 40), (-66, 0)),
        ]),
        button("Vedio", (200, 62), PURPLE, (220, -180), [
            label("Label", "0 / %d" % fourth[3], 30, (130, 62), position=(22, 0)),
            icon("Icon", "icon_play", (36, 36), (-66, 0)),
        ]),
    ], position=(p * PAGE_W + PAGE_W / 2, 0))


def shop_animator():
    """Opens with a fade and the card growing into place, closes with a fade."""
    return {
        "type": "Animator",
        "unscaledTime": True,
        "controller": {
            "parameters": {"show": "trigger", "hide": "trigger"},
            "states": [
                {"name": "Idle"},
                {"name": "Opening", "clip": "open", "next": "Open"},
                {"name": "Open"},
                {"name": "Closing", "clip": "close", "next": "Idle"},
            ],
            "transitions": [{"from": "*", "to": "Opening", "trigger": "show"},
                            {"from": "*", "to": "Closing", "trigger": "hide"}],
            "clips": {
                "open": {"length": 0.25, "tracks": [
                    {"property": "alpha", "keys": [[0, 0], [0.15, 1]]},
                    {"target": "Card", "property": "scale", "curve": "smooth", "keys": [[0, [0.85, 0.85]], [0.25, [1, 1]]]},
                ], "events": [{"time": 0.25, "handler": "disableAnim"}]},
                "close": {"length": 0.2, "tracks": [
                    {"property": "alpha", "keys": [[0, 1], [0.2, 0]]},
                ], "events": [{"time": 0.2, "handler": "disableAnim"}]},
            },
        },
    }


def shop():
    root = "VehicleShop"
    pages = [page(p, root) for p in range(PAGES)]
    slots = ["%s/Panel/Card/Pages/Content/Page%d/Slot%d" % (root, i // PER_PAGE + 1, i % PER_PAGE)
             for i in range(len(SLOTS))]
    records = []
    for name, template, price, videos in SLOTS:
        records.append({"sprite": {"template": template} if template else None, "name": name,
                        "price": price, "vedioPrice": videos})
    # The page buttons; the open page's wears a gold face with its number in ink (PageView shows it).
    dots = [button("Page%d" % (p + 1), (56, 40), BLUE, (-70 + 70 * p, 22), [
        label("Label", str(p + 1), 26, (56, 40)),
        node("Current", [fill(), image(GOLD, radius=18, raycast=False)], [label("Label", str(p + 1), 26, (56, 40), INK)],
             active=(p == 0)),
    ], anchor=(0.5, 0), pivot=(0.5, 0), on_click=[call(root + "/Panel/Card/Pages", "pageTo", p)]) for p in range(PAGES)]
    return common.template(node(root, [
        fill(),
        {"type": "VehicleSelectManager", "panelVehicleSelect": root + "/Panel", "itemVehicles": slots,
         "_Vehicle": records, "anim": root + "/Panel"},
    ], [
        node("Panel", dim_backdrop() + [
            {"type": "CanvasGroup", "alpha": 0}, shop_animator(),
            {"type": "FixAnimShopVehicle", "vehicles": root}, {"type": "ShowNativePatch"},
        ], [
            card((1010, 610), "选择载具", [
                button("Close", (64, 64), BLUE, (-6, -6), [icon("Icon", "icon_close", (34, 34))],
                       anchor=(1, 1), pivot=(0.5, 0.5), keys=["Escape"]),
                node("Pages", [
                    rect((0.5, 0.5), (PAGE_W, PAGE_H)),
                    image("#00000000"),
                    {"type": "ScrollView", "content": root + "/Panel/Card/Pages/Content", "horizontal": True,
                     "vertical": False, "clipContent": True, "wheelStep": PAGE_W},
                    {"type": "PageView", "sensitivity": 1.5,
                     "pageMarks": ["%s/Panel/Card/Page%d/Current" % (root, p + 1) for p in range(PAGES)]},
                ], [node("Content", [rect((0, 0.5), (PAGE_W * PAGES, PAGE_H), (0, 0.5))], pages)], position=(0, -4)),
            ] + dots, header_height=64, title_size=40, header_gap=50),
        ], active=False),
    ]))


def trial():
    root = "VehiclesTrail"
    return common.template(node(root, [
        rect((0, 0.5), (300, 350), (0, 0.5)),
        image("#263442EE", radius=26),
        {"type": "VehiclesTrail", "left": root + "/Left", "right": root + "/Right", "freebutton": root + "/Free",
         "close": root + "/Close", "curImage": root + "/Picture", "curName": root + "/Name"},
    ], [
        node("Header", [rect((0.5, 1), (276, 56), (0.5, 1)), image(GOLD, radius=18, raycast=False)],
             [label("Title", "免费试驾", 34, (276, 56), INK)], position=(0, -12)),
        button("Close", (52, 52), BLUE, (-4, -4), [icon("Icon", "icon_close", (28, 28))], anchor=(1, 1), pivot=(0.5, 0.5),
               keys=["Escape"]),
    ] + picture_frame(34) + [
        button("Left", (44, 80), "#2A9D8F", (-128, 34), [icon("Icon", "icon_arrow_left", (36, 36))]),
        button("Right", (44, 80), "#2A9D8F", (128, 34), [icon("Icon", "icon_arrow_right", (36, 36))]),
        label("Name", "", 30, (280, 40), position=(0, -62)),
        button("Free", (240, 66), GREEN, (0, -124), [
            icon("Icon", "icon_play", (34, 34), (-84, 0)),
            label("Label", "看视频试驾", 30, (180, 66), position=(18, 0)),
        ]),
    ], position=(24, 70), active=False))


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("templates/shop/VehicleShop.json", shop())
    out.write("templates/shop/VehiclesTrail.json", trial())
    print("wrote the vehicle shop and the vehicle trial")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the round scene's vehicle shop and vehicle trial panels:
content/templates/shop/VehicleShop.json and content/templates/shop/VehiclesTrail.json.

The shop holds twelve slots on three pages of four: slot 0 rides on foot, slots 1 to 11 are the
vehicles of the roster in roster order. Each slot shows the picture of its vehicle's own template,
so the shop always shows the vehicle that rides. Prices rise along the roster so that the garage
fills over a few dozen rounds (a round pays some 30 to 80 coins, a mission about 100, and the
home screen's first run 2000); each page's random unlock asks for its fourth slot's prices.
Run from the repository root: python3 tools/content/shop.py
"""
import os

import jsonfmt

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

CARD = "#263442"
GOLD = "#F4C430"
GREEN = "#5FAE3E"
BLUE = "#3E7CB1"
PURPLE = "#8E5BBE"


def rect(size, anchor=(0.5, 0.5), pivot=None, amax=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(amax or anchor), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def label(name, text, size, color="#FFFFFF", font=30, position=(0, 0), anchor=(0.5, 0.5)):
    o = {"name": name, "behaviours": [
        rect(size, anchor),
        {"type": "Text", "text": text, "fontSize": font, "color": color, "align": "center", "verticalAlign": "middle"}]}
    if position != (0, 0):
        o["position"] = list(position)
    return o


def icon(name, sprite, size, position=(0, 0), color=None):
    image = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    if color:
        image["color"] = color
    o = {"name": name, "behaviours": [rect(size), image]}
    if position != (0, 0):
        o["position"] = list(position)
    return o


def button(name, size, color, position, children, anchor=(0.5, 0.5), pivot=None, on_click=None, active=True):
    b = {"type": "Button"}
    if on_click:
        b["onClick"] = on_click
    o = {"name": name, "position": list(position), "behaviours": [
        rect(size, anchor, pivot), {"type": "Image", "color": color, "cornerRadius": 18}, b], "children": children}
    if not active:
        o["active"] = False
    return o


def slot(index, page_x):
    name, template, price, videos = SLOTS[index]
    x = -PAGE_W / 2 + SLOT_W / 2 + 10 + (index % PER_PAGE) * (SLOT_W + 20)
    picture = {"type": "Image", "preserveAspect": True, "raycastTarget": False}
    if template:
        picture["sprite"] = {"template": template}
    return {"name": "Slot%d" % (index % PER_PAGE), "position": [x, 40], "behaviours": [
        rect((SLOT_W, SLOT_H)),
        {"type": "Image", "color": "#33495E", "cornerRadius": 20, "raycastTarget": False},
        {"type": "ItemVehicleScript",
         "imgAvatar": "%s/Picture" % page_x, "txtName": "%s/Name" % page_x,
         "txtPrice": "%s/Unlock/Price" % page_x, "btnUnlock": "%s/Unlock" % page_x, "btnSelect": "%s/Select" % page_x},
    ], "children": [
        {"name": "Backdrop", "position": [0, 62], "behaviours": [
            rect((196, 136)), {"type": "Image", "color": "#9ED4F040", "cornerRadius": 14, "raycastTarget": False}]},
        {"name": "Picture", "position": [0, 62], "behaviours": [rect((184, 124)), picture]},
        label("Name", name or "无", (SLOT_W, 44), font=30, position=(0, -36)),
        button("Select", (180, 60), GREEN, (0, -104), [label("Label", "选择", (180, 60), font=30)]),
        # Over the select button while the vehicle is locked: it takes the click instead.
        button("Unlock", (180, 60), GOLD, (0, -104), [
            icon("Coin", "coin", (40, 40), (-56, 0)),
            label("Price", str(price), (120, 60), CARD, 30, (20, 0)),
        ], active=False),
    ]}


def page(p, root):
    path = "%s/Panel/Card/Pages/Content/Page%d" % (root, p + 1)
    slots = [slot(p * PER_PAGE + i, "%s/Slot%d" % (path, i)) for i in range(PER_PAGE)]
    fourth = SLOTS[p * PER_PAGE + PER_PAGE - 1]
    return {"name": "Page%d" % (p + 1), "position": [p * PAGE_W + PAGE_W / 2, 0], "behaviours": [
        rect((PAGE_W, PAGE_H), (0, 0.5)),
        {"type": "PageItem", "index": p + 1, "coin": path + "/Coin", "vedio": path + "/Vedio"},
    ], "children": slots + [
        label("Caption", "随机解锁本页一辆载具", (300, 40), "#C9D3DC", 26, (-260, -180)),
        # The label comes first: the page writes the price and the video count into it.
        button("Coin", (200, 62), GOLD, (-10, -180), [
            label("Label", str(fourth[2]), (130, 62), CARD, 30, (22, 0)),
            icon("Icon", "coin", (40, 40), (-66, 0)),
        ]),
        button("Vedio", (200, 62), PURPLE, (220, -180), [
            label("Label", "0 / %d" % fourth[3], (130, 62), "#FFFFFF", 30, (22, 0)),
            icon("Icon", "icon_play", (36, 36), (-66, 0)),
        ]),
    ]}


def shop():
    root = "VehicleShop"
    pages = [page(p, root) for p in range(PAGES)]
    slots = ["%s/Panel/Card/Pages/Content/Page%d/Slot%d" % (root, i // PER_PAGE + 1, i % PER_PAGE)
             for i in range(len(SLOTS))]
    records = []
    for name, template, price, videos in SLOTS:
        records.append({"sprite": {"template": template} if template else None, "name": name,
                        "price": price, "vedioPrice": videos})
    dots = [button("Page%d" % (p + 1), (56, 40), BLUE, (-70 + 70 * p, 22), [label("Label", str(p + 1), (56, 40), font=26)],
                   anchor=(0.5, 0), pivot=(0.5, 0),
                   on_click=[{"target": root + "/Panel/Card/Pages", "handler": "pageTo", "arg": p}])
            for p in range(PAGES)]
    animator = {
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
    return {"root": {"name": root, "behaviours": [
        fill(),
        {"type": "VehicleSelectManager", "panelVehicleSelect": root + "/Panel", "itemVehicles": slots,
         "_Vehicle": records, "anim": root + "/Panel"},
    ], "children": [
        {"name": "Panel", "active": False, "behaviours": [
            fill(), {"type": "Image", "color": "#0B1621B8"}, {"type": "CanvasGroup", "alpha": 0}, animator,
            {"type": "FixAnimShopVehicle", "vehicles": root}, {"type": "ShowNativePatch"},
        ], "children": [
            {"name": "Card", "behaviours": [rect((1010, 610)), {"type": "Image", "color": CARD, "cornerRadius": 28}],
             "children": [
                {"name": "Header", "position": [0, -16], "behaviours": [
                    rect((960, 64), (0.5, 1), (0.5, 1)),
                    {"type": "Image", "color": GOLD, "cornerRadius": 20, "raycastTarget": False}],
                 "children": [label("Title", "选择载具", (960, 64), CARD, 40)]},
                button("Close", (64, 64), BLUE, (-6, -6), [icon("Icon", "icon_close", (34, 34))],
                       anchor=(1, 1), pivot=(0.5, 0.5)),
                {"name": "Pages", "position": [0, -4], "behaviours": [
                    rect((PAGE_W, PAGE_H)),
                    {"type": "Image", "color": "#00000000"},
                    {"type": "ScrollView", "content": root + "/Panel/Card/Pages/Content", "horizontal": True,
                     "vertical": False, "clipContent": True},
                    {"type": "PageView", "sensitivity": 1.5},
                 ], "children": [
                    {"name": "Content", "behaviours": [rect((PAGE_W * PAGES, PAGE_H), (0, 0.5), (0, 0.5))],
                     "children": pages}]},
             ] + dots},
        ]},
    ]}}


def trial():
    root = "VehiclesTrail"
    return {"root": {"name": root, "active": False, "position": [24, 70], "behaviours": [
        rect((300, 350), (0, 0.5), (0, 0.5)),
        {"type": "Image", "color": "#263442EE", "cornerRadius": 26},
        {"type": "VehiclesTrail", "left": root + "/Left", "right": root + "/Right", "freebutton": root + "/Free",
         "close": root + "/Close", "curImage": root + "/Picture", "curName": root + "/Name"},
    ], "children": [
        {"name": "Header", "position": [0, -12], "behaviours": [
            rect((276, 56), (0.5, 1), (0.5, 1)),
            {"type": "Image", "color": GOLD, "cornerRadius": 18, "raycastTarget": False}],
         "children": [label("Title", "免费试驾", (276, 56), CARD, 34)]},
        button("Close", (52, 52), BLUE, (-4, -4), [icon("Icon", "icon_close", (28, 28))], anchor=(1, 1), pivot=(0.5, 0.5)),
        {"name": "Backdrop", "position": [0, 34], "behaviours": [
            rect((196, 136)), {"type": "Image", "color": "#9ED4F040", "cornerRadius": 14, "raycastTarget": False}]},
        {"name": "Picture", "position": [0, 34], "behaviours": [
            rect((184, 124)), {"type": "Image", "preserveAspect": True, "raycastTarget": False}]},
        button("Left", (44, 80), "#2A9D8F", (-128, 34), [icon("Icon", "icon_arrow_left", (36, 36))]),
        button("Right", (44, 80), "#2A9D8F", (128, 34), [icon("Icon", "icon_arrow_right", (36, 36))]),
        label("Name", "", (280, 40), "#FFFFFF", 30, (0, -62)),
        button("Free", (240, 66), GREEN, (0, -124), [
            icon("Icon", "icon_play", (34, 34), (-84, 0)),
            label("Label", "看视频试驾", (180, 66), "#FFFFFF", 30, (18, 0)),
        ]),
    ]}}


def main():
    out = os.path.join("content", "templates", "shop")
    os.makedirs(out, exist_ok=True)
    jsonfmt.write(os.path.join(out, "VehicleShop.json"), shop())
    jsonfmt.write(os.path.join(out, "VehiclesTrail.json"), trial())
    print("wrote the vehicle shop and the vehicle trial")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the end panel's crash report: content/templates/ui/endpanel_Report.json.

The report is the end panel's second page, 伤情报告, laid over its card: a front-view silhouette of
the figure with each body part coloured by its damage and its points on a chip over it, the list by
body part (hits, hardest hit, damage, broken), the best moment and the button that replays it
slowed down; beside it the banner (新纪录!) the panel shows above its card when the round beat a
record of the map. The body parts are those of the figure, in the order the game lists them
(game/scoring/BodyParts.h); the silhouette faces the player, so the figure's left is on the right.
Run: python3 tools/content/crash_report.py [--out DIR]
"""
import common
from common import BLUE, GOLD, INK, call, fill, image, label, node, rect, text

ROOT = "Report"
PAGE = ROOT + "/Page"
CARD = (720, 600)
RED = "#D8483B"
UNHURT = "#78869A"

# key, caption, silhouette centre, size (front view, pixels from the silhouette's centre)
PARTS = [
    ("head", "头部", (0, 150), (58, 58)),
    ("chest", "胸部", (0, 92), (92, 54)),
    ("waist", "腰部", (0, 46), (80, 38)),
    ("belly", "腹部", (0, 6), (86, 40)),
    ("upperArmLeft", "左上臂", (64, 84), (26, 78)),
    ("upperArmRight", "右上臂", (-64, 84), (26, 78)),
    ("lowerArmLeft", "左前臂", (68, 2), (24, 82)),
    ("lowerArmRight", "右前臂", (-68, 2), (24, 82)),
    ("upperLegLeft", "左大腿", (24, -70), (36, 96)),
    ("upperLegRight", "右大腿", (-24, -70), (36, 96)),
    ("lowerLegLeft", "左小腿", (24, -174), (32, 104)),
    ("lowerLegRight", "右小腿", (-24, -174), (32, 104)),
]

# The list's columns: caption, then hits, hardest hit, damage, broken, as (heading, x, width).
COLUMNS = [("部位", 290, 110), ("次数", 400, 70), ("最重", 470, 90), ("伤害", 560, 90), ("骨折", 640, 70)]
ROW_TOP, ROW_H = -112, 29


SCALE = 0.8  # the silhouette as drawn: PARTS shrunk to keep clear of the best moment below it


def scaled(pair):
    return [round(v * SCALE) for v in pair]


def silhouette():
    shapes = []
    for key, _, centre, size in PARTS:
        radius = round(size[0] * SCALE / 2) if key == "head" else 8
        shapes.append(node(key, [rect((0.5, 0.5), scaled(size)), image(UNHURT, radius=radius, raycast=False)],
                           position=scaled(centre)))
    chips = []
    for key, _, centre, _ in PARTS:
        chips.append(node(key, [rect((0.5, 0.5), (46, 22)), image("#101820D0", radius=8, raycast=False)],
                          [label("Value", "0", 17, (46, 22))], position=scaled(centre)))
    return node("Figure", [rect((0, 0.5), (220, 420))], [
        node("Shapes", [fill()], shapes),
        node("Numbers", [fill()], chips),
        label("Right", "右", 20, (40, 24), "#9AA7B3", position=[-80, 150]),
        label("Left", "左", 20, (40, 24), "#9AA7B3", position=[80, 150]),
    ], position=[150, 36])


def cell(name, value, column, y, colour="#FFFFFF", size=20):
    _, x, width = COLUMNS[column]
    align = "left" if column == 0 else "center"
    return node(name, [rect((0, 1), (width, ROW_H), (0, 0.5)), text(value, size, colour, align)], position=[x, y])


def part_list():
    rows = [node("Heading", [rect((0, 1), (0, 0))],
                 [cell(h, h, i, ROW_TOP, "#9AA7B3", 18) for i, (h, _, _) in enumerate(COLUMNS)])]
    for i, (key, caption, _, _) in enumerate(PARTS):
        y = ROW_TOP - (i + 1) * ROW_H
        rows.append(node(key, [rect((0, 1), (0, 0))], [
            cell("Caption", caption, 0, y, "#C9D3DC"),
            cell("Hits", "0", 1, y), cell("Worst", "0", 2, y), cell("Damage", "0", 3, y), cell("Broken", "-", 4, y),
        ]))
    return node("List", [fill()], rows)


def button(name, caption, colour, handler, x, keys=()):
    return node(name, [rect((0.5, 0), (316, 60), (0.5, 0)), image(colour, radius=20),
                       {"type": "Button", "onClick": [call(ROOT, handler)]} | ({"keys": list(keys)} if keys else {})],
                [label("Label", caption, 28, (300, 60))], position=[x, 20])


def page():
    header = node("Header", [rect((0.5, 1), (680, 64), (0.5, 1)), image(GOLD, radius=20, raycast=False)],
                  [node("Title", [fill(), text("伤情报告", 40, INK)])], position=[0, -16])
    best = node("Best", [rect((0.5, 0), (680, 40), (0.5, 0)), text("", 26, GOLD)], position=[0, 86])
    return node("Page", [rect((0.5, 0.5), CARD), image(INK, radius=28)], [
        header, silhouette(), part_list(), best,
        button("Back", "返回成绩", BLUE, "ShowScores", -168, keys=["Escape"]),
        button("Replay", "慢放回放", "#8E5BBE", "PlayBestMoment", 168),
    ], active=False)


def banner():
    """Left of the card, clear of the HUD's top bar: 新纪录! over the records beaten, one a line."""
    return node("RecordBanner", [rect((0.5, 0.5), (236, 300)), image(RED, radius=20, raycast=False)], [
        label("Title", "新纪录!", 40, (236, 64), position=[0, 112]),
        node("Text", [rect((0.5, 0.5), (216, 220)), text("", 22, "#FFFFFF", lineSpacing=1.25)], position=[0, -30]),
    ], position=[-496, 120], active=False)


def report():
    paths = lambda group, leaf="": [PAGE + "/" + group + key + leaf for key, _, _, _ in PARTS]
    cells = []
    for key, _, _, _ in PARTS:
        cells += [PAGE + "/List/" + key + "/" + c for c in ("Hits", "Worst", "Damage", "Broken")]
    behaviour = {
        "type": "CrashReport",
        "page": PAGE,
        "shapes": paths("Figure/Shapes/"),
        "numbers": paths("Figure/Numbers/", "/Value"),
        "cells": cells,
        "txtBest": PAGE + "/Best",
        "btnReplay": PAGE + "/Replay",
        "recordBanner": ROOT + "/RecordBanner",
        "txtRecords": ROOT + "/RecordBanner/Text",
    }
    return {"root": node(ROOT, [fill(), behaviour], [banner(), page()])}


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("templates/ui/endpanel_Report.json", report())
    print("wrote the crash report")


if __name__ == "__main__":
    main()

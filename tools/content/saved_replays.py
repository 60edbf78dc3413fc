#!/usr/bin/env python3
"""Writes the replays' interface:
  content/templates/savedreplays/EndPanelButtons.json     回放 and 保存 on the end panel's card, under
                                                          its 伤情报告 tab, and the line under the
                                                          card saying where 保存 kept the round
  content/templates/savedreplays/RoundReplay.json         the round scene's replay controller
                                                          (EndPanelReplay) and the way back out of
                                                          the viewer (返回)
  content/templates/savedreplays/SavedReplaysPanel.json   the home screen's list of saved replays
  content/templates/savedreplays/ReplaysButton.json       the home screen's button that opens it

The end panel's buttons stand right of its card, in the column its 伤情报告 tab starts, so nothing
of the card moves. The list's root ("SavedReplays") stays active and carries SavedReplaysPanel; its
child "Panel" opens and closes. The list names the vehicles as the roster (vehicles.py) does; the
home screen that places it gives it the maps' names (home.py).
Run: python3 tools/content/saved_replays.py [--out DIR]
"""
import common
import vehicles
from common import BLUE, GOLD, GREEN, INK, call, card, dim_backdrop, fill, image, label, node, rect, text

PURPLE = "#8E5BBE"
RED = "#D8483B"
ROW = "#32465A"
GREY = "#7F8A92"

ROWS = 6
CARD_SIZE = (1100, 720)
ROW_SIZE = (1040, 72)
ROW_STEP = 82
FIRST_ROW_Y = 200


def tab_button(name, caption, colour, y):
    """A button the size of the end panel's 伤情报告 tab, in its column right of the card."""
    return node(name, [rect((1, 1), (180, 68), pivot=(0, 1)), image(colour, radius=20), {"type": "Button"}],
                [node("Label", [fill(), text(caption, 30)])], position=[16, y])


def end_panel_buttons():
    return {"root": node("ReplayButtons", [fill()], [
        tab_button("Watch", "回放", PURPLE, -176),
        tab_button("Save", "保存", GREEN, -256),
        # Where 保存 kept it, on one line under the card, clear of everything the panel shows.
        node("Saved", [rect((0.5, 0), (160, 36), pivot=(1, 1)), text("", 22, GOLD, "right")], position=[-200, -12]),
        node("Path", [rect((0.5, 0), (620, 36), pivot=(0, 1)), text("", 20, "#FFFFFF", "left")], position=[-190, -12]),
    ])}


def round_replay():
    return {"root": node("RoundReplay", [fill(), {"type": "EndPanelReplay"}])}


# A row's cells: (name, x, width, font size, colour, line): its tag (最佳, 已损坏), map, vehicle and score
# on the top line; the date, or a damaged file's name and the reader's reason, below.
CELLS = [("Tag", 20, 90, 24, GOLD, 0), ("Map", 110, 230, 26, "#FFFFFF", 0), ("Vehicle", 340, 200, 24, "#C9D3DC", 0),
         ("Score", 540, 220, 24, "#FFFFFF", 0), ("Detail", 20, 760, 18, "#9AA7B3", 1)]


def list_row(index):
    root = "SavedReplays"
    y = FIRST_ROW_Y - ROW_STEP * index
    cells = [node(name, [rect((0, 0.5), (width, 32), pivot=(0, 0.5)), text("", size, colour, "left")],
                  position=[x, 15 - 32 * line]) for name, x, width, size, colour, line in CELLS]
    return node("Row%d" % index, [rect((0.5, 0.5), ROW_SIZE), image(ROW, radius=16, raycast=False)], cells + [
        node("Watch", [rect((1, 0.5), (110, 56)), image(BLUE, radius=16),
                       {"type": "Button", "onClick": [call(root, "Watch", index)]}],
             [node("Label", [fill(), text("观看", 26)])], position=[-200, 0]),
        node("Delete", [rect((1, 0.5), (130, 56)), image(RED, radius=16),
                        {"type": "Button", "onClick": [call(root, "Delete", index)]}],
             [node("Label", [fill(), text("删除", 26)])], position=[-74, 0]),
    ], position=[0, y])


def small_button(name, caption, colour, handler, position, size=(160, 60)):
    return node(name, [rect((0.5, 0.5), size), image(colour, radius=18),
                       {"type": "Button", "onClick": [call("SavedReplays", handler)]}],
                [node("Label", [fill(), text(caption, 28)])], position=position)


def list_panel():
    card_path = "SavedReplays/Panel/Card"
    rows = [list_row(i) for i in range(ROWS)]
    bottom = -CARD_SIZE[1] // 2 + 56
    behaviour = {
        "type": "SavedReplaysPanel",
        "panel": "SavedReplays/Panel",
        "rows": ["%s/Row%d" % (card_path, i) for i in range(ROWS)],
        "cells": ["%s/Row%d/%s" % (card_path, i, c[0]) for i in range(ROWS) for c in CELLS],
        "watchButtons": ["%s/Row%d/Watch" % (card_path, i) for i in range(ROWS)],
        "deleteTexts": ["%s/Row%d/Delete/Label" % (card_path, i) for i in range(ROWS)],
        "txtEmpty": card_path + "/Empty",
        "txtPage": card_path + "/Page",
        "vehicleKeys": [key for _, key in vehicles.ROSTER],
        "vehicleNames": [caption for caption, _ in vehicles.ROSTER],
    }
    panel = node("Panel", dim_backdrop(), [card(CARD_SIZE, "回放", rows + [
        label("Empty", "还没有保存的回放", 30, (800, 60), GREY, position=[0, 60]),
        small_button("Previous", "上一页", BLUE, "PreviousPage", [-300, bottom]),
        label("Page", "1 / 1", 28, (160, 60), position=[-130, bottom]),
        small_button("Next", "下一页", BLUE, "NextPage", [40, bottom]),
        small_button("Close", "关闭", GREY, "Close", [400, bottom]),
    ])], active=False)
    return {"root": node("SavedReplays", [fill(), behaviour], [panel])}


def replays_button():
    """The home screen's round button that opens the list, placed from the bottom left corner; the
    scene wires its click."""
    return {"root": node("ReplaysButton", [rect((0, 0), (96, 96), pivot=(0.5, 0.5)), image(PURPLE, "circle"),
                                           {"type": "Button"}], [
        node("Icon", [rect((0.5, 0.5), (56, 56)), image(None, "icon_play", raycast=False)]),
        label("Caption", "回放", 22, (160, 30), position=[0, -64]),
    ])}


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("templates/savedreplays/EndPanelButtons.json", end_panel_buttons())
    out.write("templates/savedreplays/RoundReplay.json", round_replay())
    out.write("templates/savedreplays/SavedReplaysPanel.json", list_panel())
    out.write("templates/savedreplays/ReplaysButton.json", replays_button())
    print("wrote the replays' interface")


if __name__ == "__main__":
    main()

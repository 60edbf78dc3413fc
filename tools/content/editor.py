#!/usr/bin/env python3
"""Writes the course editor's scene, content/scenes/Editor.json: the camera over the course being
edited (its CourseEditor builds the course and the grid in the world), the palette of the game's
pieces down the left, the course's name, backdrop and grid switch along the top with the test
round, save and back buttons, and undo, redo, turn, delete and the opening of a shipped map's course
(read-only: it is saved as a copy) along the bottom over the status line;
the row template of the map panel's list of the player's own courses (templates/editor/CourseRow.json);
and the pictures of the editor's pieces (sprites/editor.json), a metre square each, stretched to size.
Run: python3 tools/content/editor.py [--out DIR]
"""
import common
from common import BLUE, GREEN, INK, box, call, circle, image, label, node, polygon, rect, sprite, text

ORANGE, RED = "#E9812A", "#D8483B"

# The palette, in its order: the editor's entry and its button's label.
PALETTE = [
    ("block", "地面"), ("wall", "墙"), ("step", "台阶"), ("slope", "斜坡"), ("ramp", "跳台"), ("crate", "箱子"),
    ("beam", "木梁"), ("hanging_log", "吊木"), ("bumper", "弹球"), ("trampoline", "蹦床"), ("tnt", "TNT"),
    ("meteor_field", "流星区"), ("arrow_launcher", "箭塔"), ("launch_platform", "起点"), ("rest_area", "休息区"),
    ("finish", "终点"),
]
EDITOR = "Editor"


def button(name, caption, handler, position, size=(150, 36), color=INK, arg=None, anchor=(0, 1), caption_size=22):
    return node(name, [rect(anchor, size, [0.5, 0.5]), image(color, "button_pill"),
                       {"type": "Button", "onClick": [call(EDITOR, handler, arg)]}], [
        label("Label", caption, caption_size, size)], position=position)


def palette():
    buttons = [button("Piece_" + entry, caption, "choosePiece", [90, -100 - i * 38], arg=entry)
               for i, (entry, caption) in enumerate(PALETTE)]
    return node("Palette", [rect([0, 0], [180, 0], [0, 0.5], anchor_max=[0, 1]), image("#0B1621C8")], [
        label("Title", "零件", 26, (170, 40), "#F4C430", position=[90, -60], anchor=(0, 1))] + buttons)


def top_bar():
    return node("TopBar", [rect([0, 1], [0, 64], [0.5, 1], anchor_max=[1, 1])], [
        button("Name", "", "nextName", [300, -32], (200, 44), BLUE),
        button("Backdrop", "", "nextBackdrop", [510, -32], (180, 44), BLUE),
        button("Snap", "", "toggleSnap", [680, -32], (130, 44), BLUE),
        button("Test", "试玩", "clickTest", [-400, -32], (130, 48), GREEN, anchor=(1, 1), caption_size=26),
        button("Save", "保存", "clickSave", [-260, -32], (130, 48), ORANGE, anchor=(1, 1), caption_size=26),
        button("Back", "返回", "clickBack", [-120, -32], (130, 48), RED, anchor=(1, 1), caption_size=26),
    ])


def bottom_bar():
    return node("BottomBar", [rect([0, 0], [0, 60], [0.5, 0], anchor_max=[1, 0])], [
        button("Undo", "撤销", "clickUndo", [280, 30], (110, 42), anchor=(0, 0)),
        button("Redo", "重做", "clickRedo", [400, 30], (110, 42), anchor=(0, 0)),
        button("Rotate", "旋转", "clickRotate", [520, 30], (110, 42), anchor=(0, 0)),
        button("Delete", "删除", "clickDelete", [640, 30], (110, 42), RED, anchor=(0, 0)),
        button("Shipped", "打开地图", "nextShipped", [765, 30], (130, 42), BLUE, anchor=(0, 0)),
        node("Status", [rect([0, 0], [440, 42], [0, 0.5]), text("", 20, "#FFFFFF", "left")], position=[840, 30]),
        node("Detail", [rect([0, 0], [1080, 30], [0, 0.5]), text("", 16, "#FFD54F", "left")], position=[190, 78]),
    ])


def scene():
    canvas = node("Canvas", [{"type": "Canvas"}], [palette(), top_bar(), bottom_bar()])
    # The name, backdrop and grid buttons show the course's; the editor writes their labels.
    refs = {"txtStatus": "Canvas/BottomBar/Status", "txtDetail": "Canvas/BottomBar/Detail", "txtName": "Canvas/TopBar/Name/Label",
            "txtBackdrop": "Canvas/TopBar/Backdrop/Label", "txtSnap": "Canvas/TopBar/Snap/Label"}
    return {"objects": [
        {"name": "Main Camera", "position": [20, 5], "behaviours": [{"type": "Camera", "viewSize": 12, "backgroundColor": "#2B3A4A"}]},
        {"name": EDITOR, "behaviours": [dict({"type": "CourseEditor"}, **refs)]},
        canvas,
    ]}


def pictures():
    """The editor's pieces, each a metre square (a circle a metre across), which a piece stretches
    to its own size: ground with its grass, a concrete wall, a timber ramp, a crate, a beam, a
    bumper and a trampoline's bed."""
    grass, soil, dark = "#5FAE3E", "#8A5F3C", "#6E4A2E"
    return {
        "editor_ground": sprite([box((0, 0.5), (1, 1), soil), box((0, 0.1), (1, 0.2), dark), box((0, 0.95), (1, 0.1), grass)]),
        "editor_wall": sprite([box((0, 0.5), (1, 1), "#7F8A92"), box((0, 0.5), (0.86, 0.96), "#A7B1B8")]),
        "editor_ramp": sprite([polygon([(0, 0), (1, 0), (1, 1)], "#9C6533"), polygon([(0.12, 0.04), (0.96, 0.04), (0.96, 0.88)], "#C98A4B")]),
        "editor_slope": sprite([polygon([(0, 0), (1, 0), (1, 1)], "#6E8B4A"), polygon([(0.12, 0.04), (0.96, 0.04), (0.96, 0.88)], "#8CA860")]),
        "editor_crate": sprite([box((0, 0), (1, 1), "#8B5E2E"), box((0, 0), (0.84, 0.84), "#C98A4B"),
                                polygon([(-0.42, -0.34), (-0.34, -0.42), (0.42, 0.34), (0.34, 0.42)], "#8B5E2E")]),
        "editor_beam": sprite([box((0, 0), (1, 1), "#9C6533"), box((0, 0), (0.94, 0.8), "#E0A040")]),
        "editor_bumper": sprite([circle((0, 0), 0.5, "#B8336A"), circle((0, 0), 0.41, "#FF4FA3"), circle((0, 0), 0.22, "#FFFFFF")]),
        "editor_trampoline": sprite([box((0, 0.5), (1, 1), "#1B1F24"), box((0, 0.8), (1, 0.2), "#2A9D8F")]),
    }


ROW = "CourseRow"


def row_button(name, caption, color, x):
    return node(name, [rect([1, 0.5], [110, 44], [0.5, 0.5]), image(color, "button_pill"), {"type": "Button"}], [
        label("Label", caption, 22, (110, 44))], position=[x, 0])


def course_row():
    """A line of the map panel's list of the player's own courses: the picture drawn from the
    course, its name, its best score (or why its file was refused) and play, edit and delete."""
    refs = {"txtName": ROW + "/Name", "txtBest": ROW + "/Best", "txtReason": ROW + "/Reason",
            "imgCourse": ROW + "/Picture", "btnPlay": ROW + "/Play", "btnEdit": ROW + "/Edit",
            "btnDelete": ROW + "/Delete"}
    return common.template(node(ROW, [rect([0, 1], [0, 88], [0.5, 1], anchor_max=[1, 1]), image("#F4EFE6", None, 14),
                                      dict({"type": "CourseRow"}, **refs)], [
        node("Frame", [rect([0, 0.5], [148, 80], [0, 0.5]), image("#9ED4F0", None, 8, raycast=False)], position=[6, 0]),
        node("Picture", [rect([0, 0.5], [140, 72], [0, 0.5]), image(None, None, raycast=False, preserveAspect=True)],
             position=[10, 0]),
        node("Name", [rect([0, 0.5], [360, 40], [0, 0.5]), text("", 28, INK, "left")], position=[164, 16]),
        node("Best", [rect([0, 0.5], [360, 30], [0, 0.5]), text("", 20, "#5C636A", "left")], position=[164, -20]),
        node("Reason", [rect([0, 0.5], [470, 70], [0, 0.5]), text("", 17, RED, "left")], position=[480, 0]),
        row_button("Play", "开始", GREEN, -320),
        row_button("Edit", "编辑", BLUE, -195),
        row_button("Delete", "删除", RED, -70),
    ]))


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("scenes/Editor.json", scene())
    out.write("templates/editor/CourseRow.json", course_row())
    out.write("sprites/editor.json", {"sprites": pictures()})
    print("wrote the course editor's scene")


if __name__ == "__main__":
    main()

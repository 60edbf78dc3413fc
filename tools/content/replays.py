#!/usr/bin/env python3
"""Writes the replay viewer's controls:
  content/sprites/replays.json                 the marks of the scrub bar, one shape for each kind of
                                               moment: the launch, a bone break, an explosion, the
                                               eject and the biggest hit
  content/templates/replays/ReplayPanel.json   the controls: a row of buttons (the controls' toggle,
                                               play and pause, slower, the speed, faster, slow
                                               motion, reverse, a step back and forward, follow,
                                               back) and the scrub bar under it with its marks

The root ("ReplayPanel") is a canvas of its own that stays active and carries the ReplayPanel
behaviour; its child "Panel" shows while the engine's replay viewer is open. The top-right corner
of the canvas stays clear of it. The round scene places it as "ReplayPanel" and names the HUD it
puts away.
Run: python3 tools/content/replays.py [--out DIR]
"""
import common
from common import BLUE, GREEN, box, call, capsule, circle, fill, image, label, node, polygon, rect, sprite, text

ROOT = "ReplayPanel"
PANEL = ROOT + "/Panel"
CONTROLS = PANEL + "/Controls"
TRACK = CONTROLS + "/Track"

STRIP = "#0B1621B0"
TRACK_COLOUR = "#1B2733"
PLAYED = "#F4C430"
HEAD = "#FFFFFF"

ROW_Y = 104            # the button row's centre above the canvas's bottom edge
BUTTON = (116, 48)
SMALL = (52, 48)
SPEED_BOX = (76, 48)
GAP = 10
FONT = 22
SIGN_FONT = 34      # the - and + of the speed
TRACK_LEFT, TRACK_WIDTH, TRACK_Y, TRACK_HEIGHT = 40, 1060, 30, 22
MARK_SIZE = 30
MARK_RISE = 30         # a mark's centre above the track's
MARK_SLOTS = 32

# The row, left to right: object name, caption, handler, and the ReplayPanel field of its label
# (None for a caption that never changes). "Speed" is the label between slower and faster.
ROW = [("HudToggle", "隐藏界面", "SwitchHud", "hudLabel", BUTTON),
       ("PlayPause", "暂停回放", "PlayPause", "playLabel", BUTTON),
       ("Slower", "-", "Slower", None, SMALL),
       ("Speed", "1×", None, "speedValue", SPEED_BOX),
       ("Faster", "+", "Faster", None, SMALL),
       ("SlowMotion", "慢动作", "SlowMotion", None, BUTTON),
       ("Reverse", "倒放", "Reverse", "reverseLabel", BUTTON),
       ("StepBack", "上一帧", "StepBack", None, BUTTON),
       ("StepForward", "下一帧", "StepForward", None, BUTTON),
       ("Follow", "跟随", "Follow", None, BUTTON),
       ("Back", "返回", "Back", None, BUTTON)]

# The marks' pictures, each kind its own shape (and colour): the sprite names ReplayPanel uses.
MARK_SPRITES = ["replay_mark_launch", "replay_mark_bone", "replay_mark_explosion", "replay_mark_eject",
                "replay_mark_hit"]


def launch_mark():
    """A flag on its pole: the moment the run started."""
    return sprite([box((-0.3, 0), (0.1, 0.9), "#FFFFFF"),
                   polygon([(-0.25, 0.45), (0.42, 0.25), (-0.25, 0.02)], GREEN)])


def bone_mark():
    """A bone with its two knobbed ends."""
    white = "#F2EEDC"
    return sprite([capsule((-0.28, -0.28), (0.28, 0.28), 0.1, white),
                   circle((-0.36, -0.2), 0.12, white), circle((-0.2, -0.36), 0.12, white),
                   circle((0.36, 0.2), 0.12, white), circle((0.2, 0.36), 0.12, white)])


def explosion_mark():
    """An eight-pointed burst."""
    orange, yellow = "#F07A22", "#FFD23F"
    square = [(-0.34, -0.34), (0.34, -0.34), (0.34, 0.34), (-0.34, 0.34)]
    diamond = [(0, -0.48), (0.48, 0), (0, 0.48), (-0.48, 0)]
    return sprite([polygon(square, orange), polygon(diamond, orange), circle((0, 0), 0.2, yellow)])


def eject_mark():
    """An arrow up: the rider leaving the seat."""
    cyan = "#62D2F2"
    return sprite([polygon([(-0.42, 0.02), (0, 0.46), (0.42, 0.02)], cyan), box((0, -0.2), (0.28, 0.46), cyan)])


def hit_mark():
    """A diamond with a bar across: the hardest hit of the round."""
    red = "#E8413C"
    return sprite([polygon([(0, -0.48), (0.48, 0), (0, 0.48), (-0.48, 0)], red), box((0, 0), (0.5, 0.12), "#FFFFFF")])


def row_button(name, caption, handler, size, x):
    if handler is None:
        return label(name, caption, FONT + 4, size, position=(x, ROW_Y), anchor=(0, 0))
    font = FONT if size != SMALL else SIGN_FONT
    return node(name, [rect((0, 0), size), image(BLUE, radius=14), {"type": "Button", "onClick": [call(ROOT, handler)]}],
                [node("Label", [fill(), text(caption, font)])], position=(x, ROW_Y))


def button_row():
    """The row's objects and the label fields they fill, laid out centred on the canvas."""
    width = sum(size[0] for *_, size in ROW) + GAP * (len(ROW) - 1)
    x = (1280 - width) / 2
    nodes, fields = {}, {}
    for name, caption, handler, field, size in ROW:
        nodes[name] = row_button(name, caption, handler, size, x + size[0] / 2)
        if field:
            fields[field] = name if handler is None else name + "/Label"
        x += size[0] + GAP
    return nodes, fields


def mark_slot(index):
    return node("Mark%d" % index, [rect((0, 0.5), (MARK_SIZE, MARK_SIZE)), image(sprite=MARK_SPRITES[0]),
                                   {"type": "Button", "onClick": [call(ROOT, "JumpToMark", index)]}],
                position=(0, MARK_RISE), active=False)


def scrub_bar():
    return node("Track", [rect((0, 0), (TRACK_WIDTH, TRACK_HEIGHT), pivot=(0, 0.5)), image(TRACK_COLOUR, radius=11),
                          {"type": "Button", "onPress": [call(ROOT, "ScrubAtPointer")]}], [
        node("Played", [fill(), image(PLAYED, radius=11, raycast=False, fillMethod="horizontal")]),
        node("Head", [rect((0, 0.5), (12, 40)), image(HEAD, radius=6, raycast=False)]),
        node("Marks", [fill()], [mark_slot(i) for i in range(MARK_SLOTS)]),
    ], position=(TRACK_LEFT, TRACK_Y))


def panel():
    row, fields = button_row()
    behaviour = {"type": "ReplayPanel", "panel": PANEL, "controls": CONTROLS, "track": TRACK,
                 "played": TRACK + "/Played", "knob": TRACK + "/Head", "followButton": CONTROLS + "/Follow",
                 "timeValue": CONTROLS + "/Time",
                 "marks": [TRACK + "/Marks/Mark%d" % i for i in range(MARK_SLOTS)]}
    for field, path in fields.items():
        behaviour[field] = (PANEL if path.startswith("HudToggle") else CONTROLS) + "/" + path
    time_x = TRACK_LEFT + TRACK_WIDTH + (1280 - TRACK_LEFT - TRACK_WIDTH) / 2
    controls = node("Controls", [fill()], [
        node("Strip", [rect((0, 0), (0, 150), pivot=(0.5, 0), anchor_max=(1, 0)), image(STRIP)]),
    ] + [row[name] for name, *_ in ROW if name != "HudToggle"] + [
        scrub_bar(),
        label("Time", "0.0 / 0.0 秒", FONT, (150, 40), position=(time_x, TRACK_Y), anchor=(0, 0)),
    ])
    return {"root": node(ROOT, [fill(), {"type": "Canvas", "sortingOrder": 5}, behaviour], [
        node("Panel", [fill()], [controls, row["HudToggle"]], active=False),
    ])}


def main():
    out, _ = common.output(__file__, __doc__)
    pictures = [launch_mark(), bone_mark(), explosion_mark(), eject_mark(), hit_mark()]
    out.write("sprites/replays.json", {"sprites": dict(zip(MARK_SPRITES, pictures))})
    out.write("templates/replays/ReplayPanel.json", panel())
    print("wrote the replay viewer's controls")


if __name__ == "__main__":
    main()

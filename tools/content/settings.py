#!/usr/bin/env python3
"""Writes the settings panel and its gear:
  content/sprites/settings.json                 the gear icon
  content/templates/settings/SettingsPanel.json  the panel: music and effects loudness sliders, the
                                                 language, the charge mode, reduce motion, the
                                                 window mode and the controls (keyboard or
                                                 controller, whichever was used last)
  content/templates/settings/GearButton.json     the round gear button that opens it

The panel's root ("Settings") stays active and carries the SettingsPanel behaviour; its child
"Panel" is what opens and closes. A scene places the panel as "Canvas/Settings" and a gear whose
click calls that object's Open.
Run: python3 tools/content/settings.py [--out DIR]
"""
import math

import common
from common import BLUE, INK, GREEN, call, card, circle, dim_backdrop, fill, image, label, node, polygon, rect, sprite, text

ROOT = "Settings"
CARD = "Settings/Panel/Card"
ROW = "#32465A"
TRACK = "#1B2733"
GREY = "#7F8A92"

CARD_SIZE = (820, 640)
ROW_SIZE = (760, 64)
ROW_STEP = 72
FIRST_ROW_Y = 190

# The switch rows: object name, caption, the handler that flips it, the SettingsPanel field of its value.
SWITCHES = [("Language", "语言", "SwitchLanguage", "languageValue"),
            ("ChargeMode", "蓄力方式", "SwitchChargeMode", "chargeValue"),
            ("ReduceMotion", "减少动态", "SwitchReduceMotion", "motionValue"),
            ("WindowMode", "窗口模式", "SwitchWindowMode", "windowValue")]

# The slider rows: object name, caption, handler stem (Down, Up, AtPointer), the fields of its fill and value.
SLIDERS = [("Music", "音乐音量", "Music", "musicFill", "musicValue", "musicTrack"),
           ("Sound", "音效音量", "Sound", "soundFill", "soundValue", "soundTrack")]

# The controls as the keyboard plays them; SettingsPanel shows the controller's form while one is in use.
CONTROLS = "空格 发射 · E 弹射 · R 重来 · P 暂停 · Esc 返回"


def gear_picture():
    white = "#FFFFFF"
    teeth = []
    for k in range(8):
        a = math.radians(45 * k)
        ca, sa = math.cos(a), math.sin(a)
        corners = [(0.3, -0.075), (0.48, -0.065), (0.48, 0.065), (0.3, 0.075)]
        teeth.append(polygon([(x * ca - y * sa, x * sa + y * ca) for x, y in corners], white))
    return sprite(teeth + [circle((0, 0), 0.34, white), circle((0, 0), 0.14, INK)])


def row(name, caption, y, controls):
    return node(name, [rect((0.5, 0.5), ROW_SIZE), image(ROW, radius=16, raycast=False)], [
        label("Caption", caption, 28, (250, 56), position=(-240, 0), align="left"),
    ] + controls, position=(0, y))


def small_button(name, position, caption, on_click):
    return node(name, [rect((0.5, 0.5), (56, 52)), image(BLUE, radius=16), {"type": "Button", "onClick": on_click}],
                [node("Label", [fill(), text(caption, 34)])], position=position)


def slider_row(index, name, caption, stem):
    path = "%s/%s" % (CARD, name)
    return row(name, caption, FIRST_ROW_Y - ROW_STEP * index, [
        small_button("Down", (-30, 0), "-", [call(ROOT, stem + "Down")]),
        node("Track", [rect((0.5, 0.5), (200, 28)), image(TRACK, radius=14),
                       {"type": "Button", "onPress": [call(ROOT, stem + "AtPointer")]}], [
            node("Fill", [fill(), image(GREEN, radius=14, raycast=False, fillMethod="horizontal")]),
        ], position=(110, 0)),
        small_button("Up", (250, 0), "+", [call(ROOT, stem + "Up")]),
        label("Value", "100%", 28, (90, 56), position=(330, 0)),
    ]), path


def switch_row(index, name, caption, handler):
    y = FIRST_ROW_Y - ROW_STEP * (index + len(SLIDERS))
    return row(name, caption, y, [
        node("Button", [rect((0.5, 0.5), (300, 52)), image(BLUE, radius=16), {"type": "Button", "onClick": [call(ROOT, handler)]}],
             [node("Value", [fill(), text("", 28)])], position=(190, 0)),
    ])


def controls_row():
    y = FIRST_ROW_Y - ROW_STEP * (len(SLIDERS) + len(SWITCHES))
    return row("Controls", "操作", y, [label("Keys", CONTROLS, 20, (600, 56), position=(70, 0), align="left")])


def close_button():
    return node("Close", [rect((1, 1), (64, 64)), image(BLUE, sprite="circle"), {"type": "Button", "keys": ["Escape"], "onClick": [call(ROOT, "Close")]}], [
        node("Icon", [rect((0.5, 0.5), (36, 36)), image(sprite="icon_close", raycast=False)]),
    ], position=(-8, -8))


def panel():
    behaviour = {"type": "SettingsPanel", "panel": "Settings/Panel"}
    rows = []
    for i, (name, caption, stem, fill_field, value_field, track_field) in enumerate(SLIDERS):
        r, path = slider_row(i, name, caption, stem)
        rows.append(r)
        behaviour[fill_field] = path + "/Track/Fill"
        behaviour[value_field] = path + "/Value"
        behaviour[track_field] = path + "/Track"
    for i, (name, caption, handler, value_field) in enumerate(SWITCHES):
        rows.append(switch_row(i, name, caption, handler))
        behaviour[value_field] = "%s/%s/Button/Value" % (CARD, name)
    behaviour["controlsText"] = CARD + "/Controls/Keys"
    rows.append(controls_row())
    return {"root": node(ROOT, [fill(), behaviour], [
        node("Panel", dim_backdrop(), [card(CARD_SIZE, "设置", [close_button()] + rows)], active=False),
    ])}


def gear_button():
    return {"root": node("GearButton", [rect((0.5, 0.5), (80, 80)), image(GREY, "circle"), {"type": "Button"}], [
        node("Icon", [rect((0.5, 0.5), (52, 52)), image(sprite="icon_gear", raycast=False)]),
    ])}


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("sprites/settings.json", {"sprites": {"icon_gear": gear_picture()}})
    out.write("templates/settings/SettingsPanel.json", panel())
    out.write("templates/settings/GearButton.json", gear_button())
    print("wrote the settings panel")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the replay viewer's share dialog:
  content/templates/share/ShareDialog.json   the 分享 button in the top right corner and its dialog:
                                             the clip's span, speed, size and file type, 导出, a
                                             progress bar with 取消, and where the clip went

The root ("Share") stays active and carries the ShareDialog behaviour, which shows the button while
the replay viewer is open; its child "Panel" is the dialog, holding three pages ("Choose",
"Progress", "Done") of which one shows at a time. A scene places it on a canvas of its own, above
the viewer's panel.
Run: python3 tools/content/share.py [--out DIR]
"""
import common
from common import BLUE, GOLD, GREEN, INK, call, card, dim_backdrop, fill, image, label, node, rect, text

ROOT = "Share"
CARD = "Share/Panel/Card"
ROW = "#32465A"
TRACK = "#1B2733"

CARD_SIZE = (760, 540)
ROW_SIZE = (700, 64)
FIRST_ROW_Y = 115
ROW_STEP = 74
BUTTON_Y = -205

# The choice rows: object name, caption, the handler that moves to the next choice, the field of its value.
CHOICES = [("Span", "片段", "NextSpan", "spanValue"),
           ("Speed", "速度", "NextSpeed", "speedValue"),
           ("Size", "尺寸", "NextSize", "sizeValue"),
           ("Format", "格式", "NextFormat", "formatValue")]


def button(name, caption, handler, position, colour=BLUE, size=(240, 64)):
    return node(name, [rect((0.5, 0.5), size), image(colour, radius=18), {"type": "Button", "onClick": [call(ROOT, handler)]}],
                [node("Label", [fill(), text(caption, 30)])], position=position)


def choice_row(index, name, caption, handler):
    return node(name, [rect((0.5, 0.5), ROW_SIZE), image(ROW, radius=16, raycast=False)], [
        label("Caption", caption, 28, (200, 56), position=(-230, 0), align="left"),
        node("Button", [rect((0.5, 0.5), (380, 52)), image(BLUE, radius=16), {"type": "Button", "onClick": [call(ROOT, handler)]}],
             [node("Value", [fill(), text("", 28)])], position=(140, 0)),
    ], position=(0, FIRST_ROW_Y - ROW_STEP * index))


def choose_page():
    rows = [choice_row(i, name, caption, handler) for i, (name, caption, handler, _) in enumerate(CHOICES)]
    return node("Choose", [fill()], rows + [
        button("Close", "关闭", "Close", (-140, BUTTON_Y)),
        button("Export", "导出", "Export", (140, BUTTON_Y), GREEN),
    ])


def progress_page():
    return node("Progress", [fill()], [
        label("Caption", "正在导出片段", 32, (600, 56), position=(0, 90)),
        node("Bar", [rect((0.5, 0.5), (600, 40)), image(TRACK, radius=12, raycast=False)], [
            node("Fill", [fill(), image(GREEN, radius=12, raycast=False, fillMethod="horizontal", fillAmount=0)]),
        ], position=(0, 10)),
        label("Value", "0%", 28, (200, 48), position=(0, -50)),
        button("Cancel", "取消", "Cancel", (0, BUTTON_Y)),
    ], active=False)


def done_page():
    return node("Done", [fill()], [
        label("Title", "已保存到", 34, (640, 56), position=(0, 100)),
        label("Detail", "", 24, (680, 80), position=(0, 25)),
        button("OpenFolder", "打开文件夹", "OpenFolder", (0, BUTTON_Y + 85), size=(300, 64)),
        button("Ok", "好的", "Close", (0, BUTTON_Y), GREEN),
    ], active=False)


def share_button():
    """Gold like the dialog's header, so it is never taken for the round's blue pause button."""
    return node("ShareButton", [rect((1, 1), (150, 64)), image(GOLD, radius=18), {"type": "Button", "onClick": [call(ROOT, "Open")]}],
                [node("Label", [fill(), text("分享", 32, INK)])], position=(-95, -52), active=False)


def dialog():
    behaviour = {"type": "ShareDialog", "shareButton": ROOT + "/ShareButton", "panel": ROOT + "/Panel",
                 "choosePage": CARD + "/Choose", "progressPage": CARD + "/Progress", "donePage": CARD + "/Done",
                 "openFolderButton": CARD + "/Done/OpenFolder"}
    for name, _, _, field in CHOICES:
        behaviour[field] = "%s/Choose/%s/Button/Value" % (CARD, name)
    behaviour.update({"progressFill": CARD + "/Progress/Bar/Fill", "progressValue": CARD + "/Progress/Value",
                      "doneTitle": CARD + "/Done/Title", "doneDetail": CARD + "/Done/Detail"})
    return {"root": node(ROOT, [fill(), behaviour], [
        share_button(),
        node("Panel", dim_backdrop(), [card(CARD_SIZE, "分享片段", [choose_page(), progress_page(), done_page()])],
             active=False),
    ])}


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("templates/share/ShareDialog.json", dialog())
    print("wrote the share dialog")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the rewards' pictures and panels:
  content/sprites/rewards.json             the prize wheel, its pointer, the gift box, the red packet,
                                           the light burst and the small icons
  content/templates/rewards/Daily.json     the daily tasks panel with its four rows and claim pop-up
  content/templates/rewards/Dial.json      the prize wheel panel and its prize pop-up
  content/templates/rewards/Offers.json    the offer panel: shop, sale, red packet and gift box
  content/templates/rewards/HomeButtons.json  the three home-screen buttons that open them

The wheel's sector k (prize k of the wheel, 1 to 6) stops under the pointer at the top when the
wheel stands at -60*k degrees, so in the wheel's own picture sector k is centred at 90 + 60*k
degrees (counter-clockwise from the right).
Run: python3 tools/content/rewards.py [--out DIR]
"""
import math

import common
from common import (BLUE, GOLD, GREEN, INK, box, call, capsule, card, circle, dim_backdrop, fill, framed, image, label,
                    node, polygon, r, rect, text)

PRIZES = [888, 666, 400, 300, 200, 100]
SECTOR_COLOURS = ["#8E44AD", "#E94B3C", "#F39C12", "#3E7CB1", "#5FAE3E", "#2BB3A3"]

ROW = "#32465A"
RED = "#D8402F"
PALE = "#C9D3DC"

# The daily tasks: index, rounds to start today, coins.
TASKS = [(1, 1, 100), (2, 3, 200), (3, 5, 300), (4, 10, 500)]

# The four sale offers: title, coins, price.
SALES = [("新手礼包", 3000, "¥6"), ("进阶礼包", 8000, "¥12"), ("豪华礼包", 20000, "¥30"), ("至尊礼包", 50000, "¥68")]

RED_PACKET_COINS = 188


def wedge(centre_deg, half_deg, radius, colour, steps=8):
    pts = [(0, 0)]
    for i in range(steps + 1):
        a = math.radians(centre_deg - half_deg + 2 * half_deg * i / steps)
        pts.append((radius * math.cos(a), radius * math.sin(a)))
    return polygon(pts, colour)


def sector_angle(k):
    return 90 + 60 * k


def wheel():
    shapes = [circle((0, 0), 0.5, GOLD), circle((0, 0), 0.475, "#7A2E1F")]
    for k in range(1, 7):
        shapes.append(wedge(sector_angle(k), 30, 0.46, SECTOR_COLOURS[k - 1]))
    for i in range(12):
        a = math.radians(15 + 30 * i)
        shapes.append(circle((0.4875 * math.cos(a), 0.4875 * math.sin(a)), 0.012, "#FFF6D5"))
    return framed((1, 1), shapes)


def wheel_pointer():
    return framed((1, 1.3), [
        polygon([(-0.32, 0.2), (0.32, 0.2), (0, -0.65)], "#FFFFFF"),
        circle((0, 0.25), 0.4, "#FFFFFF"),
        circle((0, 0.25), 0.3, RED),
        polygon([(-0.22, 0.12), (0.22, 0.12), (0, -0.5)], RED),
    ])


def wheel_hub():
    return framed((1, 1), [circle((0, 0), 0.5, GOLD), circle((0, 0), 0.36, "#FFF1B8"), circle((0, 0), 0.18, GOLD)])


def gift_box():
    return framed((1, 1), [
        box((0, -0.15), (0.8, 0.6), "#E94B3C", 0.04),
        box((0, 0.2), (0.92, 0.2), "#C0392B", 0.04),
        box((0, -0.05), (0.16, 0.8), GOLD),
        box((0, 0.2), (0.92, 0.06), "#F7D774"),
        polygon([(0, 0.3), (-0.3, 0.48), (-0.3, 0.3)], GOLD),
        polygon([(0, 0.3), (0.3, 0.3), (0.3, 0.48)], GOLD),
        circle((0, 0.32), 0.07, "#F7D774"),
    ])


def red_packet():
    return framed((0.8, 1), [
        box((0, 0), (0.76, 0.98), "#D8402F", 0.06),
        polygon([(-0.38, 0.46), (0.38, 0.46), (0, 0.1)], "#B83223"),
        circle((0, 0.12), 0.13, GOLD),
        circle((0, 0.12), 0.09, "#F7D774"),
    ])


def sunburst():
    shapes = []
    for i in range(12):
        a = math.radians(30 * i)
        b = math.radians(30 * i + 12)
        shapes.append(polygon([(0, 0), (0.5 * math.cos(a), 0.5 * math.sin(a)), (0.5 * math.cos(b), 0.5 * math.sin(b))],
                           "#FFF3B0"))
    return framed((1, 1), shapes)


def icon_calendar():
    return framed((1, 1), [
        box((0, -0.05), (0.7, 0.62), "#FFFFFF", 0.08),
        box((0, 0.2), (0.7, 0.16), RED, 0.04),
        box((-0.18, 0.3), (0.06, 0.16), INK),
        box((0.18, 0.3), (0.06, 0.16), INK),
        capsule((-0.17, -0.08), (-0.07, -0.18), 0.045, GREEN),
        capsule((-0.07, -0.18), (0.16, 0.06), 0.045, GREEN),
    ])


def icon_video():
    return framed((1, 1), [
        box((-0.08, 0), (0.56, 0.46), "#FFFFFF", 0.08),
        polygon([(0.2, 0), (0.42, 0.18), (0.42, -0.18)], "#FFFFFF"),
        polygon([(-0.18, -0.12), (0.04, 0), (-0.18, 0.12)], GREEN),
    ])


def pictures():
    return {
        "wheel": wheel(),
        "wheel_pointer": wheel_pointer(),
        "wheel_hub": wheel_hub(),
        "gift_box": gift_box(),
        "red_packet": red_packet(),
        "sunburst": sunburst(),
        "icon_calendar": icon_calendar(),
        "icon_video": icon_video(),
    }


# ---------------------------------------------------------------- UI building blocks

def button(name, position, size, colour, caption, caption_size=32, on_click=None, anchor=(0.5, 0.5), active=True,
           icon=None, pivot=None):
    b = {"type": "Button"}
    if on_click:
        b["onClick"] = on_click
    children = []
    caption_x = 0
    if icon:
        children.append(node("Icon", [rect((0, 0.5), (size[1] * 0.6, size[1] * 0.6)), image(sprite=icon, raycast=False)],
                             position=(size[1] * 0.5, 0)))
        caption_x = size[1] * 0.3
    children.append(node("Label", [fill(), text(caption, caption_size)], position=(caption_x, 0)))
    return node(name, [rect(anchor, size, pivot), image(colour, radius=min(size) * 0.3), b], children, position, active)


def close_button(on_click=None):
    return button_icon("Close", (-8, -8), (64, 64), on_click)


def button_icon(name, position, size, on_click):
    b = {"type": "Button", "keys": ["Escape"]}
    if on_click:
        b["onClick"] = on_click
    return node(name, [rect((1, 1), size), image(BLUE, sprite="circle"), b], [
        node("Icon", [rect((0.5, 0.5), (size[0] * 0.55, size[1] * 0.55)), image(sprite="icon_close", raycast=False)]),
    ], position)


def show_clip():
    """A dialog fading in while its card grows past its size and settles."""
    return {"length": 0.3, "tracks": [
        {"property": "alpha", "keys": [[0, 0], [0.15, 1]]},
        {"target": "Card", "property": "scale", "curve": "smooth",
         "keys": [[0, [0.7, 0.7]], [0.2, [1.05, 1.05]], [0.3, [1, 1]]]},
    ]}


def pop_controller(trigger_show, trigger_hide, extra_params=None):
    """Pop-up: grows in on `trigger_show`, shrinks away and switches itself off on `trigger_hide`."""
    params = {trigger_show: "trigger", trigger_hide: "trigger"}
    params.update(extra_params or {})
    return {
        "parameters": params,
        # Hidden switches the pop-up off, so one shown and taken back before it animated goes again.
        "states": [{"name": "Hidden", "clip": "hidden"}, {"name": "Showing", "clip": "show", "next": "Shown"},
                   {"name": "Shown"}, {"name": "Hiding", "clip": "hide", "next": "Hidden"}],
        "transitions": [{"from": "*", "to": "Showing", "trigger": trigger_show},
                        {"from": "*", "to": "Hiding", "trigger": trigger_hide}],
        "clips": {
            "show": show_clip(),
            "hide": {"length": 0.2, "tracks": [
                {"property": "alpha", "keys": [[0, 1], [0.2, 0]]},
                {"target": "Card", "property": "scale", "curve": "smooth", "keys": [[0, [1, 1]], [0.2, [0.8, 0.8]]]},
            ]},
            "hidden": {"tracks": [{"property": "active", "curve": "step", "keys": [[0, False]]}]},
        },
    }


def open_controller():
    """A panel that pops in whenever its animator is reset as it opens."""
    return {
        "parameters": {},
        "states": [{"name": "Showing", "clip": "show", "next": "Shown"}, {"name": "Shown"}],
        "transitions": [],
        "clips": {"show": show_clip()},
    }


def animator(controller):
    return {"type": "Animator", "unscaledTime": True, "controller": controller}


def coin_amount(name, amount, position, size=34, anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, (200, 50))], [
        node("Icon", [rect((0, 0.5), (44, 44)), image(sprite="coin", raycast=False)], position=(24, 0)),
        node("Amount", [rect((0, 0.5), (150, 50), pivot=(0, 0.5)), text(amount, size, GOLD, "left")], position=(52, 0)),
    ], position)


# ---------------------------------------------------------------- daily tasks

def daily_row(index, rounds, coins, y):
    path = "Daily/Card/List/Row%d" % index
    return node("Row%d" % index, [
        rect((0.5, 1), (820, 92), pivot=(0.5, 1)),
        image(ROW, radius=18, raycast=False),
        {"type": "DailyItem", "dailyManager": "Daily", "curIndex": index, "claimedLevels": rounds, "rewardNumber": coins,
         "Details": "今天开始 %d 局游戏" % rounds, "detail": path + "/Detail", "claimTxt": path + "/Claim/Label",
         "claimBtn": path + "/Claim", "sliderImage": path + "/Bar/Fill", "sliderTxt": path + "/Bar/Progress"},
    ], [
        node("Detail", [rect((0, 0.5), (300, 44), pivot=(0, 0.5)), text("", 30, "#FFFFFF", "left")], position=(24, 18)),
        node("Bar", [rect((0, 0.5), (300, 26), pivot=(0, 0.5)), image("#1B2733", radius=13, raycast=False)], [
            node("Fill", [fill(), image(GREEN, radius=13, raycast=False, fillMethod="horizontal")]),
            node("Progress", [fill(), text("", 22)]),
        ], position=(24, -22)),
        coin_amount("Reward", "+%d" % coins, (430, 0), anchor=(0, 0.5)),
        node("Claim", [rect((1, 0.5), (190, 64), pivot=(1, 0.5)), image(GREEN, radius=20), {"type": "Button"}], [
            node("Label", [fill(), text("", 30)]),
        ], position=(-20, 0)),
    ], position=(0, y))


def reward_popup(title):
    """The pop-up that hands out coins won: the amount, a five-times claim for a video, and a take
    button that shows once its countdown has run."""
    # The buttons stand on the card's floor, a margin in from its edges.
    bottom = (0.5, 0)
    return node("RewardPanel", dim_backdrop(), [
        card((600, 360), title, [
            node("Icon", [rect((0.5, 0.5), (84, 84)), image(sprite="coin", raycast=False)], position=(0, 46)),
            label("Message", "", 34, (520, 50), position=(0, -18)),
            button("Max5", (-130, 24), (280, 72), GREEN, "5 倍领取", 30, anchor=bottom, icon="icon_video", pivot=bottom),
            button("CloseReward", (160, 24), (200, 72), BLUE, "收下", 32, anchor=bottom, active=False, pivot=bottom),
            node("Countdown", [rect(bottom, (200, 72), bottom), image("#1B2733", radius=22, raycast=False)], [
                node("Text", [fill(), text("3", 32, PALE)]),
            ], position=(160, 24)),
        ]),
    ], active=False)


def daily():
    rows = [daily_row(i, n, c, -8 - 100 * k) for k, (i, n, c) in enumerate(TASKS)]
    pop = reward_popup("领取成功")
    return {"root": node("Daily", dim_backdrop() + [{"type": "CanvasGroup"}, animator(open_controller()), {
        "type": "Daily", "dailyItems": ["Daily/Card/List/Row%d" % i for i, _, _ in TASKS], "dailyPanel": "Daily/Card/List",
        "rewardPanel": "Daily/RewardPanel", "close": "Daily/Card/Close", "closeReward": "Daily/RewardPanel/Card/CloseReward",
        "closeRewardTxt": "Daily/RewardPanel/Card/Countdown/Text", "rewardTxt": "Daily/RewardPanel/Card/Message",
        "max5Claim": "Daily/RewardPanel/Card/Max5"}], [
        card((900, 540), "每日任务", [
            close_button(),
            node("List", [rect((0.5, 1), (820, 420), pivot=(0.5, 1))], rows, position=(0, -100)),
        ]),
        pop,
    ])}


# ---------------------------------------------------------------- prize wheel

WHEEL = 400


def wheel_labels():
    out = []
    for k in range(1, 7):
        a = sector_angle(k)
        x = 0.33 * WHEEL * math.cos(math.radians(a))
        y = 0.33 * WHEEL * math.sin(math.radians(a))
        # The word under the number tells which way up it is read ("666" from below is not "999").
        out.append(node("Prize%d" % k, [rect((0.5, 0.5), (130, 48)), text(str(PRIZES[k - 1]), 38, "#FFFFFF")], [
            node("Unit", [rect((0.5, 0.5), (100, 28)), text("金币", 22, "#FFFFFFCC")], position=(0, -34)),
        ], position=(r(x), r(y)), rotation=a - 90))
    return out


def dial():
    controls = node("Controls", [rect((0.5, 0), (600, 84), (0.5, 0))], [
        button("Free", (0, 0), (320, 84), GREEN, "免费抽奖", 36),
        button("Video", (0, 0), (320, 84), BLUE, "看视频抽奖", 34, icon="icon_video"),
        label("TimeOut", "今日次数已用完，明天再来吧", 30, (600, 84), PALE, position=(0, 0)),
    ], position=(0, 28))
    pop = reward_popup("恭喜中奖")
    panel = node("Panel", dim_backdrop() + [{"type": "CanvasGroup"}, animator(open_controller())], [
        card((760, 660), "幸运转盘", [
            close_button(),
            node("Wheel", [rect((0.5, 1), (WHEEL, WHEEL)), image(sprite="wheel", raycast=False)], wheel_labels(),
                 position=(0, -310)),
            node("Hub", [rect((0.5, 1), (70, 70)), image(sprite="wheel_hub", raycast=False)], position=(0, -310)),
            node("Pointer", [rect((0.5, 1), (64, 84)), image(sprite="wheel_pointer", raycast=False)], position=(0, -112)),
            label("Hint", "每天第一次免费，看视频再转三次", 24, (600, 36), PALE, position=(0, 136),
                  anchor=(0.5, 0)),
            controls,
        ]),
        pop,
    ], active=False)
    p = "Dial/Panel/Card"
    return {"root": node("Dial", [fill(), {
        "type": "Dial", "freeDayTime": 4, "dialPanel": p + "/Controls", "_dial": p + "/Wheel",
        "freeButton": p + "/Controls/Free", "vedioButton": p + "/Controls/Video", "timeOut": p + "/Controls/TimeOut",
        "close": p + "/Close", "rewardPanel": "Dial/Panel/RewardPanel", "rewardTxt": "Dial/Panel/RewardPanel/Card/Message",
        "max5button": "Dial/Panel/RewardPanel/Card/Max5", "closeReward": "Dial/Panel/RewardPanel/Card/CloseReward",
        "closeCutdown": "Dial/Panel/RewardPanel/Card/Countdown/Text"}], [panel])}


# ---------------------------------------------------------------- offer panel

def pulse_controller():
    return {
        "parameters": {"On": "trigger", "Off": "trigger"},
        "states": [{"name": "Still", "clip": "still"}, {"name": "Pulsing", "clip": "pulse"}],
        "transitions": [{"from": "*", "to": "Pulsing", "trigger": "On"}, {"from": "*", "to": "Still", "trigger": "Off"}],
        "clips": {
            "still": {"tracks": [{"property": "scale", "keys": [[0, [1, 1]]]}]},
            "pulse": {"length": 1.0, "loop": True, "tracks": [
                {"property": "scale", "curve": "smooth", "keys": [[0, [1, 1]], [0.5, [1.08, 1.08]], [1.0, [1, 1]]]}]},
        },
    }


def burst_controller():
    return {
        "parameters": {"Running": "trigger"},
        "states": [{"name": "Idle"}, {"name": "Spinning", "clip": "spin"}],
        "transitions": [{"from": "Idle", "to": "Spinning", "trigger": "Running"}],
        "clips": {"spin": {"length": 6, "loop": True, "tracks": [
            {"property": "rotation", "keys": [[0, 0], [6, -360]]},
            {"property": "alpha", "keys": [[0, 0], [0.3, 1]]}]}},
    }


def reward_pop_controller():
    return {
        "parameters": {"Reward": "trigger"},
        "states": [{"name": "Idle"}, {"name": "Pop", "clip": "pop", "next": "Idle"}],
        "transitions": [{"from": "*", "to": "Pop", "trigger": "Reward"}],
        "clips": {"pop": {"length": 0.4, "tracks": [
            {"property": "scale", "curve": "smooth", "keys": [[0, [1, 1]], [0.2, [1.3, 1.3]], [0.4, [1, 1]]]}]}},
    }


TILE_Y = -50


def tile(name, position, colour, caption, sprite, on_click, behaviours=None):
    return node(name, [rect((0.5, 0.5), (220, 240)), image(colour, radius=24), {"type": "Button", "onClick": on_click}]
                + (behaviours or []), [
        node("Picture", [rect((0.5, 0.5), (130, 130)), image(sprite=sprite, raycast=False)], position=(0, 26)),
        node("Label", [rect((0.5, 0), (210, 56)), text(caption, 32)], position=(0, 30)),
    ], position)


def packet_taken_controller():
    """The red packet's tile goes once its packet has been opened, for the rest of the visit, and
    the sale's tile moves to the middle of the card that is left to it."""
    return {
        "parameters": {"PacketTaken": "trigger"},
        "states": [{"name": "Offered"}, {"name": "Taken", "clip": "taken"}],
        "transitions": [{"from": "Offered", "to": "Taken", "trigger": "PacketTaken"}],
        "clips": {"taken": {"tracks": [{"target": "RedPacketButton", "property": "active", "curve": "step",
                                        "keys": [[0, False]]},
                                       {"target": "SaleButton", "property": "position", "curve": "step",
                                        "keys": [[0, [0, TILE_Y]]]}]}},
    }


def card_with(card_node, behaviours):
    card_node["behaviours"] = card_node["behaviours"] + behaviours
    return card_node


def sale_offer(index, title, coins, price):
    return node("Sale%d" % index, [rect((0.5, 0.5), (560, 200))], [
        label("Title", title, 40, (560, 56), GOLD, position=(0, 60)),
        node("Picture", [rect((0.5, 0.5), (110, 110)), image(sprite="coin", raycast=False)], position=(-150, -30)),
        label("Coins", "%d 金币" % coins, 46, (360, 60), "#FFFFFF", position=(60, -30)),
        label("Price", "仅需 " + price, 28, (360, 40), PALE, position=(60, -80)),
    ], position=(0, 30), active=(index == 1))


def offers():
    o = "Offers"
    shop = node("Shop", dim_backdrop() + [{"type": "CanvasGroup", "alpha": 0}, animator(pop_controller("On", "Off"))], [
        card_with(card((820, 500), "特惠商店", [
            close_button([call(o, "IAP_Hide")]),
            node("Balance", [rect((0.5, 1), (300, 50))], [
                node("Icon", [rect((0, 0.5), (44, 44)), image(sprite="coin", raycast=False)], position=(24, 0)),
                node("Coins", [rect((0, 0.5), (240, 50), pivot=(0, 0.5)), text("0", 34, GOLD, "left")], position=(52, 0)),
            ], position=(0, -120)),
            tile("SaleButton", (-130, TILE_Y), "#8E44AD", "限时特惠", "coin", [call(o, "SaleOff_Show")],
                 [animator(pulse_controller())]),
            tile("RedPacketButton", (130, TILE_Y), RED, "红包", "red_packet",
                 [call(o, "RedPacket_Show"), call(o + "/RedPacket", "PlayButtonOnClick")]),
        ]), [animator(packet_taken_controller())]),
    ], active=False)
    sale = node("Sale", dim_backdrop() + [{"type": "CanvasGroup", "alpha": 0}, animator(pop_controller("On", "Off"))], [
        card((680, 480), "限时特惠", [
            close_button([call(o, "SaleOff_Hide")]),
            node("Offers", [rect((0.5, 0.5), (560, 200))],
                 [sale_offer(i + 1, *s) for i, s in enumerate(SALES)], position=(0, 10)),
            node("Balance", [rect((0, 0), (260, 40), pivot=(0, 0))], [
                node("Icon", [rect((0, 0.5), (36, 36)), image(sprite="coin", raycast=False)], position=(20, 0)),
                node("Coins", [rect((0, 0.5), (200, 40), pivot=(0, 0.5)), text("0", 28, GOLD, "left")], position=(44, 0)),
            ], position=(24, 24)),
            button("Buy", (0, 34), (280, 80), GREEN, "购买", 36, [call(o, "GiftBtn"), call(o, "SaleOff_Hide")],
                   anchor=(0.5, 0)),
        ]),
    ], active=False)
    packet_frames = [
        node("Frame%d" % i, [rect((0.5, 0.5), (240, 300)), image(sprite="red_packet", raycast=False)],
             rotation=angle, active=(i == 0))
        for i, angle in enumerate([0, 6, -6])
    ]
    red = node("RedPacket", dim_backdrop() + [{"type": "RedPacket", "RedPackets": ["%s/RedPacket/Packet/Frame%d" % (o, i)
                                                                               for i in range(3)]}], [
        # A card of its own under the packet, the wish and the button, over the offer panel's tiles.
        node("Backing", [rect((0.5, 0.5), (470, 610)), image(GOLD, radius=32, raycast=False)], [
            node("Inner", [rect((0.5, 0.5), (454, 594)), image("#8E1F16", radius=26, raycast=False)])]),
        node("Packet", [rect((0.5, 0.5), (240, 300))], packet_frames, position=(0, 60)),
        label("Wish", "恭喜发财，大吉大利", 36, (600, 50), GOLD, position=(0, -130)),
        button("Open", (0, -220), (280, 84), GREEN, "拆红包", 38, [
            call(o + "/RedPacket", "StopButtonOnClick"), call(o, "SetRedPacket"), call(o, "Gift_Show"),
            call(o + "/Gift", "Reward", RED_PACKET_COINS), call(o + "/Shop/Card", "setTrigger", "PacketTaken")]),
        node("Close", [rect((0.5, 0.5), (64, 64)), image(BLUE, sprite="circle"), {"type": "Button", "keys": ["Escape"], "onClick": [
            call(o + "/RedPacket", "StopButtonOnClick"), call(o, "RedPacket_Hide")]}], [
            node("Icon", [rect((0.5, 0.5), (36, 36)), image(sprite="icon_close", raycast=False)])], position=(190, 230)),
    ], active=False)
    g = o + "/Gift"
    gift = node("Gift", [fill(), {
        "type": "RewardUIController", "animatedGiftBox": g + "/GiftBox", "congratsText": g + "/Congrats",
        "sunburst": g + "/Sunburst", "reward": g + "/Reward", "coinIcon": g + "/Reward/Icon",
        "rewardText": g + "/Reward/Amount", "animateReward": True, "rewardUIBG": g + "/BG", "unscaledTime": True}], [
        node("BG", dim_backdrop()),
        node("Sunburst", [rect((0.5, 0.5), (620, 620)), image("#FFFFFF4A", sprite="sunburst", raycast=False),
                          {"type": "CanvasGroup", "alpha": 0}, animator(burst_controller()),
                          {"type": "RewardBurstAnimation"}], position=(0, 30), active=False),
        node("GiftBox", [rect((0.5, 0.5), (180, 180)), image(sprite="gift_box", raycast=False)], position=(0, 30)),
        node("Reward", [rect((0.5, 0.5), (320, 110)), animator(reward_pop_controller())], [
            node("Icon", [rect((0, 0.5), (96, 96)), image(sprite="coin", raycast=False)], position=(50, 0), active=False),
            node("Amount", [rect((0, 0.5), (220, 110), pivot=(0, 0.5)), text("", 80, GOLD, "left")], position=(104, 0)),
        ], position=(0, 30), active=False),
        node("Congrats", [rect((0.5, 0.5), (600, 64)), text("恭喜获得金币！", 48)], position=(0, -120), active=False),
        node("Close", [rect((1, 1), (64, 64)), image(BLUE, sprite="circle"), {"type": "Button", "keys": ["Escape"], "onClick": [
            call(o, "Gift_Hide")]}], [
            node("Icon", [rect((0.5, 0.5), (36, 36)), image(sprite="icon_close", raycast=False)])], position=(-60, -60)),
    ], active=False)
    return {"root": node(o, [fill(), {
        "type": "iapShow", "IAP_Obj": o + "/Shop", "iapAnimator": o + "/Shop", "SaleOff_Obj": o + "/Sale",
        "SaleOffAnimator": o + "/Sale", "SaleOffBtnAnimator": o + "/Shop/Card/SaleButton",
        "TextCoins": o + "/Shop/Card/Balance/Coins", "TextCoins1": o + "/Sale/Card/Balance/Coins",
        "SaleObj1": o + "/Sale/Card/Offers/Sale1", "SaleObj2": o + "/Sale/Card/Offers/Sale2",
        "SaleObj3": o + "/Sale/Card/Offers/Sale3", "SaleObj4": o + "/Sale/Card/Offers/Sale4",
        "RedPacket": o + "/RedPacket", "Gift": o + "/Gift", "randomSaleObj": 1}], [shop, sale, red, gift])}


# ---------------------------------------------------------------- home-screen buttons

def home_button(name, y, colour, caption, sprite):
    return node(name, [rect((0, 0.5), (150, 150)), image(colour, radius=36), {"type": "Button"}], [
        node("Picture", [rect((0.5, 0.5), (86, 86)), image(sprite=sprite, raycast=False)], position=(0, 18)),
        node("Label", [rect((0.5, 0), (150, 40)), text(caption, 26)], position=(0, 22)),
    ], position=(100, y))


def home_buttons():
    return {"root": node("RewardButtons", [fill()], [
        home_button("DailyButton", 190, BLUE, "每日任务", "icon_calendar"),
        home_button("WheelButton", 20, "#8E44AD", "幸运转盘", "wheel"),
        home_button("OffersButton", -150, RED, "特惠", "gift_box"),
    ])}


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("sprites/rewards.json", {"sprites": pictures()})
    out.write("templates/rewards/Daily.json", daily())
    out.write("templates/rewards/Dial.json", dial())
    out.write("templates/rewards/Offers.json", offers())
    out.write("templates/rewards/HomeButtons.json", home_buttons())
    print("wrote the rewards' pictures and panels")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the home screen, content/scenes/Home.json: the attract intro, the title, the buttons, the
coin display, the version label, the map panel with one button per map, the free-coins panel and
the fade to the round; and the loading splash that moves on to it, content/scenes/Loading.json.

The intro: a jeep with the figure drives down the yard into a stack of blasting crates; the crash
blows them up and brings the title in, and the end of the title's entrance freezes the scene in
slow motion with a camera shake. There is a map button for every map of maps.py, in slot order,
with its name, its price and the picture map_pictures.py draws from its course.

Room kept for others: the column on the left below the coin display is for the daily tasks, the
prize wheel and the offers; the column of round buttons on the right has room below the exit button
for the music and sound switches. The saved replays' button stands between the left column and
the play button.
Run: python3 tools/content/home.py [--out DIR]
"""
import math

import common
import courses
import maps
from common import (BLUE, GREEN, INK, box, call, capsule, circle, fill, framed, image, label, node, obj,
                    polygon, rect, solid_box, sound_music_manager, sprite, sprite_renderer, text)
from map0 import ground

MAPS = maps.every_map()

COLUMNS = 8
CARD_W, CARD_H = 320, 236
GAP_X, GAP_Y = 40, 24

ORANGE, YELLOW, RED = "#E9812A", "#F4C430", "#D8483B"


def shadowed(name, value, size, color, shadow, position, box, drop=True):
    """A label with an outline of four offset copies and, for the big titles, a hard drop shadow.
    A line over the hazard stripes goes without the drop: on the stripes it reads as a ghost copy."""
    x, y = position
    parts = [label(name + "Shadow", value, size, box, shadow, position=[x + 6, y - 8])] if drop else []
    for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3)):
        parts.append(label(name + "Edge%d%d" % (dx + 3, dy + 3), value, size, box, shadow, position=[x + dx, y + dy]))
    parts.append(label(name, value, size, box, color, position=[x, y]))
    return parts


def tapped(handlers):
    """A button's click list with the tap sound first."""
    return [call("SoundManager", "TapIAP")] + handlers


CAPTION_BACKING = "#263442E0"


def icon_button(name, position, sprite, color, handlers, caption, anchor=(1, 1)):
    """A round button with its caption under it on a dark backing, so that the caption reads over
    whatever the intro leaves behind it (smoke, the wall's yellow bands)."""
    backing_w = 22 * len(caption) + 24
    return node(name, [rect(anchor, [96, 96], [0.5, 0.5]), image(color, "circle"),
                       {"type": "Button", "onClick": tapped(handlers)}], [
        node("Icon", [rect([0.5, 0.5], [56, 56]), image(None, sprite, raycast=False)]),
        node("CaptionBacking", [rect([0.5, 0.5], [backing_w, 30]), image(CAPTION_BACKING, None, 15, raycast=False)],
             position=[0, -64]),
        label("Caption", caption, 22, (160, 30), position=[0, -64]),
    ], position=position)


# ---------------------------------------------------------------- the world of the intro

def background():
    """The meadow's sky of the courses, with two of the yard's trees and clouds."""
    bg = courses.backdrop("meadow", (9, 3.6))
    bg["children"] += [obj("Tree0", (2, 0), [sprite_renderer("course_tree", -40)]),
                       obj("Tree1", (21, 0), [sprite_renderer("course_tree", -40)]),
                       obj("Cloud0", (4, 9.2), [sprite_renderer("course_cloud_big", -60)]),
                       obj("Cloud1", (17, 8.6), [sprite_renderer("course_cloud", -60)])]
    return bg


def world():
    # The blasting crate stands alone: only the jeep (or what it throws) may set it off.
    crates = [{"name": "BlastCrate", "position": [17.6, 0.7], "scale": [1.4, 1.4], "tag": "PLATFORM", "behaviours": [
        {"type": "Rigidbody", "mass": 12}, {"type": "BoxCollider", "size": [1, 1], "friction": 0.7},
        {"type": "SpriteRenderer", "sprite": "home_blast_crate", "sortingOrder": 10},
        {"type": "CheckIntro", "pars": "Intro/Explosion"}]}]
    return [
        {"name": "Camera Rig", "position": [9, 3.6], "children": [
            {"name": "Main Camera", "behaviours": [{"type": "Camera", "viewSize": 6.5, "backgroundColor": "#9ED4F0"}]}]},
        background(),
        ground("Yard", (9, 0), [solid_box((120, 10), (0, -5), 0.8), sprite_renderer("course_floor", 0)]),
        ground("Kerb", (13.6, 0), [{"type": "PolygonCollider", "points": [[0, 0], [2.2, 0], [2.2, 0.35]]},
                                   sprite_renderer("home_kerb", 2)]),
        ground("Wall", (19.6, 0), [{"type": "BoxCollider", "size": [0.6, 3.2], "offset": [0, 1.6]},
                                   sprite_renderer("home_wall", 3)]),
        *crates,
        {"name": "Jeep", "template": "vehicles/SUV", "position": [-2.5, 0.9], "behaviours": [
            {"type": "VehiclesMovement", "intro": True}]},
        {"name": "Intro", "behaviours": [{"type": "Intro", "vehiclesMovement": "Jeep"}], "children": [
            {"name": "Explosion", "position": [17.6, 1.2], "behaviours": [
                {"type": "ParticleSystem", "looping": False, "playOnAwake": False, "duration": 0.4, "rate": 0,
                 "bursts": [{"time": 0, "count": 70}], "maxParticles": 140, "radius": 0.6, "lifetime": [0.5, 1.1],
                 "speed": [4, 11], "direction": [0, 360], "size": [0.25, 0.7], "sizeOverLife": [1, 2.2],
                 "color": "#FFFFFF", "colorOverLife": ["#FFF6C8FF", "#FFD23CFF", "#FF7A1EF0", "#8A8A8A00"],
                 "gravity": [0, 1.5], "drag": 2.2, "sortingOrder": 90}]}]},
    ]


# ---------------------------------------------------------------- the canvas

def title():
    """The title plate: a tilted hazard-striped banner with the game's name and the dummy beside it."""
    words = shadowed("Name", "极限撞击", 108, YELLOW, INK, [0, 16], (600, 140))
    latin = shadowed("Latin", "CRASHCOURSE", 38, "#FFFFFF", INK, [0, -66], (600, 56), drop=False)
    controller = {
        "parameters": {"start": "trigger", "show": "trigger"},
        "states": [{"name": "Hidden", "clip": "hidden"}, {"name": "Entering", "clip": "enter", "next": "Shown"},
                   {"name": "Shown", "clip": "bob"}],
        "transitions": [{"from": "*", "to": "Hidden", "trigger": "start"},
                        {"from": "Hidden", "to": "Entering", "trigger": "show"}],
        "clips": {
            "hidden": {"tracks": [{"property": "alpha", "keys": [[0, 0]]}, {"property": "scale", "keys": [[0, [0.2, 0.2]]]}]},
            "enter": {"length": 0.7, "tracks": [
                {"property": "alpha", "keys": [[0, 0], [0.12, 1]]},
                {"property": "scale", "curve": "smooth", "keys": [[0, [0.2, 0.2]], [0.3, [1.18, 1.18]], [0.45, [0.94, 0.94]],
                                                                 [0.6, [1, 1]]]},
                {"property": "rotation", "curve": "smooth", "keys": [[0, -25], [0.3, 6], [0.5, -2], [0.7, 0]]},
                {"target": "Dummy", "property": "rotation", "curve": "smooth", "keys": [[0, 80], [0.45, -14], [0.7, 0]]}],
                "events": [{"time": 0.7, "handler": "startSlow"}]},
            "bob": {"loop": True, "length": 2.4, "tracks": [
                {"property": "alpha", "keys": [[0, 1]]},
                {"property": "scale", "curve": "smooth", "keys": [[0, [1, 1]], [1.2, [1.03, 1.03]], [2.4, [1, 1]]]},
                {"target": "Dummy", "property": "rotation", "curve": "smooth", "keys": [[0, 0], [1.2, 8], [2.4, 0]]}]},
        },
    }
    return node("Title", [rect([0.5, 1], [640, 250], [0.5, 1]), {"type": "CanvasGroup", "alpha": 0},
                          {"type": "Animator", "unscaledTime": True, "controller": controller},
                          {"type": "PanelAnimator", "anim": "Canvas/Title"},
                          {"type": "SlowMotionIntro", "duration": 0.004, "magnitude": 0.12, "anim": "Canvas/Title"}], [
        node("Plate", [rect([0.5, 0.5], [620, 190]), image(RED, None, 26, raycast=False)], [
            node("Inner", [rect([0.5, 0.5], [590, 160]), image("#B83A2A", None, 20, raycast=False)]),
            node("Stripes", [rect([0.5, 0], [570, 22], [0.5, 0]), image(None, "home_stripes", raycast=False)],
                 position=[0, 12]),
        ], rotation=-3),
        *words, *latin,
        node("Dummy", [rect([1, 0.5], [190, 230], [0.5, 0.3]), image(None, "home_dummy", raycast=False)],
             position=[70, -30]),
    ], position=[-60, -30])


def coin_hud():
    # Opaque: through a see-through pill the intro's clouds show as a disc at its end.
    return node("CoinHUD", [rect([0, 1], [250, 72], [0, 1]), image(INK, None, 36, raycast=False)], [
            node("Icon", [rect([0, 0.5], [58, 58]), image(None, "coin", raycast=False)], position=[38, 0]),
            node("Coins", [rect([0, 0.5], [170, 72], [0, 0.5]), text("0", 38, YELLOW, "left")], position=[74, 0]),
        ], position=[24, -20])


def top_bar():
    return [
        icon_button("FreeCoinsButton", [-70, -70], "hud_video", GREEN, [call("HomeManager", "FreeCoinWatchAds")], "免费金币"),
        icon_button("MoreGamesButton", [-70, -200], "home_icon_more", BLUE, [call("HomeManager", "Moregame")], "更多游戏"),
        # The same quit as the Escape key: the host's own dialog asks.
        icon_button("ExitButton", [-70, -330], "icon_close", "#7F8A92",
                    [call("HomeManager", "clickExit"), call("HomeManager", "exitYes")], "退出"),
        *sound_switches(),
        settings_button(),
    ]


def settings_button():
    """The gear beside the coin display; it opens the settings panel (tools/content/settings.py)."""
    return {"name": "SettingsButton", "template": "settings/GearButton", "position": [330, -56], "behaviours": [
        rect([0, 1], [80, 80], [0.5, 0.5]), {"type": "Button", "onClick": [call("Canvas/Settings", "Open")]}]}


def replays_button():
    """Between the left column and the play button, above the version label: opens the list of saved
    replays (tools/content/saved_replays.py)."""
    return {"name": "ReplaysButton", "template": "savedreplays/ReplaysButton", "position": [340, 140], "behaviours": [
        {"type": "Button", "onClick": tapped([call("Canvas/SavedReplays", "Open")])}]}


SOUND_SLOTS = [("music", "music"), ("animate", None), ("animateEnd", None), ("success", None), ("click", None),
               ("camera", None), ("unlock", None), ("bomb", None)]


def sound_switches():
    """The music and sound-effects switches, under the exit button: each shows its state (on, or
    crossed out) through its ButtonTwoSprite."""
    out = []
    for name, y, handler, stem, caption in (("MusicButton", -460, "MuteMusic", "home_icon_music", "音乐"),
                                            ("SoundButton", -590, "MuteSound", "home_icon_sound", "音效")):
        b = icon_button(name, [-70, y], stem + "_on", "#8E5BBE", [call("SoundManager", handler)], caption)
        b["behaviours"].append({"type": "ButtonTwoSprite", "sprs": [stem + "_on", stem + "_off"], "img": "Canvas/%s/Icon" % name})
        out.append(b)
    return out


def sound_manager():
    """The home screen's sounds: the music on slot 0 (tagged "MUSIC") and the interface clips."""
    players = []
    for name, clip in SOUND_SLOTS:
        p = {"name": name, "behaviours": [{"type": "SoundPlayer", "volume": 0.45 if clip else 1.0}]}
        if clip:
            p["tag"] = "MUSIC"
            p["behaviours"][0]["clip"] = clip
        players.append(p)
    return obj("SoundManager", behaviours=[sound_music_manager(["SoundManager/" + n for n, _ in SOUND_SLOTS],
                                                               ["Canvas/MusicButton", "Canvas/SoundButton"])],
               children=players)


def play_button():
    return node("PlayButton", [rect([0.5, 0], [380, 120], [0.5, 0]), image(ORANGE, "button_pill"),
                               {"type": "Button", "onClick": tapped([call("HomeManager", "clickPlay")])},
                               {"type": "Animator", "controller": "Pulse", "unscaledTime": True}], [
        node("Icon", [rect([0.5, 0.5], [70, 70]), image(None, "icon_play", raycast=False)], position=[-112, 0]),
        label("Label", "开始游戏", 50, (250, 120), position=[34, 0]),
    ], position=[0, 70])


def map_card(index):
    col, row = index % COLUMNS, index // COLUMNS
    x = 40 + col * (CARD_W + GAP_X)
    y = -20 - row * (CARD_H + GAP_Y)
    path = "Canvas/MapSelection/MapPanel/Scroll/Content/Map%d" % index
    return node("Map%d" % index, [rect([0, 1], [CARD_W, CARD_H], [0, 1]), image("#F4EFE6", None, 22),
                                  {"type": "Button", "onClick": [call(path, "clickChooseMap")]},
                                  {"type": "ButtonChooseMap", "panelBlock": path + "/Lock", "txtPrice": path + "/Lock/Price",
                                   "txtName": path + "/Name", "imgMap": path + "/Picture", "celebrate": path + "/Celebrate"}], [
        node("Frame", [rect([0.5, 1], [CARD_W - 20, 170], [0.5, 1]), image(INK, None, 14, raycast=False)],
             position=[0, -10]),
        node("Picture", [rect([0.5, 1], [CARD_W - 28, 162], [0.5, 1]), image(None, None, raycast=False)],
             position=[0, -14]),
        # The map's records, over the foot of its picture (MapRecordsLabel hides the strip while there are none).
        node("Records", [rect([0.5, 1], [CARD_W - 28, 28], [0.5, 1]),
                         {"type": "MapRecordsLabel", "map": index, "strip": path + "/Records/Strip",
                          "txtRecords": path + "/Records/Strip/Text"}], [
            node("Strip", [fill(), image("#0B1621B0", None, raycast=False)], [
                node("Text", [fill(), text("", 17, "#FFFFFF")])])], position=[0, -148]),
        node("Lock", [fill(), image("#0B162170", None, 22),
                      {"type": "Button", "onClick": [call(path, "clickUnlock")]}], [
            node("Padlock", [rect([0.5, 1], [64, 64]), image(None, "home_padlock", raycast=False)],
                 position=[-70, -60]),
            node("Coin", [rect([0.5, 1], [40, 40]), image(None, "coin", raycast=False)], position=[-10, -60]),
            node("Price", [rect([0.5, 1], [140, 48], [0, 0.5]), text("0", 36, YELLOW, "left")],
                 position=[14, -60]),
            node("Unlock", [rect([0.5, 1], [170, 48], [0.5, 1]), image(GREEN, "button_pill", raycast=False)], [
                label("Label", "解锁", 28, (170, 48))], position=[0, -110]),
        ]),
        node("Name", [rect([0.5, 0], [CARD_W - 20, 52], [0.5, 0]), text("", 32, INK)], position=[0, 6]),
        common.celebration((CARD_W, CARD_H), "新地图！"),
    ], position=[x, y])


MY_COURSES = "Canvas/MapSelection/MapPanel/MyCoursesTab"


def my_courses_tab():
    """The 我的赛道 tab, which lists the player's own courses over the maps, and the 编辑器 button."""
    def tab(name, caption, handler, x, color):
        return node(name, [rect([0, 1], [150, 56], [0.5, 0.5]), image(color, "button_pill"),
                           {"type": "Button", "onClick": tapped([call(MY_COURSES, handler)])}], [
            label("Label", caption, 26, (150, 56))], position=[x, -60])
    return node("MyCoursesTab", [fill(), {"type": "MyCoursesPanel", "panel": "Canvas/MapSelection/MapPanel/MyCourses",
                                         "content": "Canvas/MapSelection/MapPanel/MyCourses/Rows",
                                         "rowTemplate": "editor/CourseRow", "rowHeight": 96}], [
        tab("Courses", "我的赛道", "showList", 860, GREEN), tab("Editor", "编辑器", "openEditor", 1015, ORANGE)])


def my_courses():
    """The list of the player's own courses, over the maps while its tab is open."""
    return node("MyCourses", [rect([0, 0], [-40, -150], [0.5, 0], anchor_max=[1, 1]), image("#0B1621F2")], [
        label("Title", "我的赛道", 34, (400, 50), YELLOW, position=[0, -32], anchor=(0.5, 1)),
        node("Close", [rect([1, 1], [130, 48], [0.5, 0.5]), image(BLUE, "button_pill"),
                       {"type": "Button", "onClick": tapped([call(MY_COURSES, "hideList")])}], [
            label("Label", "地图", 26, (130, 48))], position=[-80, -32]),
        node("Rows", [rect([0, 1], [-20, 0], [0.5, 1], anchor_max=[1, 1])], position=[0, -64]),
    ], active=False)


def map_panel():
    rows = (len(MAPS) + COLUMNS - 1) // COLUMNS
    content_w = 40 + COLUMNS * (CARD_W + GAP_X)
    panel_controller = {
        "parameters": {"show": "trigger"},
        "states": [{"name": "Idle"}, {"name": "Showing", "clip": "show", "next": "Idle"}],
        "transitions": [{"from": "*", "to": "Showing", "trigger": "show"}],
        "clips": {"show": {"length": 0.35, "tracks": [
            {"property": "alpha", "keys": [[0, 0], [0.15, 1]]},
            {"target": "Scroll", "property": "scale", "curve": "smooth", "keys": [[0, [0.85, 0.85]], [0.25, [1.02, 1.02]],
                                                                                 [0.35, [1, 1]]]}],
            "events": [{"time": 0.35, "handler": "disableAnim"}]}},
    }
    cards = [map_card(i) for i in range(len(MAPS))]
    return node("MapSelection", [fill(), {"type": "SelectMapManager",
                                           "btnMaps": "Canvas/MapSelection/MapPanel/Scroll/Content",
                                           "imgMaps": [m.picture for m in MAPS],
                                           "nameMaps": [m.name for m in MAPS], "prices": [m.price for m in MAPS],
                                           "txtCoin": "Canvas/CoinHUD/Coins"}], [
        node("MapPanel", [fill(), image("#0B1621E6"), {"type": "CanvasGroup", "alpha": 1},
                          {"type": "Animator", "unscaledTime": True, "controller": panel_controller},
                          {"type": "PanelSelectAnim", "anim": "Canvas/MapSelection/MapPanel"},
                          {"type": "ShowNativePatch"}], [
            label("Header", "选择地图", 52, (600, 80), YELLOW, position=[0, -60], anchor=(0.5, 1)),
            node("Back", [rect([0, 1], [96, 96], [0.5, 0.5]), image(BLUE, "circle"),
                          {"type": "Button", "keys": ["Escape"], "onClick": tapped([call("HomeManager", "clickbackMap")])}], [
                node("Icon", [rect([0.5, 0.5], [56, 56]), image(None, "icon_arrow_left", raycast=False)])],
                 position=[1140, -60]),
            my_courses_tab(),
            # The wheel moves the cards a column a notch.
            node("Scroll", [rect([0, 0], [0, -150], [0.5, 0], anchor_max=[1, 1]), {"type": "ScrollView", "content": "Canvas/MapSelection/MapPanel/Scroll/Content",
                                                                         "horizontal": True, "vertical": False,
                                                                         "movementType": "unrestricted",
                                                                         "wheelStep": CARD_W + GAP_X},
                            image("#00000001"),
                            {"type": "ScrollViewMap", "rectContent": "Canvas/MapSelection/MapPanel/Scroll/Content"}], [
                node("Content", [rect([0, 1], [content_w, 20 + rows * (CARD_H + GAP_Y)], [0, 1])], cards),
            ]),
            my_courses(),
        ]),
    ])


def rewards():
    """The daily tasks, the prize wheel and the offer panel (tools/content/rewards.py), with their
    buttons down the left side; each panel pops in as its button opens it."""
    return [
        {"name": "RewardButtons", "template": "rewards/HomeButtons", "overrides": {
            "DailyButton": {"behaviours": [{"type": "Button", "onClick": [
                call("Canvas/Daily", "dailyPanelActive", True), call("Canvas/Daily", "reset")]}]},
            "WheelButton": {"behaviours": [{"type": "Button", "onClick": [
                call("Canvas/Dial", "DialActive", True), call("Canvas/Dial/Panel", "reset")]}]},
            "OffersButton": {"behaviours": [{"type": "Button", "onClick": [call("Canvas/Offers", "IAP_Show")]}]}}},
        {"name": "Daily", "template": "rewards/Daily", "active": False},
        {"name": "Dial", "template": "rewards/Dial"},
        {"name": "Offers", "template": "rewards/Offers"},
    ]


def canvas():
    return {"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
        {"name": "HostSlots", "template": "ui/host_Slots"},  # where the desktop host draws its ads
        title(),
        *top_bar(),
        play_button(),
        replays_button(),
        node("Version", [rect([0, 0], [300, 40], [0, 0]), text("", 22, "#FFFFFFB0", "left")], position=[20, 12]),
        *rewards(),
        map_panel(),
        coin_hud(),
        {"name": "AdBtns", "template": "ui/freecoins_AdBtns"},
        {"name": "Settings", "template": "settings/SettingsPanel"},
        {"name": "SavedReplays", "template": "savedreplays/SavedReplaysPanel",
         "behaviours": [{"type": "SavedReplaysPanel", "mapNames": [m.name for m in MAPS]}]},
        node("Fade", [fill(), image("#0B1621", raycast=False), {"type": "Animator", "unscaledTime": True, "controller": "Fade"},
                      {"type": "FadeScript", "anim": "Canvas/Fade"}], active=False),
    ]}


def scene():
    return {"objects": [
        {"name": "SDKManager", "behaviours": [{"type": "AdsMgr", "isDemoAPK": False, "isUpdateToQuit": True,
                                               "isQuitByPlatform": True}]},
        {"name": "DataManager", "behaviours": [{"type": "DataManager"}]},
        *world(),
        {"name": "HomeManager", "behaviours": [
            {"type": "StartManager", "panelMap": "Canvas/MapSelection/MapPanel", "fadeScipt": "Canvas/Fade",
             "coinHUD": "Canvas/CoinHUD", "btnMoreGames": "Canvas/MoreGamesButton"},
            {"type": "HomeScripts", "VersionText": "Canvas/Version"}]},
        canvas(),
        sound_manager(),
        # The intro's crash raises dust, blood and gear bits and bangs like a round's; the coin
        # chime of every payout here comes from it too.
        {"name": "CrashEffects", "template": "effects/CrashEffects"},
    ]}


# ---------------------------------------------------------------- pictures of the home screen

DUMMY, DUMMY_EDGE, DUMMY_MARK = "#F2B134", "#3A2A14", "#1E1E1E"


def limb(a, b, w):
    return [capsule(a, b, w + 0.05, DUMMY_EDGE), capsule(a, b, w, DUMMY)]


def dummy_picture():
    """The crash-test dummy, thrown back with its limbs flung out: the home screen's character."""
    shapes = []
    shapes += limb((0.0, 0.2), (-0.9, 1.25), 0.16) + limb((-0.9, 1.25), (-1.45, 0.95), 0.13)     # arm up and back
    shapes += limb((0.15, -0.95), (-0.55, -1.8), 0.19) + limb((-0.55, -1.8), (-0.3, -2.6), 0.16)  # leg
    shapes += [box((0.05, -0.35), (0.95, 1.45), DUMMY_EDGE, 0.4), box((0.05, -0.35), (0.85, 1.35), DUMMY, 0.36)]
    shapes += limb((0.25, -0.95), (1.05, -1.5), 0.19) + limb((1.05, -1.5), (1.35, -2.35), 0.16)  # other leg
    shapes += limb((0.3, 0.2), (1.2, 0.75), 0.16) + limb((1.2, 0.75), (1.6, 1.45), 0.13)         # other arm
    shapes += [circle((1.68, 1.55), 0.2, DUMMY_EDGE), circle((1.68, 1.55), 0.15, DUMMY)]
    shapes += [circle((-1.55, 0.9), 0.2, DUMMY_EDGE), circle((-1.55, 0.9), 0.15, DUMMY)]
    shapes += [capsule((0.05, 0.45), (0.15, 0.75), 0.14, DUMMY_EDGE)]
    shapes += [circle((0.25, 1.15), 0.52, DUMMY_EDGE), circle((0.25, 1.15), 0.46, DUMMY)]
    # The crash-test marks: a quartered disc on the head and the chest.
    for c, rad in (((0.25, 1.15), 0.2), ((0.05, -0.2), 0.24)):
        shapes += [circle(c, rad, "#FFFFFF"),
                   polygon([c, (c[0] + rad, c[1]), (c[0] + rad * 0.7, c[1] + rad * 0.7), (c[0], c[1] + rad)], DUMMY_MARK),
                   polygon([c, (c[0] - rad, c[1]), (c[0] - rad * 0.7, c[1] - rad * 0.7), (c[0], c[1] - rad)], DUMMY_MARK)]
    # Motion lines and stars of the knock.
    for y, l in ((1.9, 0.7), (1.55, 1.0), (1.2, 0.6)):
        shapes.append(capsule((-2.2 - l, y - 1.2), (-2.2, y - 1.2), 0.05, "#FFFFFF"))
    for cx, cy, rad in ((1.1, 2.25, 0.22), (-0.4, 2.05, 0.16)):
        shapes.append(polygon([(cx + rad * math.cos(math.radians(90 + i * 72)), cy + rad * math.sin(math.radians(90 + i * 72)))
                               for i in range(5)], YELLOW))
    return sprite(shapes)


def blast_crate_picture():
    shapes = [box((0, 0), (1, 1), "#7A1E14", 0.05), box((0, 0), (0.86, 0.86), RED, 0.03),
              box((0, 0.3), (0.86, 0.08), "#7A1E14"), box((0, -0.3), (0.86, 0.08), "#7A1E14"),
              box((0, 0), (0.62, 0.3), YELLOW, 0.04)]
    for i in range(3):
        shapes.append(polygon([(-0.24 + i * 0.17, -0.12), (-0.14 + i * 0.17, -0.12), (-0.06 + i * 0.17, 0.12),
                               (-0.16 + i * 0.17, 0.12)], "#2B2B2B"))
    return sprite(shapes)


def pictures():
    stripes = [box((0, 0), (7, 0.22), YELLOW)]
    for i in range(18):
        x = -3.4 + i * 0.4
        stripes.append(polygon([(x, -0.11), (x + 0.2, -0.11), (x + 0.32, 0.11), (x + 0.12, 0.11)], INK))
    return {
        "home_dummy": dummy_picture(),
        "home_blast_crate": blast_crate_picture(),
        "home_kerb": sprite([polygon([(0, 0), (2.2, 0), (2.2, 0.35)], "#7F8A92"), polygon([(0.3, 0.02), (2.15, 0.02), (2.15, 0.3)], "#A7B1B8")]),
        "home_wall": sprite([box((0, 1.6), (0.6, 3.2), "#7F8A92"), box((0, 1.6), (0.48, 3.1), "#A7B1B8"),
                             box((0, 2.9), (0.48, 0.3), YELLOW), box((0, 0.3), (0.48, 0.3), YELLOW)]),
        "home_stripes": framed((7, 0.22), stripes),
        "home_icon_more": sprite([box((-0.17, 0.17), (0.26, 0.26), "#FFFFFF", 0.06), box((0.17, 0.17), (0.26, 0.26), "#FFFFFF", 0.06),
                                  box((-0.17, -0.17), (0.26, 0.26), "#FFFFFF", 0.06), circle((0.17, -0.17), 0.14, "#FFFFFF")]),
        "home_padlock": sprite([capsule((-0.2, 0.05), (-0.2, 0.22), 0.06, "#E4E8EC"), capsule((0.2, 0.05), (0.2, 0.22), 0.06, "#E4E8EC"),
                                capsule((-0.2, 0.25), (0.2, 0.25), 0.06, "#E4E8EC"), box((0, -0.12), (0.62, 0.5), YELLOW, 0.08),
                                circle((0, -0.08), 0.07, INK), box((0, -0.2), (0.06, 0.16), INK)]),
        **switch_pictures(),
    }


def switch_pictures():
    """A note and a speaker, each also crossed out for "off"."""
    white = "#FFFFFF"
    note = [circle((-0.16, -0.22), 0.13, white), circle((0.22, -0.14), 0.13, white),
            box((-0.05, 0.06), (0.07, 0.56), white), box((0.33, 0.14), (0.07, 0.56), white),
            polygon([(-0.085, 0.3), (0.365, 0.38), (0.365, 0.48), (-0.085, 0.4)], white)]
    speaker = [box((-0.28, 0), (0.2, 0.28), white), polygon([(-0.18, 0.14), (0.08, 0.36), (0.08, -0.36), (-0.18, -0.14)], white),
               capsule((0.2, 0.16), (0.26, 0), 0.035, white), capsule((0.26, 0), (0.2, -0.16), 0.035, white),
               capsule((0.32, 0.28), (0.42, 0), 0.035, white), capsule((0.42, 0), (0.32, -0.28), 0.035, white)]
    cross = [capsule((-0.4, -0.4), (0.4, 0.4), 0.07, RED)]
    return {"home_icon_music_on": sprite(note), "home_icon_music_off": sprite(note + cross),
            "home_icon_sound_on": sprite(speaker), "home_icon_sound_off": sprite(speaker + cross)}


def loading_scene():
    """The splash a run may start on (`--scene Loading`): the title on the sky, then the home screen."""
    return {"objects": [
        {"name": "Main Camera", "behaviours": [{"type": "Camera", "viewSize": 6.5, "backgroundColor": "#9ED4F0"}]},
        {"name": "Canvas", "behaviours": [{"type": "Canvas"}],
         "children": shadowed("Name", "极限撞击", 108, YELLOW, INK, [0, 0], (600, 140))},
        {"name": "Loader", "behaviours": [{"type": "LoadScence", "WaitTime": 1.5, "ScenceName": "Home"}]},
    ]}


def main():
    out, _ = common.output(__file__, __doc__)
    out.write("scenes/Home.json", scene())
    out.write("scenes/Loading.json", loading_scene())
    out.write("sprites/home.json", {"sprites": pictures()})
    print("wrote the home screen with %d map buttons" % len(MAPS))


if __name__ == "__main__":
    main()

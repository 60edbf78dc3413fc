#!/usr/bin/env python3
"""Writes the hazards and the round's effects: the explosive crate, the meteor and the arrow with
their pictures (content/sprites/hazards.json), the explosion, dust, blood, gear-bit and fireworks
effects (content/templates/effects/), the round's effect and sound managers with their pools
and sound players (content/templates/round/RoundEffects.json), and the crash effects alone for the
home screen's intro (content/templates/effects/CrashEffects.json).

Pooled effects play once and deactivate their own object, which hands them back to their pool.
The explosion removes itself (EffectTNT); the fireworks run on real time, since the end panel
halts the game.
Run: python3 tools/content/hazards.py [--out DIR]
"""
import math

import common
from common import box, capsule, circle, obj, polygon, sound_music_manager, sprite, template

# ---- palette ----
TNT_RED, TNT_DARK, TNT_LIGHT = "#C62828", "#7F1515", "#EF5350"
LABEL, LABEL_INK, FUSE, SPARK = "#F7E7C4", "#2B2B2B", "#5D4037", "#FFD54F"
ROCK, ROCK_DARK, ROCK_HOT, ROCK_GLOW = "#5D4A3F", "#3B2E27", "#FF7A1A", "#FFC046"
SHAFT, SHAFT_DARK, HEAD, FLETCH_A, FLETCH_B = "#B07A43", "#7E5428", "#9AA5AE", "#E53935", "#FFFFFF"
POST, POST_DARK = "#6D4C41", "#4E342E"

ORDER_HAZARDS = 12
ORDER_EFFECTS = 90   # over the figure and the vehicles


# ---------------------------------------------------------------- pictures

def tnt_picture(size):
    h = size / 2
    shapes = [box((0, 0), (size, size), TNT_DARK, 0.06), box((0, 0), (size - 0.1, size - 0.1), TNT_RED, 0.04)]
    for x in (-h * 0.55, 0, h * 0.55):
        shapes.append(box((x, 0), (0.07, size - 0.14), TNT_LIGHT))
    shapes += [box((0, 0), (size * 0.86, size * 0.36), LABEL, 0.04),
               box((0, 0), (size * 0.86, size * 0.05), TNT_DARK)]
    # "TNT" in three blocky letters on the label.
    w, t, y = size * 0.18, size * 0.05, size * 0.11
    for cx in (-size * 0.25, size * 0.25):
        shapes += [box((cx, y), (w, t), LABEL_INK), box((cx, 0), (t, 2 * y), LABEL_INK)]
    shapes += [box((-w / 2 + t / 2, 0), (t, 2 * y + t), LABEL_INK), box((w / 2 - t / 2, 0), (t, 2 * y + t), LABEL_INK),
               polygon([(-w / 2, y + t / 2), (-w / 2 + 1.6 * t, y + t / 2), (w / 2, -y - t / 2),
                        (w / 2 - 1.6 * t, -y - t / 2)], LABEL_INK)]
    shapes += [capsule((h * 0.35, h - 0.02), (h * 0.55, h + 0.22), 0.03, FUSE), circle((h * 0.57, h + 0.25), 0.07, SPARK)]
    return sprite(shapes)


def meteor_picture(radius):
    shapes = [capsule((0, 0), (-radius * 1.6, radius * 2.6), radius * 0.55, "#FF8A3D80"),
              capsule((0, 0), (-radius * 1.1, radius * 1.8), radius * 0.75, "#FFC04690"),
              circle((0, 0), radius * 1.12, ROCK_GLOW), circle((0, 0), radius, ROCK_HOT)]
    bumps = 9
    outline = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        rr = radius * (0.88 + 0.025 * ((i * 5) % 3))
        outline.append((math.cos(a) * rr, math.sin(a) * rr))
    shapes += [polygon(outline, ROCK_DARK), polygon([(x * 0.8 + 0.04, y * 0.8 - 0.04) for x, y in outline], ROCK)]
    shapes += [circle((-radius * 0.3, radius * 0.25), radius * 0.18, ROCK_DARK),
               circle((radius * 0.35, -radius * 0.2), radius * 0.13, ROCK_DARK),
               circle((radius * 0.2, radius * 0.42), radius * 0.09, ROCK_HOT)]
    return sprite(shapes)


def arrow_picture(length):
    """Pointing along +x, the way it flies (the arrow turns to its flight), the origin at the middle."""
    hl = length / 2
    return sprite([capsule((-hl + 0.1, 0), (hl - 0.2, 0), 0.04, SHAFT_DARK), capsule((-hl + 0.1, 0), (hl - 0.2, 0), 0.022, SHAFT),
                   polygon([(hl, 0), (hl - 0.3, -0.11), (hl - 0.3, 0.11)], HEAD),
                   polygon([(-hl + 0.35, 0.02), (-hl + 0.22, 0.16), (-hl - 0.05, 0.16), (-hl + 0.05, 0.02)], FLETCH_A),
                   polygon([(-hl + 0.35, -0.02), (-hl + 0.05, -0.02), (-hl - 0.05, -0.16), (-hl + 0.22, -0.16)], FLETCH_B)])


def launcher_picture():
    """The arrow tower: a timber post with a rack of bows."""
    shapes = [box((0, 2.5), (0.7, 5.0), POST_DARK), box((0, 2.5), (0.5, 4.9), POST)]
    for y in (1.2, 2.4, 3.6, 4.6):
        shapes += [box((0, y), (1.3, 0.18), POST_DARK), capsule((-0.7, y - 0.45), (-0.7, y + 0.45), 0.05, SHAFT_DARK)]
    shapes.append(polygon([(-0.6, 5.0), (0.6, 5.0), (0, 5.7)], TNT_RED))
    return sprite(shapes)


def target_picture():
    return sprite([circle((0, 0), 0.6, "#FFFFFF"), circle((0, 0), 0.45, TNT_RED), circle((0, 0), 0.3, "#FFFFFF"),
                   circle((0, 0), 0.15, TNT_RED)])


def fireworks_picture():
    """Bursts of light either side of the end panel's card, drawn once, on a 16:9 frame so that
    the HUD image stretched over the screen keeps them round (40 canvas pixels a unit). They keep
    clear of the card, of the record banner at its upper left and of the report, replay and save
    buttons at its upper right: on the left below the banner, on the right below the buttons."""
    shapes = [box((-16, 9), (0.01, 0.01), "#00000000"), box((16, -9), (0.01, 0.01), "#00000000")]
    for (cx, cy, rad, col) in ((-12.5, -4.0, 1.9, "#FFD54F"), (12.5, -3.6, 1.7, "#4FC3F7"), (-14.25, -7.25, 1.0, "#F06292"),
                               (13.9, -7.6, 1.2, "#AED581")):
        for i in range(14):
            a = 2 * math.pi * i / 14
            a0, a1 = (cx + math.cos(a) * rad * 0.35, cy + math.sin(a) * rad * 0.35), (cx + math.cos(a) * rad, cy + math.sin(a) * rad)
            shapes.append(capsule(a0, a1, 0.06, col))
            shapes.append(circle(a1, 0.13, "#FFFFFF"))
        shapes.append(circle((cx, cy), 0.25, "#FFFFFF"))
    return sprite(shapes)


def pictures():
    return {
        "hazard_tnt": tnt_picture(TNT_SIZE),
        "hazard_meteor": meteor_picture(METEOR_R),
        "hazard_arrow": arrow_picture(ARROW_LENGTH),
        "hazard_launcher": launcher_picture(),
        "hazard_target": target_picture(),
        "effect_fireworks": fireworks_picture(),
    }


# ---------------------------------------------------------------- templates

TNT_SIZE = 1.0
METEOR_R = 0.45
ARROW_LENGTH = 1.4


def burst(count, lifetime, speed, size, colors, direction=(0, 360), gravity=(0, 0), drag=0.0, grow=(1, 1), radius=0.0,
          order=ORDER_EFFECTS, unscaled=False, stop="deactivate", duration=0.2, play_on_awake=True, rate=0.0,
          looping=False):
    ps = {"type": "ParticleSystem", "looping": looping, "duration": duration, "playOnAwake": play_on_awake,
          "rate": rate, "bursts": [{"time": 0, "count": count}] if count else [], "maxParticles": max(count, 1) + int(rate * 3),
          "radius": radius, "lifetime": list(lifetime), "speed": list(speed), "direction": list(direction),
          "size": list(size), "sizeOverLife": list(grow), "color": "#FFFFFF", "colorOverLife": colors,
          "gravity": list(gravity), "drag": drag, "stopAction": stop, "sortingOrder": order}
    if unscaled:
        ps["unscaledTime"] = True
    return ps


def explosion():
    """The fireball plays with its smoke and sparks (the effect plays every particle system under
    its own), a bang, and the blast circle, off until the effect goes off."""
    fire = burst(46, (0.35, 0.9), (2.5, 9.0), (0.35, 0.8), ["#FFFFFFFF", "#FFE082FF", "#FF8F00E0", "#BF360CB0", "#3E272300"],
                 drag=2.6, grow=(0.8, 2.6), radius=0.3, stop="none", duration=0.1, play_on_awake=False)
    smoke = burst(22, (1.0, 1.8), (0.8, 2.6), (0.6, 1.0), ["#9E9E9EC0", "#616161A0", "#42424200"], gravity=(0, 1.2),
                  drag=1.2, grow=(0.7, 2.4), radius=0.5, stop="none", duration=0.1, order=ORDER_EFFECTS - 1,
                  play_on_awake=False)
    sparks = burst(30, (0.4, 0.8), (7, 14), (0.07, 0.12), ["#FFFFFFFF", "#FFD54FFF", "#FF6F0000"], gravity=(0, -9.8),
                   drag=0.6, grow=(1, 0.4), stop="none", duration=0.1, order=ORDER_EFFECTS + 1, play_on_awake=False)
    return template(obj("Explosion", None, [
        {"type": "EffectTNT", "parS": "Explosion", "ads": "Explosion", "circleCollider2D": "Explosion",
         "maxRadius": 2.6, "push": 11},
        fire,
        {"type": "SoundPlayer", "clip": "explosion"},
        {"type": "CircleCollider", "radius": 0.4, "friction": 0.2, "density": 0, "enabled": False},
    ], [{"name": "smoke", "behaviours": [smoke]}, {"name": "sparks", "behaviours": [sparks]}]))


def dust():
    puff = burst(12, (0.5, 0.9), (0.8, 2.6), (0.25, 0.45), ["#D7C4A3E0", "#BCA98AA0", "#A1887F00"], direction=(20, 160),
                 gravity=(0, 0.6), drag=2.5, grow=(0.8, 2.2), radius=0.15)
    return template(obj("Dust", None, [puff]))


def blood():
    drops = burst(18, (0.35, 0.8), (2.0, 5.5), (0.09, 0.18), ["#E53935FF", "#B71C1CFF", "#7F000000"], gravity=(0, -12),
                  drag=0.8, grow=(1, 0.6), radius=0.05, order=ORDER_EFFECTS + 2)
    return template(obj("Blood", None, [drops]))


def gear_bits():
    bits = burst(16, (0.7, 1.2), (3.0, 6.5), (0.1, 0.2), ["#CFD8DCFF", "#90A4AEFF", "#546E7A00"], direction=(20, 160),
                 gravity=(0, -9.8), drag=0.3, radius=0.1, order=ORDER_EFFECTS + 1)
    sparks = burst(12, (0.2, 0.45), (4.0, 8.0), (0.05, 0.09), ["#FFFFFFFF", "#FFD54FFF", "#FF6F0000"], gravity=(0, -4),
                   order=ORDER_EFFECTS + 2, stop="none")
    return template(obj("GearBits", None, [bits], [{"name": "sparks", "behaviours": [sparks]}]))


ROCKETS = [(-9.5, 4.2, "#FFD54F"), (9.2, 4.6, "#4FC3F7"), (-10.5, -1.0, "#F06292"), (10.2, -0.5, "#AED581"),
           (-7.8, 6.2, "#FFB74D")]


def fireworks():
    children = []
    for i, (x, y, col) in enumerate(ROCKETS):
        ps = burst(0, (0.9, 1.4), (3.0, 5.5), (0.1, 0.18), ["#FFFFFFFF", col + "FF", col + "00"], gravity=(0, -2.5),
                   drag=0.9, grow=(1, 0.5), order=ORDER_EFFECTS + 6, unscaled=True, stop="none",
                   duration=1.1 + 0.15 * i, play_on_awake=False, looping=True)
        ps["bursts"] = [{"time": 0.1 * i, "count": 36}]
        ps["maxParticles"] = 80
        children.append({"name": "rocket" + str(i), "position": [x, y], "behaviours": [ps]})
    # The picture is the HUD's (the round scene names it), over the end panel.
    return template(obj("Fireworks", None, [{"type": "FireworkScript",
                                   "rockets": ["Fireworks/rocket" + str(i) for i in range(len(ROCKETS))]}], children))


def wheel_smoke():
    """A wheel's smoke; the vehicles' generator places one at every driven wheel."""
    return burst(0, (0.6, 1.1), (0.4, 1.2), (0.22, 0.4), ["#ECEFF1B0", "#B0BEC580", "#90A4AE00"], direction=(100, 170),
                 gravity=(0, 0.8), drag=1.5, grow=(0.6, 2.0), radius=0.08, order=18, stop="none", play_on_awake=False,
                 looping=True, rate=18, duration=1.0)


def tnt_crate():
    return template(obj("TNTCrate", None, [
        {"type": "Rigidbody", "mass": 8},
        {"type": "BoxCollider", "size": [TNT_SIZE, TNT_SIZE], "friction": 0.7},
        {"type": "SpriteRenderer", "sprite": "hazard_tnt", "sortingOrder": ORDER_HAZARDS},
        {"type": "TNTScript", "effect": "TNTCrate/Explosion", "breakForce": 3.5},
    ], [{"name": "Explosion", "template": "effects/Explosion"}], tag="PLATFORM"))


def meteor():
    trail = burst(0, (0.3, 0.6), (0.2, 0.8), (0.25, 0.45), ["#FFE082E0", "#FF8F00A0", "#5D403700"], gravity=(0, 1),
                  drag=1, grow=(1, 0.3), radius=0.2, order=ORDER_HAZARDS - 1, stop="none", play_on_awake=True,
                  looping=True, rate=40, duration=1.0)
    return template(obj("Meteor", None, [
        {"type": "Rigidbody", "mass": 30, "gravityScale": 1.6, "continuous": True},
        {"type": "CircleCollider", "radius": METEOR_R, "friction": 0.5},
        {"type": "SpriteRenderer", "sprite": "hazard_meteor", "sortingOrder": ORDER_HAZARDS},
        {"type": "MeteoChil", "tnt": "Meteor/Explosion"},
    ], [{"name": "trail", "behaviours": [trail]}, {"name": "Explosion", "template": "effects/Explosion"}]))


def arrow():
    hl = ARROW_LENGTH / 2
    return template(obj("Arrow", None, [
        {"type": "Rigidbody", "mass": 0.3, "gravityScale": 0, "continuous": True, "freezeRotation": True},
        {"type": "BoxCollider", "size": [ARROW_LENGTH, 0.08], "friction": 0.3},
        {"type": "SpriteRenderer", "sprite": "hazard_arrow", "sortingOrder": ORDER_HAZARDS + 60},
        {"type": "ArrowScript", "rg2d": "Arrow", "moveSpeed": 1500},
    ], layer="ARROW"))


def crash_effects(root):
    """What a crash needs wherever a figure crashes, under the object `root`: the dust, blood and
    gear-bit pools and the effect sounds of hits, bone breaks and vehicle breaks (with the coin
    chime), as behaviours and children."""
    slots = ["hits", "bones", "breaks"]
    children = [
        {"name": "DustPool", "behaviours": [{"type": "CreateObjectPooling", "pref": "effects/Dust", "maxnumOb": 8}]},
        {"name": "BloodPool", "behaviours": [{"type": "CreateObjectPooling", "pref": "effects/Blood", "maxnumOb": 8}]},
        {"name": "GearPool", "behaviours": [{"type": "CreateObjectPooling", "pref": "effects/GearBits", "maxnumOb": 4}]},
    ]
    children += [{"name": name, "behaviours": [{"type": "SoundPlayer", "volume": 0.9}]} for name in slots]
    behaviours = [
        {"type": "DustManager", "obs": root + "/DustPool", "Bloods": root + "/BloodPool"},
        {"type": "GearEffectMan", "Ob": root + "/GearPool"},
        {"type": "SoundScript", "ads": [root + "/" + n for n in slots],
         "clipBodyHit": ["hit_1", "hit_2", "hit_3"], "clipBoneBreak": ["bone_1", "bone_2", "bone_3"],
         "clipBeakVehicle": ["break_1", "break_2"], "clipFireWork": "firework", "SuccesSound": "success"},
    ]
    return behaviours, children


# The round's effects and sounds, in one template the round scene places once.
def round_effects():
    sound_slots = ["music", "animate", "animateEnd", "success", "click", "camera", "unlock", "bomb"]
    behaviours, children = crash_effects("RoundEffects")
    for name in sound_slots:
        o = {"name": "ui_" + name, "behaviours": [{"type": "SoundPlayer"}]}
        if name == "music":
            o["tag"] = "MUSIC"
            o["behaviours"] = [{"type": "SoundPlayer", "clip": "music", "volume": 0.45}]
        children.append(o)
    behaviours.append(sound_music_manager(["RoundEffects/ui_" + n for n in sound_slots]))
    return template(obj("RoundEffects", None, behaviours, children))


# The crash effects alone, for the home screen's intro (whose own sound manager plays the music
# and the interface clips).
def home_crash_effects():
    return template(obj("CrashEffects", None, *crash_effects("CrashEffects")))


def main():
    out, _ = common.output(__file__, __doc__)
    made = {
        "effects/Explosion": explosion(), "effects/Dust": dust(), "effects/Blood": blood(),
        "effects/GearBits": gear_bits(), "effects/Fireworks": fireworks(),
        "hazards/TNTCrate": tnt_crate(), "hazards/Meteor": meteor(), "hazards/Arrow": arrow(),
        "round/RoundEffects": round_effects(), "effects/CrashEffects": home_crash_effects(),
    }
    for name, value in made.items():
        out.write("templates/" + name + ".json", value)
    out.write("sprites/hazards.json", {"sprites": pictures()})
    print("wrote the hazards, the effects and their pictures")


if __name__ == "__main__":
    main()

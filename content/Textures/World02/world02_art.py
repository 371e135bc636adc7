#!/usr/bin/env python3
"""Draws the day-2 picture world (the girl at her tea table) into Textures/World02/, the effects of
her answers (mould, broken china, stitches, frost) into Textures/Effects/, and the day's items: the
pictures drawn into the world (Textures/Items/) and their pencil sketches (Textures/Item/), as SVG.
It uses the house drawings' writer and surfaces; the output is deterministic (seeded per drawing).

World pieces are drawn at 100 pixels per scene unit. Item pictures and the broken-china effects
are pale, so that the colour the player chooses tints them.
"""
import importlib.util
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURES = os.path.dirname(HERE)

_found = importlib.util.spec_from_file_location("house_art", os.path.join(TEXTURES, "House", "house_art.py"))
house = importlib.util.module_from_spec(_found)
_found.loader.exec_module(house)
Svg, shade, wood, blotches, speckles = house.Svg, house.shade, house.wood, house.blotches, house.speckles


def save(svg, relpath):
    path = os.path.join(TEXTURES, relpath + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())


# ---------------------------------------------------------------------------------------------
# The tea room inside the picture


def back_wall(name, seed):
    """Her tea room: rose paper with small faded flowers, a tall window of grey light on the left,
    dark boards below."""
    rnd = random.Random(seed)
    w, h = 1000, 1200
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#7a5e5e", 1), (1, "#4a3838", 1)]))
    for row in range(9):
        for col in range(9):
            x = col * 118 + (59 if row % 2 else 0) + rnd.uniform(-6, 6)
            y = row * 84 + 30 + rnd.uniform(-6, 6)
            for k in range(5):
                a = k * 2 * math.pi / 5
                svg.ellipse(x + 9 * math.cos(a), y + 9 * math.sin(a), 6, 6, "#9a7a76", opacity=0.45)
            svg.ellipse(x, y, 4, 4, "#b89a6a", opacity=0.5)
    blotches(svg, rnd, 0, 0, w, h * 0.64, ["#2a1e1e", "#8a6e6a"], 24, 30, 150, 0.2)
    # window
    svg.rect(110, 150, 240, 360, svg.linear([(0, "#d0d2d4", 1), (1, "#8c9296", 1)]))
    svg.rect(110, 150, 240, 360, "none", stroke="#3a2a22", sw=16)
    svg.rect(224, 150, 12, 360, "#3a2a22")
    svg.rect(110, 320, 240, 12, "#3a2a22")
    svg.path("M70,140 Q100,330 84,540 L112,540 L112,140 Z", fill="#5a4a6a", opacity=0.9)
    svg.path("M390,140 Q360,330 376,540 L348,540 L348,140 Z", fill="#5a4a6a", opacity=0.9)
    # a picture frame on the wall, empty
    svg.rect(640, 190, 220, 170, "none", stroke="#6a5030", sw=14)
    svg.rect(654, 204, 192, 142, "#3a2c2a", opacity=0.6)
    # wainscot and floor
    wood(svg, rnd, 0, h * 0.64, w, h * 0.18, "#4a3022", vertical=True, grain=50, knots=2)
    svg.rect(0, h * 0.64, w, 14, "#241810")
    wood(svg, rnd, 0, h * 0.82, w, h * 0.18, "#382418", vertical=False, grain=30, knots=1)
    svg.rect(0, h * 0.82, w, h * 0.18, svg.linear([(0, "#000000", 0.5), (1, "#000000", 0)]))
    save(svg, name)


def tea_table(name, seed):
    """A round table under a long white cloth with a lace hem that falls to the floor, seen a
    little from above."""
    rnd = random.Random(seed)
    w, h = 900, 520
    svg = Svg(w, h)
    svg.ellipse(w / 2, h - 14, 440, 14, "#1a100a", opacity=0.6)
    svg.path(f"M10,70 Q{w / 2},170 {w - 10},70 L{w - 4},440 Q{w / 2},500 4,440 Z",
             fill=svg.linear([(0, "#e8e2d4", 1), (1, "#a8a090", 1)]))
    for k in range(9):
        x = 60 + k * 97
        svg.path(f"M{x},{130 + 40 * math.sin(math.pi * x / w):.0f} Q{x + 10},300 {x - 6},{452 + 30 * math.sin(math.pi * x / w):.0f}",
                 stroke="#8a8274", sw=3, opacity=0.35)
    svg.ellipse(w / 2, 70, 440, 62, svg.linear([(0, "#f4f0e6", 1), (1, "#d8d2c4", 1)]))
    for k in range(28):
        x = 10 + k * 32.6
        y = 440 + 58 * math.sin(math.pi * x / w)
        svg.ellipse(x, y, 15, 10, "#f0ece2", stroke="#a8a090", sw=1.5)
    speckles(svg, rnd, 60, 40, w - 120, 60, "#c8c0b0", 40, 3, 0.4)
    save(svg, name)


def fruit_bowl(name, seed):
    """A low glass bowl heaped with grapes, two pears and a plum: all real, all a little too ripe."""
    rnd = random.Random(seed)
    w, h = 320, 220
    svg = Svg(w, h)
    for _ in range(28):
        x, y = rnd.uniform(80, 240), rnd.uniform(40, 120)
        svg.ellipse(x, y, 16, 18, "#5a3a6a", stroke="#2a1a32", sw=1.5)
        svg.ellipse(x - 5, y - 6, 4, 5, "#c8b0d8", opacity=0.6)
    for cx, cy, rot in ((90, 100, -18), (230, 96, 16)):
        svg.ellipse(cx, cy + 18, 36, 40, "#b8a040", rot=rot)
        svg.ellipse(cx + 6 * (1 if rot < 0 else -1), cy - 18, 22, 26, "#c8b050", rot=rot)
        svg.path(f"M{cx},{cy - 42} l4,-18", stroke="#4a3018", sw=4)
    svg.ellipse(160, 130, 30, 28, "#6a1a3a")
    svg.path("M20,130 Q160,240 300,130 L280,160 Q160,230 40,160 Z", fill="#c8d8dc", opacity=0.55, stroke="#8a9aa0", sw=3)
    svg.ellipse(160, 132, 142, 20, "none", stroke="#dce8ec", sw=3, opacity=0.7)
    save(svg, name)


def plate(svg, cx, cy, rx, ry, rim="#9a9ea6", body="#f6f6f4"):
    svg.ellipse(cx, cy + ry * 0.3, rx, ry, "#000000", opacity=0.25)
    svg.ellipse(cx, cy, rx, ry, svg.radial([(0, body, 1), (1, shade(body, 0.82), 1)], cx, cy, rx))
    svg.ellipse(cx, cy, rx * 0.66, ry * 0.62, "none", stroke=rim, sw=3, opacity=0.7)
    svg.ellipse(cx, cy, rx, ry, "none", stroke=shade(rim, 0.8), sw=3)


def dish(name):
    """Her cake dish: a wide white plate with a thin blue rim."""
    w, h = 420, 110
    svg = Svg(w, h)
    plate(svg, w / 2, h / 2, 200, 46, rim="#4a6aa8")
    save(svg, name)


def tea_dish(name):
    """The saucer at her right hand, waiting for a cup."""
    w, h = 200, 70
    svg = Svg(w, h)
    plate(svg, w / 2, h / 2, 92, 28, rim="#4a6aa8")
    svg.ellipse(w / 2, h / 2, 30, 9, "#c8ccd4", opacity=0.8)
    save(svg, name)


CAKES = [
    # sponge, cream, top: the order she eats them in
    ("#e8c890", "#fff4e8", "#d02838"),  # strawberry shortcake
    ("#5a2e1a", "#7a4028", "#2a120a"),  # chocolate
    ("#e8d070", "#fff0a0", "#f0f0e0"),  # lemon
    ("#d88aa0", "#f8d8e0", "#8a2040"),  # rose
]


def cake(name, index):
    """One slice of cake, standing on its side; each of the four a different kind."""
    sponge, cream, top = CAKES[index]
    w, h = 130, 130
    svg = Svg(w, h)
    svg.poly([(14, 50), (116, 34), (116, 116), (14, 124)], shade(sponge, 0.85))
    for k, y in enumerate((66, 92)):
        svg.poly([(14, y), (116, y - 12), (116, y - 4), (14, y + 8)], cream)
    svg.poly([(14, 50), (64, 20), (116, 34)], cream)
    svg.path("M14,50 L116,34 L116,116 L14,124 Z", stroke=shade(sponge, 0.5), sw=3)
    if index == 0:
        svg.ellipse(62, 18, 14, 14, top)
        svg.path("M56,6 l6,6 l6,-6", stroke="#3a7a2a", sw=3)
    elif index == 1:
        for k in range(5):
            svg.path(f"M{24 + k * 20},{44 - k * 3} q6,-6 12,0", stroke=top, sw=4)
    elif index == 2:
        svg.ellipse(64, 22, 12, 5, top, stroke="#c8b040", sw=2)
    else:
        for a in range(5):
            t = a * 2 * math.pi / 5
            svg.ellipse(64 + 7 * math.cos(t), 20 + 5 * math.sin(t), 6, 5, top)
    save(svg, name)


def black_panel(name):
    svg = Svg(12, 12)
    svg.rect(0, 0, 12, 12, "#000000")
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Effects over the whole screen (640 × 1136, the UI's reference size)


EW, EH = 640, 1136


def kabi(name, seed, index, count):
    """One patch of mould on the view; the later the patch, the larger, until they join."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    grow = (index + 1) / count
    for _ in range(int(6 + 14 * grow)):
        cx, cy = rnd.uniform(0, EW), rnd.uniform(0, EH)
        r = rnd.uniform(40, 120) * (0.5 + grow)
        svg.ellipse(cx, cy, r, r * rnd.uniform(0.7, 1.2), svg.radial([(0, "#4a5a2a", 0.85), (0.7, "#6a7a3a", 0.6),
                                                                      (1, "#8a9a5a", 0)], cx, cy, r))
        for _ in range(12):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0.2, 0.9) * r
            svg.ellipse(cx + d * math.cos(a), cy + d * math.sin(a), rnd.uniform(3, 9), rnd.uniform(3, 9),
                        rnd.choice(["#d8e0c0", "#2a3418", "#9aa870"]), opacity=0.7)
    save(svg, name)


def shards(name, seed):
    """Broken china flying across the view: pale, so that it takes the colour of what broke."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)
    cx, cy = EW / 2, EH * 0.55
    for _ in range(34):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(60, 520)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 1.3
        s = rnd.uniform(18, 60)
        pts = [(x + s * math.cos(a + k * 2.1 + rnd.uniform(-0.4, 0.4)), y + s * math.sin(a + k * 2.1)) for k in range(3)]
        svg.poly(pts, "#f4f4f4", opacity=0.95, stroke="#8a8a8a", sw=2)
    for _ in range(10):
        a = rnd.uniform(0, 2 * math.pi)
        svg.path(f"M{cx:.0f},{cy:.0f} L{cx + 600 * math.cos(a):.0f},{cy + 600 * math.sin(a):.0f}", stroke="#ffffff",
                 sw=rnd.uniform(1, 3), opacity=0.6)
    save(svg, name)


def splash(name, seed):
    """A cake thrown into the face: cream and crumbs over most of the view, pale for the colour."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)
    cx, cy = EW / 2, EH * 0.45
    pts = []
    for k in range(40):
        a = k * 2 * math.pi / 40
        r = rnd.uniform(220, 330) if k % 2 else rnd.uniform(320, 460)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a) * 1.2))
    svg.poly(pts, "#f8f4ee", opacity=0.95)
    for _ in range(30):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(300, 560)
        svg.ellipse(cx + d * math.cos(a), cy + d * math.sin(a) * 1.2, rnd.uniform(10, 34), rnd.uniform(10, 30), "#eeeae2")
    for _ in range(60):
        svg.ellipse(rnd.uniform(60, EW - 60), rnd.uniform(150, EH - 150), rnd.uniform(3, 8), rnd.uniform(3, 8),
                    "#c8c0b0", opacity=0.8)
    save(svg, name)


def stitch(name, seed, index):
    """One stitch of black thread across the view, drawn tight; the needle holes show."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    y = 300 + index * 110 + rnd.uniform(-20, 20)
    x0, x1 = rnd.uniform(60, 160), rnd.uniform(480, 580)
    svg.path(f"M{x0:.0f},{y - 30:.0f} Q{EW / 2:.0f},{y + 40:.0f} {x1:.0f},{y - 30:.0f}", stroke="#0a0606", sw=9)
    svg.path(f"M{x0:.0f},{y - 30:.0f} Q{EW / 2:.0f},{y + 40:.0f} {x1:.0f},{y - 30:.0f}", stroke="#4a3a3a", sw=2,
             opacity=0.6)
    for x in (x0, x1):
        svg.ellipse(x, y - 30, 12, 12, "#5a0008")
        svg.ellipse(x, y - 30, 5, 5, "#000000")
    save(svg, name)


def frost(name, seed, index):
    """A crystal of frost creeping in from one edge of the view; white, faded in by its image."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    side = index % 4
    ox, oy = [(0, rnd.uniform(0, EH)), (EW, rnd.uniform(0, EH)), (rnd.uniform(0, EW), 0), (rnd.uniform(0, EW), EH)][side]

    def branch(x, y, a, length, level):
        x2, y2 = x + length * math.cos(a), y + length * math.sin(a)
        svg.path(f"M{x:.0f},{y:.0f} L{x2:.0f},{y2:.0f}", stroke="#ffffff", sw=max(1.5, level * 2.5), opacity=0.85)
        if level > 0:
            for da in (-0.6, 0.6):
                branch(x + (x2 - x) * 0.5, y + (y2 - y) * 0.5, a + da, length * 0.45, level - 1)
            branch(x2, y2, a + rnd.uniform(-0.3, 0.3), length * 0.6, level - 1)

    towards = math.atan2(EH / 2 - oy, EW / 2 - ox)
    for k in range(3):
        branch(ox, oy, towards + (k - 1) * 0.5, rnd.uniform(260, 380), 3)
    svg.rect(0, 0, EW, EH, svg.radial([(0, "#ffffff", 0), (1, "#e0f0ff", 0.35)], ox, oy, 500))
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Items: the picture drawn into the world (pale, for the chosen colour) and the pencil sketch


def sketch_frame(svg):
    svg.rect(4, 4, 152, 152, "#f4efe6", rx=10, stroke="#b9ad9c", sw=2)


INK = "#3b3733"


def item_dish():
    svg = Svg(160, 80)
    plate(svg, 80, 40, 74, 24, rim="#9a9a9a", body="#ffffff")
    save(svg, "Items/dish")
    svg = Svg(160, 160)
    sketch_frame(svg)
    svg.ellipse(80, 86, 62, 26, "none", stroke=INK, sw=3)
    svg.ellipse(80, 86, 40, 15, "none", stroke=INK, sw=1.5, opacity=0.6)
    svg.path("M30,96 Q80,124 130,96", stroke=INK, sw=1.2, opacity=0.5)
    save(svg, "Item/dish_dessan")


def item_tea():
    svg = Svg(140, 120)
    svg.ellipse(62, 100, 58, 14, "#bdbdbd")
    svg.path("M22,30 L30,88 Q62,104 94,88 L102,30 Z", fill=svg.linear([(0, "#ffffff", 1), (1, "#cfcfcf", 1)],
                                                                            user=(22, 0, 102, 0)), stroke="#6b6b6b", sw=3)
    svg.ellipse(62, 30, 40, 10, "#e8e8e8", stroke="#6b6b6b", sw=3)
    svg.ellipse(62, 32, 34, 7, "#a8a8a8")
    svg.path("M100,42 Q130,46 124,64 Q118,80 96,76", stroke="#6b6b6b", sw=6)
    for k in range(3):
        svg.path(f"M{48 + k * 14},18 q-6,-8 0,-14 q6,-6 0,-12", stroke="#dcdcdc", sw=3, opacity=0.8)
    save(svg, "Items/tea")
    svg = Svg(160, 160)
    sketch_frame(svg)
    svg.ellipse(76, 124, 54, 12, "none", stroke=INK, sw=2)
    svg.path("M38,62 L46,112 Q76,126 106,112 L114,62", stroke=INK, sw=3)
    svg.ellipse(76, 62, 38, 10, "none", stroke=INK, sw=3)
    svg.path("M112,72 Q138,76 132,92 Q126,106 106,102", stroke=INK, sw=3)
    for k in range(3):
        svg.path(f"M{62 + k * 14},48 q-6,-8 0,-14 q6,-6 0,-12", stroke=INK, sw=1.2, opacity=0.5)
    save(svg, "Item/tea_dessan")


def item_cake():
    svg = Svg(130, 130)
    svg.poly([(14, 50), (116, 34), (116, 116), (14, 124)], "#e4e4e4", stroke="#6b6b6b", sw=3)
    for y in (66, 92):
        svg.poly([(14, y), (116, y - 12), (116, y - 4), (14, y + 8)], "#ffffff")
    svg.poly([(14, 50), (64, 20), (116, 34)], "#f8f8f8", stroke="#6b6b6b", sw=3)
    svg.ellipse(62, 18, 14, 14, "#cfcfcf", stroke="#6b6b6b", sw=2)
    save(svg, "Items/cake")
    svg = Svg(160, 160)
    sketch_frame(svg)
    svg.path("M30,74 L130,58 L130,132 L30,140 Z", stroke=INK, sw=3)
    svg.path("M30,74 L78,44 L130,58", stroke=INK, sw=3)
    for y in (92, 114):
        svg.path(f"M30,{y} L130,{y - 12}", stroke=INK, sw=1.2, opacity=0.6)
    svg.ellipse(76, 40, 12, 12, "none", stroke=INK, sw=2)
    save(svg, "Item/cake_dessan")


def room_cake(name):
    """A slice of cake left on a plate at the end of the dining table."""
    svg = Svg(160, 130)
    plate(svg, 80, 108, 74, 18, rim="#4a6aa8")
    sponge, cream, top = CAKES[0]
    svg.poly([(34, 58), (126, 44), (126, 104), (34, 112)], shade(sponge, 0.85), stroke=shade(sponge, 0.5), sw=3)
    for y in (72, 92):
        svg.poly([(34, y), (126, y - 12), (126, y - 5), (34, y + 7)], cream)
    svg.poly([(34, 58), (80, 30), (126, 44)], cream)
    svg.ellipse(80, 28, 12, 12, top)
    save(svg, name)


def room_dish(name):
    """The dish as it stands in the dining room's sideboard: white china, a blue rim."""
    svg = Svg(200, 120)
    svg.ellipse(100, 60, 94, 54, svg.radial([(0, "#f6f6f4", 1), (1, "#c8c8c4", 1)], 100, 60, 94))
    svg.ellipse(100, 60, 62, 34, "none", stroke="#4a6aa8", sw=3, opacity=0.7)
    svg.ellipse(100, 60, 94, 54, "none", stroke="#4a6aa8", sw=4)
    save(svg, name)


def room_tea(name):
    """A cup of tea on its saucer on the dining table, still warm: nobody poured it."""
    svg = Svg(160, 130)
    plate(svg, 80, 110, 74, 16, rim="#4a6aa8")
    svg.path("M36,40 L44,100 Q80,116 116,100 L124,40 Z", fill="#f4f2ee", stroke="#4a6aa8", sw=3)
    svg.ellipse(80, 40, 44, 11, "#8a4a22", stroke="#f4f2ee", sw=4)
    svg.path("M122,52 Q150,56 144,74 Q138,90 116,86", stroke="#f4f2ee", sw=6)
    for k in range(3):
        svg.path(f"M{64 + k * 16},26 q-6,-8 0,-12 q6,-6 0,-12", stroke="#e8e4dc", sw=3, opacity=0.6)
    save(svg, name)


def world():
    back_wall("World02/back", 301)
    tea_table("World02/table", 302)
    fruit_bowl("World02/fruit", 303)
    dish("World02/dish")
    tea_dish("World02/tea_dish")
    for i in range(len(CAKES)):
        cake(f"World02/cake_{i + 1}", i)
    black_panel("World02/black")
    room_dish("World02/room_dish")
    room_tea("World02/room_tea")
    room_cake("World02/room_cake")


def effects():
    for i in range(7):
        kabi(f"Effects/kabi_{i + 1}", 401, i, 7)
    shards("Effects/dish_break", 410)
    splash("Effects/cake_break", 411)
    for i in range(6):
        stitch(f"Effects/sewing_{i + 1}", 420, i)
    for i in range(6):
        frost(f"Effects/cold_{i + 1}", 430, i)


def items():
    item_dish()
    item_tea()
    item_cake()


if __name__ == "__main__":
    world()
    effects()
    items()

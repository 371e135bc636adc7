#!/usr/bin/env python3
"""Draws day 4 as SVG: the bedroom, the still life, the little theatre with its curtain, stages and
hourglass, the box, the death world (Textures/World04/); the day's items as they stand in the
picture (Textures/Items/, pale so that the chosen colour tints them) and as pencil sketches for the
inventory (Textures/Item/*_dessan); the fire and thunder over the whole view (Textures/Effects/);
and the pictures of the day's dead ends (Textures/Dead/). It uses the house drawings' writer; the
output is deterministic (seeded per drawing). World pieces are 100 pixels to a scene unit.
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
Svg, shade, mix, wood, blotches, speckles = house.Svg, house.shade, house.mix, house.wood, house.blotches, house.speckles


def save(svg, relpath):
    path = os.path.join(TEXTURES, relpath + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())


# ---------------------------------------------------------------------------------------------
# The still-life things, drawn pale: each shape is kept by its shading under any tint.

PALE, MID, DARK = "#ffffff", "#d8d4cc", "#8a847a"


def crown(svg, x, y, s):
    pts = [(x - 55 * s, y + 30 * s), (x - 60 * s, y - 30 * s), (x - 30 * s, y), (x, y - 45 * s),
           (x + 30 * s, y), (x + 60 * s, y - 30 * s), (x + 55 * s, y + 30 * s)]
    svg.poly(pts, PALE, stroke=DARK, sw=3 * s)
    svg.rect(x - 56 * s, y + 18 * s, 112 * s, 16 * s, MID, stroke=DARK, sw=2 * s)
    for px, py in ((x - 60 * s, y - 30 * s), (x, y - 45 * s), (x + 60 * s, y - 30 * s)):
        svg.ellipse(px, py - 6 * s, 8 * s, 8 * s, PALE, stroke=DARK, sw=2 * s)
    for gx in (-30, 0, 30):
        svg.ellipse(x + gx * s, y + 26 * s, 6 * s, 5 * s, DARK, opacity=0.6)


def rapier(svg, x, y, s):
    svg.path(f"M{x - 80 * s:.1f},{y + 40 * s:.1f} L{x + 90 * s:.1f},{y - 40 * s:.1f}", stroke=DARK, sw=7 * s)
    svg.path(f"M{x - 80 * s:.1f},{y + 40 * s:.1f} L{x + 90 * s:.1f},{y - 40 * s:.1f}", stroke=PALE, sw=4 * s)
    svg.path(f"M{x - 62 * s:.1f},{y + 14 * s:.1f} Q{x - 40 * s:.1f},{y + 50 * s:.1f} {x - 76 * s:.1f},{y + 62 * s:.1f}",
             stroke=MID, sw=5 * s)
    svg.path(f"M{x - 70 * s:.1f},{y + 22 * s:.1f} L{x - 52 * s:.1f},{y + 52 * s:.1f}", stroke=DARK, sw=6 * s)
    svg.path(f"M{x - 80 * s:.1f},{y + 40 * s:.1f} L{x - 100 * s:.1f},{y + 50 * s:.1f}", stroke=MID, sw=9 * s)
    svg.ellipse(x - 104 * s, y + 52 * s, 7 * s, 7 * s, PALE, stroke=DARK, sw=2 * s)


def skull(svg, x, y, s):
    svg.ellipse(x, y - 8 * s, 52 * s, 48 * s, PALE, stroke=DARK, sw=3 * s)
    svg.rect(x - 30 * s, y + 22 * s, 60 * s, 26 * s, PALE, rx=8 * s, stroke=DARK, sw=3 * s)
    for ex in (-20, 20):
        svg.ellipse(x + ex * s, y - 2 * s, 13 * s, 15 * s, "#3a3632")
    svg.poly([(x, y + 12 * s), (x - 7 * s, y + 24 * s), (x + 7 * s, y + 24 * s)], "#3a3632")
    for tx in range(-20, 24, 10):
        svg.path(f"M{x + tx * s:.1f},{y + 34 * s:.1f} L{x + tx * s:.1f},{y + 48 * s:.1f}", stroke=DARK, sw=2 * s)
    svg.ellipse(x - 18 * s, y - 34 * s, 18 * s, 9 * s, "#ffffff", opacity=0.7)


def lamp(svg, x, y, s, lit=False):
    svg.ellipse(x, y + 52 * s, 42 * s, 10 * s, MID, stroke=DARK, sw=2 * s)
    svg.path(f"M{x - 14 * s:.1f},{y + 50 * s:.1f} L{x - 8 * s:.1f},{y + 10 * s:.1f} L{x + 8 * s:.1f},{y + 10 * s:.1f} "
             f"L{x + 14 * s:.1f},{y + 50 * s:.1f} Z", fill=MID, stroke=DARK, sw=2 * s)
    svg.ellipse(x, y - 20 * s, 30 * s, 36 * s, PALE, opacity=0.85, stroke=DARK, sw=3 * s)
    svg.rect(x - 20 * s, y - 64 * s, 40 * s, 10 * s, MID, stroke=DARK, sw=2 * s)
    svg.path(f"M{x - 40 * s:.1f},{y + 30 * s:.1f} Q{x - 60 * s:.1f},{y:.1f} {x - 36 * s:.1f},{y - 10 * s:.1f}",
             stroke=DARK, sw=4 * s)
    if lit:
        svg.ellipse(x, y - 20 * s, 60 * s, 64 * s, svg.radial([(0, "#fff6c0", 0.9), (1, "#ffb040", 0)], x, y - 20 * s, 64 * s))
        svg.path(f"M{x:.1f},{y - 2 * s:.1f} Q{x - 12 * s:.1f},{y - 22 * s:.1f} {x:.1f},{y - 44 * s:.1f} "
                 f"Q{x + 12 * s:.1f},{y - 22 * s:.1f} {x:.1f},{y - 2 * s:.1f} Z", fill="#ffd060")
    else:
        svg.path(f"M{x:.1f},{y - 4 * s:.1f} L{x:.1f},{y - 18 * s:.1f}", stroke=DARK, sw=3 * s)


def book(svg, x, y, s):
    svg.poly([(x - 70 * s, y - 10 * s), (x + 50 * s, y - 30 * s), (x + 80 * s, y + 0 * s), (x - 40 * s, y + 22 * s)],
             PALE, stroke=DARK, sw=3 * s)
    svg.poly([(x - 40 * s, y + 22 * s), (x + 80 * s, y), (x + 80 * s, y + 18 * s), (x - 40 * s, y + 42 * s)], MID,
             stroke=DARK, sw=3 * s)
    svg.poly([(x - 70 * s, y - 10 * s), (x - 40 * s, y + 22 * s), (x - 40 * s, y + 42 * s), (x - 70 * s, y + 10 * s)],
             DARK, opacity=0.8)
    for k in range(4):
        svg.path(f"M{x - 36 * s:.1f},{y + (27 + k * 4) * s:.1f} L{x + 76 * s:.1f},{y + (5 + k * 4) * s:.1f}",
                 stroke="#a8a296", sw=1 * s)


def box(svg, x, y, s, open_=False):
    svg.poly([(x - 70 * s, y - 10 * s), (x + 70 * s, y - 10 * s), (x + 70 * s, y + 60 * s), (x - 70 * s, y + 60 * s)],
             MID, stroke=DARK, sw=3 * s)
    if open_:
        svg.poly([(x - 70 * s, y - 10 * s), (x + 70 * s, y - 10 * s), (x + 50 * s, y - 30 * s), (x - 50 * s, y - 30 * s)],
                 "#3a3430")
        svg.poly([(x - 50 * s, y - 30 * s), (x + 50 * s, y - 30 * s), (x + 60 * s, y - 90 * s), (x - 60 * s, y - 90 * s)],
                 PALE, stroke=DARK, sw=3 * s)
    else:
        svg.poly([(x - 76 * s, y - 10 * s), (x + 76 * s, y - 10 * s), (x + 56 * s, y - 34 * s), (x - 56 * s, y - 34 * s)],
                 PALE, stroke=DARK, sw=3 * s)
    svg.rect(x - 8 * s, y + 4 * s, 16 * s, 20 * s, DARK)
    for k in (-40, 40):
        svg.path(f"M{x + k * s:.1f},{y - 6 * s:.1f} L{x + k * s:.1f},{y + 56 * s:.1f}", stroke="#a8a296", sw=2 * s)


def window_item(svg, x, y, s):
    svg.rect(x - 60 * s, y - 80 * s, 120 * s, 160 * s, svg.linear([(0, "#f4f6f8", 1), (1, "#c8ccd0", 1)]),
             stroke=DARK, sw=6 * s)
    svg.rect(x - 4 * s, y - 80 * s, 8 * s, 160 * s, DARK)
    svg.rect(x - 60 * s, y - 4 * s, 120 * s, 8 * s, DARK)


ITEMS = {
    "crown": (crown, 160, 130), "rap": (rapier, 240, 150), "skull": (skull, 130, 130), "lamp": (lamp, 130, 150),
    "book": (book, 180, 100), "box": (box, 170, 140), "window": (window_item, 140, 180),
}


def item_picture(name):
    draw, w, h = ITEMS[name]
    svg = Svg(w, h)
    draw(svg, w / 2, h / 2 + 5, 1.0)
    save(svg, "Items/" + name)


def lamp_fire_picture():
    svg = Svg(150, 170)
    lamp(svg, 75, 95, 1.0, lit=True)
    save(svg, "Items/lamp_fire")


def sketch(name, draw, scale, seed, **kw):
    """The pencil sketch of an item on paper, as the inventory shows it."""
    rnd = random.Random(seed)
    svg = Svg(160, 160)
    svg.rect(4, 4, 152, 152, "#f4efe6", rx=10, stroke="#b9ad9c", sw=2)
    for _ in range(14):
        x, y = rnd.uniform(14, 146), rnd.uniform(14, 146)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-12, 12):.0f},{rnd.uniform(-3, 3):.0f}", stroke="#8a8070", sw=0.6,
                 opacity=0.4)
    inner = Svg(160, 160)
    draw(inner, 80, 84, scale, **kw)
    # the drawing itself in graphite: the pale fills become paper, the strokes pencil
    body = inner.text().split(">", 1)[1].rsplit("</svg>", 1)[0]
    body = body.replace(PALE, "#f4efe6").replace(MID, "#e2dccf").replace(DARK, "#3b3733")
    svg.add(f'<g opacity="0.9">{body}</g>')
    save(svg, "Item/" + name + "_dessan")


# ---------------------------------------------------------------------------------------------
# The worlds inside the picture


def night_wall(svg, rnd, w, h, paper, boards):
    svg.rect(0, 0, w, h, svg.linear([(0, paper, 1), (1, shade(paper, 0.6), 1)]))
    blotches(svg, rnd, 0, 0, w, h * 0.7, [shade(paper, 0.5), shade(paper, 1.2)], 24, 30, 150, 0.16)
    wood(svg, rnd, 0, h * 0.72, w, h * 0.28, boards, vertical=False, grain=30, knots=1)
    svg.rect(0, h * 0.72, w, 12, "#1a120c")


def bedroom_back(name, seed):
    """Her bedroom at night: striped paper, a tall window of grey rain, a cold fireplace on the left."""
    rnd = random.Random(seed)
    w, h = 1650, 1560
    svg = Svg(w, h)
    night_wall(svg, rnd, w, h, "#4a4a5a", "#3a2a1c")
    for i in range(16):
        svg.rect(i * 104 + 30, 0, 18, h * 0.72, "#5a5a6a", opacity=0.35)
    svg.rect(1080, 220, 360, 520, svg.linear([(0, "#6a7280", 1), (1, "#2a303a", 1)]))
    for _ in range(60):
        x, y = rnd.uniform(1085, 1435), rnd.uniform(225, 700)
        svg.path(f"M{x:.0f},{y:.0f} l-6,30", stroke="#a0a8b4", sw=1.5, opacity=0.5)
    svg.rect(1080, 220, 360, 520, "none", stroke="#2a2018", sw=20)
    svg.rect(1252, 220, 16, 520, "#2a2018")
    svg.rect(1080, 470, 360, 16, "#2a2018")
    # the fireplace
    svg.rect(140, 640, 420, 480, "#5a4a40", stroke="#2a1e18", sw=10)
    svg.rect(120, 600, 460, 50, "#6a5a4e", stroke="#2a1e18", sw=8)
    svg.path("M220,1120 L220,800 Q350,700 480,800 L480,1120 Z", fill="#0c0806")
    svg.ellipse(350, 1090, 110, 18, "#2a2420", opacity=0.8)
    save(svg, name)


def bed(name, seed):
    """A child's bed seen from its foot: a dark wooden frame and a grey quilt pulled up high."""
    rnd = random.Random(seed)
    w, h = 900, 520
    svg = Svg(w, h)
    wood(svg, rnd, 0, 260, w, 260, "#4a3020", vertical=True, grain=24, knots=1)
    svg.rect(0, 260, w, 260, "none", stroke="#1a100a", sw=6)
    svg.path("M20,270 Q80,40 450,60 Q820,40 880,270 Z", fill="#b8b4ac")
    for k in range(6):
        y = 110 + k * 28
        svg.path(f"M{60 + k * 6},{y + 140} Q450,{y} {840 - k * 6},{y + 140}", stroke="#8a867e", sw=3, opacity=0.6)
    svg.rect(0, 260, 40, 260, "#2a1a10")
    svg.rect(w - 40, 260, 40, 260, "#2a1a10")
    svg.rect(0, 500, w, 20, "#000000", opacity=0.8)
    save(svg, name)


def under_bed(name, seed):
    """The dark under the bed, where the box was pushed long ago."""
    rnd = random.Random(seed)
    svg = Svg(900, 200)
    svg.rect(0, 0, 900, 200, svg.linear([(0, "#050403", 1), (1, "#1a140e", 1)]))
    speckles(svg, rnd, 0, 0, 900, 200, "#3a3026", 80, 3, 0.5)
    save(svg, name)


def fire(name, seed):
    """Flames in layers, red at the edges and yellow at the heart."""
    rnd = random.Random(seed)
    w, h = 600, 560
    svg = Svg(w, h)
    for colour, spread, tall, op in (("#a01808", 1.0, 1.0, 0.85), ("#e05010", 0.8, 0.8, 0.9), ("#ffc040", 0.5, 0.55, 0.95)):
        for _ in range(9):
            cx = w / 2 + rnd.uniform(-w * 0.4, w * 0.4) * spread
            top = h - h * tall * rnd.uniform(0.6, 1.0)
            half = rnd.uniform(40, 90) * spread
            svg.path(f"M{cx - half:.0f},{h} Q{cx - half * 0.6:.0f},{(h + top) / 2:.0f} {cx + rnd.uniform(-20, 20):.0f},{top:.0f} "
                     f"Q{cx + half * 0.6:.0f},{(h + top) / 2:.0f} {cx + half:.0f},{h} Z", fill=colour, opacity=op)
    save(svg, name)


def curtain(name, seed, mirror):
    """One half of a red velvet curtain, its folds shaded, its fringe gold."""
    rnd = random.Random(seed)
    w, h = 450, 1400
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#6a0c14")
    for i in range(9):
        x = i * 52 + rnd.uniform(-6, 6)
        svg.rect(x, 0, 26, h, svg.linear([(0, "#3a040a", 0.8), (0.5, "#a01c28", 0.6), (1, "#3a040a", 0.8)],
                                          user=(x, 0, x + 26, 0)))
    edge = 0 if mirror else w - 16
    svg.rect(edge, 0, 16, h, "#c8a040")
    svg.rect(0, h - 40, w, 40, "#c8a040", opacity=0.9)
    save(svg, name)


def stage_back(name, seed):
    """The little theatre: a black box with boards, a gold frame round the opening."""
    rnd = random.Random(seed)
    w, h = 1650, 1560
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#0a0808")
    wood(svg, rnd, 0, h * 0.74, w, h * 0.26, "#5a3a22", vertical=False, grain=34, knots=2)
    svg.rect(0, h * 0.74, w, h * 0.26, svg.linear([(0, "#000000", 0.2), (1, "#000000", 0.7)]))
    svg.rect(30, 30, w - 60, h - 60, "none", stroke="#b08a30", sw=40)
    svg.rect(30, 30, w - 60, 140, "#5a0a10")
    for k in range(12):
        svg.path(f"M{60 + k * 130},170 Q{125 + k * 130},240 {190 + k * 130},170", fill="#7a1018")
    save(svg, name)


BACKDROPS = {
    "00": [(0, "#2a2a3a", 1), (1, "#0a0a12", 1)],
    "01": [(0, "#3a2a1a", 1), (1, "#120a06", 1)],
    "02": [(0, "#1a2a22", 1), (1, "#060c0a", 1)],
    "03": [(0, "#3a1a22", 1), (1, "#12060a", 1)],
}


def backdrop(name, seed, key):
    """The painted cloth at the back of one stage: a dusk, a lamplit room, a garden, a red dusk."""
    rnd = random.Random(seed)
    w, h = 1300, 900
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear(BACKDROPS[key]))
    if key == "00":
        for _ in range(40):
            svg.ellipse(rnd.uniform(0, w), rnd.uniform(0, h * 0.6), 2, 2, "#d8d4c8", opacity=rnd.uniform(0.3, 0.9))
        svg.ellipse(w * 0.75, h * 0.2, 60, 60, "#e8e0c8", opacity=0.8)
    elif key == "01":
        svg.rect(w * 0.6, h * 0.15, 260, 360, "#5a4a30", opacity=0.7)
        svg.rect(w * 0.1, h * 0.2, 180, 420, "#2a1a10", opacity=0.8)
    elif key == "02":
        for _ in range(14):
            x = rnd.uniform(0, w)
            svg.path(f"M{x:.0f},{h} Q{x + rnd.uniform(-60, 60):.0f},{h * 0.5:.0f} {x + rnd.uniform(-30, 30):.0f},{h * 0.25:.0f}",
                     stroke="#2a4a36", sw=rnd.uniform(8, 20), opacity=0.8)
    else:
        svg.ellipse(w * 0.3, h * 0.7, 300, 120, "#6a1a1a", opacity=0.6)
    blotches(svg, rnd, 0, 0, w, h, ["#000000", "#ffffff"], 20, 40, 160, 0.06)
    save(svg, name)


def plinth(name, seed, wide):
    """A set piece the things stand on: a draped table, a stool, steps."""
    rnd = random.Random(seed)
    w, h = (1000, 300) if wide else (420, 360)
    svg = Svg(w, h)
    wood(svg, rnd, 0, 40, w, h - 40, "#4a3020", vertical=True, grain=20, knots=1)
    svg.rect(0, 0, w, 44, "#6a5040", stroke="#2a1a10", sw=4)
    if wide:
        svg.path(f"M0,40 Q{w * 0.3:.0f},140 {w * 0.5:.0f},60 Q{w * 0.7:.0f},160 {w},40 L{w},0 L0,0 Z", fill="#5a1a20",
                 opacity=0.85)
    save(svg, name)


def hourglass(name, left):
    """The hourglass with `left` of ten measures of sand above."""
    w, h = 200, 340
    svg = Svg(w, h)
    svg.rect(20, 10, 160, 20, "#6a4a28", stroke="#2a1a0a", sw=3)
    svg.rect(20, 310, 160, 20, "#6a4a28", stroke="#2a1a0a", sw=3)
    for x in (30, 162):
        svg.rect(x, 30, 8, 280, "#4a3018")
    glass = "M50,30 Q50,140 96,170 Q50,200 50,310 L150,310 Q150,200 104,170 Q150,140 150,30 Z"
    svg.path(glass, fill="#c8d4dc", opacity=0.25, stroke="#e0e8ee", sw=3)
    sand = "#d8b070"
    if left > 0:
        top = 160 - 120 * left / 10
        k = (160 - top) / 130
        svg.path(f"M{96 - 44 * k:.1f},{top:.1f} L{104 + 44 * k:.1f},{top:.1f} L104,166 L96,166 Z", fill=sand)
        svg.path("M100,170 L100,308", stroke=sand, sw=3)
    fill = 10 - left
    if fill > 0:
        top = 308 - 120 * fill / 10
        svg.path(f"M54,308 Q60,{top + 20:.1f} 100,{top:.1f} Q140,{top + 20:.1f} 146,308 Z", fill=sand)
    save(svg, name)


def vanitas_back(name, seed):
    """The still life's corner: dark cloth hung behind a table, one cold light from the left."""
    rnd = random.Random(seed)
    w, h = 1650, 1560
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.radial([(0, "#4a4238", 1), (1, "#0e0c0a", 1)], w * 0.35, h * 0.35, w * 0.8))
    for i in range(8):
        x = 100 + i * 190 + rnd.uniform(-20, 20)
        svg.path(f"M{x:.0f},0 Q{x + 40:.0f},{h * 0.4:.0f} {x - 10:.0f},{h * 0.7:.0f}", stroke="#1a1612", sw=30, opacity=0.5)
    wood(svg, rnd, 150, 1000, 1350, 90, "#5a3a24", vertical=False, grain=16, knots=0)
    svg.rect(150, 1090, 1350, 470, "#2a1a10")
    svg.path("M150,1000 Q500,1180 820,1040 Q1100,1200 1500,1000 L1500,1400 L150,1400 Z", fill="#3a2a3a", opacity=0.8)
    save(svg, name)


def death_back(name, seed):
    """Nothing left but the dark and a faint table edge."""
    rnd = random.Random(seed)
    w, h = 1650, 1560
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.radial([(0, "#1e1410", 1), (1, "#000000", 1)], w / 2, h / 2, w * 0.6))
    speckles(svg, rnd, 0, 0, w, h, "#3a1a10", 60, 4, 0.4)
    svg.rect(200, 1080, 1250, 30, "#1a0e08")
    save(svg, name)


def box_back(name, seed):
    """The box world: her bed pushed to one side, the window over it, the floor where the box sits."""
    rnd = random.Random(seed)
    w, h = 1650, 1560
    svg = Svg(w, h)
    night_wall(svg, rnd, w, h, "#3a3a48", "#2e2016")
    svg.rect(1150, 180, 340, 500, svg.linear([(0, "#4a5260", 1), (1, "#1a2028", 1)]))
    svg.rect(1150, 180, 340, 500, "none", stroke="#1e160e", sw=18)
    svg.rect(1312, 180, 16, 500, "#1e160e")
    svg.rect(1150, 420, 340, 16, "#1e160e")
    svg.path("M60,1100 Q60,820 360,820 L700,820 L700,1100 Z", fill="#8a8680")
    save(svg, name)


def box_piece(name, open_):
    """The box from under the bed as it stands in her room, shut or open, in its own dark wood."""
    svg = Svg(340, 300)
    box(svg, 170, 190, 2.0, open_=open_)
    body = svg.text().split(">", 1)[1].rsplit("</svg>", 1)[0]
    body = body.replace(PALE, "#8a6a4a").replace(MID, "#6a4a30").replace(DARK, "#2a1a0e")
    out = Svg(340, 300)
    out.add(body)
    save(out, name)


def red_glow(name):
    svg = Svg(800, 600)
    svg.ellipse(400, 300, 400, 300, svg.radial([(0, "#ff2010", 0.6), (1, "#ff2010", 0)], 400, 300, 400))
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Effects over the whole screen (640 × 1136)

EW, EH = 640, 1136


def fire_screen(name, seed, index):
    """A wash of heat over the view, darker at the edges; tinted red by the handler."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    svg.rect(0, 0, EW, EH, svg.radial([(0, "#ffffff", 0.15 + 0.2 * index), (1, "#ffffff", 0.9)], EW / 2, EH * 0.6, EH * 0.7))
    blotches(svg, rnd, 0, 0, EW, EH, ["#ffffff"], 12, 60, 200, 0.2)
    save(svg, name)


def flame_over(name, seed):
    """Tongues of fire rising from the bottom of the view."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)
    for colour, tall in (("#a01808", 0.75), ("#e05010", 0.55), ("#ffc040", 0.35)):
        for _ in range(8):
            cx = rnd.uniform(0, EW)
            top = EH - EH * tall * rnd.uniform(0.5, 1.0)
            half = rnd.uniform(50, 120)
            svg.path(f"M{cx - half:.0f},{EH} Q{cx - half * 0.4:.0f},{(EH + top) / 2:.0f} {cx:.0f},{top:.0f} "
                     f"Q{cx + half * 0.4:.0f},{(EH + top) / 2:.0f} {cx + half:.0f},{EH} Z", fill=colour, opacity=0.9)
    save(svg, name)


def lightning(name, seed):
    """A bolt from the top of the view, branching once or twice."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)

    def bolt(x, y, steps, width):
        pts = [(x, y)]
        for _ in range(steps):
            x += rnd.uniform(-50, 50)
            y += rnd.uniform(40, 80)
            pts.append((x, y))
        d = "M" + " L".join(f"{px:.0f},{py:.0f}" for px, py in pts)
        svg.path(d, stroke="#8090ff", sw=width * 3, opacity=0.35)
        svg.path(d, stroke="#ffffff", sw=width)
        return pts

    main = bolt(rnd.uniform(160, 480), 0, 14, 7)
    for _ in range(2):
        px, py = main[rnd.randrange(3, 10)]
        bolt(px, py, 5, 3)
    save(svg, name)


def burst(name, seed):
    """White light filling the view from one side: the window struck."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)
    cx = rnd.uniform(EW * 0.3, EW * 0.7)
    svg.rect(0, 0, EW, EH, svg.radial([(0, "#ffffff", 1), (0.6, "#ffffff", 0.8), (1, "#ffffff", 0.5)], cx, EH * 0.3, EH))
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Dead ends: the report's photograph, painted dark (704 × 528, as the dead-end pictures are)

DW, DH = 704, 528
SW, SH = 430, 300


def dead_frame(name, seed, draw):
    """Each drawing is made at 430 × 300 and scaled up to the frame."""
    rnd = random.Random(seed)
    svg = Svg(DW, DH)
    svg.rect(0, 0, DW, DH, svg.radial([(0, "#3a2a20", 1), (1, "#060403", 1)], DW / 2, DH / 2, DW * 0.7))
    svg.group(f"scale({DW / SW:.4f},{DH / SH:.4f})", lambda: draw(svg, rnd))
    blotches(svg, rnd, 0, 0, DW, DH, ["#0a0604", "#3a2a1e"], 16, 20, 90, 0.12)
    svg.rect(0, 0, DW, DH, "#1a0c06", opacity=0.18)
    save(svg, "Dead/" + name)


def figure(svg, x, y, s, colour="#0c0a0a"):
    svg.ellipse(x - 60 * s, y - 6 * s, 16 * s, 15 * s, colour)
    svg.path(f"M{x - 44 * s:.1f},{y:.1f} Q{x:.1f},{y - 16 * s:.1f} {x + 60 * s:.1f},{y:.1f}", stroke=colour, sw=22 * s)


def d_dark(svg, rnd):
    lamp(svg, SW * 0.7, SH * 0.55, 0.9)
    svg.rect(0, 0, SW, SH, "#000000", opacity=0.55)
    figure(svg, SW * 0.4, SH * 0.82, 1.0)


def d_bed_fire(svg, rnd):
    svg.rect(40, 150, 350, 110, "#3a2418")
    svg.ellipse(SW / 2, 170, 190, 60, "#6a6660")
    for k in range(5):
        cx = 80 + k * 70
        svg.path(f"M{cx - 30},{180} Q{cx},{60 + rnd.uniform(0, 40):.0f} {cx + 30},180 Z", fill="#d04010", opacity=0.8)
    figure(svg, SW * 0.5, SH * 0.92, 1.0)


def d_still(svg, rnd):
    svg.rect(60, 190, 310, 14, "#4a3020")
    skull(svg, 150, 160, 0.5)
    crown(svg, 240, 170, 0.4)
    book(svg, 320, 175, 0.4)
    figure(svg, SW * 0.5, SH * 0.9, 1.0)


def d_hourglass(svg, rnd):
    svg.group("translate(250,40) scale(1.1)", lambda: hourglass_inline(svg))
    figure(svg, SW * 0.45, SH * 0.9, 1.0)


def hourglass_inline(svg):
    glass = "M50,30 Q50,140 96,170 Q50,200 50,310 L150,310 Q150,200 104,170 Q150,140 150,30 Z"
    svg.path(glass, fill="#c8d4dc", opacity=0.25, stroke="#e0e8ee", sw=3)
    svg.path("M54,308 Q60,208 100,188 Q140,208 146,308 Z", fill="#d8b070")


def d_curtain(svg, rnd):
    for i in range(10):
        x = i * 44
        svg.rect(x, 0, 30, SH, "#5a0c14", opacity=0.9)
    svg.rect(0, SH - 20, SW, 20, "#c8a040", opacity=0.8)
    figure(svg, SW * 0.5, SH * 0.86, 1.0, "#000000")


def d_kindling(svg, rnd):
    box(svg, SW * 0.5, SH * 0.6, 1.0, open_=True)
    for k in range(4):
        cx = SW * 0.4 + k * 30
        svg.path(f"M{cx - 20:.0f},{SH * 0.5:.0f} Q{cx:.0f},{SH * 0.1:.0f} {cx + 20:.0f},{SH * 0.5:.0f} Z", fill="#e05010")
    figure(svg, SW * 0.45, SH * 0.93, 1.0)


def d_struck(svg, rnd):
    svg.rect(150, 30, 130, 170, "#d8dce0")
    svg.path("M215,0 L190,90 L230,110 L200,220", stroke="#ffffff", sw=5)
    figure(svg, SW * 0.5, SH * 0.9, 1.0)


def d_shut(svg, rnd):
    box(svg, SW * 0.5, SH * 0.55, 1.6)
    svg.rect(0, 0, SW, SH, "#000000", opacity=0.35)


def d_watched(svg, rnd):
    for x in (150, 280):
        svg.ellipse(x, 120, 26, 14, "#c02010", opacity=0.9)
        svg.ellipse(x, 120, 8, 8, "#000000")
    figure(svg, SW * 0.5, SH * 0.9, 1.0)


DEAD_ENDS = {
    "dead_lights_out": d_dark, "dead_bed_fire": d_bed_fire, "dead_still_life": d_still,
    "dead_out_of_time": d_hourglass, "dead_wrong_prop": d_curtain,
    "dead_kindling": d_kindling, "dead_struck": d_struck, "dead_shut_in": d_shut, "dead_watched": d_watched,
}


def world():
    bedroom_back("World04/bedroom_back", 401)
    bed("World04/bed", 402)
    under_bed("World04/under_bed", 403)
    fire("World04/fire", 404)
    curtain("World04/curtain_left", 405, False)
    curtain("World04/curtain_right", 406, True)
    stage_back("World04/stage_back", 407)
    for k, key in enumerate(sorted(BACKDROPS)):
        backdrop(f"World04/backdrop_{key}", 410 + k, key)
    plinth("World04/plinth_wide", 420, True)
    plinth("World04/plinth_small", 421, False)
    for left in range(11):
        hourglass(f"World04/hourglass_{left:02d}", left)
    vanitas_back("World04/vanitas_back", 430)
    death_back("World04/death_back", 431)
    box_back("World04/box_back", 432)
    red_glow("World04/red_glow")
    box_piece("World04/box_closed", False)
    box_piece("World04/box_open", True)


def items():
    for name in ITEMS:
        item_picture(name)
    lamp_fire_picture()
    for k, (name, (draw, _, _)) in enumerate(ITEMS.items()):
        sketch(name, draw, 0.75 if name != "rap" else 0.55, 440 + k)
    sketch("lamp_fire", lamp, 0.75, 450, lit=True)


def effects():
    for i in range(2):
        fire_screen(f"Effects/fire_screen_{i + 1}", 460, i)
    for i in range(3):
        flame_over(f"Effects/flame_{i + 1}", 470 + i)
        lightning(f"Effects/thunder_{i + 1}", 480 + i)
    for i in range(2):
        burst(f"Effects/burst_{i + 1}", 490 + i)


def dead_ends():
    for k, (name, draw) in enumerate(DEAD_ENDS.items()):
        dead_frame(name, 600 + k, draw)


if __name__ == "__main__":
    world()
    items()
    effects()
    dead_ends()

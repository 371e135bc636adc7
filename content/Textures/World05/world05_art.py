#!/usr/bin/env python3
"""Draws the day-5 picture worlds (the walk in the mist: the chair, the angel, the river and its two
bridges; the flower she draws herself) into Textures/World05/, the day's items into Textures/Items/
and Textures/Item/ (the pale picture the chosen colour tints, the pencil sketch and the coloured
picture), the pictures of its dead ends into Textures/Dead/, and the effects of her answers (mist,
blue rain, drowning water, blood rain) into Textures/Effects/, as SVG. It uses the house drawings' writer; the output is deterministic (seeded
per drawing).

World pieces are drawn at 100 pixels per scene unit.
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
Svg, shade, mix, blotches = house.Svg, house.shade, house.mix, house.blotches


def save(svg, relpath):
    path = os.path.join(TEXTURES, relpath + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())


FOG = "#d8dcdc"


def fog_layers(svg, rnd, w, h, y0, y1, n, opacity):
    for _ in range(n):
        x = rnd.uniform(-0.1 * w, 1.1 * w)
        y = rnd.uniform(y0, y1)
        svg.ellipse(x, y, rnd.uniform(0.15, 0.4) * w, rnd.uniform(20, 70), FOG, opacity=opacity * rnd.uniform(0.5, 1))


# ---------------------------------------------------------------------------------------------
# The walk


def meadow(name, seed):
    """A grey meadow under a white sky, a line of bare trees far off, everything soft with fog."""
    rnd = random.Random(seed)
    w, h = 2000, 2200
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#e8eaea", 1), (0.55, "#c4c8c6", 1), (1, "#8a908a", 1)]))
    for i in range(26):
        x = rnd.uniform(0, w)
        base = h * 0.55 + rnd.uniform(-20, 20)
        th = rnd.uniform(160, 320)
        svg.path(f"M{x:.0f},{base:.0f} L{x + rnd.uniform(-8, 8):.0f},{base - th:.0f}", stroke="#7a807c",
                 sw=rnd.uniform(6, 12), opacity=0.45)
        for _ in range(4):
            by = base - rnd.uniform(0.4, 0.9) * th
            svg.path(f"M{x:.0f},{by:.0f} l{rnd.uniform(-70, 70):.0f},{rnd.uniform(-60, -20):.0f}",
                     stroke="#7a807c", sw=3, opacity=0.4)
    svg.path(f"M0,{h * 0.56:.0f} Q{w * 0.3:.0f},{h * 0.52:.0f} {w * 0.6:.0f},{h * 0.57:.0f} T{w},{h * 0.55:.0f} "
             f"L{w},{h} L0,{h} Z", fill=svg.linear([(0, "#9aa096", 1), (1, "#5e645c", 1)]))
    for _ in range(400):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.6, h)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-6, 6):.0f},{-rnd.uniform(10, 30):.0f}", stroke="#4e544c", sw=2,
                 opacity=0.5)
    fog_layers(svg, rnd, w, h, h * 0.4, h * 0.7, 30, 0.5)
    save(svg, name)


def graveyard(name, seed):
    """Behind the angel: a low wall, a few leaning stones and grass, fog lying on the ground."""
    rnd = random.Random(seed)
    w, h = 2400, 2400
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#dfe2e2", 1), (0.6, "#b8bcba", 1), (1, "#707670", 1)]))
    svg.rect(0, h * 0.5, w, 60, "#9a9c96")
    svg.rect(0, h * 0.5 + 60, w, 20, "#7a7c76")
    svg.rect(0, h * 0.52, w, h * 0.48, svg.linear([(0, "#8a9086", 1), (1, "#4e544c", 1)]))
    for i in range(9):
        x = 120 + i * 260 + rnd.uniform(-40, 40)
        y = h * 0.58 + rnd.uniform(0, 140)
        sw, sh = rnd.uniform(90, 140), rnd.uniform(150, 240)
        svg.group(f"rotate({rnd.uniform(-8, 8):.1f} {x:.0f} {y:.0f})",
                  lambda x=x, y=y, sw=sw, sh=sh: svg.path(
                      f"M{x - sw / 2:.0f},{y:.0f} L{x - sw / 2:.0f},{y - sh + sw / 2:.0f} "
                      f"A{sw / 2:.0f},{sw / 2:.0f} 0 0 1 {x + sw / 2:.0f},{y - sh + sw / 2:.0f} L{x + sw / 2:.0f},{y:.0f} Z",
                      fill="#a4a6a0", stroke="#6a6c66", sw=4))
    fog_layers(svg, rnd, w, h, h * 0.5, h * 0.8, 36, 0.55)
    save(svg, name)


def angel(name, seed):
    """A stone angel on a plinth, wings half open, head bowed, one hand held out empty."""
    rnd = random.Random(seed)
    w, h = 520, 900
    svg = Svg(w, h)
    stone = "#b6b8b2"
    svg.rect(140, 700, 240, 200, svg.linear([(0, shade(stone, 0.9), 1), (1, shade(stone, 0.6), 1)]))
    svg.rect(120, 690, 280, 30, shade(stone, 0.8))
    for side in (-1, 1):
        cx = 260 + side * 60
        pts = [(cx, 260)]
        for k in range(7):
            a = math.radians(-70 + k * 18)
            r = 230 - k * 8
            pts.append((cx + side * r * math.cos(a), 300 + r * math.sin(a) * 1.3))
        pts.append((cx, 520))
        svg.poly(pts, shade(stone, 0.92), stroke=shade(stone, 0.6), sw=3)
        for k in range(5):
            svg.path(f"M{cx},{300 + k * 40} l{side * (150 - k * 20)},{20 + k * 10}", stroke=shade(stone, 0.7), sw=2)
    svg.path("M200,300 Q260,270 320,300 L350,690 L170,690 Z", fill=svg.linear([(0, stone, 1), (1, shade(stone, 0.7), 1)]))
    for k in range(6):
        x = 190 + k * 28
        svg.path(f"M{x},{330} Q{x + 6},{500} {x - 4},{688}", stroke=shade(stone, 0.65), sw=3, opacity=0.8)
    svg.ellipse(260, 240, 52, 60, stone, stroke=shade(stone, 0.6), sw=3)
    svg.path("M214,220 Q260,160 306,220 Q300,190 260,182 Q220,190 214,220 Z", fill=shade(stone, 0.8))
    svg.path("M236,262 Q246,268 256,262", stroke=shade(stone, 0.55), sw=3)
    svg.path("M268,262 Q278,268 288,262", stroke=shade(stone, 0.55), sw=3)
    svg.path("M320,360 Q400,400 430,430", stroke=stone, sw=34)
    svg.ellipse(438, 436, 24, 14, stone, stroke=shade(stone, 0.6), sw=2)
    blotches(svg, rnd, 140, 200, 240, 700, ["#6e7a64", "#8a8c80"], 18, 6, 30, 0.3)
    save(svg, name)


def river(name, seed):
    """A slow grey river across the picture, the near bank below, two plain stone piers waiting for
    bridges (one near, one farther up), the far bank lost in fog."""
    rnd = random.Random(seed)
    w, h = 2400, 2400
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#e4e6e6", 1), (0.45, "#c0c4c2", 1), (1, "#7a807a", 1)]))
    svg.rect(0, h * 0.42, w, h * 0.12, svg.linear([(0, "#8a9086", 1), (1, "#6a7068", 1)]))
    svg.rect(0, h * 0.54, w, h * 0.2, svg.linear([(0, "#6a7478", 1), (0.5, "#4e585e", 1), (1, "#3a4248", 1)]))
    for _ in range(90):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.55, h * 0.73)
        svg.path(f"M{x:.0f},{y:.0f} q{rnd.uniform(20, 60):.0f},-6 {rnd.uniform(60, 140):.0f},0", stroke="#8a969c",
                 sw=2.5, opacity=0.5)
    svg.rect(0, h * 0.74, w, h * 0.26, svg.linear([(0, "#7e8678", 1), (1, "#4a5046", 1)]))
    for px, py, pw in ((1460, h * 0.54, 120), (1000, h * 0.47, 80)):
        for dx in (-pw * 2.2, pw * 2.2):
            svg.rect(px + dx - pw / 2, py - 30, pw, 70, "#8a8a84", stroke="#5a5a54", sw=3)
    fog_layers(svg, rnd, w, h, h * 0.3, h * 0.55, 40, 0.6)
    save(svg, name)


def chair(name, seed):
    """A white garden chair of thin iron, paint flaking, standing on its own in the grass."""
    rnd = random.Random(seed)
    w, h = 300, 520
    svg = Svg(w, h)
    iron = "#e4e2dc"
    for x in (40, 250):
        svg.path(f"M{x},{40} L{x + (10 if x < 100 else -10)},{510}", stroke=iron, sw=12)
    svg.path("M40,40 Q145,0 250,40", stroke=iron, sw=12)
    for k in range(4):
        svg.path(f"M{80 + k * 44},{34 - (6 if 0 < k < 3 else 0)} L{80 + k * 44},{270}", stroke=iron, sw=7)
    svg.path("M20,280 L280,280 L266,320 L34,320 Z", fill=iron, stroke="#9a9890", sw=4)
    for x in (40, 260):
        svg.path(f"M{x},{320} L{x + (-16 if x < 100 else 16)},{510}", stroke=iron, sw=10)
    for _ in range(40):
        x, y = rnd.uniform(20, 280), rnd.uniform(20, 500)
        svg.ellipse(x, y, rnd.uniform(2, 5), rnd.uniform(1, 3), "#6a5a4a", opacity=0.6)
    save(svg, name)


def umbrella(name, color):
    """Her umbrella, open over her head: eight ribs, a curved wooden handle."""
    w, h = 420, 460
    svg = Svg(w, h)
    cx = w / 2
    # the rib tips from the left round the top to the right
    pts = []
    for k in range(9):
        a = math.pi + k * math.pi / 8
        pts.append((cx + 200 * math.cos(a), 190 + 150 * math.sin(a)))
    d = f"M{cx - 200:.0f},190 Q{cx:.0f},-60 {cx + 200:.0f},190"
    # the hem hangs in a scallop between each rib, back from right to left along the bottom
    hem = [(cx + 200 - k * 50, 190) for k in range(9)]
    for k in range(1, 9):
        mx = (hem[k - 1][0] + hem[k][0]) / 2
        d += f" Q{mx:.0f},{168:.0f} {hem[k][0]:.0f},{hem[k][1]:.0f}"
    svg.path(d + " Z", fill=svg.linear([(0, shade(color, 1.15), 1), (1, shade(color, 0.75), 1)]))
    pts = [(cx - 200 + k * 50, 190) for k in range(9)]
    for x, y in pts:
        svg.path(f"M{cx},{40} Q{(cx + x) / 2:.0f},{(40 + y) / 2 - 30:.0f} {x:.0f},{y:.0f}", stroke=shade(color, 0.6), sw=3)
    svg.path(f"M{cx},{20} L{cx},{400} Q{cx},{450} {cx - 40},{444}", stroke="#5a3a22", sw=12)
    svg.ellipse(cx, 22, 8, 10, "#3a2a1a")
    save(svg, name)


def girl_far(name):
    """The girl seen from far off, a small figure in a red dress under her umbrella."""
    w, h = 160, 300
    svg = Svg(w, h)
    svg.path("M10,90 Q80,-10 150,90 Q120,80 80,86 Q40,80 10,90 Z", fill="#2a2a30")
    svg.path("M80,86 L80,150", stroke="#3a2a1a", sw=4)
    svg.ellipse(80, 120, 18, 20, "#f2d2bc")
    svg.path("M62,110 Q80,92 98,110 L98,128 Q80,118 62,128 Z", fill="#4a2a1a")
    svg.path("M56,140 L104,140 L118,250 L42,250 Z", fill="#8a2432")
    for x in (66, 94):
        svg.rect(x - 5, 250, 10, 40, "#2a2430")
    save(svg, name)


def mist(name, seed, w, h):
    """A drift of mist, thick in the middle and fading to nothing at its edges."""
    rnd = random.Random(seed)
    svg = Svg(w, h)
    for _ in range(26):
        x, y = rnd.uniform(0.15 * w, 0.85 * w), rnd.uniform(0.25 * h, 0.75 * h)
        r = rnd.uniform(0.18, 0.32) * min(w, h) * 1.4
        svg.ellipse(x, y, r * rnd.uniform(1.0, 1.6), r * rnd.uniform(0.5, 0.8),
                    svg.radial([(0, "#f4f6f6", 0.55), (1, "#f4f6f6", 0)], x, y, r * 1.4))
    save(svg, name)


def flower_room(name, seed):
    """Where she draws her flower: a patch of grass by the water under a pale sky."""
    rnd = random.Random(seed)
    w, h = 1700, 1700
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#e6e8e4", 1), (0.5, "#c8ccc4", 1), (1, "#7a8472", 1)]))
    svg.rect(0, h * 0.45, w, h * 0.1, "#8a969c", opacity=0.6)
    svg.rect(0, h * 0.55, w, h * 0.45, svg.linear([(0, "#8e9a84", 1), (1, "#55604e", 1)]))
    for _ in range(500):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.56, h)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-8, 8):.0f},{-rnd.uniform(12, 40):.0f}", stroke="#3e4a38", sw=2,
                 opacity=0.55)
    fog_layers(svg, rnd, w, h, h * 0.35, h * 0.55, 20, 0.45)
    save(svg, name)


def world():
    meadow("World05/meadow", 501)
    graveyard("World05/graveyard", 502)
    angel("World05/angel", 503)
    river("World05/river", 504)
    chair("World05/chair", 505)
    umbrella("World05/kasa", "#5e9a70")
    girl_far("World05/girl_far")
    mist("World05/mist", 507, 900, 700)
    mist("World05/mist_band", 508, 1400, 360)
    flower_room("World05/flower_room", 509)


# ---------------------------------------------------------------------------------------------
# The day's items: the pale picture in the world, the pencil sketch, the coloured picture


def shawl(svg, color, line=None):
    svg.path("M20,40 Q120,10 220,40 L200,150 Q160,210 120,230 Q80,210 40,150 Z", fill=color,
             stroke=line or shade(color, 0.6), sw=4)
    for k in range(9):
        x = 50 + k * 18
        svg.path(f"M{x},{170 + abs(4 - k) * -8 + 40} l{-2 + k % 3},{22}", stroke=line or shade(color, 0.6), sw=3)
    svg.path("M40,60 Q120,40 200,60", stroke=line or shade(color, 0.7), sw=3, opacity=0.6)


def bridge(svg, color, line=None):
    svg.path("M10,120 Q200,20 390,120 L390,150 Q200,60 10,150 Z", fill=color, stroke=line or shade(color, 0.6), sw=4)
    for k in range(11):
        x = 20 + k * 36
        y = 120 - math.sin(math.pi * (x - 10) / 380) * 80
        svg.path(f"M{x:.0f},{y:.0f} l0,-40", stroke=line or shade(color, 0.55), sw=5)
    svg.path("M20,80 Q200,-20 380,80", stroke=line or shade(color, 0.55), sw=5)


def flower(svg, color, line=None):
    cx, cy = 120, 110
    svg.path(f"M{cx},{cy} Q{cx + 10},{cy + 100} {cx - 6},{cy + 190}", stroke=line or "#6a7a5a", sw=7)
    svg.path(f"M{cx + 4},{cy + 120} Q{cx + 60},{cy + 90} {cx + 70},{cy + 130} Q{cx + 30},{cy + 140} {cx + 4},{cy + 120} Z",
             fill=line and "none" or "#8a9a74", stroke=line or "#5a6a4a", sw=3)
    for k in range(6):
        a = k * math.pi / 3
        px, py = cx + 48 * math.cos(a), cy + 48 * math.sin(a)
        svg.ellipse(px, py, 40, 24, color, stroke=line or shade(color, 0.7), sw=3, rot=math.degrees(a))
    svg.ellipse(cx, cy, 22, 22, line and "none" or mix(color, "#e8c040", 0.6), stroke=line or shade(color, 0.6), sw=3)


def umb_item(svg, color, line=None):
    svg.path("M20,130 Q150,-30 280,130 Q250,112 215,128 Q180,110 150,128 Q120,110 85,128 Q50,112 20,130 Z",
             fill=color, stroke=line or shade(color, 0.6), sw=4)
    svg.path("M150,20 L150,250 Q150,284 122,280", stroke=line or "#5a3a22", sw=9)


ITEMS = {
    # id: (drawing, width, height, the colour of its coloured picture)
    "umb": (umb_item, 300, 300, "#8a2432"),
    "shawl": (shawl, 240, 260, "#f0ece0"),
    "bridge": (bridge, 400, 170, "#7a5a3a"),
    "flower": (flower, 240, 320, "#f4f4f0"),
}


def items():
    for item, (draw, w, h, color) in ITEMS.items():
        pale = Svg(w, h)
        draw(pale, "#f2f2f2")
        save(pale, f"Items/{item}")
        colored = Svg(w, h)
        draw(colored, color)
        save(colored, f"Item/{item}_color")
        sketch = Svg(160, 160)
        sketch.rect(4, 4, 152, 152, "#f4efe6", rx=10, stroke="#b9ad9c", sw=2)
        scale = 130 / max(w, h)
        sketch.group(f"translate({80 - w * scale / 2:.1f},{80 - h * scale / 2:.1f}) scale({scale:.3f})",
                     lambda draw=draw, sketch=sketch: draw(sketch, "none", "#3b3733"))
        save(sketch, f"Item/{item}_dessan")


# ---------------------------------------------------------------------------------------------
# Effects over the whole screen (640 × 1136, the UI's reference size)


EW, EH = 640, 1136


def mist_cover(name, seed, index):
    """One more layer of mist over the view; four of them leave nothing to see."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    for _ in range(14):
        x, y = rnd.uniform(0, EW), rnd.uniform(0, EH)
        r = rnd.uniform(160, 320)
        svg.ellipse(x, y, r, r * 0.7, svg.radial([(0, "#f0f2f2", 0.5 + 0.1 * index), (1, "#f0f2f2", 0)], x, y, r))
    save(svg, name)


def blue_umbrellas(name, seed, index):
    """Blue umbrellas opening over the view, one more each time, dripping blue."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    for _ in range(3):
        x, y = rnd.uniform(80, EW - 80), rnd.uniform(120, EH - 200)
        r = rnd.uniform(120, 200)
        svg.path(f"M{x - r:.0f},{y:.0f} Q{x:.0f},{y - r * 1.3:.0f} {x + r:.0f},{y:.0f} Z", fill="#1a3a8a", opacity=0.9)
        for k in range(6):
            dx = x - r + (k + 0.5) * r / 3
            svg.path(f"M{dx:.0f},{y:.0f} l0,{rnd.uniform(80, 300):.0f}", stroke="#2a4aa0", sw=rnd.uniform(4, 9),
                     opacity=0.8)
    save(svg, name)


def drown(name, seed, index):
    """Grey-green water rising over the view, darker the deeper it gets, with bubbles."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    top = 80 + index * 40
    d = f"M0,{top}"
    for k in range(9):
        d += f" Q{k * 80 + 40},{top + rnd.uniform(-40, 40):.0f} {(k + 1) * 80},{top}"
    svg.path(d + f" L{EW},{EH} L0,{EH} Z",
             fill=svg.linear([(0, "#5a7070", 0.55 + 0.12 * index), (1, "#0e1a1e", 0.9)]))
    for _ in range(20):
        x, y = rnd.uniform(0, EW), rnd.uniform(top + 40, EH)
        svg.ellipse(x, y, rnd.uniform(4, 12), rnd.uniform(4, 12), "none", stroke="#c8dcdc", sw=2, opacity=0.6)
    save(svg, name)


def blood_rain(name, seed, index):
    """Red rain falling across the view; every drop leaves a run behind it."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    for _ in range(28):
        x, y = rnd.uniform(0, EW), rnd.uniform(-100, EH * 0.8)
        ln = rnd.uniform(120, 420)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-10, 10):.0f},{ln:.0f}", stroke="#8a0008", sw=rnd.uniform(3, 10),
                 opacity=0.85)
        svg.ellipse(x, y + ln, rnd.uniform(6, 14), rnd.uniform(8, 16), "#6a0006", opacity=0.9)
    save(svg, name)


def effects():
    for i in range(4):
        mist_cover(f"Effects/mist_{i + 1}", 520, i)
    for i in range(5):
        blue_umbrellas(f"Effects/blue_umb_{i + 1}", 530, i)
    for i in range(3):
        drown(f"Effects/drown_{i + 1}", 540, i)
    for i in range(5):
        blood_rain(f"Effects/blood_rain_{i + 1}", 550, i)


# ---------------------------------------------------------------------------------------------
# The day's dead-end pictures (the size of the other reports' pictures)


DW, DH = 704, 528


def dark_room(svg, rnd, tint):
    """The atelier at night: dark boards and wall, one cold light from the left."""
    svg.rect(0, 0, DW, DH, svg.linear([(0, mix("#1a1612", tint, 0.25), 1), (1, "#0a0806", 1)]))
    svg.rect(0, DH * 0.62, DW, DH * 0.38, svg.linear([(0, mix("#2a2018", tint, 0.2), 1), (1, "#0e0a08", 1)]))
    for i in range(12):
        y = DH * 0.62 + i * 18
        svg.path(f"M0,{y:.0f} L{DW},{y + rnd.uniform(-4, 4):.0f}", stroke="#050403", sw=2, opacity=0.6)
    svg.ellipse(DW * 0.2, DH * 0.3, DW * 0.5, DH * 0.5, svg.radial([(0, tint, 0.25), (1, tint, 0)], DW * 0.2, DH * 0.3, DW * 0.5))


def lying(svg, x, y, scale, colour):
    """A figure lying on its side, seen from a little above."""
    svg.ellipse(x - 120 * scale, y - 10 * scale, 26 * scale, 22 * scale, colour)
    svg.path(f"M{x - 96 * scale:.0f},{y - 18 * scale:.0f} Q{x:.0f},{y - 40 * scale:.0f} {x + 90 * scale:.0f},{y - 14 * scale:.0f} "
             f"L{x + 150 * scale:.0f},{y:.0f} L{x + 150 * scale:.0f},{y + 14 * scale:.0f} Q{x:.0f},{y + 10 * scale:.0f} "
             f"{x - 96 * scale:.0f},{y + 12 * scale:.0f} Z", fill=colour)


def d_blue_rain(svg, rnd):
    dark_room(svg, rnd, "#2850a0")
    lying(svg, DW * 0.5, DH * 0.78, 1.2, "#1a2030")
    svg.ellipse(DW * 0.5, DH * 0.82, 230, 30, "#2850c8", opacity=0.35)
    for _ in range(60):
        x, y = rnd.uniform(0, DW), rnd.uniform(0, DH * 0.7)
        svg.path(f"M{x:.0f},{y:.0f} l-6,{rnd.uniform(40, 120):.0f}", stroke="#4a70d0", sw=rnd.uniform(1, 3), opacity=0.6)


def d_mist(svg, rnd):
    dark_room(svg, rnd, "#c8ccd0")
    svg.path(f"M{DW * 0.55:.0f},{DH * 0.1:.0f} L{DW * 0.45:.0f},{DH * 0.8:.0f} M{DW * 0.55:.0f},{DH * 0.1:.0f} "
             f"L{DW * 0.68:.0f},{DH * 0.8:.0f}", stroke="#4a3626", sw=10)
    svg.rect(DW * 0.43, DH * 0.12, DW * 0.24, DH * 0.36, "#c8c4bc")
    for dx in (-26, 26):
        svg.ellipse(DW * 0.56 + dx, DH * 0.86, 22, 9, "#1a1410")
    for _ in range(24):
        x, y = rnd.uniform(0, DW), rnd.uniform(DH * 0.2, DH)
        r = rnd.uniform(80, 200)
        svg.ellipse(x, y, r, r * 0.5, svg.radial([(0, "#e8ecec", 0.3), (1, "#e8ecec", 0)], x, y, r))


def d_woken(svg, rnd):
    dark_room(svg, rnd, "#8a9a7a")
    iron = "#d8d6d0"
    cx, base = DW * 0.5, DH * 0.86
    for x in (cx - 70, cx + 70):
        svg.path(f"M{x:.0f},{base - 260:.0f} L{x:.0f},{base:.0f}", stroke=iron, sw=7)
    svg.path(f"M{cx - 80:.0f},{base - 120:.0f} L{cx + 80:.0f},{base - 120:.0f}", stroke=iron, sw=10)
    svg.ellipse(cx + 6, base - 220, 26, 24, "#1e1c1a")
    svg.path(f"M{cx - 40:.0f},{base - 200:.0f} Q{cx + 10:.0f},{base - 210:.0f} {cx + 44:.0f},{base - 196:.0f} "
             f"L{cx + 50:.0f},{base - 118:.0f} L{cx - 46:.0f},{base - 118:.0f} Z", fill="#1e1c1a")
    for _ in range(50):
        x = rnd.uniform(cx - 200, cx + 200)
        svg.path(f"M{x:.0f},{base + 10:.0f} l{rnd.uniform(-6, 6):.0f},{-rnd.uniform(10, 40):.0f}", stroke="#4a5a3a", sw=2)


def d_blood_rain(svg, rnd):
    dark_room(svg, rnd, "#8a1010")
    lying(svg, DW * 0.46, DH * 0.8, 1.1, "#1a0c0a")
    for _ in range(160):
        x, y = rnd.uniform(0, DW), rnd.uniform(0, DH)
        svg.ellipse(x, y, rnd.uniform(1, 4), rnd.uniform(2, 6), "#6a0606", opacity=0.8)


def d_drowned(svg, rnd):
    dark_room(svg, rnd, "#3a6a6a")
    lying(svg, DW * 0.52, DH * 0.8, 1.2, "#101a1a")
    for _ in range(9):
        x = rnd.uniform(DW * 0.3, DW * 0.75)
        svg.path(f"M{x:.0f},{DH * 0.82:.0f} q{rnd.uniform(-30, 30):.0f},{rnd.uniform(10, 30):.0f} {rnd.uniform(-60, 60):.0f},"
                 f"{rnd.uniform(20, 50):.0f}", stroke="#3a5a3a", sw=4, opacity=0.8)
    svg.rect(0, 0, DW, DH, "#1a3a3a", opacity=0.25)


def d_pressed(svg, rnd):
    dark_room(svg, rnd, "#b08a50")
    x, y, w, h = DW * 0.18, DH * 0.5, DW * 0.64, DH * 0.34
    svg.poly([(x, y), (x + w / 2, y + 20), (x + w / 2, y + h + 20), (x, y + h)], "#d8ccb0")
    svg.poly([(x + w / 2, y + 20), (x + w, y), (x + w, y + h), (x + w / 2, y + h + 20)], "#cfc2a4")
    lying(svg, x + w / 2 + 20, y + h * 0.55, 0.8, "#6a5a48")
    svg.path(f"M{x + w * 0.62:.0f},{y + h * 0.2:.0f} l60,0", stroke="#4a3a2a", sw=2)
    # a few red petals left between the pages
    for _ in range(5):
        svg.ellipse(rnd.uniform(x + 20, x + w / 2 - 20), rnd.uniform(y + 30, y + h - 10), 10, 6, "#a01818", rot=rnd.uniform(0, 180))


def dead_picture(name, seed, draw):
    rnd = random.Random(seed)
    svg = Svg(DW, DH)
    draw(svg, rnd)
    svg.rect(0, 0, DW, DH, svg.radial([(0, "#000000", 0), (1, "#000000", 0.8)], DW / 2, DH / 2, DW * 0.6))
    save(svg, "Dead/" + name)


def dead_ends():
    for k, (name, draw) in enumerate([("dead_blue_rain", d_blue_rain), ("dead_mist", d_mist), ("dead_woken", d_woken),
                                      ("dead_blood_rain", d_blood_rain), ("dead_drowned", d_drowned),
                                      ("dead_pressed", d_pressed)]):
        dead_picture(name, 560 + k, draw)


if __name__ == "__main__":
    world()
    items()
    effects()
    dead_ends()

#!/usr/bin/env python3
"""Draws the day-3 picture world (the girl under a grey sky, the birdcage, the cat and the bird in
the frames of their chase) into Textures/World03/, the day's items into Textures/Items/ and their
sketches into Textures/Item/, the effects of the cage's deaths into Textures/Effects/ and the day's
dead-end pictures into Textures/Dead/, as SVG. It uses the house drawings' writer and the dead-end
pictures' painting; the output is deterministic (seeded per drawing).

World pieces are drawn at 100 pixels per scene unit. Animals, cages and bars are drawn pale: the
sprite colour the player chooses tints them.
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
Svg, shade, blotches, speckles = house.Svg, house.shade, house.blotches, house.speckles

# The dead-end pictures share the painted look of the others (python3-fonttools, as that script needs).
_found = importlib.util.spec_from_file_location("front_art", os.path.join(TEXTURES, "Front", "front_art.py"))
front = importlib.util.module_from_spec(_found)
_found.loader.exec_module(front)


def save(svg, relpath):
    path = os.path.join(TEXTURES, relpath + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())


PALE, LINE = "#f4f2ee", "#6a6660"

# ---------------------------------------------------------------------------------------------
# The world: sky, field, the dark at its right edge


def back(name, seed):
    """A grey sky over a grey field, low clouds, and on the right the unpainted dark where the
    canvas was never finished."""
    rnd = random.Random(seed)
    w, h = 1650, 1560
    svg = Svg(w, h)
    horizon = h * 0.62
    svg.rect(0, 0, w, horizon, svg.linear([(0, "#8e9296", 1), (1, "#c4c6c6", 1)]))
    for _ in range(14):
        cx, cy = rnd.uniform(0, w * 0.8), rnd.uniform(80, horizon * 0.7)
        for k in range(4):
            svg.ellipse(cx + k * rnd.uniform(40, 70), cy + rnd.uniform(-14, 14), rnd.uniform(60, 120),
                        rnd.uniform(22, 40), "#d8dadb", opacity=0.35)
    svg.rect(0, horizon, w, h - horizon, svg.linear([(0, "#7a7c78", 1), (1, "#4e504c", 1)]))
    for _ in range(240):
        x, y = rnd.uniform(0, w), rnd.uniform(horizon + 10, h)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-6, 6):.0f},{-rnd.uniform(10, 30):.0f}", stroke="#3e403c",
                 sw=2, opacity=0.5)
    svg.path(f"M0,{horizon:.0f} Q{w * 0.3:.0f},{horizon - 30:.0f} {w * 0.6:.0f},{horizon:.0f} T{w},{horizon - 10:.0f}",
             stroke="#5a5c58", sw=6, opacity=0.7)
    # the unfinished edge: brush strokes that give out into black
    svg.rect(w * 0.78, 0, w * 0.22, h, svg.linear([(0, "#000000", 0), (0.45, "#000000", 0.85), (1, "#000000", 1)],
                                                     x1=0, y1=0, x2=1, y2=0))
    for _ in range(30):
        y = rnd.uniform(0, h)
        x = w * rnd.uniform(0.72, 0.82)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(80, 200):.0f},{rnd.uniform(-20, 20):.0f}", stroke="#2a2a2a",
                 sw=rnd.uniform(6, 18), opacity=0.6)
    save(svg, name)


def black_panel(name):
    svg = Svg(12, 12)
    svg.rect(0, 0, 12, 12, "#000000")
    save(svg, name)


def cushion(name, seed):
    """A flat worn cushion on the grass, where a cat is meant to sit."""
    rnd = random.Random(seed)
    w, h = 180, 70
    svg = Svg(w, h)
    svg.ellipse(90, 44, 86, 24, "#2e2e2c", opacity=0.5)
    svg.ellipse(90, 36, 80, 26, svg.radial([(0, "#9a9894", 1), (1, "#6a6864", 1)], 90, 30, 80))
    for _ in range(6):
        x = rnd.uniform(30, 150)
        svg.path(f"M{x:.0f},24 q6,12 0,24", stroke="#5a5854", sw=2, opacity=0.6)
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# The birdcage: its body, its fronts (shut, or broken open) and what can be inside


CW, CH = 240, 340


def cage_outline(svg, bars=9):
    """The dome and the base ring; the bars between them."""
    svg.path(f"M20,120 Q20,20 {CW / 2},14 Q{CW - 20},20 {CW - 20},120", stroke=LINE, sw=8)
    svg.ellipse(CW / 2, 10, 14, 10, "none", stroke=LINE, sw=5)
    svg.rect(12, CH - 40, CW - 24, 22, PALE, stroke=LINE, sw=3, rx=6)
    svg.rect(20, 114, CW - 40, 10, PALE, stroke=LINE, sw=2)
    return [20 + i * (CW - 40) / (bars - 1) for i in range(bars)]


def cage_body(name):
    svg = Svg(CW, CH)
    svg.rect(24, 124, CW - 48, CH - 164, "#000000", opacity=0.12)
    for x in cage_outline(svg)[1::2]:
        svg.path(f"M{x:.1f},120 L{x:.1f},{CH - 40}", stroke=LINE, sw=3, opacity=0.6)
    save(svg, name)


def cage_front(name, broken, seed):
    """The front bars and the little door: shut, or torn open with two bars bent aside."""
    rnd = random.Random(seed)
    svg = Svg(CW, CH)
    xs = cage_outline(svg)
    for i, x in enumerate(xs):
        if broken and i in (3, 4, 5):
            bend = (i - 4) * 40 + rnd.uniform(-6, 6)
            svg.path(f"M{x:.1f},120 Q{x + bend:.1f},{CH / 2 + 40:.1f} {x + bend * 0.4:.1f},{CH - 40}", stroke=PALE, sw=7)
            svg.path(f"M{x:.1f},120 Q{x + bend:.1f},{CH / 2 + 40:.1f} {x + bend * 0.4:.1f},{CH - 40}", stroke=LINE, sw=2)
            continue
        svg.path(f"M{x:.1f},120 L{x:.1f},{CH - 40}", stroke=PALE, sw=7)
        svg.path(f"M{x:.1f},120 L{x:.1f},{CH - 40}", stroke=LINE, sw=2)
    if broken:
        svg.poly([(CW / 2 + 30, 200), (CW / 2 + 100, 230), (CW / 2 + 96, 300), (CW / 2 + 28, 276)], "none",
                 stroke=PALE, sw=7)
    else:
        svg.rect(CW / 2 - 40, 190, 80, 110, "none", stroke=PALE, sw=8)
        svg.ellipse(CW / 2 + 30, 246, 7, 7, LINE)
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# The animals, pale so that their colour can be given


def bird_shape(svg, cx, cy, s, flying):
    body = svg.radial([(0, "#ffffff", 1), (1, "#d8d6d0", 1)], cx, cy, 40 * s)
    if flying:
        svg.path(f"M{cx - 8 * s},{cy - 4 * s} Q{cx - 40 * s},{cy - 60 * s} {cx - 70 * s},{cy - 50 * s} "
                 f"Q{cx - 40 * s},{cy - 20 * s} {cx - 8 * s},{cy + 6 * s} Z", fill="#e8e6e0", stroke=LINE, sw=2)
    svg.ellipse(cx, cy, 36 * s, 24 * s, body, stroke=LINE, sw=2)
    svg.ellipse(cx + 30 * s, cy - 18 * s, 16 * s, 15 * s, body, stroke=LINE, sw=2)
    svg.poly([(cx + 44 * s, cy - 20 * s), (cx + 60 * s, cy - 14 * s), (cx + 44 * s, cy - 10 * s)], "#c8a040")
    svg.ellipse(cx + 34 * s, cy - 22 * s, 3.5 * s, 3.5 * s, "#101010")
    svg.poly([(cx - 30 * s, cy - 4 * s), (cx - 64 * s, cy - 14 * s), (cx - 60 * s, cy + 8 * s)], "#e0ded8",
             stroke=LINE, sw=2)
    if not flying:
        svg.path(f"M{cx - 20 * s},{cy - 4 * s} Q{cx},{cy + 18 * s} {cx + 18 * s},{cy}", stroke=LINE, sw=2, fill="#e8e6e0")
        for dx in (-6, 8):
            svg.path(f"M{cx + dx * s},{cy + 22 * s} l0,{12 * s} l{-5 * s},{5 * s} M{cx + dx * s},{cy + 34 * s} l{5 * s},{5 * s}",
                     stroke="#8a6a3a", sw=2)


def cat_shape(svg, cx, cy, s, pose):
    """pose: sit, crouch, leap, attack (claws out), angry (back up)."""
    fur = svg.radial([(0, "#ffffff", 1), (1, "#d4d2cc", 1)], cx, cy, 80 * s)
    if pose == "leap":
        svg.ellipse(cx, cy, 70 * s, 26 * s, fur, stroke=LINE, sw=2, rot=-12)
        hx, hy = cx + 66 * s, cy - 26 * s
        for dx, dy in ((40, 20), (56, 10), (-50, 26), (-62, 12)):
            svg.path(f"M{cx + dx * s},{cy + dy * s} l{(18 if dx > 0 else -18) * s},{16 * s}", stroke=LINE, sw=6 * s)
        svg.path(f"M{cx - 66 * s},{cy} Q{cx - 110 * s},{cy - 30 * s} {cx - 120 * s},{cy - 70 * s}", stroke="#d8d6d0", sw=12 * s)
    elif pose == "crouch":
        svg.ellipse(cx, cy + 14 * s, 66 * s, 30 * s, fur, stroke=LINE, sw=2)
        hx, hy = cx + 58 * s, cy - 2 * s
        svg.path(f"M{cx - 60 * s},{cy + 26 * s} Q{cx - 100 * s},{cy + 40 * s} {cx - 110 * s},{cy + 10 * s}", stroke="#d8d6d0", sw=12 * s)
    else:
        back = -40 if pose == "angry" else 0
        svg.path(f"M{cx - 44 * s},{cy + 60 * s} Q{cx - 56 * s},{cy + back * s} {cx - 10 * s},{cy - 30 * s + back * s} "
                 f"Q{cx + 40 * s},{cy - 20 * s} {cx + 44 * s},{cy + 60 * s} Z", fill=fur, stroke=LINE, sw=2)
        hx, hy = cx + 10 * s, cy - 56 * s + back * s * 0.3
        svg.path(f"M{cx - 40 * s},{cy + 56 * s} Q{cx - 100 * s},{cy + 50 * s} {cx - 90 * s},{cy - (40 if pose == 'angry' else 0) * s}",
                 stroke="#d8d6d0", sw=12 * s)
        if pose == "attack":
            for k in range(3):
                svg.path(f"M{cx + 44 * s},{cy + (10 + k * 10) * s} l{22 * s},{-8 * s}", stroke="#404040", sw=3)
    svg.ellipse(hx, hy, 30 * s, 26 * s, fur, stroke=LINE, sw=2)
    for ex in (-14, 14):
        svg.poly([(hx + ex * s - 10 * s, hy - 16 * s), (hx + ex * s * 1.4, hy - 42 * s), (hx + ex * s + 10 * s, hy - 16 * s)],
                 "#e8e6e0", stroke=LINE, sw=2)
        eye = "#c8a020" if pose != "angry" else "#c02020"
        svg.ellipse(hx + ex * s * 0.8, hy - 2 * s, 5 * s, 6 * s, eye)
        svg.ellipse(hx + ex * s * 0.8, hy - 2 * s, 1.6 * s, 5 * s, "#101010")
    svg.poly([(hx - 4 * s, hy + 8 * s), (hx + 4 * s, hy + 8 * s), (hx, hy + 13 * s)], "#c08080")
    for side in (-1, 1):
        for k in range(2):
            svg.path(f"M{hx + side * 8 * s},{hy + (10 + k * 4) * s} l{side * 26 * s},{(k * 6 - 3) * s}", stroke=LINE, sw=1)


def bird_sprite(name, flying):
    svg = Svg(160, 120)
    bird_shape(svg, 84, 70, 1.0, flying)
    save(svg, name)


def cat_sprite(name, pose):
    svg = Svg(280, 240)
    cat_shape(svg, 140, 140, 1.0, pose)
    save(svg, name)


def cage_with_bird(name):
    svg = Svg(CW, CH)
    svg.path(f"M40,230 L{CW - 40},230", stroke="#8a6a3a", sw=5)
    bird_shape(svg, CW / 2, 200, 0.9, False)
    save(svg, name)


def cage_with_cat(name):
    svg = Svg(CW, CH)
    cat_shape(svg, CW / 2, 220, 0.95, "sit")
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# What the animals do to her: scratches and pecks, drawn over her in the world


def hikkaki(name, seed):
    rnd = random.Random(seed)
    svg = Svg(300, 300)
    for k in range(4):
        x = 70 + k * 48
        svg.path(f"M{x},{40 + rnd.uniform(-8, 8):.0f} Q{x + 30},{150} {x + 10},{260 + rnd.uniform(-8, 8):.0f}",
                 stroke="#8a0010", sw=16, opacity=0.9)
        svg.path(f"M{x},{40} Q{x + 30},{150} {x + 10},{260}", stroke="#ff5050", sw=4, opacity=0.8)
    save(svg, name)


def peck(name, seed):
    rnd = random.Random(seed)
    svg = Svg(300, 300)
    for _ in range(9):
        x, y = rnd.uniform(40, 260), rnd.uniform(40, 260)
        a = rnd.uniform(0, 360)
        svg.group(f"translate({x:.0f},{y:.0f}) rotate({a:.0f})",
                  lambda: (svg.path("M0,0 Q20,-8 46,0 Q20,8 0,0 Z", fill="#f0eeea", stroke=LINE, sw=1.5),
                           svg.path("M4,0 L42,0", stroke=LINE, sw=1)))
    for _ in range(6):
        x, y = rnd.uniform(80, 220), rnd.uniform(80, 220)
        svg.ellipse(x, y, 7, 4, "#9a0010", opacity=0.9, rot=rnd.uniform(0, 180))
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Items: the picture drawn into the world and the sketch in the inventory


def item_pictures():
    bird_sprite("Items/animal_bird", False)
    bird_sprite("Items/animal_bird_fly", True)
    for pose in ("sit", "attack", "angry"):
        cat_sprite("Items/animal_cat" + ("" if pose == "sit" else "_" + pose), pose)
    svg = Svg(CW, CH)
    cage_outline(svg)
    xs = [20 + i * (CW - 40) / 8 for i in range(9)]
    for x in xs:
        svg.path(f"M{x:.1f},120 L{x:.1f},{CH - 40}", stroke=LINE, sw=5)
    svg.rect(CW / 2 - 40, 190, 80, 110, "none", stroke=LINE, sw=5)
    save(svg, "Items/birdcage")


def sketch(name, seed, draw):
    """A pencil sketch on cream paper, as in the inventory."""
    rnd = random.Random(seed)
    svg = Svg(256, 256)
    svg.rect(0, 0, 256, 256, "#efe8d8")
    speckles(svg, rnd, 0, 0, 256, 256, "#c8bca0", 60, 2, 0.4)
    draw(svg, rnd)
    save(svg, name)


def pencil_bird(svg, rnd):
    svg.ellipse(120, 140, 50, 32, "none", stroke="#4a4640", sw=3)
    svg.ellipse(160, 112, 22, 20, "none", stroke="#4a4640", sw=3)
    svg.poly([(180, 110), (204, 118), (180, 124)], "none", stroke="#4a4640", sw=3)
    svg.path("M76,138 L30,120 L36,156 Z", stroke="#4a4640", sw=3)
    svg.path("M110,172 l0,22 M130,172 l0,22", stroke="#4a4640", sw=3)
    for _ in range(8):
        x = rnd.uniform(90, 150)
        svg.path(f"M{x:.0f},128 q10,8 20,0", stroke="#8a8478", sw=1.5)


def pencil_cat(svg, rnd):
    svg.path("M80,210 Q60,130 110,100 Q150,90 170,120 Q190,170 176,210 Z", stroke="#4a4640", sw=3)
    svg.ellipse(132, 82, 34, 30, "none", stroke="#4a4640", sw=3)
    svg.path("M108,64 L104,30 L126,56 M140,56 L162,30 L158,64", stroke="#4a4640", sw=3)
    svg.path("M80,206 Q30,200 40,150", stroke="#4a4640", sw=4)
    for side in (-1, 1):
        svg.path(f"M{132 + side * 8},92 l{side * 34},{rnd.uniform(-4, 4):.0f}", stroke="#8a8478", sw=1.5)


def pencil_cat_numbered(mark):
    def draw(svg, rnd):
        pencil_cat(svg, rnd)
        for k in range(mark):
            svg.path(f"M{196 + k * 14},210 l0,-28", stroke="#8a3020", sw=4)
    return draw


def pencil_cage(svg, rnd):
    svg.path("M60,110 Q60,40 128,36 Q196,40 196,110", stroke="#4a4640", sw=3)
    for k in range(8):
        x = 60 + k * 136 / 7
        svg.path(f"M{x:.0f},110 L{x + rnd.uniform(-2, 2):.0f},214", stroke="#4a4640", sw=2.5)
    svg.rect(50, 210, 156, 14, "none", stroke="#4a4640", sw=3)
    svg.ellipse(128, 30, 8, 6, "none", stroke="#4a4640", sw=3)


def sketches():
    sketch("Item/animal_bird_dessan", 401, pencil_bird)
    sketch("Item/animal_cat_dessan", 402, pencil_cat)
    sketch("Item/birdcage_dessan", 403, pencil_cage)
    for i in (1, 2, 3):
        sketch(f"Item/cat0{i}_dessan", 410 + i, pencil_cat_numbered(i))


# ---------------------------------------------------------------------------------------------
# Effects over the whole screen (640 × 1136, the UI's reference size)


EW, EH = 640, 1136


def cage_bar(name, colour):
    """One bar of the cage that closes over the view, full height; pale to take the colour, or black."""
    svg = Svg(40, EH)
    svg.rect(6, 0, 28, EH, colour, rx=10)
    if colour != "#000000":
        svg.rect(10, 0, 6, EH, "#ffffff", opacity=0.6)
    save(svg, name)


def hand(name, seed, left):
    """A small hand reaching in from the side, fingers closing."""
    rnd = random.Random(seed)
    svg = Svg(EW, 420)

    def draw():
        svg.path("M0,150 L300,130 Q360,120 380,160 L380,260 Q360,300 300,290 L0,280 Z", fill="#e8d0c0",
                 stroke="#8a6a5a", sw=3)
        for k in range(4):
            y = 140 + k * 38
            svg.path(f"M370,{y} Q{480 + rnd.uniform(-10, 10):.0f},{y - 10} 520,{y + 30}", stroke="#e8d0c0", sw=30)
            svg.path(f"M370,{y} Q{480:.0f},{y - 10} 520,{y + 30}", stroke="#8a6a5a", sw=2, opacity=0.6)
        svg.rect(0, 140, 60, 150, "#1a1a22")

    if left:
        draw()
    else:
        svg.group(f"translate({EW},0) scale(-1,1)", draw)
    save(svg, name)


def bite(name, seed):
    """Teeth marks and a tear, as if something small had bitten the view."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)
    cx, cy = rnd.uniform(150, 490), rnd.uniform(250, 890)
    for k in range(7):
        a = math.radians(200 + k * 20)
        x, y = cx + 150 * math.cos(a), cy + 110 * math.sin(a)
        svg.poly([(x - 12, y), (x + 12, y), (cx + 120 * math.cos(a), cy + 80 * math.sin(a))], "#300000")
        a2 = math.radians(20 + k * 20)
        x, y = cx + 150 * math.cos(a2), cy + 110 * math.sin(a2)
        svg.poly([(x - 12, y), (x + 12, y), (cx + 120 * math.cos(a2), cy + 80 * math.sin(a2))], "#300000")
    svg.ellipse(cx, cy, 160, 120, "none", stroke="#8a0010", sw=10, opacity=0.8)
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Dead-end pictures (the report's photograph, painted)


DW, DH = front.DW, front.DH


def feathers(svg, rnd, x, y, spread, colour, count):
    for _ in range(count):
        fx, fy = x + rnd.uniform(-spread, spread), y + rnd.uniform(-spread * 0.4, spread * 0.4)
        svg.group(f"translate({fx:.0f},{fy:.0f}) rotate({rnd.uniform(0, 360):.0f})",
                  lambda: svg.path("M0,0 Q10,-5 24,0 Q10,5 0,0 Z", fill=colour, opacity=0.85))


def d_sill(svg, rnd):
    svg.rect(0, 0, DW, DH, svg.linear([(0, "#10141c", 1), (1, "#1e1c18", 1)]))
    svg.rect(DW * 0.36, 20, DW * 0.28, DH * 0.32, "#c8b890", opacity=0.35)
    svg.rect(DW * 0.36, 20, DW * 0.28, DH * 0.32, "none", stroke="#2a2018", sw=10)
    svg.rect(DW * 0.33, DH * 0.33, DW * 0.34, 12, "#3a2a1c")
    svg.rect(0, DH * 0.62, DW, DH * 0.38, svg.linear([(0, "#1e2418", 1), (1, "#0a0c08", 1)]))
    front.glow(svg, DW * 0.5, DH * 0.75, 220, "#8a8a70", 0.18)
    front.figure_lying(svg, DW * 0.52, DH * 0.78, 260)
    feathers(svg, rnd, DW * 0.42, DH * 0.77, 40, "#9a9a94", 9)


def d_pecked(svg, rnd):
    front.atelier_corner(svg, rnd, light=(DW * 0.3, DH * 0.5, 260, "#7a6a60", 0.2))
    svg.rect(DW * 0.08, DH * 0.12, DW * 0.16, DH * 0.5, "#1a120c")
    svg.rect(DW * 0.08, DH * 0.12, DW * 0.16, DH * 0.5, "none", stroke="#3a2818", sw=6)

    def crow_corner(s, r, x, y, w, h):
        front.canvas_grey(s, r, x, y, w, h)
        s.group(f"translate({x + w * 0.82:.0f},{y + h * 0.85:.0f}) rotate(-30)",
                lambda: s.path("M0,0 Q14,-7 34,0 Q14,7 0,0 Z", fill="#050505"))

    front.small_easel(svg, rnd, DW * 0.68, DH * 0.12, 200, 230, crow_corner)
    front.figure_lying(svg, DW * 0.34, DH * 0.8, 250)
    for _ in range(16):
        svg.ellipse(DW * 0.3 + rnd.uniform(-90, 90), DH * 0.78 + rnd.uniform(-14, 14), 3, 2, "#7a0a0a", opacity=0.9)


def d_caged(svg, rnd):
    fy = front.atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.45, 240, "#8a7a68", 0.25))
    x, top, w = DW * 0.5, DH * 0.12, 120
    svg.path(f"M{x - w / 2:.0f},{top + 70:.0f} Q{x - w / 2:.0f},{top:.0f} {x:.0f},{top - 6:.0f} "
             f"Q{x + w / 2:.0f},{top:.0f} {x + w / 2:.0f},{top + 70:.0f}", stroke="#050505", sw=8)
    svg.path(f"M{x - 22:.0f},{fy + 60:.0f} L{x - 22:.0f},{top + 120:.0f} Q{x:.0f},{top + 80:.0f} {x + 22:.0f},{top + 120:.0f} "
             f"L{x + 22:.0f},{fy + 60:.0f} Z", fill="#0c0a0a")
    svg.ellipse(x, top + 96, 22, 26, "#0c0a0a")
    for k in range(9):
        bx = x - w / 2 + k * w / 8
        svg.path(f"M{bx:.0f},{top + 60:.0f} L{bx:.0f},{fy + 70:.0f}", stroke="#030303", sw=6)
    svg.rect(x - w / 2 - 8, fy + 66, w + 16, 14, "#050505")


def d_strangled(svg, rnd):
    front.atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.4, 260, "#8a6a58", 0.22))

    def crushed_cage(s, r, x, y, w, h):
        front.canvas_grey(s, r, x, y, w, h)
        cx, cy = x + w * 0.5, y + h * 0.82
        for k in range(7):
            s.path(f"M{cx - 40 + k * 13:.0f},{cy - 20 + r.uniform(-6, 6):.0f} L{cx - 46 + k * 15:.0f},{cy + 12:.0f}",
                   stroke="#b01818", sw=3)
        s.path(f"M{cx - 48:.0f},{cy + 12:.0f} L{cx + 50:.0f},{cy + 8:.0f}", stroke="#b01818", sw=4)

    front.small_easel(svg, rnd, DW * 0.55, DH * 0.1, 210, 250, crushed_cage)
    front.seated_back(svg, DW * 0.3, DH * 0.56, 160)
    for side in (-1, 1):
        svg.ellipse(DW * 0.3 + side * 20, DH * 0.5, 12, 9, "#d8c0b0", opacity=0.55)


def d_eaten(svg, rnd):
    front.atelier_corner(svg, rnd, horizon=0.5, light=(DW * 0.45, DH * 0.72, 280, "#6a5a48", 0.2))
    front.figure_lying(svg, DW * 0.42, DH * 0.76, 260, curled=True)
    cx, cy = DW * 0.74, DH * 0.66
    svg.path(f"M{cx - 30:.0f},{cy + 50:.0f} Q{cx - 36:.0f},{cy:.0f} {cx:.0f},{cy - 16:.0f} Q{cx + 36:.0f},{cy:.0f} "
             f"{cx + 30:.0f},{cy + 50:.0f} Z", fill="#050404")
    svg.ellipse(cx, cy - 26, 22, 19, "#050404")
    svg.poly([(cx - 20, cy - 34), (cx - 14, cy - 58), (cx - 4, cy - 40)], "#050404")
    svg.poly([(cx + 20, cy - 34), (cx + 14, cy - 58), (cx + 4, cy - 40)], "#050404")
    for ex in (-8, 8):
        svg.ellipse(cx + ex, cy - 28, 4, 3, "#c8a020")
    svg.path(f"M{cx - 30:.0f},{cy + 48:.0f} Q{cx - 70:.0f},{cy + 50:.0f} {cx - 64:.0f},{cy + 20:.0f}", stroke="#050404", sw=8)


def dead_pictures():
    for k, (name, draw) in enumerate((("dead_sill", d_sill), ("dead_pecked", d_pecked), ("dead_caged", d_caged),
                                      ("dead_strangled", d_strangled), ("dead_eaten", d_eaten),
                                      # round 2: the cats' dead ends
                                      ("dead_scratched", d_pecked), ("dead_cages", d_caged), ("dead_barred", d_caged),
                                      ("dead_devoured", d_eaten))):
        front.dead_picture(name, 340 + k, draw)


def world():
    back("World03/back", 301)
    black_panel("World03/black")
    cushion("World03/cushion", 302)
    cage_body("World03/cage_body")
    cage_front("World03/cage_front_close", False, 303)
    cage_front("World03/cage_front_open", True, 304)
    cage_with_bird("World03/cage_bird")
    cage_with_cat("World03/cage_cat")
    for i, (pose, flying) in enumerate((("crouch", False), ("leap", True), ("leap", True), ("sit", True),
                                        ("sit", False)), start=1):
        cat_sprite(f"World03/cat_{i:02d}", pose)
        bird_sprite(f"World03/bird_{i:02d}", flying)
    hikkaki("World03/hikkaki", 305)
    peck("World03/peck", 306)


def effects():
    cage_bar("Effects/cage_bar", "#f4f2ee")
    cage_bar("Effects/cage_bar_black", "#000000")
    hand("Effects/hand_left", 320, True)
    hand("Effects/hand_right", 321, False)
    for i in range(4):
        bite(f"Effects/cat_bite_{i + 1}", 330 + i)


if __name__ == "__main__":
    world()
    item_pictures()
    sketches()
    effects()
    dead_pictures()

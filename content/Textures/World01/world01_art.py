#!/usr/bin/env python3
"""Draws the day-1 picture world (the girl at her table) into Textures/World01/ and the effects of
its cruel answers (peeled skin, eyes gone, the knife cuts) into Textures/Effects/, as SVG. It uses
the house drawings' writer and surfaces; the output is deterministic (seeded per drawing).

World pieces are drawn at 100 pixels per scene unit. The girl is drawn in full colour: the gray
material takes her colour away until she is pleased.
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
# The room inside the picture


def back_wall(name, seed):
    """Her room: faded green paper above dark boards, a window of grey light on the right."""
    rnd = random.Random(seed)
    w, h = 1000, 1200
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#5e6a5a", 1), (1, "#3e463c", 1)]))
    for i in range(11):
        x = i * 96 + 20
        svg.rect(x, 0, 14, h * 0.62, "#6e7a66", opacity=0.35)
    blotches(svg, rnd, 0, 0, w, h * 0.62, ["#2a3028", "#7a846e"], 26, 30, 140, 0.18)
    # window
    svg.rect(640, 160, 250, 330, svg.linear([(0, "#c8ccd0", 1), (1, "#8a9096", 1)]))
    svg.rect(640, 160, 250, 330, "none", stroke="#3a3026", sw=16)
    svg.rect(759, 160, 12, 330, "#3a3026")
    svg.rect(640, 320, 250, 12, "#3a3026")
    svg.path("M600,150 Q630,330 612,520 L640,520 L640,150 Z", fill="#6a3a3a", opacity=0.9)
    svg.path("M930,150 Q900,330 918,520 L890,520 L890,150 Z", fill="#6a3a3a", opacity=0.9)
    # wainscot and floor
    wood(svg, rnd, 0, h * 0.62, w, h * 0.2, "#4a3626", vertical=True, grain=50, knots=2)
    svg.rect(0, h * 0.62, w, 14, "#2a1e14")
    wood(svg, rnd, 0, h * 0.82, w, h * 0.18, "#3a2a1c", vertical=False, grain=30, knots=1)
    svg.rect(0, h * 0.82, w, h * 0.18, svg.linear([(0, "#000000", 0.5), (1, "#000000", 0)]))
    save(svg, name)


def table(name, seed):
    """A small square table seen from the front, its top a little tilted towards us."""
    rnd = random.Random(seed)
    w, h = 640, 300
    svg = Svg(w, h)
    svg.poly([(30, 40), (610, 40), (640, 80), (0, 80)], "#6a4a30")
    wood(svg, rnd, 0, 80, w, 34, "#5a3e28", vertical=False, grain=12, knots=0)
    svg.rect(0, 80, w, 34, "none", stroke="#2a1c10", sw=3)
    svg.path("M40,52 L600,52", stroke="#8a6a48", sw=3, opacity=0.5)
    for x in (30, w - 62):
        svg.rect(x, 114, 32, h - 114, svg.linear([(0, "#3a2818", 1), (0.5, "#5a3e28", 1), (1, "#2a1c10", 1)],
                                                    user=(x, 0, x + 32, 0)))
    svg.rect(60, 114, w - 120, 22, "#3a2818")
    save(svg, name)


def chair(name, seed):
    """The chair she does not use any more, pushed aside."""
    rnd = random.Random(seed)
    w, h = 240, 460
    svg = Svg(w, h)
    for x in (24, w - 48):
        svg.rect(x, 0, 24, h, "#4a3020", rx=6)
    svg.path(f"M24,20 Q{w / 2},-6 {w - 24},20 L{w - 24},70 Q{w / 2},54 24,70 Z", fill="#5a3a26")
    for k in range(3):
        svg.rect(70 + k * 40, 70, 16, 170, "#4a3020", rx=6)
    svg.rect(8, 240, w - 16, 44, "#5a2a24", rx=10)
    wood(svg, rnd, 24, 284, w - 48, 16, "#3a2418", vertical=False, grain=4, knots=0)
    save(svg, name)


def door(name, seed):
    """The door of her room, on the left wall: she closes it when she wants to be alone."""
    rnd = random.Random(seed)
    w, h = 240, 520
    svg = Svg(w, h)
    wood(svg, rnd, 0, 0, w, h, "#4a3424", vertical=True, grain=24, knots=1)
    svg.rect(0, 0, w, h, "none", stroke="#1e140c", sw=8)
    for (x, y, ww, hh) in ((28, 30, 184, 190), (28, 260, 184, 220)):
        svg.rect(x, y, ww, hh, "none", stroke="#2a1c12", sw=5)
    svg.ellipse(32, h * 0.52, 10, 10, "#b08a3a")
    save(svg, name)


def doorway(name, seed):
    """The opening her door leaves: a wooden frame around a passage that fades into dark."""
    rnd = random.Random(seed)
    w, h = 260, 540
    svg = Svg(w, h)
    wood(svg, rnd, 0, 0, w, h, "#3a2a1c", vertical=True, grain=10, knots=0)
    svg.rect(14, 14, w - 28, h - 14, svg.linear([(0, "#0c0a08", 1), (0.7, "#050403", 1), (1, "#14100c", 1)]))
    svg.rect(14, h - 60, w - 28, 46, svg.linear([(0, "#000000", 0), (1, "#2a2018", 0.8)]))
    svg.rect(14, 14, w - 28, h - 14, "none", stroke="#1a120a", sw=6)
    save(svg, name)


def black_panel(name):
    svg = Svg(12, 12)
    svg.rect(0, 0, 12, 12, "#000000")
    save(svg, name)


def red_back(name):
    svg = Svg(12, 12)
    svg.rect(0, 0, 12, 12, svg.radial([(0, "#b01010", 1), (1, "#3a0000", 1)], 6, 6, 9))
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# The girl, in parts that her animations move


SKIN, HAIR, DRESS, COLLAR = "#f2d2bc", "#4a2a1a", "#8a2432", "#f0ece0"


def girl_body(name):
    """Standing, seen from the front: the red dress with its white collar, thin legs in dark
    stockings below the hem, and black shoes."""
    w, h = 300, 520
    svg = Svg(w, h)
    for x in (112, 168):
        svg.rect(x, 340, 22, 150, svg.linear([(0, "#2a2430", 1), (1, "#3a3440", 1)], user=(x, 0, x + 22, 0)), rx=8)
        svg.path(f"M{x - 8},{490} Q{x + 11},{478} {x + 34},{490} L{x + 34},{506} Q{x + 11},{514} {x - 8},{506} Z",
                 fill="#101014")
        svg.ellipse(x + 8, 492, 6, 3, "#4a4a58", opacity=0.8)
    svg.path("M70,40 Q150,10 230,40 L250,200 Q290,300 280,360 L20,360 Q10,300 50,200 Z",
             fill=svg.linear([(0, shade(DRESS, 1.15), 1), (1, shade(DRESS, 0.7), 1)]))
    svg.path("M110,30 Q150,70 190,30 Q200,50 180,70 Q150,90 120,70 Q100,50 110,30 Z", fill=COLLAR)
    svg.path("M150,70 L150,200", stroke=shade(DRESS, 0.6), sw=3)
    for y in (100, 130, 160):
        svg.ellipse(150, y, 5, 5, "#e8d8b0")
    svg.path("M40,300 Q150,330 260,300", stroke=shade(DRESS, 0.55), sw=4)
    svg.path("M60,240 Q150,262 240,240", stroke=shade(DRESS, 0.6), sw=3, opacity=0.7)
    save(svg, name)


def girl_head(name):
    """Round face, straight dark fringe, long hair to the shoulders; eyes wide and very still."""
    w, h = 240, 280
    svg = Svg(w, h)
    svg.path("M20,120 Q10,270 60,280 L180,280 Q230,270 220,120 Q200,10 120,10 Q40,10 20,120 Z", fill=HAIR)
    svg.rect(108, 200, 24, 50, shade(SKIN, 0.9))
    svg.ellipse(120, 140, 78, 88, svg.radial([(0, shade(SKIN, 1.05), 1), (1, shade(SKIN, 0.88), 1)], 110, 120, 90))
    svg.path("M40,110 Q60,30 120,28 Q180,30 200,110 Q170,70 150,92 Q130,66 110,92 Q90,66 70,96 Q56,82 40,110 Z",
             fill=shade(HAIR, 1.1))
    for ex in (88, 152):
        svg.ellipse(ex, 148, 15, 18, "#ffffff")
        svg.ellipse(ex, 150, 10, 13, "#3a6aa0")
        svg.ellipse(ex, 151, 5, 7, "#0a0a12")
        svg.ellipse(ex + 4, 145, 3, 3, "#ffffff", opacity=0.9)
        svg.path(f"M{ex - 16},{130} Q{ex},{122} {ex + 16},{130}", stroke="#2a1a10", sw=3)
    svg.ellipse(78, 184, 14, 8, "#e89090", opacity=0.45)
    svg.ellipse(162, 184, 14, 8, "#e89090", opacity=0.45)
    svg.path("M110,196 Q120,202 130,196", stroke="#a04848", sw=3)
    svg.path("M40,150 Q24,220 46,270", stroke=shade(HAIR, 0.7), sw=4, opacity=0.6)
    svg.path("M200,150 Q216,220 194,270", stroke=shade(HAIR, 0.7), sw=4, opacity=0.6)
    # a ribbon
    svg.path("M170,40 L210,18 L206,58 Z", fill="#c83040")
    svg.path("M170,40 L200,70 L214,44 Z", fill="#a82030")
    save(svg, name)


def girl_arm(name, mirror):
    """A puffed sleeve narrowing to a white cuff and a small hand, hanging from the shoulder (the
    pivot is its top)."""
    w, h = 80, 220
    svg = Svg(w, h)

    def draw():
        svg.path("M16,4 Q40,-8 66,6 Q70,40 58,70 L52,152 Q40,160 28,152 L22,70 Q10,40 16,4 Z",
                 fill=svg.linear([(0, shade(DRESS, 0.75), 1), (0.45, shade(DRESS, 1.12), 1), (1, shade(DRESS, 0.7), 1)],
                                 user=(10, 0, 70, 0)))
        svg.path("M24,60 Q40,70 58,60", stroke=shade(DRESS, 0.55), sw=3, opacity=0.7)
        svg.rect(24, 146, 32, 14, COLLAR, rx=6)
        svg.ellipse(40, 176, 14, 19, svg.radial([(0, shade(SKIN, 1.05), 1), (1, shade(SKIN, 0.85), 1)], 38, 170, 20))
        svg.ellipse(29, 170, 5, 9, shade(SKIN, 0.95), rot=-20)
        svg.path("M33,188 Q40,194 47,188", stroke=shade(SKIN, 0.7), sw=1.5)

    if mirror:
        svg.group(f"translate({w},0) scale(-1,1)", draw)
    else:
        draw()
    save(svg, name)


def cut_apple(name):
    """The apple in two halves, white flesh and dark seeds: what the knife made of it."""
    w, h = 220, 110
    svg = Svg(w, h)
    for cx, flip in ((58, 1), (162, -1)):
        svg.ellipse(cx, 60, 52, 44, "#b81c24")
        svg.ellipse(cx + 4 * flip, 58, 44, 37, svg.radial([(0, "#fff8e8", 1), (1, "#f0dcae", 1)], cx, 58, 44))
        svg.ellipse(cx, 58, 14, 18, "none", stroke="#d8c090", sw=2)
        svg.ellipse(cx - 4, 56, 3, 6, "#3a2010")
        svg.ellipse(cx + 4, 62, 3, 6, "#3a2010")
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Effects over the whole screen (640 × 1136, the UI's reference size)


EW, EH = 640, 1136


def kawamuki(name, seed):
    """Skin coming away in a long spiral ribbon, the way a knife goes round an apple."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)
    svg.rect(0, 0, EW, EH, svg.radial([(0, "#5a0000", 0.2), (1, "#1a0000", 0.85)], EW / 2, EH / 2, EH * 0.7))
    cx, cy = EW / 2, EH / 2
    pts = []
    for i in range(260):
        a = i * 0.11
        r = 30 + i * 1.9
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a) * 1.4))
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    svg.path(d, stroke="#f2c8b0", sw=46, opacity=0.9)
    svg.path(d, stroke="#b02020", sw=30, opacity=0.95)
    svg.path(d, stroke="#ff6a5a", sw=6, opacity=0.5)
    for _ in range(40):
        x, y = rnd.uniform(0, EW), rnd.uniform(0, EH)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-4, 4):.0f},{rnd.uniform(30, 120):.0f}", stroke="#7a0000",
                 sw=rnd.uniform(3, 9), opacity=0.7)
    save(svg, name)


def eye_dark(name, seed, right):
    """Half of the sight gone: black from the side in, its edge a ragged wet red."""
    rnd = random.Random(seed)
    svg = Svg(EW, EH)
    edge = EW / 2
    pts = [(EW, 0) if right else (0, 0)]
    for i in range(0, 24):
        y = i * EH / 23
        pts.append((edge + rnd.uniform(-30, 30), y))
    pts.append((EW, EH) if right else (0, EH))
    svg.poly(pts, "#7a0008")
    inner = [(x + (24 if right else -24), y) for x, y in pts[1:-1]]
    svg.poly([pts[0]] + inner + [pts[-1]], "#050000")
    for _ in range(9):
        x = edge + rnd.uniform(-20, 20)
        y = rnd.uniform(0, EH * 0.8)
        svg.path(f"M{x:.0f},{y:.0f} l0,{rnd.uniform(60, 240):.0f}", stroke="#8a0010", sw=rnd.uniform(4, 10), opacity=0.9)
    save(svg, name)


def mijin(name, seed, index):
    """One cut of the knife across the whole view: a thin bright line and the dark opening behind it."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    angle = rnd.uniform(-50, 50) + (90 if index % 2 else 0)
    cx, cy = rnd.uniform(160, 480), rnd.uniform(250, 880)
    dx, dy = math.cos(math.radians(angle)) * 900, math.sin(math.radians(angle)) * 900
    line = f"M{cx - dx:.0f},{cy - dy:.0f} L{cx + dx:.0f},{cy + dy:.0f}"
    svg.path(line, stroke="#2a0000", sw=26, opacity=0.9)
    svg.path(line, stroke="#c00010", sw=12, opacity=0.95)
    svg.path(line, stroke="#fff0f0", sw=2.5)
    save(svg, name)


def world():
    back_wall("World01/back", 101)
    table("World01/table", 102)
    chair("World01/chair", 103)
    door("World01/door", 104)
    doorway("World01/doorway", 105)
    black_panel("World01/black")
    red_back("World01/red_back")
    girl_body("World01/girl_body")
    girl_head("World01/girl_head")
    girl_arm("World01/girl_arm_left", False)
    girl_arm("World01/girl_arm_right", True)
    cut_apple("World01/apple_cut")


def effects():
    kawamuki("Effects/kawamuki", 201)
    eye_dark("Effects/eye_right", 202, True)
    eye_dark("Effects/eye_left", 203, False)
    for i in range(5):
        mijin(f"Effects/mijin_{i + 1}", 210, i)


if __name__ == "__main__":
    world()
    effects()

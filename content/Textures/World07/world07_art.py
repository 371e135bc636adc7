#!/usr/bin/env python3
"""Draws the last picture worlds into Textures/World07/ (the dead room with the girls who come
closer, the finish world's dark, its colour field and the mask the colour floods through) and the
pictures of the ending roll into Textures/Ending/, as SVG. It uses the house drawings' writer; the
output is deterministic (seeded per drawing).

World pieces are drawn at 100 pixels per scene unit. The colour field is drawn in light greys: the
finish world tints it with the colour the player gave the last shell.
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
Svg, shade, mix, wood, blotches, speckles, crack = (house.Svg, house.shade, house.mix, house.wood, house.blotches,
                                                    house.speckles, house.crack)

DRESS = "#b0303a"
SKIN = "#f0d8c4"
HAIR = "#2a1a14"


def save(svg, relpath):
    path = os.path.join(TEXTURES, relpath + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())


# ---------------------------------------------------------------------------------------------
# The dead picture of day 7


def dead_back(name, seed):
    """Her room after the picture broke: the paper drained to ash, cracks through the plaster, the
    window a grey blank, the boards rotted black."""
    rnd = random.Random(seed)
    w, h = 1000, 1200
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#8a8a88", 1), (1, "#4a4a4a", 1)]))
    for i in range(11):
        svg.rect(i * 96 + 20, 0, 14, h * 0.62, "#9a9a98", opacity=0.3)
    blotches(svg, rnd, 0, 0, w, h * 0.62, ["#3a3a3a", "#b0b0ae"], 40, 30, 160, 0.3)
    for _ in range(9):
        crack(svg, rnd, rnd.uniform(40, w - 40), rnd.uniform(20, h * 0.5), rnd.uniform(120, 320),
              rnd.uniform(60, 120), "#0c0c0e", sw=2.2)
    svg.rect(640, 160, 250, 330, svg.linear([(0, "#c8cacc", 1), (1, "#8a8c8e", 1)]))
    svg.rect(640, 160, 250, 330, "none", stroke="#161412", sw=16)
    svg.rect(759, 160, 12, 330, "#161412")
    svg.rect(640, 320, 250, 12, "#161412")
    wood(svg, rnd, 0, h * 0.62, w, h * 0.2, "#4a4644", vertical=True, grain=50, knots=3)
    wood(svg, rnd, 0, h * 0.82, w, h * 0.18, "#3a3634", vertical=False, grain=30, knots=2)
    speckles(svg, rnd, 0, h * 0.6, w, h * 0.4, "#d8d8d4", 160, 3, 0.35)
    svg.rect(0, 0, w, h, svg.radial([(0, "#000000", 0), (1, "#000000", 0.6)], w / 2, h / 2, 800))
    save(svg, name)


def figure(svg, cx, top, scale, body, face, eyes):
    """One of the girls: the dress's outline, the head, and her eyes."""
    s = scale
    svg.path(f"M{cx - 70 * s:.1f},{top + 150 * s:.1f} Q{cx:.1f},{top + 120 * s:.1f} {cx + 70 * s:.1f},{top + 150 * s:.1f} "
             f"L{cx + 110 * s:.1f},{top + 430 * s:.1f} L{cx - 110 * s:.1f},{top + 430 * s:.1f} Z", fill=body)
    svg.ellipse(cx, top + 80 * s, 58 * s, 66 * s, face)
    svg.path(f"M{cx - 64 * s:.1f},{top + 90 * s:.1f} Q{cx:.1f},{top - 10 * s:.1f} {cx + 64 * s:.1f},{top + 90 * s:.1f} "
             f"L{cx + 70 * s:.1f},{top + 170 * s:.1f} L{cx + 44 * s:.1f},{top + 100 * s:.1f} "
             f"Q{cx:.1f},{top + 60 * s:.1f} {cx - 44 * s:.1f},{top + 100 * s:.1f} L{cx - 70 * s:.1f},{top + 170 * s:.1f} Z",
             fill=HAIR if face != "none" else body)
    if eyes:
        for ex in (-20, 20):
            svg.ellipse(cx + ex * s, top + 86 * s, 8 * s, 10 * s, eyes)


GIRL_SPOTS = [(180, 420, 0.8), (380, 360, 1.0), (620, 380, 0.9), (820, 440, 0.75), (500, 520, 1.2)]


def girls(name, look):
    """The girls standing about the dead room. "Close": far off and barely there. "Clear": come
    near and plain to see, each in the red dress. "Eye": gone into the dark, their eyes left."""
    w, h = 1000, 1200
    svg = Svg(w, h)
    for cx, top, s in GIRL_SPOTS:
        if look == "Close":
            figure(svg, cx, top + 200, s * 0.45, "#1a1a1c", "#5a5a5c", "#0a0a0a")
        elif look == "Clear":
            figure(svg, cx, top, s, DRESS, SKIN, "#101018")
        else:
            figure(svg, cx, top, s, "#050505", "#050505", None)
            for ex in (-20, 20):
                svg.ellipse(cx + ex * s, top + 86 * s, 12 * s, 12 * s, "#ff3020", opacity=0.35)
                svg.ellipse(cx + ex * s, top + 86 * s, 6 * s, 7 * s, "#ffd0c0")
    if look == "Close":
        svg.rect(0, 0, w, h, "#1c1c1e", opacity=0.35)
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# The finish world


def black_back(name):
    svg = Svg(64, 64)
    svg.rect(0, 0, 64, 64, "#030303")
    save(svg, name)


def color_field(name, seed):
    """Her room painted in light values only, so that one colour can be laid over it: walls, the
    window's glow, the table, the floorboards."""
    rnd = random.Random(seed)
    w, h = 1000, 1200
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#f4f4f4", 1), (1, "#c8c8c8", 1)]))
    for i in range(11):
        svg.rect(i * 96 + 20, 0, 14, h * 0.62, "#ffffff", opacity=0.4)
    blotches(svg, rnd, 0, 0, w, h * 0.62, ["#d8d8d8", "#ffffff"], 30, 40, 160, 0.3)
    svg.rect(640, 160, 250, 330, svg.radial([(0, "#ffffff", 1), (1, "#e0e0e0", 1)], 765, 325, 220))
    svg.rect(640, 160, 250, 330, "none", stroke="#a8a8a8", sw=16)
    wood(svg, rnd, 0, h * 0.62, w, h * 0.2, "#b8b8b8", vertical=True, grain=50, knots=1, contrast=0.5)
    wood(svg, rnd, 0, h * 0.82, w, h * 0.18, "#a0a0a0", vertical=False, grain=30, knots=1, contrast=0.5)
    svg.rect(0, 0, w, h, svg.radial([(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 500, 520, 520))
    save(svg, name)


def color_mask(name, seed):
    """The mask the colour comes through: opaque at her heart and thinning outwards in soft,
    uneven rings, so that a falling cutoff lets the colour spread from her to the corners."""
    rnd = random.Random(seed)
    w, h = 500, 600
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.radial([(0, "#ffffff", 1), (0.55, "#ffffff", 0.55), (1, "#ffffff", 0.12)],
                                     w / 2, h * 0.45, 420))
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        d = math.hypot(x - w / 2, y - h * 0.45) / 420
        svg.ellipse(x, y, rnd.uniform(20, 70), rnd.uniform(20, 70), "#ffffff", opacity=max(0.05, 0.5 - d * 0.45))
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# The ending roll: thirty-two pictures of the house and the days, then the dark, the atelier
# and the last look.

MOTIFS = ["window", "table", "apple", "cup", "cage", "bird", "bed", "lamp", "skull", "umbrella", "river", "flower",
          "shell", "mirror", "door", "stairs"]
PALETTES = [
    ("#3e463c", "#c8ccd0", "#b0303a"), ("#4a3626", "#e8d8b0", "#6a8a4a"), ("#2a3040", "#a8b8d0", "#e0c060"),
    ("#503030", "#e8c0a0", "#303848"), ("#2c3a34", "#d0e0d0", "#a04848"), ("#3a2a40", "#d8c8e0", "#c89030"),
    ("#404040", "#e0e0e0", "#b0303a"), ("#24303a", "#90a8b8", "#f0e8d0"),
]


def motif(svg, rnd, kind, cx, cy, s, ink, light, accent):
    if kind == "window":
        svg.rect(cx - 120 * s, cy - 160 * s, 240 * s, 320 * s, light)
        svg.rect(cx - 120 * s, cy - 160 * s, 240 * s, 320 * s, "none", stroke=ink, sw=14 * s)
        svg.rect(cx - 6 * s, cy - 160 * s, 12 * s, 320 * s, ink)
        svg.rect(cx - 120 * s, cy - 6 * s, 240 * s, 12 * s, ink)
    elif kind == "table":
        svg.poly([(cx - 220 * s, cy), (cx + 220 * s, cy), (cx + 250 * s, cy + 30 * s), (cx - 250 * s, cy + 30 * s)], accent)
        for x in (cx - 220 * s, cx + 200 * s):
            svg.rect(x, cy + 30 * s, 20 * s, 180 * s, ink)
    elif kind == "apple":
        svg.ellipse(cx, cy, 80 * s, 74 * s, accent)
        svg.path(f"M{cx:.1f},{cy - 70 * s:.1f} Q{cx + 10 * s:.1f},{cy - 110 * s:.1f} {cx + 30 * s:.1f},{cy - 120 * s:.1f}",
                 stroke=ink, sw=8 * s)
    elif kind == "cup":
        svg.path(f"M{cx - 70 * s:.1f},{cy - 50 * s:.1f} L{cx + 70 * s:.1f},{cy - 50 * s:.1f} Q{cx + 60 * s:.1f},{cy + 60 * s:.1f} "
                 f"{cx:.1f},{cy + 60 * s:.1f} Q{cx - 60 * s:.1f},{cy + 60 * s:.1f} {cx - 70 * s:.1f},{cy - 50 * s:.1f} Z", fill=light)
        svg.ellipse(cx, cy + 70 * s, 120 * s, 16 * s, accent)
    elif kind == "cage":
        for i in range(9):
            x = cx - 100 * s + i * 25 * s
            svg.path(f"M{x:.1f},{cy + 120 * s:.1f} L{x:.1f},{cy - 60 * s:.1f} Q{cx:.1f},{cy - 200 * s:.1f} {x:.1f},{cy - 60 * s:.1f}",
                     stroke=accent, sw=5 * s)
        svg.rect(cx - 110 * s, cy + 110 * s, 220 * s, 20 * s, accent)
    elif kind == "bird":
        svg.path(f"M{cx - 80 * s:.1f},{cy:.1f} Q{cx - 30 * s:.1f},{cy - 50 * s:.1f} {cx:.1f},{cy:.1f} "
                 f"Q{cx + 30 * s:.1f},{cy - 50 * s:.1f} {cx + 80 * s:.1f},{cy:.1f}", stroke=ink, sw=10 * s)
    elif kind == "bed":
        svg.rect(cx - 240 * s, cy - 40 * s, 480 * s, 120 * s, light, rx=20 * s)
        svg.rect(cx - 260 * s, cy - 140 * s, 30 * s, 260 * s, ink)
        svg.ellipse(cx - 160 * s, cy - 40 * s, 60 * s, 30 * s, accent)
    elif kind == "lamp":
        svg.ellipse(cx, cy - 60 * s, 120 * s, 120 * s, light, opacity=0.35)
        svg.path(f"M{cx - 30 * s:.1f},{cy:.1f} L{cx + 30 * s:.1f},{cy:.1f} L{cx + 20 * s:.1f},{cy + 80 * s:.1f} "
                 f"L{cx - 20 * s:.1f},{cy + 80 * s:.1f} Z", fill=accent)
        svg.ellipse(cx, cy - 30 * s, 16 * s, 30 * s, "#ffe0a0")
    elif kind == "skull":
        svg.ellipse(cx, cy, 90 * s, 80 * s, light)
        svg.rect(cx - 50 * s, cy + 50 * s, 100 * s, 50 * s, light, rx=10 * s)
        for ex in (-35, 35):
            svg.ellipse(cx + ex * s, cy + 5 * s, 22 * s, 26 * s, ink)
    elif kind == "umbrella":
        svg.path(f"M{cx - 160 * s:.1f},{cy:.1f} Q{cx:.1f},{cy - 180 * s:.1f} {cx + 160 * s:.1f},{cy:.1f} Z", fill=accent)
        svg.path(f"M{cx:.1f},{cy:.1f} L{cx:.1f},{cy + 180 * s:.1f} Q{cx - 30 * s:.1f},{cy + 210 * s:.1f} {cx - 40 * s:.1f},{cy + 170 * s:.1f}",
                 stroke=ink, sw=8 * s)
    elif kind == "river":
        for i in range(5):
            y = cy - 80 * s + i * 40 * s
            svg.path(f"M{cx - 400 * s:.1f},{y:.1f} Q{cx - 200 * s:.1f},{y - 30 * s:.1f} {cx:.1f},{y:.1f} "
                     f"T{cx + 400 * s:.1f},{y:.1f}", stroke=light, sw=10 * s, opacity=0.7)
    elif kind == "flower":
        for k in range(6):
            a = k * math.pi / 3
            svg.ellipse(cx + math.cos(a) * 50 * s, cy + math.sin(a) * 50 * s, 40 * s, 24 * s, accent,
                        rot=math.degrees(a))
        svg.ellipse(cx, cy, 26 * s, 26 * s, "#f0d040")
        svg.path(f"M{cx:.1f},{cy + 30 * s:.1f} L{cx:.1f},{cy + 220 * s:.1f}", stroke="#4a7a3a", sw=8 * s)
    elif kind == "shell":
        for k in range(7):
            a = math.pi * (0.1 + 0.8 * k / 6)
            svg.path(f"M{cx:.1f},{cy + 60 * s:.1f} L{cx - math.cos(a) * 130 * s:.1f},{cy + 60 * s - math.sin(a) * 130 * s:.1f}",
                     stroke=ink, sw=4 * s)
        svg.path(f"M{cx - 130 * s:.1f},{cy + 60 * s:.1f} Q{cx:.1f},{cy - 160 * s:.1f} {cx + 130 * s:.1f},{cy + 60 * s:.1f} Z",
                 fill=light, opacity=0.85)
    elif kind == "mirror":
        svg.ellipse(cx, cy, 110 * s, 150 * s, accent)
        svg.ellipse(cx, cy, 92 * s, 132 * s, light)
        svg.path(f"M{cx - 40 * s:.1f},{cy - 80 * s:.1f} L{cx + 30 * s:.1f},{cy + 60 * s:.1f}", stroke="#ffffff", sw=6 * s,
                 opacity=0.6)
    elif kind == "door":
        svg.rect(cx - 100 * s, cy - 200 * s, 200 * s, 400 * s, accent)
        svg.rect(cx - 80 * s, cy - 180 * s, 160 * s, 160 * s, "none", stroke=ink, sw=6 * s)
        svg.ellipse(cx + 70 * s, cy + 10 * s, 10 * s, 10 * s, "#c8a040")
    else:
        for i in range(6):
            svg.rect(cx - 200 * s + i * 60 * s, cy + 120 * s - i * 45 * s, 260 * s - i * 20 * s, 45 * s, ink if i % 2 else accent)


def ending_picture(name, index):
    """A memory of the house: a ground of one of the rooms' colours, a soft light, two or three of
    the days' things, brushed over with paint."""
    rnd = random.Random(9000 + index)
    w, h = 960, 720
    svg = Svg(w, h)
    ink, light, accent = PALETTES[index % len(PALETTES)]
    svg.rect(0, 0, w, h, svg.linear([(0, shade(ink, 1.2), 1), (1, shade(ink, 0.7), 1)]))
    svg.rect(0, 0, w, h, svg.radial([(0, light, 0.35), (1, light, 0)], rnd.uniform(200, 760), rnd.uniform(150, 400), 520))
    blotches(svg, rnd, 0, 0, w, h, [shade(ink, 0.6), shade(light, 0.8)], 24, 40, 180, 0.15)
    kinds = [MOTIFS[index % len(MOTIFS)], MOTIFS[(index * 7 + 3) % len(MOTIFS)]]
    if index % 3 == 0:
        kinds.append(MOTIFS[(index * 5 + 1) % len(MOTIFS)])
    for k, kind in enumerate(kinds):
        cx = w * (0.3 + 0.4 * k / max(1, len(kinds) - 1)) + rnd.uniform(-40, 40)
        cy = h * rnd.uniform(0.45, 0.6)
        motif(svg, rnd, kind, cx, cy, rnd.uniform(0.7, 1.1) * (1.3 if k == 0 else 0.9), ink, light, accent)
    for _ in range(14):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        svg.path(f"M{x:.1f},{y:.1f} q{rnd.uniform(40, 160):.1f},{rnd.uniform(-30, 30):.1f} {rnd.uniform(80, 260):.1f},{rnd.uniform(-20, 20):.1f}",
                 stroke=rnd.choice([light, accent, shade(ink, 0.5)]), sw=rnd.uniform(6, 18), opacity=0.18)
    svg.rect(0, 0, w, h, svg.radial([(0.6, "#000000", 0), (1, "#000000", 0.55)], w / 2, h / 2, 640))
    save(svg, name)


def ending_black(name, seed):
    """The girl turned black before the black, one shell in her hands."""
    rnd = random.Random(seed)
    w, h = 960, 720
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#050505")
    speckles(svg, rnd, 0, 0, w, h, "#202020", 80, 3, 0.5)
    figure(svg, 480, 140, 1.2, "#000000", "#000000", None)
    svg.path("M440,470 Q480,420 520,470 Z", fill="#d8d0c0")
    save(svg, name)


def ending_atrie(name, seed):
    """The atelier in the morning: the easel with the finished picture, the cloth on the floor."""
    rnd = random.Random(seed)
    w, h = 960, 720
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#d8c8a8", 1), (1, "#8a7458", 1)]))
    svg.rect(600, 80, 240, 320, svg.linear([(0, "#fff8e8", 1), (1, "#e8d8b8", 1)]))
    svg.rect(600, 80, 240, 320, "none", stroke="#4a3626", sw=14)
    wood(svg, rnd, 0, 520, w, 200, "#5a4030", vertical=False, grain=30, knots=2)
    svg.path("M300,620 L380,180 L460,620", stroke="#4a3020", sw=16)
    svg.rect(290, 200, 180, 230, "#3a2a1c")
    svg.rect(302, 212, 156, 206, svg.linear([(0, "#f0d8c4", 1), (1, "#b0303a", 1)]))
    svg.ellipse(380, 280, 30, 34, "#2a1a14")
    svg.path("M180,650 Q260,600 340,660 Q400,700 300,700 Z", fill="#e8e0d0", opacity=0.9)
    save(svg, name)


def ending_last(name, seed):
    """The last look: the picture from the side, her room in full colour, and the door open."""
    rnd = random.Random(seed)
    w, h = 960, 720
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#0a0806")
    svg.poly([(260, 80), (720, 40), (720, 680), (260, 640)], svg.linear([(0, "#e8d0a8", 1), (1, "#a87850", 1)]))
    svg.poly([(260, 80), (720, 40), (720, 680), (260, 640)], "none", stroke="#3a2414", sw=22)
    figure(svg, 470, 210, 0.9, DRESS, SKIN, "#101018")
    svg.poly([(600, 230), (680, 222), (680, 520), (600, 520)], "#1a1008")
    speckles(svg, rnd, 260, 40, 460, 640, "#ffffff", 40, 2, 0.3)
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# The finish scene and the last shell


def finish_back(name, seed):
    """The atelier's table at night under one lamp: where the box stands."""
    rnd = random.Random(seed)
    w, h = 640, 1136
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#1a1410", 1), (1, "#0a0806", 1)]))
    svg.rect(0, 0, w, h, svg.radial([(0, "#e8c890", 0.35), (1, "#e8c890", 0)], 320, 520, 420))
    wood(svg, rnd, 0, 760, w, 376, "#3a2818", vertical=False, grain=24, knots=2)
    svg.rect(0, 760, w, 10, "#1a100a")
    svg.rect(0, 760, w, 376, svg.linear([(0, "#000000", 0), (1, "#000000", 0.6)]))
    speckles(svg, rnd, 0, 0, w, 760, "#e8d8b8", 30, 1.5, 0.25)
    save(svg, name)


def box(name, seed, open_):
    """A small wooden box with a brass clasp, shut, or with its lid thrown back."""
    rnd = random.Random(seed)
    w, h = 400, 360
    svg = Svg(w, h)
    svg.ellipse(200, 330, 180, 22, "#000000", opacity=0.45)
    wood(svg, rnd, 40, 170, 320, 150, "#6a4628", vertical=False, grain=10, knots=1)
    svg.rect(40, 170, 320, 150, "none", stroke="#2a1a0c", sw=5)
    if open_:
        svg.poly([(40, 170), (360, 170), (330, 40), (70, 40)], "#4a3018")
        svg.poly([(60, 160), (340, 160), (316, 56), (84, 56)], "#7a2a30")
        svg.rect(52, 162, 296, 18, "#2a1008")
    else:
        svg.poly([(30, 120), (370, 120), (370, 176), (30, 176)], "#5a3a20")
        svg.rect(30, 120, 340, 56, "none", stroke="#2a1a0c", sw=5)
        svg.rect(185, 150, 30, 46, "#c8a040", rx=4)
    save(svg, name)


def last_shell(name, sketch):
    """The last shell, ridged and fan-shaped, drawn in light values so that a tint gives it its
    colour; the sketch is its pencil drawing."""
    w, h = 400, 360
    svg = Svg(w, h)
    ink = "#3a3a3a" if sketch else "#9a9a9a"
    body = "none" if sketch else svg.radial([(0, "#ffffff", 1), (1, "#d0d0d0", 1)], 200, 260, 220)
    svg.path("M40,250 Q60,60 200,40 Q340,60 360,250 Q280,300 200,300 Q120,300 40,250 Z", fill=body,
             stroke=ink, sw=4)
    for k in range(9):
        a = math.pi * (0.08 + 0.84 * k / 8)
        svg.path(f"M200,300 L{200 - math.cos(a) * 170:.1f},{290 - math.sin(a) * 240:.1f}", stroke=ink, sw=3,
                 opacity=0.8)
    svg.path("M160,300 L170,335 L230,335 L240,300 Z", fill=body, stroke=ink, sw=4)
    save(svg, name)


def cloth(name, sketch):
    """The cloth from the first day, folded once: drawn in light values so that its colour is the
    player's; the sketch is its pencil drawing."""
    w, h = 420, 320
    svg = Svg(w, h)
    ink = "#3a3a3a" if sketch else "#a0a0a0"
    body = "none" if sketch else svg.linear([(0, "#ffffff", 1), (1, "#d8d8d8", 1)])
    svg.path("M30,60 Q210,20 390,60 L370,280 Q210,300 50,280 Z", fill=body, stroke=ink, sw=4)
    for x in (120, 210, 300):
        svg.path(f"M{x},{50} Q{x + 14},{170} {x - 6},{285}", stroke=ink, sw=2.5, opacity=0.6)
    svg.path("M30,60 Q40,110 60,120", stroke=ink, sw=3)
    save(svg, name)


def dead_ends():
    """The dead ends of the last days, painted like the others by the front art's hand."""
    found = importlib.util.spec_from_file_location("front_art", os.path.join(TEXTURES, "Front", "front_art.py"))
    front = importlib.util.module_from_spec(found)
    found.loader.exec_module(front)
    DW, DH = front.DW, front.DH

    def canvas_of(colours):
        def inside(s, r, x, y, w, h):
            front.canvas_grey(s, r, x, y, w, h)
            for _ in range(9):
                cx, cy = x + r.uniform(0.15, 0.85) * w, y + r.uniform(0.45, 0.8) * h
                figure(s, cx, cy - h * 0.2, w / 1400, colours[0], colours[1], None)
        return inside

    def black(svg, rnd):
        front.atelier_corner(svg, rnd, light=(DW * 0.45, DH * 0.4, 260, "#60606a", 0.2))
        front.seated_back(svg, DW * 0.45, DH * 0.55, 160, colour="#000000")
        front.glow(svg, DW * 0.45, DH * 0.6, 160, "#000000", 0.5)
        svg.path(f"M{DW * 0.7:.1f},{DH * 0.85:.1f} Q{DW * 0.75:.1f},{DH * 0.8:.1f} {DW * 0.8:.1f},{DH * 0.85:.1f} Z",
                 fill="#050505")

    def white(svg, rnd):
        front.atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.35, 320, "#f0f0f0", 0.35))

        def blank(s, r, x, y, w, h):
            s.rect(x, y, w, h, "#f4f2ee")
        front.small_easel(svg, rnd, DW * 0.55, DH * 0.1, 210, 250, blank)
        front.seated_back(svg, DW * 0.3, DH * 0.58, 160, colour="#d8d4cc")

    def dropped(svg, rnd):
        front.atelier_corner(svg, rnd, horizon=0.45, light=(DW * 0.5, DH * 0.7, 300, "#b08050", 0.2))
        front.figure_lying(svg, DW * 0.45, DH * 0.72, 300)
        for _ in range(14):
            x, y = DW * rnd.uniform(0.3, 0.7), DH * rnd.uniform(0.78, 0.9)
            svg.poly([(x, y), (x + rnd.uniform(6, 18), y - rnd.uniform(4, 12)), (x + rnd.uniform(4, 20), y + 6)],
                     "#d8cfc0")

    def doorway(svg, rnd, uncovered):
        front.atelier_corner(svg, rnd, light=(DW * 0.3, DH * 0.4, 260, "#c8a070", 0.22))
        svg.rect(DW * 0.58, DH * 0.16, DW * 0.2, DH * 0.62, "#050403")
        svg.rect(DW * 0.58, DH * 0.16, DW * 0.2, DH * 0.62, "none", stroke="#3a2818", sw=10)
        if uncovered:
            front.small_easel(svg, rnd, DW * 0.3, DH * 0.12, 180, 220, canvas_of((DRESS, SKIN)))
            svg.rect(DW * 0.62, DH * 0.6, DW * 0.1, DH * 0.08, "#4a3020")
        else:
            front.figure_lying(svg, DW * 0.55, DH * 0.8, 240)

    def mourning(svg, rnd):
        front.atelier_corner(svg, rnd, light=(DW * 0.45, DH * 0.4, 260, "#a0a0a8", 0.2))

        def covered(s, r, x, y, w, h):
            s.rect(x, y, w, h, "#0a0a0a")
            s.path(f"M{x:.1f},{y:.1f} Q{x + w / 2:.1f},{y + h * 0.1:.1f} {x + w:.1f},{y:.1f} L{x + w + 20:.1f},{y + h + 30:.1f} "
                   f"L{x - 20:.1f},{y + h + 30:.1f} Z", fill="#050505")
        front.small_easel(svg, rnd, DW * 0.55, DH * 0.1, 210, 250, covered)
        front.figure_lying(svg, DW * 0.3, DH * 0.82, 220, colour="#050505")

    def curtain(svg, rnd):
        front.atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.4, 300, "#c83030", 0.3))
        for i in range(8):
            x = DW * (0.1 + i * 0.1)
            svg.path(f"M{x:.1f},0 Q{x + 30:.1f},{DH * 0.5:.1f} {x:.1f},{DH:.1f} L{x + DW * 0.1:.1f},{DH:.1f} "
                     f"Q{x + DW * 0.1 + 30:.1f},{DH * 0.5:.1f} {x + DW * 0.1:.1f},0 Z", fill="#8a1010" if i % 2 else "#a81818",
                     opacity=0.85)
        front.seated_back(svg, DW * 0.5, DH * 0.62, 150)

    def held(svg, rnd):
        front.atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.35, 280, "#e8c8a0", 0.25))

        def hands(s, r, x, y, w, h):
            front.canvas_grey(s, r, x, y, w, h, tone="#8a7a60")
            front.painted_girl(s, r, x + w / 2, y + h * 0.18, w * 0.5, (SKIN, HAIR, DRESS, "#1a1a20"))
            s.ellipse(x + w * 0.5, y + h * 0.85, w * 0.12, w * 0.05, "#e8e0d0")
        front.small_easel(svg, rnd, DW * 0.5, DH * 0.1, 230, 260, hands)
        svg.rect(DW * 0.47, DH * 0.5, DW * 0.06, DH * 0.2, "#0c0a0a")

    for k, (name, draw) in enumerate([("dead_d07_door", lambda svg, rnd: doorway(svg, rnd, False)),
                                      ("dead_d07_black", black), ("dead_d07_white", white),
                                      ("dead_d07_place", dropped),
                                      ("dead_d08_door", lambda svg, rnd: doorway(svg, rnd, True)),
                                      ("dead_d08_black", mourning), ("dead_d08_red", curtain),
                                      ("dead_d08_hand", held)]):
        front.dead_picture(name, 7700 + k, draw)


def finish():
    finish_back("Finish/finish_back", 9200)
    box("Finish/box_close", 9201, False)
    box("Finish/box_open", 9201, True)
    last_shell("Item/shell07_color", False)
    last_shell("Item/shell07_dessan", True)
    last_shell("Items/shell07", False)
    cloth("Item/cloth08_color", False)
    cloth("Item/cloth08_dessan", True)
    cloth("Items/cloth08", False)


def ending():
    for i in range(32):
        ending_picture(f"Ending/end{i:02d}", i)
    black_back("Ending/black")
    ending_black("Ending/end_black", 9100)
    ending_atrie("Ending/end_atrie", 9101)
    ending_last("Ending/last", 9102)


def world():
    dead_back("World07/dead_back", 701)
    for look in ("Close", "Clear", "Eye"):
        girls(f"World07/girls_{look.lower()}", look)
    black_back("World07/black")
    color_field("World07/color_field", 702)
    color_mask("World07/color_mask", 703)


if __name__ == "__main__":
    world()
    finish()
    dead_ends()
    ending()

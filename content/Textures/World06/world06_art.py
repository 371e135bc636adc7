#!/usr/bin/env python3
"""Draws the day-6 picture worlds (the shell with three girls in it; the table of four dead things)
into Textures/World06/, the day's items into Textures/Items/ and Textures/Item/ (the pale picture
the chosen colour tints, the pencil sketch and the coloured picture; the shell that shows before any
item is saved), the pictures of its dead ends into Textures/Dead/, and the effects of her answers
(the mirror's flash, rust spreading over the view) into Textures/Effects/, as SVG. It uses the house
drawings' writer and the day-5 script's item and dead-end helpers; the output is deterministic.

World pieces are drawn at 100 pixels per scene unit.
"""
import importlib.util
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURES = os.path.dirname(HERE)

_found = importlib.util.spec_from_file_location("world05_art", os.path.join(TEXTURES, "World05", "world05_art.py"))
day5 = importlib.util.module_from_spec(_found)
_found.loader.exec_module(day5)
Svg, shade, mix, save = day5.Svg, day5.shade, day5.mix, day5.save
DW, DH, dark_room, lying, dead_picture = day5.DW, day5.DH, day5.dark_room, day5.lying, day5.dead_picture


# ---------------------------------------------------------------------------------------------
# The worlds


def red_room(name, seed):
    """Inside the shell: a dark red hollow, pearly at its rim."""
    rnd = random.Random(seed)
    w, h = 1700, 1700
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.radial([(0, "#5a1418", 1), (0.7, "#2a0608", 1), (1, "#100204", 1)], w / 2, h / 2, w * 0.7))
    for k in range(14):
        a = k * math.pi / 7
        svg.path(f"M{w / 2:.0f},{h:.0f} L{w / 2 + math.cos(a) * w:.0f},{h - math.sin(a) * h:.0f}", stroke="#6a2026",
                 sw=rnd.uniform(6, 14), opacity=0.35)
    save(svg, name)


def shell(name, opened):
    """A great scallop shell standing on its hinge; opened, its upper half rises like a lid."""
    w, h = 900, 900
    svg = Svg(w, h)
    pearl, rib = "#e8dcd0", "#b8a898"

    def half(cy, up):
        d = (f"M{w * 0.06:.0f},{cy:.0f} Q{w / 2:.0f},{cy - (420 if up else -420):.0f} {w * 0.94:.0f},{cy:.0f} "
             f"L{w * 0.56:.0f},{cy + (40 if up else -40):.0f} L{w * 0.44:.0f},{cy + (40 if up else -40):.0f} Z")
        svg.path(d, fill=svg.linear([(0, shade(pearl, 1.05), 1), (1, shade(pearl, 0.8), 1)]), stroke=rib, sw=6)
        for k in range(1, 10):
            x = w * 0.06 + k * (w * 0.88) / 10
            svg.path(f"M{w / 2:.0f},{cy + (40 if up else -40):.0f} L{x:.0f},{cy - (300 if up else -300) * math.sin(math.pi * k / 10):.0f}",
                     stroke=rib, sw=4, opacity=0.8)

    if opened:
        half(h * 0.42, True)
        half(h * 0.95, False)
    else:
        half(h * 0.62, True)
        half(h * 0.66, False)
    save(svg, name)


def dead_table(name, seed):
    """A long dark table under a low lamp: the place where the dead things are laid out."""
    rnd = random.Random(seed)
    w, h = 1700, 1700
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#14100c", 1), (1, "#050403", 1)]))
    svg.ellipse(w / 2, h * 0.3, w * 0.5, h * 0.35, svg.radial([(0, "#8a6a40", 0.35), (1, "#8a6a40", 0)], w / 2, h * 0.3, w * 0.5))
    svg.poly([(w * 0.05, h * 0.55), (w * 0.95, h * 0.55), (w, h * 0.75), (0, h * 0.75)], "#2a1c12")
    for _ in range(30):
        y = rnd.uniform(h * 0.56, h * 0.74)
        svg.path(f"M0,{y:.0f} L{w},{y + rnd.uniform(-6, 6):.0f}", stroke="#1a120a", sw=2, opacity=0.6)
    save(svg, name)


def world():
    red_room("World06/red_room", 601)
    shell("World06/shell_close", False)
    shell("World06/shell_open", True)
    dead_table("World06/dead_table", 602)


# ---------------------------------------------------------------------------------------------
# The day's items


def mirror(svg, color, line=None):
    svg.ellipse(110, 100, 90, 96, color, stroke=line or shade(color, 0.6), sw=8)
    svg.ellipse(110, 100, 70, 76, line and "none" or shade(color, 1.1), stroke=line or shade(color, 0.7), sw=3)
    svg.path("M110,196 L110,300", stroke=line or shade(color, 0.55), sw=18)


def mirror_frame(svg, color, line=None):
    svg.ellipse(110, 100, 90, 96, "none", stroke=color, sw=10)


def dead_bird(svg, color, line=None):
    svg.ellipse(120, 110, 80, 40, color, stroke=line or shade(color, 0.6), sw=4)
    svg.ellipse(195, 95, 24, 22, color, stroke=line or shade(color, 0.6), sw=4)
    svg.path("M215,96 l24,6 l-24,6 Z", fill=line and "none" or "#6a5a3a", stroke=line or "#4a3a2a", sw=2)
    for x in (100, 130):
        svg.path(f"M{x},148 l-6,26 M{x},148 l6,26", stroke=line or "#4a3a2a", sw=3)


def dead_cat(svg, color, line=None):
    svg.path("M30,150 Q120,80 220,140 Q240,170 200,180 L50,180 Q20,176 30,150 Z", fill=color,
             stroke=line or shade(color, 0.6), sw=4)
    svg.ellipse(225, 140, 30, 26, color, stroke=line or shade(color, 0.6), sw=4)
    svg.path("M210,118 l6,-20 l10,18 M232,116 l10,-18 l4,20", stroke=line or shade(color, 0.6), sw=3)
    svg.path("M30,160 Q0,140 10,110", stroke=line or shade(color, 0.6), sw=8)


def dead_flower(svg, color, line=None):
    svg.path("M120,300 Q110,200 150,140 Q170,110 200,120", stroke=line or "#5a5a3a", sw=7)
    for k in range(5):
        a = k * 2 * math.pi / 5 + 0.6
        svg.ellipse(200 + 26 * math.cos(a), 140 + 30 * math.sin(a), 22, 12, color, stroke=line or shade(color, 0.6), sw=3,
                    rot=math.degrees(a))


def dead_doll(svg, color, line=None):
    svg.ellipse(70, 120, 34, 34, color, stroke=line or shade(color, 0.6), sw=4)
    svg.path("M100,110 L250,100 L260,150 L104,146 Z", fill=color, stroke=line or shade(color, 0.6), sw=4)
    svg.path("M250,110 l40,-20 M250,140 l40,20", stroke=line or shade(color, 0.6), sw=8)
    svg.path("M60,116 l8,0 M78,116 l8,0", stroke=line or "#3a2a2a", sw=3)


def shell_item(svg, color, line=None):
    svg.path("M20,170 Q130,0 240,170 L150,200 L110,200 Z", fill=color, stroke=line or shade(color, 0.6), sw=5)
    for k in range(1, 8):
        x = 20 + k * 220 / 8
        svg.path(f"M130,200 L{x:.0f},{170 - 110 * math.sin(math.pi * k / 8):.0f}", stroke=line or shade(color, 0.7), sw=3)


ITEMS = {
    "mirror": (mirror, 220, 300, "#c8c8d0"),
    "dead01": (dead_bird, 260, 190, "#8a8070"),
    "dead02": (dead_cat, 280, 200, "#6a6460"),
    "dead03": (dead_flower, 260, 310, "#7a6a50"),
    "dead04": (dead_doll, 300, 200, "#d8c8b0"),
    "shell01": (shell_item, 260, 210, "#f0e4d8"),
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
    frame = Svg(220, 300)
    mirror_frame(frame, "#8a7040")
    save(frame, "Items/mirror_frame")


# ---------------------------------------------------------------------------------------------
# Effects over the whole screen (640 × 1136)


EW, EH = 640, 1136


def flash(name):
    svg = Svg(12, 12)
    svg.rect(0, 0, 12, 12, "#ffffff")
    save(svg, name)


def rust(name, seed, index):
    """Rust eating in from the edges of the view, a little further each time."""
    rnd = random.Random(seed + index)
    svg = Svg(EW, EH)
    for _ in range(40 + 20 * index):
        side = rnd.choice(("l", "r", "t", "b"))
        x = rnd.uniform(0, 80 + 60 * index) if side == "l" else EW - rnd.uniform(0, 80 + 60 * index) if side == "r" else rnd.uniform(0, EW)
        y = rnd.uniform(0, 120 + 80 * index) if side == "t" else EH - rnd.uniform(0, 120 + 80 * index) if side == "b" else rnd.uniform(0, EH)
        r = rnd.uniform(20, 70)
        svg.ellipse(x, y, r, r * rnd.uniform(0.6, 1), svg.radial([(0, "#7a3a10", 0.9), (1, "#4a1a06", 0)], x, y, r))
    save(svg, name)


def effects():
    flash("Effects/mirror_flash")
    for i in range(4):
        rust(f"Effects/sabi_{i + 1}", 620, i)


# ---------------------------------------------------------------------------------------------
# The day's dead-end pictures


def d_reverse(svg, rnd):
    dark_room(svg, rnd, "#8a1010")
    svg.group(f"rotate(180 {DW / 2} {DH * 0.6})", lambda: lying(svg, DW * 0.5, DH * 0.6, 1.1, "#1a0c0a"))
    svg.rect(DW * 0.35, DH * 0.1, DW * 0.3, DH * 0.36, "none", stroke="#a08040", sw=6)


def d_rust(svg, rnd):
    dark_room(svg, rnd, "#7a3a10")
    lying(svg, DW * 0.5, DH * 0.8, 1.2, "#3a1a08")
    for _ in range(80):
        x, y = rnd.uniform(0, DW), rnd.uniform(0, DH)
        svg.ellipse(x, y, rnd.uniform(4, 20), rnd.uniform(4, 16), "#7a3a10", opacity=0.5)


def d_abstract(svg, rnd):
    dark_room(svg, rnd, "#c8c4bc")
    for _ in range(24):
        svg.rect(rnd.uniform(0, DW), rnd.uniform(0, DH), rnd.uniform(20, 160), rnd.uniform(20, 160),
                 rnd.choice(["#d8d0c0", "#2a2420", "#8a2020", "#3a4a6a"]), opacity=0.7)


def d_ash(svg, rnd):
    dark_room(svg, rnd, "#6a6a6a")
    svg.ellipse(DW * 0.5, DH * 0.82, 220, 30, "#4a4a4a", opacity=0.9)
    for _ in range(120):
        svg.ellipse(rnd.uniform(DW * 0.3, DW * 0.7), rnd.uniform(DH * 0.7, DH * 0.85), 3, 2, "#8a8a8a", opacity=0.8)


def dead_ends():
    for k, (name, draw) in enumerate([("dead_reverse", d_reverse), ("dead_rust", d_rust),
                                      ("dead_abstract", d_abstract), ("dead_ash", d_ash)]):
        dead_picture(name, 660 + k, draw)


if __name__ == "__main__":
    world()
    items()
    effects()
    dead_ends()

#!/usr/bin/python3
"""Draws the pictures of the settings screens: the menu cells' ground and one small picture per
menu entry (Setting/btn_<id>), the credits' logo (Credit/corvane), the diary's page (Private/diary)
and the library's pigment plates (Library/<pigment>). Deterministic: every drawing has its own
seeded random source. The helpers are the front screens' (../Front/front_art.py).
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURES = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(TEXTURES, "Front"))
sys.path.insert(0, os.path.join(TEXTURES, "House"))
from front_art import ground, glow, painted_text, save, strokes, vignette  # noqa: E402
from house_art import Svg, shade  # noqa: E402

INK = "#dccbb0"
DIM = "#8a7a64"


def cell_back():
    """The ground of one menu cell: a small dark canvas with a thin frame."""
    rnd = random.Random(71)
    w, h = 180, 170
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#100c0a", rx=8)
    svg.rect(4, 4, w - 8, h - 8, svg.linear([(0, "#2e2420", 1), (1, "#18120f", 1)], user=(0, 4, 0, h - 4)), rx=6)
    strokes(svg, rnd, 6, 6, w - 12, h - 12, ["#3a2e28", "#221a16"], 50, 30, 4, angle=0.2, opacity=0.3)
    svg.rect(4, 4, w - 8, h - 8, "none", rx=6, stroke="#6a5238", sw=2)
    save(svg, "Setting/cell_back")


def icon(name, draw):
    rnd = random.Random(sum(map(ord, name)))
    w, h = 120, 100
    svg = Svg(w, h)
    glow(svg, w / 2, h / 2, 48, "#c89858", 0.12)
    draw(svg, rnd, w, h)
    save(svg, "Setting/btn_" + name)


def line(svg, d, sw=3.5, colour=INK, opacity=1.0):
    svg.path(d, stroke=colour, sw=sw, opacity=opacity)


def files(svg, rnd, w, h):
    for k, (dx, dy, a) in enumerate(((-10, 6, -8), (4, 2, 4), (0, -2, 0))):
        fill = shade("#cbbd9c", 0.75 + 0.12 * k)
        svg.add(f'<g transform="rotate({a} {w / 2} {h / 2}) translate({dx} {dy})"><rect x="{w / 2 - 26}" y="{h / 2 - 34}" '
                f'width="52" height="66" fill="{fill}" stroke="#4a3a2a" stroke-width="1.5"/></g>')
    for k in range(5):
        line(svg, f"M{w / 2 - 16},{h / 2 - 20 + k * 10} L{w / 2 + 16 - (k % 2) * 8},{h / 2 - 20 + k * 10}", 2, "#5a4a38")


def gallery(svg, rnd, w, h):
    svg.rect(w / 2 - 38, h / 2 - 32, 76, 64, "#6a4a22", rx=3)
    svg.rect(w / 2 - 30, h / 2 - 24, 60, 48, "#2a2624")
    # a small dark figure lying in the picture
    svg.ellipse(w / 2 + 4, h / 2 + 10, 20, 5, "#0a0808")
    svg.ellipse(w / 2 - 16, h / 2 + 6, 6, 6, "#0a0808")
    svg.ellipse(w / 2 + 10, h / 2 - 10, 10, 8, "#8a1810", opacity=0.8)


def book(svg, rnd, w, h):
    cx, cy = w / 2, h / 2 + 6
    svg.path(f"M{cx},{cy - 26} Q{cx - 24},{cy - 34} {cx - 46},{cy - 26} L{cx - 46},{cy + 24} Q{cx - 24},{cy + 16} {cx},{cy + 24} Z",
             fill="#d8cab0", stroke="#4a3a2a", sw=1.5)
    svg.path(f"M{cx},{cy - 26} Q{cx + 24},{cy - 34} {cx + 46},{cy - 26} L{cx + 46},{cy + 24} Q{cx + 24},{cy + 16} {cx},{cy + 24} Z",
             fill="#cbbd9c", stroke="#4a3a2a", sw=1.5)
    for k, colour in enumerate(("#e8e4dc", "#1a1818", "#c8361e", "#27408b")):
        svg.ellipse(cx + 14 + (k % 2) * 16, cy - 12 + (k // 2) * 16, 6, 6, colour)
    for k in range(4):
        line(svg, f"M{cx - 38},{cy - 14 + k * 9} L{cx - 8},{cy - 14 + k * 9}", 1.6, "#6a5a48")


def news(svg, rnd, w, h):
    svg.rect(w / 2 - 40, h / 2 - 30, 80, 60, "#d0c4aa", stroke="#4a3a2a", sw=1.5)
    svg.rect(w / 2 - 32, h / 2 - 22, 30, 22, "#5a5048")
    for k in range(3):
        line(svg, f"M{w / 2 + 4},{h / 2 - 18 + k * 8} L{w / 2 + 32},{h / 2 - 18 + k * 8}", 2, "#5a4a38")
    for k in range(3):
        line(svg, f"M{w / 2 - 32},{h / 2 + 8 + k * 7} L{w / 2 + 32},{h / 2 + 8 + k * 7}", 2, "#5a4a38")


def language(svg, rnd, w, h):
    svg.path(f"M{w / 2 - 44},{h / 2 - 30} h56 q8,0 8,8 v28 q0,8 -8,8 h-34 l-14,12 v-12 h-8 q-8,0 -8,-8 v-28 q0,-8 8,-8 Z",
             fill="#cbbd9c", stroke="#4a3a2a", sw=1.5)
    svg.path(f"M{w / 2 - 4},{h / 2 - 14} h40 q8,0 8,8 v28 q0,8 -8,8 h-4 v12 l-14,-12 h-22 q-8,0 -8,-8 v-28 q0,-8 8,-8 Z",
             fill="#8a6a48", stroke="#2a1e14", sw=1.5)
    painted_text(svg, rnd, "serif_bold", "A", 26, w / 2 - 24, h / 2 - 2, "#3a2a1a", rough=0.5)
    painted_text(svg, rnd, "jp", "あ", 24, w / 2 + 16, h / 2 + 18, "#f0e6d2", rough=0.5)


def sound(svg, rnd, w, h):
    cx, cy = w / 2 - 14, h / 2
    svg.poly([(cx - 24, cy - 10), (cx - 10, cy - 10), (cx + 6, cy - 26), (cx + 6, cy + 26), (cx - 10, cy + 10), (cx - 24, cy + 10)],
             INK)
    for k in range(3):
        r = 14 + k * 11
        line(svg, f"M{cx + 10 + r * math.cos(-0.8):.1f},{cy + r * math.sin(-0.8):.1f} "
                  f"A{r},{r} 0 0 1 {cx + 10 + r * math.cos(0.8):.1f},{cy + r * math.sin(0.8):.1f}", 3, INK, 0.9 - k * 0.2)


def envelope(svg, rnd, w, h):
    x, y, ew, eh = w / 2 - 40, h / 2 - 26, 80, 52
    svg.rect(x, y, ew, eh, "#d4c6aa", stroke="#4a3a2a", sw=1.5)
    svg.path(f"M{x},{y} L{w / 2},{y + 30} L{x + ew},{y}", fill="#bcae92", stroke="#4a3a2a", sw=1.5)
    svg.ellipse(w / 2, y + 30, 7, 7, "#8a1810")


def share_pic(svg, rnd, w, h):
    pts = [(w / 2 - 26, h / 2), (w / 2 + 24, h / 2 - 24), (w / 2 + 24, h / 2 + 24)]
    line(svg, f"M{pts[1][0]},{pts[1][1]} L{pts[0][0]},{pts[0][1]} L{pts[2][0]},{pts[2][1]}", 4, DIM)
    for x, y in pts:
        svg.ellipse(x, y, 11, 11, INK, stroke="#4a3a2a", sw=1.5)


def quill(svg, rnd, w, h):
    cx, cy = w / 2, h / 2
    svg.path(f"M{cx - 30},{cy + 36} Q{cx - 4},{cy - 6} {cx + 34},{cy - 40} Q{cx + 20},{cy + 4} {cx - 24},{cy + 30} Z",
             fill="#e4dccb", stroke="#6a5a48", sw=1.2)
    line(svg, f"M{cx - 34},{cy + 40} L{cx + 30},{cy - 36}", 2, "#6a5a48")
    svg.ellipse(cx - 30, cy + 40, 10, 3, "#1a1414")


def diary(svg, rnd, w, h):
    x, y = w / 2 - 32, h / 2 - 38
    svg.rect(x, y, 64, 76, "#5a1e1a", rx=4, stroke="#2a0e0c", sw=1.5)
    svg.rect(x + 6, y + 4, 4, 68, "#3a120e")
    line(svg, f"M{x + 40},{y} L{x + 40},{y + 88}", 3, "#c8a060")
    svg.rect(x + 50, y + 30, 20, 18, "#b08a48", rx=2, stroke="#4a3418", sw=1.2)
    svg.ellipse(x + 60, y + 38, 2.5, 2.5, "#1a1008")


def note(svg, rnd, w, h):
    cx, cy = w / 2, h / 2
    svg.ellipse(cx - 20, cy + 24, 11, 8, INK, rot=-20)
    svg.ellipse(cx + 22, cy + 16, 11, 8, INK, rot=-20)
    line(svg, f"M{cx - 10},{cy + 22} L{cx - 10},{cy - 30} L{cx + 32},{cy - 38} L{cx + 32},{cy + 14}", 4)
    line(svg, f"M{cx - 10},{cy - 20} L{cx + 32},{cy - 28}", 4)


ICONS = {
    "begining": files, "gallary": gallery, "sketch": book, "topic": news, "lang": language, "sound": sound,
    "contact": envelope, "share": share_pic, "credit": quill, "complete": diary, "maou": note,
}


def credit_logo():
    rnd = random.Random(72)
    w, h = 360, 110
    svg = Svg(w, h)
    painted_text(svg, rnd, "serif", "CORVANE", 56, w / 2, 70, "#e4d8c2", glow="#f0d8a0", tracking=8)
    svg.path(f"M40,88 Q{w / 2},80 {w - 40},90", stroke="#a02818", sw=3, opacity=0.85)
    save(svg, "Credit/corvane")


def diary_page():
    """The girl's diary lying open: pale paper, a ribbon, a pressed flower."""
    rnd = random.Random(73)
    w, h = 520, 360
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#1a1210", rx=10)
    for side in (0, 1):
        x = 20 + side * (w / 2 - 20)
        svg.rect(x, 20, w / 2 - 20, h - 40, svg.linear([(0, "#efe6d2", 1), (1, "#cdbf9e", 1)], user=(0, 20, 0, h - 20)))
        for k in range(9):
            line(svg, f"M{x + 24},{60 + k * 28} L{x + w / 2 - 44 - rnd.uniform(0, 40):.1f},{60 + k * 28}", 1.6, "#8a7a64", 0.5)
    line(svg, f"M{w / 2},20 L{w / 2},{h - 20}", 3, "#8a7458", 0.7)
    line(svg, f"M{w / 2 + 8},20 Q{w / 2 + 30},{h / 2} {w / 2 + 12},{h + 10}", 5, "#8a1810")
    for k in range(5):
        a = k * 2 * math.pi / 5
        svg.ellipse(w * 0.78 + 16 * math.cos(a), h * 0.68 + 16 * math.sin(a), 11, 6, "#b0606a", opacity=0.7,
                    rot=math.degrees(a))
    svg.ellipse(w * 0.78, h * 0.68, 5, 5, "#c8a040")
    line(svg, f"M{w * 0.78},{h * 0.68 + 18} Q{w * 0.74},{h * 0.82} {w * 0.7},{h * 0.9}", 2, "#4a6a3a")
    vignette(svg, w, h, 0.5)
    save(svg, "Private/diary")


# The library's plates: (file, paint colour, what lies on the plate).
PIGMENTS = [
    ("lead_white", "#ece8de", "jar"), ("bone_black", "#161414", "bone"), ("vermilion", "#d0361e", "stone"),
    ("ultramarine", "#24408e", "stone"), ("gamboge", "#e0a81c", "tear"), ("madder", "#a02a3a", "root"),
    ("verdigris", "#3e9a88", "plate"), ("grey_underpainting", "#6e6a62", "canvas"),
]


def pigment_plate(seed, name, colour, thing):
    rnd = random.Random(seed)
    w, h = 480, 320
    svg = Svg(w, h)
    ground(svg, rnd, w, h, "#2a221c", count=120)
    # a heap of ground pigment and a muller's swatch beside it
    svg.ellipse(w * 0.34, h * 0.66, 92, 30, shade(colour, 0.6))
    svg.path(f"M{w * 0.34 - 90:.1f},{h * 0.66:.1f} Q{w * 0.34:.1f},{h * 0.66 - 110:.1f} {w * 0.34 + 90:.1f},{h * 0.66:.1f} Z",
             fill=svg.linear([(0, shade(colour, 1.2), 1), (1, shade(colour, 0.75), 1)], user=(0, h * 0.3, 0, h * 0.66)))
    strokes(svg, rnd, w * 0.2, h * 0.42, 120, 50, [shade(colour, 0.8), shade(colour, 1.25)], 40, 14, 3, opacity=0.5)
    svg.rect(w * 0.6, h * 0.2, w * 0.3, h * 0.56, shade(colour, 1.0), rx=3)
    strokes(svg, rnd, w * 0.6, h * 0.2, w * 0.3, h * 0.56, [shade(colour, 0.7), shade(colour, 1.3)], 60, 30, 6,
            angle=0.3, opacity=0.35)
    if thing == "bone":
        svg.path(f"M{w * 0.12:.1f},{h * 0.86:.1f} L{w * 0.5:.1f},{h * 0.8:.1f}", stroke="#d8d0be", sw=10)
        for x, y in ((w * 0.12, h * 0.86), (w * 0.5, h * 0.8)):
            svg.ellipse(x, y - 6, 8, 8, "#d8d0be")
            svg.ellipse(x, y + 6, 8, 8, "#d8d0be")
    elif thing == "jar":
        svg.rect(w * 0.08, h * 0.62, 44, 56, "#9a9a92", rx=6, opacity=0.9)
        svg.rect(w * 0.08 - 3, h * 0.6, 50, 10, "#5a4a38", rx=3)
    elif thing == "tear":
        svg.path(f"M{w * 0.14:.1f},{h * 0.6:.1f} Q{w * 0.1:.1f},{h * 0.78:.1f} {w * 0.14:.1f},{h * 0.8:.1f} "
                 f"Q{w * 0.18:.1f},{h * 0.78:.1f} {w * 0.14:.1f},{h * 0.6:.1f} Z", fill="#c88a10")
    elif thing == "root":
        svg.path(f"M{w * 0.05:.1f},{h * 0.82:.1f} Q{w * 0.2:.1f},{h * 0.72:.1f} {w * 0.3:.1f},{h * 0.9:.1f}", stroke="#6a2418", sw=7)
    elif thing == "plate":
        svg.ellipse(w * 0.14, h * 0.82, 40, 12, "#8a5a30", stroke="#3e9a88", sw=4)
    elif thing == "canvas":
        svg.rect(w * 0.05, h * 0.62, 70, 56, "#8a8478", stroke="#3a3028", sw=3)
    else:
        svg.poly([(w * 0.08, h * 0.86), (w * 0.14, h * 0.74), (w * 0.22, h * 0.78), (w * 0.2, h * 0.9)], shade(colour, 0.8))
    vignette(svg, w, h, 0.7)
    save(svg, "Library/" + name)


def main():
    cell_back()
    for name, draw in ICONS.items():
        icon(name, draw)
    credit_logo()
    diary_page()
    for k, (name, colour, thing) in enumerate(PIGMENTS):
        pigment_plate(800 + k, name, colour, thing)


if __name__ == "__main__":
    main()

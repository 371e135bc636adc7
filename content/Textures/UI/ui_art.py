#!/usr/bin/env python3
"""Draws the main scene's interface as SVG files beside this script (Textures/UI/...): the message
panel and the speech balloons, the cursor, the buttons and room arrows, the header, the phone in its
five looks, the title card's line, the dialog panel, the mist of a far turn, the soul-damage overlay,
the birdcages of the effect layer, the tap spark, and the drawing's brush, drag hint and colour
wheel (the wheel, a blob of paint per segment, the ring on the chosen one, the life drop), the life heart, the
inventory row's mount, the cancel cross and the shade behind a title card. Dark wood, old gilt and paper, like the house.
Run it again after changing a drawing; the output is deterministic.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "House"))
from house_art import Svg, shade, speckles, blotches  # noqa: E402

GILT = "#c8a868"
INK = "#1a1210"


def save(svg, name):
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg.text())


def gilt_border(svg, x, y, w, h, r, width=3, opacity=0.9):
    svg.rect(x, y, w, h, "none", rx=r, stroke=shade(GILT, 0.55), sw=width + 2, opacity=opacity)
    svg.rect(x + 1, y + 1, w - 2, h - 2, "none", rx=r, stroke=GILT, sw=width, opacity=opacity)


def corner_flourish(svg, cx, cy, sx, sy):
    """A small scroll in a corner, mirrored by (sx, sy)."""
    d = (f"M{cx},{cy + 26 * sy} Q{cx},{cy} {cx + 26 * sx},{cy} M{cx + 8 * sx},{cy + 8 * sy} "
         f"Q{cx + 18 * sx},{cy + 4 * sy} {cx + 16 * sx},{cy + 14 * sy} Q{cx + 14 * sx},{cy + 22 * sy} {cx + 6 * sx},{cy + 18 * sy}")
    svg.path(d, stroke=GILT, sw=2.4, opacity=0.85)


def message_panel():
    rnd = random.Random(1)
    w, h = 640, 300
    svg = Svg(w, h)
    svg.rect(8, 8, w - 16, h - 16, svg.linear([(0, "#2a1e18", 0.94), (1, "#120c0a", 0.97)]), rx=14)
    blotches(svg, rnd, 20, 20, w - 40, h - 40, ["#3a2a20", "#0a0606"], 10, 40, 140, 0.35)
    speckles(svg, rnd, 20, 20, w - 40, h - 40, "#6a5040", 120, 1.2, 0.25)
    gilt_border(svg, 8, 8, w - 16, h - 16, 14)
    svg.rect(20, 20, w - 40, h - 40, "none", rx=8, stroke=shade(GILT, 0.6), sw=1, opacity=0.6)
    for cx, cy, sx, sy in ((26, 26, 1, 1), (w - 26, 26, -1, 1), (26, h - 26, 1, -1), (w - 26, h - 26, -1, -1)):
        corner_flourish(svg, cx, cy, sx, sy)
    save(svg, "msg_panel")


def balloon(name, old):
    """A speech balloon with its tail pointing down to the speaker: soft paper for the girl, yellowed
    parchment with straight edges and a ruled border for the old man. Both take dark ink."""
    rnd = random.Random(2 if old else 3)
    w, h = 420, 220
    svg = Svg(w, h)
    body_h = h - 50
    if old:
        fill = svg.linear([(0, "#d8c8a0", 0.97), (1, "#a8926a", 0.97)])
        svg.path(f"M14,10 L{w - 14},10 L{w - 8},{body_h} L{w / 2 + 26},{body_h} L{w / 2 - 6},{h - 6} L{w / 2 - 10},{body_h} "
                 f"L8,{body_h} Z", fill=fill, stroke="#3a2a1a", sw=3)
        svg.path(f"M26,22 L{w - 26},22 L{w - 22},{body_h - 12} L22,{body_h - 12} Z", stroke="#5a4028", sw=1, opacity=0.6)
        speckles(svg, rnd, 20, 20, w - 40, body_h - 30, "#5a4028", 90, 1.4, 0.3)
    else:
        fill = svg.linear([(0, "#fbf6ec", 0.97), (1, "#e6dcc8", 0.97)])
        svg.path(f"M40,8 L{w - 40},8 Q{w - 6},8 {w - 6},44 L{w - 6},{body_h - 36} Q{w - 6},{body_h} {w - 40},{body_h} "
                 f"L{w / 2 + 24},{body_h} Q{w / 2 + 4},{h - 20} {w / 2 - 14},{h - 6} Q{w / 2 - 2},{body_h + 18} {w / 2 - 12},{body_h} "
                 f"L40,{body_h} Q6,{body_h} 6,{body_h - 36} L6,44 Q6,8 40,8 Z", fill=fill, stroke="#8a7a66", sw=3)
        blotches(svg, rnd, 30, 20, w - 60, body_h - 40, ["#d8c8a8"], 4, 20, 60, 0.25)
    save(svg, name)


def cursor():
    w, h = 40, 40
    svg = Svg(w, h)
    svg.poly([(8, 10), (32, 10), (20, 32)], svg.linear([(0, "#f4e8c8", 1), (1, GILT, 1)]), stroke=shade(GILT, 0.5), sw=1.5)
    save(svg, "cursor")


def button():
    rnd = random.Random(4)
    w, h = 200, 84
    svg = Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, svg.linear([(0, "#4a3222", 0.96), (0.5, "#2e1e14", 0.97), (1, "#1a100a", 0.98)]), rx=12)
    for _ in range(6):
        y = rnd.uniform(12, h - 12)
        svg.path(f"M12,{y:.0f} Q{w / 2},{y + rnd.uniform(-4, 4):.0f} {w - 12},{y:.0f}", stroke="#5a4030", sw=1, opacity=0.5)
    gilt_border(svg, 4, 4, w - 8, h - 8, 12, 2)
    save(svg, "button")


def arrow(name, right):
    w, h = 72, 140
    svg = Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, "#120c0a", opacity=0.55, rx=18)
    x0, x1 = (24, 50) if right else (48, 22)
    svg.path(f"M{x0},30 L{x1},70 L{x0},110", stroke=GILT, sw=7)
    svg.path(f"M{x0},30 L{x1},70 L{x0},110", stroke="#f4e8c8", sw=2, opacity=0.7)
    save(svg, name)


def header():
    w, h = 640, 90
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#0a0606", 0.95), (0.8, "#1a120e", 0.8), (1, "#1a120e", 0)]))
    svg.rect(24, h - 20, w - 48, 2, GILT, opacity=0.7)
    svg.ellipse(w / 2, h - 19, 6, 6, GILT, opacity=0.9)
    save(svg, "header")


def phone(name, screen, glitch=None):
    """The phone the buyer writes to: a dark handset, its screen lit in one of its looks."""
    rnd = random.Random(len(name) * 7 + len(screen))
    w, h = 360, 640
    svg = Svg(w, h)
    svg.rect(10, 10, w - 20, h - 20, svg.linear([(0, "#2a2a2e", 1), (1, "#0e0e12", 1)]), rx=44)
    svg.rect(10, 10, w - 20, h - 20, "none", rx=44, stroke="#5a5a62", sw=3)
    sx, sy, sw_, sh = 30, 70, w - 60, h - 150
    svg.rect(sx, sy, sw_, sh, svg.linear([(0, shade(screen, 1.2), 1), (1, shade(screen, 0.6), 1)]), rx=8)
    if screen != "#050505":
        for k in range(4):  # message bubbles
            right = k % 2 == 1
            bw = rnd.uniform(120, 220)
            bx = sx + sw_ - bw - 16 if right else sx + 16
            by = sy + 30 + k * 90
            svg.rect(bx, by, bw, 56, "#ffffff" if right else shade(screen, 1.5), opacity=0.75 if right else 0.55, rx=16)
            for line in range(2):
                svg.rect(bx + 14, by + 16 + line * 16, bw * rnd.uniform(0.4, 0.8), 6, "#3a3a44", opacity=0.5, rx=3)
    if glitch == "bug":
        for _ in range(14):
            y = rnd.uniform(sy, sy + sh - 10)
            svg.rect(sx, y, sw_, rnd.uniform(3, 14), rnd.choice(["#40ff90", "#ff40a0", "#000000"]), opacity=0.6)
        svg.path(f"M{sx + 40},{sy} L{sx + 90},{sy + 160} L{sx + 60},{sy + 240} L{sx + 140},{sy + sh}", stroke="#e8e8f0", sw=2, opacity=0.7)
    if glitch == "red":
        blotches(svg, rnd, sx, sy, sw_, sh, ["#600000", "#200000"], 8, 40, 120, 0.6)
    svg.ellipse(w / 2, 40, 30, 5, "#0a0a0a")
    svg.ellipse(w / 2, h - 42, 22, 22, "none", stroke="#4a4a52", sw=3)
    save(svg, name)


def dialog_panel():
    rnd = random.Random(5)
    w, h = 540, 620
    svg = Svg(w, h)
    svg.rect(6, 6, w - 12, h - 12, svg.linear([(0, "#2e221a", 0.97), (1, "#140e0a", 0.98)]), rx=16)
    blotches(svg, rnd, 20, 20, w - 40, h - 40, ["#3a2a20", "#0a0606"], 12, 40, 160, 0.3)
    gilt_border(svg, 6, 6, w - 12, h - 12, 16)
    for cx, cy, sx, sy in ((22, 22, 1, 1), (w - 22, 22, -1, 1), (22, h - 22, 1, -1), (w - 22, h - 22, -1, -1)):
        corner_flourish(svg, cx, cy, sx, sy)
    save(svg, "dialog_panel")


def title_line():
    w, h = 520, 16
    svg = Svg(w, h)
    svg.rect(0, 6, w, 4, svg.linear([(0, GILT, 0), (0.5, GILT, 1), (1, GILT, 0)], x1=0, y1=0, x2=1, y2=0))
    svg.ellipse(w / 2, 8, 6, 6, GILT)
    save(svg, "title_line")


def alert():
    w, h = 40, 40
    svg = Svg(w, h)
    svg.ellipse(20, 20, 19, 19, svg.radial([(0, "#ff6040", 0.6), (1, "#ff2010", 0)], 20, 20, 19))
    svg.ellipse(20, 20, 9, 9, "#e02a1a", stroke="#ffd0b0", sw=2)
    save(svg, "alert")


def mist():
    """Soft fog across the screen, drawn white: the controller tints it (black for the far turn)."""
    rnd = random.Random(6)
    w, h = 320, 568
    svg = Svg(w, h)
    # a band whose sides fade out, so the sweep never shows an edge
    svg.rect(0, 0, w, h, svg.linear([(0, "#ffffff", 0), (0.3, "#ffffff", 0.6), (0.7, "#ffffff", 0.6), (1, "#ffffff", 0)],
                                    x1=0, y1=0, x2=1, y2=0))
    for _ in range(40):
        r = rnd.uniform(50, 110)
        x, y = rnd.uniform(r, w - r), rnd.uniform(-40, h + 40)
        svg.ellipse(x, y, r, r * rnd.uniform(0.6, 1.0), svg.radial([(0, "#ffffff", 0.5), (1, "#ffffff", 0)], x, y, r))
    save(svg, "mist")


def soul_damage():
    """Red closing in from the edges of the screen, as when the soul is hurt."""
    w, h = 320, 568
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.radial([(0, "#600000", 0), (0.55, "#800808", 0.2), (1, "#b00000", 0.85)], w / 2, h / 2, h * 0.62))
    save(svg, "soul_damage")


def birdcage():
    """An old brass birdcage, its door hanging open."""
    w, h = 300, 420
    svg = Svg(w, h)
    brass = "#b89a58"
    svg.path(f"M{w / 2},18 L{w / 2},50", stroke=brass, sw=4)
    svg.ellipse(w / 2, 14, 12, 12, "none", stroke=brass, sw=4)
    svg.path(f"M40,150 Q40,50 {w / 2},50 Q{w - 40},50 {w - 40},150", stroke=brass, sw=6)
    for k in range(9):
        x = 40 + k * (w - 80) / 8
        top = 150 - 80 * (1 - ((x - w / 2) / (w / 2 - 40)) ** 2) ** 0.5
        svg.path(f"M{x:.1f},{top:.1f} L{x:.1f},{h - 50}", stroke=brass, sw=3, opacity=0.9)
    svg.rect(28, h - 56, w - 56, 24, shade(brass, 0.6), rx=4)
    svg.rect(34, 200, w - 68, 4, brass, opacity=0.8)
    svg.path(f"M{w - 110},{h - 150} L{w - 30},{h - 190} L{w - 30},{h - 100} L{w - 110},{h - 60} Z", stroke=brass, sw=3)
    save(svg, "birdcage")


def tap_spark():
    w, h = 64, 64
    svg = Svg(w, h)
    svg.ellipse(32, 32, 31, 31, svg.radial([(0, "#fff4d8", 1), (0.3, "#ffd890", 0.6), (1, "#ffb060", 0)], 32, 32, 31))
    save(svg, "tap_spark")


def brush():
    """The painter's brush, tip up: the controller tints it with the chosen colour."""
    w, h = 150, 150
    svg = Svg(w, h)
    svg.ellipse(w / 2, h / 2, 70, 70, "#120c0a", opacity=0.6, stroke=GILT, sw=3)
    svg.group(f"rotate(-40 {w / 2} {h / 2})", lambda: (
        svg.rect(w / 2 - 7, 62, 14, 70, svg.linear([(0, "#6a4a2a", 1), (1, "#3a2614", 1)], x1=0, y1=0, x2=1, y2=0), rx=5),
        svg.rect(w / 2 - 9, 50, 18, 16, "#b8b0a0"),
        svg.path(f"M{w / 2 - 9},52 Q{w / 2 - 12},30 {w / 2},14 Q{w / 2 + 12},30 {w / 2 + 9},52 Z", fill="#f4eee4")))
    save(svg, "brush")


def guide_drag():
    """The hint for a first drawing: a finger drawing an arc up from the inventory into the picture."""
    w, h = 260, 130
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#120c0a", opacity=0.55, rx=20)
    svg.path(f"M50,{h - 30} Q{w / 2},10 {w - 60},30", stroke="#f4e8c8", sw=5, opacity=0.9)
    svg.poly([(w - 60, 30), (w - 84, 22), (w - 74, 46)], "#f4e8c8")
    svg.ellipse(50, h - 30, 16, 16, "#f4e8c8", opacity=0.8)
    save(svg, "guide_drag")


def roulette_wheel():
    w = h = 340
    svg = Svg(w, h)
    svg.ellipse(w / 2, h / 2, 168, 168, svg.radial([(0, "#3a2a1e", 0.95), (1, "#140c08", 0.97)], w / 2, h / 2, 168),
                stroke=GILT, sw=4)
    for k in range(8):
        svg.group(f"rotate({22.5 + 45 * k} {w / 2} {h / 2})", lambda: svg.rect(w / 2 - 1, 14, 2, 60, GILT, opacity=0.6))
    svg.ellipse(w / 2, h / 2, 40, 40, "#1a120e", stroke=GILT, sw=2)
    save(svg, "roulette_wheel")


def paint_blob():
    """A dab of oil paint, drawn white so that the wheel can tint it with a palette colour."""
    rnd = random.Random(7)
    w = h = 84
    svg = Svg(w, h)
    pts = []
    for k in range(12):
        a = k / 12 * 6.2832
        r = rnd.uniform(30, 38)
        pts.append((w / 2 + r * math.cos(a), h / 2 + r * math.sin(a)))
    svg.poly(pts, svg.radial([(0, "#ffffff", 1), (1, "#d8d8d8", 1)], w * 0.42, h * 0.4, 40))
    svg.ellipse(w * 0.4, h * 0.36, 9, 6, "#ffffff", opacity=0.8)
    save(svg, "paint_blob")


def select_ring():
    w = h = 110
    svg = Svg(w, h)
    svg.ellipse(w / 2, h / 2, 50, 50, "none", stroke="#f4e8c8", sw=6)
    svg.ellipse(w / 2, h / 2, 50, 50, "none", stroke=GILT, sw=2)
    save(svg, "select_ring")


def color_life():
    """The life a colour costs: a drop of paint in the wheel's middle."""
    w = h = 64
    svg = Svg(w, h)
    svg.path("M32,6 Q50,30 50,40 A18,18 0 1 1 14,40 Q14,30 32,6 Z", fill=svg.radial([(0, "#ff8a70", 1), (1, "#a01810", 1)], 26, 34, 30))
    svg.ellipse(26, 38, 5, 7, "#ffffff", opacity=0.6)
    save(svg, "color_life")


def heart():
    """One life: a small red heart in a gilt rim, the shape of the life hearts of the status panel."""
    w = h = 56
    svg = Svg(w, h)
    d = "M28,50 C6,34 2,22 8,13 C14,4 26,6 28,16 C30,6 42,4 48,13 C54,22 50,34 28,50 Z"
    svg.path(d, fill=svg.radial([(0, "#ff7060", 1), (0.6, "#b81c14", 1), (1, "#5a0806", 1)], 20, 18, 34), stroke=GILT, sw=2.5)
    svg.ellipse(18, 17, 5, 3.5, "#ffffff", opacity=0.55, rot=-30)
    save(svg, "heart")


def item_slot():
    """The frame of one inventory row: a small dark mount with a gilt edge for the item's sketch."""
    w = h = 120
    svg = Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, svg.linear([(0, "#e8dcc4", 0.96), (1, "#b8a888", 0.96)]), rx=10)
    gilt_border(svg, 4, 4, w - 8, h - 8, 10, 2)
    save(svg, "item_slot")


def cancel_mark():
    """The cancel button of the colour choice: a cross of two brush strokes."""
    w = h = 84
    svg = Svg(w, h)
    svg.ellipse(w / 2, h / 2, 38, 38, "#120c0a", opacity=0.7, stroke=GILT, sw=3)
    svg.path("M26,26 L58,58 M58,26 L26,58", stroke="#f4e8c8", sw=7)
    save(svg, "cancel_mark")


def title_band():
    """The shade behind a drawing's title card: dark in the middle, fading out at every side."""
    w, h = 560, 220
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#0a0606", 0), (0.25, "#0a0606", 0.75), (0.75, "#0a0606", 0.75), (1, "#0a0606", 0)],
                                    x1=0, y1=0, x2=1, y2=0))
    save(svg, "title_band")


if __name__ == "__main__":
    message_panel()
    balloon("balloon_girl", old=False)
    balloon("balloon_old", old=True)
    cursor()
    button()
    arrow("arrow_left", right=False)
    arrow("arrow_right", right=True)
    header()
    phone("phone_normal", "#20304a")
    phone("phone_bug", "#20304a", glitch="bug")
    phone("phone_red", "#5a0a0a", glitch="red")
    phone("phone_black", "#050505")
    phone("phone_blue", "#2a5a9a")
    dialog_panel()
    title_line()
    alert()
    mist()
    soul_damage()
    birdcage()
    tap_spark()
    brush()
    guide_drag()
    roulette_wheel()
    paint_blob()
    select_ring()
    color_life()
    heart()
    item_slot()
    cancel_mark()
    title_band()

#!/usr/bin/python3
"""Draws the pictures of the collection screens: the phone's body, the cover of a dead end not yet
found, and one history picture per row of the chapter index (Textures/History/dayDD-0R, the day's
thing in the manner of the day cards). Deterministic: every drawing has its own seeded random
source. The drawing helpers are the front screens' (../Front/front_art.py).
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURES = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(TEXTURES, "Front"))
sys.path.insert(0, os.path.join(TEXTURES, "House"))
from front_art import (ROUND_MOODS, cloth_over, glow, ground, motif, painted_text, save, strokes,  # noqa: E402
                       vignette)
from house_art import Svg, shade  # noqa: E402

# The chapters of the index table: (day, round).
CHAPTERS = [(0, 1), (1, 1), (1, 2)]


def phone_frame():
    """A worn phone held close: a dark body with rounded corners, the screen left open."""
    rnd = random.Random(61)
    w, h = 600, 1040
    sx, sy, sw, sh = 34, 96, w - 68, h - 200
    svg = Svg(w, h)
    body = (f"M40,0 H{w - 40} Q{w},0 {w},40 V{h - 40} Q{w},{h} {w - 40},{h} H40 Q0,{h} 0,{h - 40} V40 Q0,0 40,0 Z "
            f"M{sx + 8},{sy} H{sx + sw - 8} Q{sx + sw},{sy} {sx + sw},{sy + 8} V{sy + sh - 8} "
            f"Q{sx + sw},{sy + sh} {sx + sw - 8},{sy + sh} H{sx + 8} Q{sx},{sy + sh} {sx},{sy + sh - 8} V{sy + 8} "
            f"Q{sx},{sy} {sx + 8},{sy} Z")
    svg.add(f'<path d="{body}" fill-rule="evenodd" fill="#141212"/>')
    svg.add(f'<path d="{body}" fill-rule="evenodd" fill="none" stroke="#3a3430" stroke-width="3"/>')
    for _ in range(40):
        x, y = rnd.uniform(10, w - 10), rnd.choice([rnd.uniform(8, sy - 8), rnd.uniform(sy + sh + 8, h - 8)])
        svg.path(f"M{x:.1f},{y:.1f} l{rnd.uniform(-14, 14):.1f},{rnd.uniform(-2, 2):.1f}", stroke="#4a4440",
                 sw=rnd.uniform(0.5, 1.4), opacity=rnd.uniform(0.2, 0.5))
    svg.rect(w / 2 - 50, 44, 100, 10, "#050505", rx=5)
    svg.ellipse(w / 2, h - 52, 28, 28, "none", stroke="#3a3430", sw=3)
    save(svg, "Collection/phone_frame")


def cell_cover():
    """A dead end not yet found: the picture hidden under a grey sheet, a question in the middle."""
    rnd = random.Random(62)
    w, h = 176, 132
    svg = Svg(w, h)
    ground(svg, rnd, w, h, "#1e1a18", count=40)
    cloth_over(svg, rnd, 4, 2, w - 8, h - 10, colour="#4a4640")
    painted_text(svg, rnd, "serif_bold", "?", 64, w / 2, h * 0.72, "#c8bca8")
    save(svg, "Collection/cell_cover")


def history_picture(seed, day, round_no):
    """The chapter's thing, small and lit, as on its day card; the arrival shows the covered picture."""
    rnd = random.Random(seed)
    mood = ROUND_MOODS[round_no]
    w, h = 320, 240
    svg = Svg(w, h)
    ground(svg, rnd, w, h, mood["base"], light=(w / 2, h * 0.45, 120, mood["accent"], 0.18), count=90)
    cx, cy, r = w / 2, h * 0.46, 80
    glow(svg, cx, cy, r * 1.5, mood["accent"], 0.16)
    if day == 0:
        svg.rect(cx - 60, cy - 70, 120, 150, shade("#4a3020", 0.7))
        cloth_over(svg, rnd, cx - 72, cy - 80, 144, 150)
    else:
        motif(svg, rnd, day, cx, cy, r, mood)
    strokes(svg, rnd, 0, 0, w, h, [shade(mood["base"], 1.6), shade(mood["base"], 0.6)], 60, 30, 3, opacity=0.15)
    if mood["wash"]:
        svg.rect(0, 0, w, h, mood["wash"][0], opacity=mood["wash"][1])
    vignette(svg, w, h, 0.8)
    save(svg, f"History/day{day:02d}-{round_no:02d}")


def main():
    phone_frame()
    cell_cover()
    for k, (day, round_no) in enumerate(CHAPTERS):
        history_picture(700 + k, day, round_no)


if __name__ == "__main__":
    main()

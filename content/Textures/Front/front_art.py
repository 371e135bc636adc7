#!/usr/bin/python3
"""Draws the pictures of the screens around the play: the title pictures and logos, the splash,
the day cards, the dead-end pictures, the story pictures and the small pieces of the front screens
(brush-stroke buttons, frames, panels). Each lands as an SVG in its folder under Textures/
(Title, Splash, Day, Dead, Story, Front). Run it again after changing a drawing; the output is
deterministic (every drawing has its own seeded random source).

Letters are glyph outlines taken from the system fonts the game already uses (python3-fonttools
reads them), so no SVG here needs a font. The SVG writer and the surface helpers are the house
art's (../House/house_art.py).
"""
import math
import os
import random
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURES = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(TEXTURES, "House"))
from house_art import Svg, blotches, crack, mix, shade, speckles, wood  # noqa: E402

W, H = 640, 1136  # the portrait screen


def save(svg, relpath):
    path = os.path.join(TEXTURES, relpath + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())


# ---------------------------------------------------------------------------------------------
# Letters


FONTS = {
    "serif": "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "serif_bold": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "jp": "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
    "jp_light": "/usr/share/fonts/opentype/mplus/Mplus1-Light.otf",
    "ko": "/usr/share/fonts/truetype/nanum/NanumMyeongjoBold.ttf",
}
_fonts = {}


def font(kind):
    if kind not in _fonts:
        _fonts[kind] = TTFont(FONTS[kind])
    return _fonts[kind]


def text_width(kind, text, size, tracking=0.0):
    f = font(kind)
    scale = size / f["head"].unitsPerEm
    cmap, hmtx = f.getBestCmap(), f["hmtx"]
    return sum(hmtx[cmap[ord(c)]][0] * scale + tracking for c in text) - tracking


def text_path(kind, text, size, x, baseline, tracking=0.0, anchor="middle", slant=0.0):
    """The outline of `text` as path data, `size` pixels to the em, on `baseline`."""
    f = font(kind)
    glyphs = f.getGlyphSet()
    cmap, hmtx = f.getBestCmap(), f["hmtx"]
    scale = size / f["head"].unitsPerEm
    if anchor == "middle":
        x -= text_width(kind, text, size, tracking) / 2
    pen = SVGPathPen(glyphs)
    for c in text:
        name = cmap[ord(c)]
        # y flips: font units grow upwards, the picture's downwards; `slant` leans the letters.
        glyphs[name].draw(TransformPen(pen, (scale, 0, -slant * scale, -scale, x, baseline)))
        x += hmtx[name][0] * scale + tracking
    return pen.getCommands()


def painted_text(svg, rnd, kind, text, size, x, baseline, ink, glow=None, tracking=0.0, slant=0.0, rough=1.0):
    """Letters laid on like paint: a soft halo, a dark undercoat offset a little, the ink in a
    vertical gradient, and a few dry-brush passes slightly off register."""
    d = text_path(kind, text, size, x, baseline, tracking, slant=slant)
    if glow:
        for k, o in ((10, 0.05), (6, 0.08), (3, 0.12)):
            svg.path(d, fill="none", stroke=glow, sw=k * size / 60, opacity=o)
    svg.add(f'<g transform="translate(3,4)"><path d="{d}" fill="#000000" opacity="0.55"/></g>')
    top, bottom = baseline - size * 0.8, baseline + size * 0.1
    fill = svg.linear([(0, shade(ink, 1.25), 1), (0.55, ink, 1), (1, shade(ink, 0.6), 1)],
                      user=(0, top, 0, bottom))
    svg.path(d, fill=fill)
    for _ in range(int(3 * rough)):
        dx, dy = rnd.uniform(-1.6, 1.6), rnd.uniform(-1.2, 1.2)
        svg.add(f'<g transform="translate({dx:.1f},{dy:.1f})"><path d="{d}" fill="{shade(ink, rnd.uniform(0.7, 1.3))}" '
                f'opacity="{rnd.uniform(0.08, 0.2):.3f}"/></g>')


# ---------------------------------------------------------------------------------------------
# Paint


def strokes(svg, rnd, x, y, w, h, colours, count, length, width, angle=0.0, spread=0.5, opacity=0.25):
    """Short curved brush strokes scattered over an area: the visible texture of oil paint."""
    for _ in range(count):
        sx, sy = x + rnd.uniform(0, w), y + rnd.uniform(0, h)
        a = angle + rnd.uniform(-spread, spread)
        ln = length * rnd.uniform(0.5, 1.3)
        bend = rnd.uniform(-0.3, 0.3) * ln
        ex, ey = sx + ln * math.cos(a), sy + ln * math.sin(a)
        mx, my = (sx + ex) / 2 - bend * math.sin(a), (sy + ey) / 2 + bend * math.cos(a)
        svg.path(f"M{sx:.1f},{sy:.1f} Q{mx:.1f},{my:.1f} {ex:.1f},{ey:.1f}", stroke=rnd.choice(colours),
                 sw=width * rnd.uniform(0.5, 1.4), opacity=opacity * rnd.uniform(0.4, 1))


def glow(svg, cx, cy, r, colour, opacity, squash=1.0):
    svg.ellipse(cx, cy, r, r * squash, svg.radial([(0, colour, opacity), (0.45, colour, opacity * 0.4), (1, colour, 0)],
                                                  cx, cy, r))


def vignette(svg, w, h, strength=0.85, cx=None, cy=None):
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    r = math.hypot(w, h) * 0.62
    svg.rect(0, 0, w, h, svg.radial([(0, "#000000", 0), (0.55, "#000000", strength * 0.25), (1, "#000000", strength)],
                                    cx, cy, r))


def ground(svg, rnd, w, h, base, light=None, count=260):
    """A dark painted ground: a tonal wash, soft stains, brush texture and a little grit."""
    svg.rect(0, 0, w, h, svg.linear([(0, shade(base, 0.75), 1), (0.5, base, 1), (1, shade(base, 0.55), 1)]))
    blotches(svg, rnd, 0, 0, w, h, [shade(base, 0.55), shade(base, 1.25), mix(base, "#3a2a1a", 0.4)], 18,
             w * 0.08, w * 0.4, 0.45)
    strokes(svg, rnd, 0, 0, w, h, [shade(base, 0.75), shade(base, 1.15), shade(base, 1.3)], count, w * 0.06, w * 0.028,
            angle=rnd.uniform(-0.6, 0.6), spread=0.5, opacity=0.1)
    if light:
        glow(svg, *light)
    speckles(svg, rnd, 0, 0, w, h, shade(base, 0.4), int(w * h / 2600), 1.6, 0.3)


# ---------------------------------------------------------------------------------------------
# Figures and things shared by several pictures


def easel_with_picture(svg, rnd, cx, top, cw, ch, wood_c, inside, girl=None, covered=False):
    """A studio easel holding a framed canvas; `inside` paints the canvas, `girl` (a colour set)
    seats the painted girl in it, `covered` drapes a cloth over it."""
    legs = [(cx - cw * 0.55, top + ch * 2.1), (cx + cw * 0.55, top + ch * 2.1), (cx, top + ch * 1.95)]
    for lx, ly in legs:
        svg.path(f"M{cx:.1f},{top - ch * 0.2:.1f} L{lx:.1f},{ly:.1f}", stroke=shade(wood_c, 0.6), sw=cw * 0.05)
        svg.path(f"M{cx:.1f},{top - ch * 0.2:.1f} L{lx:.1f},{ly:.1f}", stroke=shade(wood_c, 1.1), sw=cw * 0.015,
                 opacity=0.6)
    svg.rect(cx - cw * 0.6, top + ch * 1.03, cw * 1.2, ch * 0.05, shade(wood_c, 0.8))
    x, y = cx - cw / 2, top
    # frame
    svg.rect(x - cw * 0.06, y - cw * 0.06, cw * 1.12, ch + cw * 0.12, shade(wood_c, 0.7))
    svg.rect(x - cw * 0.06, y - cw * 0.06, cw * 1.12, cw * 0.02, shade(wood_c, 1.5), opacity=0.5)
    svg.rect(x - cw * 0.02, y - cw * 0.02, cw * 1.04, ch + cw * 0.04, shade(wood_c, 0.4))
    inside(svg, rnd, x, y, cw, ch)
    if girl:
        painted_girl(svg, rnd, cx, y + ch * 0.3, cw * 0.55, girl)
    if covered:
        cloth_over(svg, rnd, x - cw * 0.1, y - cw * 0.1, cw * 1.2, ch * 1.1)


def cloth_over(svg, rnd, x, y, w, h, colour="#6e665a"):
    folds = 7
    pts = [(x, y + h * 0.05)]
    for i in range(folds + 1):
        pts.append((x + w * i / folds, y + rnd.uniform(-0.02, 0.04) * h))
    d = "M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts)
    d += f" L{x + w * 1.04:.1f},{y + h * 1.08:.1f}"
    for i in range(folds, -1, -1):
        d += f" Q{x + w * (i + 0.5) / folds:.1f},{y + h * (1.14 + rnd.uniform(-0.03, 0.05)):.1f} " \
             f"{x + w * i / folds - w * 0.02:.1f},{y + h * (1.08 + rnd.uniform(-0.02, 0.04)):.1f}"
    d += " Z"
    svg.path(d, fill=svg.linear([(0, shade(colour, 1.0), 1), (0.55, shade(colour, 0.7), 1), (1, shade(colour, 0.32), 1)],
                                user=(x, y, x + w * 0.35, y + h)))
    # the light comes from the window, upper left: the far side of the cloth falls into shadow
    svg.path(d, fill=svg.linear([(0, "#000000", 0), (0.6, "#000000", 0.1), (1, "#000000", 0.55)], user=(x, y, x + w, y)))
    for i in range(1, folds):
        fx = x + w * i / folds + rnd.uniform(-8, 8)
        svg.path(f"M{fx:.1f},{y + h * 0.05:.1f} Q{fx + rnd.uniform(-20, 20):.1f},{y + h * 0.6:.1f} "
                 f"{fx + rnd.uniform(-10, 10):.1f},{y + h * 1.1:.1f}", stroke=shade(colour, 0.5), sw=w * 0.03,
                 opacity=0.35)
        svg.path(f"M{fx + 6:.1f},{y + h * 0.08:.1f} Q{fx + rnd.uniform(-14, 14):.1f},{y + h * 0.6:.1f} "
                 f"{fx + 4:.1f},{y + h * 1.05:.1f}", stroke=shade(colour, 1.3), sw=w * 0.012, opacity=0.3)


def painted_girl(svg, rnd, cx, top, s, colours):
    """The girl of the picture, seated, seen from the front: hair, face, shoulders, dress.
    `colours` = (skin, hair, dress, eyes); soft edges come from layered copies."""
    skin, hair, dress, eyes = colours
    # dress and shoulders
    d = (f"M{cx - s * 0.55:.1f},{top + s * 1.6:.1f} Q{cx - s * 0.5:.1f},{top + s * 0.75:.1f} {cx:.1f},{top + s * 0.7:.1f} "
         f"Q{cx + s * 0.5:.1f},{top + s * 0.75:.1f} {cx + s * 0.55:.1f},{top + s * 1.6:.1f} Z")
    for k, o in ((1.06, 0.25), (1.0, 1)):
        svg.add(f'<g transform="translate({cx:.1f},{top + s:.1f}) scale({k}) translate({-cx:.1f},{-(top + s):.1f})">'
                f'<path d="{d}" fill="{dress}" opacity="{o}"/></g>')
    svg.path(f"M{cx - s * 0.12:.1f},{top + s * 0.74:.1f} L{cx:.1f},{top + s * 0.95:.1f} L{cx + s * 0.12:.1f},{top + s * 0.74:.1f}",
             stroke=shade(dress, 1.5), sw=s * 0.03, opacity=0.6)
    # neck
    svg.rect(cx - s * 0.07, top + s * 0.45, s * 0.14, s * 0.3, shade(skin, 0.8))
    # long hair behind the shoulders, falling in two curtains
    for side in (-1, 1):
        svg.path(f"M{cx:.1f},{top - s * 0.04:.1f} Q{cx + side * s * 0.34:.1f},{top - s * 0.02:.1f} {cx + side * s * 0.31:.1f},{top + s * 0.35:.1f} "
                 f"Q{cx + side * s * 0.33:.1f},{top + s * 0.7:.1f} {cx + side * s * 0.4:.1f},{top + s * 0.95:.1f} "
                 f"L{cx + side * s * 0.16:.1f},{top + s * 0.9:.1f} Q{cx + side * s * 0.2:.1f},{top + s * 0.5:.1f} {cx:.1f},{top + s * 0.3:.1f} Z",
                 fill=hair)
    # face: a soft oval, a little shadow under the chin, faint cheeks
    svg.ellipse(cx, top + s * 0.3, s * 0.2, s * 0.25, svg.radial([(0, shade(skin, 1.08), 1), (1, shade(skin, 0.8), 1)],
                                                                cx - s * 0.05, top + s * 0.25, s * 0.3))
    svg.ellipse(cx, top + s * 0.52, s * 0.1, s * 0.03, shade(skin, 0.6), opacity=0.4)
    for side in (-1, 1):
        svg.ellipse(cx + side * s * 0.11, top + s * 0.39, s * 0.04, s * 0.025, "#c87870", opacity=0.18)
    # hair over the brow, parted in the middle, with a few strands
    for side in (-1, 1):
        svg.path(f"M{cx:.1f},{top - s * 0.04:.1f} Q{cx + side * s * 0.22:.1f},{top - s * 0.03:.1f} {cx + side * s * 0.24:.1f},{top + s * 0.3:.1f} "
                 f"Q{cx + side * s * 0.17:.1f},{top + s * 0.12:.1f} {cx + side * s * 0.03:.1f},{top + s * 0.1:.1f} Z", fill=hair)
    for _ in range(10):
        side = rnd.choice((-1, 1))
        sx = cx + side * s * rnd.uniform(0.03, 0.2)
        svg.path(f"M{sx:.1f},{top:.1f} Q{sx + side * s * 0.12:.1f},{top + s * 0.3:.1f} {sx + side * s * rnd.uniform(0.15, 0.3):.1f},"
                 f"{top + s * rnd.uniform(0.6, 0.9):.1f}", stroke=shade(hair, rnd.choice((0.6, 1.5))), sw=s * 0.008,
                 opacity=0.5)
    for side in (-1, 1):
        svg.ellipse(cx + side * s * 0.085, top + s * 0.31, s * 0.035, s * 0.022, eyes)
        svg.ellipse(cx + side * s * 0.085, top + s * 0.31, s * 0.012, s * 0.012, "#080606", opacity=0.8)
    svg.path(f"M{cx - s * 0.035:.1f},{top + s * 0.44:.1f} Q{cx:.1f},{top + s * 0.455:.1f} {cx + s * 0.035:.1f},{top + s * 0.44:.1f}",
             stroke="#8a4a48", sw=s * 0.014, opacity=0.8)
    for side in (-1, 1):
        svg.path(f"M{cx + side * s * 0.05:.1f},{top + s * 0.26:.1f} Q{cx + side * s * 0.085:.1f},{top + s * 0.245:.1f} "
                 f"{cx + side * s * 0.12:.1f},{top + s * 0.26:.1f}", stroke=shade(hair, 0.8), sw=s * 0.01, opacity=0.7)
    strokes(svg, rnd, cx - s * 0.5, top, s, s * 1.5, [shade(dress, 1.3), shade(hair, 1.4)], 30, s * 0.12, s * 0.01,
            angle=1.5, opacity=0.2)


def apple(svg, cx, cy, r, colour, leaf="#3a5a2a"):
    body = svg.radial([(0, shade(colour, 1.35), 1), (0.6, colour, 1), (1, shade(colour, 0.45), 1)], cx - r * 0.35,
                      cy - r * 0.35, r * 1.3)
    svg.path(f"M{cx:.1f},{cy - r * 0.7:.1f} C{cx + r * 0.6:.1f},{cy - r * 1.15:.1f} {cx + r * 1.2:.1f},{cy - r * 0.4:.1f} "
             f"{cx + r * 0.95:.1f},{cy + r * 0.35:.1f} C{cx + r * 0.7:.1f},{cy + r * 1.0:.1f} {cx + r * 0.2:.1f},{cy + r * 1.0:.1f} "
             f"{cx:.1f},{cy + r * 0.85:.1f} C{cx - r * 0.2:.1f},{cy + r * 1.0:.1f} {cx - r * 0.7:.1f},{cy + r * 1.0:.1f} "
             f"{cx - r * 0.95:.1f},{cy + r * 0.35:.1f} C{cx - r * 1.2:.1f},{cy - r * 0.4:.1f} {cx - r * 0.6:.1f},{cy - r * 1.15:.1f} "
             f"{cx:.1f},{cy - r * 0.7:.1f} Z", fill=body)
    svg.ellipse(cx - r * 0.4, cy - r * 0.3, r * 0.18, r * 0.28, "#ffffff", opacity=0.18, rot=-25)
    svg.path(f"M{cx:.1f},{cy - r * 0.7:.1f} Q{cx + r * 0.05:.1f},{cy - r * 1.1:.1f} {cx + r * 0.18:.1f},{cy - r * 1.3:.1f}",
             stroke="#2a1a0e", sw=r * 0.09)
    svg.path(f"M{cx + r * 0.1:.1f},{cy - r * 1.05:.1f} Q{cx + r * 0.6:.1f},{cy - r * 1.45:.1f} {cx + r * 0.85:.1f},{cy - r * 1.1:.1f} "
             f"Q{cx + r * 0.45:.1f},{cy - r * 0.9:.1f} {cx + r * 0.1:.1f},{cy - r * 1.05:.1f} Z", fill=leaf)


def knife(svg, x, y, length, angle, blade="#b8b8b0", handle="#3a2414"):
    svg.group(f"translate({x:.1f},{y:.1f}) rotate({angle:.1f})", lambda: (
        svg.rect(0, -length * 0.05, length * 0.38, length * 0.1, handle, rx=length * 0.02),
        svg.path(f"M{length * 0.38:.1f},{-length * 0.055:.1f} L{length:.1f},{-length * 0.01:.1f} "
                 f"Q{length * 0.8:.1f},{length * 0.07:.1f} {length * 0.38:.1f},{length * 0.06:.1f} Z",
                 fill=svg.linear([(0, shade(blade, 1.3), 1), (1, shade(blade, 0.6), 1)],
                                 user=(0, -length * 0.055, 0, length * 0.07))),
    ))


# ---------------------------------------------------------------------------------------------
# Title pictures


def canvas_grey(svg, rnd, x, y, w, h, tone="#5a5650"):
    svg.rect(x, y, w, h, svg.linear([(0, shade(tone, 1.15), 1), (1, shade(tone, 0.7), 1)], user=(0, y, 0, y + h)))
    # strokes start far enough in that none runs past the canvas edge
    strokes(svg, rnd, x, y + h * 0.05, w * 0.75, h * 0.85, [shade(tone, 0.8), shade(tone, 1.2)], 70, w * 0.16, w * 0.03,
            angle=0.2, spread=0.2, opacity=0.25)
    svg.rect(x, y + h * 0.62, w, h * 0.38, shade(tone, 0.75), opacity=0.6)  # the painted table


def title_picture(name, seed, p):
    """The atelier at night seen from the door: the easel and its living picture in the middle,
    a tall window, a candle, floorboards. `p` holds the mood's colours."""
    rnd = random.Random(seed)
    svg = Svg(W, H)
    ground(svg, rnd, W, H, p["wall"], count=320)
    # window, upper left, with its light falling across the room
    wx, wy, ww, wh = 40, 150, 170, 420
    svg.path(f"M{wx},{wy + wh} L{wx},{wy + ww / 2} A{ww / 2},{ww / 2} 0 0 1 {wx + ww},{wy + ww / 2} L{wx + ww},{wy + wh} Z",
             fill=svg.linear([(0, p["sky_top"], 1), (1, p["sky_low"], 1)], user=(0, wy, 0, wy + wh)))
    if p.get("moon"):
        glow(svg, wx + ww * 0.62, wy + 110, 60, p["moon"], 0.55)
        svg.ellipse(wx + ww * 0.62, wy + 110, 16, 16, p["moon"], opacity=0.9)
    for i in range(1, 3):
        svg.rect(wx + ww * i / 3 - 3, wy + 20, 6, wh - 20, shade(p["wood"], 0.45))
    for j in range(1, 4):
        svg.rect(wx, wy + ww / 2 + (wh - ww / 2) * j / 4 - 3, ww, 6, shade(p["wood"], 0.45))
    svg.path(f"M{wx - 12},{wy + wh + 10} L{wx - 12},{wy + ww / 2} A{ww / 2 + 12},{ww / 2 + 12} 0 0 1 {wx + ww + 12},{wy + ww / 2} "
             f"L{wx + ww + 12},{wy + wh + 10}", stroke=shade(p["wood"], 0.6), sw=14)
    svg.poly([(wx + 10, wy + wh), (wx + ww, wy + wh), (W * 0.95, H * 0.98), (W * 0.05, H * 0.98)], p["sky_low"],
             opacity=p.get("window_light", 0.07))
    # curtain
    cx0 = wx + ww + 14
    svg.path(f"M{cx0},{wy - 40} L{cx0 + 70},{wy - 40} Q{cx0 + 60},{wy + wh * 0.45} {cx0 + 84},{wy + wh + 70} "
             f"L{cx0 + 8},{wy + wh + 70} Q{cx0 + 30},{wy + wh * 0.5} {cx0},{wy - 40} Z",
             fill=svg.linear([(0, shade(p["curtain"], 0.5), 1), (0.5, shade(p["curtain"], 0.9), 1), (1, shade(p["curtain"], 0.35), 1)],
                             user=(cx0, 0, cx0 + 84, 0)), opacity=0.85)
    for k in range(3):
        fx = cx0 + 18 + k * 18
        svg.path(f"M{fx},{wy - 30} Q{fx + 4},{wy + wh * 0.5} {fx + 14},{wy + wh + 64}", stroke=shade(p["curtain"], 0.3), sw=4,
                 opacity=0.5)
    # floor
    fy = H * 0.66
    svg.rect(0, fy, W, H - fy, svg.linear([(0, shade(p["floor"], 0.7), 1), (1, shade(p["floor"], 0.35), 1)], user=(0, fy, 0, H)))
    for i in range(-6, 14):
        x0 = W / 2 + i * 70
        svg.path(f"M{W / 2 + (x0 - W / 2) * 0.25:.1f},{fy:.1f} L{x0 + (x0 - W / 2) * 1.2:.1f},{H:.1f}",
                 stroke=shade(p["floor"], 0.3), sw=2.5, opacity=0.7)
    strokes(svg, rnd, 0, fy, W, H - fy, [shade(p["floor"], 1.3), shade(p["floor"], 0.6)], 120, 50, 3, angle=1.4,
            spread=0.3, opacity=0.18)
    svg.rect(0, fy - 6, W, 10, shade(p["wood"], 0.5))
    # the painter's leavings on the boards: spots of old paint, a palette, a jar of brushes
    for _ in range(40):
        px, py = rnd.uniform(W * 0.1, W * 0.9), rnd.uniform(fy + 30, H * 0.95)
        svg.ellipse(px, py, rnd.uniform(2, 7), rnd.uniform(1, 3),
                    rnd.choice(["#6a1a12", "#1a3a6a", "#8a7020", "#d8d0c0", "#2a4a2a"]), opacity=rnd.uniform(0.2, 0.5))
    palx, paly = W * 0.22, fy + 150
    svg.ellipse(palx, paly, 62, 22, shade(p["wood"], 1.2), opacity=0.85, rot=-8)
    svg.ellipse(palx + 30, paly - 2, 9, 5, "#000000", opacity=0.6, rot=-8)
    for k, c in enumerate(["#8a1a12", "#c8a030", "#1a3a7a", "#e0d8c8", "#2a5a3a"]):
        svg.ellipse(palx - 40 + k * 15, paly - 6 + (k % 2) * 8, 6, 4, c, opacity=0.8)
    jx, jy = W * 0.7, fy + 96
    svg.rect(jx - 16, jy - 34, 32, 40, "#3a4a48", opacity=0.8, rx=4)
    for k in range(4):
        svg.path(f"M{jx - 8 + k * 5:.1f},{jy - 30:.1f} L{jx - 18 + k * 11:.1f},{jy - 92 + k * 4:.1f}", stroke="#6a4a28", sw=3)
    # light of the picture (or candle) on the floor
    glow(svg, W * 0.52, fy + 170, 320, p["light"], p.get("floor_glow", 0.3), squash=0.4)
    glow(svg, W * 0.84, fy + 120, 200, p["flame"], p.get("candle", 0.35) * 0.5, squash=0.4)

    def inside(s, r, x, y, w, h):
        canvas_grey(s, r, x, y, w, h, p["canvas"])
        if p.get("apple"):
            apple(s, x + w * 0.82, y + h * 0.88, w * 0.07, p["apple"])

    easel_with_picture(svg, rnd, W * 0.52, 430, 250, 300, p["wood"], inside, girl=p.get("girl"),
                       covered=p.get("covered", False))
    glow(svg, W * 0.52, 580, 260, p["light"], p.get("picture_glow", 0.18))
    # stool with a candle, right
    sx, sy = W * 0.84, fy + 40
    svg.rect(sx - 40, sy, 80, 14, shade(p["wood"], 0.8))
    for lx in (-32, 28):
        svg.rect(sx + lx, sy + 14, 6, 130, shade(p["wood"], 0.55))
    svg.rect(sx - 8, sy - 58, 16, 58, "#d8ccb0")
    svg.path(f"M{sx},{sy - 72} Q{sx + 6},{sy - 62} {sx},{sy - 58} Q{sx - 6},{sy - 62} {sx},{sy - 72} Z", fill=p["flame"])
    glow(svg, sx, sy - 64, 150, p["flame"], p.get("candle", 0.35))
    # dark above for the logo, dark below for the buttons
    svg.rect(0, 0, W, H * 0.32, svg.linear([(0, "#000000", 0.75), (1, "#000000", 0)]))
    svg.rect(0, H * 0.72, W, H * 0.28, svg.linear([(0, "#000000", 0), (1, "#000000", 0.6)], user=(0, H * 0.72, 0, H)))
    if p.get("wash"):
        svg.rect(0, 0, W, H, p["wash"][0], opacity=p["wash"][1])
    vignette(svg, W, H, 0.8, cy=H * 0.5)
    save(svg, "Title/" + name)


TITLE_MOODS = {
    # round 1: a covered picture waiting; candle warmth against a blue night
    "title_round01": dict(wall="#2a211c", sky_top="#0a1020", sky_low="#2a3a58", moon="#d8dcd0", wood="#4a3020",
                          curtain="#4a2420", floor="#3a2818", light="#e8b060", canvas="#5a5650", flame="#ffd27a",
                          covered=True, picture_glow=0.1),
    # round 2: the picture uncovered, the grey girl looking out, a red apple; colder air
    "title_round02": dict(wall="#1e2226", sky_top="#060a12", sky_low="#1e2a3e", moon="#b8c4d0", wood="#3a2c24",
                          curtain="#2a2a36", floor="#2a2420", light="#9ab0c8", canvas="#5e5c58", flame="#f0c070",
                          girl=("#b8b2a8", "#2a2624", "#6a6a70", "#3a3a40"), apple="#b02418", candle=0.2,
                          wash=("#0a1830", 0.18)),
    # round 3: the picture gone black; only a red light from it
    "title_round03": dict(wall="#140c0c", sky_top="#040204", sky_low="#1a0808", wood="#2a1410", curtain="#2a0a0a",
                          floor="#1a0e0c", light="#c01818", canvas="#141010", flame="#ff6040",
                          girl=("#1a1414", "#050404", "#0e0a0a", "#d01010"), picture_glow=0.3, floor_glow=0.3,
                          candle=0.15, wash=("#200000", 0.25)),
    # cleared: morning through the window, the picture in colour
    "title_clear": dict(wall="#3a2e24", sky_top="#8aa8c8", sky_low="#f0d8a8", wood="#5a3c24", curtain="#6a3a2a",
                        floor="#4a3420", light="#ffe0a0", canvas="#8aa890", flame="#ffe6a0",
                        girl=("#f0d0b8", "#4a2a1a", "#3a5a9a", "#2a6aaa"), apple="#c82818", window_light=0.16,
                        picture_glow=0.25, floor_glow=0.3, candle=0.1),
}

LOGOS = {
    # language: (font, main word, size, subtitle font, subtitle, subtitle size, tracking)
    "ENGLISH": ("serif", "CORVANE", 104, "serif", "THE LIVING PICTURE", 22, 10),
    "JAPANESE": ("jp", "コルヴァーネ", 88, "serif", "CORVANE", 26, 4),
    "RUSSIAN": ("serif", "КОРВАНЕ", 100, "serif", "ЖИВАЯ КАРТИНА", 22, 10),
    "KOREA": ("ko", "코르바네", 100, "serif", "CORVANE", 26, 4),
}


def logo(lang, seed):
    kind, word, size, sub_kind, sub, sub_size, tracking = LOGOS[lang]
    rnd = random.Random(seed)
    w, h = 580, 240
    svg = Svg(w, h)
    ink = "#e6dccb"
    # the name never runs past the picture's edges, whatever the language
    size = min(size, size * w * 0.88 / text_width(kind, word, size, tracking))
    painted_text(svg, rnd, kind, word, size, w / 2, 128, ink, glow="#c8a070", tracking=tracking)
    # a red brush line under the name: the colour the picture wants
    y = 156
    svg.path(f"M{w * 0.2:.1f},{y} Q{w * 0.5:.1f},{y - 8} {w * 0.8:.1f},{y + 2}", stroke="#8a1a12", sw=7, opacity=0.85)
    svg.path(f"M{w * 0.22:.1f},{y + 2} Q{w * 0.5:.1f},{y - 5} {w * 0.78:.1f},{y + 3}", stroke="#c83a28", sw=2.5, opacity=0.6)
    svg.path(text_path(sub_kind, sub, sub_size, w / 2, 200, tracking=6), fill="#b8aa94", opacity=0.9)
    save(svg, "Title/title_logo_font_" + lang)


# ---------------------------------------------------------------------------------------------
# Splash and the front screens' pieces


def splash():
    rnd = random.Random(11)
    svg = Svg(W, H)
    ground(svg, rnd, W, H, "#1c1714", light=(W / 2, H * 0.47, 320, "#6a5038", 0.35), count=200)
    vignette(svg, W, H, 0.9)
    save(svg, "Splash/splash_back")
    # a pair of headphones drawn with a loaded brush
    rnd = random.Random(12)
    s = 180
    svg = Svg(s, s)
    ink = "#d8ccbb"
    for k in range(4):
        svg.path(f"M{48 + rnd.uniform(-2, 2):.1f},{110 + rnd.uniform(-2, 2):.1f} Q{50:.1f},{34 + k:.1f} {90:.1f},{36 + k:.1f} "
                 f"Q{130:.1f},{34 + k:.1f} {132 + rnd.uniform(-2, 2):.1f},{110 + rnd.uniform(-2, 2):.1f}", stroke=ink,
                 sw=rnd.uniform(4, 9), opacity=rnd.uniform(0.25, 0.6))
    for cx in (50, 130):
        svg.rect(cx - 16, 98, 32, 52, ink, rx=12, opacity=0.85)
        svg.rect(cx - 16, 98, 32, 52, "none", rx=12, stroke=shade(ink, 0.5), sw=2)
    # sound leaving the ear cups
    for side in (-1, 1):
        for i in range(2):
            x = 90 + side * (72 + i * 9)
            svg.path(f"M{x:.1f},{110:.1f} Q{x + side * 8:.1f},{124:.1f} {x:.1f},{138:.1f}", stroke="#c8a070", sw=3,
                     opacity=0.6 - i * 0.2)
    save(svg, "Splash/splash_mark")


def brush_button(name, seed, w, h, base, edge):
    """A dark band of paint laid with one broad stroke: ragged ends, bristle streaks, a lit edge."""
    rnd = random.Random(seed)
    svg = Svg(w, h)
    top, bottom = h * 0.16, h * 0.84
    pts_top = [(w * 0.03 + rnd.uniform(0, 8), top + rnd.uniform(2, 8))]
    pts_bottom = []
    n = 14
    for i in range(1, n):
        pts_top.append((w * i / n, top + rnd.uniform(-3, 3)))
        pts_bottom.append((w * i / n, bottom + rnd.uniform(-3, 3)))
    pts_top.append((w * 0.97 - rnd.uniform(0, 8), top + rnd.uniform(4, 10)))
    right = [(w * 0.99 - rnd.uniform(0, 10), h * (0.3 + 0.1 * k) + rnd.uniform(-3, 3)) for k in range(5)]
    left = [(w * 0.01 + rnd.uniform(0, 14), h * (0.7 - 0.1 * k) + rnd.uniform(-3, 3)) for k in range(5)]
    pts = pts_top + right + [(w * 0.96, bottom + rnd.uniform(-6, 0))] + list(reversed(pts_bottom)) + \
        [(w * 0.04, bottom - rnd.uniform(0, 6))] + left
    svg.poly(pts, svg.linear([(0, shade(base, 1.25), 0.95), (0.5, base, 0.92), (1, shade(base, 0.6), 0.95)],
                             user=(0, top, 0, bottom)))
    for _ in range(26):
        y = rnd.uniform(top + 2, bottom - 2)
        x0, x1 = rnd.uniform(w * 0.02, w * 0.3), rnd.uniform(w * 0.7, w * 0.98)
        svg.path(f"M{x0:.1f},{y:.1f} Q{(x0 + x1) / 2:.1f},{y + rnd.uniform(-2, 2):.1f} {x1:.1f},{y + rnd.uniform(-2, 2):.1f}",
                 stroke=rnd.choice([shade(base, 0.5), shade(base, 1.5)]), sw=rnd.uniform(0.6, 2.2),
                 opacity=rnd.uniform(0.15, 0.4))
    svg.path(f"M{w * 0.06:.1f},{top + 3:.1f} Q{w * 0.5:.1f},{top - 2:.1f} {w * 0.94:.1f},{top + 4:.1f}", stroke=edge, sw=2,
             opacity=0.55)
    save(svg, "Front/" + name)


def panel():
    rnd = random.Random(21)
    w, h = 540, 380
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#120e0c", rx=6)
    ground_rect = (8, 8, w - 16, h - 16)
    svg.rect(*ground_rect, svg.linear([(0, "#2e2420", 1), (1, "#1a1412", 1)], user=(0, 8, 0, h - 8)), rx=4)
    strokes(svg, rnd, 10, 10, w - 20, h - 20, ["#3a2e28", "#201814"], 120, 60, 5, angle=0.1, opacity=0.25)
    svg.rect(8, 8, w - 16, h - 16, "none", rx=4, stroke="#8a6a48", sw=2)
    svg.rect(14, 14, w - 28, h - 28, "none", rx=3, stroke="#4a3828", sw=1)
    save(svg, "Front/panel")


def picture_frame():
    """A carved gilt frame, empty in the middle (the picture sits inside it)."""
    rnd = random.Random(22)
    w, h, b = 600, 470, 36
    svg = Svg(w, h)
    gold = "#8a6a30"
    svg.rect(0, 0, w, h, svg.linear([(0, shade(gold, 1.3), 1), (0.5, gold, 1), (1, shade(gold, 0.5), 1)], 0, 0, 1, 1))
    for k, c, o in ((6, shade(gold, 1.6), 0.5), (14, shade(gold, 0.45), 0.8), (22, shade(gold, 1.2), 0.6),
                    (30, shade(gold, 0.35), 0.9)):
        svg.rect(k, k, w - 2 * k, h - 2 * k, "none", stroke=c, sw=3, opacity=o)
    for _ in range(60):
        side = rnd.randint(0, 3)
        t = rnd.uniform(0.05, 0.95)
        x, y = [(t * w, b / 2), (t * w, h - b / 2), (b / 2, t * h), (w - b / 2, t * h)][side]
        svg.ellipse(x, y, rnd.uniform(2, 5), rnd.uniform(1, 3), rnd.choice([shade(gold, 0.5), shade(gold, 1.3)]),
                    opacity=0.18)
    svg.rect(b, b, w - 2 * b, h - 2 * b, "#0a0806")
    svg.rect(b, b, w - 2 * b, 6, "#000000", opacity=0.6)
    # age: dark corners
    for cx, cy in ((0, 0), (w, 0), (0, h), (w, h)):
        glow(svg, cx, cy, 90, "#000000", 0.6)
    save(svg, "Front/picture_frame")


def dark_sheets():
    rnd = random.Random(23)
    svg = Svg(W, H)
    ground(svg, rnd, W, H, "#14100e", light=(W / 2, H * 0.3, 340, "#3a2c3a", 0.35), count=220)
    vignette(svg, W, H, 0.85)
    save(svg, "Front/dream_back")
    rnd = random.Random(24)
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, "#050404")
    strokes(svg, rnd, 0, 0, W, H, ["#141010", "#0c0a0a"], 160, 80, 8, angle=0.3, opacity=0.3)
    glow(svg, W / 2, H / 2, 300, "#2a1010", 0.35)
    vignette(svg, W, H, 0.9)
    save(svg, "Front/message_back")
    rnd = random.Random(25)
    w, h = 640, 400
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#000000", 0), (0.1, "#0a0806", 0.85), (1, "#050403", 0.95)]))
    strokes(svg, rnd, 0, h * 0.12, w, h * 0.88, ["#1e1814", "#0e0a08"], 60, 120, 14, angle=0.05, spread=0.1,
            opacity=0.18)
    svg.path(f"M40,{h * 0.1 + 4:.1f} Q{w / 2},{h * 0.1 - 3:.1f} {w - 40},{h * 0.1 + 4:.1f}", stroke="#6a5038", sw=1.5,
             opacity=0.5)
    save(svg, "Front/dream_panel")
    svg = Svg(28, 28)
    svg.poly([(4, 8), (24, 8), (14, 22)], "#e8dcc8", opacity=0.9)
    save(svg, "Front/tap_cursor")


def explain_menu():
    """The menu explanation: the corner of the main screen with its menu button circled in paint."""
    rnd = random.Random(26)
    svg = Svg(W, H)
    ground(svg, rnd, W, H, "#1a1512", light=(W * 0.85, 90, 260, "#8a6a40", 0.3), count=200)
    bx, by = W - 70, 70
    for k in range(3):
        svg.rect(bx - 26, by - 18 + k * 14, 52, 7, "#e6dccb", rx=3, opacity=0.9)
    for k in range(3):
        r = 52 + k * 3
        svg.ellipse(bx + rnd.uniform(-3, 3), by + rnd.uniform(-3, 3), r, r * 0.9, "none", stroke="#b02418",
                    sw=rnd.uniform(3, 6), opacity=0.7 - k * 0.15, rot=rnd.uniform(-20, 20))
    # a brushed arrow from the text up to the button
    svg.path(f"M{W * 0.5:.1f},{H * 0.36:.1f} Q{W * 0.72:.1f},{H * 0.2:.1f} {bx - 40:.1f},{by + 60:.1f}", stroke="#b02418",
             sw=6, opacity=0.75)
    svg.poly([(bx - 40, by + 44), (bx - 20, by + 74), (bx - 58, by + 74)], "#b02418", opacity=0.8)
    vignette(svg, W, H, 0.8)
    save(svg, "Front/explain_menu")


# ---------------------------------------------------------------------------------------------
# Day cards


ROUND_MOODS = {
    1: dict(base="#241c16", ink="#e6dccb", accent="#c8a070", wash=None),
    2: dict(base="#181c22", ink="#d4dce4", accent="#8aa0b8", wash=("#0a1828", 0.2)),
    3: dict(base="#180a0a", ink="#e8d0c8", accent="#b01818", wash=("#300000", 0.2)),
}


def motif(svg, rnd, day, cx, cy, r, mood):
    """The day's thing, painted small in the middle of the card."""
    accent = mood["accent"]
    if day == 1:
        apple(svg, cx, cy + r * 0.1, r * 0.5, "#a82418" if mood is not ROUND_MOODS[2] else "#5a6a78")
    elif day == 2:
        cup = "#d8d0c0"
        svg.ellipse(cx, cy + r * 0.45, r * 0.75, r * 0.16, shade(cup, 0.7))
        svg.path(f"M{cx - r * 0.45:.1f},{cy - r * 0.1:.1f} L{cx + r * 0.45:.1f},{cy - r * 0.1:.1f} "
                 f"Q{cx + r * 0.42:.1f},{cy + r * 0.4:.1f} {cx:.1f},{cy + r * 0.42:.1f} Q{cx - r * 0.42:.1f},{cy + r * 0.4:.1f} "
                 f"{cx - r * 0.45:.1f},{cy - r * 0.1:.1f} Z", fill=svg.linear([(0, cup, 1), (1, shade(cup, 0.55), 1)], user=(0, cy - r * 0.1, 0, cy + r * 0.42)))
        svg.ellipse(cx, cy - r * 0.1, r * 0.45, r * 0.09, "#4a2a18")
        svg.ellipse(cx + r * 0.55, cy + r * 0.1, r * 0.14, r * 0.16, "none", stroke=shade(cup, 0.8), sw=r * 0.06)
        for k in range(3):
            x = cx - r * 0.2 + k * r * 0.2
            svg.path(f"M{x:.1f},{cy - r * 0.25:.1f} Q{x + r * 0.1:.1f},{cy - r * 0.5:.1f} {x:.1f},{cy - r * 0.75:.1f}",
                     stroke="#e8e0d0", sw=3, opacity=0.25)
    elif day == 3:
        # a small bird on the perch of a domed cage
        bird = "#4a4a52" if mood is not ROUND_MOODS[1] else "#5a4a3a"
        by = cy + r * 0.25
        svg.path(f"M{cx - r * 0.75:.1f},{cy + r * 0.7:.1f} L{cx - r * 0.75:.1f},{cy - r * 0.2:.1f} "
                 f"Q{cx - r * 0.75:.1f},{cy - r * 0.95:.1f} {cx:.1f},{cy - r * 0.95:.1f} "
                 f"Q{cx + r * 0.75:.1f},{cy - r * 0.95:.1f} {cx + r * 0.75:.1f},{cy - r * 0.2:.1f} "
                 f"L{cx + r * 0.75:.1f},{cy + r * 0.7:.1f}", fill="#000000", opacity=0.25)
        for k in range(9):
            x = cx - r * 0.75 + k * r * 1.5 / 8
            top_y = cy - r * 0.2 - math.sqrt(max(0.0, 1 - ((x - cx) / (r * 0.75)) ** 2)) * r * 0.75
            svg.path(f"M{x:.1f},{cy + r * 0.7:.1f} L{x:.1f},{top_y:.1f}", stroke="#a08a5a", sw=2, opacity=0.55)
        svg.path(f"M{cx - r * 0.75:.1f},{cy - r * 0.2:.1f} Q{cx - r * 0.75:.1f},{cy - r * 0.95:.1f} {cx:.1f},{cy - r * 0.95:.1f} "
                 f"Q{cx + r * 0.75:.1f},{cy - r * 0.95:.1f} {cx + r * 0.75:.1f},{cy - r * 0.2:.1f}", stroke="#b09a6a", sw=3,
                 opacity=0.7)
        svg.ellipse(cx, cy - r * 1.0, r * 0.06, r * 0.06, "none", stroke="#b09a6a", sw=2.5)
        svg.rect(cx - r * 0.8, cy + r * 0.66, r * 1.6, r * 0.1, "#5a4630")
        svg.path(f"M{cx - r * 0.5:.1f},{by + r * 0.12:.1f} L{cx + r * 0.5:.1f},{by + r * 0.12:.1f}", stroke="#6a5030", sw=4)
        # tail, body, head, beak, eye
        svg.path(f"M{cx - r * 0.12:.1f},{by:.1f} L{cx - r * 0.42:.1f},{by + r * 0.22:.1f} L{cx - r * 0.34:.1f},{by + r * 0.05:.1f} Z",
                 fill=shade(bird, 0.7))
        svg.ellipse(cx, by - r * 0.05, r * 0.2, r * 0.15, svg.radial([(0, shade(bird, 1.4), 1), (1, bird, 1)], cx - r * 0.05,
                                                                    by - r * 0.1, r * 0.22))
        svg.ellipse(cx + r * 0.17, by - r * 0.2, r * 0.1, r * 0.095, shade(bird, 1.1))
        svg.poly([(cx + r * 0.26, by - r * 0.22), (cx + r * 0.36, by - r * 0.19), (cx + r * 0.26, by - r * 0.16)], "#c89040")
        svg.ellipse(cx + r * 0.2, by - r * 0.22, r * 0.018, r * 0.018, "#050404")
        svg.path(f"M{cx - r * 0.12:.1f},{by - r * 0.08:.1f} Q{cx + r * 0.02:.1f},{by - r * 0.02:.1f} {cx + r * 0.12:.1f},{by - r * 0.1:.1f}",
                 stroke=shade(bird, 0.6), sw=2.5, opacity=0.8)
        for k in (-0.04, 0.06):
            svg.path(f"M{cx + r * k:.1f},{by + r * 0.08:.1f} L{cx + r * k:.1f},{by + r * 0.12:.1f}", stroke="#c89040", sw=2)
    elif day == 4:
        glass = "#c8c0b0"
        for sy in (-1, 1):
            svg.rect(cx - r * 0.5, cy + sy * r * 0.7 - r * 0.06, r, r * 0.12, "#4a3020")
        svg.path(f"M{cx - r * 0.38:.1f},{cy - r * 0.62:.1f} Q{cx - r * 0.35:.1f},{cy - r * 0.1:.1f} {cx:.1f},{cy:.1f} "
                 f"Q{cx - r * 0.35:.1f},{cy + r * 0.1:.1f} {cx - r * 0.38:.1f},{cy + r * 0.62:.1f} L{cx + r * 0.38:.1f},{cy + r * 0.62:.1f} "
                 f"Q{cx + r * 0.35:.1f},{cy + r * 0.1:.1f} {cx:.1f},{cy:.1f} Q{cx + r * 0.35:.1f},{cy - r * 0.1:.1f} "
                 f"{cx + r * 0.38:.1f},{cy - r * 0.62:.1f} Z", fill=glass, opacity=0.35)
        svg.path(f"M{cx - r * 0.3:.1f},{cy + r * 0.62:.1f} Q{cx:.1f},{cy + r * 0.2:.1f} {cx + r * 0.3:.1f},{cy + r * 0.62:.1f} Z",
                 fill="#c8a060")
        svg.path(f"M{cx - r * 0.2:.1f},{cy - r * 0.45:.1f} Q{cx:.1f},{cy - r * 0.2:.1f} {cx + r * 0.2:.1f},{cy - r * 0.45:.1f} Z",
                 fill="#c8a060")
        svg.path(f"M{cx:.1f},{cy - r * 0.1:.1f} L{cx:.1f},{cy + r * 0.5:.1f}", stroke="#c8a060", sw=2)
    elif day == 5:
        umb = "#2a3a30" if mood is not ROUND_MOODS[2] else "#3a4a5a"
        svg.path(f"M{cx - r * 0.8:.1f},{cy:.1f} Q{cx:.1f},{cy - r * 0.95:.1f} {cx + r * 0.8:.1f},{cy:.1f} "
                 f"Q{cx + r * 0.6:.1f},{cy - r * 0.12:.1f} {cx + r * 0.4:.1f},{cy:.1f} Q{cx + r * 0.2:.1f},{cy - r * 0.12:.1f} "
                 f"{cx:.1f},{cy:.1f} Q{cx - r * 0.2:.1f},{cy - r * 0.12:.1f} {cx - r * 0.4:.1f},{cy:.1f} "
                 f"Q{cx - r * 0.6:.1f},{cy - r * 0.12:.1f} {cx - r * 0.8:.1f},{cy:.1f} Z",
                 fill=svg.linear([(0, shade(umb, 1.5), 1), (1, umb, 1)], user=(0, cy - r * 0.95, 0, cy)))
        svg.path(f"M{cx:.1f},{cy - r * 0.45:.1f} L{cx:.1f},{cy + r * 0.7:.1f} Q{cx:.1f},{cy + r * 0.85:.1f} "
                 f"{cx - r * 0.15:.1f},{cy + r * 0.75:.1f}", stroke="#1a1410", sw=r * 0.05)
        for _ in range(40):
            x, y = cx + rnd.uniform(-r, r), cy + rnd.uniform(-r, r)
            svg.path(f"M{x:.1f},{y:.1f} L{x - 4:.1f},{y + 14:.1f}", stroke="#a8b8c8", sw=1.2, opacity=0.3)
    elif day == 6:
        shell = "#d8a8a0"
        for k in range(9):
            a = math.pi * (1.05 + 0.9 * k / 8)
            svg.path(f"M{cx:.1f},{cy + r * 0.45:.1f} L{cx + r * 0.75 * math.cos(a):.1f},{cy + r * 0.45 + r * 0.75 * math.sin(a):.1f}",
                     stroke=shade(shell, 0.6), sw=r * 0.06, opacity=0.8)
        svg.path(f"M{cx - r * 0.75:.1f},{cy + r * 0.4:.1f} Q{cx - r * 0.7:.1f},{cy - r * 0.45:.1f} {cx:.1f},{cy - r * 0.35:.1f} "
                 f"Q{cx + r * 0.7:.1f},{cy - r * 0.45:.1f} {cx + r * 0.75:.1f},{cy + r * 0.4:.1f} Z", fill=shell, opacity=0.55)
        svg.rect(cx - r * 0.15, cy + r * 0.38, r * 0.3, r * 0.14, shade(shell, 0.7))
        glow(svg, cx, cy, r * 1.2, "#c01810", 0.35)
    elif day == 7:
        svg.path(f"M{cx:.1f},{cy - r * 0.7:.1f} Q{cx + r * 0.55:.1f},{cy + r * 0.05:.1f} {cx + r * 0.4:.1f},{cy + r * 0.4:.1f} "
                 f"Q{cx:.1f},{cy + r * 0.85:.1f} {cx - r * 0.4:.1f},{cy + r * 0.4:.1f} Q{cx - r * 0.55:.1f},{cy + r * 0.05:.1f} "
                 f"{cx:.1f},{cy - r * 0.7:.1f} Z", fill="#050404")
        svg.ellipse(cx - r * 0.15, cy + r * 0.2, r * 0.06, r * 0.12, "#ffffff", opacity=0.12)
        glow(svg, cx, cy, r * 1.1, accent, 0.2)
    else:
        svg.path(f"M{cx - r * 0.85:.1f},{cy:.1f} Q{cx:.1f},{cy - r * 0.6:.1f} {cx + r * 0.85:.1f},{cy:.1f} "
                 f"Q{cx:.1f},{cy + r * 0.6:.1f} {cx - r * 0.85:.1f},{cy:.1f} Z", fill="#d8d0c4")
        svg.ellipse(cx, cy, r * 0.3, r * 0.3, svg.radial([(0, "#6a3a2a", 1), (1, "#2a1208", 1)], cx, cy, r * 0.3))
        svg.ellipse(cx, cy, r * 0.12, r * 0.12, "#050303")
        svg.ellipse(cx - r * 0.08, cy - r * 0.08, r * 0.05, r * 0.05, "#ffffff", opacity=0.6)
        for k in range(7):
            x = cx - r * 0.6 + k * r * 0.2
            svg.path(f"M{x:.1f},{cy - r * 0.36 + abs(k - 3) * r * 0.05:.1f} L{x - r * 0.04:.1f},{cy - r * 0.55:.1f}",
                     stroke="#1a1410", sw=2.5)


ROMAN = {1: "I", 2: "II", 3: "III"}


def day_card(rnd_seed, round_no, day):
    rnd = random.Random(rnd_seed)
    mood = ROUND_MOODS[round_no]
    svg = Svg(W, H)
    ground(svg, rnd, W, H, mood["base"], light=(W / 2, H * 0.44, 300, mood["accent"], 0.16), count=260)
    # the motif sits in a pool of light, as if a lamp stood beside the card
    cx, cy, r = W / 2, H * 0.4, 150
    glow(svg, cx, cy, r * 1.7, mood["accent"], 0.16)
    glow(svg, cx, cy + r * 0.75, r * 0.9, "#000000", 0.35, squash=0.22)
    motif(svg, rnd, day, cx, cy, r, mood)
    painted_text(svg, rnd, "serif", "DAY", 44, W / 2, H * 0.64, mood["ink"], tracking=18)
    painted_text(svg, rnd, "serif_bold", str(day), 150, W / 2, H * 0.64 + 170, mood["ink"], glow=mood["accent"])
    svg.path(text_path("serif", "ROUND " + ROMAN[round_no], 24, W / 2, H * 0.9, tracking=8), fill=mood["accent"],
             opacity=0.8)
    if mood["wash"]:
        svg.rect(0, 0, W, H, mood["wash"][0], opacity=mood["wash"][1])
    vignette(svg, W, H, 0.85)
    save(svg, f"Day/r{round_no:02d}_d{day:02d}")


# ---------------------------------------------------------------------------------------------
# Dead ends: how the victim was found, in the painter's own dark manner


DW, DH = 704, 528


def atelier_corner(svg, rnd, wall="#2a201a", floor_c="#2e2016", horizon=0.62, light=None):
    ground(svg, rnd, DW, DH, wall, count=160)
    fy = DH * horizon
    svg.rect(0, fy, DW, DH - fy, svg.linear([(0, shade(floor_c, 0.9), 1), (1, shade(floor_c, 0.4), 1)], user=(0, fy, 0, DH)))
    for i in range(-5, 12):
        x0 = DW / 2 + i * 80
        svg.path(f"M{DW / 2 + (x0 - DW / 2) * 0.3:.1f},{fy:.1f} L{x0 + (x0 - DW / 2) * 1.1:.1f},{DH:.1f}",
                 stroke=shade(floor_c, 0.35), sw=2, opacity=0.6)
    svg.rect(0, fy - 5, DW, 8, shade(wall, 0.5))
    if light:
        glow(svg, *light)
    return fy


def chair(svg, x, y, s, colour="#3a2418"):
    svg.rect(x - s * 0.3, y, s * 0.6, s * 0.08, colour)
    for lx in (-0.28, 0.22):
        svg.rect(x + lx * s, y + s * 0.08, s * 0.06, s * 0.5, shade(colour, 0.7))
    svg.rect(x + s * 0.22, y - s * 0.7, s * 0.06, s * 0.7, shade(colour, 0.8))
    svg.rect(x + s * 0.22, y - s * 0.7, s * 0.06, s * 0.06, shade(colour, 1.3))


def figure_lying(svg, x, y, s, colour="#0c0a0a", curled=False):
    """A dark shape of a person on the floor: no detail, only the outline the light leaves."""
    if curled:
        svg.ellipse(x, y, s * 0.42, s * 0.2, colour)
        svg.ellipse(x - s * 0.38, y - s * 0.06, s * 0.13, s * 0.12, colour)
    else:
        svg.ellipse(x, y, s * 0.55, s * 0.12, colour, rot=-3)
        svg.ellipse(x - s * 0.62, y - s * 0.04, s * 0.12, s * 0.1, colour)
        svg.path(f"M{x - s * 0.2:.1f},{y:.1f} L{x + s * 0.1:.1f},{y + s * 0.18:.1f}", stroke=colour, sw=s * 0.07)
    svg.ellipse(x, y + s * 0.12, s * 0.7, s * 0.06, "#000000", opacity=0.5)


def seated_back(svg, x, y, s, colour="#0c0a0a"):
    """A person seen from behind on a stool, facing the easel."""
    svg.rect(x - s * 0.22, y + s * 0.55, s * 0.44, s * 0.06, "#3a2418")
    for lx in (-0.2, 0.16):
        svg.rect(x + lx * s, y + s * 0.6, s * 0.04, s * 0.45, "#2a1810")
    svg.path(f"M{x - s * 0.25:.1f},{y + s * 0.58:.1f} Q{x - s * 0.28:.1f},{y + s * 0.1:.1f} {x:.1f},{y + s * 0.05:.1f} "
             f"Q{x + s * 0.28:.1f},{y + s * 0.1:.1f} {x + s * 0.25:.1f},{y + s * 0.58:.1f} Z", fill=colour)
    svg.ellipse(x, y - s * 0.08, s * 0.13, s * 0.15, colour)


def small_easel(svg, rnd, x, top, w, h, inside):
    for lx in (-0.5, 0.5):
        svg.path(f"M{x:.1f},{top - h * 0.15:.1f} L{x + lx * w * 1.1:.1f},{top + h * 1.9:.1f}", stroke="#3a2418", sw=w * 0.05)
    svg.rect(x - w * 0.55, top + h, w * 1.1, h * 0.05, "#4a3020")
    svg.rect(x - w / 2 - 8, top - 8, w + 16, h + 16, "#5a4020")
    svg.rect(x - w / 2, top, w, h, "#1a1410")
    inside(svg, rnd, x - w / 2, top, w, h)


def glaze(svg, rnd, w, h, colours, count):
    """Broad, thin layers over the finished picture, so that every part of it reads as paint."""
    strokes(svg, rnd, 0, 0, w, h, colours, count, w * 0.16, w * 0.035, angle=rnd.uniform(-0.4, 0.4), spread=0.35,
            opacity=0.07)


def dead_picture(name, seed, draw):
    rnd = random.Random(seed)
    svg = Svg(DW, DH)
    draw(svg, rnd)
    glaze(svg, rnd, DW, DH, ["#3a2a1e", "#0a0604", "#5a4030"], 70)
    vignette(svg, DW, DH, 0.92)
    # a dark varnish over everything, as if the report's photograph had been painted
    svg.rect(0, 0, DW, DH, "#1a0c06", opacity=0.18)
    save(svg, "Dead/" + name)


def d_eyes(svg, rnd):
    atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.35, 280, "#6a8ab8", 0.25))

    def girl_blue_apple(s, r, x, y, w, h):
        canvas_grey(s, r, x, y, w, h)
        painted_girl(s, r, x + w / 2, y + h * 0.18, w * 0.5, ("#b0aaa0", "#2a2624", "#5a5a60", "#1a1a20"))
        # the apple held up in both hands, against her dress
        apple(s, x + w * 0.5, y + h * 0.7, w * 0.08, "#2850c8")
        for side in (-1, 1):
            s.ellipse(x + w * (0.5 + side * 0.07), y + h * 0.74, w * 0.035, w * 0.025, "#b0aaa0")

    small_easel(svg, rnd, DW * 0.55, DH * 0.1, 210, 250, girl_blue_apple)
    glow(svg, DW * 0.55, DH * 0.42, 140, "#2850c8", 0.22)
    seated_back(svg, DW * 0.27, DH * 0.58, 160)


def d_peeled(svg, rnd):
    fy = atelier_corner(svg, rnd, horizon=0.45, light=(DW * 0.5, DH * 0.7, 300, "#b08050", 0.2))
    figure_lying(svg, DW * 0.42, DH * 0.72, 300)
    # one unbroken ribbon of peel across the boards
    pts = []
    for i in range(60):
        t = i / 59
        pts.append((DW * 0.12 + t * DW * 0.7, DH * 0.86 + 30 * math.sin(t * 9) * (1 - t * 0.5)))
    svg.path("M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts), stroke="#c8b8a0", sw=7, opacity=0.85)
    svg.path("M" + " L".join(f"{a:.1f},{b + 2:.1f}" for a, b in pts), stroke="#8a2a1c", sw=2.5, opacity=0.6)
    apple(svg, DW * 0.8, DH * 0.66, 26, "#151212", leaf="#1a1a14")


def d_rolled(svg, rnd):
    ground(svg, rnd, DW, DH, "#241a14", count=160)
    # the stairs going up into the dark, to the left
    for k in range(9):
        y = DH * 0.88 - k * 42
        x = DW * 0.1 + k * 46
        svg.rect(x, y, DW * 0.55, 42, shade("#3a2818", 1 - k * 0.06))
        svg.rect(x, y, DW * 0.55, 5, shade("#3a2818", 1.4 - k * 0.06), opacity=0.6)
    svg.rect(0, DH * 0.9, DW, DH * 0.1, "#1a120c")
    glow(svg, DW * 0.35, DH * 0.9, 220, "#b08050", 0.25, squash=0.4)
    figure_lying(svg, DW * 0.3, DH * 0.9, 200, curled=True)
    apple(svg, DW * 0.26, DH * 0.87, 16, "#a82418")
    svg.rect(0, 0, DW, DH * 0.4, svg.linear([(0, "#000000", 0.8), (1, "#000000", 0)]))


def d_common(svg, rnd):
    atelier_corner(svg, rnd, light=(DW * 0.55, DH * 0.45, 260, "#d8d0c0", 0.25))

    def bright(s, r, x, y, w, h):
        s.rect(x, y, w, h, "#8a7050")
        strokes(s, r, x, y, w, h, ["#c83a28", "#e8b030", "#3a7a5a", "#2a5ab8"], 70, w * 0.2, w * 0.05, angle=0.5,
                spread=1.2, opacity=0.6)

    small_easel(svg, rnd, DW * 0.58, DH * 0.14, 190, 230, bright)
    # the painter: pale as unprimed canvas
    seated_back(svg, DW * 0.4, DH * 0.5, 150, colour="#c8c2b6")
    svg.path(f"M{DW * 0.45:.1f},{DH * 0.55:.1f} L{DW * 0.52:.1f},{DH * 0.42:.1f}", stroke="#c8c2b6", sw=8)
    svg.path(f"M{DW * 0.52:.1f},{DH * 0.42:.1f} L{DW * 0.56:.1f},{DH * 0.36:.1f}", stroke="#6a4a28", sw=4)


def d_kept_waiting(svg, rnd):
    atelier_corner(svg, rnd, wall="#262018", horizon=0.7, light=(DW * 0.62, DH * 0.3, 240, "#b0a070", 0.2))
    # the long table laid for one, at the left
    svg.rect(DW * 0.02, DH * 0.6, DW * 0.34, DH * 0.04, "#3a2418")
    for lx in (0.04, 0.32):
        svg.rect(DW * lx, DH * 0.64, 10, DH * 0.2, "#2a1810")
    svg.ellipse(DW * 0.19, DH * 0.595, 34, 7, "#8a8478", opacity=0.7)
    # the wall clock: eleven minutes past four, one minute on from where it always stood
    cx, cy, r = DW * 0.62, DH * 0.26, 58
    svg.rect(cx - r - 14, cy - r - 14, 2 * r + 28, 2 * r + 120, "#3a2418")
    svg.ellipse(cx, cy, r, r, "#b8ae98")
    svg.ellipse(cx, cy, r, r, "none", stroke="#2a1810", sw=5)
    for k in range(12):
        t = k * math.pi / 6
        svg.path(f"M{cx + math.sin(t) * r * 0.82:.1f},{cy - math.cos(t) * r * 0.82:.1f} "
                 f"L{cx + math.sin(t) * r * 0.92:.1f},{cy - math.cos(t) * r * 0.92:.1f}", stroke="#2a1810", sw=3)
    hour = (4 + 11 / 60) * math.pi / 6
    minute = 11 * math.pi / 30
    svg.path(f"M{cx:.1f},{cy:.1f} L{cx + math.sin(hour) * r * 0.5:.1f},{cy - math.cos(hour) * r * 0.5:.1f}",
             stroke="#1a1008", sw=6)
    svg.path(f"M{cx:.1f},{cy:.1f} L{cx + math.sin(minute) * r * 0.78:.1f},{cy - math.cos(minute) * r * 0.78:.1f}",
             stroke="#1a1008", sw=3.5)
    # the victim, standing with the apple, grey under years of dust
    fx, fy, fs = DW * 0.6, DH * 0.5, 170
    dust = "#8a8478"
    svg.path(f"M{fx - fs * 0.2:.1f},{fy + fs * 0.95:.1f} L{fx - fs * 0.24:.1f},{fy + fs * 0.1:.1f} "
             f"Q{fx:.1f},{fy - fs * 0.02:.1f} {fx + fs * 0.24:.1f},{fy + fs * 0.1:.1f} L{fx + fs * 0.2:.1f},"
             f"{fy + fs * 0.95:.1f} Z", fill=dust)
    svg.ellipse(fx, fy - fs * 0.1, fs * 0.12, fs * 0.14, dust)
    apple(svg, fx + fs * 0.26, fy + fs * 0.5, 14, "#7a7468", leaf="#6a665a")
    strokes(svg, rnd, fx - fs * 0.3, fy - fs * 0.25, fs * 0.6, fs * 1.2, ["#a8a294", "#6a665a"], 60, 10, 2,
            spread=1.5, opacity=0.35)
    svg.ellipse(fx, fy + fs * 0.97, fs * 0.4, fs * 0.05, "#000000", opacity=0.5)


def d_long_neck(svg, rnd):
    atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.3, 260, "#c89050", 0.2))

    def table(s, r, x, y, w, h):
        canvas_grey(s, r, x, y, w, h)
        apple(s, x + w * 0.3, y + h * 0.74, w * 0.07, "#a82418")

    small_easel(svg, rnd, DW * 0.56, DH * 0.08, 240, 240, table)
    # a kneeling body; the neck climbs into the frame and is lost in the paint
    svg.ellipse(DW * 0.3, DH * 0.78, 70, 42, "#0c0a0a")
    svg.path(f"M{DW * 0.34:.1f},{DH * 0.72:.1f} C{DW * 0.4:.1f},{DH * 0.5:.1f} {DW * 0.46:.1f},{DH * 0.35:.1f} "
             f"{DW * 0.52:.1f},{DH * 0.3:.1f}", stroke="#0c0a0a", sw=22)
    svg.ellipse(DW * 0.53, DH * 0.29, 18, 16, "#0c0a0a", opacity=0.7)


def d_stabbed(svg, rnd):
    atelier_corner(svg, rnd, light=(DW * 0.5, DH * 0.4, 240, "#b08050", 0.2))

    def plain(s, r, x, y, w, h):
        canvas_grey(s, r, x, y, w, h)

    small_easel(svg, rnd, DW * 0.6, DH * 0.1, 220, 260, plain)
    # a figure standing, leaning on the canvas; a knife handle where the paint is
    svg.path(f"M{DW * 0.4:.1f},{DH * 0.95:.1f} L{DW * 0.44:.1f},{DH * 0.45:.1f} Q{DW * 0.47:.1f},{DH * 0.3:.1f} "
             f"{DW * 0.52:.1f},{DH * 0.34:.1f} L{DW * 0.5:.1f},{DH * 0.95:.1f} Z", fill="#0c0a0a")
    svg.ellipse(DW * 0.49, DH * 0.24, 20, 24, "#0c0a0a")
    knife(svg, DW * 0.62, DH * 0.5, 70, 180, blade="#6a6a68")
    svg.ellipse(DW * 0.6, DH * 0.5, 10, 8, "#6a1008", opacity=0.8)


def d_minced(svg, rnd):
    fy = atelier_corner(svg, rnd, horizon=0.35, light=(DW * 0.5, DH * 0.7, 320, "#c86040", 0.18))
    # many thin, even pieces laid out with great care: rings around a dark centre, like petals
    cx, cy = DW * 0.52, DH * 0.68
    glow(svg, cx, cy, 230, "#2a0604", 0.6, squash=0.35)
    for ring in range(4):
        count = 10 + ring * 6
        for k in range(count):
            a = 2 * math.pi * (k + ring * 0.5) / count
            rx, ry = (50 + ring * 44), (50 + ring * 44) * 0.34
            x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
            angle = math.degrees(math.atan2(ry * math.sin(a), rx * math.cos(a)))
            colour = rnd.choice(["#6a1a14", "#7a2418", "#5a1410", "#8a2c1c"])
            svg.group(f"translate({x:.1f},{y:.1f}) rotate({angle:.1f})", lambda c=colour: (
                svg.ellipse(2, 3, 17, 6, "#000000", opacity=0.4),
                svg.ellipse(0, 0, 17, 6, c, opacity=0.95),
                svg.ellipse(-3, -2, 10, 2, "#c86a58", opacity=0.35),
            ))
    knife(svg, DW * 0.2, DH * 0.92, 150, -8, blade="#c02818", handle="#2a1810")


def d_beheaded(svg, rnd):
    atelier_corner(svg, rnd, horizon=0.55, light=(DW * 0.5, DH * 0.5, 260, "#b08050", 0.2))

    def girl_hands(s, r, x, y, w, h):
        canvas_grey(s, r, x, y, w, h)
        painted_girl(s, r, x + w / 2, y + h * 0.18, w * 0.5, ("#b0aaa0", "#2a2624", "#5a5a60", "#1a1a20"))
        knife(s, x + w * 0.75, y + h * 0.65, w * 0.3, -40)

    small_easel(svg, rnd, DW * 0.42, DH * 0.06, 200, 230, girl_hands)
    figure_lying(svg, DW * 0.4, DH * 0.84, 240)
    # the head a little way off, facing the painting
    svg.ellipse(DW * 0.82, DH * 0.82, 26, 28, "#0c0a0a")
    svg.ellipse(DW * 0.815, DH * 0.81, 4, 3, "#d8d0c4", opacity=0.6)


DEAD_ENDS = {
    "dead_common": d_common, "dead_eyes": d_eyes, "dead_peeled": d_peeled, "dead_rolled": d_rolled,
    "dead_kept_waiting": d_kept_waiting, "dead_long_neck": d_long_neck, "dead_stabbed": d_stabbed, "dead_minced": d_minced,
    "dead_beheaded": d_beheaded,
}


def dead_backgrounds():
    rnd = random.Random(51)
    svg = Svg(W, H)
    ground(svg, rnd, W, H, "#1a1010", light=(W / 2, H * 0.3, 360, "#4a1010", 0.35), count=260)
    for _ in range(4):
        crack(svg, rnd, rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(80, 220), rnd.uniform(0, 6.28), "#000000")
    vignette(svg, W, H, 0.9)
    save(svg, "Dead/dead_bg")
    rnd = random.Random(52)
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, "#030202")
    strokes(svg, rnd, 0, 0, W, H, ["#0c0808", "#100a0a"], 200, 90, 10, angle=1.2, opacity=0.4)
    glow(svg, W / 2, H * 0.35, 200, "#200404", 0.4)
    vignette(svg, W, H, 0.95)
    save(svg, "Dead/dead_dark_bg")
    rnd = random.Random(53)
    svg = Svg(520, 120)
    painted_text(svg, rnd, "serif_bold", "DEAD END", 70, 260, 88, "#b02418", glow="#600000", tracking=8)
    save(svg, "Dead/dead_heading")


# ---------------------------------------------------------------------------------------------
# Story pictures of the opening


def bare_tree(svg, rnd, x, y, height, colour, depth=4):
    """A leafless tree: a trunk that forks, each branch thinner and shorter, bending away."""
    def branch(bx, by, angle, length, width, level):
        ex, ey = bx + length * math.cos(angle), by + length * math.sin(angle)
        mx = (bx + ex) / 2 + rnd.uniform(-0.15, 0.15) * length
        my = (by + ey) / 2 + rnd.uniform(-0.15, 0.15) * length
        svg.path(f"M{bx:.1f},{by:.1f} Q{mx:.1f},{my:.1f} {ex:.1f},{ey:.1f}", stroke=colour, sw=width)
        if level == 0:
            return
        for _ in range(rnd.randint(2, 3)):
            branch(ex, ey, angle + rnd.uniform(-0.7, 0.7), length * rnd.uniform(0.55, 0.75), width * 0.62, level - 1)
    branch(x, y, -math.pi / 2 + rnd.uniform(-0.1, 0.1), height * 0.4, height * 0.05, depth)


def story_house():
    """The house on its hill at dusk, as the letter described it: one window lit."""
    rnd = random.Random(61)
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, svg.linear([(0, "#0a0e1a", 1), (0.3, "#222638", 1), (0.48, "#5a4a52", 1), (0.56, "#b07a58", 1),
                                     (0.62, "#3a2a26", 1)]))
    # cloud banks: long soft shapes lit from below
    for _ in range(9):
        cx, cy = rnd.uniform(-40, W + 40), rnd.uniform(H * 0.08, H * 0.46)
        rx, ry = rnd.uniform(120, 260), rnd.uniform(14, 34)
        t = cy / (H * 0.5)
        for k in range(5):
            px, py = cx + rnd.uniform(-rx * 0.5, rx * 0.5), cy + rnd.uniform(-ry * 0.4, ry * 0.4)
            pr = rx * rnd.uniform(0.35, 0.6)
            c = mix("#1a1c2a", "#7a5a5a", t)
            svg.ellipse(px, py, pr, ry * rnd.uniform(0.8, 1.3),
                        svg.radial([(0, c, 0.5), (0.6, c, 0.3), (1, c, 0)], px, py, pr))
        lit = mix("#3a3448", "#d09a70", t)
        svg.ellipse(cx, cy + ry * 0.6, rx * 0.7, ry * 0.3, svg.radial([(0, lit, 0.35), (1, lit, 0)], cx, cy + ry * 0.6,
                                                                     rx * 0.7))
    strokes(svg, rnd, 0, 0, W, H * 0.55, ["#2a2a3e", "#4a3e4a", "#6a5058"], 90, 60, 22, angle=0.03, spread=0.1,
            opacity=0.12)
    glow(svg, W * 0.72, H * 0.55, 260, "#f0b070", 0.35, squash=0.45)
    # far hills, then the near one
    svg.path(f"M0,{H * 0.6:.1f} Q{W * 0.25:.1f},{H * 0.54:.1f} {W * 0.5:.1f},{H * 0.58:.1f} T{W},{H * 0.56:.1f} "
             f"L{W},{H * 0.7:.1f} L0,{H * 0.7:.1f} Z", fill="#2a2226", opacity=0.9)
    hill = (f"M0,{H * 0.74:.1f} Q{W * 0.28:.1f},{H * 0.5:.1f} {W * 0.56:.1f},{H * 0.49:.1f} Q{W * 0.82:.1f},{H * 0.5:.1f} "
            f"{W},{H * 0.64:.1f} L{W},{H} L0,{H} Z")
    svg.path(hill, fill=svg.linear([(0, "#2a241c", 1), (0.25, "#16120e", 1), (1, "#080604", 1)],
                                   user=(0, H * 0.49, 0, H)))
    # the dusk catches the crest of the hill on the right
    svg.path(f"M{W * 0.56:.1f},{H * 0.49:.1f} Q{W * 0.82:.1f},{H * 0.5:.1f} {W},{H * 0.64:.1f}", stroke="#8a6040",
             sw=3, opacity=0.5)
    for _ in range(260):
        gx = rnd.uniform(0, W)
        gy = rnd.uniform(H * 0.55, H)
        svg.path(f"M{gx:.1f},{gy:.1f} l{rnd.uniform(-3, 3):.1f},{-rnd.uniform(6, 16):.1f}",
                 stroke=rnd.choice(["#2e2a1e", "#1e1a12", "#3a3222"]), sw=rnd.uniform(1, 2.5), opacity=0.6)
    # the house: tall gable, a lower wing, a chimney; dusk light along the roof edges
    hx, hy = W * 0.55, H * 0.495
    body = "#0e0b0a"
    svg.poly([(hx - 92, hy), (hx - 92, hy - 170), (hx - 20, hy - 250), (hx + 52, hy - 170), (hx + 52, hy)], body)
    svg.poly([(hx + 52, hy), (hx + 52, hy - 118), (hx + 112, hy - 168), (hx + 156, hy - 118), (hx + 156, hy)], "#120e0c")
    svg.rect(hx + 78, hy - 268, 18, 110, body)
    svg.path(f"M{hx - 20},{hy - 250} L{hx + 52},{hy - 170}", stroke="#b07a58", sw=2.5, opacity=0.6)
    svg.path(f"M{hx + 112},{hy - 168} L{hx + 156},{hy - 118}", stroke="#b07a58", sw=2.5, opacity=0.6)
    svg.rect(hx + 52 - 2, hy - 170, 3, 170, "#b07a58", opacity=0.18)
    svg.ellipse(hx + 87, hy - 290, 20, 10, "#3a3438", opacity=0.35)  # smoke
    svg.ellipse(hx + 100, hy - 320, 28, 12, "#3a3438", opacity=0.22)
    for wx, wy, lit in ((hx - 70, hy - 140, False), (hx - 14, hy - 140, True), (hx - 70, hy - 70, False),
                        (hx - 14, hy - 70, False), (hx + 96, hy - 86, False), (hx - 36, hy - 205, False)):
        if lit:
            glow(svg, wx + 11, wy + 18, 70, "#f0b060", 0.45)
            svg.rect(wx, wy, 22, 36, svg.linear([(0, "#ffd890", 1), (1, "#c07830", 1)], user=(0, wy, 0, wy + 36)))
            svg.rect(wx + 10, wy, 2, 36, body)
            svg.rect(wx, wy + 17, 22, 2, body)
        else:
            svg.rect(wx, wy, 22, 36, "#1c1818")
            svg.rect(wx, wy, 22, 3, "#2a2420")
    svg.rect(hx - 30, hy - 46, 26, 46, "#080606")
    # the path up the hill to the door
    svg.path(f"M{W * 0.18:.1f},{H:.1f} C{W * 0.3:.1f},{H * 0.82:.1f} {W * 0.6:.1f},{H * 0.72:.1f} {hx - 17:.1f},{hy:.1f}",
             stroke="#3a3226", sw=20, opacity=0.45)
    svg.path(f"M{W * 0.18:.1f},{H:.1f} C{W * 0.3:.1f},{H * 0.82:.1f} {W * 0.6:.1f},{H * 0.72:.1f} {hx - 17:.1f},{hy:.1f}",
             stroke="#5a4a36", sw=6, opacity=0.3)
    # a fence along the crest and bare trees
    for k in range(12):
        fx = W * 0.2 + k * 18
        fy = H * 0.555 - k * 5.5
        svg.rect(fx, fy - 22, 3, 24, "#0a0806")
    svg.path(f"M{W * 0.2:.1f},{H * 0.555 - 14:.1f} L{W * 0.2 + 11 * 18:.1f},{H * 0.555 - 11 * 5.5 - 14:.1f}", stroke="#0a0806",
             sw=2)
    for tx, ty, th in ((W * 0.12, H * 0.64, 220), (W * 0.86, H * 0.6, 180), (W * 0.34, H * 0.57, 110)):
        bare_tree(svg, rnd, tx, ty, th, "#070505")
    glaze(svg, rnd, W, H, ["#1a1820", "#2a2024", "#0a0808"], 80)
    vignette(svg, W, H, 0.8)
    save(svg, "Story/story_house")


def story_letter():
    rnd = random.Random(62)
    svg = Svg(W, H)
    # a table top seen from above, lit by one lamp
    wood(svg, rnd, 0, 0, W, H, "#3a2414", vertical=False, grain=60, knots=2)
    glow(svg, W * 0.5, H * 0.45, 420, "#e8b060", 0.25)
    # the letter, a little crooked
    svg.group(f"rotate(-6 {W / 2} {H * 0.45})", lambda: letter_sheet(svg, rnd, W * 0.16, H * 0.2, W * 0.68, H * 0.5))
    # the key under its corner
    kx, ky = W * 0.62, H * 0.74
    svg.ellipse(kx, ky, 26, 26, "none", stroke="#8a6a30", sw=8)
    svg.rect(kx + 22, ky - 5, 120, 10, "#8a6a30")
    svg.rect(kx + 110, ky + 4, 10, 22, "#8a6a30")
    svg.rect(kx + 128, ky + 4, 10, 16, "#8a6a30")
    svg.rect(kx + 22, ky - 5, 120, 3, "#d8b870", opacity=0.5)
    vignette(svg, W, H, 0.9)
    save(svg, "Story/story_letter")


def letter_sheet(svg, rnd, x, y, w, h):
    svg.rect(x + 8, y + 10, w, h, "#000000", opacity=0.4)
    svg.rect(x, y, w, h, svg.linear([(0, "#e0d4b8", 1), (1, "#b8a888", 1)], user=(0, y, 0, y + h)))
    blotches(svg, rnd, x, y, w, h, ["#a08860", "#8a7050"], 8, 20, 80, 0.25)
    for line in range(14):
        ly = y + h * 0.12 + line * h * 0.055
        length = w * rnd.uniform(0.55, 0.8) if line % 5 != 4 else w * 0.3
        pts, xx = [], x + w * 0.1
        while xx < x + w * 0.1 + length:
            pts.append((xx, ly + rnd.uniform(-1.5, 1.5)))
            xx += rnd.uniform(6, 14)
        svg.path("M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts), stroke="#2a1e16", sw=1.6, opacity=0.7)
    svg.path(f"M{x + w * 0.55:.1f},{y + h * 0.93:.1f} q 20,-20 40,0 t 40,0", stroke="#2a1e16", sw=2, opacity=0.8)
    svg.ellipse(x + w * 0.85, y + h * 0.9, 22, 22, "#8a1a12", opacity=0.85)


# ---------------------------------------------------------------------------------------------


def main():
    for seed, (name, mood) in enumerate(TITLE_MOODS.items()):
        title_picture(name, 100 + seed, mood)
    for seed, lang in enumerate(LOGOS):
        logo(lang, 200 + seed)
    splash()
    brush_button("button_stroke", 31, 360, 92, "#3a2a22", "#d8b080")
    brush_button("button_stroke_small", 32, 236, 70, "#302420", "#a88a60")
    panel()
    picture_frame()
    dark_sheets()
    explain_menu()
    cards = [(1, d) for d in range(1, 9)] + [(2, d) for d in range(1, 9)] + [(3, 7), (3, 8)]
    for k, (round_no, day) in enumerate(cards):
        day_card(400 + k, round_no, day)
    for k, (name, draw) in enumerate(DEAD_ENDS.items()):
        dead_picture(name, 500 + k, draw)
    dead_backgrounds()
    story_house()
    story_letter()


if __name__ == "__main__":
    main()

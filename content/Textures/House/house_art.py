#!/usr/bin/env python3
"""Draws the painter's house: walls, floors, doors, windows, furniture and the figures of the main
scene, as SVG files beside this script (Textures/House/...). Run it again after changing a drawing;
the output is deterministic (every drawing has its own seeded random source).

The renderer rasterises the SVGs itself, so only what its SVG reader knows is used here: paths,
rects, ellipses, linear and radial gradients, opacity and transforms; no filters, patterns or <use>.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------------------------------------
# A small SVG writer


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """A linear gradient; stops are (offset, colour, opacity). `user` gives absolute coordinates."""
        gid = self._id("l")
        units = 'gradientUnits="userSpaceOnUse" ' if user else ""
        if user:
            x1, y1, x2, y2 = user
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" {units}x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        """A radial gradient in absolute coordinates."""
        gid = self._id("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx:.1f}" cy="{cy:.1f}" '
                         f'r="{r:.1f}" fx="{fx:.1f}" fy="{fy:.1f}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, text):
        self.body.append(text)

    def rect(self, x, y, w, h, fill, opacity=1, rx=0, stroke=None, sw=1):
        st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}" opacity="{opacity:.3f}"{st}/>')

    def ellipse(self, cx, cy, rx, ry, fill, opacity=1, stroke=None, sw=1, rot=0):
        st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
        tr = f' transform="rotate({rot:.1f} {cx:.1f} {cy:.1f})"' if rot else ""
        self.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" opacity="{opacity:.3f}"{st}{tr}/>')

    def path(self, d, fill="none", opacity=1, stroke=None, sw=1, cap="round", join="round"):
        st = f' stroke="{stroke}" stroke-width="{sw:.2f}" stroke-linecap="{cap}" stroke-linejoin="{join}"' if stroke else ""
        self.add(f'<path d="{d}" fill="{fill}" opacity="{opacity:.3f}"{st}/>')

    def poly(self, pts, fill, opacity=1, stroke=None, sw=1):
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
        self.path(d, fill, opacity, stroke, sw)

    def group(self, transform, inner):
        self.add(f'<g transform="{transform}">')
        inner()
        self.add("</g>")

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n')


def save(svg, relpath):
    path = os.path.join(HERE, relpath + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())


# ---------------------------------------------------------------------------------------------
# Colour helpers


def rgb(r, g, b):
    return f"#{max(0, min(255, int(r))):02x}{max(0, min(255, int(g))):02x}{max(0, min(255, int(b))):02x}"


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def shade(c, k):
    """k < 1 darkens, k > 1 lightens towards white."""
    r, g, b = hexrgb(c)
    if k <= 1:
        return rgb(r * k, g * k, b * k)
    t = k - 1
    return rgb(r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t)


def mix(a, b, t):
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return rgb(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


# ---------------------------------------------------------------------------------------------
# Surfaces


def wood(svg, rnd, x, y, w, h, base, vertical=True, grain=40, knots=1, contrast=1.0):
    """A board of wood: a tonal gradient, wavy grain lines along its length and a few knots."""
    across = (x, y, x + w, y) if vertical else (x, y, x, y + h)
    svg.rect(x, y, w, h, svg.linear([(0, shade(base, 0.9), 1), (0.5, shade(base, 1.06), 1), (1, shade(base, 0.86), 1)],
                                    user=across))
    length = h if vertical else w
    width = w if vertical else h
    for _ in range(grain):
        p = rnd.uniform(0.02, 0.98) * width
        amp = rnd.uniform(0.5, 3.0) * max(1, width / 60)
        waves = rnd.uniform(1, 4)
        phase = rnd.uniform(0, 6.28)
        pts = []
        steps = 24
        for i in range(steps + 1):
            t = i / steps
            q = p + amp * math.sin(phase + t * waves * 6.28)
            pts.append((x + q, y + t * length) if vertical else (x + t * length, y + q))
        d = "M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts)
        dark = rnd.random() < 0.7
        col = shade(base, rnd.uniform(0.55, 0.75)) if dark else shade(base, 1.18)
        svg.path(d, stroke=col, sw=rnd.uniform(0.6, 2.2) * max(1, width / 80), opacity=rnd.uniform(0.15, 0.45) * contrast)
    for _ in range(knots):
        if rnd.random() < 0.6:
            kx = x + rnd.uniform(0.2, 0.8) * w
            ky = y + rnd.uniform(0.1, 0.9) * h
            r = rnd.uniform(0.08, 0.18) * width
            for k in range(4):
                svg.ellipse(kx, ky, r * (1 - k * 0.22) * (0.6 if vertical else 1.6),
                            r * (1 - k * 0.22) * (1.6 if vertical else 0.6),
                            "none", opacity=0.35 * contrast, stroke=shade(base, 0.5), sw=max(1, width / 90))
            svg.ellipse(kx, ky, r * 0.25, r * 0.35, shade(base, 0.45), opacity=0.6 * contrast)


def blotches(svg, rnd, x, y, w, h, colours, count, rmin, rmax, omax):
    """Soft stains: radial fades of the given colours."""
    for _ in range(count):
        cx, cy = x + rnd.uniform(0, w), y + rnd.uniform(0, h)
        r = rnd.uniform(rmin, rmax)
        c = rnd.choice(colours)
        fill = svg.radial([(0, c, rnd.uniform(0.3, 1) * omax), (1, c, 0)], cx, cy, r)
        svg.ellipse(cx, cy, r, r * rnd.uniform(0.6, 1.2), fill)


def speckles(svg, rnd, x, y, w, h, colour, count, size, opacity):
    for _ in range(count):
        svg.ellipse(x + rnd.uniform(0, w), y + rnd.uniform(0, h), rnd.uniform(0.3, 1) * size, rnd.uniform(0.3, 1) * size,
                    colour, opacity=rnd.uniform(0.3, 1) * opacity)


def crack(svg, rnd, x, y, length, angle, colour, sw=1.2):
    pts = [(x, y)]
    for _ in range(int(length / 12)):
        angle += rnd.uniform(-0.6, 0.6)
        x += 12 * math.cos(angle)
        y += 12 * math.sin(angle)
        pts.append((x, y))
    svg.path("M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts), stroke=colour, sw=sw, opacity=0.55)
    if rnd.random() < 0.5 and len(pts) > 3:
        bx, by = pts[len(pts) // 2]
        crack(svg, rnd, bx, by, length * 0.4, angle + rnd.choice([-1, 1]) * 0.9, colour, sw * 0.7)


def drips(svg, rnd, x, y, w, top, bottom, colour, count, opacity):
    """Water streaks running down from `top`."""
    for _ in range(count):
        sx = x + rnd.uniform(0, w)
        length = rnd.uniform(0.2, 1) * (bottom - top)
        ww = rnd.uniform(4, 18)
        fill = svg.linear([(0, colour, opacity), (1, colour, 0)], user=(sx, top, sx, top + length))
        svg.rect(sx, top, ww, length, fill)


def damask(svg, rnd, x, y, w, h, colour, opacity, cell=(90, 120)):
    """A faded wallpaper motif: a lily-like medallion in a diamond repeat."""
    cw, ch = cell
    rows = int(h / ch) + 2
    cols = int(w / cw) + 2
    for r in range(rows):
        for c in range(cols):
            cx = x + c * cw + (cw / 2 if r % 2 else 0)
            cy = y + r * ch
            o = opacity * rnd.uniform(0.55, 1.0)
            s = cw * 0.32
            d = (f"M{cx:.1f},{cy - s * 1.3:.1f} C{cx + s * 0.9:.1f},{cy - s * 0.6:.1f} {cx + s * 0.7:.1f},{cy + s * 0.5:.1f} "
                 f"{cx:.1f},{cy + s * 1.2:.1f} C{cx - s * 0.7:.1f},{cy + s * 0.5:.1f} {cx - s * 0.9:.1f},{cy - s * 0.6:.1f} "
                 f"{cx:.1f},{cy - s * 1.3:.1f} Z")
            svg.path(d, fill=colour, opacity=o)
            svg.path(f"M{cx - s * 1.2:.1f},{cy:.1f} Q{cx:.1f},{cy - s * 0.5:.1f} {cx + s * 1.2:.1f},{cy:.1f}",
                     stroke=colour, sw=2.2, opacity=o)
            svg.ellipse(cx, cy + s * 1.7, s * 0.18, s * 0.18, colour, opacity=o)


# ---------------------------------------------------------------------------------------------
# Walls


WALL_W, WALL_H = 1024, 742  # an atelier wall 16.57 by 12 world units (floor -7 to 5)


def wall(name, seed, plaster, wood_base, paper=None, stripes=None, wainscot_ratio=0.29, splatter=0, peel=0,
         w=WALL_W, h=WALL_H, panels=4):
    """A wall from the floor up: plaster or wallpaper above, panelled wainscot below, with age on it."""
    rnd = random.Random(seed)
    svg = Svg(w, h)
    rail_y = h * (1 - wainscot_ratio)
    # upper wall
    svg.rect(0, 0, w, rail_y, svg.linear([(0, shade(plaster, 0.72), 1), (0.35, plaster, 1), (1, shade(plaster, 0.9), 1)]))
    if stripes:
        sw = w / stripes
        for i in range(stripes):
            if i % 2 == 0:
                svg.rect(i * sw, 0, sw * 0.5, rail_y, shade(plaster, 0.9), opacity=0.35)
    if paper:
        damask(svg, rnd, 0, 20, w, rail_y - 20, paper, 0.22)
    blotches(svg, rnd, 0, 0, w, rail_y, [shade(plaster, 0.6), shade(plaster, 1.1), mix(plaster, "#5a4a2a", 0.5)], 26, 40, 190, 0.35)
    drips(svg, rnd, 0, 0, w, 0, rail_y, shade(plaster, 0.55), 10, 0.25)
    speckles(svg, rnd, 0, 0, w, rail_y, shade(plaster, 0.5), 260, 2.2, 0.35)
    for _ in range(3):
        crack(svg, rnd, rnd.uniform(0, w), rnd.uniform(0, rail_y * 0.5), rnd.uniform(60, 200), rnd.uniform(1.2, 1.9),
              shade(plaster, 0.4))
    for _ in range(peel):
        px, py = rnd.uniform(0, w), rnd.uniform(30, rail_y - 60)
        pw, ph = rnd.uniform(40, 120), rnd.uniform(30, 90)
        pts = [(px + pw * math.cos(a) * rnd.uniform(0.6, 1), py + ph * math.sin(a) * rnd.uniform(0.6, 1))
               for a in [i * 6.283 / 9 for i in range(9)]]
        svg.poly(pts, shade(plaster, 0.45), opacity=0.8)
        svg.poly([(a + 3, b + 3) for a, b in pts], mix(plaster, "#c8b89a", 0.5), opacity=0.25)
    for _ in range(splatter):
        colour = rnd.choice(["#8a2a1c", "#2a4a7a", "#b8901c", "#3a5a2a", "#d8d0c0"])
        sx, sy = rnd.uniform(0, w), rnd.uniform(rail_y * 0.5, rail_y)
        for _ in range(rnd.randint(3, 9)):
            svg.ellipse(sx + rnd.gauss(0, 14), sy + rnd.gauss(0, 10), rnd.uniform(1, 5), rnd.uniform(1, 5), colour,
                        opacity=rnd.uniform(0.3, 0.7))
    # picture rail at the top
    svg.rect(0, 10, w, 10, shade(wood_base, 0.8))
    svg.rect(0, 10, w, 3, shade(wood_base, 1.25), opacity=0.6)
    svg.rect(0, 0, w, 10, shade(plaster, 0.45), opacity=0.8)
    # wainscot
    wy = rail_y
    wh = h - rail_y
    svg.rect(0, wy, w, wh, shade(wood_base, 0.75))
    pw = w / panels
    for i in range(panels):
        px = i * pw + pw * 0.08
        pww = pw * 0.84
        py = wy + wh * 0.16
        ph = wh * 0.58
        wood(svg, rnd, px, py, pww, ph, wood_base, vertical=True, grain=16, knots=1, contrast=0.8)
        # bevel: light top-left, dark bottom-right
        svg.rect(px, py, pww, 5, shade(wood_base, 1.35), opacity=0.45)
        svg.rect(px, py, 5, ph, shade(wood_base, 1.25), opacity=0.35)
        svg.rect(px, py + ph - 6, pww, 6, shade(wood_base, 0.4), opacity=0.6)
        svg.rect(px + pww - 6, py, 6, ph, shade(wood_base, 0.45), opacity=0.5)
        # stiles between panels
        wood(svg, rnd, i * pw - pw * 0.08, wy, pw * 0.16, wh, shade(wood_base, 0.85), vertical=True, grain=5, knots=0,
             contrast=0.5)
    # chair rail
    svg.rect(0, wy - 8, w, 20, shade(wood_base, 0.95))
    svg.rect(0, wy - 8, w, 4, shade(wood_base, 1.4), opacity=0.6)
    svg.rect(0, wy + 9, w, 4, shade(wood_base, 0.35), opacity=0.7)
    # baseboard
    svg.rect(0, h - wh * 0.14, w, wh * 0.14, shade(wood_base, 0.55))
    svg.rect(0, h - wh * 0.14, w, 4, shade(wood_base, 1.1), opacity=0.5)
    # scuffs and dirt low down
    blotches(svg, rnd, 0, wy, w, wh, ["#1a120a"], 12, 20, 80, 0.35)
    # darken the far top and the floor line
    svg.rect(0, 0, w, h * 0.22, svg.linear([(0, "#000000", 0.45), (1, "#000000", 0)]))
    svg.rect(0, h * 0.9, w, h * 0.1, svg.linear([(0, "#000000", 0), (1, "#000000", 0.5)]))
    save(svg, name)


def upper_wall(name, seed, plaster, w=1024, h=512):
    """The plain plaster above the picture rail of the tall atelier."""
    rnd = random.Random(seed)
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, shade(plaster, 0.35), 1), (1, shade(plaster, 0.7), 1)]))
    blotches(svg, rnd, 0, 0, w, h, [shade(plaster, 0.4), shade(plaster, 0.9)], 20, 50, 200, 0.35)
    drips(svg, rnd, 0, 0, w, 0, h, shade(plaster, 0.3), 8, 0.3)
    speckles(svg, rnd, 0, 0, w, h, shade(plaster, 0.3), 140, 2, 0.3)
    for _ in range(2):
        crack(svg, rnd, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(80, 220), rnd.uniform(0.5, 2.5),
              shade(plaster, 0.25))
    # cornice at the ceiling
    svg.rect(0, 0, w, 26, shade(plaster, 0.55))
    svg.rect(0, 26, w, 5, shade(plaster, 0.9), opacity=0.6)
    svg.rect(0, 31, w, 8, shade(plaster, 0.3), opacity=0.6)
    save(svg, name)


def floor(name, seed, base, planks=8, size=1024):
    """Floor boards running along the texture's height, staggered joints, worn in the middle."""
    rnd = random.Random(seed)
    svg = Svg(size, size)
    pw = size / planks
    for i in range(planks):
        x = i * pw
        tone = shade(base, rnd.uniform(0.82, 1.12))
        y = -rnd.uniform(0, size * 0.6)
        while y < size:
            length = rnd.uniform(size * 0.45, size * 1.1)
            wood(svg, rnd, x, y, pw, length, shade(tone, rnd.uniform(0.92, 1.06)), vertical=True, grain=14, knots=1)
            svg.rect(x, y, pw, 3, "#120a04", opacity=0.8)
            # nail heads
            for k in (0.25, 0.75):
                svg.ellipse(x + pw * k, y + 12, 3, 3, "#0e0a06", opacity=0.7)
            y += length
        svg.rect(x, 0, 3, size, "#100804", opacity=0.85)
        svg.rect(x + 3, 0, 2, size, shade(base, 1.3), opacity=0.18)
    blotches(svg, rnd, 0, 0, size, size, ["#0c0804", shade(base, 1.2)], 18, 60, 220, 0.3)
    speckles(svg, rnd, 0, 0, size, size, "#0a0604", 180, 2.4, 0.4)
    save(svg, name)


def ceiling(name, seed, plaster, beam):
    rnd = random.Random(seed)
    size = 1024
    svg = Svg(size, size)
    svg.rect(0, 0, size, size, shade(plaster, 0.5))
    blotches(svg, rnd, 0, 0, size, size, [shade(plaster, 0.3), shade(plaster, 0.7)], 30, 60, 240, 0.4)
    for i in range(6):
        y = 40 + i * 180
        wood(svg, rnd, 0, y, size, 60, beam, vertical=False, grain=14, knots=2)
        svg.rect(0, y + 60, size, 14, "#000000", opacity=0.35)
    save(svg, name)


def rug(name, seed, base, border, w=1024, h=640):
    rnd = random.Random(seed)
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, shade(base, 0.8), rx=6)
    svg.rect(24, 24, w - 48, h - 48, border)
    svg.rect(48, 48, w - 96, h - 96, base)
    for i in range(0, w - 120, 40):
        svg.poly([(60 + i, 36), (80 + i, 26), (100 + i, 36), (80 + i, 46)], shade(border, 1.3), opacity=0.7)
        svg.poly([(60 + i, h - 36), (80 + i, h - 46), (100 + i, h - 36), (80 + i, h - 26)], shade(border, 1.3), opacity=0.7)
    cx, cy = w / 2, h / 2
    svg.poly([(cx, cy - h * 0.3), (cx + w * 0.28, cy), (cx, cy + h * 0.3), (cx - w * 0.28, cy)], border, opacity=0.8)
    svg.poly([(cx, cy - h * 0.2), (cx + w * 0.18, cy), (cx, cy + h * 0.2), (cx - w * 0.18, cy)], shade(base, 1.25), opacity=0.8)
    svg.ellipse(cx, cy, w * 0.06, h * 0.08, border)
    for k in range(4):
        ox = 160 if k % 2 == 0 else w - 160
        oy = 140 if k < 2 else h - 140
        svg.ellipse(ox, oy, 60, 44, border, opacity=0.7)
        svg.ellipse(ox, oy, 30, 20, shade(base, 1.3), opacity=0.7)
    blotches(svg, rnd, 0, 0, w, h, ["#000000", shade(base, 1.3)], 14, 40, 200, 0.35)
    speckles(svg, rnd, 0, 0, w, h, "#000000", 300, 3, 0.25)
    # fringe
    for i in range(0, w, 9):
        svg.rect(i, 0, 3, 10, shade(base, 1.4), opacity=0.6)
        svg.rect(i, h - 10, 3, 10, shade(base, 1.4), opacity=0.6)
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Doors and windows


def door_leaf(name, seed, base, panels="four", knob="#b08a3a", extra=None, w=420, h=800):
    """A door leaf seen from the front, hinge on its right edge."""
    rnd = random.Random(seed)
    svg = Svg(w, h)
    wood(svg, rnd, 0, 0, w, h, base, vertical=True, grain=30, knots=2)
    svg.rect(0, 0, w, h, "none", stroke=shade(base, 0.35), sw=6)
    layouts = {
        "four": [(0.12, 0.06, 0.34, 0.36), (0.54, 0.06, 0.34, 0.36), (0.12, 0.52, 0.34, 0.4), (0.54, 0.52, 0.34, 0.4)],
        "two": [(0.14, 0.06, 0.72, 0.4), (0.14, 0.52, 0.72, 0.4)],
        "six": [(0.12, 0.05, 0.34, 0.2), (0.54, 0.05, 0.34, 0.2), (0.12, 0.3, 0.34, 0.3), (0.54, 0.3, 0.34, 0.3),
                (0.12, 0.66, 0.34, 0.28), (0.54, 0.66, 0.34, 0.28)],
        "glass": [(0.14, 0.06, 0.72, 0.34), (0.14, 0.52, 0.72, 0.4)],
    }
    for i, (px, py, pw, ph) in enumerate(layouts[panels]):
        x, y, ww, hh = px * w, py * h, pw * w, ph * h
        if panels == "glass" and i == 0:
            svg.rect(x, y, ww, hh, svg.linear([(0, "#1c2630", 1), (1, "#0a0e14", 1)]))
            svg.rect(x + ww * 0.48, y, ww * 0.04, hh, shade(base, 0.7))
            svg.rect(x, y + hh * 0.48, ww, hh * 0.04, shade(base, 0.7))
            svg.path(f"M{x + 8},{y + hh * 0.4} L{x + ww * 0.3},{y + 8}", stroke="#8898a8", sw=3, opacity=0.25)
        else:
            wood(svg, rnd, x, y, ww, hh, shade(base, 0.95), vertical=True, grain=10, knots=0, contrast=0.7)
        svg.rect(x, y, ww, 5, shade(base, 0.4), opacity=0.7)
        svg.rect(x, y, 5, hh, shade(base, 0.45), opacity=0.6)
        svg.rect(x, y + hh - 5, ww, 5, shade(base, 1.35), opacity=0.4)
        svg.rect(x + ww - 5, y, 5, hh, shade(base, 1.3), opacity=0.35)
    # knob on the free (left) side, escutcheon and keyhole
    kx, ky = w * 0.1, h * 0.5
    svg.rect(kx - 12, ky - 40, 24, 90, shade(knob, 0.7), rx=8)
    svg.ellipse(kx, ky, 16, 16, svg.radial([(0, shade(knob, 1.5), 1), (1, shade(knob, 0.6), 1)], kx - 5, ky - 5, 18))
    svg.ellipse(kx, ky + 28, 4, 6, "#080604")
    # hinges on the right
    for hy in (0.1, 0.88):
        svg.rect(w - 14, h * hy, 14, 46, shade(knob, 0.55))
    if extra == "lock":
        svg.rect(w * 0.04, h * 0.38, 70, 54, "#3a3430", rx=6, stroke="#1a1612", sw=3)
        svg.ellipse(w * 0.04 + 35, h * 0.38 + 18, 24, 22, "none", stroke="#4a4440", sw=7)
        svg.rect(w * 0.04 + 28, h * 0.38 + 28, 14, 18, "#0a0808")
        for _ in range(14):
            sx, sy = rnd.uniform(0.1, 0.9) * w, rnd.uniform(0.3, 0.95) * h
            svg.path(f"M{sx:.0f},{sy:.0f} l{rnd.uniform(-30, 30):.0f},{rnd.uniform(-60, -10):.0f}", stroke="#d8c8b0",
                     sw=1.4, opacity=0.35)
    if extra == "number":
        svg.ellipse(w * 0.5, h * 0.46, 18, 18, shade(knob, 1.2))
    blotches(svg, rnd, 0, 0, w, h, ["#000000"], 8, 30, 120, 0.3)
    # shadow towards the floor
    svg.rect(0, h * 0.8, w, h * 0.2, svg.linear([(0, "#000000", 0), (1, "#000000", 0.45)]))
    save(svg, name)


def door_frame(name, seed, base, w=560, h=880, inside="#060403"):
    """Architrave around a door opening; the opening is a dark passage with a faint floor."""
    rnd = random.Random(seed)
    svg = Svg(w, h)
    ox, oy, ow = w * 0.125, h * 0.09, w * 0.75  # the opening, 4.2 of 5.6 units, floor at the bottom
    svg.rect(ox, oy, ow, h - oy, svg.linear([(0, inside, 1), (0.85, mix(inside, "#1a120a", 0.6), 1), (1, "#2a1c10", 1)]))
    svg.rect(ox, h - 30, ow, 30, svg.linear([(0, "#2a1c10", 0.2), (1, "#3a2a18", 0.9)]))
    # architrave
    wood(svg, rnd, 0, 0, ox, h, base, vertical=True, grain=10, knots=0)
    wood(svg, rnd, ox + ow, 0, w - ox - ow, h, base, vertical=True, grain=10, knots=0)
    wood(svg, rnd, 0, 0, w, oy, base, vertical=False, grain=10, knots=0)
    svg.rect(0, 0, w, 10, shade(base, 1.35), opacity=0.5)
    svg.rect(ox - 8, oy - 8, ow + 16, 8, shade(base, 0.35), opacity=0.8)
    svg.rect(ox - 8, oy, 8, h - oy, shade(base, 0.4), opacity=0.8)
    svg.rect(ox + ow, oy, 8, h - oy, shade(base, 0.3), opacity=0.8)
    svg.rect(8, 0, 6, h, shade(base, 1.3), opacity=0.35)
    # plinth blocks
    svg.rect(0, h - 70, ox, 70, shade(base, 0.7))
    svg.rect(ox + ow, h - 70, w - ox - ow, 70, shade(base, 0.7))
    # keystone ornament
    svg.poly([(w / 2 - 30, 0), (w / 2 + 30, 0), (w / 2 + 20, oy), (w / 2 - 20, oy)], shade(base, 1.15))
    save(svg, name)


def night_view(svg, rnd, x, y, w, h, morning=False):
    """What the glass shows: a garden in the dark (or a grey dawn)."""
    if morning:
        sky = svg.linear([(0, "#8a96a0", 1), (0.6, "#c8c0a8", 1), (1, "#d8c8a0", 1)], user=(x, y, x, y + h))
        trees, ground = "#3a4034", "#4a4a38"
    else:
        sky = svg.linear([(0, "#05080e", 1), (0.55, "#0e1824", 1), (1, "#1a2630", 1)], user=(x, y, x, y + h))
        trees, ground = "#04070a", "#070a0c"
    svg.rect(x, y, w, h, sky)
    if not morning:
        mx, my = x + w * 0.7, y + h * 0.2
        svg.ellipse(mx, my, w * 0.3, w * 0.3, svg.radial([(0, "#c8d0d8", 0.35), (1, "#c8d0d8", 0)], mx, my, w * 0.3))
        svg.ellipse(mx, my, w * 0.05, w * 0.05, "#dde4e8", opacity=0.9)
    # tree line
    pts = [(x, y + h)]
    for i in range(21):
        t = i / 20
        pts.append((x + t * w, y + h * (0.55 + 0.18 * math.sin(t * 9 + rnd.uniform(0, 1)) + rnd.uniform(-0.05, 0.05))))
    pts.append((x + w, y + h))
    svg.poly(pts, trees)
    # a bare tree
    bx = x + w * rnd.uniform(0.2, 0.4)
    svg.path(f"M{bx:.0f},{y + h:.0f} L{bx + 6:.0f},{y + h * 0.35:.0f}", stroke=trees, sw=w * 0.04)
    for _ in range(7):
        sy = y + h * rnd.uniform(0.35, 0.6)
        svg.path(f"M{bx + 4:.0f},{sy:.0f} q{rnd.uniform(-60, 60):.0f},{-rnd.uniform(20, 70):.0f} "
                 f"{rnd.uniform(-90, 90):.0f},{-rnd.uniform(40, 110):.0f}", stroke=trees, sw=rnd.uniform(2, 6))
    svg.rect(x, y + h * 0.88, w, h * 0.12, ground)


def window(name, seed, base, view="night", w=512, h=860, arch=True, curtains="#4a2a24"):
    """A tall sash window in its frame, the garden behind the glass, curtains at the sides."""
    rnd = random.Random(seed)
    svg = Svg(w, h)
    gx, gy, gw, gh = w * 0.16, h * 0.08, w * 0.68, h * 0.78
    if view:
        night_view(svg, rnd, gx, gy, gw, gh, morning=(view == "morning"))
    # reflections on the glass
    for i in range(3):
        sx = gx + gw * rnd.uniform(0.1, 0.7)
        svg.poly([(sx, gy), (sx + 30, gy), (sx - 60, gy + gh), (sx - 90, gy + gh)], "#c0d0e0", opacity=0.05)
    # frame and glazing bars
    wood(svg, rnd, gx - 22, gy - 22, gw + 44, 22, base, vertical=False, grain=6, knots=0)
    wood(svg, rnd, gx - 22, gy + gh, gw + 44, 30, base, vertical=False, grain=6, knots=0)
    wood(svg, rnd, gx - 22, gy, 22, gh, base, vertical=True, grain=6, knots=0)
    wood(svg, rnd, gx + gw, gy, 22, gh, base, vertical=True, grain=6, knots=0)
    svg.rect(gx, gy + gh * 0.5 - 9, gw, 18, shade(base, 0.9))
    for k in (1, 2):
        svg.rect(gx + gw * k / 3 - 4, gy, 8, gh, shade(base, 0.85))
    for k in (0.25, 0.75):
        svg.rect(gx, gy + gh * k - 4, gw, 8, shade(base, 0.85))
    # sill
    svg.rect(gx - 40, gy + gh + 26, gw + 80, 22, shade(base, 1.05))
    svg.rect(gx - 40, gy + gh + 48, gw + 80, 8, "#000000", opacity=0.5)
    # curtains
    if curtains:
        for side in (0, 1):
            cx = 0 if side == 0 else w - w * 0.22
            cw = w * 0.22
            fill = svg.linear([(0, shade(curtains, 0.6), 1), (0.3, shade(curtains, 1.1), 1), (0.6, shade(curtains, 0.7), 1),
                               (1, shade(curtains, 1.0), 1)], user=(cx, 0, cx + cw, 0))
            bottom = h * 0.97
            if side == 0:
                pts = [(cx, 0), (cx + cw, 0), (cx + cw * 0.7, h * 0.5), (cx + cw * 0.9, bottom), (cx, bottom)]
            else:
                pts = [(cx, 0), (cx + cw, 0), (cx + cw, bottom), (cx + cw * 0.1, bottom), (cx + cw * 0.3, h * 0.5)]
            svg.poly(pts, fill)
            for k in range(4):
                fx = cx + cw * (0.2 + k * 0.2)
                svg.path(f"M{fx:.0f},0 L{fx + (cw * 0.1 if side else -cw * 0.1):.0f},{bottom:.0f}", stroke="#000000",
                         sw=3, opacity=0.25)
        svg.rect(0, 0, w, 14, shade(base, 0.6))
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# The atelier


def easel(name, seed):
    """A studio easel: two front legs, a mast, a back leg, the ledge and the top clamp."""
    rnd = random.Random(seed)
    w, h = 600, 1280   # 5.6 by 12 units: floor at the bottom, top 4.5 above the picture centre
    svg = Svg(w, h)
    base = "#6a4a2c"
    # back leg, seen between the front legs, darker
    svg.poly([(w * 0.48, h * 0.12), (w * 0.52, h * 0.12), (w * 0.55, h), (w * 0.5, h)], shade(base, 0.45))

    def leg(x0, x1):
        pts = [(x0, h * 0.04), (x0 + 26, h * 0.04), (x1 + 26, h), (x1, h)]
        fill = svg.linear([(0, shade(base, 0.7), 1), (0.5, shade(base, 1.15), 1), (1, shade(base, 0.6), 1)],
                          user=(min(x0, x1), 0, max(x0, x1) + 26, 0))
        svg.poly(pts, fill)
        for _ in range(6):
            t = rnd.uniform(0.05, 0.95)
            svg.path(f"M{x0 + 13 + (x1 - x0) * 0.05:.0f},{h * 0.05:.0f} L{x1 + 13:.0f},{h:.0f}", stroke=shade(base, 0.5),
                     sw=1, opacity=0.3)
    leg(w * 0.36, w * 0.12)
    leg(w * 0.6, w * 0.84)
    # mast
    wood(svg, rnd, w * 0.47, 0, w * 0.06, h * 0.9, base, vertical=True, grain=8, knots=0)
    svg.rect(w * 0.47, 0, 4, h * 0.9, shade(base, 1.4), opacity=0.4)
    # cross bar low down
    wood(svg, rnd, w * 0.2, h * 0.8, w * 0.6, 20, shade(base, 0.8), vertical=False, grain=4, knots=0)
    # ledge (the picture rests on it): at 4.5 units below the picture's centre -> 2.5 below = y 0.6 of the way
    ly = h * (4.5 + 2.5) / 12
    wood(svg, rnd, w * 0.08, ly, w * 0.84, 34, base, vertical=False, grain=8, knots=0)
    svg.rect(w * 0.08, ly, w * 0.84, 5, shade(base, 1.4), opacity=0.5)
    svg.rect(w * 0.08, ly + 34, w * 0.84, 12, "#000000", opacity=0.5)
    # paint drips on the ledge
    for _ in range(10):
        c = rnd.choice(["#8a2a1c", "#1c3a6a", "#c89a2a", "#e8e0d0", "#2a4a2a"])
        dx = w * rnd.uniform(0.12, 0.88)
        svg.rect(dx, ly + 20, rnd.uniform(3, 8), rnd.uniform(10, 50), c, opacity=0.7, rx=3)
    # top clamp
    cy = h * (4.5 - 2.7) / 12
    wood(svg, rnd, w * 0.38, cy - 24, w * 0.24, 30, base, vertical=False, grain=4, knots=0)
    svg.ellipse(w * 0.5, cy - 40, 12, 12, "#2a2016")
    # rag hanging from the ledge
    svg.poly([(w * 0.74, ly + 30), (w * 0.86, ly + 30), (w * 0.88, ly + 160), (w * 0.8, ly + 140), (w * 0.75, ly + 170)],
             "#a89a80", opacity=0.9)
    for _ in range(5):
        svg.ellipse(w * rnd.uniform(0.76, 0.86), ly + rnd.uniform(50, 140), 6, 5, rnd.choice(["#6a2a1c", "#2a3a5a"]),
                    opacity=0.5)
    save(svg, name)


def frame(name, seed):
    """The picture's frame: old gilt over dark wood, with an open centre for the living canvas."""
    rnd = random.Random(seed)
    w, h = 460, 560   # 4.6 by 5.6 units around a 4 by 5 canvas
    svg = Svg(w, h)
    b = 30  # border width (0.3 unit)
    gold = "#c8a868"
    outer = svg.linear([(0, shade(gold, 1.25), 1), (0.3, gold, 1), (0.6, shade(gold, 0.55), 1), (1, shade(gold, 0.9), 1)],
                       user=(0, 0, w, h))
    svg.path(f"M0,0 H{w} V{h} H0 Z M{b},{b} V{h - b} H{w - b} V{b} Z", fill=outer)
    # inner bead and outer edge
    svg.path(f"M{b - 6},{b - 6} H{w - b + 6} V{h - b + 6} H{b - 6} Z", stroke=shade(gold, 0.45), sw=4)
    svg.path(f"M3,3 H{w - 3} V{h - 3} H3 Z", stroke=shade(gold, 0.4), sw=5)
    svg.path(f"M{b / 2},{b / 2} H{w - b / 2} V{h - b / 2} H{b / 2} Z", stroke=shade(gold, 1.4), sw=2, opacity=0.6)
    # worn gilt: dark patches
    for _ in range(40):
        side = rnd.randint(0, 3)
        if side == 0:
            x, y = rnd.uniform(0, w), rnd.uniform(0, b)
        elif side == 1:
            x, y = rnd.uniform(0, w), rnd.uniform(h - b, h)
        elif side == 2:
            x, y = rnd.uniform(0, b), rnd.uniform(0, h)
        else:
            x, y = rnd.uniform(w - b, w), rnd.uniform(0, h)
        svg.ellipse(x, y, rnd.uniform(2, 8), rnd.uniform(2, 6), "#3a2a18", opacity=rnd.uniform(0.3, 0.7))
    # corner rosettes
    for cx, cy in ((b / 2, b / 2), (w - b / 2, b / 2), (b / 2, h - b / 2), (w - b / 2, h - b / 2)):
        svg.ellipse(cx, cy, 13, 13, svg.radial([(0, shade(gold, 1.5), 1), (1, shade(gold, 0.5), 1)], cx - 3, cy - 3, 14))
    # shadow the frame casts onto the canvas
    svg.path(f"M{b},{b} H{w - b} V{b + 10} H{b + 10} V{h - b} H{b} Z", fill="#000000", opacity=0.45)
    save(svg, name)


def cloth(name, seed):
    """The sheet over the picture: white, draped over the frame's top, falling in folds."""
    rnd = random.Random(seed)
    w, h = 560, 760   # 5.6 by 7.6 units: over the 4.6 by 5.6 frame and hanging below it
    svg = Svg(w, h)
    top = 20
    outline = [(w * 0.12, top + 18), (w * 0.3, top), (w * 0.7, top), (w * 0.88, top + 18),
               (w * 0.97, h * 0.55), (w * 0.99, h * 0.93), (w * 0.86, h * 0.97), (w * 0.72, h * 0.93),
               (w * 0.56, h * 0.99), (w * 0.4, h * 0.94), (w * 0.24, h * 0.98), (w * 0.08, h * 0.93),
               (w * 0.01, h * 0.9), (w * 0.03, h * 0.55)]
    svg.poly(outline, svg.linear([(0, "#f4efe4", 1), (0.7, "#e4dccb", 1), (1, "#cfc5b0", 1)]))
    # folds: soft dark and light bands falling from the top corners
    for i in range(9):
        x0 = w * rnd.uniform(0.15, 0.85)
        x1 = x0 + rnd.uniform(-60, 60)
        dark = i % 2 == 0
        c = "#8a8070" if dark else "#ffffff"
        fill = svg.linear([(0, c, 0), (0.5, c, 0.45 if dark else 0.5), (1, c, 0)], user=(x1 - 30, 0, x1 + 30, 0))
        svg.poly([(x0 - 8, h * 0.2), (x0 + 8, h * 0.2), (x1 + 30, h * 0.95), (x1 - 30, h * 0.95)], fill)
    # the frame's top edge under the cloth
    svg.path(f"M{w * 0.12},{top + 22} Q{w * 0.5},{top + 4} {w * 0.88},{top + 22}", stroke="#b8ae98", sw=6, opacity=0.6)
    # a pale stain
    blotches(svg, rnd, w * 0.2, h * 0.3, w * 0.6, h * 0.5, ["#b0a080"], 4, 20, 60, 0.25)
    # shading at the bottom hem
    svg.poly([(w * 0.01, h * 0.86), (w * 0.99, h * 0.86), (w * 0.99, h * 0.93), (w * 0.86, h * 0.97), (w * 0.72, h * 0.93),
              (w * 0.56, h * 0.99), (w * 0.4, h * 0.94), (w * 0.24, h * 0.98), (w * 0.08, h * 0.93), (w * 0.01, h * 0.9)],
             "#8a806c", opacity=0.35)
    save(svg, name)


def canvas_back(name, seed):
    """The back of a stretched canvas leaning on a wall: raw linen, the stretcher bars, a label."""
    rnd = random.Random(seed)
    w, h = 400, 500
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, "#b8a888")
    speckles(svg, rnd, 0, 0, w, h, "#8a7a5a", 400, 1.5, 0.5)
    blotches(svg, rnd, 0, 0, w, h, ["#6a5a3a", "#d0c4a4"], 10, 30, 140, 0.35)
    for x, y, ww, hh in ((0, 0, w, 30), (0, h - 30, w, 30), (0, 0, 30, h), (w - 30, 0, 30, h), (w / 2 - 14, 0, 28, h)):
        wood(svg, rnd, x, y, ww, hh, "#9a7a50", vertical=hh > ww, grain=4, knots=0)
    svg.rect(w * 0.6, h * 0.62, 90, 50, "#e8e0cc", opacity=0.85)
    for k in range(3):
        svg.rect(w * 0.6 + 10, h * 0.62 + 12 + k * 12, 66 - k * 14, 3, "#4a4030", opacity=0.6)
    save(svg, name)


def canvas_front(name, seed, palette):
    """An old unfinished painting hung on the wall: a dark ground with a half-made figure or still life."""
    rnd = random.Random(seed)
    w, h = 400, 500
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, palette[0], 1), (1, shade(palette[0], 0.6), 1)]))
    blotches(svg, rnd, 0, 0, w, h, palette[1:], 18, 30, 160, 0.5)
    # a figure's ghost: head and shoulders, unfinished
    cx, cy = w * rnd.uniform(0.4, 0.6), h * 0.4
    svg.ellipse(cx, cy, 50, 64, palette[2], opacity=0.55)
    svg.path(f"M{cx - 130},{h} Q{cx - 100},{cy + 80} {cx},{cy + 70} Q{cx + 100},{cy + 80} {cx + 130},{h} Z",
             fill=palette[1], opacity=0.5)
    for _ in range(30):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-40, 40):.0f},{rnd.uniform(-20, 20):.0f}", stroke=rnd.choice(palette),
                 sw=rnd.uniform(4, 14), opacity=0.3)
    # frame
    svg.path(f"M0,0 H{w} V{h} H0 Z M18,18 V{h - 18} H{w - 18} V18 Z", fill="#3a2a18")
    svg.path("M4,4 H%d V%d H4 Z" % (w - 4, h - 4), stroke="#6a5030", sw=3)
    save(svg, name)


def shelf_with_jars(name, seed):
    """A wall shelf of the painter's things: jars of brushes, bottles of oil, tins, a skull-white cup."""
    rnd = random.Random(seed)
    w, h = 700, 420
    svg = Svg(w, h)
    for sy in (h * 0.45, h * 0.95):
        wood(svg, rnd, 0, sy - 22, w, 22, "#5a3e24", vertical=False, grain=6, knots=0)
        svg.rect(0, sy, w, 16, "#000000", opacity=0.45)
        x = 20
        while x < w - 60:
            kind = rnd.choice(["jar", "bottle", "tin", "brushes", "brushes"])
            if kind == "jar":
                jw, jh = rnd.uniform(40, 70), rnd.uniform(60, 100)
                svg.rect(x, sy - 22 - jh, jw, jh, svg.linear([(0, "#2a3a3a", 0.9), (0.4, "#6a8080", 0.8), (1, "#1a2a2a", 0.9)],
                                                              user=(x, 0, x + jw, 0)), rx=6)
                svg.rect(x, sy - 22 - jh * 0.5, jw, jh * 0.5, rnd.choice(["#5a2a1a", "#2a3a5a", "#6a5a1a"]), opacity=0.6, rx=4)
                svg.rect(x - 3, sy - 22 - jh - 8, jw + 6, 10, "#3a3028")
            elif kind == "bottle":
                jw, jh = rnd.uniform(28, 40), rnd.uniform(80, 120)
                c = rnd.choice(["#3a2a10", "#1a2a1a", "#4a1a10"])
                svg.rect(x, sy - 22 - jh * 0.7, jw, jh * 0.7, c, rx=8)
                svg.rect(x + jw * 0.35, sy - 22 - jh, jw * 0.3, jh * 0.32, c)
                svg.rect(x + 4, sy - 22 - jh * 0.6, 5, jh * 0.4, "#d0c0a0", opacity=0.3)
            elif kind == "tin":
                jw, jh = rnd.uniform(40, 60), rnd.uniform(30, 50)
                svg.rect(x, sy - 22 - jh, jw, jh, svg.linear([(0, "#5a5048", 1), (0.5, "#a09080", 1), (1, "#4a4038", 1)],
                                                              user=(x, 0, x + jw, 0)))
                svg.rect(x, sy - 22 - jh * 0.6, jw, jh * 0.3, rnd.choice(["#8a2a1a", "#2a4a6a"]), opacity=0.7)
            else:
                jw, jh = rnd.uniform(40, 56), rnd.uniform(50, 70)
                for _ in range(rnd.randint(4, 8)):
                    bx = x + rnd.uniform(6, jw - 6)
                    tip = sy - 22 - jh - rnd.uniform(40, 120)
                    svg.path(f"M{bx:.0f},{sy - 22 - jh * 0.5:.0f} L{bx + rnd.uniform(-20, 20):.0f},{tip:.0f}",
                             stroke=rnd.choice(["#6a4a2a", "#2a2018", "#8a1a10", "#c8b070"]), sw=rnd.uniform(3, 6))
                svg.rect(x, sy - 22 - jh, jw, jh, svg.linear([(0, "#4a3a2a", 1), (0.5, "#8a7050", 1), (1, "#3a2a1a", 1)],
                                                              user=(x, 0, x + jw, 0)), rx=4)
            x += jw + rnd.uniform(8, 30)
    # brackets
    for bx in (60, w - 80):
        svg.poly([(bx, h * 0.45), (bx + 20, h * 0.45), (bx + 20, h * 0.6)], "#3a2818")
    save(svg, name)


def side_table(name, seed):
    """A small work table: top with paint stains, two legs, a drawer."""
    rnd = random.Random(seed)
    w, h = 500, 420
    svg = Svg(w, h)
    base = "#5a3c22"
    wood(svg, rnd, 0, 0, w, 44, base, vertical=False, grain=10, knots=1)
    svg.rect(0, 0, w, 6, shade(base, 1.4), opacity=0.5)
    wood(svg, rnd, 20, 44, w - 40, 80, shade(base, 0.85), vertical=False, grain=8, knots=0)
    svg.rect(w / 2 - 40, 74, 80, 16, "#2a1a0e", rx=5)
    svg.ellipse(w / 2, 82, 8, 6, "#a08040")
    for lx in (30, w - 60):
        wood(svg, rnd, lx, 124, 30, h - 124, shade(base, 0.8), vertical=True, grain=4, knots=0)
    wood(svg, rnd, 60, h - 80, w - 120, 18, shade(base, 0.6), vertical=False, grain=3, knots=0)
    for _ in range(12):
        svg.ellipse(rnd.uniform(10, w - 10), rnd.uniform(60, 120), rnd.uniform(2, 8), rnd.uniform(4, 12),
                    rnd.choice(["#8a2a1c", "#2a4a7a", "#b8901c"]), opacity=0.5)
    svg.rect(0, h - 40, w, 40, svg.linear([(0, "#000000", 0), (1, "#000000", 0.4)]))
    save(svg, name)


def palette_board(name, seed):
    """The painter's palette: a kidney of old wood with thumb hole, mounds of oil colour, a brush."""
    rnd = random.Random(seed)
    w, h = 420, 300
    svg = Svg(w, h)
    d = (f"M40,150 C40,60 140,20 240,24 C340,28 400,90 396,160 C392,230 320,280 220,276 "
         f"C170,274 150,240 170,214 C186,194 160,170 130,184 C100,198 90,250 60,230 C44,218 40,190 40,150 Z")
    svg.path(d, fill=svg.linear([(0, "#9a7048", 1), (0.5, "#7a5234", 1), (1, "#5a3a22", 1)], user=(0, 0, w, h)))
    svg.ellipse(120, 130, 22, 18, "#2a1c10")
    for i in range(40):
        svg.path(f"M{50 + i * 9},{30 + rnd.uniform(0, 20)} q{rnd.uniform(-10, 10)},{120} {rnd.uniform(-20, 20)},{220}",
                 stroke="#4a2e1a", sw=1, opacity=0.2)
    colours = ["#e8e2d4", "#c8a020", "#b05a1a", "#8a1a14", "#5a1a3a", "#1a2a6a", "#2a5a3a", "#1a1410", "#d8b890"]
    for i, c in enumerate(colours):
        a = -2.6 + i * 0.36
        cx, cy = 230 + 140 * math.cos(a), 150 + 100 * math.sin(a)
        svg.ellipse(cx, cy, 20, 15, c)
        svg.ellipse(cx - 5, cy - 5, 7, 4, "#ffffff", opacity=0.35)
    for _ in range(6):
        c1, c2 = rnd.sample(colours[:7], 2)
        x, y = rnd.uniform(190, 320), rnd.uniform(120, 200)
        svg.path(f"M{x:.0f},{y:.0f} q{rnd.uniform(-30, 30):.0f},{rnd.uniform(-20, 20):.0f} {rnd.uniform(-50, 50):.0f},{rnd.uniform(-10, 30):.0f}",
                 stroke=c1, sw=10, opacity=0.7)
        svg.ellipse(x, y, 9, 6, c2, opacity=0.6)
    # brush across it
    svg.path("M80,260 L330,110", stroke="#2a1a10", sw=9)
    svg.path("M330,110 L360,92", stroke="#b0a090", sw=10)
    svg.path("M360,92 L384,78", stroke="#6a1a14", sw=8)
    save(svg, name)


def lamp(name, seed, kind="oil"):
    """An oil lamp with its chimney glowing: the warm light of the house."""
    rnd = random.Random(seed)
    w, h = 200, 360
    svg = Svg(w, h)
    glow = svg.radial([(0, "#ffd890", 0.55), (0.5, "#ff9a40", 0.18), (1, "#ff9a40", 0)], w / 2, h * 0.38, w * 0.5)
    svg.ellipse(w / 2, h * 0.38, w * 0.5, w * 0.5, glow)
    # base
    svg.path(f"M{w * 0.25},{h} L{w * 0.75},{h} L{w * 0.65},{h * 0.9} L{w * 0.35},{h * 0.9} Z",
             fill=svg.linear([(0, "#5a4020", 1), (0.5, "#b08a40", 1), (1, "#4a3018", 1)], user=(w * 0.25, 0, w * 0.75, 0)))
    svg.ellipse(w / 2, h * 0.72, w * 0.26, h * 0.16, svg.radial([(0, "#c8a058", 1), (1, "#5a4020", 1)], w * 0.42, h * 0.66, w * 0.3))
    svg.rect(w * 0.43, h * 0.82, w * 0.14, h * 0.1, "#6a5028")
    svg.rect(w * 0.38, h * 0.55, w * 0.24, h * 0.04, "#8a6a30")
    # chimney with the flame
    svg.path(f"M{w * 0.42},{h * 0.55} C{w * 0.3},{h * 0.45} {w * 0.36},{h * 0.3} {w * 0.44},{h * 0.12} L{w * 0.56},{h * 0.12} "
             f"C{w * 0.64},{h * 0.3} {w * 0.7},{h * 0.45} {w * 0.58},{h * 0.55} Z",
             fill=svg.linear([(0, "#ffe8b0", 0.5), (1, "#ffb060", 0.35)]))
    svg.ellipse(w / 2, h * 0.44, w * 0.06, h * 0.07, svg.radial([(0, "#ffffff", 1), (0.5, "#ffd070", 1), (1, "#ff8020", 0)],
                                                              w / 2, h * 0.45, w * 0.08))
    save(svg, name)


def stool(name, seed):
    rnd = random.Random(seed)
    w, h = 300, 360
    svg = Svg(w, h)
    base = "#4a3220"
    svg.ellipse(w / 2, 40, w * 0.46, 34, svg.linear([(0, shade(base, 1.3), 1), (1, shade(base, 0.8), 1)]))
    svg.ellipse(w / 2, 36, w * 0.4, 24, shade(base, 1.1), opacity=0.6)
    for x0, x1 in ((w * 0.2, w * 0.08), (w * 0.8, w * 0.92), (w * 0.45, w * 0.42), (w * 0.56, w * 0.6)):
        svg.poly([(x0 - 9, 60), (x0 + 9, 60), (x1 + 9, h), (x1 - 9, h)], shade(base, rnd.uniform(0.6, 1.0)))
    svg.rect(w * 0.14, h * 0.65, w * 0.72, 12, shade(base, 0.7))
    save(svg, name)


def stairs_parts():
    """Tread and riser faces of the atelier stair, and the balustrade seen along it."""
    rnd = random.Random(41)
    svg = Svg(1024, 160)
    wood(svg, rnd, 0, 0, 1024, 160, "#5a3a22", vertical=False, grain=20, knots=2)
    svg.rect(0, 0, 1024, 10, "#c8a070", opacity=0.35)
    svg.ellipse(512, 80, 380, 60, svg.radial([(0, "#1a0e06", 0.4), (1, "#1a0e06", 0)], 512, 80, 380))
    save(svg, "Atelier/stair_tread")
    svg = Svg(1024, 130)
    wood(svg, rnd, 0, 0, 1024, 130, "#3e2816", vertical=False, grain=16, knots=1)
    svg.rect(0, 0, 1024, 8, "#000000", opacity=0.5)
    svg.rect(0, 110, 1024, 20, "#000000", opacity=0.35)
    save(svg, "Atelier/stair_riser")
    # balustrade: a handrail falling to a newel post, with turned balusters
    w, h = 700, 900
    svg = Svg(w, h)
    base = "#4a3020"
    for i in range(9):
        x = 40 + i * 75
        top = 60 + i * 70
        svg.path(f"M{x},{top} L{x},{h - 40 - (8 - i) * 0}", stroke=shade(base, 0.9), sw=12)
        for k in range(3):
            yy = top + (h - top) * (0.2 + k * 0.3)
            svg.ellipse(x, yy, 11, 7, shade(base, 1.2))
    svg.path(f"M10,30 L{w - 10},{30 + 8 * 70 + 60}", stroke=shade(base, 1.1), sw=26)
    svg.path(f"M10,24 L{w - 10},{24 + 8 * 70 + 60}", stroke=shade(base, 1.6), sw=5, opacity=0.5)
    svg.rect(0, 0, 40, h, svg.linear([(0, shade(base, 0.7), 1), (0.5, shade(base, 1.2), 1), (1, shade(base, 0.6), 1)],
                                     user=(0, 0, 40, 0)))
    svg.ellipse(20, 0, 26, 14, shade(base, 1.3))
    save(svg, "Atelier/balustrade")


def figure_shadow(name, kind):
    """A figure's shadow thrown on the wall: the girl with her hair ribbons, or the visitor in a coat."""
    w, h = 400, 900
    svg = Svg(w, h)
    fill = svg.linear([(0, "#000000", 0.0), (0.12, "#000000", 0.55), (0.8, "#000000", 0.7), (1, "#000000", 0.0)],
                      user=(0, 0, 0, h))
    if kind == "girl":
        d = ("M200,90 C150,90 130,130 132,170 C134,210 160,236 180,244 C150,260 120,300 110,380 C96,480 70,620 56,760 "
             "C120,780 280,780 344,760 C330,620 304,480 290,380 C280,300 250,260 220,244 C240,236 266,210 268,170 "
             "C270,130 250,90 200,90 Z M140,120 C110,100 90,110 96,140 C104,160 124,150 140,140 Z "
             "M260,120 C290,100 310,110 304,140 C296,160 276,150 260,140 Z")
        svg.path(d, fill=fill)
        svg.path("M150,770 L148,870 M250,770 L252,870", stroke="#000000", sw=22, opacity=0.5)
    else:
        d = ("M200,40 C150,40 128,84 130,130 C132,180 160,200 176,210 C120,226 90,270 80,340 C66,450 60,620 70,860 "
             "L330,860 C340,620 334,450 320,340 C310,270 280,226 224,210 C240,200 268,180 270,130 C272,84 250,40 200,40 Z")
        svg.path(d, fill=fill)
    save(svg, name)


def soul(name, colour="#d8e8ff"):
    """A small hovering light with a tail, the shape a life takes in this house."""
    w, h = 256, 320
    svg = Svg(w, h)
    cx, cy = w / 2, h * 0.6
    svg.ellipse(cx, cy, w * 0.5, w * 0.5, svg.radial([(0, colour, 0.55), (0.45, colour, 0.18), (1, colour, 0)], cx, cy, w * 0.5))
    svg.path(f"M{cx - 42},{cy} C{cx - 50},{cy - 60} {cx - 10},{cy - 90} {cx + 4},{cy - 170} C{cx + 20},{cy - 100} "
             f"{cx + 52},{cy - 60} {cx + 42},{cy} C{cx + 36},{cy + 46} {cx - 36},{cy + 46} {cx - 42},{cy} Z",
             fill=svg.radial([(0, "#ffffff", 1), (0.6, colour, 0.85), (1, colour, 0.2)], cx, cy, 70))
    svg.ellipse(cx, cy + 6, 18, 18, "#ffffff", opacity=0.9)
    save(svg, name)


def blood_sea(name, seed):
    """Blood over the whole floor: near black red, with a sheen where the light falls."""
    rnd = random.Random(seed)
    s = 1024
    svg = Svg(s, s)
    svg.rect(0, 0, s, s, svg.radial([(0, "#6a0808", 1), (0.6, "#3a0404", 1), (1, "#1a0202", 1)], s / 2, s * 0.7, s * 0.8))
    for _ in range(30):
        y = rnd.uniform(0, s)
        svg.path(f"M0,{y:.0f} Q{s / 2},{y + rnd.uniform(-40, 40):.0f} {s},{y + rnd.uniform(-20, 20):.0f}", stroke="#a01818",
                 sw=rnd.uniform(2, 6), opacity=0.2)
    svg.ellipse(s * 0.5, s * 0.8, s * 0.3, s * 0.06, svg.radial([(0, "#d04040", 0.35), (1, "#d04040", 0)], s * 0.5, s * 0.8, s * 0.3))
    save(svg, name)


def atelier():
    plaster = "#8a7a60"
    walnut = "#5a3a22"
    wall("Atelier/wall_picture", 11, plaster, walnut, splatter=40)
    wall("Atelier/wall_a", 12, plaster, walnut, splatter=12)
    wall("Atelier/wall_b", 13, plaster, walnut, splatter=4, peel=2)
    upper_wall("Atelier/wall_upper", 14, plaster)
    floor("Atelier/floor", 15, "#5a3a20")
    ceiling("Atelier/ceiling", 16, "#6a5e4a", "#3a2614")
    rug("Atelier/rug", 17, "#5a2a20", "#2a1a14")
    easel("Atelier/easel", 18)
    frame("Atelier/frame", 19)
    cloth("Atelier/cloth", 20)
    canvas_back("Atelier/canvas_back", 21)
    canvas_front("Atelier/canvas_old_a", 22, ["#2a2418", "#5a4a30", "#8a7050", "#3a1a14"])
    canvas_front("Atelier/canvas_old_b", 23, ["#1a2024", "#3a4a4a", "#7a7a6a", "#4a2a20"])
    shelf_with_jars("Atelier/shelf", 24)
    side_table("Atelier/side_table", 25)
    palette_board("Atelier/palette", 26)
    lamp("Common/lamp", 27)
    stool("Atelier/stool", 28)
    stairs_parts()
    window("Atelier/window_night", 29, "#4a3420")
    figure_shadow("Atelier/shadow_girl", "girl")
    figure_shadow("Atelier/shadow_player", "player")
    soul("Atelier/soul_player", "#c8dcff")
    soul("Atelier/soul_pale", "#f0e0c8")
    blood_sea("Atelier/blood_sea", 30)
    # doors of the atelier
    door_frame("Common/door_frame", 31, "#4a3020")
    door_frame("Common/door_frame_pale", 32, "#8a7a60")
    door_leaf("Atelier/door_guest", 33, "#7a6040", panels="four")
    door_leaf("Atelier/door_dining", 34, "#5a3820", panels="six")
    door_leaf("Atelier/door_rich", 35, "#3a2414", panels="two")
    door_leaf("Atelier/door_sister", 36, "#2e2620", panels="four", extra="lock")
    door_leaf("Atelier/door_exit", 37, "#4a2e1a", panels="glass")


def fruit_bowl(name, seed):
    """A pewter bowl of wax fruit gone grey under dust: pears, grapes and plums too perfect to eat."""
    rnd = random.Random(seed)
    w, h = 360, 240
    svg = Svg(w, h)
    fruits = [("#8a8a82", 70, 150, 46, 56), ("#5e5a5c", 150, 120, 40, 40), ("#9a968c", 230, 140, 50, 48),
              ("#4e4a4c", 290, 160, 34, 34), ("#8e8e84", 190, 90, 36, 44)]
    for c, x, y, rx, ry in fruits:
        svg.ellipse(x, y, rx, ry, svg.radial([(0, shade(c, 1.5), 1), (0.6, c, 1), (1, shade(c, 0.5), 1)], x - rx * 0.3,
                                             y - ry * 0.3, max(rx, ry) * 1.2))
        svg.ellipse(x - rx * 0.35, y - ry * 0.4, rx * 0.18, ry * 0.12, "#ffffff", opacity=0.35)
    for _ in range(14):  # grapes
        gx, gy = rnd.uniform(100, 170), rnd.uniform(150, 190)
        svg.ellipse(gx, gy, 13, 13, svg.radial([(0, "#7a7678", 1), (1, "#2a282a", 1)], gx - 4, gy - 4, 14))
    speckles(svg, rnd, 40, 80, 280, 110, "#d8d0c0", 60, 1.4, 0.35)
    # the bowl
    svg.path(f"M20,170 Q{w / 2},{h + 40} {w - 20},170 Z", fill=svg.linear([(0, "#9a9a90", 1), (0.5, "#5a5a54", 1), (1, "#2a2a28", 1)]))
    svg.ellipse(w / 2, 170, w / 2 - 20, 14, "#b8b8ac", opacity=0.8)
    svg.rect(w / 2 - 40, h - 26, 80, 20, "#4a4a44", rx=6)
    save(svg, name)


def apple(name, seed):
    """The one real fruit in the house: an apple with a leaf, as grey as the wax around it; only its
    sheen tells it apart. Its colour is the player's to choose."""
    w, h = 160, 170
    svg = Svg(w, h)
    cx, cy = w / 2, h * 0.58
    svg.path(f"M{cx},{cy - 50} C{cx + 30},{cy - 70} {cx + 72},{cy - 40} {cx + 66},{cy + 10} C{cx + 60},{cy + 60} {cx + 20},{cy + 72} "
             f"{cx},{cy + 60} C{cx - 20},{cy + 72} {cx - 60},{cy + 60} {cx - 66},{cy + 10} C{cx - 72},{cy - 40} {cx - 30},{cy - 70} {cx},{cy - 50} Z",
             fill=svg.radial([(0, "#c8c6c0", 1), (0.55, "#7e7c78", 1), (1, "#2e2d2c", 1)], cx - 22, cy - 18, 90))
    svg.ellipse(cx - 26, cy - 22, 14, 9, "#ffffff", opacity=0.45, rot=-30)
    svg.path(f"M{cx},{cy - 48} Q{cx + 4},{cy - 70} {cx + 12},{cy - 84}", stroke="#3e3a36", sw=6)
    svg.path(f"M{cx + 8},{cy - 70} Q{cx + 40},{cy - 96} {cx + 56},{cy - 74} Q{cx + 30},{cy - 60} {cx + 8},{cy - 70} Z", fill="#5e625a")
    save(svg, name)


def knife(name, seed):
    """A small fruit knife with a bone handle, its blade dull with age."""
    w, h = 300, 80
    svg = Svg(w, h)
    svg.path(f"M110,30 L{w - 10},36 Q{w - 40},56 110,54 Z", fill=svg.linear([(0, "#e8e8e0", 1), (0.5, "#a0a098", 1), (1, "#6a6a64", 1)]))
    svg.path(f"M110,32 L{w - 14},37", stroke="#ffffff", sw=2, opacity=0.6)
    svg.rect(10, 26, 104, 32, svg.linear([(0, "#f0e6cc", 1), (1, "#b8a880", 1)]), rx=14)
    for x in (36, 84):
        svg.ellipse(x, 42, 5, 5, "#8a7040")
    svg.rect(104, 24, 10, 36, "#8a7a5a", rx=3)
    save(svg, name)


# ---------------------------------------------------------------------------------------------
# Furniture of the other rooms


def bed(name, seed, quilt="#6a5a7a", base="#4a3020"):
    """A bed seen from its foot: tall headboard against the wall, pillows, a quilt falling over the end."""
    rnd = random.Random(seed)
    w, h = 900, 700
    svg = Svg(w, h)
    # headboard
    svg.path(f"M60,{h * 0.62} L60,120 Q{w / 2},20 {w - 60},120 L{w - 60},{h * 0.62} Z",
             fill=svg.linear([(0, shade(base, 1.2), 1), (1, shade(base, 0.7), 1)], user=(0, 20, 0, h * 0.62)))
    for k in range(5):
        x = 150 + k * 150
        svg.rect(x - 18, 150 - abs(k - 2) * 25, 36, h * 0.45, shade(base, 0.8), rx=6)
    svg.ellipse(60, 110, 26, 26, shade(base, 1.3))
    svg.ellipse(w - 60, 110, 26, 26, shade(base, 1.3))
    # pillows
    for px in (w * 0.3, w * 0.7):
        svg.ellipse(px, h * 0.42, 170, 60, svg.radial([(0, "#efe8dc", 1), (1, "#b8ae9c", 1)], px - 30, h * 0.4, 180))
    # quilt
    top = h * 0.5
    svg.path(f"M20,{top} Q{w / 2},{top - 30} {w - 20},{top} L{w - 6},{h * 0.92} Q{w / 2},{h * 0.98} 6,{h * 0.92} Z",
             fill=svg.linear([(0, shade(quilt, 1.2), 1), (1, shade(quilt, 0.7), 1)], user=(0, top, 0, h)))
    for i in range(8):
        x = 70 + i * 110
        svg.path(f"M{x},{top - 8} Q{x + rnd.uniform(-20, 20):.0f},{h * 0.7:.0f} {x + rnd.uniform(-30, 30):.0f},{h * 0.93:.0f}",
                 stroke=shade(quilt, 0.55), sw=3, opacity=0.5)
    for j in range(3):
        y = top + 40 + j * 70
        svg.path(f"M20,{y} Q{w / 2},{y - 20} {w - 20},{y}", stroke=shade(quilt, 1.35), sw=2, opacity=0.35)
    # foot board and legs
    wood(svg, rnd, 0, h * 0.86, w, 50, base, vertical=False, grain=10, knots=1)
    for lx in (10, w - 50):
        svg.rect(lx, h * 0.86, 40, h * 0.14, shade(base, 0.6))
    svg.rect(40, h * 0.93, w - 80, h * 0.07, "#000000", opacity=0.6)
    save(svg, name)


def nightstand(name, seed, base="#4a3020"):
    rnd = random.Random(seed)
    w, h = 300, 380
    svg = Svg(w, h)
    wood(svg, rnd, 0, 0, w, 30, shade(base, 1.1), vertical=False, grain=6, knots=0)
    wood(svg, rnd, 14, 30, w - 28, h - 60, base, vertical=True, grain=10, knots=1)
    for y in (60, 170):
        svg.rect(34, y, w - 68, 90, "none", stroke=shade(base, 0.45), sw=4)
        svg.ellipse(w / 2, y + 45, 9, 9, "#a08040")
    svg.rect(20, h - 30, 26, 30, shade(base, 0.6))
    svg.rect(w - 46, h - 30, 26, 30, shade(base, 0.6))
    save(svg, name)


def wardrobe(name, seed, base="#3e2818"):
    rnd = random.Random(seed)
    w, h = 560, 1000
    svg = Svg(w, h)
    svg.rect(0, 0, w, 60, shade(base, 1.1))
    svg.rect(0, 50, w, 10, "#000000", opacity=0.4)
    for k, x in enumerate((20, w / 2 + 4)):
        wood(svg, rnd, x, 60, w / 2 - 24, h - 130, base, vertical=True, grain=16, knots=1)
        svg.rect(x + 30, 110, w / 2 - 84, h * 0.36, "none", stroke=shade(base, 0.5), sw=5)
        svg.rect(x + 30, 150 + h * 0.36, w / 2 - 84, h * 0.36, "none", stroke=shade(base, 0.5), sw=5)
        svg.rect(x + (w / 2 - 40 if k == 0 else 10), h * 0.5, 10, 50, "#a08040", rx=4)
    svg.rect(0, h - 70, w, 70, shade(base, 0.7))
    svg.rect(0, h - 70, w, 8, shade(base, 1.3), opacity=0.5)
    svg.rect(w / 2 - 2, 60, 4, h - 130, "#000000", opacity=0.6)
    # the door left a crack open: darkness inside
    svg.rect(w / 2 - 6, 80, 10, h - 170, "#000000", opacity=0.8)
    save(svg, name)


def chair_back(name, seed, base="#4a3020", seat="#5a2a24"):
    """A dining chair seen from behind or from the side of the table."""
    rnd = random.Random(seed)
    w, h = 340, 700
    svg = Svg(w, h)
    for x in (30, w - 60):
        svg.rect(x, 0, 30, h, svg.linear([(0, shade(base, 0.8), 1), (0.5, shade(base, 1.2), 1), (1, shade(base, 0.6), 1)],
                                          user=(x, 0, x + 30, 0)), rx=8)
    svg.path(f"M30,30 Q{w / 2},0 {w - 30},30 L{w - 30},100 Q{w / 2},80 30,100 Z", fill=shade(base, 1.05))
    for k in range(3):
        x = 90 + k * 70
        svg.rect(x, 95, 22, 260, shade(base, 0.9), rx=8)
    svg.rect(30, 350, w - 60, 30, shade(base, 0.9))
    svg.rect(10, 380, w - 20, 60, seat, rx=14)
    svg.rect(10, 380, w - 20, 12, shade(seat, 1.4), opacity=0.4, rx=6)
    svg.rect(30, 440, w - 60, 20, shade(base, 0.6))
    save(svg, name)


def dining_table(name, seed):
    """A long table under a white cloth seen from its end: the cloth falls to the floor in folds."""
    rnd = random.Random(seed)
    w, h = 1000, 500
    svg = Svg(w, h)
    svg.rect(0, 0, w, 70, svg.linear([(0, "#ece4d4", 1), (1, "#c8bca8", 1)], user=(0, 0, 0, 70)))
    svg.path(f"M0,70 L{w},70 L{w - 10},{h * 0.78} Q{w * 0.75},{h * 0.82} {w * 0.5},{h * 0.78} Q{w * 0.25},{h * 0.82} 10,{h * 0.78} Z",
             fill=svg.linear([(0, "#ddd4c2", 1), (1, "#a89c86", 1)], user=(0, 70, 0, h)))
    for i in range(14):
        x = 30 + i * 70 + rnd.uniform(-10, 10)
        svg.path(f"M{x:.0f},70 Q{x + rnd.uniform(-10, 10):.0f},{h * 0.5:.0f} {x + rnd.uniform(-16, 16):.0f},{h * 0.79:.0f}",
                 stroke="#7a705e", sw=rnd.uniform(3, 8), opacity=0.35)
    # a wine stain long dried
    svg.ellipse(w * 0.62, 40, 60, 16, "#6a2a2a", opacity=0.35)
    for lx in (60, w - 100):
        svg.rect(lx, h * 0.78, 40, h * 0.22, "#3a2414")
    svg.rect(60, h * 0.95, w - 120, h * 0.05, "#000000", opacity=0.5)
    save(svg, name)


def candelabra(name, seed):
    w, h = 360, 480
    svg = Svg(w, h)
    brass = "#a07a36"
    for cx in (60, w / 2, w - 60):
        top = 90 if cx == w / 2 else 140
        svg.ellipse(cx, top - 30, 60, 60, svg.radial([(0, "#ffd890", 0.5), (1, "#ff9a40", 0)], cx, top - 30, 60))
        svg.rect(cx - 9, top, 18, 90, "#efe6d0", rx=3)
        svg.path(f"M{cx},{top - 4} q-9,-18 0,-34 q9,16 0,34 Z", fill="#ffe0a0")
        svg.ellipse(cx, top - 12, 3, 8, "#ffffff")
        svg.ellipse(cx, top + 92, 26, 8, brass)
    svg.path(f"M60,240 Q60,300 {w / 2},300 Q{w - 60},300 {w - 60},240", stroke=brass, sw=10)
    svg.rect(w / 2 - 8, 190, 16, 230, svg.linear([(0, shade(brass, 0.6), 1), (0.5, shade(brass, 1.4), 1), (1, shade(brass, 0.6), 1)],
                                                  user=(w / 2 - 8, 0, w / 2 + 8, 0)))
    svg.ellipse(w / 2, 330, 24, 14, brass)
    svg.path(f"M{w / 2 - 70},{h} Q{w / 2},{h - 70} {w / 2 + 70},{h} Z", fill=shade(brass, 0.8))
    save(svg, name)


def plates(svg, rnd, x, y, n, r, colour="#e8e0d0"):
    for i in range(n):
        cx = x + i * r * 2.2
        svg.ellipse(cx, y, r, r, svg.radial([(0, colour, 1), (0.8, shade(colour, 0.8), 1), (1, shade(colour, 0.6), 1)],
                                           cx - r * 0.2, y - r * 0.2, r))
        svg.ellipse(cx, y, r * 0.65, r * 0.65, "none", stroke="#5a6a8a", sw=3, opacity=0.6)
        svg.ellipse(cx, y, r * 0.4, r * 0.4, "none", stroke="#5a6a8a", sw=1.5, opacity=0.5)


def sideboard(name, seed, base="#3e2816"):
    """A tall dresser: plate rack above, cupboard below."""
    rnd = random.Random(seed)
    w, h = 760, 1000
    svg = Svg(w, h)
    # rack
    wood(svg, rnd, 20, 0, w - 40, h * 0.5, shade(base, 0.7), vertical=True, grain=16, knots=1)
    svg.rect(0, 0, w, 40, shade(base, 1.1))
    for k, sy in enumerate((h * 0.2, h * 0.42)):
        plates(svg, rnd, 90, sy - 50, 6, 48)
        wood(svg, rnd, 20, sy, w - 40, 18, base, vertical=False, grain=4, knots=0)
    # counter
    wood(svg, rnd, 0, h * 0.5, w, 30, shade(base, 1.15), vertical=False, grain=8, knots=0)
    svg.rect(0, h * 0.5 + 30, w, 8, "#000000", opacity=0.5)
    # cupboard doors
    for k in range(3):
        x = 20 + k * (w - 40) / 3
        ww = (w - 40) / 3 - 8
        wood(svg, rnd, x + 4, h * 0.54, ww, h * 0.38, base, vertical=True, grain=10, knots=1)
        svg.rect(x + 24, h * 0.58, ww - 40, h * 0.3, "none", stroke=shade(base, 0.45), sw=5)
        svg.ellipse(x + ww / 2 + 4, h * 0.73, 8, 8, "#a08040")
    svg.rect(0, h * 0.92, w, h * 0.08, shade(base, 0.6))
    # a jug and a bowl on the counter
    svg.path(f"M{w * 0.7},{h * 0.5} C{w * 0.66},{h * 0.42} {w * 0.7},{h * 0.4} {w * 0.72},{h * 0.36} L{w * 0.8},{h * 0.36} "
             f"C{w * 0.82},{h * 0.4} {w * 0.86},{h * 0.42} {w * 0.82},{h * 0.5} Z", fill="#c8bca0")
    svg.ellipse(w * 0.3, h * 0.49, 60, 18, "#8a9aa8")
    save(svg, name)


def clock(name, seed):
    """A long-case clock, its hands stopped."""
    rnd = random.Random(seed)
    w, h = 280, 1000
    base = "#3a2414"
    svg = Svg(w, h)
    wood(svg, rnd, 0, 0, w, 300, base, vertical=True, grain=10, knots=0)
    svg.ellipse(w / 2, 150, 100, 100, "#d8ccb0")
    svg.ellipse(w / 2, 150, 100, 100, "none", stroke="#a08040", sw=8)
    for i in range(12):
        a = i * math.pi / 6
        svg.path(f"M{w / 2 + 80 * math.sin(a):.0f},{150 - 80 * math.cos(a):.0f} L{w / 2 + 90 * math.sin(a):.0f},{150 - 90 * math.cos(a):.0f}",
                 stroke="#2a2018", sw=4)
    # stopped at ten past four: the long hand on the two, the short one a sixth of the way past the four
    for turn, length, width in ((10 / 60, 66, 4), ((4 + 10 / 60) / 12, 48, 6)):
        a = turn * 2 * math.pi
        svg.path(f"M{w / 2},150 L{w / 2 + length * math.sin(a):.0f},{150 - length * math.cos(a):.0f}",
                 stroke="#1a1410", sw=width)
    wood(svg, rnd, 30, 300, w - 60, 560, base, vertical=True, grain=12, knots=1)
    svg.rect(80, 360, w - 160, 400, "#0a0806")
    svg.path(f"M{w / 2},360 L{w / 2},660", stroke="#a08040", sw=4)
    svg.ellipse(w / 2, 680, 34, 34, svg.radial([(0, "#e0c070", 1), (1, "#6a5020", 1)], w / 2 - 8, 672, 36))
    wood(svg, rnd, 0, 860, w, 140, base, vertical=False, grain=8, knots=0)
    save(svg, name)


def desk(name, seed, base="#3a2212"):
    """The old man's writing desk with a green leather top, papers, a lamp and an inkstand."""
    rnd = random.Random(seed)
    w, h = 1000, 600
    svg = Svg(w, h)
    svg.rect(0, 100, w, 40, shade(base, 1.2))
    svg.rect(20, 104, w - 40, 26, "#2a3a2a")
    for _ in range(6):
        px, py = rnd.uniform(80, w - 280), rnd.uniform(70, 96)
        svg.poly([(px, py), (px + 160, py - 6), (px + 170, py + 26), (px + 6, py + 30)], "#d8ccb0", opacity=0.9)
        for k in range(5):
            svg.path(f"M{px + 14},{py + 6 + k * 4} l{rnd.uniform(80, 140):.0f},-2", stroke="#4a3a2a", sw=1.2, opacity=0.6)
    # inkstand and quill
    svg.rect(w * 0.72, 60, 70, 40, "#1a1410", rx=6)
    svg.path(f"M{w * 0.74},60 Q{w * 0.78},0 {w * 0.86},-10", stroke="#e8e0d0", sw=6)
    # drawers
    for side in (0, 1):
        x = 20 if side == 0 else w - 300
        wood(svg, rnd, x, 140, 280, h - 160, base, vertical=True, grain=12, knots=1)
        for k in range(3):
            y = 160 + k * 135
            svg.rect(x + 20, y, 240, 115, "none", stroke=shade(base, 0.5), sw=4)
            svg.rect(x + 120, y + 52, 40, 10, "#a08040", rx=4)
    wood(svg, rnd, 300, 140, w - 600, 80, shade(base, 0.9), vertical=False, grain=6, knots=0)
    svg.rect(300, 220, w - 600, h - 220, "#050302", opacity=0.9)
    svg.rect(0, h - 20, w, 20, "#000000", opacity=0.5)
    save(svg, name)


def armchair(name, seed, leather="#4a1e14"):
    w, h = 520, 620
    svg = Svg(w, h)
    svg.path(f"M70,300 L70,90 Q{w / 2},0 {w - 70},90 L{w - 70},300 Z",
             fill=svg.linear([(0, shade(leather, 1.3), 1), (1, shade(leather, 0.7), 1)], user=(0, 0, 0, 300)))
    for x in range(110, w - 90, 60):
        for y in (120, 200):
            svg.ellipse(x, y, 6, 6, shade(leather, 0.5))
    svg.rect(20, 250, 110, 250, shade(leather, 0.9), rx=40)
    svg.rect(w - 130, 250, 110, 250, shade(leather, 0.9), rx=40)
    svg.rect(110, 320, w - 220, 140, shade(leather, 1.1), rx=24)
    svg.rect(40, 480, w - 80, 80, shade(leather, 0.65), rx=10)
    svg.rect(60, 560, 30, 60, "#2a1a0e")
    svg.rect(w - 90, 560, 30, 60, "#2a1a0e")
    save(svg, name)


def bookshelf(name, seed, base="#2e1c10"):
    """A tall bookcase crammed with old bindings, some books lying across."""
    rnd = random.Random(seed)
    w, h = 760, 1100
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, shade(base, 0.6))
    shelves = 6
    sh = (h - 80) / shelves
    bindings = ["#5a1a14", "#2a3a24", "#1e2a3a", "#5a4a2a", "#3a2a1e", "#6a5a3a", "#2a1a24", "#4a3a1a"]
    for s in range(shelves):
        top = 40 + s * sh
        bottom = top + sh - 20
        svg.rect(30, top, w - 60, sh - 20, "#0a0604")
        x = 36
        while x < w - 60:
            bw = rnd.uniform(16, 40)
            bh = rnd.uniform(0.6, 0.95) * (sh - 24)
            c = rnd.choice(bindings)
            if rnd.random() < 0.06:
                svg.rect(x, bottom - 30, min(180, w - 60 - x), 28, c)
                x += 40
                continue
            svg.rect(x, bottom - bh, bw, bh, svg.linear([(0, shade(c, 0.7), 1), (0.4, shade(c, 1.25), 1), (1, shade(c, 0.6), 1)],
                                                        user=(x, 0, x + bw, 0)))
            for k in (0.15, 0.8):
                svg.rect(x, bottom - bh + bh * k, bw, 3, "#b0904a", opacity=0.6)
            x += bw + rnd.uniform(0, 3)
        wood(svg, rnd, 20, bottom, w - 40, 20, base, vertical=False, grain=4, knots=0)
    wood(svg, rnd, 0, 0, 30, h, base, vertical=True, grain=6, knots=0)
    wood(svg, rnd, w - 30, 0, 30, h, base, vertical=True, grain=6, knots=0)
    wood(svg, rnd, 0, 0, w, 40, shade(base, 1.2), vertical=False, grain=6, knots=0)
    blotches(svg, rnd, 0, 0, w, h, ["#000000"], 10, 60, 200, 0.4)
    save(svg, name)


def portrait(name, seed):
    """The old man's portrait: a dark oil, a pale face, eyes that catch the light."""
    rnd = random.Random(seed)
    w, h = 480, 620
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.radial([(0, "#3a3020", 1), (1, "#0e0a06", 1)], w / 2, h * 0.35, w * 0.8))
    cx, cy = w / 2, h * 0.38
    svg.path(f"M{cx - 180},{h} Q{cx - 160},{cy + 120} {cx},{cy + 110} Q{cx + 160},{cy + 120} {cx + 180},{h} Z", fill="#15110c")
    svg.path(f"M{cx - 30},{cy + 90} L{cx},{cy + 200} L{cx + 30},{cy + 90} Z", fill="#c8c0b0", opacity=0.5)
    svg.ellipse(cx, cy, 78, 100, svg.radial([(0, "#b89a78", 1), (0.7, "#7a5a40", 1), (1, "#3a2a1c", 1)], cx - 20, cy - 30, 110))
    svg.path(f"M{cx - 80},{cy - 40} Q{cx - 90},{cy - 120} {cx},{cy - 110} Q{cx + 90},{cy - 120} {cx + 80},{cy - 40} "
             f"Q{cx + 60},{cy - 80} {cx},{cy - 84} Q{cx - 60},{cy - 80} {cx - 80},{cy - 40} Z", fill="#d8d0c0", opacity=0.8)
    svg.path(f"M{cx - 60},{cy + 40} Q{cx},{cy + 130} {cx + 60},{cy + 40} Q{cx},{cy + 80} {cx - 60},{cy + 40} Z", fill="#d0c8b8", opacity=0.85)
    for ex in (cx - 30, cx + 30):
        svg.ellipse(ex, cy - 10, 15, 7, "#1a1008")
        svg.ellipse(ex + 3, cy - 11, 3, 3, "#f0e8d0")
    svg.path(f"M{cx - 48},{cy - 28} L{cx - 14},{cy - 22} M{cx + 14},{cy - 22} L{cx + 48},{cy - 28}", stroke="#e0d8c8", sw=5)
    for _ in range(200):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        svg.path(f"M{x:.0f},{y:.0f} l{rnd.uniform(-6, 6):.0f},{rnd.uniform(-6, 6):.0f}", stroke="#000000", sw=1, opacity=0.4)
    svg.path(f"M0,0 H{w} V{h} H0 Z M30,30 V{h - 30} H{w - 30} V30 Z", fill=svg.linear(
        [(0, "#c8a060", 1), (0.5, "#6a4a20", 1), (1, "#b08848", 1)], user=(0, 0, w, h)))
    svg.path(f"M28,28 H{w - 28} V{h - 28} H28 Z", stroke="#2a1a0a", sw=4)
    save(svg, name)


def fireplace(name, seed):
    rnd = random.Random(seed)
    w, h = 800, 640
    svg = Svg(w, h)
    stone = "#5a5448"
    svg.rect(0, 60, w, h - 60, stone)
    for y in range(60, h, 50):
        off = 0 if (y // 50) % 2 else 50
        for x in range(-off, w, 100):
            svg.rect(x + 2, y + 2, 96, 46, shade(stone, rnd.uniform(0.8, 1.15)), rx=4)
    svg.rect(-10, 20, w + 20, 50, "#3a2414")
    svg.rect(-10, 20, w + 20, 8, "#8a6a4a", opacity=0.5)
    svg.path(f"M160,{h} L160,280 Q{w / 2},180 {w - 160},280 L{w - 160},{h} Z", fill="#050302")
    for i in range(6):
        x = 260 + i * 48
        svg.ellipse(x, h - 40, 40, 14, "#1a1410")
    svg.ellipse(w / 2, h - 50, 140, 50, svg.radial([(0, "#8a2a0a", 0.6), (1, "#8a2a0a", 0)], w / 2, h - 50, 140))
    for _ in range(14):
        svg.ellipse(rnd.uniform(280, 520), h - rnd.uniform(30, 60), rnd.uniform(3, 7), rnd.uniform(2, 4), "#e06020", opacity=0.7)
    save(svg, name)


def globe(name, seed):
    w, h = 300, 460
    svg = Svg(w, h)
    svg.ellipse(150, 150, 120, 120, svg.radial([(0, "#c8b48a", 1), (1, "#5a4a30", 1)], 110, 110, 150))
    for k in range(5):
        svg.path(f"M{60 + k * 20},{80 + k * 30} q{40},{-30} {100},{10} q{30},{40} {-20},{70} Z", fill="#6a7a5a", opacity=0.5)
    svg.ellipse(150, 150, 130, 130, "none", stroke="#a08040", sw=8)
    svg.rect(140, 280, 20, 120, "#3a2414")
    svg.path("M70,460 L150,390 L230,460", stroke="#3a2414", sw=18)
    save(svg, name)


def doll(name, seed):
    """A porcelain doll slumped on its own, one eye missing."""
    w, h = 300, 420
    svg = Svg(w, h)
    svg.path("M60,420 Q40,260 150,230 Q260,260 240,420 Z", fill=svg.linear([(0, "#5a2a3a", 1), (1, "#2a1018", 1)], user=(0, 230, 0, 420)))
    svg.path("M60,420 Q150,380 240,420", stroke="#e8e0d8", sw=10, opacity=0.8)
    svg.ellipse(150, 160, 80, 86, svg.radial([(0, "#f0e8e0", 1), (1, "#a89890", 1)], 130, 140, 100))
    svg.path("M70,150 Q60,50 150,60 Q240,50 230,150 Q220,90 150,96 Q80,90 70,150 Z", fill="#3a2418")
    svg.path("M70,150 Q50,260 80,300 M230,150 Q250,260 220,300", stroke="#3a2418", sw=16)
    svg.ellipse(120, 160, 16, 13, "#2a3a5a")
    svg.ellipse(120, 158, 5, 5, "#ffffff", opacity=0.7)
    svg.ellipse(182, 160, 16, 13, "#0a0606")
    svg.path("M186,172 L196,214 M178,174 L172,200", stroke="#5a4a44", sw=2)
    svg.path("M134,206 Q150,214 166,206", stroke="#8a3a3a", sw=5)
    save(svg, name)


def mirror_covered(name, seed):
    """A standing mirror under a grey sheet; a thin strip of glass shows at one edge."""
    rnd = random.Random(seed)
    w, h = 420, 900
    svg = Svg(w, h)
    svg.rect(w * 0.1, 20, w * 0.8, h * 0.82, "#2a2018")
    svg.rect(w * 0.14, 40, w * 0.72, h * 0.78, svg.linear([(0, "#3a4450", 1), (1, "#10141a", 1)], user=(0, 40, 0, h * 0.8)))
    pts = [(w * 0.12, 10), (w * 0.72, 0), (w * 0.8, 30), (w * 0.92, h * 0.5), (w * 0.98, h * 0.88), (w * 0.6, h * 0.9),
           (w * 0.3, h * 0.86), (w * 0.04, h * 0.9), (w * 0.08, h * 0.4)]
    svg.poly(pts, svg.linear([(0, "#8a8478", 1), (1, "#4a463e", 1)], user=(0, 0, 0, h)))
    for i in range(7):
        x = w * rnd.uniform(0.15, 0.85)
        svg.path(f"M{x:.0f},20 Q{x + rnd.uniform(-20, 20):.0f},{h * 0.5:.0f} {x + rnd.uniform(-40, 40):.0f},{h * 0.88:.0f}",
                 stroke="#2a2620", sw=rnd.uniform(4, 10), opacity=0.35)
    svg.rect(w * 0.15, h * 0.9, 20, h * 0.1, "#2a2018")
    svg.rect(w * 0.8, h * 0.9, 20, h * 0.1, "#2a2018")
    save(svg, name)


def boarded_window(name, seed):
    rnd = random.Random(seed)
    w, h = 480, 640
    svg = Svg(w, h)
    svg.rect(40, 40, w - 80, h - 80, "#05070a")
    svg.rect(40, 40, w - 80, h - 80, "none", stroke="#2a2018", sw=24)
    for i in range(6):
        y = 80 + i * 90 + rnd.uniform(-10, 10)
        a = rnd.uniform(-8, 8)
        svg.group(f"rotate({a:.1f} {w / 2} {y})", lambda y=y: wood(svg, rnd, 10, y, w - 20, 60, "#4a3a2a", vertical=False,
                                                                        grain=10, knots=1))
        for nx in (30, w - 40):
            svg.ellipse(nx, y + 30, 5, 5, "#1a1410")
    # a sliver of moonlight between boards
    svg.rect(60, 140, w - 120, 6, "#8898a8", opacity=0.4)
    save(svg, name)


def small_bed(name, seed):
    rnd = random.Random(seed)
    w, h = 800, 520
    svg = Svg(w, h)
    base = "#2a2420"
    svg.rect(30, 40, 40, h - 40, "#3a3430")
    svg.rect(w - 70, 40, 40, h - 40, "#3a3430")
    for k in range(6):
        svg.rect(90 + k * 110, 60, 16, 200, "#3a3430")
    svg.rect(30, 40, w - 60, 26, "#4a443e")
    svg.path(f"M30,260 Q{w / 2},220 {w - 30},260 L{w - 20},{h * 0.9} L20,{h * 0.9} Z", fill="#8a8478")
    for i in range(6):
        x = 80 + i * 120
        svg.path(f"M{x},250 Q{x + 20},{h * 0.6:.0f} {x - 10},{h * 0.9:.0f}", stroke="#4a463e", sw=4, opacity=0.5)
    svg.ellipse(w * 0.35, h * 0.62, 90, 30, "#5a2020", opacity=0.35)
    svg.rect(20, h * 0.9, w - 40, h * 0.1, "#000000", opacity=0.6)
    save(svg, name)


def music_box(name, seed):
    w, h = 300, 240
    svg = Svg(w, h)
    svg.rect(20, 110, 260, 120, "#5a2a2a", rx=8)
    svg.poly([(20, 110), (280, 110), (250, 10), (50, 10)], "#6a3434")
    svg.poly([(50, 10), (250, 10), (240, 20), (60, 20)], "#d8c8a0", opacity=0.6)
    svg.ellipse(150, 60, 30, 18, "#e8e0d0")
    svg.path("M150,60 L150,20", stroke="#e8e0d0", sw=4)
    svg.ellipse(150, 18, 10, 12, "#f0e8e0")
    svg.rect(20, 160, 260, 6, "#b09050")
    svg.ellipse(280, 170, 14, 6, "#b09050")
    save(svg, name)


def other_rooms():
    # the guest room: faded rose paper, pale wainscot
    wall("Guest/wall", 101, "#7a5a58", "#6a5440", paper="#a88078", w=1024, h=760, panels=6)
    floor("Guest/floor", 102, "#6a4a30")
    bed("Guest/bed", 103)
    nightstand("Guest/nightstand", 104)
    wardrobe("Guest/wardrobe", 105)
    chair_back("Guest/chair", 106, seat="#4a3a5a")
    window("Guest/window_frame", 107, "#6a5440", view=None, curtains="#5a4a5a")
    window("Guest/window_night", 108, "#6a5440", view="night", curtains=None)
    window("Guest/window_morning", 108, "#6a5440", view="morning", curtains=None)
    rug("Guest/rug", 109, "#3a3a5a", "#1e1e30")
    door_leaf("Guest/door", 110, "#7a6040", panels="four")
    # the dining room: deep green striped paper
    wall("Dining/wall", 201, "#3a4a38", "#4a3020", stripes=26, w=1024, h=760, panels=6)
    floor("Dining/floor", 202, "#4a3018", planks=10)
    dining_table("Dining/table", 203)
    chair_back("Dining/chair", 204)
    candelabra("Dining/candelabra", 205)
    sideboard("Dining/sideboard", 206)
    clock("Dining/clock", 207)
    canvas_front("Dining/still_life", 208, ["#1a1610", "#4a3a1a", "#8a6a2a", "#5a1a10"])
    door_leaf("Dining/door", 209, "#5a3820", panels="six")
    fruit_bowl("Dining/fruit_bowl", 210)
    apple("Dining/apple", 211)
    knife("Dining/knife", 212)
    # the old man's study: dark red paper, dark oak
    wall("Rich/wall", 301, "#4a2220", "#2e1c10", paper="#6a3a30", w=1024, h=760, panels=6)
    floor("Rich/floor", 302, "#3a2414", planks=12)
    desk("Rich/desk", 303)
    armchair("Rich/armchair", 304)
    bookshelf("Rich/bookshelf", 305)
    portrait("Rich/portrait", 306)
    fireplace("Rich/fireplace", 307)
    globe("Rich/globe", 308)
    rug("Rich/rug", 309, "#4a1a14", "#1a0a08")
    door_leaf("Rich/door", 310, "#3a2414", panels="two")
    # the sister's dark room: blue-grey paper peeling, almost no light
    wall("Sister/wall", 401, "#3a4048", "#2a2a2c", paper="#4a5260", w=1024, h=760, panels=6, peel=6)
    floor("Sister/floor", 402, "#2e2620", planks=8)
    small_bed("Sister/bed", 403)
    doll("Sister/doll", 404)
    mirror_covered("Sister/mirror", 405)
    boarded_window("Sister/window", 406)
    music_box("Sister/music_box", 407)
    door_leaf("Sister/door", 408, "#2e2620", panels="four", extra="lock")


if __name__ == "__main__":
    atelier()
    other_rooms()

"""UI textures: parchment card, wood bar, brass button, sea, and the game icon."""

import math
import os
import random

from lib import INK, circle, doc, fmt, g, gradient, line, path, poly, rect, write

import buildings
import icons


def noise(fid, freq, octaves, seed, w, h, stitch=True, kind="fractalNoise"):
    st = ' stitchTiles="stitch"' if stitch else ""
    return (f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            f'color-interpolation-filters="sRGB">'
            f'<feTurbulence type="{kind}" baseFrequency="{freq}" numOctaves="{octaves}" seed="{seed}"{st}/>')


def parchment():
    W = H = 256
    R = 20
    defs = (
        # mottled stains
        noise("stain", "0.018", 4, 7, W, H)
        + '<feColorMatrix type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.32  0 0 0 0 0.12  0 0 0 -1.6 1.02"/>'
        + '<feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer></filter>'
        # fine fibres
        + noise("fibre", "0.12 0.9", 2, 3, W, H)
        + '<feColorMatrix type="matrix" values="0 0 0 0 0.42  0 0 0 0 0.30  0 0 0 0 0.13  0 0 0 -2.4 1.25"/>'
        + '<feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer></filter>'
        + '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="9"/></filter>'
        + f'<clipPath id="card"><rect width="{W}" height="{H}" rx="{R}"/></clipPath>'
    )
    body = g(
        rect(0, 0, W, H, fill="#f1e4c3")
        + rect(0, 0, W, H, filter="url(#stain)", opacity="0.55")
        + rect(0, 0, W, H, filter="url(#fibre)", opacity="0.16")
        + rect(0, 0, W, H, rx=R, fill="none", stroke="#dcc795", stroke_width="30", filter="url(#soft)")
        + rect(0, 0, W, H, rx=R, fill="none", stroke="#d2b982", stroke_width="6")
        + rect(1.5, 1.5, W - 3, H - 3, rx=R - 1.5, fill="none", stroke="#b3935a", stroke_width="3"),
        clip_path="url(#card)")
    return doc(W, H, body, defs)


def wood():
    W, H = 512, 128
    defs = (
        '<linearGradient id="base" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#6d4628"/><stop offset="0.5" stop-color="#4a2e19"/>'
        '<stop offset="1" stop-color="#2c1a0d"/></linearGradient>'
        '<linearGradient id="iron" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8a837a"/><stop offset="0.55" stop-color="#4b4640"/>'
        '<stop offset="1" stop-color="#1f1c1a"/></linearGradient>'
        '<radialGradient id="rivet" cx="0.38" cy="0.32" r="0.7">'
        '<stop offset="0" stop-color="#d9d3c9"/><stop offset="0.5" stop-color="#8a837a"/>'
        '<stop offset="1" stop-color="#2a2623"/></radialGradient>'
        + noise("grain", "0 0.11", 3, 11, W, H)
        + '<feColorMatrix type="matrix" values="0 0 0 0 0.09  0 0 0 0 0.05  0 0 0 0 0.02  0 0 0 -2.2 1.15"/>'
        + '<feComponentTransfer><feFuncA type="linear" slope="0.7"/></feComponentTransfer></filter>'
    )
    rnd = random.Random(46)
    streaks = ""
    for i in range(34):
        y0 = rnd.uniform(14, H - 4)
        k1, k2 = rnd.choice((1, 2, 3)), rnd.choice((2, 3, 4, 5))
        a1, a2 = rnd.uniform(1, 4), rnd.uniform(0.5, 2)
        p1, p2 = rnd.uniform(0, 6.3), rnd.uniform(0, 6.3)
        pts_ = [(x, y0 + a1 * math.sin(2 * math.pi * k1 * x / W + p1) + a2 * math.sin(2 * math.pi * k2 * x / W + p2))
                for x in range(0, W + 1, 8)]
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts_)
        dark = rnd.random() < 0.6
        streaks += (f'<path d="{d}" fill="none" stroke="{"#1a0e06" if dark else "#a8774a"}" '
                    f'stroke-width="{rnd.uniform(0.6, 2.2):.2f}" opacity="{rnd.uniform(0.12, 0.35):.2f}"/>')
    body = (rect(0, 0, W, H, fill="url(#base)")
            + rect(0, 0, W, H, filter="url(#grain)")
            + streaks
            # plank joint
            + rect(0, 70, W, 2, fill="#1c1008", opacity="0.55") + rect(0, 72, W, 1.5, fill="#8a5a34", opacity="0.35")
            # iron trim with rivets
            + rect(0, 0, W, 11, fill="url(#iron)") + rect(0, 11, W, 2, fill="#120c08", opacity="0.8")
            + rect(0, 0, W, 1.5, fill="#b9b2a8", opacity="0.8")
            + "".join(circle(x, 5.5, 3.8, fill="url(#rivet)") for x in (64, 192, 320, 448))
            + rect(0, H - 3, W, 3, fill="#120a04", opacity="0.7"))
    return doc(W, H, body, defs)


def brass():
    W, H, R = 256, 96, 18
    defs = (
        '<linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f5d680"/><stop offset="0.5" stop-color="#d6a73c"/>'
        '<stop offset="1" stop-color="#a87a22"/></linearGradient>'
        '<linearGradient id="hi" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fff8dc" stop-opacity="0.75"/>'
        '<stop offset="1" stop-color="#fff8dc" stop-opacity="0"/></linearGradient>'
        + noise("brush", "0.6 0.02", 2, 9, W, H)
        + '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 0.95  0 0 0 0 0.8  0 0 0 -2 1.1"/>'
        + '<feComponentTransfer><feFuncA type="linear" slope="0.18"/></feComponentTransfer></filter>'
        + f'<clipPath id="c"><rect x="2" y="2" width="{W - 4}" height="{H - 4}" rx="{R - 1}"/></clipPath>'
    )
    body = (rect(2, 2, W - 4, H - 4, rx=R - 1, fill="url(#b)")
            + g(rect(0, 0, W, H, filter="url(#brush)")
                + rect(10, 6, W - 20, H * 0.42, rx=12, fill="url(#hi)")
                + rect(2, H - 12, W - 4, 10, fill="#7f5a14", opacity="0.25"), clip_path="url(#c)")
            + rect(7.5, 7.5, W - 15, H - 15, rx=R - 6, fill="none", stroke="#7f5a14", stroke_width="1.5",
                   opacity="0.55")
            + rect(8.5, 9, W - 17, H - 17, rx=R - 7, fill="none", stroke="#fff2c0", stroke_width="1",
                   opacity="0.5")
            + rect(1.5, 1.5, W - 3, H - 3, rx=R, fill="none", stroke="#7f5a14", stroke_width="3"))
    return doc(W, H, body, defs)


def sea():
    W = H = 512
    rnd = random.Random(1180)
    defs = (
        '<radialGradient id="lite"><stop offset="0" stop-color="#a9c6da" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#a9c6da" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="deep"><stop offset="0" stop-color="#7195b2" stop-opacity="0.35"/>'
        '<stop offset="1" stop-color="#7195b2" stop-opacity="0"/></radialGradient>'
    )
    waves = ""
    placed = []
    while len(placed) < 46:
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if any(min(abs(x - a), W - abs(x - a)) < 44 and min(abs(y - b), H - abs(y - b)) < 30 for a, b in placed):
            continue
        placed.append((x, y))
    for x, y in placed:
        s = rnd.uniform(0.7, 1.15)
        one = (f'<path d="M{fmt(-14 * s)},0 q{fmt(7 * s)},{fmt(-5 * s)} {fmt(14 * s)},0 '
               f't{fmt(14 * s)},0" fill="none" stroke="#c3d7e6" stroke-width="2" stroke-linecap="round" '
               f'opacity="{rnd.uniform(0.35, 0.6):.2f}"/>')
        for dx in (-W, 0, W):
            for dy in (-H, 0, H):
                if -40 < x + dx < W + 40 and -20 < y + dy < H + 20:
                    waves += f'<g transform="translate({fmt(x + dx)} {fmt(y + dy)})">{one}</g>'
    blobs = ""
    for i in range(26):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(50, 120)
        fill = "url(#lite)" if i % 2 else "url(#deep)"
        for dx in (-W, 0, W):
            for dy in (-H, 0, H):
                if -r < x + dx < W + r and -r < y + dy < H + r:
                    blobs += circle(x + dx, y + dy, r, fill=fill)
    body = rect(0, 0, W, H, fill="#8aadc6") + blobs + waves
    return doc(W, H, body, defs)


def app_icon():
    W = H = 256
    sh = "M52,44 H204 V118 C204,166 172,196 128,216 C84,196 52,166 52,118 Z"
    defs = (
        '<radialGradient id="bg" cx="0.5" cy="0.42" r="0.7">'
        '<stop offset="0" stop-color="#4f7fae"/><stop offset="1" stop-color="#1f3a58"/></radialGradient>'
        + gradient("red", "gules", 44, 216) + gradient("gold", "or", 60, 190) + gradient("brass", "brass", 40, 220)
        + gradient("steel", "steel", 20, 240)
        + '<linearGradient id="gloss" x1="0" y1="0" x2="0.3" y2="1">'
          '<stop offset="0" stop-color="#fff" stop-opacity="0.38"/><stop offset="0.5" stop-color="#fff" stop-opacity="0.04"/>'
          '<stop offset="1" stop-color="#000" stop-opacity="0.2"/></linearGradient>'
        + '<filter id="drop" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur in="SourceAlpha" stdDeviation="5"/>'
          '<feOffset dy="6"/><feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        + '<clipPath id="sq"><rect width="256" height="256" rx="52"/></clipPath>'
    )
    # crossed swords behind the shield
    blade = "M119,200 L119,22 L128,-2 L137,22 L137,200 Z"
    swords = ""
    for a in (-42, 42):
        swords += g(path(blade, fill="url(#steel)", stroke=INK, stroke_width="4")
                    + rect(104, 196, 48, 12, rx=5, fill="url(#brass)", stroke=INK, stroke_width="3.5")
                    + rect(122, 207, 12, 22, fill="#6d4628", stroke=INK, stroke_width="3")
                    + circle(128, 234, 9, fill="url(#brass)", stroke=INK, stroke_width="3.5"),
                    transform=f"rotate({a} 128 128) translate(0 -4)")
    # a gold castle on the red field
    castle = (rect(86, 118, 84, 56, fill="url(#gold)") + "".join(rect(86 + i * 14, 108, 10, 11, fill="url(#gold)") for i in range(7))
              + rect(108, 84, 40, 36, fill="url(#gold)") + "".join(rect(108 + i * 15, 74, 10, 11, fill="url(#gold)") for i in range(3)))
    castle_holes = (path("M118,175 V152 A10,10 0 0 1 138,152 V175 Z", fill=INK, opacity="0.85")
                    + rect(124, 92, 8, 16, rx=4, fill=INK, opacity="0.85")
                    + rect(98, 132, 8, 14, rx=4, fill=INK, opacity="0.85")
                    + rect(150, 132, 8, 14, rx=4, fill=INK, opacity="0.85"))
    body = g(
        rect(0, 0, W, H, fill="url(#bg)")
        + g(swords, filter="url(#drop)")
        + g(path(sh, fill="url(#red)")
            + g(castle, stroke=INK, stroke_width="3", stroke_linejoin="round") + castle_holes
            + path(sh, fill="url(#gloss)")
            + path(sh, fill="none", stroke="url(#brass)", stroke_width="12")
            + path(sh, fill="none", stroke=INK, stroke_width="3")
            + path("M58,50 H198 V118 C198,161 169,189 128,209 C87,189 58,161 58,118 Z", fill="none", stroke=INK,
                   stroke_width="2", opacity="0.8"),
            filter="url(#drop)", transform="translate(128 134) scale(0.84) translate(-128 -128)"),
        clip_path="url(#sq)")
    return doc(W, H, body, defs)


def write_all(src):
    for name, fn in (("parchment", parchment), ("wood", wood), ("brass", brass), ("sea", sea),
                     ("app_icon", app_icon)):
        write(os.path.join(src, "ui", f"{name}.svg"), fn())

#!/usr/bin/env python3
"""Contact sheet of the generated PNGs at their real sizes: tools/art/out/sheet.png.

Tinted pictures are shown the way the game draws them: white art multiplied by a
colour. The country and flag colours used here are the suggested ones of
data/images/README.md.
"""

import base64
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
IMG = os.path.join(ROOT, "data", "images")
OUT = os.path.join(HERE, "out")

# Suggested (country colour, flag colour) per country.
COLOURS = {
    "V_0": ("#7b58a8", "#f4f0fa"), "V_1": ("#d2453a", "#f5c542"), "V_2": ("#3d9a5c", "#f6e7b0"),
    "V_3": ("#3d6fc0", "#ffffff"), "V_4": ("#e9a43b", "#1f5e2a"),
    "F1180_0": ("#2f5fb3", "#f5c542"), "F1180_1": ("#d0602f", "#fff3d6"),
    "F1180_2": ("#7a2e3a", "#f2c14e"), "F1180_3": ("#e8b830", "#1c1612"),
    "F1180_4": ("#4c8a4a", "#f5e9c8"),
    "R_0": ("#3c8a5a", "#f2d36b"), "R_1": ("#c43a2e", "#f5c542"), "R_2": ("#3a6cb8", "#ffffff"),
    "R_3": ("#8a2b5c", "#f5c542"), "R_4": ("#e6a82e", "#b52a1e"),
}
ORDER = list(COLOURS)

ICONS = ["hammer", "bakery", "mine", "camp", "swords", "sword", "recruit_sword", "shield", "trade",
         "attitude", "army_pass", "plea", "gold", "food", "gold_warning", "food_warning",
         "garrison_shield", "army_token", "region_shield"]

filters = {}
_uris = {}


def uri(p):
    """Embedded as data: the renderer will not read files outside the sheet's folder."""
    if p not in _uris:
        with open(p, "rb") as f:
            _uris[p] = "data:image/png;base64," + base64.b64encode(f.read()).decode()
    return _uris[p]


def tint(colour):
    if colour not in filters:
        r, g_, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
        fid = f"t{len(filters)}"
        filters[colour] = (
            f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            f'values="{r:.3f} 0 0 0 0 0 {g_:.3f} 0 0 0 0 0 {b:.3f} 0 0 0 0 0 1 0"/></filter>', fid)
    return filters[colour][1]


def img(rel, x, y, w, h=None, colour=None):
    h = h or w
    f = f' filter="url(#{tint(colour)})"' if colour else ""
    p = os.path.join(IMG, rel)
    if not os.path.exists(p):
        return ""
    return f'<image href="{uri(p)}" x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none"{f}/>'


def text(x, y, s, size=14, fill="#2a1a0e"):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Serif" font-weight="bold" font-size="{size}" '
            f'fill="{fill}">{s}</text>')


def marker(key, x, y, size, ring="#86d957"):
    cc, fc = COLOURS[key]
    return (img("icons/garrison_ring.png", x, y, size, colour=ring)
            + img("icons/region_shield.png", x, y, size, colour=cc)
            + img(f"flags/{key}.png", x, y, size, colour=fc)
            + img("icons/region_shield_rim.png", x, y, size))


def token(key, x, y, size):
    cc, fc = COLOURS[key]
    return (img("icons/army_token.png", x, y, size, colour=cc)
            + img(f"flags/{key}.png", x + size * 0.14, y + size * 0.2, size * 0.72, colour=fc)
            + img("icons/army_token_frame.png", x, y, size))


def main():
    W = 1450
    body = []
    y = 10
    P = 96  # column pitch
    # 1. full-colour arms, 88 and 32
    body.append(text(10, y + 20, "Full-colour arms (menu): 88 px and 32 px"))
    y += 30
    for i, k in enumerate(ORDER):
        x = 8 + i * P
        body.append(img(f"flags_full/{k}.png", x, y, 88))
        body.append(img(f"flags_full/{k}.png", x + 28, y + 92, 32))
    y += 134
    # 2. map markers over the sea, 88 / 48 / 32
    body.append(f'<rect x="0" y="{y}" width="{W}" height="260" fill="url(#sea)"/>')
    body.append(text(10, y + 20, "Map markers: ring + region_shield (country colour) + flag (flag colour) + rim; army token", 14, "#fff"))
    for i, k in enumerate(ORDER):
        x = 8 + i * P
        body.append(marker(k, x, y + 28, 88, ring=["#e8493a", "#f2b430", "#86d957"][i % 3]))
        body.append(marker(k, x, y + 122, 48))
        body.append(marker(k, x + 52, y + 130, 32))
        body.append(token(k, x, y + 180, 48))
        body.append(token(k, x + 52, y + 196, 32))
    y += 270
    # 3. icons in two rows of ten
    for row in range(2):
        names = ICONS[row * 10:(row + 1) * 10]
        body.append(f'<rect x="0" y="{y}" width="{W}" height="170" fill="url(#parch)"/>')
        if row == 0:
            body.append(text(10, y + 18, "Icons: 96 px ink, 32 px ink, 32/28 px white on a country colour, 32 px green/red, full colour"))
        for i, n in enumerate(names):
            x = 8 + i * 144
            body.append(img(f"icons/{n}.png", x, y + 24, 96, colour="#2a1a0e"))
            body.append(text(x, y + 134, n, 11))
            body.append(img(f"icons/{n}.png", x + 98, y + 26, 32, colour="#2a1a0e"))
            cc = COLOURS[ORDER[(i + row * 10) % 15]][0]
            body.append(f'<rect x="{x + 94}" y="{y + 62}" width="44" height="68" rx="8" fill="{cc}"/>')
            body.append(img(f"icons/{n}.png", x + 100, y + 64, 32))
            body.append(img(f"icons/{n}.png", x + 102, y + 98, 28))
            body.append(img(f"icons/{n}.png", x + 60, y + 136, 32, colour="#3f9a3a"))
            body.append(img(f"icons/{n}.png", x + 96, y + 136, 32, colour="#d23a2a"))
            if os.path.exists(os.path.join(IMG, "icons_full", f"{n}.png")):
                body.append(img(f"icons_full/{n}.png", x + 20, y + 136, 32))
        y += 172
    # 4. buildings 80 and 32, tinted ink over parchment and white over country colour
    body.append(f'<rect x="0" y="{y}" width="{W}" height="170" fill="url(#parch)"/>')
    body.append(text(10, y + 18, "Building marks: 80 px ink, 32 px ink, 32 px white over the country colour"))
    for i, k in enumerate(ORDER):
        x = 8 + i * P
        body.append(img(f"buildings/{k}.png", x, y + 24, 80, colour="#2a1a0e"))
        body.append(img(f"buildings/{k}.png", x, y + 116, 32, colour="#2a1a0e"))
        body.append(f'<rect x="{x + 40}" y="{y + 112}" width="40" height="40" rx="6" fill="{COLOURS[k][0]}"/>')
        body.append(img(f"buildings/{k}.png", x + 44, y + 116, 32))
    y += 180
    # 5. textures
    body.append(text(10, y + 18, "UI: parchment, wood, brass, sea, app icon"))
    y += 26
    body.append(img("ui/parchment.png", 8, y, 256))
    body.append(img("ui/wood.png", 276, y, 512, 128))
    body.append(img("ui/wood.png", 788, y, 512, 128))
    body.append(img("ui/brass.png", 276, y + 140, 256, 96))
    body.append(img("ui/brass.png", 546, y + 150, 330, 76))
    body.append(text(600, y + 200, "END TURN", 34))
    body.append(img("ui/sea.png", 1190, y + 130, 256))
    body.append(img("ui/app_icon.png", 890, y + 130, 128))
    body.append(img("ui/app_icon.png", 1030, y + 130, 48))
    body.append(img("ui/app_icon.png", 1090, y + 130, 32))
    y += 392
    H = y
    defs = "".join(f for f, _ in filters.values())
    sea = (f'<image href="{uri(IMG + "/ui/sea.png")}" width="512" height="512"/>'
           if os.path.exists(IMG + "/ui/sea.png") else '<rect width="512" height="512" fill="#8fb0c8"/>')
    parch = (f'<image href="{uri(IMG + "/ui/parchment.png")}" x="-40" y="-40" width="336" height="336"/>'
             if os.path.exists(IMG + "/ui/parchment.png") else "")
    defs += (f'<pattern id="sea" patternUnits="userSpaceOnUse" width="512" height="512">{sea}</pattern>'
             f'<pattern id="parch" patternUnits="userSpaceOnUse" width="256" height="256">'
             f'<rect width="256" height="256" fill="#f1e4c3"/>{parch}</pattern>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
           f'<defs>{defs}</defs><rect width="{W}" height="{H}" fill="#e9dcb8"/>{"".join(body)}</svg>')
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "sheet.svg"), "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", os.path.join(OUT, "sheet.svg"), "-o", os.path.join(OUT, "sheet.png")],
                   check=True)


if __name__ == "__main__":
    sys.exit(main())

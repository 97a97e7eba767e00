"""Icons, 96x96: white for tinting (icons/) and in full colour (icons_full/)."""

import math
import os

from lib import (INK, Picture, circle, doc, fmt, g, gradient, line, path, poly, rect, star,
                 stroke, write)

S = 96


def rot(angle, cx=48, cy=48):
    return f"rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})"


# ------------------------------------------------------------------ pieces
def sword_shape(length=1.0):
    """A sword standing point up on x=48 (tip at y=6, pommel at y=88)."""
    blade = poly([(41, 60), (41, 19), (48, 5), (55, 19), (55, 60)], fill="@")
    guard = rect(28, 58, 40, 9.5, rx=4, fill="@")
    grip = rect(43.5, 66, 9, 14, fill="@")
    pommel = circle(48, 85, 7, fill="@")
    return blade, guard + grip + pommel


def sword_outline(w):
    """Gap around a sword blade (for crossings)."""
    return path("M41,60 L41,19 L48,5 L55,19 L55,60 Z", fill="none", stroke="@",
                stroke_width=fmt(w), stroke_linejoin="round")


def coin(cx, cy, r):
    return circle(cx, cy, r, fill="@")


def coin_holes(cx, cy, r):
    k = r / 40
    return (circle(cx, cy, 31 * k, fill="none", stroke="@", stroke_width=fmt(max(3.5, 5 * k)))
            + poly([(cx, cy - 17 * k), (cx + 13 * k, cy), (cx, cy + 17 * k), (cx - 13 * k, cy)],
                   fill="none", stroke="@", stroke_width=fmt(max(3.5, 5 * k)), stroke_linejoin="round"))


def sheaf_parts():
    ears = ""
    stalks = ""
    for ang, ln in ((-28, 1.0), (28, 1.0), (0, 1.08)):
        t = rot(ang, 48, 62)
        e = line(48, 58, 48, 30, 4.5, stroke="@")
        for i in range(4):
            y = 44 - i * 9 * ln
            e += path(f"M48,{fmt(y + 4)} C42,{fmt(y + 2)} 39,{fmt(y - 5)} 41,{fmt(y - 10)} "
                      f"C46,{fmt(y - 8)} 48,{fmt(y - 4)} 48,{fmt(y + 4)} Z", fill="@")
            e += path(f"M48,{fmt(y + 4)} C54,{fmt(y + 2)} 57,{fmt(y - 5)} 55,{fmt(y - 10)} "
                      f"C50,{fmt(y - 8)} 48,{fmt(y - 4)} 48,{fmt(y + 4)} Z", fill="@")
        top = 44 - 4 * 9 * ln
        e += path(f"M48,{fmt(top + 6)} C44,{fmt(top + 1)} 44,{fmt(top - 6)} 48,{fmt(top - 10)} "
                  f"C52,{fmt(top - 6)} 52,{fmt(top + 1)} 48,{fmt(top + 6)} Z", fill="@")
        ears += g(e, transform=t)
    for x in (28, 40, 56, 68):
        stalks += line(48, 62, x, 90, 5, stroke="@")
    band = rect(35, 57, 26, 10, rx=3, fill="@")
    return ears, stalks, band


def badge_parts(cx, cy, r):
    return circle(cx, cy, r, fill="@")


def badge_holes(cx, cy, r):
    k = r / 18
    return (circle(cx, cy, r + 5, fill="none", stroke="@", stroke_width="10")
            + rect(cx - 2.8 * k, cy - 11 * k, 5.6 * k, 14 * k, rx=2.5 * k, fill="@")
            + circle(cx, cy + 8.5 * k, 3.2 * k, fill="@"))


# ------------------------------------------------------------------ icons
def hammer():
    head = rect(22, 12, 46, 22, rx=3, fill="@") + rect(14, 8, 12, 30, rx=3, fill="@")
    handle = line(50, 34, 50, 90, 11, stroke="@")
    t = rot(40, 46, 50)
    return Picture(S, [("wood", g(handle, transform=t)), ("steel", g(head, transform=t))])


def bakery():
    loaf = path("M8,72 C8,42 28,24 48,24 C68,24 88,42 88,72 C88,78 84,80 78,80 H18 C12,80 8,78 8,72 Z",
                fill="@")
    holes = (line(28, 46, 36, 62, 6, stroke="@") + line(44, 38, 52, 56, 6, stroke="@")
             + line(60, 40, 68, 58, 6, stroke="@"))
    return Picture(S, [("bread", loaf)], holes)


def mine():
    t = rot(-8, 48, 48)
    head = path("M4,44 C18,18 72,10 92,34 C70,22 26,24 4,44 Z", fill="@") + circle(50, 24, 8, fill="@")
    handle = line(50, 24, 30, 88, 10, stroke="@")
    nugget = poly([(60, 70), (72, 60), (88, 66), (91, 81), (79, 90), (63, 86)], fill="@")
    holes = (stroke("M72,62 L76,74 L90,80 M76,74 L68,86", 3.5, stroke="@")
)
    return Picture(S, [("wood", g(handle, transform=t)), ("steel", g(head, transform=t)),
                       ("gold", nugget)], holes)


def camp():
    tent = poly([(48, 16), (90, 82), (6, 82)], fill="@")
    ground = rect(2, 80, 92, 8, rx=4, fill="@")
    pole = line(48, 20, 48, 4, 4.5, stroke="@")
    pennant = poly([(49, 3), (68, 8), (49, 14)], fill="@")
    holes = poly([(48, 40), (62, 80), (34, 80)], fill="@") + line(2, 79, 94, 79, 3, cap="butt", stroke="@")
    return Picture(S, [("cloth", tent + ground), ("wood", pole), ("red", pennant)], holes)


def swords():
    b1, h1 = sword_shape()
    b2, h2 = sword_shape()
    a, b = rot(-38, 48, 50), rot(38, 48, 50)
    parts = [("steel", g(b1, transform=a)), ("brass", g(h1, transform=a)),
             ("steel", g(b2, transform=b)), ("brass", g(h2, transform=b))]
    holes = g(sword_outline(5), transform=b)
    return Picture(S, parts, holes)


def sword():
    b, h = sword_shape()
    t = rot(40, 48, 48)
    holes = g(line(48, 22, 48, 56, 3, stroke="@"), transform=t)
    return Picture(S, [("steel", g(b, transform=t)), ("brass", g(h, transform=t))], holes)


def recruit_sword():
    b, h = sword_shape()
    t = f"translate(12 10) {rot(40, 48, 48)} translate(48 48) scale(0.8) translate(-48 -48)"
    plus = rect(4, 17, 38, 12, rx=2, fill="@") + rect(17, 4, 12, 38, rx=2, fill="@")
    holes = g(line(48, 22, 48, 56, 3, stroke="@"), transform=t)
    return Picture(S, [("steel", g(b, transform=t)), ("brass", g(h, transform=t)), ("green", plus)], holes)


SHIELD = "M14,10 H82 V44 C82,66 68,80 48,90 C28,80 14,66 14,44 Z"


def shield():
    body = path(SHIELD, fill="@")
    holes = (path("M22,18 H74 V44 C74,61 63,73 48,81 C33,73 22,61 22,44 Z", fill="none", stroke="@",
                  stroke_width="4.5")
             + line(48, 18, 48, 82, 4.5, cap="butt", stroke="@") + line(22, 42, 74, 42, 4.5, cap="butt", stroke="@"))
    return Picture(S, [("azure", body)], holes)


def garrison_shield():
    body = path("M12,30 V6 H28 V16 H40 V6 H56 V16 H68 V6 H84 V44 C84,66 69,80 48,91 C27,80 12,66 12,44 Z",
                fill="@")
    holes = (line(12, 27, 84, 27, 4.5, cap="butt", stroke="@")
             + path("M38,78 V56 A10,10 0 0 1 58,56 V78 Z", fill="@")
             + rect(24, 38, 6, 14, rx=3, fill="@") + rect(66, 38, 6, 14, rx=3, fill="@"))
    return Picture(S, [("stone", body)], holes)


def trade():
    sheet = rect(20, 14, 46, 66, fill="@")
    rolls = rect(12, 8, 62, 13, rx=6.5, fill="@") + rect(12, 72, 62, 13, rx=6.5, fill="@")
    c = coin(68, 66, 23)
    holes = (line(29, 32, 57, 32, 4.5, stroke="@") + line(29, 43, 57, 43, 4.5, stroke="@")
             + line(29, 54, 44, 54, 4.5, stroke="@")
             + circle(68, 66, 26.5, fill="none", stroke="@", stroke_width="7")
             + coin_holes(68, 66, 23))
    return Picture(S, [("paper", sheet + rolls), ("gold", c)], holes)


def attitude():
    up = rect(18, 42, 15, 44, rx=2, fill="@") + poly([(6, 46), (25.5, 12), (45, 46)], fill="@")
    down = rect(63, 10, 15, 44, rx=2, fill="@") + poly([(51, 50), (70.5, 84), (90, 50)], fill="@")
    return Picture(S, [("green", up), ("red", down)])


def army_pass():
    gate = (path("M8,90 V26 H88 V90 H68 V56 A20,20 0 0 0 28,56 V90 Z", fill="@")
            + "".join(rect(x, 12, 12, 15, fill="@") for x in (8, 28, 48 - 6 + 0, 62, 76)))
    arrow = rect(2, 61, 62, 11, fill="@") + poly([(60, 49), (94, 66.5), (60, 84)], fill="@")
    holes = (path("M2,61 H60 V49 L94,66.5 L60,84 V72 H2 Z", fill="none", stroke="@", stroke_width="7",
                    stroke_linejoin="round"))
    return Picture(S, [("stone", gate), ("green", arrow)], holes)


def plea():
    env = rect(6, 20, 84, 58, rx=5, fill="@")
    seal = circle(48, 56, 13, fill="@")
    holes = (stroke("M10,24 L48,54 L86,24", 5, stroke="@")
             + circle(48, 56, 16.5, fill="none", stroke="@", stroke_width="6")
             + poly(star(48, 56, 7, 3, 5), fill="@"))
    return Picture(S, [("paper", env), ("red", seal)], holes)


def gold():
    return Picture(S, [("gold", coin(48, 48, 40))], coin_holes(48, 48, 40))


def food():
    ears, stalks, band = sheaf_parts()
    holes = rect(35, 56, 26, 12, rx=3, fill="none", stroke="@", stroke_width="3")
    return Picture(S, [("wheat", ears + stalks), ("bread", band)], holes)


def gold_warning():
    t = "translate(40 56) scale(0.84) translate(-48 -48)"
    return Picture(S, [("gold", g(coin(48, 48, 40), transform=t)), ("red", badge_parts(72, 22, 18))],
                   g(coin_holes(48, 48, 40), transform=t) + badge_holes(72, 22, 18))


def food_warning():
    ears, stalks, band = sheaf_parts()
    t = "translate(40 54) scale(0.84) translate(-48 -48)"
    return Picture(S, [("wheat", g(ears + stalks, transform=t)), ("bread", g(band, transform=t)),
                       ("red", badge_parts(74, 22, 18))],
                   g(rect(35, 56, 26, 12, rx=3, fill="none", stroke="@", stroke_width="3"), transform=t)
                   + badge_holes(74, 22, 18))


ICONS = {
    "hammer": hammer, "bakery": bakery, "mine": mine, "camp": camp, "swords": swords, "sword": sword,
    "recruit_sword": recruit_sword, "shield": shield, "trade": trade, "attitude": attitude,
    "army_pass": army_pass, "plea": plea, "gold": gold, "food": food, "gold_warning": gold_warning,
    "food_warning": food_warning, "garrison_shield": garrison_shield,
}

# The army token is drawn on the flag's 128 grid, so the flag can be laid on its cloth.
T = 128
CLOTH = "M20,24 H108 V98 L64,124 L20,98 Z"


def army_token_svgs():
    pole = (rect(10, 15, 108, 9, rx=4.5, fill="@") + circle(11, 19.5, 6.5, fill="@")
            + circle(117, 19.5, 6.5, fill="@") + line(64, 16, 64, 6, 5, stroke="@")
            + circle(64, 6, 5, fill="@"))
    tint = doc(T, T, path(CLOTH, fill="#fff") + pole.replace("@", "#fff"))
    defs = (gradient("brass", "brass", 2, 26)
            + '<linearGradient id="fold" x1="0" y1="0" x2="1" y2="0">'
              '<stop offset="0" stop-color="#000" stop-opacity="0.25"/>'
              '<stop offset="0.18" stop-color="#fff" stop-opacity="0.18"/>'
              '<stop offset="0.5" stop-color="#000" stop-opacity="0"/>'
              '<stop offset="0.78" stop-color="#fff" stop-opacity="0.14"/>'
              '<stop offset="1" stop-color="#000" stop-opacity="0.3"/></linearGradient>')
    frame = doc(T, T,
                path(CLOTH, fill="url(#fold)")
                + path(CLOTH, fill="none", stroke=INK, stroke_width="4.5", stroke_linejoin="round")
                + g(pole.replace("@", "url(#brass)"), stroke=INK, stroke_width="2.5"),
                defs)
    return tint, frame


def write_all(src):
    for name, fn in ICONS.items():
        pic = fn()
        write(os.path.join(src, "icons", f"{name}.svg"), pic.tint_svg())
        write(os.path.join(src, "icons_full", f"{name}.svg"), pic.full_svg(outline=2.6))
    tint, frame = army_token_svgs()
    write(os.path.join(src, "icons", "army_token.svg"), tint)
    write(os.path.join(src, "icons", "army_token_frame.svg"), frame)

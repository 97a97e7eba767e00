"""Country arms: the emblem (white, for tinting) and the full-colour shield."""

import math

from lib import (INK, TONES, Picture, circle, doc, fmt, g, gradient, line, path, poly,
                 rect, regular, star, stroke)

S = 128
# The shield of the map markers and of the full-colour arms.
SHIELD = "M12,10 H116 V56 C116,88 94,108 64,121 C34,108 12,88 12,56 Z"
# Its field, inside the rim: patterned emblems (stripes, bends) fill this.
FIELD = "M21,19 H107 V56 C107,83 89,99 64,111 C39,99 21,83 21,56 Z"


def small_shield(cx, cy, w, h):
    x0, x1, y0 = cx - w / 2, cx + w / 2, cy - h / 2
    ym = y0 + h * 0.55
    return (f"M{fmt(x0)},{fmt(y0)} H{fmt(x1)} V{fmt(ym)} "
            f"C{fmt(x1)},{fmt(ym + h * 0.28)} {fmt(cx + w * 0.22)},{fmt(y0 + h * 0.92)} {fmt(cx)},{fmt(y0 + h)} "
            f"C{fmt(cx - w * 0.22)},{fmt(y0 + h * 0.92)} {fmt(x0)},{fmt(ym + h * 0.28)} {fmt(x0)},{fmt(ym)} Z")


# ---------------------------------------------------------------- the charges
# Each returns (parts, holes, clip, field) where field describes the full-colour
# ground: a tone, or a list of (tone, path) layers.

def vikings(full=False):
    # A bearded war axe, leaning.
    axe = (
        path("M58,27 C48,27 38,22 29,13 C19,32 17,60 31,82 C38,66 48,56 58,53 Z", fill="@")
        + rect(66, 30, 9, 16, rx=2, fill="@")
    )
    haft = line(62, 20, 62, 114, 11, stroke="@")
    knob = circle(62, 18, 7, fill="@")
    t = "rotate(22 64 64) translate(4 0)"
    parts = [("steel", g(axe, transform=t)), ("wood", g(haft + knob, transform=t))]
    holes = g(circle(62, 40, 2.6, fill="@") + stroke("M34,28 C28,44 28,60 33,72", 3, stroke="@"),
              transform=t)
    return parts, holes, None, "purpure", ""


def lion_passant(full=False):
    # Lion passant guardant: walks to the left, faces the viewer, tail over the back.
    body = path("M36,54 C44,45 60,49 74,49 C86,49 94,45 101,51 C106,59 102,71 93,75 "
                "C81,78 67,71 57,73 C46,75 37,71 34,63 Z", fill="@")
    legs = (
        stroke("M44,62 C36,70 30,74 22,70", 10, stroke="@")      # raised fore paw
        + stroke("M52,68 L50,96 L39,98", 10, stroke="@")         # planted fore leg
        + stroke("M80,68 C74,78 74,88 72,96 L61,98", 10, stroke="@")   # hind leg
        + stroke("M94,66 C102,78 100,88 96,97 L85,99", 10, stroke="@")  # hind leg
        + stroke("M101,54 C114,48 114,28 104,24 C98,22 95,27 98,31", 6, stroke="@")  # tail
        + path("M96,34 C88,32 88,24 94,20 C96,26 100,24 104,20 C104,28 102,32 96,34 Z", fill="@")
    )
    legs += (f'<ellipse cx="50" cy="62" rx="11" ry="13" fill="@"/>'
             f'<ellipse cx="89" cy="61" rx="13" ry="14" fill="@"/>')
    mane = poly(star(34, 44, 21, 16, 11, rot=-90), fill="@")
    face = circle(34, 45, 12, fill="@")
    parts = [("or", body + legs + mane + face)]
    holes = (circle(29.5, 42, 2.6, fill="@") + circle(38.5, 42, 2.6, fill="@")
             + path("M30,49 L38,49 L34,54 Z", fill="@"))
    return parts, holes, None, "gules", ""


def dragon(full=False):
    # A dragon passant with raised wings, head to the left.
    body = path("M42,70 C52,60 76,60 90,66 C98,70 98,80 88,82 C74,84 56,82 46,82 C40,80 38,74 42,70 Z",
                fill="@")
    neck = stroke("M48,72 C36,64 30,52 31,40", 13, stroke="@")
    head = path("M21,29 C29,23 39,26 40,34 C41,41 37,46 30,47 L12,46 L9,41 L22,39 L11,35 Z", fill="@")
    horns = poly([(32, 27), (42, 16), (38, 30)], fill="@")
    tongue = stroke("M11,38 L3,37", 2.5, stroke="@") + poly([(1, 33), (6, 37), (1, 41)], fill="@")
    wing = path("M56,64 C54,42 66,24 98,8 C97,18 102,24 110,25 C101,31 103,40 110,44 "
                "C100,46 97,53 99,61 C88,56 80,59 76,65 Z", fill="@")
    legs = (stroke("M48,78 L42,96 L34,97", 9, stroke="@")
            + stroke("M60,80 L62,97 L54,98", 9, stroke="@")
            + stroke("M80,80 L76,97 L68,98", 9, stroke="@")
            + stroke("M90,78 L98,95 L90,98", 9, stroke="@"))
    tail = (stroke("M88,76 C100,80 106,88 100,96 C94,102 84,99 86,92", 7, stroke="@")
            + poly([(80, 86), (92, 90), (84, 98)], fill="@"))
    t = "translate(63 61) scale(0.86) translate(-60 -60)"
    parts = [("gules", g(body + neck + head + horns + tongue + wing + legs + tail, transform=t))]
    holes = g(stroke("M60,60 L72,30", 3, stroke="@") + stroke("M66,61 L92,26", 3, stroke="@")
              + stroke("M72,62 L100,44", 3, stroke="@") + circle(30, 33, 2.8, fill="@"), transform=t)
    field = [("argent", "M0,0 H128 V62 H0 Z"), ("vert", "M0,62 H128 V128 H0 Z")]
    return parts, holes, None, field, ""


def saltire(full=False):
    x = line(21, 19, 107, 111, 24, cap="butt", stroke="@") + line(107, 19, 21, 111, 24, cap="butt", stroke="@")
    return [("argent", x)], "", "clip", "azure", ""


def harp(full=False):
    parts = [
        ("or",
         stroke("M33,28 C24,54 28,84 42,106", 10, stroke="@")                      # fore pillar
         + poly([(35, 102), (47, 111), (99, 31), (88, 22)], fill="@")               # sound box
         + stroke("M31,28 C44,17 58,34 72,30 C81,27 86,21 93,22", 9, stroke="@")   # neck
         + circle(28, 25, 7, fill="@")
         + circle(94, 24, 6, fill="@")),
        ("argent",
         "".join(line(x, 26 + (x - 46) * 0.05, x, 107 - (x - 41) * 81 / 52 - 4, 3.6, cap="butt", stroke="@")
                 for x in (46, 55, 64, 73, 82))),
    ]
    holes = circle(28, 25, 2.5, fill="@")
    return parts, holes, None, "vert", ""


def fleur(cx=64, cy=60, s=1.0, tone="or"):
    def P(d):
        return path(d, fill="@", transform=f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)}) translate(-64 -60)")

    centre = P("M64,12 C78,28 82,44 71,62 L57,62 C46,44 50,28 64,12 Z")
    left = P("M55,64 C42,65 28,60 24,46 C21,35 30,27 38,31 C41,33 41,37 38,38 "
             "C33,38 32,44 36,48 C41,53 50,54 57,58 Z")
    right = P("M73,64 C86,65 100,60 104,46 C107,35 98,27 90,31 C87,33 87,37 90,38 "
              "C95,38 96,44 92,48 C87,53 78,54 71,58 Z")
    band = P("M40,60 H88 C89,60 90,61 90,62 V68 C90,69 89,70 88,70 H40 C39,70 38,69 38,68 V62 "
             "C38,61 39,60 40,60 Z")
    foot = P("M58,72 H70 L67,88 C66,92 62,92 61,88 Z"
             "M56,72 C50,80 42,84 34,84 C38,92 48,92 54,86 C57,83 58,78 58,72 Z"
             "M72,72 C78,80 86,84 94,84 C90,92 80,92 74,86 C71,83 70,78 70,72 Z")
    return [(tone, centre + left + right + band + foot)]


def france(full=False):
    return fleur(), "", None, "azure", ""


def champagne(full=False):
    t = "rotate(45 64 62)"
    bend = rect(-40, 62 - 13, 210, 26, fill="@")
    cot = ""
    for side in (-1, 1):
        y = 62 + side * 22 - 3
        cot += rect(-40, y, 210, 6, fill="@")
        ty = y - 4 if side < 0 else y + 6
        for i in range(-8, 40):
            x = -40 + i * 11
            cot += rect(x, ty, 4, 4, fill="@")
    return [("argent", g(bend, transform=t)), ("or", g(cot, transform=t))], "", "clip", "azure", ""


def burgundy(full=False):
    t = "rotate(45 64 62)"
    bands = "".join(rect(-40, 62 + o, 210, 21, fill="@") for o in (-63, -21, 21))
    if full:
        bordure = path(SHIELD, fill="none", stroke="@", stroke_width="26")
    else:
        bordure = path(FIELD, fill="none", stroke="@", stroke_width="14")
    return ([("or", g(bands, transform=t)), ("gules", bordure)], "", "clip", "azure",
            "bordure")


def lion_rampant(full=False):
    # Lion rampant: reared on the sinister hind leg, facing left, tail raised behind.
    def claws(x, y, ang):
        out = ""
        for k in (-1, 0, 1):
            a = math.radians(ang + k * 38)
            out += poly([(x + 3.5 * math.cos(a + 1.6), y + 3.5 * math.sin(a + 1.6)),
                         (x + 11 * math.cos(a), y + 11 * math.sin(a)),
                         (x + 3.5 * math.cos(a - 1.6), y + 3.5 * math.sin(a - 1.6))], fill="@")
        return out

    torso = path("M45,47 C56,37 71,43 75,56 C79,68 86,78 84,90 C82,99 69,101 62,95 "
                 "C57,85 53,73 45,63 C41,57 41,51 45,47 Z", fill="@")
    head = path("M40,19 C50,15 59,21 59,30 C59,38 55,44 47,47 L40,45 L29,48 L34,41 L25,37 "
                "C27,28 32,21 40,19 Z", fill="@")
    mane = "".join(circle(x, y, r, fill="@") for x, y, r in
                   ((50, 15, 6), (59, 18, 6.5), (65, 27, 6.5), (66, 37, 6.5), (63, 47, 6), (56, 53, 5.5)))
    ear = poly([(44, 20), (46, 10), (52, 18)], fill="@")
    tongue = stroke("M32,43 C27,45 24,46 19,45", 3.2, stroke="@")
    legs = (stroke("M50,50 C40,40 30,34 25,22", 10, stroke="@") + claws(23, 18, -115)
            + stroke("M52,61 C42,64 32,64 23,58", 10, stroke="@") + claws(19, 56, -165)
            + stroke("M77,88 C84,98 82,106 73,111 L62,111", 11, stroke="@") + claws(58, 111, 180)
            + stroke("M64,90 C54,98 44,100 34,94", 11, stroke="@") + claws(30, 92, -160))
    tail = (stroke("M82,78 C100,72 104,56 96,44 C90,34 94,24 102,22", 6, stroke="@")
            + path("M100,26 C96,18 100,10 108,8 C106,14 110,16 114,14 C114,22 108,28 100,26 Z", fill="@"))
    t = "translate(68 63) scale(0.82) translate(-66 -62)"
    parts = [("sable", g(torso + head + mane + ear + tongue + legs + tail, transform=t))]
    holes = g(circle(42, 28, 2.6, fill="@") + stroke("M55,40 C58,46 58,52 55,58", 2.4, stroke="@"), transform=t)
    return parts, holes, None, "or", ""


def hainaut(full=False):
    ch = "".join(stroke(f"M-6,{fmt(y + 60)} L64,{fmt(y)} L134,{fmt(y + 60)}", 12, cap="butt", join="miter",
                        stroke="@")
                 for y in (22, 50, 78))
    return [("sable", ch)], "", "clip", "or", ""


def crescent_path(c1, r1, c2, r2):
    (x1, y1), (x2, y2) = c1, c2
    d = math.hypot(x2 - x1, y2 - y1)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    mx, my = x1 + a * (x2 - x1) / d, y1 + a * (y2 - y1) / d
    px, py = -(y2 - y1) / d * h, (x2 - x1) / d * h
    p1 = (mx + px, my + py)
    p2 = (mx - px, my - py)
    return (f"M{fmt(p1[0])},{fmt(p1[1])} A{r1},{r1} 0 1 1 {fmt(p2[0])},{fmt(p2[1])} "
            f"A{r2},{r2} 0 1 0 {fmt(p1[0])},{fmt(p1[1])} Z")


def cordoba(full=False):
    cres = path(crescent_path((58, 66), 38, (72, 54), 31), fill="@")
    st = poly(star(78, 51, 17, 9, 8, rot=-90), fill="@")
    return [("or", cres + st)], "", None, "vert", ""


def castile(full=False):
    merl = ""
    def merlons(x0, x1, y, n, h=8):
        w = (x1 - x0) / (2 * n - 1)
        return "".join(rect(x0 + i * 2 * w, y - h, w, h + 1, fill="@") for i in range(n))
    body = (rect(24, 62, 80, 42, fill="@") + merlons(24, 104, 62, 7, 7)
            + rect(28, 40, 20, 24, fill="@") + merlons(28, 48, 40, 2)
            + rect(52, 26, 24, 38, fill="@") + merlons(52, 76, 26, 3)
            + rect(80, 40, 20, 24, fill="@") + merlons(80, 100, 40, 2))
    holes = (path("M56,105 V88 A8,8 0 0 1 72,88 V105 Z", fill="@")
             + rect(61, 34, 6, 13, rx=3, fill="@") + rect(35, 47, 6, 11, rx=3, fill="@")
             + rect(87, 47, 6, 11, rx=3, fill="@")
             + rect(36, 72, 6, 10, rx=3, fill="@") + rect(86, 72, 6, 10, rx=3, fill="@"))
    return [("or", body)], holes, None, "gules", ""


def portugal(full=False):
    spots = [(64, 31), (37, 59), (64, 59), (91, 59), (64, 87)]
    body = "".join(path(small_shield(x, y, 21, 25), fill="@") for x, y in spots)
    holes = ""
    for x, y in spots:
        for dx, dy in ((-5, -6), (5, -6), (0, -1), (-5, 4), (5, 4)):
            holes += circle(x + dx, y + dy, 2.1, fill="@")
    return [("azure", body)], holes, None, "argent", ""


def navarre(full=False):
    cx, cy, R = 64, 62, 35
    body = circle(cx, cy, 11, fill="@")
    for i in range(8):
        a = math.radians(-90 + i * 45)
        ca, sa = math.cos(a), math.sin(a)
        body += line(cx + 8 * ca, cy + 8 * sa, cx + R * ca, cy + R * sa, 6, cap="butt", stroke="@")
        # pommels on the rays and a lily-like knob at the end
        mx, my = cx + 21 * ca, cy + 21 * sa
        body += line(mx - 6 * sa, my + 6 * ca, mx + 6 * sa, my - 6 * ca, 4.5, stroke="@")
        ex, ey = cx + (R + 2) * ca, cy + (R + 2) * sa
        body += circle(ex, ey, 6.5, fill="@")
    holes = circle(cx, cy, 4.5, fill="@")
    return [("or", body)], holes, None, "gules", ""


def aragon(full=False):
    w = 86 / 9
    pal = "".join(rect(21 + w * k, 0, w, 128, fill="@") for k in (1, 3, 5, 7))
    return [("gules", pal)], "", "clip", "or", ""


COUNTRIES = {
    "V_0": vikings, "V_1": lion_passant, "V_2": dragon, "V_3": saltire, "V_4": harp,
    "F1180_0": france, "F1180_1": champagne, "F1180_2": burgundy, "F1180_3": lion_rampant,
    "F1180_4": hainaut,
    "R_0": cordoba, "R_1": castile, "R_2": portugal, "R_3": navarre, "R_4": aragon,
}


def emblem_svg(key):
    parts, holes, clip, _field, _extra = COUNTRIES[key]()
    return Picture(S, parts, holes, FIELD if clip else None).tint_svg()


def full_svg(key):
    parts, holes, clip, field, extra = COUNTRIES[key](full=True)
    defs = ""
    under = ""
    if isinstance(field, str):
        field = [(field, SHIELD)]
    for i, (tone, d) in enumerate(field):
        defs += gradient(f"f{i}", tone, 10, 121)
        under += path(d, fill=f"url(#f{i})")
    under = g(under, clip_path="url(#shield)")
    pic = Picture(S, parts, holes, SHIELD)
    # patterned arms run to the shield edge in the full-colour version
    inner = pic.full_svg(outline=1.6, shadow=False)
    inner_body = inner[inner.index("</defs>") + 7: inner.rindex("</svg>")]
    inner_defs = inner[inner.index("<defs>") + 6: inner.index("</defs>")]
    gloss = ('<linearGradient id="gloss" x1="0" y1="0" x2="0.35" y2="1">'
             '<stop offset="0" stop-color="#fff" stop-opacity="0.42"/>'
             '<stop offset="0.45" stop-color="#fff" stop-opacity="0.06"/>'
             '<stop offset="1" stop-color="#000" stop-opacity="0.22"/></linearGradient>')
    body = (under + inner_body
            + path(SHIELD, fill="url(#gloss)")
            + path("M16.5,14.5 H111.5 V56 C111.5,85 91,104 64,116 C37,104 16.5,85 16.5,56 Z",
                   fill="none", stroke="#fff", stroke_opacity="0.35", stroke_width="2")
            + path(SHIELD, fill="none", stroke=INK, stroke_width="4.5", stroke_linejoin="round"))
    defs += f'<clipPath id="shield"><path d="{SHIELD}"/></clipPath>' + gloss + inner_defs
    return doc(S, S, body, defs)


def region_shield_svgs(full=False):
    """The marker shield (white body), its rim overlay and the garrison ring."""
    body = doc(S, S, path(SHIELD, fill="#fff"))
    gloss = ('<linearGradient id="gloss" x1="0" y1="0" x2="0.35" y2="1">'
             '<stop offset="0" stop-color="#fff" stop-opacity="0.45"/>'
             '<stop offset="0.45" stop-color="#fff" stop-opacity="0.05"/>'
             '<stop offset="1" stop-color="#000" stop-opacity="0.25"/></linearGradient>')
    rim = doc(S, S,
              path(SHIELD, fill="url(#gloss)")
              + path("M16.5,14.5 H111.5 V56 C111.5,85 91,104 64,116 C37,104 16.5,85 16.5,56 Z",
                     fill="none", stroke="#fff", stroke_opacity="0.4", stroke_width="2")
              + path(SHIELD, fill="none", stroke=INK, stroke_width="5", stroke_linejoin="round"),
              gloss)
    ring = doc(S, S, circle(64, 64, 57, fill="none", stroke="#fff", stroke_width="10"))
    return body, rim, ring

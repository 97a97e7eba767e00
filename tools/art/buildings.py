"""Building marks, one per country, 96x96, white for tinting."""

import os

from lib import Picture, circle, fmt, g, line, path, poly, rect, stroke, write

S = 96
BASE = 90  # ground line


def merlons(x0, x1, y, n, h=7):
    """n merlons standing on y between x0 and x1."""
    w = (x1 - x0) / (2 * n - 1)
    return "".join(rect(x0 + i * 2 * w, y - h, w, h + 0.5, fill="@") for i in range(n))


def teeth(x0, x1, y, n, h=8):
    """Pointed (stepped-pyramid) merlons, as on Iberian walls."""
    w = (x1 - x0) / n
    out = ""
    for i in range(n):
        a = x0 + i * w
        out += poly([(a + w * 0.1, y + 0.5), (a + w * 0.5, y - h), (a + w * 0.9, y + 0.5)], fill="@")
    return out


def arch(x, y, w, h):
    """Round-headed opening: left x, sill y (bottom), width w, total height h."""
    r = w / 2
    return path(f"M{fmt(x)},{fmt(y)} V{fmt(y - h + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y - h + r)} "
                f"V{fmt(y)} Z", fill="@")


def horseshoe(x, y, w, h):
    r = w / 2
    cx = x + r
    top = y - h + r
    return path(f"M{fmt(x + w * 0.12)},{fmt(y)} V{fmt(top + r * 0.5)} "
                f"A{fmt(r)},{fmt(r)} 0 1 1 {fmt(x + w * 0.88)},{fmt(top + r * 0.5)} V{fmt(y)} Z", fill="@")


def crow_steps(x0, x1, ybase, ypeak, n):
    """A crow-stepped gable as a polygon."""
    w = (x1 - x0) / (2 * n + 1)
    hstep = (ybase - ypeak) / (n + 1)
    p = [(x0, ybase)]
    for i in range(n + 1):
        y = ybase - (i + 1) * hstep
        p += [(x0 + i * w, y), (x0 + (i + 1) * w, y)]
    for i in range(n, -1, -1):
        y = ybase - (i + 1) * hstep
        p += [(x1 - (i + 1) * w, y), (x1 - i * w, y)]
    p.append((x1, ybase))
    return poly(p, fill="@")


def ground():
    return rect(2, BASE - 1, 92, 6, rx=3, fill="@")


def gap_line(y):
    return line(0, BASE - 1.5, 96, BASE - 1.5, 3, cap="butt", stroke="@") if y is None else ""


# ---------------------------------------------------------------- V
def norse_longhouse():
    roof = path("M2,62 L15,34 Q48,27 81,34 L94,62 Q48,56 2,62 Z", fill="@")
    walls = rect(12, 58, 72, 32, fill="@")
    finials = "".join(
        stroke(f"M{x},40 L{x + d * 9},21 C{x + d * 10},17 {x + d * 14},17 {x + d * 14},21", 5, stroke="@")
        + stroke(f"M{x + d * 5},40 L{x - d * 4},23", 5, stroke="@")
        for x, d in ((15, 1), (81, -1)))
    holes = (stroke("M6,61.5 Q48,55.5 90,61.5", 3.5, stroke="@")
             + stroke("M10,52 Q48,45 86,52", 3, stroke="@") + stroke("M14,43 Q48,36 82,43", 3, stroke="@")
             + arch(41, 90, 14, 22)
             + line(27, 66, 27, 86, 3, stroke="@") + line(69, 66, 69, 86, 3, stroke="@"))
    return Picture(S, [("wood", roof + walls + finials + ground())], holes + gap_line(None))


def english_keep():
    body = (rect(22, 30, 52, 60, fill="@") + merlons(22, 74, 30, 5)
            + rect(12, 20, 16, 70, fill="@") + merlons(12, 28, 20, 2, 6)
            + rect(68, 20, 16, 70, fill="@") + merlons(68, 84, 20, 2, 6))
    holes = (arch(40, 90, 16, 22)
             + arch(34, 50, 7, 13) + arch(55, 50, 7, 13)
             + arch(17, 44, 6, 11) + arch(73, 44, 6, 11)
             + line(28, 30, 28, 88, 3, cap="butt", stroke="@") + line(68, 30, 68, 88, 3, cap="butt", stroke="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def welsh_round_keep():
    body = (path("M24,90 L28,70 V30 H68 V70 L72,90 Z", fill="@") + merlons(28, 68, 30, 5, 8)
            + rect(4, 58, 24, 32, fill="@") + merlons(4, 28, 58, 3, 6)
            + rect(68, 58, 24, 32, fill="@") + merlons(68, 92, 58, 3, 6)
            + poly([(0, 90), (12, 80), (84, 80), (96, 90)], fill="@"))
    holes = (arch(42, 86, 12, 18) + rect(46, 40, 4, 14, rx=2, fill="@")
             + stroke("M28,60 Q48,66 68,60", 3, stroke="@")
             + stroke("M28,36 Q48,41 68,36", 2.5, stroke="@")
             + rect(14, 68, 4, 10, rx=2, fill="@") + rect(78, 68, 4, 10, rx=2, fill="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def scottish_tower_house():
    body = (rect(28, 30, 40, 60, fill="@")
            + crow_steps(28, 68, 32, 8, 3)
            # corbelled corner turrets with cone roofs
            + path("M18,34 H30 V56 L26,60 L22,56 H18 Z", fill="@") + poly([(15, 36), (24, 14), (33, 36)], fill="@")
            + path("M66,34 H78 V56 H74 L70,60 L66,56 Z", fill="@") + poly([(63, 36), (72, 14), (81, 36)], fill="@"))
    holes = (arch(42, 90, 12, 16) + rect(38, 44, 6, 9, fill="@") + rect(52, 44, 6, 9, fill="@")
             + rect(45, 58, 6, 9, fill="@") + rect(46, 20, 4, 7, fill="@")
             + line(30.5, 34, 30.5, 58, 2.5, cap="butt", stroke="@") + line(65.5, 34, 65.5, 58, 2.5, cap="butt", stroke="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def irish_round_tower():
    tower = path("M22,90 L25,28 H41 L44,90 Z", fill="@") + poly([(22, 30), (33, 4), (44, 30)], fill="@")
    church = (rect(52, 60, 36, 30, fill="@") + poly([(48, 62), (70, 40), (92, 62)], fill="@")
              + rect(68, 26, 4, 16, fill="@") + rect(63, 30, 14, 4, fill="@")
              + circle(70, 32, 5.5, fill="none", stroke="@", stroke_width="2.5"))
    holes = (rect(30, 58, 6, 11, rx=3, fill="@") + rect(31, 38, 4, 7, fill="@")
             + line(24, 30, 42, 30, 2.5, cap="butt", stroke="@")
             + arch(64, 90, 12, 16) + line(50, 62.5, 90, 62.5, 3, cap="butt", stroke="@"))
    return Picture(S, [("stone", tower + church + ground())], holes + gap_line(None))


# ---------------------------------------------------------------- F1180
def french_castle():
    body = (rect(10, 42, 18, 48, fill="@") + poly([(7, 44), (19, 16), (31, 44)], fill="@")
            + rect(68, 42, 18, 48, fill="@") + poly([(65, 44), (77, 16), (89, 44)], fill="@")
            + rect(36, 32, 24, 58, fill="@") + poly([(33, 34), (48, 4), (63, 34)], fill="@")
            + rect(26, 58, 12, 32, fill="@") + merlons(26, 38, 58, 2, 6)
            + rect(58, 58, 12, 32, fill="@") + merlons(58, 70, 58, 2, 6))
    holes = (arch(41, 90, 14, 20) + arch(45, 56, 6, 12) + rect(17, 56, 4, 10, rx=2, fill="@")
             + rect(75, 56, 4, 10, rx=2, fill="@")
             + line(8, 43.5, 32, 43.5, 2.5, cap="butt", stroke="@") + line(64, 43.5, 88, 43.5, 2.5, cap="butt", stroke="@")
             + line(34, 33.5, 62, 33.5, 2.5, cap="butt", stroke="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def champagne_keep():
    body = (rect(30, 38, 36, 52, fill="@") + poly([(27, 40), (48, 6), (69, 40)], fill="@")
            + rect(20, 42, 12, 24, fill="@") + poly([(18, 44), (26, 28), (34, 44)], fill="@")
            + rect(64, 42, 12, 24, fill="@") + poly([(62, 44), (70, 28), (78, 44)], fill="@")
            + path("M8,90 L16,72 H80 L88,90 Z", fill="@") + merlons(16, 80, 72, 6, 6))
    holes = (arch(42, 90, 12, 14) + arch(44, 64, 8, 14) + rect(46, 26, 4, 8, fill="@")
             + line(28, 39.5, 68, 39.5, 3, cap="butt", stroke="@")
             + line(31, 44, 31, 66, 2.5, cap="butt", stroke="@") + line(65, 44, 65, 66, 2.5, cap="butt", stroke="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def burgundy_abbey():
    body = (rect(10, 56, 72, 34, fill="@") + poly([(8, 58), (18, 44), (74, 44), (84, 58)], fill="@")
            + path("M82,90 V62 A12,12 0 0 1 94,74 V90 Z", fill="@")
            + rect(42, 26, 18, 22, fill="@") + poly([(40, 28), (51, 8), (62, 28)], fill="@")
            + rect(49.5, 0, 3, 10, fill="@") + rect(46, 3, 10, 3, fill="@")
            + rect(10, 36, 14, 24, fill="@") + poly([(8, 38), (17, 22), (26, 38)], fill="@"))
    holes = (arch(12, 90, 10, 16) + arch(32, 80, 6, 14) + arch(46, 80, 6, 14) + arch(60, 80, 6, 14)
             + arch(46, 44, 4, 10) + arch(53, 44, 4, 10)
             + line(8, 57.5, 84, 57.5, 3, cap="butt", stroke="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def flemish_belfry():
    body = (rect(38, 18, 20, 72, fill="@") + poly([(36, 20), (48, 0), (60, 20)], fill="@")
            + merlons(36, 60, 26, 4, 5)
            + rect(6, 58, 32, 32, fill="@") + crow_steps(6, 38, 60, 36, 3)
            + rect(58, 58, 32, 32, fill="@") + crow_steps(58, 90, 60, 36, 3))
    holes = (arch(42, 90, 12, 18) + circle(48, 38, 5, fill="@") + arch(45, 62, 6, 12)
             + arch(12, 84, 7, 14) + arch(25, 84, 7, 14) + arch(64, 84, 7, 14) + arch(77, 84, 7, 14)
             + rect(19, 50, 6, 6, fill="@") + rect(71, 50, 6, 6, fill="@")
             + line(38, 28, 58, 28, 3, cap="butt", stroke="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def hainaut_motte():
    hill = path("M0,92 C14,70 28,62 48,62 C68,62 82,70 96,92 Z", fill="@")
    tower = rect(34, 24, 28, 40, fill="@") + merlons(34, 62, 24, 4, 7)
    fence = "".join(poly([(x, 70 + abs(x - 48) * 0.3), (x + 2.5, 62 + abs(x - 48) * 0.3),
                          (x + 5, 70 + abs(x - 48) * 0.3)], fill="@") for x in range(6, 90, 7)
                    if abs(x + 2.5 - 48) > 18)
    holes = (arch(43, 64, 10, 14) + rect(39, 32, 4, 8, fill="@") + rect(53, 32, 4, 8, fill="@")
             + line(30, 64.5, 66, 64.5, 3, cap="butt", stroke="@")
             + stroke("M12,84 C24,74 36,72 48,72 C60,72 72,74 84,84", 3, stroke="@"))
    return Picture(S, [("stone", hill + tower + fence)], holes)


# ---------------------------------------------------------------- R
def cordoba_mosque():
    body = (rect(30, 56, 60, 34, fill="@") + path("M38,56 A22,22 0 0 1 82,56 Z", fill="@")
            + rect(58, 26, 4, 10, fill="@") + circle(60, 24, 4, fill="@")
            + rect(6, 24, 20, 66, fill="@") + merlons(6, 26, 24, 3, 5)
            + rect(10, 8, 12, 14, fill="@") + path("M10,10 A6,6 0 0 1 22,10 Z", fill="@")
            + rect(14.5, 0, 3, 6, fill="@"))
    holes = (horseshoe(52, 90, 16, 22) + horseshoe(36, 82, 9, 14) + horseshoe(75, 82, 9, 14)
             + horseshoe(12, 48, 8, 12) + horseshoe(12, 70, 8, 12)
             + line(28, 56.5, 92, 56.5, 3, cap="butt", stroke="@") + line(4, 26, 28, 26, 0.01, stroke="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def castile_keep():
    body = (rect(34, 20, 28, 70, fill="@") + merlons(34, 62, 20, 4, 7)
            + path("M28,26 H38 V38 L33,42 L28,38 Z", fill="@") + path("M58,26 H68 V38 L63,42 L58,38 Z", fill="@")
            + merlons(28, 38, 26, 2, 5) + merlons(58, 68, 26, 2, 5)
            + rect(6, 58, 28, 32, fill="@") + merlons(6, 34, 58, 4, 6)
            + rect(62, 58, 28, 32, fill="@") + merlons(62, 90, 58, 4, 6))
    holes = (arch(41, 90, 14, 20) + arch(45, 48, 6, 12) + rect(46, 30, 4, 8, fill="@")
             + rect(16, 70, 6, 8, fill="@") + rect(74, 70, 6, 8, fill="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def portuguese_castle():
    body = (rect(36, 20, 24, 70, fill="@") + teeth(36, 60, 20, 4, 9)
            + rect(6, 42, 16, 48, fill="@") + teeth(6, 22, 42, 2, 9)
            + rect(74, 42, 16, 48, fill="@") + teeth(74, 90, 42, 2, 9)
            + rect(22, 58, 14, 32, fill="@") + teeth(22, 36, 58, 2, 7)
            + rect(60, 58, 14, 32, fill="@") + teeth(60, 74, 58, 2, 7))
    holes = (arch(42, 90, 12, 18) + rect(45, 32, 6, 12, rx=3, fill="@") + rect(45, 52, 6, 10, rx=3, fill="@")
             + rect(12, 54, 4, 10, rx=2, fill="@") + rect(80, 54, 4, 10, rx=2, fill="@"))
    return Picture(S, [("stone", body + ground())], holes + gap_line(None))


def navarre_peak():
    mount = poly([(0, 92), (22, 60), (30, 66), (48, 40), (66, 62), (74, 56), (96, 92)], fill="@")
    tower = rect(38, 14, 20, 34, fill="@") + merlons(38, 58, 14, 3, 6) + rect(30, 34, 36, 12, fill="@") \
        + merlons(30, 66, 34, 5, 5)
    holes = (rect(45, 22, 6, 9, rx=3, fill="@") + line(28, 46.5, 68, 46.5, 3, cap="butt", stroke="@")
             + stroke("M8,84 L22,66 L28,72", 3, stroke="@") + stroke("M66,70 L74,62 L88,84", 3, stroke="@")
             + stroke("M40,58 L48,50 L56,60", 3, stroke="@"))
    return Picture(S, [("stone", mount + tower)], holes)


def aragon_castle():
    rock = path("M0,92 C6,80 12,76 22,74 H78 C86,76 90,82 96,92 Z", fill="@")
    body = (rect(12, 18, 24, 58, fill="@") + merlons(12, 36, 18, 3, 7)
            + rect(36, 44, 22, 32, fill="@") + merlons(36, 58, 44, 3, 6)
            + path("M58,76 V54 H72 A16,16 0 0 1 88,70 V76 Z", fill="@")
            + poly([(56, 56), (66, 40), (76, 56)], fill="@"))
    holes = (arch(19, 76, 10, 16) + arch(21, 44, 6, 12) + rect(22, 26, 4, 8, fill="@")
             + arch(44, 76, 8, 14) + arch(70, 72, 6, 10)
             + stroke("M10,76.5 H90", 3, stroke="@"))
    return Picture(S, [("stone", rock + body)], holes)


BUILDINGS = {
    "V_0": norse_longhouse, "V_1": english_keep, "V_2": welsh_round_keep, "V_3": scottish_tower_house,
    "V_4": irish_round_tower,
    "F1180_0": french_castle, "F1180_1": champagne_keep, "F1180_2": burgundy_abbey,
    "F1180_3": flemish_belfry, "F1180_4": hainaut_motte,
    "R_0": cordoba_mosque, "R_1": castile_keep, "R_2": portuguese_castle, "R_3": navarre_peak,
    "R_4": aragon_castle,
}


def write_all(src):
    for key, fn in BUILDINGS.items():
        write(os.path.join(src, "buildings", f"{key}.svg"), fn().tint_svg())

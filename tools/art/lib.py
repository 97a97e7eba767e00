"""Small helpers shared by the Marchlands art sources.

Every picture of the game is described here as SVG. A picture is a list of
*parts* (SVG fragments with a tone) plus optional *holes* (fragments cut out
of every part). From one description two files are written:

* the tint version: every part white, holes transparent, nothing else, so
  the game can colour it with any tint;
* the full-colour version: every part filled with its tone, a dark ink
  outline around the whole silhouette.
"""

import math
import os

INK = "#2a1a0e"

# Tones of the full-colour pictures: (light, mid, dark) for a vertical gradient.
TONES = {
    # heraldic tinctures
    "or": ("#ffe38a", "#f2c230", "#c9921c"),
    "argent": ("#ffffff", "#f1eee6", "#cfc9bb"),
    "gules": ("#e8584a", "#c8302a", "#8e1c16"),
    "azure": ("#4f86d6", "#2b5aa8", "#1b3b78"),
    "vert": ("#4aa865", "#2e7d3a", "#1c5427"),
    "purpure": ("#9270c4", "#6e4a9e", "#4a2f70"),
    "sable": ("#4a4038", "#2a241f", "#14100c"),
    # materials
    "steel": ("#f4f6f8", "#c9d0d6", "#8b949c"),
    "iron": ("#a8a29a", "#6f6a64", "#3b3835"),
    "wood": ("#b07a48", "#8a5a30", "#5e3a1c"),
    "bread": ("#f2c47a", "#d9954a", "#a8642a"),
    "wheat": ("#fbe29a", "#e8bd55", "#b98a2a"),
    "gold": ("#fff0a8", "#f5c842", "#b98716"),
    "brass": ("#f5d680", "#d6a73c", "#a87a22"),
    "paper": ("#fbf3dc", "#f1e4c3", "#d4bd86"),
    "cloth": ("#f4ead2", "#e2d2ac", "#b8a57a"),
    "stone": ("#e6ddcb", "#c4b8a0", "#8f836c"),
    "roof": ("#c0583a", "#9a3f26", "#6a2816"),
    "slate": ("#7d8a99", "#586574", "#37414d"),
    "red": ("#ef6a50", "#e0533d", "#a8301e"),
    "green": ("#7fd35a", "#4f9e55", "#2a6632"),
    "amber": ("#ffe08a", "#ffcf5a", "#d99a1c"),
    "white": ("#ffffff", "#ffffff", "#ffffff"),
}


def fmt(x):
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def poly(points, **attrs):
    return f'<polygon points="{pts(points)}"{attr(attrs)}/>'


def path(d, **attrs):
    return f'<path d="{d}"{attr(attrs)}/>'


def circle(cx, cy, r, **attrs):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{attr(attrs)}/>'


def rect(x, y, w, h, rx=0, **attrs):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r}{attr(attrs)}/>'


def line(x1, y1, x2, y2, w, cap="round", **attrs):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
            f'stroke-width="{fmt(w)}" stroke-linecap="{cap}"{attr(attrs)}/>')


def stroke(d, w, cap="round", join="round", **attrs):
    return (f'<path d="{d}" fill="none" stroke-width="{fmt(w)}" stroke-linecap="{cap}" '
            f'stroke-linejoin="{join}"{attr(attrs)}/>')


def attr(attrs):
    out = ""
    for k, v in attrs.items():
        out += f' {k.rstrip("_").replace("_", "-")}="{v}"'
    return out


def star(cx, cy, r_out, r_in, n, rot=-90):
    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def g(content, **attrs):
    return f"<g{attr(attrs)}>{content}</g>"


def doc(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}\n{body}\n</svg>\n')


def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as f:
        f.write(text)


def gradient(gid, tone, y1=0, y2=100):
    """Vertical gradient in user space, so lines and boxes share one light."""
    light, mid, dark = TONES[tone]
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{fmt(y1)}" x2="0" y2="{fmt(y2)}">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.5" stop-color="{mid}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>')


def outline_filter(fid, radius, color=INK, shadow=True):
    """Dark outline around the whole silhouette (holes included) and a soft drop."""
    sh = ""
    merge = "<feMergeNode in='ol'/>"
    if shadow:
        sh = ("<feGaussianBlur in='ol' stdDeviation='1.2' result='b'/>"
              "<feOffset in='b' dx='0' dy='1.5' result='bo'/>"
              "<feComponentTransfer in='bo' result='sh'><feFuncA type='linear' slope='0.45'/></feComponentTransfer>")
        merge = "<feMergeNode in='sh'/>" + merge
    return (f"<filter id='{fid}' x='-10%' y='-10%' width='120%' height='120%' color-interpolation-filters='sRGB'>"
            f"<feMorphology in='SourceAlpha' operator='dilate' radius='{radius}' result='d'/>"
            f"<feFlood flood-color='{color}'/><feComposite operator='in' in2='d' result='ol'/>"
            f"{sh}<feMerge>{merge}<feMergeNode in='SourceGraphic'/></feMerge></filter>")


class Picture:
    """parts: list of (tone, svg fragment); '@' in a fragment stands for its paint."""

    def __init__(self, size, parts, holes="", clip=None, detail=""):
        self.size = size
        self.parts = parts
        self.holes = holes
        self.clip = clip  # optional path d clipping everything
        self.detail = detail  # full-colour only: fine lines drawn on top

    def _mask(self, mid):
        s = self.size
        return (f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="{s}" height="{s}">'
                f'<rect width="{s}" height="{s}" fill="#fff"/>'
                f'{self.holes.replace("@", "#000")}</mask>')

    def tint_svg(self):
        s = self.size
        defs = ""
        body = "".join(frag.replace("@", "#fff") for _, frag in self.parts)
        if self.holes:
            defs += self._mask("holes")
            body = f'<g mask="url(#holes)">{body}</g>'
        if self.clip:
            defs += f'<clipPath id="clip"><path d="{self.clip}"/></clipPath>'
            body = f'<g clip-path="url(#clip)">{body}</g>'
        return doc(s, s, body, defs)

    def full_svg(self, outline=2.5, shadow=True, under=""):
        s = self.size
        defs = outline_filter("ol", outline, shadow=shadow)
        body = ""
        used = {}
        for tone, frag in self.parts:
            if tone not in used:
                used[tone] = f"t_{tone}"
                defs += gradient(used[tone], tone, s * 0.12, s * 0.9)
            body += frag.replace("@", f"url(#{used[tone]})")
        body += self.detail
        if self.holes:
            defs += self._mask("holes")
            body = f'<g mask="url(#holes)">{body}</g>'
        if self.clip:
            defs += f'<clipPath id="clip"><path d="{self.clip}"/></clipPath>'
            body = f'<g clip-path="url(#clip)">{body}</g>'
        body = under + f'<g filter="url(#ol)">{body}</g>'
        return doc(s, s, body, defs)

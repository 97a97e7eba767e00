#!/usr/bin/env python3
"""Crop of the contact sheet, enlarged: zoom.py X Y W H [SCALE] -> out/zoom.png (for checking)."""
import base64
import os
import subprocess
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
x, y, w, h = (int(v) for v in sys.argv[1:5])
k = float(sys.argv[5]) if len(sys.argv) > 5 else 2
src = sys.argv[6] if len(sys.argv) > 6 else os.path.join(here, "out", "sheet.png")
with open(src, "rb") as f:
    raw = f.read()
data = base64.b64encode(raw).decode()
iw, ih = struct.unpack(">II", raw[16:24])
svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{int(w * k)}" height="{int(h * k)}" '
       f'viewBox="{x} {y} {w} {h}"><image href="data:image/png;base64,{data}" '
       f'style="image-rendering:pixelated" width="{iw}" height="{ih}"/></svg>')
p = os.path.join(here, "out", "zoom.svg")
open(p, "w").write(svg)
subprocess.run(["rsvg-convert", p, "-o", os.path.join(here, "out", "zoom.png")], check=True)

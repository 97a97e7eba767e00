#!/usr/bin/env python3
"""Writes every SVG source of data/images/src/ (run by build.sh)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import flags  # noqa: E402
from lib import write  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "data", "images", "src")


def main():
    for key in flags.COUNTRIES:
        write(os.path.join(SRC, "flags", f"{key}.svg"), flags.emblem_svg(key))
        write(os.path.join(SRC, "flags_full", f"{key}.svg"), flags.full_svg(key))
    body, rim, ring = flags.region_shield_svgs()
    write(os.path.join(SRC, "icons", "region_shield.svg"), body)
    write(os.path.join(SRC, "icons", "region_shield_rim.svg"), rim)
    write(os.path.join(SRC, "icons", "garrison_ring.svg"), ring)
    for mod in ("icons", "buildings", "ui"):
        try:
            m = __import__(mod)
        except ModuleNotFoundError:
            continue
        m.write_all(SRC)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks rendered audio with sox: not silent, not clipped, not noise, and the set small.

Usage: check.py FILE.ogg...   (exit 1 when any file fails)
"""

import os
import subprocess
import sys

MAX_TOTAL_BYTES = 6 * 1024 * 1024


def stat(path):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    values = {}
    for line in out.splitlines():
        key, _, value = line.partition(":")
        try:
            values[key.strip()] = float(value.split()[0])
        except (ValueError, IndexError):
            pass
    return values


def problems(path):
    s = stat(path)
    found = []
    length = s.get("Length (seconds)", 0)
    peak = max(s.get("Maximum amplitude", 0), -s.get("Minimum amplitude", 0))
    rms = s.get("RMS     amplitude", 0)
    delta = s.get("RMS     delta", 0)
    if length <= 0:
        found.append("no sound at all")
    if rms < 0.01:
        found.append(f"nearly silent (RMS {rms:.4f})")
    if peak >= 0.999:
        found.append(f"clipped (peak {peak:.3f})")
    # White noise changes from sample to sample by about 1.4 times its loudness; tones, even
    # the bright ones of bowed strings, change far less.
    if rms > 0 and delta / rms > 1.1:
        found.append(f"noise-like (RMS delta / RMS {delta / rms:.2f})")
    name = os.path.basename(path)
    if name.startswith("music_") and not 100 <= length <= 240 and not name == "music_menu.ogg":
        found.append(f"{length:.0f} s long, not 2 to 4 minutes")
    return s, found


def main(paths):
    failed = False
    total = 0
    for path in paths:
        s, found = problems(path)
        size = os.path.getsize(path)
        total += size
        peak = max(s.get("Maximum amplitude", 0), -s.get("Minimum amplitude", 0))
        print(f"{os.path.basename(path):24} {s.get('Length (seconds)', 0):7.1f} s  peak {peak:.3f}  "
              f"RMS {s.get('RMS     amplitude', 0):.4f}  {size / 1024:7.1f} KiB  "
              + ("; ".join(found) if found else "ok"))
        failed = failed or bool(found)
    print(f"total {total / 1024 / 1024:.2f} MiB")
    if total > MAX_TOTAL_BYTES:
        print("the set is larger than a few MB")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

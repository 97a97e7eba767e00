#!/bin/sh
# Regenerates every PNG of data/images/ from its SVG source in data/images/src/.
# Needs python3 and rsvg-convert (Debian: librsvg2-bin). Not needed to build or play.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
src="$root/data/images/src"
out="$root/data/images"

python3 "$here/make_svg.py"

find "$src" -name '*.svg' | sort | while read -r svg; do
    rel=${svg#"$src/"}
    png="$out/${rel%.svg}.png"
    mkdir -p "$(dirname "$png")"
    rsvg-convert "$svg" -o "$png"
done

if [ "${1:-}" != "--no-sheet" ]; then
    python3 "$here/sheet.py"
fi

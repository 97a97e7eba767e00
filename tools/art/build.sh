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

# The launcher icon in the sizes the desktop's icon theme looks for (dist/icons/<size>/).
for size in 16 24 32 48 64 128 256 512; do
    dir="$root/dist/icons/${size}x${size}"
    mkdir -p "$dir"
    rsvg-convert -w "$size" -h "$size" "$src/ui/app_icon.svg" -o "$dir/org.marchlands.Marchlands.png"
done

if [ "${1:-}" != "--no-sheet" ]; then
    python3 "$here/sheet.py"
fi

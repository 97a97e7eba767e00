#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop gets: the launcher and the
# AppStream file pass their validators, every icon is in place, and the installed program finds
# its data by itself from any folder.
#   scripts/check_install.sh [BUILD_DIR]    (default: build)
# The validators come from the Debian packages desktop-file-utils and appstream; without them
# (MARCHLANDS_VALIDATORS=optional) those two checks are skipped with a note.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="$(cd "${1:-build}" && pwd)"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
app_id=org.marchlands.Marchlands

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
share="$prefix/share"
for f in "bin/marchlands" "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg" "share/marchlands/scenarios/V.json" \
         "share/marchlands/fonts/DejaVuSerif.ttf" "share/marchlands/images/ui/wood.png"; do
  [ -e "$prefix/$f" ] || { echo "check_install: missing $f" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] ||
    { echo "check_install: no ${size}x${size} icon" >&2; exit 1; }
done

validators=1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || validators=0
done
if [ "$validators" = 1 ]; then
  desktop-file-validate "$share/applications/$app_id.desktop"
  appstreamcli validate --no-net --explain "$share/metainfo/$app_id.metainfo.xml"
elif [ "${MARCHLANDS_VALIDATORS:-required}" = optional ]; then
  echo "check_install: desktop-file-validate or appstreamcli missing; not validated"
else
  echo "check_install: desktop-file-validate and appstreamcli are needed (desktop-file-utils, appstream)" >&2
  exit 1
fi

# The installed program, started from elsewhere with no --data, draws a campaign.
script="$prefix/check.txt"
printf 'open 2\nsettle\nscreenshot %s/shot.png 320 180\n' "$prefix" > "$script"
(cd / && "$prefix/bin/marchlands" --headless "$script")
[ -s "$prefix/shot.png" ] || { echo "check_install: the installed game drew nothing" >&2; exit 1; }
(cd / && "$prefix/bin/marchlands" --version) | grep -q "^marchlands [0-9]"
echo "check_install: ok"

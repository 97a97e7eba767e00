#!/usr/bin/env bash
# Renders the game's music and sound effects from their scores into data/audio/*.ogg, then checks
# every file (check.py). Needs python3 and the Debian packages fluidsynth, fluid-soundfont-gm,
# sox and vorbis-tools. Building or playing the game never needs this script: the Ogg files are
# committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../data/audio"
font="${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

render() {  # score, name, kind (music | loop | effect), peak in dB
  local score="$1" name="$2" kind="$3" peak="$4"
  python3 "$here/compose.py" "$score" "$work/$name.mid" >/dev/null
  fluidsynth -ni -q -F "$work/$name.raw.wav" -r 44100 -g 0.6 "$font" "$work/$name.mid" >/dev/null
  # The tail of silence goes first; sox can fade only what has a known length.
  case "$kind" in
    music) sox "$work/$name.raw.wav" "$work/$name.cut.wav" reverse silence 1 0.05 -62d reverse ;;
    loop) sox "$work/$name.raw.wav" "$work/$name.cut.wav" reverse silence 1 0.05 -50d reverse ;;
    effect)
      sox "$work/$name.raw.wav" "$work/$name.cut.wav" silence 1 0.005 -55d reverse \
        silence 1 0.02 -55d reverse remix - ;;
  esac
  local fade_out=2.5
  [ "$kind" = loop ] && fade_out=0.8
  [ "$kind" = effect ] && fade_out=0.08
  # 32 kHz: the rate the game mixes at (src/platform/sdl/mixer_audio.cpp).
  sox "$work/$name.cut.wav" "$work/$name.wav" fade t 0.005 -0 "$fade_out" norm "$peak" rate 32000
  # Music at the lowest quality that still sounds clean keeps the set to a few MB.
  local quality=-1
  [ "$kind" = effect ] && quality=3
  oggenc -Q -q "$quality" -o "$out/$name.ogg" "$work/$name.wav"
}

for score in "$here"/scores/*.score; do
  name="$(basename "$score" .score)"
  kind=music
  [ "$name" = menu ] && kind=loop
  render "$score" "music_$name" "$kind" -3
done
for score in "$here"/effects/*.score; do
  name="$(basename "$score" .score)"
  peak=-4
  # Heard at every tap: kept well under the rest.
  case "$name" in sfx_tap|sfx_panel_open|sfx_panel_close) peak=-12 ;; esac
  render "$score" "$name" effect "$peak"
done
python3 "$here/check.py" "$out"/*.ogg

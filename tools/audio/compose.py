#!/usr/bin/env python3
"""Turns the game's scores (tools/audio/scores/*.score) into standard MIDI files.

A score is plain text, one statement a line, '#' after a blank starting a comment:

  tempo 104                 quarter notes a minute
  meter 3                   beats (quarter notes) a bar
  scale D dorian            what the degrees 1..7 of melodies and chords mean
  voice NAME PROGRAM [vol V] [pan P] [octave O] [perc]
                            a General MIDI instrument (0-based program); `perc` plays on the
                            drum channel, PROGRAM is then ignored
  part NAME                 starts a part; the lines after it, up to the next part, are its voices:
    chords 1 1 7 1 | 3 ...  one chord a bar, by the degree of its root (a triad of the scale;
                            `1m` / `1M` force minor / major, `5+7` adds the seventh)
    VOICE: MELODY           notes for that voice (see below)
    VOICE: ~arp             the voice plays the chords as a harp arpeggio, one eighth each
    VOICE: ~strum           a lute's chord on each beat, root on the first
    VOICE: ~root            the root on the bar's first beat, held
    VOICE: ~drone           the scale's first degree and fifth, held all bar
    VOICE: ~PATTERN         a drum pattern, one cell an eighth, `|` between bars, repeated:
                            D low frame drum, d its rim, k hand tap, t tambourine,
                            T big drum, s tabor, c cymbal, w W wood blocks, g triangle, . rest
    VOICE: ~pad             the chord held all bar (strings, choir)
  form A A B A@fiddle B!soft A
                            the parts in order; `@VOICE` gives the first melody to another voice,
                            `!soft` leaves the drums out and plays the rest quieter,
                            `^` an octave up for the melodies
  end 4                     beats of the final chord held after the form (let ring)

Melody tokens: a degree 1..7 (`'` an octave up, `,` down, `#`/`b` sharpen/flatten) or `r` for a
rest, or an absolute note such as `d5`, `f#4`, `bb3`; followed by its length: nothing is a beat,
`/` half, `//` a quarter, `.` makes it half as long again, and each `-` token after a note holds
it one beat more (`-/` half a beat). `|` marks bars and is checked against the meter.
Grace notes: `~3` before a note plays degree 3 for a 32nd first (an ornament of harp and pipe).

Usage: compose.py SCORE OUT.mid
"""

import re
import struct
import sys

PPQ = 480
NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
MODES = {
    "ionian": [0, 2, 4, 5, 7, 9, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "phrygian-dominant": [0, 1, 4, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "aeolian": [0, 2, 3, 5, 7, 8, 10],
}
DRUMS = {
    "D": (64, 100),  # low conga: the frame drum's boom
    "d": (63, 70),  # open high conga: its rim
    "k": (62, 64),  # muted conga: a hand tap
    "t": (54, 60),  # tambourine
    "T": (41, 95),  # low floor tom: the march's big drum
    "s": (38, 55),  # snare: the tabor
    "c": (49, 70),  # crash cymbal
    "w": (76, 90),  # high wood block: a tap
    "W": (77, 90),  # low wood block: a hammer on timber
    "g": (81, 70),  # open triangle
}


class ScoreError(Exception):
    pass


class Voice:
    def __init__(self, name, program, channel, vol=100, pan=64, octave=4, perc=False):
        self.name, self.program, self.channel = name, program, channel
        self.vol, self.pan, self.octave, self.perc = vol, pan, octave, perc
        self.events = []  # (tick, on, note, velocity)

    def note(self, start, length, pitch, velocity):
        if length <= 0:
            return
        velocity = max(1, min(127, int(velocity)))
        self.events.append((start, 1, pitch, velocity))
        self.events.append((start + length, 0, pitch, 0))


class Score:
    def __init__(self):
        self.tempo = 100
        self.meter = 4
        self.tonic = 62  # D4
        self.mode = MODES["dorian"]
        self.voices = {}
        self.parts = {}
        self.form = []
        self.end = 0


def parse_note_name(token):
    m = re.fullmatch(r"([a-g])(#|b)?(-?\d)", token)
    if not m:
        return None
    pitch = NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, None: 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pitch


def degree_pitch(score, degree, octave_shift, accidental, base_octave):
    d = degree - 1
    octave = d // 7
    pitch = score.tonic % 12 + 12 * (base_octave + 1) + score.mode[d % 7] + 12 * (octave + octave_shift)
    return pitch + accidental


def parse_melody(score, voice, text, line_no):
    """A list of (beats, pitch or None, grace pitch or None)."""
    notes = []
    bar_beats = 0.0
    grace = None
    for token in text.split():
        if token == "|":
            if abs(bar_beats - score.meter) > 1e-6:
                raise ScoreError(f"line {line_no}: a bar of {bar_beats} beats in a meter of {score.meter}")
            bar_beats = 0
            continue
        if token.startswith("-"):
            extra = 1.0
            rest = token[1:]
            while rest.startswith("/"):
                extra /= 2
                rest = rest[1:]
            if not notes or rest:
                raise ScoreError(f"line {line_no}: '{token}' holds nothing")
            beats, pitch, g = notes[-1]
            notes[-1] = (beats + extra, pitch, g)
            bar_beats += extra
            continue
        if token.startswith("~"):
            grace = note_pitch(score, voice, token[1:], line_no)
            continue
        m = re.fullmatch(r"([^/.]+)(/*)(\.?)", token)
        if not m:
            raise ScoreError(f"line {line_no}: cannot read '{token}'")
        beats = 1.0 / (2 ** len(m.group(2)))
        if m.group(3):
            beats *= 1.5
        pitch = None if m.group(1) == "r" else note_pitch(score, voice, m.group(1), line_no)
        notes.append((beats, pitch, grace))
        grace = None
        bar_beats += beats
    if abs(bar_beats) > 1e-6 and abs(bar_beats - score.meter) > 1e-6:
        raise ScoreError(f"line {line_no}: the last bar has {bar_beats} beats")
    return notes


def note_pitch(score, voice, text, line_no):
    absolute = parse_note_name(text)
    if absolute is not None:
        return absolute
    m = re.fullmatch(r"([1-7])([',]*)([#b]?)", text)
    if not m:
        raise ScoreError(f"line {line_no}: '{text}' is no note")
    shift = m.group(2).count("'") - m.group(2).count(",")
    accidental = {"#": 1, "b": -1, "": 0}[m.group(3)]
    return degree_pitch(score, int(m.group(1)), shift, accidental, voice.octave)


def chord_of(score, token, octave):
    m = re.fullmatch(r"([1-7])([mM]?)(\+7)?", token)
    if not m:
        raise ScoreError(f"'{token}' is no chord")
    root = int(m.group(1))
    pitches = [degree_pitch(score, root + k, 0, 0, octave) for k in (0, 2, 4)]
    if m.group(2) == "m":
        pitches[1] = pitches[0] + 3
    elif m.group(2) == "M":
        pitches[1] = pitches[0] + 4
    if m.group(3):
        pitches.append(degree_pitch(score, root + 6, 0, 0, octave))
    return pitches


def parse(path):
    score = Score()
    part = None
    with open(path, encoding="utf-8") as f:
        for line_no, raw in enumerate(f, 1):
            # A comment starts with a '#' that follows a blank; elsewhere '#' sharpens.
            line = re.split(r"(?:^|\s)#", raw, maxsplit=1)[0].strip()
            if not line:
                continue
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "tempo":
                score.tempo = float(rest)
            elif word == "meter":
                score.meter = int(rest)
            elif word == "scale":
                name, mode = rest.split()
                score.tonic = parse_note_name(name.lower() + "4")
                score.mode = MODES[mode]
            elif word == "voice":
                args = rest.split()
                name, program = args[0], int(args[1])
                opts = {"vol": 100, "pan": 64, "octave": 4}
                perc = "perc" in args
                for key in opts:
                    if key in args:
                        opts[key] = int(args[args.index(key) + 1])
                channel = 9 if perc else len([v for v in score.voices.values() if not v.perc])
                if channel >= 9 and not perc:
                    channel += 1
                score.voices[name] = Voice(name, program, channel, perc=perc, **opts)
            elif word == "part":
                part = {"chords": [], "lines": []}
                score.parts[rest] = part
            elif word == "chords":
                if part is None:
                    raise ScoreError(f"line {line_no}: chords outside a part")
                part["chords"] += [t for t in rest.split() if t != "|"]
            elif word == "form":
                score.form += rest.split()
            elif word == "end":
                score.end = float(rest)
            elif word.endswith(":"):
                name = word[:-1]
                if part is None or name not in score.voices:
                    raise ScoreError(f"line {line_no}: no voice '{name}' here")
                part["lines"].append((name, rest, line_no))
            else:
                raise ScoreError(f"line {line_no}: unknown statement '{word}'")
    return score


def render_part(score, part, start, variant):
    beat = PPQ
    bar = beat * score.meter
    bars = len(part["chords"])
    soft = "!soft" in variant
    up = "^" in variant
    swap = re.search(r"@(\w+)", variant)
    first_melody = True
    length = bars * bar
    for name, text, line_no in part["lines"]:
        voice = score.voices[name]
        gain = 0.8 if soft else 1.0
        if text.startswith("~"):
            style = text[1:]
            if voice.perc and style not in ("arp", "strum", "root", "drone", "pad"):
                if soft:
                    continue
                pattern = [c for c in style if c != "|"]
                cell = beat // 2
                for i in range(bars * score.meter * 2):
                    c = pattern[i % len(pattern)]
                    if c in DRUMS:
                        pitch, vel = DRUMS[c]
                        accent = 1.1 if i % (score.meter * 2) == 0 else 1.0
                        voice.note(start + i * cell, cell, pitch, vel * accent * gain)
                continue
            for b, token in enumerate(part["chords"]):
                chord = chord_of(score, token, voice.octave)
                t0 = start + b * bar
                if style == "arp":
                    order = chord + [chord[0] + 12, chord[1] + 12] + chord[::-1][1:]
                    for i in range(score.meter * 2):
                        voice.note(t0 + i * beat // 2, beat * 2, order[i % len(order)], (78 if i == 0 else 62) * gain)
                elif style == "strum":
                    for i in range(score.meter):
                        notes = chord if i else [chord[0] - 12] + chord
                        for k, p in enumerate(notes):
                            voice.note(t0 + i * beat + k * 18, beat - 30, p, (70 if i == 0 else 54) * gain)
                elif style == "root":
                    voice.note(t0, bar - 20, chord[0] - 12, 80 * gain)
                elif style == "pad":
                    for p in chord:
                        voice.note(t0, bar - 10, p, 52 * gain)
                elif style == "drone":
                    for p in (score.tonic % 12 + 12 * (voice.octave + 1), score.tonic % 12 + 12 * (voice.octave + 1) + 7):
                        voice.note(t0, bar, p, 48 * gain)
                else:
                    raise ScoreError(f"line {line_no}: unknown style '{style}'")
            continue
        target = voice
        if first_melody and swap:
            target = score.voices[swap.group(1)]
        first_melody = False
        notes = parse_melody(score, target, text, line_no)
        t = start
        for i, (beats, pitch, grace) in enumerate(notes):
            ticks = int(beats * beat)
            if pitch is not None:
                shift = 12 if up else 0
                # A little life: the first of each beat leans, the rest are lighter.
                on_beat = ((t - start) % beat) == 0
                vel = (92 if on_beat else 80) * gain
                if grace is not None:
                    g = min(ticks // 3, beat // 8)
                    target.note(t, g, grace + shift, vel * 0.8)
                    target.note(t + g, ticks - g - 10, pitch + shift, vel)
                else:
                    target.note(t, ticks - 10, pitch + shift, vel)
            t += ticks
        if t - start > length:
            raise ScoreError(f"line {line_no}: the melody is longer than the part's chords")
    return length


def render(score):
    t = 0
    last = None
    for entry in score.form:
        m = re.match(r"([A-Za-z0-9]+)(.*)", entry)
        name, variant = m.group(1), m.group(2)
        if name not in score.parts:
            raise ScoreError(f"form: no part '{name}'")
        last = score.parts[name]
        t += render_part(score, last, t, variant)
    if score.end and last:
        chord = chord_of(score, "1", 4)
        for v in score.voices.values():
            if v.perc:
                continue
            for p in chord:
                v.note(t, int(score.end * PPQ), p + 12 * (v.octave - 4), 70)
        t += int(score.end * PPQ)
    return t


def var_len(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def write_midi(score, path):
    tracks = []
    tempo = int(60_000_000 / score.tempo)
    tracks.append(b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big") + b"\x00\xff\x2f\x00")
    for v in score.voices.values():
        data = bytearray()
        ch = v.channel
        data += b"\x00" + bytes([0xB0 | ch, 7, v.vol])
        data += b"\x00" + bytes([0xB0 | ch, 10, v.pan])
        data += b"\x00" + bytes([0xB0 | ch, 91, 40])  # the hall
        if not v.perc:
            data += b"\x00" + bytes([0xC0 | ch, v.program])
        now = 0
        # Note-offs before note-ons at the same tick, so that repeated notes sound.
        for tick, on, pitch, vel in sorted(v.events, key=lambda e: (e[0], e[1])):
            data += var_len(tick - now) + bytes([(0x90 if on else 0x80) | ch, pitch, vel])
            now = tick
        data += b"\x00\xff\x2f\x00"
        tracks.append(bytes(data))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ))
        for data in tracks:
            f.write(b"MTrk" + struct.pack(">I", len(data)) + data)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    try:
        score = parse(argv[1])
        ticks = render(score)
    except ScoreError as e:
        print(f"{argv[1]}: {e}", file=sys.stderr)
        return 1
    write_midi(score, argv[2])
    seconds = ticks / PPQ * 60 / score.tempo
    print(f"{argv[2]}: {seconds:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

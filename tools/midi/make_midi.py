#!/usr/bin/env python3
"""Builds the game's MIDI clips (Standard MIDI Files) from the note descriptions in clips/.

Usage:
  make_midi.py [--out DIR]      write DIR/Wrong/*.mid and DIR/Song/*.mid (default: data/midi)
  make_midi.py --check [--out DIR]  exit 1 when a committed clip differs from its description

A description is plain text:

  title Ode to Joy, for brass band
  tempo 120                 quarter notes per minute
  time 4/4

  define A                  a named phrase, used in parts as @A
    | f#4/4 f#4 g4 a4 | a4 g4 f#4 e4 |
  end

  part melody program=brass-section channel=0 volume=110 pan=64 reverb=40 velocity=96 accent=8
    @A | d4/2 r/2 |
  end

Tokens in a part or phrase:
  c5/4      a note: pitch class (c d e f g a b, then # or b), octave (c4 is middle C), '/' duration
  [c4,e4,g4]/2   a chord
  r/8       a rest
  kick/4    a percussion sound on channel 10 (names in DRUMS)
  /4 /8 /2 /1 /16 /32   whole-note fractions; '.' dots, 't' makes a triplet, '+' adds: /4+8
            a token without '/duration' repeats the previous duration
  '         after a token: staccato; _ : legato (held to the next note)
  v=80      velocity of the notes that follow
  tempo=90  a tempo change at this point (in any part)
  |         a bar line: every bar between two bar lines must be full (checked)
"""

import argparse
import pathlib
import re
import struct
import sys

DIVISION = 480  # ticks per quarter note

GM_PROGRAMS = [
    "acoustic-grand-piano", "bright-acoustic-piano", "electric-grand-piano", "honky-tonk-piano",
    "electric-piano-1", "electric-piano-2", "harpsichord", "clavinet",
    "celesta", "glockenspiel", "music-box", "vibraphone", "marimba", "xylophone", "tubular-bells", "dulcimer",
    "drawbar-organ", "percussive-organ", "rock-organ", "church-organ", "reed-organ", "accordion", "harmonica",
    "tango-accordion",
    "nylon-guitar", "steel-guitar", "jazz-guitar", "clean-guitar", "muted-guitar", "overdriven-guitar",
    "distortion-guitar", "guitar-harmonics",
    "acoustic-bass", "finger-bass", "pick-bass", "fretless-bass", "slap-bass-1", "slap-bass-2", "synth-bass-1",
    "synth-bass-2",
    "violin", "viola", "cello", "contrabass", "tremolo-strings", "pizzicato-strings", "orchestral-harp", "timpani",
    "string-ensemble-1", "string-ensemble-2", "synth-strings-1", "synth-strings-2", "choir-aahs", "voice-oohs",
    "synth-voice", "orchestra-hit",
    "trumpet", "trombone", "tuba", "muted-trumpet", "french-horn", "brass-section", "synth-brass-1", "synth-brass-2",
    "soprano-sax", "alto-sax", "tenor-sax", "baritone-sax", "oboe", "english-horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan-flute", "blown-bottle", "shakuhachi", "whistle", "ocarina",
    "square-lead", "sawtooth-lead", "calliope-lead", "chiff-lead", "charang-lead", "voice-lead", "fifths-lead",
    "bass-lead",
    "new-age-pad", "warm-pad", "polysynth-pad", "choir-pad", "bowed-pad", "metallic-pad", "halo-pad", "sweep-pad",
    "rain-fx", "soundtrack-fx", "crystal-fx", "atmosphere-fx", "brightness-fx", "goblins-fx", "echoes-fx",
    "sci-fi-fx",
    "sitar", "banjo", "shamisen", "koto", "kalimba", "bagpipe", "fiddle", "shanai",
    "tinkle-bell", "agogo", "steel-drums", "woodblock", "taiko-drum", "melodic-tom", "synth-drum", "reverse-cymbal",
    "guitar-fret-noise", "breath-noise", "seashore", "bird-tweet", "telephone-ring", "helicopter", "applause",
    "gunshot",
]
assert len(GM_PROGRAMS) == 128

DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "snare2": 40, "lowtom": 41, "hat": 42, "midtom": 45,
    "pedalhat": 44, "openhat": 46, "hitom": 50, "crash": 49, "ride": 51, "tamb": 54, "cowbell": 56,
    "bongo-hi": 60, "bongo-lo": 61, "conga-mute": 62, "conga-hi": 63, "conga-lo": 64, "timbale": 65,
    "agogo": 67, "cabasa": 69, "shaker": 70, "whistle": 72, "claves": 75, "wood-hi": 76, "wood-lo": 77,
    "triangle": 81, "triangle-mute": 80,
}

PITCH_CLASSES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
NOTE_RE = re.compile(r"^([a-g])(#|b)?(-?\d)$")


class DescriptionError(Exception):
    pass


def vlq(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def parse_duration(text, where):
    total = 0
    for term in text.split("+"):
        m = re.fullmatch(r"(1|2|4|8|16|32)(\.{0,2})(t?)", term)
        if not m:
            raise DescriptionError(f"{where}: bad duration '/{text}'")
        ticks = DIVISION * 4 // int(m.group(1))
        dotted = ticks
        for _ in m.group(2):
            ticks //= 2
            dotted += ticks
        if m.group(3):
            dotted = dotted * 2 // 3
        total += dotted
    return total


def parse_pitch(name, where):
    if name in DRUMS:
        return DRUMS[name]
    m = NOTE_RE.match(name)
    if not m:
        raise DescriptionError(f"{where}: unknown note '{name}'")
    key = 12 * (int(m.group(3)) + 1) + PITCH_CLASSES[m.group(1)]
    key += {"#": 1, "b": -1, None: 0}[m.group(2)]
    if not 0 <= key <= 127:
        raise DescriptionError(f"{where}: note '{name}' out of range")
    return key


class Part:
    def __init__(self, name, options, where):
        self.name = name
        self.channel = int(options.pop("channel", 0))
        program = options.pop("program", "acoustic-grand-piano")
        if self.channel == 9:
            self.program = None
        elif program.isdigit():
            self.program = int(program) - 1
        elif program in GM_PROGRAMS:
            self.program = GM_PROGRAMS.index(program)
        else:
            raise DescriptionError(f"{where}: unknown program '{program}'")
        self.volume = int(options.pop("volume", 100))
        self.pan = int(options.pop("pan", 64))
        self.reverb = int(options.pop("reverb", 40))
        self.chorus = int(options.pop("chorus", 0))
        self.velocity = int(options.pop("velocity", 90))
        self.accent = int(options.pop("accent", 6))
        self.transpose = int(options.pop("transpose", 0))
        if options:
            raise DescriptionError(f"{where}: unknown part options {sorted(options)}")
        self.tokens = []


class Clip:
    def __init__(self, path):
        self.path = path
        self.title = path.stem
        self.tempo = 120
        self.beats, self.beat_unit = 4, 4
        self.phrases = {}
        self.parts = []
        self._read()

    def bar_ticks(self):
        return DIVISION * 4 * self.beats // self.beat_unit

    def _read(self):
        current = None  # list of tokens being filled
        for number, raw in enumerate(self.path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{self.path.name}:{number}"
            # '#' starts a comment only at the start of a word, so sharps like f#4 stay.
            line = re.sub(r"(^|\s)#.*", "", raw).strip()
            if not line:
                continue
            word, _, rest = line.partition(" ")
            if current is not None:
                if line == "end":
                    current = None
                else:
                    current.extend((token, where) for token in line.split())
            elif word == "title":
                self.title = rest.strip()
            elif word == "tempo":
                self.tempo = float(rest)
            elif word == "time":
                beats, unit = rest.split("/")
                self.beats, self.beat_unit = int(beats), int(unit)
            elif word == "define":
                current = self.phrases.setdefault(rest.strip(), [])
            elif word == "part":
                fields = rest.split()
                options = dict(f.split("=", 1) for f in fields[1:])
                part = Part(fields[0], options, where)
                self.parts.append(part)
                current = part.tokens
            else:
                raise DescriptionError(f"{where}: unexpected '{line}'")
        if current is not None:
            raise DescriptionError(f"{self.path.name}: missing 'end'")
        if not self.parts:
            raise DescriptionError(f"{self.path.name}: no parts")

    def expand(self, tokens, depth=0):
        for token, where in tokens:
            if token.startswith("@"):
                if token[1:] not in self.phrases or depth > 8:
                    raise DescriptionError(f"{where}: unknown phrase '{token}'")
                yield from self.expand(self.phrases[token[1:]], depth + 1)
            else:
                yield token, where

    def render_part(self, part, tempo_events):
        """Note events (tick, order, bytes) of one part and the part's length in ticks."""
        events = []
        tick = 0
        duration = DIVISION
        velocity = part.velocity
        bar_start = None  # tick of the last bar line; None before the first
        bar = DIVISION * 4 * self.beats // self.beat_unit
        for token, where in self.expand(part.tokens):
            if token == "|":
                # Two bar lines in a row (a phrase ending and the next starting with one) are one.
                if bar_start is not None and tick - bar_start not in (0, bar):
                    raise DescriptionError(
                        f"{where}: bar of {tick - bar_start} ticks in part '{part.name}', expected {bar}")
                bar_start = tick
                continue
            if token.startswith("v="):
                velocity = int(token[2:])
                continue
            if token.startswith("tempo="):
                tempo_events.append((tick, float(token[6:])))
                continue
            gate = 0.88
            if token.endswith("'"):
                gate, token = 0.5, token[:-1]
            elif token.endswith("_"):
                gate, token = 1.0, token[:-1]
            body, slash, dur_text = token.partition("/")
            if slash:
                duration = parse_duration(dur_text, where)
            if body.startswith("["):
                if not body.endswith("]"):
                    raise DescriptionError(f"{where}: unclosed chord '{token}'")
                names = [n for n in body[1:-1].split(",") if n]
            else:
                names = [body]
            if names != ["r"]:
                keys = [parse_pitch(n, where) + (0 if part.channel == 9 else part.transpose) for n in names]
                in_bar = tick - (bar_start or 0)
                accent = part.accent if in_bar % bar == 0 else (part.accent // 2 if in_bar % DIVISION == 0 else 0)
                vel = max(1, min(127, velocity + accent))
                length = max(1, int(duration * gate))
                for key in keys:
                    events.append((tick, 1, bytes([0x90 | part.channel, key, vel])))
                    events.append((tick + length, 0, bytes([0x80 | part.channel, key, 0])))
            tick += duration
        return events, tick

    def to_smf(self):
        tempo_events = [(0, self.tempo)]
        tracks = []
        end = 0
        for part in self.parts:
            events, length = self.render_part(part, tempo_events)
            if tracks and length != end:
                raise DescriptionError(f"{self.path.name}: part '{part.name}' lasts {length} ticks, "
                                       f"the others {end}")
            end = max(end, length)
            tracks.append((part, events))
        self.tracks = tracks

        conductor = [(0, 0, b"\xff\x03" + vlq(len(self.title.encode())) + self.title.encode())]
        denominator_power = {1: 0, 2: 1, 4: 2, 8: 3, 16: 4}[self.beat_unit]
        conductor.append((0, 0, bytes([0xFF, 0x58, 4, self.beats, denominator_power, 24, 8])))
        for tick, bpm in tempo_events:
            conductor.append((tick, 0, b"\xff\x51\x03" + struct.pack(">I", round(60_000_000 / bpm))[1:]))
        chunks = [encode_track(conductor, end)]
        for part, events in tracks:
            setup = [(0, 0, b"\xff\x03" + vlq(len(part.name)) + part.name.encode())]
            ch = part.channel
            if part.program is not None:
                setup.append((0, 0, bytes([0xC0 | ch, part.program])))
            for controller, value in ((7, part.volume), (10, part.pan), (91, part.reverb), (93, part.chorus)):
                setup.append((0, 0, bytes([0xB0 | ch, controller, value])))
            chunks.append(encode_track(setup + events, end))
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), DIVISION)
        return header + b"".join(chunks), self.seconds(end, tempo_events)

    def seconds(self, end, tempo_events):
        total, last_tick, bpm = 0.0, 0, self.tempo
        for tick, new_bpm in sorted(tempo_events):
            total += (tick - last_tick) / DIVISION * 60 / bpm
            last_tick, bpm = tick, new_bpm
        return total + (end - last_tick) / DIVISION * 60 / bpm


NAMES = ["c", "c#", "d", "eb", "e", "f", "f#", "g", "ab", "a", "bb", "b"]


def clashes(clip):
    """Places where two pitched notes a semitone (or a major seventh) apart sound together for a
    whole sixteenth: wrong notes in a description show up here; passing notes are expected."""
    step = DIVISION // 4
    sounding = {}
    for part, events in clip.tracks:
        if part.channel == 9:
            continue
        ons = {}
        for tick, kind, data in sorted(events, key=lambda e: (e[0], e[1])):
            key = (data[0] & 0x0F, data[1])
            if kind == 1:
                ons[key] = tick
            elif key in ons:
                start = ons.pop(key)
                for t in range((start + step - 1) // step * step, tick - step + 1, step):
                    sounding.setdefault(t, set()).add((part.name, data[1]))
    found = []
    bar = clip.bar_ticks()
    for t in sorted(sounding):
        notes = sorted(sounding[t], key=lambda n: n[1])
        for i, (pa, a) in enumerate(notes):
            for pb, b in notes[i + 1:]:
                if (b - a) % 12 in (1, 11) and pa != pb:
                    found.append(f"bar {t // bar + 1} step {t % bar // step + 1}: "
                                 f"{pa} {NAMES[a % 12]}{a // 12 - 1} / {pb} {NAMES[b % 12]}{b // 12 - 1}")
    return found


def encode_track(events, end):
    """Sorted events with delta times; note-offs before note-ons at the same tick."""
    out = bytearray()
    now = 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        out += vlq(tick - now) + data
        now = tick
    out += vlq(max(0, end - now)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=here.parent.parent / "data" / "midi")
    parser.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    parser.add_argument("--clashes", action="store_true", help="list semitone clashes between parts")
    args = parser.parse_args()

    stale = []
    for folder in ("Wrong", "Song"):
        for description in sorted((here / "clips" / folder).glob("*.txt")):
            try:
                data, seconds = Clip(description).to_smf()
            except DescriptionError as error:
                print(f"error: {error}", file=sys.stderr)
                return 2
            if args.clashes:
                clip = Clip(description)
                clip.to_smf()
                found = clashes(clip)
                print(f"{description.name}: {len(found)} clashing sixteenths")
                for line in found:
                    print("   " + line)
                continue
            target = args.out / folder / (description.stem + ".mid")
            if args.check:
                if not target.exists() or target.read_bytes() != data:
                    stale.append(str(target))
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
            print(f"{folder}/{target.name}: {seconds:.2f} s, {len(data)} bytes")
    if stale:
        print("out of date (run tools/midi/make_midi.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

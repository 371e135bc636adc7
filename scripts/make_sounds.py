#!/usr/bin/env python3
"""Writes the game's sound effects and music as WAV files under content/Audio.

Everything is synthesised here from sine waves, noise and plucked strings, with fixed random
seeds, so the same files come out on every run. Effects are 16-bit mono at 22050 Hz; music is
16-bit mono at 11025 Hz and, except for the ending roll, loops without a seam: notes and echoes
that run past the end of a loop are folded back onto its start.

Usage: scripts/make_sounds.py [--out CONTENT_DIR] [--only NAME ...]
The generated files are committed; run this again only after changing a sound here.
"""

import argparse
import math
import os
import random
import struct
import wave

SE_RATE = 22050
BGM_RATE = 11025
SE_PEAK = 0.7
SE_LOUDNESS = 0.16  # RMS ceiling of an effect
BGM_PEAK = 0.32  # music sits under the effects
TAU = 2 * math.pi


# --- buffers and basic shapes ---------------------------------------------------------------

class Track:
    """A mono float buffer; with `circular`, what is written past the end wraps to the start."""

    def __init__(self, rate, seconds, circular=False):
        self.rate = rate
        self.data = [0.0] * max(1, int(round(seconds * rate)))
        self.circular = circular

    def add(self, start, samples, gain=1.0):
        n = len(self.data)
        i = int(round(start * self.rate))
        data = self.data
        for s in samples:
            if self.circular:
                data[i % n] += s * gain
            elif 0 <= i < n:
                data[i] += s * gain
            i += 1


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def count(seconds, rate):
    return max(1, int(seconds * rate))


def decay(n, rate, seconds):
    """Exponential fall to about -60 dB over `seconds`."""
    k = math.exp(-6.9 / max(seconds * rate, 1))
    out, v = [0.0] * n, 1.0
    for i in range(n):
        out[i] = v
        v *= k
    return out


def shaped(samples, rate, attack=0.004, release=0.01):
    """Short linear ramps at both ends, so no sound starts or stops with a click."""
    n = len(samples)
    a, r = max(1, int(attack * rate)), max(1, int(release * rate))
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(r, n)):
        samples[n - 1 - i] *= i / r
    return samples


def osc(freq, seconds, rate, partials=((1, 1.0),), phase=0.0):
    """A sum of harmonics; `freq` is a number or a function of time in seconds."""
    n = count(seconds, rate)
    out = [0.0] * n
    sin = math.sin
    fixed = not callable(freq)
    p = phase
    for i in range(n):
        f = freq if fixed else freq(i / rate)
        s = 0.0
        for k, amp in partials:
            s += amp * sin(p * k)
        out[i] = s
        p += TAU * f / rate
    return out


def noise(seconds, rate, rng):
    return [rng.uniform(-1, 1) for _ in range(count(seconds, rate))]


def lowpass(samples, rate, cutoff):
    """One-pole low-pass; `cutoff` is Hz or a function of time."""
    out, y = [0.0] * len(samples), 0.0
    fixed = not callable(cutoff)
    a = 1 - math.exp(-TAU * cutoff / rate) if fixed else 0.0
    for i, x in enumerate(samples):
        if not fixed:
            a = 1 - math.exp(-TAU * cutoff(i / rate) / rate)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, rate, cutoff):
    low = lowpass(samples, rate, cutoff)
    return [x - l for x, l in zip(samples, low)]


def band(samples, rate, low, high):
    return lowpass(highpass(samples, rate, low), rate, high)


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def ping(freq, seconds, rate, ring):
    """A damped sine: the ring of wood, glass or metal."""
    n = count(seconds, rate)
    return times(osc(freq, seconds, rate), decay(n, rate, ring))


def bell(freq, seconds, rate, ring=1.2, brightness=1.0):
    """Two-operator FM with a falling index: a soft bell or music box tine. The index is held down
    for high notes so the sidebands stay under the Nyquist frequency instead of folding back."""
    ratio = 3.5
    n = count(seconds, rate)
    env = decay(n, rate, ring)
    room = max(0.0, (0.45 * rate - freq) / (3 * ratio * freq))
    depth = brightness * 2.2 * min(1.0, room)
    out = [0.0] * n
    sin = math.sin
    for i in range(n):
        t = i / rate
        out[i] = env[i] * sin(TAU * freq * t + depth * math.exp(-t * 6) * sin(TAU * freq * ratio * t))
    return out


def mix(rate, seconds, parts):
    """parts: (start seconds, samples, gain)."""
    track = Track(rate, seconds)
    for start, samples, gain in parts:
        track.add(start, samples, gain)
    return track.data


# --- instruments for the music ----------------------------------------------------------------

def music_box(freq, length, rate, rng):
    tine = bell(freq, length + 1.6, rate, ring=1.6, brightness=0.6)
    body = times(osc(freq * 2.0, length + 1.6, rate), decay(len(tine), rate, 0.5))
    return shaped([a + 0.15 * b for a, b in zip(tine, body)], rate, 0.004, 0.05)


def piano(freq, length, rate, rng):
    ring = length + 1.2
    n = count(ring, rate)
    partials = [(1, 1.0), (2, 0.45), (3, 0.2), (4, 0.08)]
    out = [0.0] * n
    sin = math.sin
    envs = [decay(n, rate, 2.4 / k) for k, _ in partials]
    detune = 1 + rng.uniform(-0.0015, 0.0015)
    for i in range(n):
        t = i / rate
        s = 0.0
        for (k, amp), env in zip(partials, envs):
            s += amp * env[i] * sin(TAU * freq * detune * k * t)
        out[i] = s
    # Damper: the note dies quickly once it is let go.
    held = count(length, rate)
    fall = math.exp(-6.9 / (0.35 * rate))
    v = 1.0
    for i in range(held, n):
        v *= fall
        out[i] *= v
    return shaped(out, rate, 0.005, 0.05)


def pad(freq, length, rate, rng):
    total = length + 1.5
    n = count(total, rate)
    out = [0.0] * n
    sin = math.sin
    voices = [(1.0, 0.0), (1.004, 1.3), (0.996, 2.1), (2.0, 0.7)]
    attack, held = 0.8 * rate, length * rate
    for i in range(n):
        t = i / rate
        vib = 1 + 0.002 * sin(TAU * 4.5 * t)
        s = 0.0
        for mult, ph in voices:
            s += (0.35 if mult == 2.0 else 1.0) * sin(TAU * freq * mult * vib * t + ph)
        env = min(1.0, i / attack)
        if i > held:
            env *= math.exp(-(i - held) / (0.4 * rate))
        out[i] = s * env * 0.3
    return shaped(out, rate, 0.01, 0.05)


def bass(freq, length, rate, rng):
    total = length + 0.4
    n = count(total, rate)
    tone = osc(freq, total, rate, ((1, 1.0), (2, 0.25), (3, 0.08)))
    env = decay(n, rate, 1.8)
    held = count(length, rate)
    for i in range(held, n):
        env[i] *= math.exp(-(i - held) / (0.08 * rate))
    return shaped(times(tone, env), rate, 0.01, 0.03)


def pluck(freq, length, rate, rng):
    """Karplus-Strong string with a soft pick. The delay is read between samples, so the string is
    in tune at low sample rates too; the two-point average adds the last half sample."""
    delay = rate / freq - 0.5
    first = int(delay) + 1
    pick = lowpass([rng.uniform(-1, 1) for _ in range(first)], rate, freq * 4)
    mean = sum(pick) / len(pick)
    n = count(length + 1.0, rate)
    y = [p - mean for p in pick] + [0.0] * max(0, n - first)
    for i in range(first, n):
        x = i - delay
        k = int(x)
        frac = x - k
        now = y[k] + frac * (y[k + 1] - y[k]) if k + 1 < i else y[k]
        before = y[k - 1] + frac * (y[k] - y[k - 1]) if k >= 1 else 0.0
        y[i] = 0.498 * (now + before)
    return shaped(y[:n], rate, 0.003, 0.05)


def chime(freq, length, rate, rng):
    return shaped(bell(freq, length + 2.5, rate, ring=2.5, brightness=1.0), rate, 0.004, 0.05)


INSTRUMENTS = {"box": music_box, "piano": piano, "pad": pad, "bass": bass, "pluck": pluck, "chime": chime}


def reverb(samples, rate, wet=0.28, circular=True):
    """Schroeder reverb; on a loop it runs twice round so the tail of the end falls on the start."""
    n = len(samples)
    source = samples + samples if circular else samples + [0.0] * int(2.5 * rate)
    combs = [(0.0297, 0.78), (0.0371, 0.76), (0.0411, 0.74), (0.0437, 0.72)]
    acc = [0.0] * len(source)
    for delay, fb in combs:
        d = int(delay * rate)
        buf = [0.0] * d
        damp, y = 0.4, 0.0
        for i, x in enumerate(source):
            out = buf[i % d]
            y += damp * (out - y)
            buf[i % d] = x + y * fb
            acc[i] += out
    for delay, g in [(0.005, 0.7), (0.0017, 0.7)]:
        d = max(1, int(delay * rate))
        buf = [0.0] * d
        for i, x in enumerate(acc):
            b = buf[i % d]
            y = -g * x + b
            buf[i % d] = x + g * y
            acc[i] = y
    scale = wet / len(combs)
    if circular:
        return [samples[i] + acc[n + i] * scale for i in range(n)]
    return [s + a * scale for s, a in zip(source, acc)]


def song(bpm, beats, notes, rng, circular=True, wet=0.28):
    """notes: (beat, length in beats, midi note, instrument, velocity)."""
    beat = 60.0 / bpm
    track = Track(BGM_RATE, beats * beat, circular)
    for start, length, midi, inst, vel in notes:
        track.add(start * beat, INSTRUMENTS[inst](hz(midi), length * beat, BGM_RATE, rng), vel)
    return reverb(track.data, BGM_RATE, wet, circular)


def chord_notes(chords, beats_per_chord, inst, vel, octave_shift=0, length=None):
    out = []
    for i, chord in enumerate(chords):
        for m in chord:
            out.append((i * beats_per_chord, length or beats_per_chord, m + octave_shift, inst, vel))
    return out


def arpeggio(chords, beats_per_chord, pattern, step, inst, vel, length=1.5):
    out = []
    per = int(round(beats_per_chord / step))
    for i, chord in enumerate(chords):
        for j in range(per):
            idx = pattern[j % len(pattern)]
            octave, k = divmod(idx, len(chord))
            out.append((i * beats_per_chord + j * step, length, chord[k] + 12 * octave, inst, vel))
    return out


def melody(line, inst, vel, start=0.0):
    """line: (midi or None for a rest, beats)."""
    out, t = [], start
    for midi, length in line:
        if midi is not None:
            out.append((t, length, midi, inst, vel))
        t += length
    return out


# --- music ------------------------------------------------------------------------------------

# Chords as MIDI notes (middle C = 60).
Am, F, Dm, E = [57, 60, 64], [53, 57, 60], [50, 53, 57], [52, 56, 59]
Bb, Gm, A = [46, 50, 53], [43, 46, 50], [45, 49, 52]
C, G_B, Cm, Ab, Eb, G = [48, 52, 55], [47, 50, 55], [48, 51, 55], [44, 48, 51], [51, 55, 58], [43, 47, 50]
Em, D, B7 = [52, 55, 59], [50, 54, 57], [47, 51, 54, 57]


def bgm_first_title(rng):
    """Before the first day: a music box turning slowly in A minor."""
    chords = [Am, F, Dm, E]
    notes = chord_notes(chords, 4, "pad", 0.35)
    notes += chord_notes([[c[0] - 12] for c in chords], 4, "bass", 0.45)
    notes += arpeggio([[m + 12 for m in c] for c in chords], 4, [0, 1, 2, 3, 2, 1, 2, 1], 0.5, "box", 0.5)
    notes += melody([(76, 1.5), (74, 0.5), (72, 2), (72, 1.5), (71, 0.5), (69, 2),
                     (69, 1.5), (71, 0.5), (72, 2), (71, 3), (None, 1)], "box", 0.7)
    return song(80, 16, notes, rng)


def bgm_title_day(rng):
    """The title once the story has begun: low piano over a dark pad in D minor."""
    chords = [Dm, Bb, Gm, A]
    notes = chord_notes(chords, 4, "pad", 0.4, -12)
    notes += chord_notes([[c[0] - 12] for c in chords], 4, "bass", 0.5)
    notes += arpeggio(chords, 4, [0, 2, 1, 3], 1, "piano", 0.45, 2.0)
    notes += melody([(69, 3), (None, 1), (70, 2), (69, 1), (67, 1), (67, 3), (None, 1), (64, 4)], "piano", 0.6)
    return song(72, 16, notes, rng, wet=0.34)


def bgm_title_round2(rng):
    """Round two: warm and hazy, bells over a slow F major pad."""
    chords = [F, [57, 60, 64], [58, 62, 65], [60, 64, 67]]
    notes = chord_notes(chords, 4, "pad", 0.45)
    notes += chord_notes([[c[0] - 24] for c in chords], 4, "bass", 0.4)
    notes += melody([(72, 2), (77, 2), (76, 3), (72, 1), (74, 2), (72, 2), (79, 4)], "chime", 0.35)
    return song(66, 16, notes, rng, wet=0.4)


def bgm_title_clear(rng):
    """After the ending: an unhurried piano in C major."""
    chords = [C, G_B, [45, 48, 52], F]
    notes = chord_notes([[c[0] - 12] for c in chords], 4, "bass", 0.4)
    notes += arpeggio([[m + 12 for m in c] for c in chords], 4, [0, 1, 2, 4, 3, 2, 1, 2], 0.5, "piano", 0.35, 1.2)
    notes += melody([(76, 2), (74, 1), (72, 1), (74, 4), (72, 2), (71, 1), (69, 1), (72, 4)], "piano", 0.55)
    return song(76, 16, notes, rng)


def bgm_draw_garden(rng):
    """Drawing in the garden: a plucked ostinato, a little uneasy, in E minor."""
    chords = [Em, C, D, B7]
    notes = chord_notes([[c[0] - 12] for c in chords], 4, "bass", 0.45)
    notes += arpeggio([[m + 12 for m in c] for c in chords], 4, [0, 2, 1, 2, 3, 2, 1, 2], 0.5, "pluck", 0.55, 0.5)
    notes += chord_notes(chords, 4, "pad", 0.22)
    notes += melody([(None, 2), (71, 1), (72, 1), (71, 2), (67, 2), (None, 2), (69, 1), (71, 1),
                     (66, 4)], "chime", 0.22)
    return song(96, 16, notes, rng)


def bgm_atelier(rng):
    """The atelier: an easel, linseed oil and a clock; C minor, music box and pad."""
    chords = [Cm, Ab, Eb, G]
    notes = chord_notes(chords, 4, "pad", 0.38)
    notes += chord_notes([[c[0] - 12] for c in chords], 4, "bass", 0.4)
    notes += arpeggio([[m + 24 for m in c] for c in chords], 4, [0, 1, 2, 1], 1, "box", 0.35)
    notes += melody([(75, 2), (74, 1), (72, 1), (68, 4), (70, 2), (67, 2), (71, 4)], "box", 0.55)
    return song(70, 16, notes, rng)


def bgm_guest_room(rng):
    """The guest room: a slow waltz in A minor that someone once danced to."""
    chords = [Am, Dm, E, Am]
    notes = []
    for i, chord in enumerate(chords):
        bar = i * 3
        notes.append((bar, 1, chord[0] - 12, "bass", 0.5))
        notes += [(bar + 1, 1, m, "piano", 0.25) for m in chord]
        notes += [(bar + 2, 1, m, "piano", 0.22) for m in chord]
    notes += melody([(76, 2), (72, 1), (74, 2), (77, 1), (71, 1.5), (72, 0.5), (74, 1), (69, 3)], "box", 0.55)
    return song(90, 12, notes, rng)


def bgm_dark_room(rng):
    """The dark room: a low drone, a clock and far-off bells that do not agree."""
    notes = [(0, 12, 38, "pad", 0.5), (0, 12, 45, "pad", 0.3), (0, 12, 39, "pad", 0.12)]
    notes += [(b, 0.25, 84, "pluck", 0.12) for b in range(0, 12, 1)]
    notes += [(1, 2, 74, "chime", 0.3), (4.5, 2, 75, "chime", 0.25), (7, 2, 68, "chime", 0.28),
              (10, 2, 73, "chime", 0.22)]
    return song(60, 12, notes, rng, wet=0.45)


def bgm_memory(rng):
    """Memories and diary pages: a soft piano in E flat major."""
    chords = [[51, 55, 58], [48, 51, 55], [44, 48, 51], [46, 50, 53]]
    notes = chord_notes([[c[0] - 12] for c in chords], 4, "bass", 0.35)
    notes += arpeggio(chords, 4, [0, 1, 2, 3, 2, 1], 4 / 6, "piano", 0.3, 1.5)
    notes += melody([(79, 3), (77, 1), (75, 4), (75, 2), (77, 1), (79, 1), (77, 4)], "piano", 0.5)
    return song(68, 16, notes, rng, wet=0.36)


def bgm_ending(rng):
    """The ending roll: the atelier's theme, brighter, once through and to a held chord."""
    chords = [Cm, Ab, Eb, G, Ab, Eb, [53, 56, 60], G, C, F, [45, 48, 52], G, C, F, G, C]
    notes = chord_notes(chords, 4, "pad", 0.32)
    notes += chord_notes([[c[0] - 12] for c in chords], 4, "bass", 0.4)
    notes += arpeggio([[m + 12 for m in c] for c in chords], 4, [0, 1, 2, 1], 1, "piano", 0.3, 2.0)
    theme = [(75, 2), (74, 1), (72, 1), (68, 4), (70, 2), (67, 2), (71, 4)]
    notes += melody(theme, "box", 0.5)
    notes += melody([(72, 2), (75, 2), (79, 4), (77, 2), (75, 1), (74, 1), (74, 4)], "box", 0.5, 16)
    notes += melody([(76, 2), (74, 1), (72, 1), (77, 4), (76, 2), (72, 2), (74, 4)], "piano", 0.55, 32)
    notes += melody([(72, 2), (76, 2), (79, 2), (77, 2), (74, 4), (72, 4)], "chime", 0.4, 48)
    notes += [(64, 6, m, "pad", 0.4) for m in C] + [(64, 4, 72, "chime", 0.35)]
    return song(84, 72, notes, rng, circular=False)


MUSIC = {
    "game_maoudamashii_6_dangeon09": bgm_first_title,
    "bgm_maoudamashii_cyber19": bgm_title_day,
    "bgm_maoudamashii_healing14": bgm_title_round2,
    "bgm_maoudamashii_piano40": bgm_title_clear,
    "bgm_maoudamashii_cyber32": bgm_draw_garden,
    "bgm_corvane_ending_roll": bgm_ending,
    "bgm_corvane_atelier": bgm_atelier,
    "bgm_corvane_guest_room": bgm_guest_room,
    "bgm_corvane_dark_room": bgm_dark_room,
    "bgm_corvane_memory": bgm_memory,
}


# --- effects ----------------------------------------------------------------------------------

R = SE_RATE


def se_memory_get(rng):
    """A memory found: four rising bell notes and a glint."""
    parts = [(i * 0.08, bell(hz(m), 0.9, R, 0.7), 0.5) for i, m in enumerate([76, 80, 83, 88])]
    parts.append((0.3, ping(hz(100), 0.6, R, 0.4), 0.15))
    return mix(R, 1.2, parts)


def se_collision(rng):
    """A body hits something hard: a dropping thump and a dull crack."""
    thump = times(osc(lambda t: 40 + 60 * math.exp(-t * 18), 0.5, R), decay(count(0.5, R), R, 0.35))
    crack = times(lowpass(noise(0.2, R, rng), R, 1800), decay(count(0.2, R), R, 0.12))
    knock = ping(180, 0.3, R, 0.12)
    return mix(R, 0.6, [(0, thump, 1.0), (0, crack, 0.6), (0, knock, 0.4)])


def se_enter(rng):
    """A presence arrives: a breath of air that opens into a soft chord."""
    n = count(0.7, R)
    swell = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    air = times(band(noise(0.7, R, rng), R, 600, lambda t: 800 + 3000 * t), swell)
    chord = [(0.4, bell(hz(m), 1.2, R, 1.0, 0.5), 0.3) for m in (72, 79, 88)]
    return mix(R, 1.6, [(0, air, 0.7)] + chord)


def se_glass_break(rng):
    """Glass breaking: a crack and shards that ring and fall."""
    crack = times(highpass(noise(0.08, R, rng), R, 2500), decay(count(0.08, R), R, 0.05))
    parts = [(0, crack, 0.9)]
    for _ in range(14):
        start = rng.uniform(0, 0.45)
        parts.append((start, ping(rng.uniform(2500, 7000), 0.3, R, rng.uniform(0.06, 0.22)), rng.uniform(0.1, 0.3)))
    return mix(R, 1.0, parts)


def se_receipt(rng):
    """Chosen: two quick bright dings."""
    def ding(m):
        return times(osc(hz(m), 0.35, R, ((1, 1.0), (2, 0.3), (3, 0.1))), decay(count(0.35, R), R, 0.28))
    return mix(R, 0.5, [(0, ding(83), 0.6), (0.09, ding(88), 0.6)])


def se_boing(rng):
    """A soft springy boing."""
    wobble = osc(lambda t: 230 * (1 + 0.35 * math.exp(-t * 9) * math.sin(TAU * 13 * t)), 0.45, R,
                 ((1, 1.0), (2, 0.2)))
    return mix(R, 0.45, [(0, times(wobble, decay(count(0.45, R), R, 0.4)), 0.8)])


def se_door_open(rng):
    """An old door: a creaking hinge, then the latch lets go."""
    seconds = 0.85
    out = [0.0] * count(seconds, R)
    t = 0.05
    while t < 0.75:
        rate = 45 + 80 * math.sin(math.pi * t / 0.75) + rng.uniform(-8, 8)
        click = ping(900 + rng.uniform(-80, 80), 0.03, R, 0.012)
        body = ping(1700, 0.02, R, 0.008)
        i = int(t * R)
        for j, (a, b) in enumerate(zip(click, body)):
            if i + j < len(out):
                out[i + j] += 0.5 * a + 0.25 * b
        t += 1 / rate
    latch = times(highpass(noise(0.03, R, rng), R, 2000), decay(count(0.03, R), R, 0.015))
    return mix(R, seconds, [(0, out, 0.8), (0, latch, 0.5)])


def se_door_close(rng):
    """A door shut: a wooden thump and the latch."""
    thump = times(osc(lambda t: 50 + 40 * math.exp(-t * 20), 0.35, R), decay(count(0.35, R), R, 0.2))
    wood = [a + 0.6 * b for a, b in zip(ping(310, 0.2, R, 0.07), ping(530, 0.2, R, 0.05))]
    latch = times(highpass(noise(0.02, R, rng), R, 2500), decay(count(0.02, R), R, 0.01))
    return mix(R, 0.5, [(0, thump, 1.0), (0, wood, 0.5), (0.08, latch, 0.45)])


def se_dead(rng):
    """A life ends: a deep falling bwoon."""
    seconds = 1.6
    n = count(seconds, R)
    tone = osc(lambda t: 110 * 2 ** (-t / 1.4) * (1 + 0.01 * math.sin(TAU * 5 * t)), seconds, R,
               [(k, 1.0 / k) for k in range(1, 9)])
    tone = lowpass(tone, R, lambda t: 1400 * math.exp(-t * 1.5) + 120)
    env = [min(1.0, i / (0.05 * R)) * math.exp(-i / (0.7 * R)) for i in range(n)]
    sub = times(osc(lambda t: 55 * 2 ** (-t / 1.4), seconds, R), env)
    return mix(R, seconds, [(0, times(tone, env), 0.8), (0, sub, 0.5)])


def se_slap(rng):
    """A slap or a landing: a sharp smack with a little body."""
    smack = times(band(noise(0.06, R, rng), R, 800, 4000), decay(count(0.06, R), R, 0.035))
    body = ping(200, 0.12, R, 0.05)
    return mix(R, 0.25, [(0, smack, 1.0), (0, body, 0.5)])


def se_hiss(rng):
    """A cat's hiss with a low growl under it."""
    seconds = 0.8
    n = count(seconds, R)
    env = [min(1.0, i / (0.05 * R)) * min(1.0, (n - i) / (0.2 * R)) for i in range(n)]
    tremble = [0.7 + 0.3 * math.sin(TAU * 23 * i / R + rng.uniform(0, 0.3)) for i in range(n)]
    hiss = times(times(highpass(noise(seconds, R, rng), R, 2200), env), tremble)
    growl = times(lowpass(osc(115, seconds, R, [(k, 1.0 / k) for k in range(1, 7)]), R, 600), env)
    return mix(R, seconds, [(0, hiss, 0.8), (0, growl, 0.25)])


def se_bubble(rng):
    """Bubbles rising through water."""
    parts, t = [], 0.0
    while t < 0.65:
        length = rng.uniform(0.04, 0.07)
        base = rng.uniform(350, 650)
        blip = osc(lambda x, b=base, l=length: b * 2 ** (1.6 * x / l), length, R)
        parts.append((t, shaped(times(blip, decay(len(blip), R, length)), R, 0.003, 0.01), rng.uniform(0.4, 0.7)))
        t += rng.uniform(0.05, 0.14)
    return mix(R, 0.8, parts)


def se_heal(rng):
    """Life comes back: a gentle rising major arpeggio and sparkles."""
    parts = [(i * 0.1, bell(hz(m), 0.9, R, 0.8, 0.4), 0.45) for i, m in enumerate([72, 76, 79, 84])]
    for _ in range(6):
        parts.append((rng.uniform(0.3, 0.8), ping(rng.uniform(3000, 5000), 0.2, R, 0.1), 0.08))
    return mix(R, 1.3, parts)


def se_fire(rng):
    """Fire bursting out: a rush of flame that settles into crackles."""
    seconds = 1.2
    n = count(seconds, R)
    rush = times(lowpass(noise(seconds, R, rng), R, lambda t: 300 + 2700 * math.exp(-t * 3)),
                 decay(n, R, 0.9))
    parts = [(0, rush, 1.0), (0, times(osc(lambda t: 45 + 30 * math.exp(-t * 10), 0.5, R),
                                        decay(count(0.5, R), R, 0.4)), 0.7)]
    for _ in range(20):
        crackle = times(highpass(noise(0.01, R, rng), R, 1500), decay(count(0.01, R), R, 0.006))
        parts.append((rng.uniform(0.15, 1.1), crackle, rng.uniform(0.2, 0.5)))
    return mix(R, seconds, parts)


def se_vibe(rng):
    """A phone buzzing on a table: three short buzzes."""
    parts = []
    for k in range(3):
        buzz = lowpass(osc(110, 0.14, R, [(1, 1.0), (3, 0.33), (5, 0.2), (7, 0.14)]), R, 900)
        rattle = times(highpass(noise(0.14, R, rng), R, 3000), osc(55, 0.14, R))
        parts.append((k * 0.2, shaped([a + 0.15 * b for a, b in zip(buzz, rattle)], R, 0.01, 0.02), 0.8))
    return mix(R, 0.6, parts)


def se_uneasy(rng):
    """Something is wrong: two voices a tritone apart, wavering."""
    seconds = 1.8
    n = count(seconds, R)
    env = [math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
    a = osc(lambda t: hz(69) * (1 + 0.006 * math.sin(TAU * 5.5 * t)), seconds, R, ((1, 1.0), (3, 0.1)))
    b = osc(lambda t: hz(75) * (1 + 0.008 * math.sin(TAU * 4.1 * t)), seconds, R, ((1, 1.0), (2, 0.1)))
    tremolo = [0.75 + 0.25 * math.sin(TAU * 7 * i / R) for i in range(n)]
    glass = osc(hz(93), seconds, R)
    voice = [(x + y + 0.08 * g) * e * tr for x, y, g, e, tr in zip(a, b, glass, env, tremolo)]
    return mix(R, seconds, [(0, voice, 0.6)])


def se_shock(rng):
    """An electric shock: a mains buzz chopped by sparks."""
    seconds = 0.7
    n = count(seconds, R)
    hum = osc(60, seconds, R, [(k, 1.0 / k) for k in range(1, 16, 2)])
    gate, level, i = [0.0] * n, 0.0, 0
    while i < n:
        length = int(rng.uniform(0.01, 0.04) * R)
        level = 1.0 if rng.random() < 0.65 else 0.15
        for j in range(i, min(n, i + length)):
            gate[j] = level
        i += length
    sparks = highpass(noise(seconds, R, rng), R, 3000)
    env = [min(1.0, (n - k) / (0.15 * R)) for k in range(n)]
    out = [(0.5 * h + 0.4 * s) * g * e for h, s, g, e in zip(hum, sparks, gate, env)]
    return mix(R, seconds, [(0, lowpass(out, R, 6000), 0.9)])


def se_knife(rng):
    """A blade through the air, and its edge ringing."""
    seconds = 0.3
    n = count(seconds, R)
    env = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    swish = times(band(noise(seconds, R, rng), R, lambda t: 400 + 8000 * t, lambda t: 1500 + 9000 * t), env)
    ting = [a + 0.6 * b for a, b in zip(ping(3200, 0.3, R, 0.25), ping(4700, 0.3, R, 0.18))]
    return mix(R, 0.55, [(0, swish, 1.0), (0.2, ting, 0.25)])


def se_freeze(rng):
    """Frost spreading: a cold shimmer falling, with ice ticking."""
    seconds = 1.2
    parts = [(0, times(highpass(noise(seconds, R, rng), R, 5000), decay(count(seconds, R), R, 1.0)), 0.15)]
    for k in range(16):
        f = 6000 * 2 ** (-k / 10) + rng.uniform(-100, 100)
        parts.append((k * 0.05, ping(f, 0.4, R, rng.uniform(0.1, 0.3)), 0.18))
    for _ in range(8):
        parts.append((rng.uniform(0.2, 1.0), ping(rng.uniform(2500, 4000), 0.03, R, 0.01), 0.3))
    return mix(R, seconds, parts)


def se_thunder(rng):
    """Lightning striking close: a crack and a long rolling rumble."""
    seconds = 2.4
    n = count(seconds, R)
    crack = times(noise(0.1, R, rng), decay(count(0.1, R), R, 0.08))
    rumble = lowpass(lowpass(noise(seconds, R, rng), R, 220), R, 220)
    swells = [0.6 + 0.4 * math.sin(TAU * 1.7 * i / R + 1.0) * math.sin(TAU * 0.9 * i / R) for i in range(n)]
    env = [min(1.0, i / (0.05 * R)) * math.exp(-i / (0.8 * R)) for i in range(n)]
    rumble = [r * s * e * 4 for r, s, e in zip(rumble, swells, env)]
    return mix(R, seconds, [(0, crack, 0.9), (0.03, rumble, 1.0)])


def se_dead_sound(rng):
    """A heavy fall, and a low cluster that lingers."""
    seconds = 1.3
    thud = times(osc(lambda t: 45 + 50 * math.exp(-t * 25), 0.5, R), decay(count(0.5, R), R, 0.3))
    cluster = [0.0] * count(seconds, R)
    for m in (36, 37, 43):
        tone = lowpass(osc(hz(m), seconds, R, [(k, 1.0 / k) for k in range(1, 8)]), R, 500)
        cluster = [c + t for c, t in zip(cluster, tone)]
    cluster = times(cluster, decay(len(cluster), R, 1.1))
    return mix(R, seconds, [(0, thud, 1.0), (0.02, cluster, 0.35)])


EFFECTS = {
    "se_maoudamashii_effect07": se_memory_get,
    "se_maoudamashii_battle18": se_collision,
    "enter12": se_enter,
    "grass-wareru": se_glass_break,
    "receipt05": se_receipt,
    "bain": se_boing,
    "dooropen2": se_door_open,
    "doorclose6": se_door_close,
    "buoon": se_dead,
    "binta": se_slap,
    "ikaku": se_hiss,
    "bubble": se_bubble,
    "heal3": se_heal,
    "bomb2": se_fire,
    "baibu_cut": se_vibe,
    "ayashii": se_uneasy,
    "kanden": se_shock,
    "blow": se_knife,
    "freezey": se_freeze,
    "se_maoudamashii_element_thunder01": se_thunder,
    "dead-sound": se_dead_sound,
}


# --- output -----------------------------------------------------------------------------------

def write_wav(path, samples, rate, peak, loudness=None):
    """16-bit mono, scaled so the loudest sample reaches `peak`, or less when the sound's RMS would
    pass `loudness` (a buzz at full peak is much louder than a click)."""
    top = max((abs(s) for s in samples), default=0.0) or 1.0
    gain = peak / top
    if loudness:
        rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
        gain = min(gain, loudness / rms)
    frames = struct.pack("<%dh" % len(samples), *(int(round(s * gain * 32767)) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content"), help="content folder")
    parser.add_argument("--only", nargs="*", help="names of the sounds to write (default: all)")
    args = parser.parse_args()

    jobs = [("SE", name, fn, SE_RATE, SE_PEAK, SE_LOUDNESS) for name, fn in EFFECTS.items()]
    jobs += [("BGM", name, fn, BGM_RATE, BGM_PEAK, None) for name, fn in MUSIC.items()]
    for folder, name, make, rate, peak, loudness in jobs:
        if args.only and name not in args.only:
            continue
        # One seed per sound, so changing one sound leaves the others as they were.
        rng = random.Random(name)
        samples = make(rng)
        mean = sum(samples) / len(samples)  # no offset, so nothing thumps when it starts
        samples = [s - mean for s in samples]
        if folder == "SE":
            samples = shaped(samples, rate, 0.001, 0.02)
        out_dir = os.path.join(args.out, "Audio", folder)
        os.makedirs(out_dir, exist_ok=True)
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, samples, rate, peak, loudness)
        print("%-40s %6.2f s" % (os.path.relpath(path, args.out), len(samples) / rate))


if __name__ == "__main__":
    main()

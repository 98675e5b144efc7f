#!/usr/bin/env python3
"""Makes the six sound cues of the program as WAV files (standard library only).

    python3 scripts/make-sounds.py [OUTPUT_DIR]     (default: resources/sounds)

The noise comes from a seeded generator, so every run writes the same bytes.
"""

import math
import os
import random
import struct
import sys
import wave

TWO_PI = 2.0 * math.pi


def frames(seconds, rate):
    return int(round(seconds * rate))


def envelope(i, n, rate, attack=0.003, release=0.006):
    """Raised-cosine fade in and out, so no sound starts or stops with a click."""
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    g = 1.0
    if i < a:
        g *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    if i >= n - r:
        g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / r)
    return g


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write_wav(path, samples, rate, bits):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(rate)
        if bits == 8:
            data = bytes(max(0, min(255, int(round(128 + s * 127)))) for s in samples)
        else:
            data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
        w.writeframes(data)


def ok(rate):
    """A tiny neutral blip: a soft 1.3 kHz ping that dies away."""
    n = frames(0.067, rate)
    out = []
    for i in range(n):
        t = i / rate
        s = math.sin(TWO_PI * 1320 * t) * math.exp(-t / 0.022)
        out.append(s * envelope(i, n, rate, 0.002, 0.008))
    return normalise(out, 0.45)


def esatto(rate):
    """A cheerful rising arpeggio, C-E-G-C, bell-like notes ringing into each other."""
    n = frames(1.285, rate)
    notes = [(0.00, 523.25), (0.13, 659.26), (0.26, 783.99), (0.39, 1046.50)]
    out = [0.0] * n
    for k, (start, f) in enumerate(notes):
        last = k == len(notes) - 1
        decay = 0.35 if last else 0.18
        first = frames(start, rate)
        for i in range(first, n):
            t = (i - first) / rate
            if t > 12 * decay:
                break
            a = math.exp(-t / decay) * min(1.0, t / 0.004)
            # A little of the octave and the twelfth make it ring like a glockenspiel.
            s = math.sin(TWO_PI * f * t) + 0.3 * math.sin(TWO_PI * 2 * f * t) * math.exp(-t / 0.08)
            s += 0.12 * math.sin(TWO_PI * 3 * f * t) * math.exp(-t / 0.05)
            out[i] += a * s * (1.15 if last else 1.0)
    out = [s * envelope(i, n, rate, 0.002, 0.05) for i, s in enumerate(out)]
    return normalise(out, 0.55)


def errato(rate):
    """A short low "boing": a soft reedy tone that slides down with a little wobble."""
    n = frames(0.365, rate)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        f = 150 + 90 * math.exp(-t / 0.09) + 6 * math.sin(TWO_PI * 14 * t)
        phase += TWO_PI * f / rate
        # Odd harmonics falling off gently: buzzy, but rounder than a square wave.
        s = math.sin(phase) + 0.33 * math.sin(3 * phase) + 0.14 * math.sin(5 * phase)
        a = min(1.0, t / 0.01) * (0.55 + 0.45 * math.exp(-t / 0.12))
        out.append(s * a * envelope(i, n, rate, 0.004, 0.06))
    return normalise(out, 0.6)


def cambio(rate):
    """A quick two-note chime, G then C above, the second overlapping the first."""
    n = frames(0.178, rate)
    out = [0.0] * n
    for start, f in ((0.0, 783.99), (0.065, 1046.50)):
        first = frames(start, rate)
        for i in range(first, n):
            t = (i - first) / rate
            a = math.exp(-t / 0.06) * min(1.0, t / 0.003)
            out[i] += a * (math.sin(TWO_PI * f * t) + 0.2 * math.sin(TWO_PI * 2 * f * t))
    out = [s * envelope(i, n, rate, 0.002, 0.02) for i, s in enumerate(out)]
    return normalise(out, 0.5)


def mattone(rate):
    """A short wooden knock: a low body that drops in pitch, a hollow resonance, a soft tap."""
    n = frames(0.063, rate)
    noise = random.Random(8)
    out = []
    body = 0.0
    tap = 0.0
    for i in range(n):
        t = i / rate
        body += TWO_PI * (160 + 80 * math.exp(-t / 0.01)) / rate
        s = math.sin(body) * math.exp(-t / 0.018)
        s += 0.5 * math.sin(TWO_PI * 740 * t) * math.exp(-t / 0.008)
        # Low-passed noise for the first few milliseconds: the contact of wood on wood.
        tap += 0.35 * (noise.uniform(-1, 1) - tap)
        s += 0.6 * tap * math.exp(-t / 0.003)
        out.append(s * envelope(i, n, rate, 0.0005, 0.01))
    return normalise(out, 0.6)


def tasto(rate):
    """A typewriter key: a sharp click, a short metallic ring and the softer thud of the key bottoming."""
    n = frames(0.057, rate)
    noise = random.Random(7)
    out = []
    previous = 0.0
    for i in range(n):
        t = i / rate
        white = noise.uniform(-1, 1)
        high = white - previous  # a first difference: the click is bright, not a hiss
        previous = white
        s = 0.7 * high * math.exp(-t / 0.0015)
        s += 0.35 * math.sin(TWO_PI * 2900 * t) * math.exp(-t / 0.006)
        t2 = t - 0.024
        if t2 >= 0:
            s += 0.45 * math.sin(TWO_PI * 420 * t2) * math.exp(-t2 / 0.007) * min(1.0, t2 / 0.0008)
            s += 0.2 * high * math.exp(-t2 / 0.001)
        out.append(s * envelope(i, n, rate, 0.0003, 0.008))
    return normalise(out, 0.5)


CUES = [
    # name, generator, sample rate, bits
    ("ok", ok, 8750, 8),
    ("esatto", esatto, 22050, 16),
    ("errato", errato, 11025, 8),
    ("cambio", cambio, 22050, 16),
    ("mattone", mattone, 22050, 16),
    ("tasto", tasto, 22050, 16),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "resources", "sounds"))
    os.makedirs(folder, exist_ok=True)
    for name, make, rate, bits in CUES:
        path = os.path.join(folder, name + ".wav")
        write_wav(path, make(rate), rate, bits)
        print("%s: %d-bit, %d Hz, %.3f s" % (path, bits, rate, frames_in(path) / rate))


def frames_in(path):
    with wave.open(path, "rb") as w:
        return w.getnframes()


if __name__ == "__main__":
    main()

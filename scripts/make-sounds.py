#!/usr/bin/env python3
"""Synthesises the program's three notice sounds into data/ (run once; the files are kept)."""
import math, struct, wave, pathlib

RATE = 22050
out = pathlib.Path(__file__).resolve().parent.parent / "data"

def tone(freqs, seconds, decay):
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        v = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        yield v * math.exp(-decay * t) * min(1.0, i / 200)

def write(name, samples):
    with wave.open(str(out / name), "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * 20000)) for s in samples))

def silence(seconds):
    return [0.0] * int(RATE * seconds)

write("ding.wav", tone([1320], 0.35, 9))
write("tada.wav", list(tone([523, 659], 0.18, 4)) + list(tone([523, 659, 784, 1046], 0.6, 4)))
write("IDTime.wav", [s for _ in range(3) for s in list(tone([988], 0.15, 6)) + silence(0.1)])

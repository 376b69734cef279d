#!/usr/bin/env python3
"""Writes sounds/Reminder.wav: the program's short two-note chime (22050 Hz, 16-bit mono).

Run it again only to change the sound; the generated file is kept in the repository.
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
# Two bell-like notes, the second a fourth below the first, each with a fast decay.
NOTES = [(0.00, 1318.5), (0.16, 987.8)]
LENGTH = 0.75
# Partials of a small bell: frequency ratio and relative strength.
PARTIALS = [(1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.06)]


def sample(t):
    value = 0.0
    for start, frequency in NOTES:
        age = t - start
        if age < 0:
            continue
        attack = min(1.0, age / 0.004)
        decay = math.exp(-age * 6.0)
        for ratio, strength in PARTIALS:
            value += attack * decay * strength * math.sin(2 * math.pi * frequency * ratio * age)
    return value


def main():
    frames = [sample(n / RATE) for n in range(int(RATE * LENGTH))]
    # Fade the last 30 ms out so the sound ends without a click.
    fade = int(RATE * 0.03)
    for n in range(fade):
        frames[-1 - n] *= n / fade
    peak = max(abs(v) for v in frames)
    data = b"".join(struct.pack("<h", round(v / peak * 0.6 * 32767)) for v in frames)
    target = Path(__file__).resolve().parent / "sounds" / "Reminder.wav"
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Synthesizes every clip of the game's sounds into this folder (Python standard library only).

Run `python3 assets/Audio/synthesize.py` from the repository; the output is the same on every run.
Each recipe is a few sine, sweep and noise voices with an envelope; see RECIPES below.
Mono, 16-bit, 22050 Hz.
"""

import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


class Noise:
    """A fixed linear congruential generator, so the noise is the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(freq, length, volume=0.5, attack=0.005, release=0.05, harmonics=(1.0,)):
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(volume * v * envelope(t, length, attack, release))
    return out


def sweep(start, end, length, volume=0.5, attack=0.005, release=0.04):
    out, phase = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        freq = start + (end - start) * t / length
        phase += 2 * math.pi * freq / RATE
        out.append(volume * math.sin(phase) * envelope(t, length, attack, release))
    return out


def noise_burst(length, volume, seed, smooth=0.2):
    noise, out, last = Noise(seed), [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        last += smooth * (noise.next() - last)
        out.append(volume * last * envelope(t, length, 0.002, length * 0.8))
    return out


def mix(*parts):
    """Voices as (offset seconds, samples), summed."""
    length = max(int(offset * RATE) + len(samples) for offset, samples in parts)
    out = [0.0] * length
    for offset, samples in parts:
        start = int(offset * RATE)
        for i, s in enumerate(samples):
            out[start + i] += s
    return out


def pad(chords, chord_length, volume, seed):
    """Soft chords with a slow swell and a breath of noise: a loop that ends where it starts."""
    noise, out = Noise(seed), []
    total = chord_length * len(chords)
    for i in range(int(total * RATE)):
        t = i / RATE
        chord = chords[int(t // chord_length)]
        local = t % chord_length
        swell = 0.6 + 0.4 * math.sin(math.pi * local / chord_length)
        v = sum(math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t) for f in chord) / len(chord)
        out.append(volume * (swell * v + 0.05 * noise.next()))
    return out


def music_loop():
    """Four bars of chords under a plucked melody, 120 beats a minute, 16 seconds."""
    beat = 0.5
    chords = [(220.0, 277.18, 329.63), (196.0, 246.94, 293.66), (174.61, 220.0, 261.63), (196.0, 246.94, 293.66)]
    melody = [659.25, 554.37, 493.88, 440.0, 587.33, 493.88, 440.0, 392.0,
              523.25, 440.0, 392.0, 349.23, 587.33, 493.88, 440.0, 493.88]
    parts = [(0.0, pad(chords, 8 * beat, 0.18, 7))]
    for n, freq in enumerate(melody):
        parts.append((n * 2 * beat, tone(freq, 1.5 * beat, 0.16, 0.01, 0.6, (1.0, 0.4, 0.15))))
    return mix(*parts)


RECIPES = {
    "CommonSounds/DefaultClick": lambda: mix((0, tone(1800, 0.03, 0.5, 0.001, 0.025)),
                                             (0, noise_burst(0.02, 0.3, 1, 0.6))),
    "CommonSounds/CloseWindow": lambda: sweep(900, 350, 0.16, 0.45),
    "CommonSounds/OpenWindow": lambda: sweep(350, 900, 0.16, 0.45),
    "Music/Music": music_loop,
    "AmbienceSounds/Menu": lambda: pad([(130.81, 196.0), (146.83, 220.0)], 3.0, 0.22, 11),
    "AmbienceSounds/Gameplay": lambda: pad([(110.0, 164.81), (98.0, 146.83)], 3.0, 0.22, 13),
    "TilesSounds/Switch": lambda: mix((0, tone(660, 0.05, 0.4)), (0.05, tone(880, 0.06, 0.4))),
    "TilesSounds/DropStart": lambda: sweep(500, 250, 0.12, 0.45),
    "TilesSounds/DropEnd": lambda: mix((0, tone(120, 0.18, 0.6, 0.002, 0.15, (1.0, 0.5))),
                                       (0, noise_burst(0.08, 0.35, 3, 0.3))),
    "TilesSounds/Rotate": lambda: sweep(600, 1000, 0.09, 0.4),
    "TilesSounds/Move": lambda: tone(1200, 0.04, 0.35, 0.002, 0.03),
    "UiSounds/MoneyFlyReachedCounter": lambda: mix((0, tone(1318.5, 0.25, 0.35, 0.002, 0.2, (1.0, 0.3))),
                                                   (0.06, tone(1975.5, 0.25, 0.25, 0.002, 0.2))),
    "UiSounds/Fail": lambda: mix((0, tone(392, 0.2, 0.4)), (0.2, tone(311.13, 0.35, 0.4, 0.005, 0.25))),
    "UiSounds/Success": lambda: mix((0, tone(523.25, 0.12, 0.35)), (0.1, tone(659.25, 0.12, 0.35)),
                                    (0.2, tone(783.99, 0.3, 0.35, 0.005, 0.2))),
}


def write(name, samples):
    path = os.path.join(HERE, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


if __name__ == "__main__":
    for clip, recipe in RECIPES.items():
        write(clip, recipe())
        print("wrote", clip + ".wav")

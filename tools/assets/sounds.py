"""The five sound effects, synthesised with sox: 44100 Hz, 16-bit, mono, normalised to
-1 dBFS so that none of them clips. sox runs with -R so its dither repeats exactly."""

import os
import shutil
import tempfile

from common import asset, run

RATE = "44100"


def tone(path, seconds, *synth, fade_out=None, extra=()):
    """One synthesised voice: `synth` are sox synth arguments after the length."""
    fade_out = min(fade_out or seconds * 0.9, seconds - 0.005)
    fade = ["fade", "q", "0.004", str(seconds), f"{fade_out:.4f}"]
    run(["sox", "-R", "-n", "-r", RATE, "-b", "16", "-c", "1", path, "synth", str(seconds),
         *synth, *fade, *extra])


def mix(out, parts, effects=(), tail=0.0):
    """Mixes (path, delay in seconds, volume) parts into `out`, adds `tail` seconds of
    silence for a reverb to ring into, runs the effects and normalises."""
    work = os.path.dirname(parts[0][0])
    placed = []
    for i, (path, delay, volume) in enumerate(parts):
        p = os.path.join(work, f"placed{i}.wav")
        run(["sox", "-R", "-v", str(volume), path, p, "pad", str(delay)])
        placed.append(p)
    cmd = ["sox", "-R"] + (["-m"] + placed if len(placed) > 1 else placed)
    raw, wet = os.path.join(work, "raw.wav"), os.path.join(work, "wet.wav")
    # headroom first, so the reverb never clips; each stage is a pass of its own because
    # sox misjudges lengths and peaks after a normalising gain in the same chain
    run(cmd + ["-b", "16", raw, "pad", "0", str(tail), "gain", "-n", "-8"])
    run(["sox", "-R", raw, wet, *effects] if effects else ["cp", raw, wet])
    run(["sox", "-R", wet, "-b", "16", out, "gain", "-n", "-1"])


def button(work):
    """A short soft tick: a falling blip with a touch of overtone."""
    a, b = os.path.join(work, "a.wav"), os.path.join(work, "b.wav")
    tone(a, 0.07, "sine", "1350:520", fade_out=0.065)
    tone(b, 0.04, "sine", "2700:1400", fade_out=0.038)
    mix(asset("Sound/Button.wav"), [(a, 0, 1.0), (b, 0, 0.3)], ["highpass", "120"])


def bulb(work):
    """Touching a bulb: a warm rising bloop."""
    a, b = os.path.join(work, "a.wav"), os.path.join(work, "b.wav")
    tone(a, 0.16, "sine", "520:880", fade_out=0.14)
    tone(b, 0.12, "triangle", "1040:1760", fade_out=0.11)
    mix(asset("Sound/Bulb.wav"), [(a, 0, 1.0), (b, 0, 0.18)], ["highpass", "100"])


def refuse(work):
    """A wire refused: two low, dull buzzes falling, unlike any happy sound of the game."""
    a, b = os.path.join(work, "a.wav"), os.path.join(work, "b.wav")
    tone(a, 0.09, "square", "220:180", fade_out=0.08)
    tone(b, 0.11, "square", "175:140", fade_out=0.1)
    mix(asset("Sound/Refuse.wav"), [(a, 0, 1.0), (b, 0.1, 1.0)], ["lowpass", "1400"])


def bell(work, name, freq, seconds):
    """A bell-like note: a fundamental with a soft octave and fifth above it."""
    parts = []
    for i, (mult, vol) in enumerate(((1, 1.0), (2, 0.35), (3, 0.12))):
        p = os.path.join(work, f"{name}_{i}.wav")
        tone(p, seconds, "sine", str(freq * mult), fade_out=seconds,
             extra=["fade", "l", "0", str(seconds), f"{seconds * 0.97:.4f}"])
        parts.append((p, 0, vol))
    out = os.path.join(work, f"{name}.wav")
    cmd = ["sox", "-R", "-m"]
    for p, _, vol in parts:
        cmd += ["-v", str(vol), p]
    run(cmd + ["-b", "16", out])
    return out


def win(work):
    """A stage solved: a bright rising arpeggio that rings out."""
    notes = (523.25, 659.25, 783.99, 1046.50, 1318.51)
    parts = [(bell(work, f"n{i}", f, 0.9 if i < 4 else 1.3), i * 0.085, 1.0)
             for i, f in enumerate(notes)]
    mix(asset("Sound/Win.wav"), parts, ["reverb", "35", "50", "60",
                                        "fade", "0", "1.75", "0.4"], tail=0.6)


def star(work):
    """A star earned: a quick glittering run of high notes."""
    notes = (1567.98, 2093.00, 1760.00, 2349.32, 2637.02, 3135.96)
    parts = [(bell(work, f"s{i}", f, 0.35), i * 0.055, 0.9) for i, f in enumerate(notes)]
    mix(asset("Sound/407258__star.wav"), parts,
        ["reverb", "40", "50", "70", "fade", "0", "0.9", "0.3"], tail=0.4)


def make():
    work = tempfile.mkdtemp(prefix="wattsome-sound-")
    try:
        for step in (button, bulb, refuse, win, star):
            sub = os.path.join(work, step.__name__)
            os.makedirs(sub)
            step(sub)
    finally:
        shutil.rmtree(work, ignore_errors=True)

#!/usr/bin/env python3
"""Synthesise the program's WAVE resources.

Usage: python3 resources/gen_sounds.py CATALOGUE_TSV OUTDIR

Reads the sound table from src/app/sounds/sound_catalogue.tsv, writes one mono PCM
WAVE per row into OUTDIR (<name lower-case>.wav, with the row's rate, depth
and length) and OUTDIR/sounds.rc listing them as WAVE resources for windres.
Every sound is built here from noise, filters and damped sines; a per-sound
random seed keeps the output identical from build to build.  Files whose
content has not changed are left untouched so rebuilds stay quick.
"""
import io
import math
import os
import random
import sys
import wave
from array import array

EXPECTED_ROWS = 30
PEAK = 10 ** (-6 / 20)  # every sound peaks at -6 dBFS
TAU = 2 * math.pi


def fail(msg):
    sys.exit('gen_sounds: error: ' + msg)


def parse_catalogue(path):
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except OSError as e:
        fail('cannot read %s: %s' % (path, e))
    rows, seen = [], set()
    for number, line in enumerate(lines, 1):
        fields = line.split('#', 1)[0].split()
        if not fields:
            continue
        if len(fields) != 5 or not all(f.isdigit() for f in fields[1:]):
            fail('%s:%d: expected name, rate, bits, ms and tone' % (path, number))
        name, rate, bits, ms, hz = fields[0], *map(int, fields[1:])
        if name.upper() in seen:
            fail('sound %s listed twice' % name)
        if bits not in (8, 16) or not 4000 <= rate <= 48000 or ms <= 0:
            fail('bad format for %s: %d Hz, %d bits, %d ms' % (name, rate, bits, ms))
        if hz and not 20 <= hz < rate / 2:
            fail('tone of %s (%d Hz) out of range' % (name, hz))
        seen.add(name.upper())
        rows.append((name.upper(), rate, bits, ms, hz))
    if not rows:
        fail('no sound rows found in %s' % path)
    if len(rows) != EXPECTED_ROWS:
        fail('found %d sound rows in %s, expected %d' % (len(rows), path, EXPECTED_ROWS))
    return rows


# ---------------------------------------------------------------- building blocks

def lowpass(x, sr, fc):
    """One-pole low-pass."""
    a = math.exp(-TAU * min(fc, 0.45 * sr) / sr)
    b, y, out = 1 - a, 0.0, []
    for v in x:
        y = b * v + a * y
        out.append(y)
    return out


def bandpass(x, sr, f0, q):
    """Biquad band-pass (0 dB at the centre)."""
    w = TAU * min(f0, 0.42 * sr) / sr
    al = math.sin(w) / (2 * q)
    a0 = 1 + al
    b0, a1, a2 = al / a0, -2 * math.cos(w) / a0, (1 - al) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for v in x:
        y = b0 * (v - x2) - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def envelope(n, points):
    """Piecewise-linear curve through (fraction of n, level) points."""
    out = [0.0] * n
    for (t0, l0), (t1, l1) in zip(points, points[1:]):
        i0, i1 = int(t0 * n), min(n, int(t1 * n))
        span = max(1, i1 - i0)
        for i in range(i0, i1):
            out[i] = l0 + (l1 - l0) * (i - i0) / span
    return out


class Canvas:
    """A mono buffer on which the sounds are assembled, event by event."""

    def __init__(self, sr, n, rng):
        self.sr, self.n, self.rng = sr, n, rng
        self.buf = [0.0] * n

    def add(self, sig, at, gain=1.0):
        i0 = int(at * self.sr)
        buf = self.buf
        for k in range(max(0, min(len(sig), self.n - i0))):
            buf[i0 + k] += gain * sig[k]

    def noise(self, n):
        r = self.rng.random
        return [2 * r() - 1 for _ in range(n)]

    def modes(self, at, partials, gain=1.0, attack=0.0):
        """Damped sines (freq Hz, decay time constant s, amplitude) starting at phase 0."""
        sr = self.sr
        for f, tau, amp in partials:
            if f >= 0.45 * sr:
                continue  # keep every partial well under Nyquist
            n = int(7 * tau * sr)
            rot = math.exp(-1 / (tau * sr)) * complex(math.cos(TAU * f / sr), math.sin(TAU * f / sr))
            z, sig = complex(amp, 0), []
            for _ in range(n):
                sig.append(z.imag)
                z *= rot
            if attack:
                k = 1 / (attack * sr)
                sig = [v * (1 - math.exp(-i * k)) for i, v in enumerate(sig)]
            self.add(sig, at, gain)

    def burst(self, at, tau, f0, q, gain=1.0):
        """Exponentially decaying noise burst through a band-pass."""
        sr = self.sr
        n = int(6 * tau * sr) + 1
        d = math.exp(-1 / (tau * sr))
        e, raw = 1.0, []
        for v in self.noise(n):
            raw.append(v * e)
            e *= d
        self.add(bandpass(raw, sr, f0, q), at, gain * 1.6)

    def click(self, at, pitch, gain=1.0, bright=3500, tau=0.004):
        """A small metal-on-metal tick: noise snap plus a short resonant body."""
        self.burst(at, tau * 0.3, bright, 0.9, gain)
        self.modes(at, [(pitch, tau, 0.5), (pitch * 1.53, tau * 0.7, 0.3),
                        (pitch * 2.41, tau * 0.5, 0.2)], gain)

    def thud(self, at, f, gain=1.0, tau=0.02, attack=0.0015):
        """A low blow: damped low sine with a muffled noise knock."""
        self.modes(at, [(f, tau, 0.8), (f * 2.3, tau * 0.5, 0.25)], gain, attack)
        self.burst(at, tau * 0.25, f * 3, 0.7, gain * 0.5)

    def ratchet(self, t0, t1, rate0, rate1, pitch, gain=1.0, jitter=0.1):
        """A run of clicks whose rate glides from rate0 to rate1 per second."""
        u = self.rng.uniform
        t = t0
        while t < t1:
            frac = (t - t0) / (t1 - t0)
            self.click(t, pitch * u(0.96, 1.04), gain * u(0.75, 1.0), pitch * 1.8)
            t += (1 + jitter * u(-1, 1)) / (rate0 + (rate1 - rate0) * frac)

    def swish(self, t0, t1, f0, q, points, gain=1.0, flutter=20.0, depth=0.6, crackle=0.0):
        """Band-passed noise under a slow envelope with random flutter: paper
        rustle (bright, crackly) or the friction of a sliding carriage (dull)."""
        sr = self.sr
        n = int((t1 - t0) * sr)
        if n <= 0:
            return
        mod = lowpass(lowpass(self.noise(n), sr, flutter), sr, flutter)
        top = max(abs(v) for v in mod) or 1.0
        env = envelope(n, points)
        shaped = [v * e * ((1 - depth) + depth * 4 * (m / top) ** 2)
                  for v, e, m in zip(self.noise(n), env, mod)]
        self.add(bandpass(shaped, sr, f0, q), t0, gain)
        count = int(crackle * (t1 - t0))
        for _ in range(count):  # sparse crackles of the sheet, following the envelope
            t = self.rng.uniform(0, 1)
            level = env[min(n - 1, int(t * n))]
            self.burst(t0 + t * (t1 - t0), 0.0006, f0 * self.rng.uniform(1.0, 1.8), 1.2,
                       gain * level * self.rng.uniform(0.2, 0.7))


def bell(c, at, base, gain=1.0, tau=0.2):
    """A struck bell: inharmonic partials, the fundamental doubled for a slow beat."""
    c.burst(at, 0.0008, base * 2, 1.0, gain * 0.4)
    c.modes(at, [(base, tau, 0.55), (base * 1.002, tau, 0.25), (base * 2.76, tau * 0.45, 0.3),
                 (base * 5.4, tau * 0.2, 0.15)], gain)


def knob(c, t0, t1, rate, pitch, gain=1.0):
    """Turning a knob by hand: a ratchet stroke that speeds up then slows down."""
    mid = (t0 + t1) / 2
    c.ratchet(t0, mid, rate * 0.7, rate * 1.2, pitch, gain)
    c.ratchet(mid, t1, rate * 1.2, rate * 0.6, pitch, gain)


# ---------------------------------------------------------------- recipes
# Each entry builds one mechanical sound on a Canvas. Braille writer first
# (dot keys, space, back space, line space lever, carriage, bell, paper),
# then the manual typewriter (ME_*).

def carriage_run(c, t_end, rate0, rate1, pitch, stop_gain):
    c.ratchet(0.004, t_end - 0.02, rate0, rate1, pitch, 0.55)
    c.swish(0.0, t_end, 650, 0.8, [(0, 0), (0.1, 1), (0.8, 0.8), (1, 0.3)], 0.25, 12, 0.4)
    c.thud(t_end, 120, stop_gain, 0.022)
    c.click(t_end, 900, stop_gain * 0.7, 2000, 0.01)


RECIPES = {
    # A misspelt word: two short chimes falling a fifth, unlike every key.
    'ORTOGRAFIA': lambda c: (c.modes(0, [(1568, 0.03, 1.0), (3136, 0.012, 0.25)], attack=0.002),
                             c.modes(0.07, [(1046, 0.035, 1.0), (2093, 0.014, 0.25)], attack=0.002)),
    'LET_P': lambda c: (c.thud(0, 170, 1.0, 0.018, 0.002), c.click(0.008, 1400, 0.5, 2500)),
    'LET_S': lambda c: (c.click(0, 2200, 1.0, 4500, 0.004), c.thud(0, 230, 0.5, 0.012),
                        c.modes(0.001, [(3150, 0.035, 0.18), (4870, 0.025, 0.12), (6900, 0.015, 0.08)]),
                        c.click(0.045, 1800, 0.35)),
    'PUNTOS_S': lambda c: (c.click(0, 2600, 0.8, 5000, 0.003), c.click(0.011, 2300, 0.45, 4500, 0.003),
                           c.click(0.024, 2450, 0.25, 4500, 0.003)),
    'ESP_P': lambda c: (c.thud(0, 200, 0.8, 0.007), c.click(0.004, 1500, 0.6, 3000)),
    'ESP_S': lambda c: (c.click(0, 1900, 1.0, 3800), c.click(0.018, 1700, 0.4)),
    'CURDER_P': lambda c: c.click(0, 2400, 1.0, 4200, 0.003),
    'CURDER_S': lambda c: (c.click(0, 2400, 1.0, 4200), c.click(0.028, 2500, 0.6, 4200),
                           c.thud(0.028, 260, 0.25, 0.01)),
    'CURIZQ_P': lambda c: (c.click(0, 2000, 1.0, 3600), c.click(0.03, 1900, 0.35, 3400)),
    'CURIZQ_S': lambda c: (c.click(0, 2000, 0.8, 3600), c.click(0.025, 2050, 0.6, 3600),
                           c.click(0.05, 1950, 0.35, 3400)),
    'ENT_P': lambda c: (c.thud(0, 110, 1.0, 0.018), c.click(0.002, 900, 0.7, 1800, 0.008),
                        c.modes(0.002, [(640, 0.03, 0.15), (1370, 0.02, 0.1)])),
    'ENT_S': lambda c: (c.thud(0, 130, 0.8, 0.02), c.click(0, 1100, 0.6, 2200, 0.006),
                        c.click(0.035, 1600, 0.5, 3000)),
    'CAMBLIN': lambda c: (c.click(0, 1800, 1.0, 4000), c.click(0.05, 1500, 0.8, 3500),
                          c.thud(0.05, 180, 0.35, 0.012)),
    'PB_CARR1': lambda c: carriage_run(c, 0.53, 32, 48, 2100, 1.0),
    'PB_CARR2': lambda c: carriage_run(c, 1.10, 36, 42, 2300, 0.9),
    'PB_TIMBR': lambda c: (c.click(0, 1200, 0.3, 2500), bell(c, 0.002, 1800, 1.0, 0.2)),
    'PONPAPEL': lambda c: (
        c.swish(0.05, 3.7, 3200, 0.7, [(0, 0), (0.15, 1), (0.45, 0.7), (0.6, 0.9), (1, 0)],
                0.5, 18, 0.7, 60),
        knob(c, 1.5, 2.15, 15, 1700, 0.8), knob(c, 2.45, 3.1, 15, 1750, 0.8),
        knob(c, 3.35, 3.95, 14, 1700, 0.8),
        c.click(4.2, 1300, 1.0, 2800, 0.012), c.thud(4.2, 150, 0.7, 0.025)),
    'QPAPEL': lambda c: (
        c.click(0.02, 1500, 0.5, 3000, 0.006),
        c.swish(0.05, 1.95, 3000, 0.7, [(0, 0), (0.2, 1), (0.7, 0.8), (1, 0)], 0.5, 22, 0.7, 50),
        c.click(2.0, 1400, 1.0, 3200, 0.012), c.thud(2.0, 140, 0.8, 0.03),
        c.modes(2.0, [(2300, 0.04, 0.12), (3900, 0.025, 0.08)])),
    'ME_T_P': lambda c: (c.click(0, 1200, 0.3, 2500), c.click(0.012, 2700, 1.0, 4200, 0.002),
                         c.modes(0.012, [(1900, 0.02, 0.15), (3300, 0.012, 0.1)]),
                         c.thud(0.012, 180, 0.6, 0.015)),
    'ME_T_S': lambda c: (c.click(0, 1600, 1.0, 3000, 0.003), c.thud(0, 250, 0.3, 0.008)),
    'ME_E_P': lambda c: (c.thud(0, 120, 1.0, 0.024, 0.003), c.click(0.003, 700, 0.4, 1200, 0.006)),
    'ME_E_S': lambda c: (c.thud(0, 150, 0.7, 0.025), c.click(0.01, 1300, 0.5, 2600)),
    'ME_CARRO': lambda c: (
        bell(c, 0, 1700, 0.35, 0.12),
        c.click(0.03, 1500, 0.8, 3000, 0.006), c.click(0.1, 1550, 0.7, 3000, 0.006),
        c.ratchet(0.2, 1.12, 50, 60, 1900, 0.2, 0.2),
        c.swish(0.16, 1.16, 600, 0.8, [(0, 0), (0.15, 1), (0.75, 0.9), (1, 0.2)], 0.35, 10, 0.3),
        c.thud(1.16, 110, 1.0, 0.03), c.click(1.16, 850, 0.8, 1800, 0.012)),
    'ME_LINEA': lambda c: (c.click(0, 1500, 1.0, 3000, 0.005), c.thud(0, 200, 0.4, 0.012),
                           c.click(0.02, 1700, 0.3)),
    'ME_PONP': lambda c: (
        c.swish(0.2, 3.3, 2800, 0.7, [(0, 0), (0.2, 1), (0.6, 0.6), (0.8, 0.8), (1, 0)],
                0.45, 16, 0.7, 45),
        knob(c, 0.1, 0.9, 18, 1500, 0.8), knob(c, 1.1, 1.9, 18, 1550, 0.8),
        knob(c, 2.1, 2.9, 17, 1500, 0.8),
        c.click(3.25, 1400, 1.0, 3000, 0.01), c.thud(3.25, 160, 0.6, 0.02)),
    'ME_QPAP': lambda c: (
        c.click(0, 1300, 0.9, 2800, 0.01), c.thud(0, 150, 0.5, 0.02),
        c.ratchet(0.12, 1.6, 30, 20, 1600, 0.6),
        c.swish(0.1, 2.6, 3000, 0.7, [(0, 0), (0.15, 1), (0.7, 0.8), (1, 0)], 0.45, 22, 0.7, 50),
        c.click(2.8, 1400, 1.0, 3000, 0.012), c.thud(2.8, 140, 0.8, 0.03)),
}
FADE_OUT = {'PB_TIMBR': 0.06, 'PB_CARR1': 0.015, 'PB_CARR2': 0.015, 'ME_CARRO': 0.015}


# ---------------------------------------------------------------- rendering

def render(name, sr, ms, hz):
    n = int(ms * sr / 1000 + 0.5)
    if hz:
        sig = [math.sin(TAU * hz * i / sr) for i in range(n)]
        fade_in = fade_out = 0.005
    else:
        c = Canvas(sr, n, random.Random('celdana-' + name))
        RECIPES[name](c)
        # Remove any DC drift left by the low resonances.
        r, prev, y, sig = 1 - TAU * 20 / sr, 0.0, 0.0, []
        for v in c.buf:
            y = v - prev + r * y
            prev = v
            sig.append(y)
        fade_in, fade_out = 0.002, FADE_OUT.get(name, 0.005)
    for length, rng in ((int(fade_in * sr), range(0, n)), (int(fade_out * sr), range(n - 1, -1, -1))):
        for k, i in zip(range(length), rng):  # raised-cosine fades: no step at either end
            sig[i] *= 0.5 - 0.5 * math.cos(math.pi * k / length)
    top = max(abs(v) for v in sig)
    if top == 0:
        fail('sound %s came out silent' % name)
    g = PEAK / top
    return [v * g for v in sig]


def encode(sig, sr, bits):
    if bits == 16:
        pcm = array('h', (int(round(v * 32767)) for v in sig))
        if sys.byteorder == 'big':
            pcm.byteswap()  # WAVE data is little-endian
        frames = pcm.tobytes()
    else:  # 8-bit WAVE is unsigned, silence at 128
        frames = bytes(max(0, min(255, 128 + int(round(v * 127)))) for v in sig)
    out = io.BytesIO()
    with wave.open(out, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(sr)
        w.writeframes(frames)
    return out.getvalue()


def write_if_changed(path, data):
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def main(argv):
    if len(argv) != 3:
        fail('usage: gen_sounds.py CATALOGUE_TSV OUTDIR')
    rows = parse_catalogue(argv[1])
    missing = [r[0] for r in rows if not r[4] and r[0] not in RECIPES]
    if missing:  # checked before writing anything, so a bad table leaves OUTDIR as it was
        fail('no recipe for mechanical sound(s): ' + ', '.join(missing))
    outdir = os.path.abspath(argv[2])
    os.makedirs(outdir, exist_ok=True)
    rc, written = [], 0
    for name, sr, bits, ms, hz in rows:
        path = os.path.join(outdir, name.lower() + '.wav')
        written += write_if_changed(path, encode(render(name, sr, ms, hz), sr, bits))
        ref = path.replace('\\', '/')
        if '"' in ref:
            fail('output path contains a quote: %s' % ref)
        rc.append('%s WAVE "%s"\n' % (name, ref))
    written += write_if_changed(os.path.join(outdir, 'sounds.rc'), ''.join(rc).encode('utf-8'))
    print('gen_sounds: %d sounds, %d file(s) updated in %s' % (len(rows), written, outdir))


if __name__ == '__main__':
    main(sys.argv)

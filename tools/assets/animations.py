"""The two spark animations: one runs along the bottom of the title logo, one under the
praise word of the result screen. Each ends on a calm, faint line that the screen holds.

Frames are drawn procedurally from a seeded random source, so a remake gives the same
pictures."""

import math
import random

import svgkit as S
from svgkit import circle, doc, uid


def jagged(rnd, x0, x1, y, amplitude, step=9):
    """A zig-zag polyline from x0 to x1 around height y: one crackle of the arc."""
    pts = [(x0, y)]
    x = x0
    while x < x1:
        x = min(x1, x + rnd.uniform(step * 0.6, step * 1.4))
        pts.append((x, y + rnd.uniform(-amplitude, amplitude)))
    return " ".join(f"{px:.1f},{py:.1f}" for px, py in pts)


def calm_line(x0, x1, y, opacity):
    """The settled spark: a thin golden line with tapered ends and a soft halo."""
    g, f = uid(), uid()
    d = (S.linear(g, [(0, S.YELLOW, 0), (0.12, S.YELLOW_LIGHT, opacity), (0.5, "#FFFFFF", opacity),
                      (0.88, S.YELLOW_LIGHT, opacity), (1, S.YELLOW, 0)], x0, 0, x1, 0, user=True)
         + S.blur(f, 3, 0.1))
    b = (f'<rect x="{x0}" y="{y - 4}" width="{x1 - x0}" height="8" rx="4" fill="url(#{g})" '
         f'filter="url(#{f})" opacity="0.7"/>'
         f'<rect x="{x0}" y="{y - 1}" width="{x1 - x0}" height="2" rx="1" fill="url(#{g})"/>')
    return d, b


def frame(k, count, travel, width, height, x0, x1, y, seed):
    """Frame k of `count`: the head runs from x0 to x1 in `travel` frames, then the whole
    line flares and settles."""
    rnd = random.Random(seed * 1000 + k)
    f_glow, f_soft = uid(), uid()
    defs = S.glow(f_glow, 3, "#FFC93A", 0.95, 0.4) + S.blur(f_soft, 6, 1.0)
    body = ""
    if k <= travel:
        p = (k - 1) / (travel - 1)
        head = x0 + (x1 - x0) * (1 - (1 - p) ** 1.6)  # quick start, easing into the end
        g = uid()
        defs += S.linear(g, [(0, S.YELLOW, 0), (0.7, S.YELLOW, 0.35), (1, "#FFFFFF", 0.9)],
                         x0, 0, head, 0, user=True)
        body += (f'<rect x="{x0}" y="{y - 1.5}" width="{max(1, head - x0)}" height="3" rx="1.5" '
                 f'fill="url(#{g})"/>')
        tail = max(x0, head - 70)
        for i in range(2):
            amp = 8 if i == 0 else 13
            colour = "#FFFFFF" if i == 0 else S.YELLOW_LIGHT
            body += (f'<polyline points="{jagged(rnd, tail, head, y, amp)}" fill="none" '
                     f'stroke="{colour}" stroke-width="{2.4 - i * 0.8}" '
                     f'stroke-linejoin="round" filter="url(#{f_glow})" '
                     f'opacity="{0.95 - i * 0.3}"/>')
        for _ in range(3):  # short forks off the head
            ang = rnd.uniform(-2.4, -0.7) if rnd.random() < 0.5 else rnd.uniform(0.7, 2.4)
            length = rnd.uniform(10, 26)
            fx, fy = head + math.cos(ang) * length * 0.5, y + math.sin(ang) * length
            body += (f'<polyline points="{head:.1f},{y} {(head + fx) / 2 + rnd.uniform(-4, 4):.1f},'
                     f'{(y + fy) / 2:.1f} {fx:.1f},{fy:.1f}" fill="none" stroke="#FFF6D0" '
                     f'stroke-width="1.2" filter="url(#{f_glow})"/>')
        body += circle(head, y, 20, "#FFE27A", f'filter="url(#{f_soft})" opacity="0.9"')
        body += circle(head, y, 6, "#FFFFFF", f'filter="url(#{f_glow})"')
        for _ in range(5):  # sparks thrown behind the head
            sx = head - rnd.uniform(0, 60)
            sy = y + rnd.uniform(-16, 16)
            body += circle(round(sx, 1), round(sy, 1), round(rnd.uniform(0.8, 2.0), 2), "#FFF6D0",
                           f'opacity="{rnd.uniform(0.4, 1):.2f}"')
    else:
        q = (k - travel) / (count - travel)  # 0 just after the run, 1 on the held frame
        flare = (1 - q) ** 2
        d, b = calm_line(x0, x1, y, 0.55 + 0.45 * flare)
        defs += d
        body += b
        if flare > 0.05:
            body += (f'<polyline points="{jagged(rnd, x0 + 10, x1 - 10, y, 6 * flare, 14)}" '
                     f'fill="none" stroke="#FFFFFF" stroke-width="1.5" filter="url(#{f_glow})" '
                     f'opacity="{flare:.2f}"/>')
    return doc(width, height, body, defs)


def make(batch):
    # title: 440 x 120 frames centred 86 below the logo's middle; the line runs 24 above
    # the sprite's middle, just under the logo's letters
    for k in range(1, 49):
        batch.add(frame(k, 48, 34, 440, 120, 34, 406, 36, 1), f"titleani/title_elec{k:04d}.png",
                  440, 120)
    # result: 440 x 90 frames centred at (242, 31) of the praise picture: the line runs
    # along the bottom of its letters
    for k in range(1, 74):
        batch.add(frame(k, 73, 48, 440, 90, 10, 392, 56, 2), f"resultani/result_elec{k:04d}.png",
                  440, 90)

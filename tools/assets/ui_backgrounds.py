"""Full-screen pictures: the five board backgrounds, the three screen backgrounds, the
dark backdrops and the screen-change iris.

Backgrounds are 720 x 1280 although the design area is 480 x 800: the game layer may be
scaled to 0.9 and lowered after start, and no edge may ever show."""

import random

import svgkit as S
from svgkit import circle, doc, linear, radial, uid

W, H = 720, 1280

# (top, centre glow, bottom) of each board background.
BOARD_COLOURS = {
    "blue": ("#10245A", "#2B54A8", "#060D26"),
    "brown": ("#3A2414", "#7A4E2A", "#140B05"),
    "green": ("#0C3A30", "#1F7A62", "#04170F"),
    "pupple": ("#2A1652", "#5A3AA0", "#0E0624"),
    "red": ("#4A1222", "#98304C", "#1A050B"),
}


def traces(seed, count=26, opacity=0.06, keep_clear=None):
    """Faint circuit-board traces: straight runs with 45-degree bends ending in pads."""
    rnd = random.Random(seed)
    dirs = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
    out = []
    for _ in range(count):
        x, y = rnd.randrange(0, W, 24), rnd.randrange(0, H, 24)
        if keep_clear and keep_clear(x, y):
            continue
        d = rnd.randrange(0, 8, 2)
        pts = [(x, y)]
        for _ in range(rnd.randint(2, 4)):
            step = rnd.randint(2, 7) * 24
            dx, dy = dirs[d]
            x, y = x + dx * step, y + dy * step
            pts.append((x, y))
            d = (d + rnd.choice((-1, 1))) % 8
        path = " L".join(f"{px} {py}" for px, py in pts)
        out.append(f'<path d="M{path}" fill="none" stroke="#FFFFFF" stroke-width="2" '
                   f'stroke-linejoin="round"/>')
        out.append(circle(pts[0][0], pts[0][1], 4, "none", 'stroke="#FFFFFF" stroke-width="2"'))
        out.append(circle(pts[-1][0], pts[-1][1], 5, "#FFFFFF"))
    return f'<g opacity="{opacity}">{"".join(out)}</g>'


def sparkles(seed, count, area, opacity=0.5):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    out = []
    for _ in range(count):
        r = rnd.uniform(0.8, 2.2)
        out.append(circle(round(rnd.uniform(x0, x1), 1), round(rnd.uniform(y0, y1), 1), round(r, 2),
                          "#FFFFFF", f'opacity="{rnd.uniform(0.2, 1) * opacity:.2f}"'))
    return "".join(out)


def backdrop(top, middle, bottom, seed, glow_y=560):
    g_base, g_mid, g_vig = uid(), uid(), uid()
    d = (linear(g_base, [(0, top), (0.55, top), (1, bottom)])
         + radial(g_mid, [(0, middle, 0.85), (0.55, middle, 0.25), (1, middle, 0)],
                  cx=360, cy=glow_y, r=620, user=True)
         + radial(g_vig, [(0.6, "#000000", 0), (1, "#000000", 0.55)], cx=360, cy=640, r=820,
                  user=True))
    b = (f'<rect width="{W}" height="{H}" fill="url(#{g_base})"/>'
         f'<rect width="{W}" height="{H}" fill="url(#{g_mid})"/>'
         + traces(seed) +
         f'<rect width="{W}" height="{H}" fill="url(#{g_vig})"/>')
    return d, b


def board_background(colours, seed):
    d, b = backdrop(*colours, seed)
    return doc(W, H, b, d)


def title_background():
    d, b = backdrop("#151A4A", "#3A3A9A", "#070A1E", 7, glow_y=420)
    g_sun, g_floor = uid(), uid()
    d += radial(g_sun, [(0, "#FFD86A", 0.38), (0.35, "#FF9F3A", 0.12), (1, "#FF9F3A", 0)],
                cx=360, cy=400, r=360, user=True)
    d += radial(g_floor, [(0, "#4A7BFF", 0.35), (1, "#4A7BFF", 0)], cx=360, cy=1180, r=520,
                user=True)
    rays = []
    for i in range(16):
        rays.append(f'<path d="M360 400 L{360 - 46} -900 L{360 + 46} -900 Z" '
                    f'transform="rotate({i * 22.5} 360 400)"/>')
    b += (f'<g fill="#FFFFFF" opacity="0.035">{"".join(rays)}</g>'
          f'<rect width="{W}" height="{H}" fill="url(#{g_sun})"/>'
          f'<rect width="{W}" height="{H}" fill="url(#{g_floor})"/>'
          + sparkles(3, 90, (0, 0, W, H), 0.45))
    return doc(W, H, b, d)


def package_background():
    d, b = backdrop("#16215A", "#2A3F96", "#070B22", 11, glow_y=640)
    b += sparkles(5, 50, (0, 0, W, H), 0.3)
    return doc(W, H, b, d)


def hud_background():
    """Laid over the board: clear in the middle, soft dark bands behind the top and bottom
    rows of the play screen. Bands, not boxes, so every screen shape looks right."""
    g_top, g_bottom = uid(), uid()
    d = (linear(g_top, [(0, "#050818", 0.88), (0.62, "#050818", 0.7), (1, "#050818", 0)],
                0, 0, 0, 345, user=True)
         + linear(g_bottom, [(0, "#050818", 0), (0.36, "#050818", 0.66), (1, "#050818", 0.9)],
                  0, 840, 0, H, user=True))
    b = (f'<rect x="0" y="0" width="{W}" height="345" fill="url(#{g_top})"/>'
         f'<rect x="0" y="840" width="{W}" height="{H - 840}" fill="url(#{g_bottom})"/>')
    return doc(W, H, b, d)


def flat(color, opacity, size=96):
    return doc(size, size, f'<rect width="{size}" height="{size}" fill="{color}" '
                           f'fill-opacity="{opacity}"/>')


def iris():
    """The screen-change picture: opaque night blue in the middle, so that at 25 times
    it covers the screen, with a golden rim that shows as a small orb when shrunk.

    One gradient from the middle to the rim, with no drawn edge: magnified 25 times, an
    anti-aliased circle edge shows its pixel steps, a gradient stays smooth."""
    g = uid()
    d = radial(g, [(0, "#1C2660"), (0.55, "#0E1440"), (0.6, "#0A0F2C"), (0.66, "#C89A3A"),
                   (0.7, "#FFF1B0"), (0.78, S.GOLD, 0.55), (1, S.GOLD, 0)])
    return doc(96, 96, circle(48, 48, 48, f"url(#{g})"), d)


def make(batch):
    for i, (name, colours) in enumerate(BOARD_COLOURS.items()):
        batch.add(board_background(colours, 100 + i), f"ui/bg_color_{name}.png", W, H)
    batch.add(title_background(), "ui/bg_title_a0001.png", W, H)
    batch.add(package_background(), "ui/bg_package_a0001.png", W, H)
    batch.add(hud_background(), "ui/bg_main_a0001.png", W, H)
    # dark enough that the screen below reads as paused, not as part of the pop-up
    batch.add(flat("#000000", 0.8), "black_back_small.png", 96, 96)
    batch.add(flat("#060818", 0.88), "ui/black_popup_small.png", 96, 96)
    batch.add(iris(), "ui/eff_change_01.png", 96, 96)

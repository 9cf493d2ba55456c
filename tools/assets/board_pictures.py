"""The board's pictures under light/: bodies, sockets, glows, wires, tiles, touch feedback.

Frames are 96 x 96, the size of a cell. The bodies and glows are drawn light and neutral:
the board tints them yellow (reached, lit), red (too many wire ends) or leaves them white."""

import svgkit as S
from svgkit import circle, doc, glow, linear, place, radial, uid
import icons

FRAME = 96

# Socket plates behind the bulbs, one per background colour: (light rim, plate, recess).
SOCKETS = {
    "blue": ("#6F95E8", "#2C4A96", "#14244F"),
    "brown": ("#D09A66", "#7A4E2C", "#3A2414"),
    "green": ("#62D2AE", "#1F7A62", "#0C3A2E"),
    "pupple": ("#B08CF0", "#5A3A9E", "#2A1852"),
    "red": ("#F0869E", "#98304C", "#4A1222"),
}


def power_body(bright):
    """The power source: a rounded energy cell with a lightning bolt. `bright` is the
    neutral white version the board tints yellow once the source has its wire ends."""
    d = ""
    if bright:
        rim = [(0, "#FFFFFF"), (1, "#C9CCD3")]
        core = [(0, "#5B5E66"), (1, "#34363C")]
        bolt, halo = "#FFFFFF", "#FFFFFF"
    else:
        rim = [(0, "#FFD35A"), (0.55, "#FF9F1C"), (1, "#E8630F")]
        core = [(0, "#3A1E0C"), (1, "#1C0E05")]
        bolt, halo = S.YELLOW_LIGHT, "#FFB020"
    g_rim, g_core, f_glow, f_bolt, g_shine = uid(), uid(), uid(), uid(), uid()
    d += linear(g_rim, rim) + radial(g_core, core, r=0.6) + glow(f_glow, 4, halo, 0.6)
    d += glow(f_bolt, 2.2, halo, 0.9)
    d += linear(g_shine, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)])
    b = (f'<g filter="url(#{f_glow})">'
         f'<rect x="12" y="12" width="72" height="72" rx="20" fill="url(#{g_rim})"/></g>'
         f'<rect x="19" y="19" width="58" height="58" rx="15" fill="url(#{g_core})"/>'
         f'<path d="M21 30 Q22 20 32 20 L64 20 Q74 20 75 30 Q48 24 21 30 Z" '
         f'fill="url(#{g_shine})"/>'
         f'<g filter="url(#{f_bolt})">{place(icons.bolt(bolt), 48, 49, 40)}</g>')
    return d, b


def bulb_body(lit):
    """A round glass bulb seen from above. Unlit: a light rim round a dark face, so white
    digits read on it. Lit: a bright face with a hot white core."""
    d = ""
    g_rim, g_face, g_shine, f_glow = uid(), uid(), uid(), uid()
    if lit:
        d += linear(g_rim, [(0, "#FFFFFF"), (1, "#D8D8D8")])
        d += radial(g_face, [(0, "#FFFFFF"), (0.45, "#F4F4F4"), (1, "#A8A8A8")], r=0.55)
        d += glow(f_glow, 6, "#FFFFFF", 0.75)
        face = "url(#" + g_face + ")"
    else:
        d += linear(g_rim, [(0, "#F4F6FA"), (1, "#A9B0BE")])
        d += radial(g_face, [(0, "#5A6275"), (1, "#2C3242")], cy=0.4, r=0.65)
        d += glow(f_glow, 2, "#000000", 0.35)
        face = "url(#" + g_face + ")"
    d += linear(g_shine, [(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)])
    b = (f'<g filter="url(#{f_glow})">{circle(48, 48, 31, "url(#" + g_rim + ")")}</g>'
         f'{circle(48, 48, 25, face)}'
         f'<path d="M30 38 A20 20 0 0 1 52 26 A24 24 0 0 0 33 44 Z" fill="url(#{g_shine})"/>')
    if lit:
        g_core = uid()
        d += radial(g_core, [(0, "#FFFFFF", 1), (1, "#FFFFFF", 0)])
        b += circle(48, 48, 18, f"url(#{g_core})")
    return d, b


def strip(frames):
    """Three 96 x 96 frames side by side at x = 0, 96, 192."""
    defs, body = "", ""
    for i, (d, b) in enumerate(frames):
        defs += d
        body += f'<g transform="translate({i * FRAME},0)">{b}</g>'
    return doc(FRAME * len(frames), FRAME, body, defs)


def socket(colors):
    rim, plate, recess = colors
    g_plate, g_rec, f_sh = uid(), uid(), uid()
    d = (linear(g_plate, [(0, rim), (0.5, plate), (1, recess)])
         + radial(g_rec, [(0, plate), (1, recess)], r=0.6)
         + S.shadow(f_sh, dy=2, std=2.5, opacity=0.5))
    connectors = "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" fill="{rim}" opacity="0.9"/>'
        for x, y, w, h in ((4, 43, 10, 10), (82, 43, 10, 10), (43, 4, 10, 10), (43, 82, 10, 10)))
    b = (f'<g filter="url(#{f_sh})">{connectors}{circle(48, 48, 39, "url(#" + g_plate + ")")}</g>'
         f'{circle(48, 48, 34, "url(#" + g_rec + ")")}'
         + circle(48, 48, 38.2, "none",
                  f'stroke="{rim}" stroke-opacity="0.55" stroke-width="1.5"'))
    return doc(FRAME, FRAME, b, d)


def glow_disc(size, stops):
    g = uid()
    return doc(size, size, circle(size / 2, size / 2, size / 2, f"url(#{g})"),
               radial(g, stops))


def wire_frames(core, edge, halo, halo_opacity, double, width=288):
    """Wires lie horizontally and are stretched along x, so every column is the same."""
    d, b = "", ""
    for i in range(width // FRAME):
        two = double[i]
        ys = (40, 56) if two else (48,)
        thick = 6 if two else 8
        for y in ys:
            gl, gc = uid(), uid()
            d += linear(gl, [(0, halo, 0), (0.5, halo, halo_opacity), (1, halo, 0)])
            d += linear(gc, [(0, edge), (0.5, core), (1, edge)])
            span = thick + 14
            b += (f'<rect x="{i * FRAME}" y="{y - span / 2}" width="{FRAME}" height="{span}" '
                  f'fill="url(#{gl})"/>'
                  f'<rect x="{i * FRAME}" y="{y - thick / 2}" width="{FRAME}" height="{thick}" '
                  f'fill="url(#{gc})"/>')
    return doc(width, FRAME, b, d)


def preview_wire():
    gl, gc = uid(), uid()
    d = (linear(gl, [(0, "#5FB8FF", 0), (0.5, "#5FB8FF", 0.75), (1, "#5FB8FF", 0)])
         + linear(gc, [(0, "#9FE6FF"), (0.5, "#FFFFFF"), (1, "#9FE6FF")]))
    b = (f'<rect x="0" y="0" width="96" height="40" fill="url(#{gl})"/>'
         f'<rect x="0" y="15" width="96" height="10" fill="url(#{gc})"/>')
    return doc(96, 40, b, d)


def tile(alpha):
    b = (f'<rect x="3" y="3" width="90" height="90" rx="12" fill="#FFFFFF" fill-opacity="{alpha}"/>'
         f'<rect x="3.5" y="3.5" width="89" height="89" rx="11.5" fill="none" stroke="#FFFFFF" '
         f'stroke-opacity="{alpha * 0.9}" stroke-width="1"/>')
    return doc(96, 96, b)


def finger_ring():
    f = uid()
    ring = circle(36, 36, 28, "none", 'stroke="#FFFFFF" stroke-width="4"')
    b = f'<g filter="url(#{f})">{ring}</g>'
    b += circle(36, 36, 22, "#8FD4FF", 'fill-opacity="0.18"')
    return doc(72, 72, b, glow(f, 3, "#5FB8FF", 1))


def spark(size, glint):
    g, f = uid(), uid()
    c = size / 2
    d = radial(g, [(0, "#FFFFFF", 1), (0.25, "#FFFFFF", 0.85), (0.6, "#FFF4C8", 0.25),
                   (1, "#FFF4C8", 0)])
    b = circle(c, c, c, f"url(#{g})")
    if glint:
        d += S.blur(f, 0.6)
        arm = size * 0.48
        b += (f'<g filter="url(#{f})" fill="#FFFFFF">'
              f'<path d="M{c} {c - arm} L{c + 1.6} {c} L{c} {c + arm} L{c - 1.6} {c} Z"/>'
              f'<path d="M{c - arm} {c} L{c} {c + 1.6} L{c + arm} {c} L{c} {c - 1.6} Z"/></g>')
    return doc(size, size, b, d)


def make(batch):
    unlit, lit = bulb_body(False), bulb_body(True)
    batch.add(strip([power_body(False), power_body(False), power_body(True)]),
              "light/light.png", 288, 96)
    batch.add(strip([unlit, unlit, lit]), "light/light3.png", 288, 96)
    for name, colors in SOCKETS.items():
        batch.add(socket(colors), f"light/bulb_off_{name}.png", 96, 96)
    batch.add(glow_disc(120, [(0, "#FFF6D0", 0.10), (0.42, "#FFF1B8", 0.22),
                              (0.55, "#FFEFA8", 0.5), (0.72, "#FFE79A", 0.2),
                              (1, "#FFE79A", 0)]), "light/bulb_on_glow_a.png", 120, 120)
    batch.add(glow_disc(224, [(0, "#FFFFFF", 0.0), (0.26, "#FFFFFF", 0.08),
                              (0.36, "#FFFFFF", 0.5), (0.55, "#FFFFFF", 0.22),
                              (1, "#FFFFFF", 0)]), "light/bulb_on_glow_c.png", 224, 224)
    batch.add(wire_frames("#FFF6C4", "#FFB31F", "#FFC83A", 0.45, (False, False, True)),
              "light/line.png", 288, 96)
    batch.add(wire_frames("#E6FFF2", "#22E08A", "#4DFFB0", 0.55, (False, True, True)),
              "light/linehint.png", 288, 96)
    batch.add(preview_wire(), "light/line_one_on.png", 96, 40)
    batch.add(tile(0.075), "light/tile_a.png", 96, 96)
    batch.add(tile(0.035), "light/tile_b.png", 96, 96)
    batch.add(glow_disc(6, [(0, "#FFF7D6", 1), (0.6, "#FFE47E", 0.95), (1, "#FFE47E", 0)]),
              "light/dotline_one.png", 6, 6)
    batch.add(finger_ring(), "light/eff_finger_circle.png", 72, 72)
    batch.add(spark(32, False), "light/fire.png", 32, 32)
    batch.add(spark(32, True), "Particles/spark.png", 32, 32)

"""Buttons: each a normal picture (0001) and a pressed one (0002) of the same size.

Pressed pictures sit 2 px lower with a darker face and a shorter shadow, so a press reads
as the button going down. Round buttons keep a few pixels of margin for their shadow."""

import icons
import svgkit as S
from svgkit import circle, doc, linear, place, text, uid

# Faces: (gradient stops top to bottom, rim colour, rim opacity)
FACES = {
    "glass": ([(0, "#FFFFFF", 0.26), (1, "#FFFFFF", 0.09)], "#FFFFFF", 0.45),
    "gold": ([(0, "#FFE98F"), (0.5, "#FFC531"), (1, "#F5900F")], "#FFF4C4", 0.9),
    "slate": ([(0, "#5F6E9C"), (1, "#323D68")], "#A9B6E0", 0.6),
    "green": ([(0, "#5FE6A0"), (0.5, "#2CC276"), (1, "#168A52")], "#C8FFE0", 0.8),
}


def _face(kind, pressed):
    stops, rim, rim_opacity = FACES[kind]
    g, f = uid(), uid()
    defs = linear(g, stops) + S.shadow(f, dy=1 if pressed else 3, std=2 if pressed else 3,
                                       opacity=0.5)
    return defs, f"url(#{g})", rim, rim_opacity, f


def round_button(size, kind, icon, pressed, icon_size=None, radius=None):
    """A round button of `size` pixels whose face has radius size / 2 - 5, or `radius`: a
    smaller face in the same picture keeps the touch area and the caption place."""
    defs, fill, rim, rim_opacity, f = _face(kind, pressed)
    c, r = size / 2, radius or size / 2 - 5
    cy = c - 1 + (2 if pressed else 0)
    g_hi = uid()
    defs += linear(g_hi, [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])
    body = (f'<g filter="url(#{f})">{circle(c, cy, r, fill)}</g>'
            + circle(c, cy, r - 0.75, "none",
                     f'stroke="{rim}" stroke-opacity="{rim_opacity}" stroke-width="1.5"')
            + f'<ellipse cx="{c}" cy="{cy - r * 0.52}" rx="{r * 0.62}" ry="{r * 0.34}" '
              f'fill="url(#{g_hi})"/>')
    if pressed:
        body += circle(c, cy, r, "#000000", 'fill-opacity="0.22"')
    body += place(icon, c, cy, icon_size or r * 1.05)
    return doc(size, size, body, defs)


def pill_button(width, height, kind, content, pressed, radius=None):
    """A rounded bar; `content(cx, cy)` draws what sits on it."""
    defs, fill, rim, rim_opacity, f = _face(kind, pressed)
    m = 5
    w, h = width - 2 * m, height - 2 * m - 2
    x, y = m, m - 1 + (2 if pressed else 0)
    r = radius if radius is not None else h / 2
    g_hi, clip = uid(), uid()
    defs += (linear(g_hi, [(0, "#FFFFFF", 0.4), (1, "#FFFFFF", 0)])
             + f'<clipPath id="{clip}">{S.rrect(x + 3, y + 3, w - 6, h - 6, r - 3, "#000")}'
               f'</clipPath>')
    # the gloss is cut to the face, so it never shows past the rounded ends
    body = (f'<g filter="url(#{f})">{S.rrect(x, y, w, h, r, fill)}</g>'
            + S.rrect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, r - 0.75, "none",
                      f'stroke="{rim}" stroke-opacity="{rim_opacity}" stroke-width="1.5"')
            + f'<g clip-path="url(#{clip})">'
            + S.rrect(x + 6, y + 3, w - 12, h * 0.42, min(r, h * 0.21), f"url(#{g_hi})")
            + "</g>")
    if pressed:
        body += S.rrect(x, y, w, h, r, "#000000", 'fill-opacity="0.2"')
    body += content(width / 2, y + h / 2)
    return doc(width, height, body, defs)


def caption(word, size, fill=S.INK, icon=None):
    """Ink text on a bright button, optionally with an icon before it."""
    def draw(cx, cy):
        out = ""
        shift = 0
        if icon:
            shift = size * 0.45
            out += place(icon(fill), cx - size * 0.55 - len(word) * size * 0.34, cy, size * 0.9)
        return out + text(cx + shift, cy + size * 0.36, word, size, fill, S.MEDIUM, bold=1.6,
                          spacing=2)
    return draw


def hint_button(pressed):
    size = 84
    svg = round_button(size, "gold", "", pressed)
    # the bulb sits high and a dark tag carries the coin and price the HUD lays on it
    cy = size / 2 - 1 + (2 if pressed else 0)
    extra = (place(icons.bulb(S.INK, "#FFF4C4"), size / 2, cy - 9, 34)
             + S.rrect(size / 2 - 19, cy + 12, 38, 17, 8.5, S.INK, 'fill-opacity="0.78"'))
    return svg.replace("</svg>", extra + "</svg>")


def play_glow():
    f = uid()
    body = (f'<g filter="url(#{f})">'
            + S.rrect(18, 19, 214, 88, 44, "none",
                      f'stroke="{S.YELLOW_LIGHT}" stroke-width="6" stroke-opacity="0.95"')
            + "</g>")
    return doc(250, 126, body, S.blur(f, 6, 0.2))


def next_glow():
    f1, f2 = uid(), uid()
    words = text(160, 39, "TAP TO CONTINUE", 22, "#FFF3C4", S.MEDIUM, spacing=4)
    body = (f'<g filter="url(#{f1})">{words.replace("#FFF3C4", S.YELLOW)}</g>'
            f'<g filter="url(#{f2})">{words}</g>')
    return doc(320, 60, body, S.blur(f1, 5, 0.3) + S.blur(f2, 0.4, 0.1))


def make(batch):
    white = "#FFFFFF"
    rounds = {
        "btn_back_b": (84, "glass", icons.arrow_left(white), 36),
        "btn_reset": (84, "glass", icons.reset(white), 38),
        "btn_cancel": (84, "glass", icons.undo(white), 38),
        "btn_menu": (60, "glass", icons.menu(white), 26),
        # redo is a small face tucked between undo and hint, clear of both faces and captions
        "btn_redo": (52, "glass", icons.redo(white), 22, 20),
        # the title's small buttons sit 160 from the middle and the pop-ups' cancel 280 below
        # it: smaller faces keep them whole on narrow phones and on 4:3 tablets, and leave
        # the title's captions clear of the faces
        "btn_title_b": (96, "glass", "", 1, 37),
        "btn_popup_c": (84, "slate", icons.close(white), 24, 29),
        # the result screen's Replay: small, so it fits beside "tap to continue"
        "btn_replay": (60, "glass", icons.reset(white), 26, 24),
    }
    for name, (size, kind, icon, icon_size, *radius) in rounds.items():
        for n, pressed in (("0001", False), ("0002", True)):
            batch.add(round_button(size, kind, icon, pressed, icon_size, *radius),
                      f"ui/{name}{n}.png", size, size)
    pills = {
        "btn_title_play": (220, 96, "gold", caption("PLAY", 34, icon=icons.play)),
        "btn_popup_a": (176, 68, "slate", lambda cx, cy: ""),
        "btn_popup_b": (176, 68, "green", lambda cx, cy: ""),
        "btn_ok": (210, 76, "gold", caption("OK", 30)),
        "btn_nex": (210, 76, "gold", caption("NEXT", 30)),
    }
    for name, (w, h, kind, content) in pills.items():
        for n, pressed in (("0001", False), ("0002", True)):
            batch.add(pill_button(w, h, kind, content, pressed), f"ui/{name}{n}.png", w, h)
    for n, pressed in (("0001", False), ("0002", True)):
        batch.add(hint_button(pressed), f"ui/btn_hint{n}.png", 84, 84)
    batch.add(play_glow(), "ui/btn_title_play_glow0001.png", 250, 126)
    batch.add(next_glow(), "ui/btn_next_glow.png", 320, 60)

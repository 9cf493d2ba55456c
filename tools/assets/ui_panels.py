"""Panels and slots: the question-box board, the pop-up rows, the package and stage slots,
the gift panel.

Slot pictures keep transparent margins: the stage grid puts rows only 2 px further apart
than the slot height, and package rows overlap by 20 px, so the visible plate is smaller."""

import icons
import svgkit as S
from svgkit import circle, doc, linear, place, radial, uid

# Pop-up rows: accent colour, face tint and what sits at the row's right end.
ROWS = {
    "yellow": (S.YELLOW, "#4A3A10", "dot_on"),
    "gray": ("#7D859A", "#262A38", "dot_off"),
    "red": ("#ED4C5C", "#4A1420", "chevron"),
    "white": ("#FFFFFF", "#2C3560", "chevron"),
}


def glass_plate(x, y, w, h, r, accent, face, pressed, border=2.0, glow_opacity=0.45):
    """A dark glass plate with a coloured border and a soft outer glow in that colour."""
    g_face, g_hi, f_glow = uid(), uid(), uid()
    d = (linear(g_face, [(0, face), (1, "#0D1230")])
         + linear(g_hi, [(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)])
         + S.glow(f_glow, 5, accent, glow_opacity, 0.3))
    dy = 2 if pressed else 0
    b = (f'<g filter="url(#{f_glow})">{S.rrect(x, y + dy, w, h, r, "url(#" + g_face + ")")}</g>'
         + S.rrect(x + 3, y + dy + 3, w - 6, h * 0.45, max(0, r - 3), f"url(#{g_hi})")
         + S.rrect(x + border / 2, y + dy + border / 2, w - border, h - border, r - border / 2,
                   "none", f'stroke="{accent}" stroke-width="{border}" stroke-opacity="0.9"'))
    if pressed:
        b += S.rrect(x, y + dy, w, h, r, "#000000", 'fill-opacity="0.25"')
    return d, b


def popup_row(kind, pressed):
    """A pop-up row 368 x 72; the icon lands at x - 140 and the label at x + 40."""
    accent, face, end = ROWS[kind]
    w, h = 368, 72
    d, b = glass_plate(4, 3, 360, 62, 24, accent, face, pressed)
    dy = 2 if pressed else 0
    cy = 34 + dy
    if kind != "red":  # the sign-in rows carry no icon
        g_well = uid()
        d += radial(g_well, [(0, accent, 0.38), (1, accent, 0.12)])
        b += circle(44, cy, 25, f"url(#{g_well})") + circle(
            44, cy, 25, "none", f'stroke="{accent}" stroke-opacity="0.5" stroke-width="1.5"')
    if end == "dot_on":
        f = uid()
        d += S.glow(f, 3, accent, 0.9)
        b += f'<g filter="url(#{f})">{circle(334, cy, 7, accent)}</g>'
    elif end == "dot_off":
        b += circle(334, cy, 6.5, "none", f'stroke="{accent}" stroke-width="2.5"')
    else:
        b += place(icons.chevron_right(accent, 12), 334, cy, 22)
    return doc(w, h, b, d)


def question_board():
    """The question box's board, 420 x 560, with a glowing rim and a header line."""
    w, h = 432, 572
    d, b = glass_plate(6, 6, 420, 560, 34, "#6F8CFF", "#222C64", False, 2.5, 0.5)
    g_line = uid()
    d += linear(g_line, [(0, S.YELLOW, 0), (0.5, S.YELLOW, 0.9), (1, S.YELLOW, 0)], 0, 0, 1, 0)
    b += S.rrect(66, 100, 300, 3, 1.5, f"url(#{g_line})")
    return doc(w, h, b, d)


def stage_slot(kind, pressed):
    """Stage slots, 96 x 118, with a 90 x 102 plate in the middle.

    The grid steps its rows by the slot height plus 2 and its content is 1810 high: at 118
    the fifteen rows fill it, where shorter slots leave an empty band under the last row.
    The plates keep 18 px apart both ways."""
    w, h = 96, 118
    x, y, pw, ph = 3, 8, 90, 102
    if kind == "open":
        d, b = glass_plate(x, y, pw, ph, 18, "#5FD0FF", "#1E3A7A", pressed, 2.5, 0.6)
    elif kind == "cleared":
        d, b = glass_plate(x, y, pw, ph, 18, S.YELLOW, "#5A4210", pressed, 2.5, 0.55)
        # The grid lays the stage's stars (small pictures of their own) low in the plate,
        # below the number the code centres 7 px above the middle (y = 52): that band stays
        # plain.
    else:  # locked cover
        d, b = glass_plate(x, y, pw, ph, 18, "#5A6178", "#1A1E2E", False, 1.5, 0.0)
        b += S.rrect(x, y, pw, ph, 18, "#000000", 'fill-opacity="0.25"')
    return doc(w, h, b, d)


def package_slot(kind, pressed):
    """Package slots, 420 x 125, with a 408 x 94 plate: the list rows are 105 apart."""
    w, h = 420, 125
    accent, face = {"open": ("#5FD0FF", "#1E3A7A"), "complete": (S.YELLOW, "#4E3A0E"),
                    "locked": ("#4A5068", "#161A28")}[kind]
    d, b = glass_plate(6, 15, 408, 94, 26, accent, face, pressed, 2.5,
                       0.0 if kind == "locked" else 0.5)
    dy = 2 if pressed else 0
    # the name starts 33 px inside the plate, so the accent is only a bar at the left edge
    bar = accent if kind != "locked" else "#3A3F55"
    b += S.rrect(14, 41 + dy, 5, 42, 2.5, bar, 'fill-opacity="0.9"')
    if kind == "locked":
        b += S.rrect(6, 15, 408, 94, 26, "#000000", 'fill-opacity="0.3"')
    return doc(w, h, b, d)


def count_badge():
    """Behind a package's "12/60": a pill with a star; the count sits 20 right of its middle."""
    w, h = 130, 48
    d, b = glass_plate(3, 4, 124, 40, 20, S.YELLOW, "#3A2E10", False, 1.5, 0.3)
    g = uid()
    d += linear(g, [(0, "#FFF09A"), (1, "#F5A020")])
    b += place(icons.star(f"url(#{g})"), 26, 24, 24)
    return doc(w, h, b, d)


def gift_panel():
    """440 x 150: the label at the left, the gift box in the round well at the right."""
    w, h = 452, 162
    d, b = glass_plate(6, 6, 440, 150, 34, S.YELLOW, "#3A2A66", False, 2.5, 0.6)
    g = uid()
    d += radial(g, [(0, "#FFE27A", 0.5), (1, "#FFE27A", 0.05)])
    b += circle(6 + 220 + 165, 81, 58, f"url(#{g})")
    return doc(w, h, b, d)


def make(batch):
    for kind in ROWS:
        for n, pressed in (("0001", False), ("0002", True)):
            batch.add(popup_row(kind, pressed), f"ui/slot_popup_{kind}{n}.png", 368, 72)
    batch.add(question_board(), "ui/board_popup_pause0001.png", 432, 572)
    for name, kind in (("slot_stage_a", "open"), ("slot_stage_h", "cleared")):
        for n, pressed in (("0001", False), ("0002", True)):
            batch.add(stage_slot(kind, pressed), f"ui/{name}{n}.png", 96, 118)
    batch.add(stage_slot("locked", False), "ui/slot_stage_b0001.png", 96, 118)
    for name, kind in (("slot_package_a", "open"), ("slot_package_h", "complete")):
        for n, pressed in (("0001", False), ("0002", True)):
            batch.add(package_slot(kind, pressed), f"ui/{name}{n}.png", 420, 125)
    batch.add(package_slot("locked", False), "ui/slot_package_e0001.png", 420, 125)
    batch.add(count_badge(), "ui/slot_package_g0001.png", 130, 48)
    batch.add(gift_panel(), "ui/giftget_back.png", 452, 162)

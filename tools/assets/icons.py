"""Flat icon shapes, each drawn in a 100 x 100 box in one paint.

Buttons, slots and stand-alone icon pictures all place these with svgkit.place, so an icon
looks the same wherever it appears."""

import math


def _polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx=50, cy=52, outer=46, inner=20, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        pts.append(_polar(cx, cy, r, -90 + i * 180 / points))
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)


def star(fill, round_=6, extra=""):
    return (f'<polygon points="{star_points()}" fill="{fill}" stroke="{fill}" '
            f'stroke-width="{round_}" stroke-linejoin="round" {extra}/>')


BOLT_PATH = "M60 3 L17 57 L45 57 L36 97 L83 39 L55 39 L66 3 Z"


def bolt(fill, extra=""):
    return (f'<path d="{BOLT_PATH}" fill="{fill}" stroke="{fill}" stroke-width="3" '
            f'stroke-linejoin="round" {extra}/>')


def arrow_left(fill):
    return (f'<path d="M62 18 L30 50 L62 82" fill="none" stroke="{fill}" stroke-width="13" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def chevron_right(fill, width=10):
    return (f'<path d="M38 20 L68 50 L38 80" fill="none" stroke="{fill}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def reset(fill):
    # three quarters of a circle with an arrow head: start again
    return (f'<path d="M74 30 A32 32 0 1 0 82 55" fill="none" stroke="{fill}" '
            f'stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M61 14 L84 17 L79 40 Z" fill="{fill}" stroke="{fill}" '
            f'stroke-width="5" stroke-linejoin="round"/>')


def undo(fill):
    # a hooked arrow pointing back
    return (f'<path d="M34 38 L66 38 A22 22 0 0 1 66 82 L44 82" fill="none" stroke="{fill}" '
            f'stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M40 20 L18 38 L40 56 Z" fill="{fill}" stroke="{fill}" '
            f'stroke-width="6" stroke-linejoin="round"/>')


def redo(fill):
    # the undo arrow turned to point forward
    return f'<g transform="translate(100,0) scale(-1,1)">{undo(fill)}</g>'


def bulb(fill, cut=None):
    """A light bulb; `cut` paints the shine and the thread of its base in another colour."""
    line = cut or "none"
    return (f'<path d="M50 6 C28 6 15 23 15 41 C15 55 24 62 30 71 L70 71 C76 62 85 55 85 41 '
            f'C85 23 72 6 50 6 Z" fill="{fill}"/>'
            f'<rect x="31" y="75" width="38" height="9" rx="4.5" fill="{fill}"/>'
            f'<rect x="37" y="87" width="26" height="9" rx="4.5" fill="{fill}"/>'
            f'<path d="M30 40 A21 21 0 0 1 48 20" fill="none" stroke="{line}" stroke-width="7" '
            f'stroke-linecap="round"/>')


def menu(fill):
    return "".join(f'<rect x="18" y="{y}" width="64" height="11" rx="5.5" fill="{fill}"/>'
                   for y in (24, 44.5, 65))


def gear(fill, hole="none"):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        deg = i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8)
        r = 45 if (i % 4) in (1, 2) else 35
        pts.append(_polar(50, 50, r, deg))
    poly = " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)
    return (f'<polygon points="{poly}" fill="{fill}" stroke="{fill}" stroke-width="4" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="50" cy="50" r="15" fill="{hole}"/>')


def gamepad(fill, holes):
    return (f'<path d="M28 28 L72 28 C86 28 94 40 96 56 C98 72 92 82 82 82 C74 82 70 72 64 68 '
            f'L36 68 C30 72 26 82 18 82 C8 82 2 72 4 56 C6 40 14 28 28 28 Z" fill="{fill}"/>'
            f'<rect x="19" y="45" width="24" height="8" rx="2" fill="{holes}"/>'
            f'<rect x="27" y="37" width="8" height="24" rx="2" fill="{holes}"/>'
            f'<circle cx="68" cy="42" r="5.5" fill="{holes}"/>'
            f'<circle cx="79" cy="53" r="5.5" fill="{holes}"/>'
            f'<circle cx="68" cy="60" r="5.5" fill="{holes}"/>'
            f'<circle cx="57" cy="53" r="5.5" fill="{holes}"/>')


def support(fill, mark):
    # a speech bubble with a question mark: ask us
    return (f'<path d="M50 10 C74 10 92 25 92 46 C92 67 74 82 50 82 C44 82 39 81 34 79 '
            f'L14 90 L19 71 C11 64 8 55 8 46 C8 25 26 10 50 10 Z" fill="{fill}"/>'
            f'<path d="M39 37 C39 29 45 25 51 25 C58 25 63 30 63 36 C63 45 51 45 51 54" '
            f'fill="none" stroke="{mark}" stroke-width="8" stroke-linecap="round"/>'
            f'<circle cx="51" cy="66" r="5" fill="{mark}"/>')


def speaker(fill):
    return (f'<path d="M12 38 L30 38 L52 18 L52 82 L30 62 L12 62 Z" fill="{fill}" '
            f'stroke="{fill}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M64 36 A18 18 0 0 1 64 64" fill="none" stroke="{fill}" stroke-width="7" '
            f'stroke-linecap="round"/>'
            f'<path d="M73 24 A32 32 0 0 1 73 76" fill="none" stroke="{fill}" stroke-width="7" '
            f'stroke-linecap="round"/>')


def bell(fill):
    return (f'<path d="M50 10 C62 10 72 19 72 34 L72 54 L84 70 L16 70 L28 54 L28 34 '
            f'C28 19 38 10 50 10 Z" fill="{fill}" stroke="{fill}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M40 77 A10 10 0 0 0 60 77 Z" fill="{fill}"/>'
            f'<circle cx="50" cy="8" r="5" fill="{fill}"/>')


def trophy(fill, hole="none"):
    return (f'<path d="M26 10 L74 10 L74 36 C74 52 63 62 50 62 C37 62 26 52 26 36 Z" '
            f'fill="{fill}"/>'
            f'<path d="M26 18 L12 18 C12 34 18 42 29 44 M74 18 L88 18 C88 34 82 42 71 44" '
            f'fill="none" stroke="{fill}" stroke-width="7" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<rect x="44" y="60" width="12" height="16" fill="{fill}"/>'
            f'<rect x="30" y="76" width="40" height="12" rx="4" fill="{fill}"/>'
            f'<polygon points="{star_points(50, 34, 13, 5.6)}" fill="{hole}"/>')


def lock(body, shackle=None, hole="none"):
    shackle = shackle or body
    return (f'<path d="M30 46 L30 32 A20 20 0 0 1 70 32 L70 46" fill="none" stroke="{shackle}" '
            f'stroke-width="11" stroke-linecap="round"/>'
            f'<rect x="17" y="42" width="66" height="52" rx="12" fill="{body}"/>'
            f'<circle cx="50" cy="63" r="7" fill="{hole}"/>'
            f'<rect x="46.5" y="64" width="7" height="15" rx="3.5" fill="{hole}"/>')


def envelope(fill, fold):
    return (f'<rect x="8" y="20" width="84" height="60" rx="10" fill="{fill}"/>'
            f'<path d="M14 28 L50 56 L86 28" fill="none" stroke="{fold}" stroke-width="6" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def close(fill):
    return (f'<path d="M26 26 L74 74 M74 26 L26 74" fill="none" stroke="{fill}" '
            f'stroke-width="13" stroke-linecap="round"/>')


def play(fill):
    return (f'<path d="M30 16 L84 50 L30 84 Z" fill="{fill}" stroke="{fill}" stroke-width="10" '
            f'stroke-linejoin="round"/>')


def crown(fill, gems="none"):
    return (f'<path d="M10 30 L30 52 L50 18 L70 52 L90 30 L82 80 L18 80 Z" fill="{fill}" '
            f'stroke="{fill}" stroke-width="6" stroke-linejoin="round"/>'
            f'<circle cx="10" cy="28" r="7" fill="{fill}"/>'
            f'<circle cx="50" cy="14" r="7" fill="{fill}"/>'
            f'<circle cx="90" cy="28" r="7" fill="{fill}"/>'
            f'<circle cx="34" cy="66" r="5" fill="{gems}"/>'
            f'<circle cx="50" cy="66" r="5" fill="{gems}"/>'
            f'<circle cx="66" cy="66" r="5" fill="{gems}"/>')

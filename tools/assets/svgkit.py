"""Small helpers that write SVG markup: documents, gradients, filters, text.

Every picture of the game is an SVG document built from these pieces, so the palette and
the soft-glow recipe live in one place."""

import itertools

# The game's palette. Yellow and red are the tints the code gives bulbs.
YELLOW = "#FFCA26"
YELLOW_LIGHT = "#FFE47E"
GOLD = "#F5A623"
ORANGE = "#FF8A1F"
RED = "#FF3158"
CYAN = "#3FE3FF"
TEAL = "#19C6C9"
GREEN = "#34D27F"
GREEN_DARK = "#16935A"
INK = "#101736"  # dark text on bright buttons
NAVY = "#0B1029"
PANEL_TOP = "#26305E"
PANEL_BOTTOM = "#151B3C"
WHITE = "#FFFFFF"

MEDIUM = "Poppins Medium"
REGULAR = "Poppins"

_ids = itertools.count(1)


def uid(prefix="d"):
    """A fresh id, so pieces from different helpers never clash in one document."""
    return f"{prefix}{next(_ids)}"


def doc(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


def _stops(stops):
    out = []
    for stop in stops:
        offset, color = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(f'<stop offset="{offset}" stop-color="{color}" stop-opacity="{opacity}"/>')
    return "".join(out)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>'
            f"{_stops(stops)}</linearGradient>")


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = ""
    if fx is not None:
        focus = f' fx="{fx}" fy="{fy}"'
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}{units}>'
            f"{_stops(stops)}</radialGradient>")


def _filter_head(fid, m):
    # filters work in sRGB: librsvg's default linearRGB loses the dark shades to 8-bit bands
    return (f'<filter id="{fid}" color-interpolation-filters="sRGB" x="-{m}" y="-{m}" '
            f'width="{1 + 2 * m}" height="{1 + 2 * m}">')


def blur(fid, std, margin=0.5):
    return (_filter_head(fid, margin) +
            f'<feGaussianBlur stdDeviation="{std}"/></filter>')


def glow(fid, std, color, opacity=1.0, margin=0.6):
    """The shape itself over a blurred copy of it in `color`: the soft glow of lit things."""
    return (_filter_head(fid, margin) +
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{std}" result="b"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="b" operator="in" result="g"/>'
            f'<feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge>'
            f"</filter>")


def shadow(fid, dy=3, std=3, opacity=0.45, margin=0.3):
    """A soft drop shadow under the shape, for buttons and panels."""
    return (_filter_head(fid, margin) +
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{std}"/>'
            f'<feOffset dy="{dy}" result="o"/>'
            f'<feFlood flood-color="#000" flood-opacity="{opacity}"/>'
            f'<feComposite in2="o" operator="in" result="s"/>'
            f'<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge>'
            f"</filter>")


def text(x, y, s, size, fill=WHITE, family=MEDIUM, anchor="middle", bold=0.0,
         spacing=0, extra=""):
    """One line of text whose baseline is at y. `bold` strokes the glyphs in their own
    paint to thicken Poppins Medium into a display weight."""
    stroke = ""
    if bold:
        stroke = (f' stroke="{fill}" stroke-width="{bold}" stroke-linejoin="round" '
                  f'paint-order="stroke"')
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
            f'text-anchor="{anchor}" letter-spacing="{spacing}" fill="{fill}"{stroke} '
            f"{extra}>{s}</text>")


def rrect(x, y, w, h, r, fill, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" '
            f'{extra}/>')


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>'


def filtered(fid, body):
    """`body` drawn through filter `fid`."""
    return f'<g filter="url(#{fid})">{body}</g>'


def group(body, extra=""):
    return f"<g {extra}>{body}</g>"


def place(body, cx, cy, size, box=100):
    """Draws `body`, made in a box x box square, centred on (cx, cy) at `size` pixels."""
    k = size / box
    return (f'<g transform="translate({cx - size / 2:.3f},{cy - size / 2:.3f}) '
            f'scale({k:.5f})">{body}</g>')

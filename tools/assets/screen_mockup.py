"""A canvas in the game's design coordinates that draws finished asset files.

Mock-ups place the pictures the way the screens do (positions in design units, y upward,
tints multiplied in), so the contact sheet shows the look in use, not just the parts."""

import os
import struct

import svgkit as S
from common import ASSETS, font_env, run

SW, SH = 480, 800  # the design resolution


def png_size(name):
    with open(os.path.join(ASSETS, name), "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


class Screen:
    """Collects pictures and labels in the game's coordinates (origin bottom left)."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.tints = {}

    def _tint(self, rgb):
        if rgb is None or tuple(rgb) == (255, 255, 255):
            return ""
        key = tuple(rgb)
        if key not in self.tints:
            fid = S.uid("t")
            r, g, b = (c / 255 for c in rgb)
            self.defs.append(
                f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix '
                f'type="matrix" values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>')
            self.tints[key] = fid
        return f' filter="url(#{self.tints[key]})"'

    def image(self, name, x, y, scale=1.0, sx=None, tint=None, rotate=0, opacity=1.0,
              frame=None):
        """Draws picture `name` (or its frame (fx, fy, fw, fh)) centred on (x, y)."""
        iw, ih = png_size(name)
        fx, fy, fw, fh = frame or (0, 0, iw, ih)
        sx = scale if sx is None else sx
        pic = (f'<svg x="{-fw / 2}" y="{-fh / 2}" width="{fw}" height="{fh}" '
               f'viewBox="{fx} {fy} {fw} {fh}"><image href="{name}" width="{iw}" '
               f'height="{ih}"/></svg>')
        self.body.append(
            f'<g transform="translate({x},{SH - y}) rotate({rotate}) scale({sx},{scale})" '
            f'opacity="{opacity}"{self._tint(tint)}>{pic}</g>')

    def label(self, s, x, y, size, family=S.REGULAR, fill="#FFFFFF", anchor="middle",
              shadow=False):
        """Text centred vertically on y; a line break makes several lines."""
        lines = s.split("\n")
        step = size * 1.25
        top = y + step * (len(lines) - 1) / 2
        for i, line in enumerate(lines):
            baseline = SH - (top - i * step) + size * 0.36
            if shadow:
                self.body.append(S.text(x + 2, baseline + 2, line, size, "#000000", family,
                                        anchor, extra='fill-opacity="0.33"'))
            self.body.append(S.text(x, baseline, line, size, fill, family, anchor))

    def begin_clip(self, x, y, w, h):
        """Everything until end_clip is cut to the rectangle (a scroll view)."""
        cid = S.uid("c")
        self.defs.append(f'<clipPath id="{cid}"><rect x="{x}" y="{SH - y - h}" width="{w}" '
                         f'height="{h}"/></clipPath>')
        self.body.append(f'<g clip-path="url(#{cid})">')

    def end_clip(self):
        self.body.append("</g>")

    def render(self, out):
        doc = S.doc(SW, SH, "".join(self.body), "".join(self.defs))
        # librsvg only loads pictures from beside or below the document, so it lives here
        path = os.path.join(ASSETS, f".mockup-{os.getpid()}-{S.uid('m')}.svg")
        with open(path, "w") as f:
            f.write(doc)
        try:
            run(["rsvg-convert", "-w", str(SW), "-h", str(SH), "-o", out, path], env=font_env())
        finally:
            os.unlink(path)

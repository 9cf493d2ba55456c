"""The first package's teaching captions (ui/text_tuto.png) and the bouncing arrow.

The caption picture holds seven rows of 480 x 100, one for each teaching stage of package 1
(stages 1, 2, 3, 4, 6, 7 and 45, in that order, as board/rules/Tutorial.h lists them). A row of
one line gets a lower plate in the middle of its row. Words between asterisks are drawn in
yellow."""

import re

import svgkit as S
from common import text_width
from svgkit import doc, glow, linear, place, uid

ROW_W, ROW_H = 480, 100

CAPTIONS = (
    # stage 1: laying a wire
    ("Drag from the *power source*", "to the bulb to lay a *wire*."),
    # stage 2: doubling it
    ("Drag along the same wire again", "to make it a *double wire*."),
    # stage 3: taking wires away
    ("Tap an *empty cell* under a wire", "to take that wire away."),
    # stage 4: no crossings, and power passing on through bulbs
    ("Wires can *never cross*.", "Power flows on *through bulbs*."),
    # stage 6: the numbers
    ("A bulb of *3* needs three *wire ends*;", "a *double* wire counts as two."),
    # stage 7: the first hidden number
    ("A *?* bulb hides its number: find it!",),
    # stage 45: the first second power source
    ("Every *power source* needs a *wire*.",),
)

ONE_LINE_PLATE_H = 60


def spans(line):
    """The line as SVG tspans, with the *starred* words in yellow."""
    out = []
    for i, part in enumerate(re.split(r"\*", line)):
        if part:
            fill = S.YELLOW if i % 2 else "#FFFFFF"
            out.append(f'<tspan fill="{fill}">{part}</tspan>')
    return "".join(out)


def font_size(lines, wanted=24, room=440):
    size = wanted
    while size > 12 and max(text_width(line.replace("*", ""), size, medium=False)
                            for line in lines) > room:
        size -= 1
    return size


def captions():
    body, defs = "", ""
    f = uid()
    defs += S.shadow(f, dy=2, std=3, opacity=0.5)
    for row, lines in enumerate(CAPTIONS):
        top = row * ROW_H
        size = font_size(lines)
        plate_h = ROW_H - 16 if len(lines) > 1 else ONE_LINE_PLATE_H
        plate_top = top + (ROW_H - plate_h) / 2
        body += (f'<g filter="url(#{f})">'
                 + S.rrect(8, plate_top, ROW_W - 16, plate_h, 22, "#070B22", 'fill-opacity="0.72"')
                 + "</g>"
                 + S.rrect(8.75, plate_top + 0.75, ROW_W - 17.5, plate_h - 1.5, 21.25, "none",
                           'stroke="#FFFFFF" stroke-opacity="0.16" stroke-width="1.5"'))
        for i, line in enumerate(lines):
            baseline = top + ROW_H / 2 + (i - (len(lines) - 1) / 2) * size * 1.3 + size * 0.36
            body += (f'<text x="{ROW_W / 2}" y="{baseline:.1f}" font-family="{S.REGULAR}" '
                     f'font-size="{size}" text-anchor="middle" xml:space="preserve">'
                     f"{spans(line)}</text>")
    return doc(ROW_W, ROW_H * len(CAPTIONS), body, defs)


def arrow():
    """A fat downward arrow: 'tap here'."""
    g, f = uid(), uid()
    d = linear(g, [(0, "#FFF3B0"), (1, S.YELLOW)]) + glow(f, 4, S.GOLD, 0.8)
    shape = (f'<path d="M36 8 L64 8 L64 48 L84 48 L50 90 L16 48 L36 48 Z" fill="url(#{g})" '
             f'stroke="#3A2405" stroke-width="4" stroke-linejoin="round"/>')
    return doc(72, 84, f'<g filter="url(#{f})">{place(shape, 36, 42, 76)}</g>', d)


def make(batch):
    batch.add(captions(), "ui/text_tuto.png", ROW_W, ROW_H * len(CAPTIONS))
    batch.add(arrow(), "ui/arrow.png", 72, 84)

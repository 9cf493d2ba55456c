"""docs/contact_sheet.png: every picture of assets/ on a dark background with its name,
grouped by kind, followed by mock-ups of the screens built from those pictures."""

import glob
import os
import shutil
import tempfile

import mockups
from common import ASSETS, CONVERT, DOCS, FONTS, MONTAGE, optimise_png, run
from screen_mockup import png_size

BACKGROUND = "#141829"
INK = "#D9DEEE"
WIDTH = 1900


def pictures():
    names = []
    for path in sorted(glob.glob(os.path.join(ASSETS, "**", "*.png"), recursive=True)):
        name = os.path.relpath(path, ASSETS)
        if not name.startswith("map" + os.sep):
            names.append(name)
    return names


def groups(names):
    anim = [n for n in names if n.startswith(("titleani", "resultani"))]
    backgrounds = [n for n in names if os.path.basename(n).startswith("bg_")]
    board = [n for n in names if n.startswith(("light", "Particles"))]
    rest = [n for n in names if n not in anim + backgrounds + board]
    small = [n for n in rest if max(png_size(n)) <= 110]
    wide = [n for n in rest if n not in small and png_size(n)[1] <= 130]
    large = [n for n in rest if n not in small + wide]
    return (("Board pieces (light/, Particles/)", board, "300x230>+10+10", 6),
            ("Buttons, icons and marks", small, "160x120>+10+10", 10),
            ("Bars, slots, glows and words", wide, "460x130>+10+10", 4),
            ("Large pictures", large, "440x580>+10+10", 4),
            ("Full-screen pictures (shown at a quarter)", backgrounds, "180x320+8+8", 8),
            ("Title spark, frames 1 to 48 (half size)", [n for n in anim if "title" in n],
             "220x60+3+3", 6),
            ("Result spark, frames 1 to 73 (half size)", [n for n in anim if "result" in n],
             "220x45+3+3", 6))


def montage(names, geometry, columns, out, labels=None):
    args = [MONTAGE, "-background", BACKGROUND, "-fill", INK, "-font",
            os.path.join(FONTS, "Poppins-Regular.ttf"), "-pointsize", "12"]
    for i, name in enumerate(names):
        label = labels[i] if labels else os.path.splitext(name)[0]
        args += ["-label", label, os.path.join(ASSETS, name) if not os.path.isabs(name) else name]
    run(args + ["-tile", f"{columns}x", "-geometry", geometry, out])


def heading(words, out):
    run([CONVERT, "-background", BACKGROUND, "-fill", "#FFCA26", "-font",
         os.path.join(FONTS, "Poppins-Medium.ttf"), "-pointsize", "26", f"label:{words}",
         "-bordercolor", BACKGROUND, "-border", "16x12", out])


def make():
    work = tempfile.mkdtemp(prefix="wattsome-sheet-")
    try:
        parts = []
        heading("Wattsome assets", os.path.join(work, "000.png"))
        parts.append(os.path.join(work, "000.png"))
        for i, (title, names, geometry, columns) in enumerate(groups(pictures())):
            if not names:
                continue
            h, m = os.path.join(work, f"{i:02d}h.png"), os.path.join(work, f"{i:02d}m.png")
            heading(title, h)
            labels = None
            if "spark" in title:
                labels = [n[-8:-4] for n in names]
            montage(names, geometry, columns, m, labels)
            parts += [h, m]
        shots = mockups.make_all(work)
        h, m = os.path.join(work, "90h.png"), os.path.join(work, "90m.png")
        heading("Screens put together from these pictures (mock-ups)", h)
        montage([p for _, p in shots], "300x500+8+8", 6, m, [n for n, _ in shots])
        parts += [h, m]
        os.makedirs(DOCS, exist_ok=True)
        out = os.path.join(DOCS, "contact_sheet.png")
        run([CONVERT, "-background", BACKGROUND, *parts, "-gravity", "northwest", "-append",
             "+repage", "-alpha", "remove", "-depth", "8", out])
        w, h = png_size(out)
        run([CONVERT, out, "-background", BACKGROUND, "-gravity", "northwest", "-extent",
             f"{max(w, WIDTH)}x{h}", out])
        optimise_png(out)
    finally:
        shutil.rmtree(work, ignore_errors=True)

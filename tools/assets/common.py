"""Paths and the external programs every asset step shares."""

import concurrent.futures
import os
import shutil
import subprocess
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(TOOLS))
ASSETS = os.path.join(ROOT, "assets")
FONTS = os.path.join(ASSETS, "fonts")
DOCS = os.path.join(ROOT, "docs")

# The real ImageMagick, when the machine has it under its usual name.
CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
MONTAGE = "/usr/bin/montage" if os.path.exists("/usr/bin/montage") else "montage"

_fontconfig_dir = None


def asset(name):
    """Absolute path of an asset name such as "light/line.png"; makes its folder."""
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def run(args, **kwargs):
    subprocess.run(args, check=True, **kwargs)


def font_env():
    """An environment in which rsvg-convert finds our Poppins files.

    fontconfig only sees the system fonts by default, so a private configuration adds
    assets/fonts and keeps its cache out of the user's home."""
    global _fontconfig_dir
    if _fontconfig_dir is None:
        _fontconfig_dir = tempfile.mkdtemp(prefix="wattsome-fc-")
        with open(os.path.join(_fontconfig_dir, "fonts.conf"), "w") as f:
            f.write(
                '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                "<fontconfig>\n"
                '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
                f"  <dir>{FONTS}</dir>\n"
                f"  <cachedir>{_fontconfig_dir}/cache</cachedir>\n"
                "</fontconfig>\n")
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = os.path.join(_fontconfig_dir, "fonts.conf")
    return env


def optimise_png(path):
    """Shrinks a picture: a 256-colour palette with full alpha when pngquant is there
    (it keeps soft glows smooth), otherwise lossless recompression only."""
    if shutil.which("pngquant"):
        result = subprocess.run(
            ["pngquant", "--force", "--skip-if-larger", "--quality", "70-100",
             "--speed", "1", "--strip", "--output", path, "--", path])
        if result.returncode in (0, 98, 99):  # 98/99: kept the original, no harm
            return
    run([CONVERT, path, "-strip", "-define", "png:compression-level=9", path])


def render_svg(svg_text, name, width, height, optimise=True):
    """Renders an SVG document into the asset `name` at width x height pixels."""
    out = asset(name) if not os.path.isabs(name) else name
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        src = f.name
    try:
        run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", out, src],
            env=font_env())
    finally:
        os.unlink(src)
    if optimise:
        optimise_png(out)
    return out


class Batch:
    """Renders many pictures at once; rsvg-convert runs one picture per process."""

    def __init__(self):
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2)
        self.jobs = []

    def add(self, svg_text, name, width, height, optimise=True):
        self.jobs.append(self.pool.submit(render_svg, svg_text, name, width, height, optimise))

    def finish(self):
        for job in self.jobs:
            job.result()
        self.jobs = []
        self.pool.shutdown()


_widths = {}


def text_width(s, size, medium=True):
    """Width in pixels of one line of Poppins text, measured by ImageMagick's FreeType."""
    key = (s, size, medium)
    if key not in _widths:
        font = os.path.join(FONTS, "Poppins-Medium.ttf" if medium else "Poppins-Regular.ttf")
        escaped = s.replace("%", "%%").replace("\\", "\\\\")
        out = subprocess.run([CONVERT, "-font", font, "-pointsize", str(size), f"label:{escaped}",
                              "-trim", "-format", "%w", "info:"],
                             check=True, capture_output=True, text=True).stdout
        _widths[key] = int(out.strip() or 0)
    return _widths[key]

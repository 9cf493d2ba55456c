"""Poppins Medium and Regular as TrueType files, with their Open Font License.

The face comes from the npm package @fontsource/poppins (SIL OFL 1.1) as WOFF2 files;
woff2_decompress turns them into TTF. The network is only needed when the TTFs are missing."""

import glob
import os
import shutil
import subprocess
import tempfile

from common import FONTS, run

PACKAGE = "@fontsource/poppins"
WANTED = {
    "Poppins-Medium.ttf": "files/poppins-latin-500-normal.woff2",
    "Poppins-Regular.ttf": "files/poppins-latin-400-normal.woff2",
}
LICENCE = "OFL.txt"


def have_fonts():
    return all(os.path.exists(os.path.join(FONTS, n)) for n in list(WANTED) + [LICENCE])


def fetch_fonts():
    work = tempfile.mkdtemp(prefix="wattsome-poppins-")
    try:
        run(["npm", "pack", "--silent", PACKAGE], cwd=work, stdout=subprocess.DEVNULL)
        tarball = glob.glob(os.path.join(work, "*.tgz"))[0]
        run(["tar", "xzf", tarball, "-C", work])
        package = os.path.join(work, "package")
        os.makedirs(FONTS, exist_ok=True)
        for ttf, woff2 in WANTED.items():
            src = os.path.join(work, os.path.basename(woff2))
            shutil.copy(os.path.join(package, woff2), src)
            run(["woff2_decompress", src])
            shutil.copy(src[:-len(".woff2")] + ".ttf", os.path.join(FONTS, ttf))
        shutil.copy(os.path.join(package, "LICENSE"), os.path.join(FONTS, LICENCE))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def make():
    if not have_fonts():
        fetch_fonts()

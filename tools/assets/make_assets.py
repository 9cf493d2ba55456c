#!/usr/bin/env python3
"""Remakes every shipped asset of Wattsome (except the stage files under assets/map/).

    python3 tools/assets/make_assets.py            # everything
    python3 tools/assets/make_assets.py board ui   # only some steps

Needs rsvg-convert, sox, woff2_decompress and ImageMagick; pngquant is used when present.
The network is only needed to fetch the Poppins package when the fonts are missing."""

import sys

sys.dont_write_bytecode = True

import animations  # noqa: E402
import board_pictures  # noqa: E402
import common  # noqa: E402
import contact_sheet  # noqa: E402
import fonts  # noqa: E402
import sheets  # noqa: E402
import sounds  # noqa: E402
import texts  # noqa: E402
import ui_backgrounds  # noqa: E402
import ui_buttons  # noqa: E402
import ui_overlays  # noqa: E402
import ui_panels  # noqa: E402
import ui_tutorial  # noqa: E402


def pictures(*modules):
    def step():
        batch = common.Batch()
        for module in modules:
            module.make(batch)
        batch.finish()
    return step


STEPS = {
    "fonts": fonts.make,
    "board": pictures(board_pictures),
    "ui": pictures(ui_backgrounds, ui_buttons, ui_panels, ui_overlays, ui_tutorial),
    "animations": pictures(animations),
    "sheets": sheets.make,
    "sounds": sounds.make,
    "texts": texts.make,
    "contact": contact_sheet.make,
}


def main(argv):
    wanted = argv or list(STEPS)
    unknown = [s for s in wanted if s not in STEPS]
    if unknown:
        sys.exit(f"unknown step(s): {' '.join(unknown)}; steps are {' '.join(STEPS)}")
    if "fonts" not in wanted:
        fonts.make()  # every picture with text needs them
    for name in wanted:
        print(f"making {name}", flush=True)
        STEPS[name]()


if __name__ == "__main__":
    main(sys.argv[1:])

"""Icons, coins, stars, gifts, trophies, the logo and the praise words.

Icons that the code tints white or grey (the options and achievements icons) are drawn
white; everything else carries its own colour."""

import math

import icons
import svgkit as S
from common import text_width
from svgkit import circle, doc, glow, linear, place, radial, text, uid

WHITE = "#FFFFFF"


def white_icon(shape, size, box=None):
    f = uid()
    box = box or size
    body = f'<g filter="url(#{f})">{place(shape, box / 2, box / 2, size)}</g>'
    return doc(box, box, body, S.shadow(f, dy=1.5, std=1.5, opacity=0.4))


def coin(size, bolt=True):
    """A gold coin; with bolt=False its middle stays plain and dark enough for white digits."""
    g_edge, g_face, g_shine, f = uid(), uid(), uid(), uid()
    c = size / 2
    r = size / 2 - max(2, size * 0.04)
    d = (linear(g_edge, [(0, "#FFE98F"), (0.5, "#F5A623"), (1, "#B8600C")])
         + radial(g_face, [(0, "#FFD24A"), (0.7, "#F0A024"), (1, "#D27A12")], cy=0.42, r=0.6)
         + linear(g_shine, [(0, WHITE, 0.65), (1, WHITE, 0)])
         + S.shadow(f, dy=size * 0.03, std=size * 0.03, opacity=0.45))
    b = (f'<g filter="url(#{f})">{circle(c, c, r, "url(#" + g_edge + ")")}</g>'
         + circle(c, c, r * 0.8, f"url(#{g_face})")
         + circle(c, c, r * 0.8, "none",
                  f'stroke="#A8560A" stroke-opacity="0.55" stroke-width="{max(1, size * 0.02)}"'))
    if bolt:
        b += place(icons.bolt("#B8600C"), c + size * 0.01, c + size * 0.02, r * 1.0)
        b += place(icons.bolt("#FFF1B0"), c - size * 0.01, c, r * 1.0).replace(
            "<path", '<path opacity="0.9"')
    else:
        # a reeded rim, a ring of embossed bolts and a small deep plaque in the middle: the
        # amount label (22 px digits) sits in the plaque a little below the centre
        ticks = "".join(f'<rect x="{c - size * 0.006}" y="{c - r * 0.97}" width="{size * 0.012}" '
                        f'height="{r * 0.1}" fill="#A8560A" fill-opacity="0.45" '
                        f'transform="rotate({i * 7.5} {c} {c})"/>' for i in range(48))
        bolts = ""
        for i in range(8):  # upright, so the light falls the same way on all of them
            a = math.radians(i * 45 + 22.5)
            x, y, k = c + r * 0.56 * math.sin(a), c - r * 0.56 * math.cos(a), r * 0.22
            bolts += (place(icons.bolt("#FFF1B0"), x - 0.8, y - 0.8, k)
                      + place(icons.bolt("#A8560A"), x + 0.7, y + 0.7, k)
                      + place(icons.bolt("#E8941E"), x, y, k))
        g_mid, g_rim = uid(), uid()
        d += (radial(g_mid, [(0, "#6A2E04"), (0.8, "#8E4306"), (1, "#A9560A")], cy=0.45, r=0.5)
              + linear(g_rim, [(0, "#FFF1B0"), (1, "#C8700E")]))
        py, pr = c + size * 0.01, size * 0.16
        b += (ticks + circle(c, c, r * 0.4, "none",
                             f'stroke="#A8560A" stroke-opacity="0.35" stroke-width="{size * 0.01}"')
              + bolts + circle(c, py, pr + size * 0.02, f"url(#{g_rim})")
              + circle(c, py, pr, f"url(#{g_mid})"))
    b += (f'<path d="M{c - r * 0.72} {c - r * 0.25} A{r * 0.76} {r * 0.76} 0 0 1 {c + r * 0.5} '
          f'{c - r * 0.62}" fill="none" stroke="url(#{g_shine})" '
          f'stroke-width="{size * 0.05}" stroke-linecap="round"/>')
    return doc(size, size, b, d)


def gold_star(size, glow_it=True):
    g, f, g_hi = uid(), uid(), uid()
    d = (linear(g, [(0, "#FFF09A"), (0.5, "#FFC531"), (1, "#F08A0F")])
         + linear(g_hi, [(0, WHITE, 0.7), (1, WHITE, 0)])
         + (glow(f, size * 0.06, S.YELLOW, 0.8) if glow_it
            else S.shadow(f, dy=size * 0.03, std=size * 0.03)))
    inner = size * 0.8
    b = (S.filtered(f, place(icons.star(f"url(#{g})"), size / 2, size / 2, inner))
         + place(f'<polygon points="{icons.star_points(50, 40, 26, 11)}" fill="url(#{g_hi})"/>',
                 size / 2, size / 2, inner))
    return doc(size, size, b, d)


def star_slot(size):
    inner = size * 0.84
    shape = icons.star("#0A0F28", 6, 'fill-opacity="0.55" stroke-opacity="0.55"')
    ring = (f'<polygon points="{icons.star_points()}" fill="none" stroke="#FFFFFF" '
            f'stroke-opacity="0.35" stroke-width="4" stroke-linejoin="round"/>')
    return doc(size, size, place(shape + ring, size / 2, size / 2, inner))


def review_stars():
    b = ""
    f = uid()
    d = glow(f, 4, S.YELLOW, 0.7)
    for i, (x, y, s) in enumerate(((40, 62, 48), (95, 46, 60), (150, 40, 72), (205, 46, 60),
                                   (260, 62, 48))):
        g = uid()
        d += linear(g, [(0, "#FFF09A"), (0.5, "#FFC531"), (1, "#F08A0F")])
        b += place(icons.star(f"url(#{g})"), x, y, s)
    return doc(300, 110, f'<g filter="url(#{f})">{b}</g>', d)


def gift(size):
    """A coral gift box with a gold ribbon and bow."""
    g_box, g_lid, g_rib, f = uid(), uid(), uid(), uid()
    d = (linear(g_box, [(0, "#FF6A8A"), (1, "#C41C50")])
         + linear(g_lid, [(0, "#FF8CA6"), (1, "#E0335F")])
         + linear(g_rib, [(0, "#FFF09A"), (1, "#F5A020")], 0, 0, 1, 0)
         + S.shadow(f, dy=3, std=3, opacity=0.45))
    body = (f'<g filter="url(#{f})">'
            '<path d="M50 30 C36 8 16 14 22 26 C26 33 40 32 50 30 Z" fill="url(#R)"/>'
            '<path d="M50 30 C64 8 84 14 78 26 C74 33 60 32 50 30 Z" fill="url(#R)"/>'
            '<rect x="16" y="46" width="68" height="46" rx="6" fill="url(#B)"/>'
            '<rect x="10" y="30" width="80" height="20" rx="6" fill="url(#L)"/>'
            '<rect x="43" y="30" width="14" height="62" fill="url(#R)"/>'
            '<rect x="16" y="50" width="68" height="4" fill="#000000" fill-opacity="0.18"/>'
            '<rect x="13" y="32" width="74" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.3"/>'
            '<circle cx="50" cy="30" r="7" fill="url(#R)"/></g>')
    body = body.replace("url(#R)", f"url(#{g_rib})").replace("url(#B)", f"url(#{g_box})")
    body = body.replace("url(#L)", f"url(#{g_lid})")
    return doc(size, size, place(body, size / 2, size / 2, size * 0.94), d)


def trophy_big():
    """The package trophy; its cup is left plain where the lightning picture lands. Its
    base ends 28 px above the picture's foot, clear of the words 110 px under its middle."""
    g_cup, g_base, g_shine, f = uid(), uid(), uid(), uid()
    d = (linear(g_cup, [(0, "#FFE98F"), (0.45, "#FFC531"), (1, "#D9780C")], 0, 0, 1, 0)
         + linear(g_base, [(0, "#5A4A9E"), (1, "#2E2466")])
         + linear(g_shine, [(0, WHITE, 0.6), (1, WHITE, 0)], 0, 0, 1, 0)
         + glow(f, 8, S.YELLOW, 0.45))
    b = (f'<g filter="url(#{f})">'
         f'<path d="M52 28 L148 28 L148 80 C148 116 126 136 100 136 C74 136 52 116 52 80 Z" '
         f'fill="url(#{g_cup})"/>'
         f'<path d="M54 42 L28 42 C28 78 40 94 62 100 M146 42 L172 42 C172 78 160 94 138 100" '
         f'fill="none" stroke="url(#{g_cup})" stroke-width="11" stroke-linecap="round"/>'
         f'<path d="M88 134 L112 134 L115 150 L85 150 Z" fill="url(#{g_cup})"/>'
         f'<rect x="64" y="148" width="72" height="24" rx="7" fill="url(#{g_base})"/>'
         f'<rect x="76" y="156" width="48" height="8" rx="4" fill="#FFCA26" fill-opacity="0.85"/>'
         f'</g>'
         f'<path d="M64 34 L78 34 L78 84 C78 104 86 118 96 126 C76 120 64 104 64 84 Z" '
         f'fill="url(#{g_shine})"/>')
    return doc(200, 200, b, d)


def lightning(size):
    """The bolt that lands on the trophy's gold cup: a dark brown edge keeps it apart from
    the gold, and the glow spreads past the edge."""
    g, f = uid(), uid()
    d = linear(g, [(0, "#FFFFFF"), (0.45, "#FFF1A0"), (1, S.YELLOW)]) + glow(f, 5, "#FFE066", 0.9)
    edge = icons.bolt("#5A2A00").replace('stroke-width="3"', 'stroke-width="9"')
    bolt = place(edge + icons.bolt(f"url(#{g})"), size / 2, size / 2, size * 0.74)
    return doc(size, size, S.filtered(f, bolt), d)


def rays():
    """Light rays behind a reward; the overlay turns them slowly."""
    g_ray, g_core = uid(), uid()
    d = (radial(g_ray, [(0, "#FFF3B8", 0.85), (0.45, "#FFE27A", 0.3), (1, "#FFE27A", 0)],
                cx=210, cy=210, r=210, user=True)
         + radial(g_core, [(0, "#FFFBE6", 0.9), (0.5, "#FFE27A", 0.35), (1, "#FFE27A", 0)]))
    wedges = "".join(f'<path d="M210 210 L180 0 L240 0 Z" transform="rotate({i * 30} 210 210)"/>'
                     for i in range(12))
    body = f'<g fill="url(#{g_ray})">{wedges}</g>' + circle(210, 210, 110, f"url(#{g_core})")
    return doc(420, 420, body, d)


def guideline(color):
    g, f = uid(), uid()
    d = linear(g, [(0, color, 0), (0.2, color, 0.9), (0.5, WHITE, 1), (0.8, color, 0.9),
                   (1, color, 0)], 0, 0, 1, 0) + S.blur(f, 1.2, 0.2)
    return doc(420, 10, f'<rect x="0" y="2" width="420" height="6" rx="3" fill="url(#{g})" '
                        f'filter="url(#{f})"/><rect x="20" y="4" width="380" height="2" rx="1" '
                        f'fill="url(#{g})"/>', d)


def praise(words, width, height, size, tilt=-4):
    """Big golden words with a dark outline and a warm glow: the celebration style."""
    g, f = uid(), uid()
    d = linear(g, [(0, "#FFFBE0"), (0.4, "#FFE066"), (1, "#FF9A1F")]) + glow(f, 6, "#FFB020", 0.55)
    base = height / 2 + size * 0.36
    t_out = text(width / 2, base, words, size, "#3A1A05", S.MEDIUM, bold=9, spacing=1)
    t_in = text(width / 2, base, words, size, f"url(#{g})", S.MEDIUM, bold=2, spacing=1)
    body = (f'<g transform="skewX({tilt}) translate({-tilt * height / 100},0)">'
            f'<g filter="url(#{f})">{t_out}</g>{t_in}</g>')
    return doc(width, height, body, d)


def fitted_size(words, width, wanted):
    """The largest size up to `wanted` at which the words fit in `width` with their outline."""
    size = wanted
    while size > 10 and text_width(words, size) + 24 > width:
        size -= 1
    return size


def text_trophy():
    """Sits beside the result's percent label (right-aligned, ending 95 left of the middle):
    its left part stays empty for the label."""
    f = uid()
    g = uid()
    d = linear(g, [(0, "#FFF09A"), (1, "#F5A020")]) + glow(f, 2, "#FFB020", 0.5)
    b = (S.filtered(f, place(icons.trophy(f"url(#{g})", "#7A4A08"), 64, 30, 40))
         + text(92, 40, "COMPLETE", 28, "#FFE27A", S.MEDIUM, anchor="start", spacing=1))
    return doc(260, 60, b, d)


def logo(width, height, size, fit=None):
    """WATTSOME in bold light letters; the O is a glowing bulb. The letters stand low, so
    the title's spark runs just under them. They stay within `fit` pixels of width."""
    g_txt, f_glow, f_bulb, g_bulb = uid(), uid(), uid(), uid()
    d = (linear(g_txt, [(0, "#FFFFFF"), (0.55, "#FFF3C4"), (1, "#FFCA26")])
         + glow(f_glow, size * 0.09, "#FFB020", 0.55)
         + glow(f_bulb, size * 0.14, "#FFD040", 0.95)
         + radial(g_bulb, [(0, "#FFFFFF"), (0.45, "#FFF0A0"), (1, "#FFB31F")]))
    left, right = "WATTS", "ME"
    while True:  # shrink until the letters, their outline and glow fit
        wl, wr = text_width(left, size) + size * 0.12, text_width(right, size) + size * 0.04
        o, gap, stroke_out = size * 0.72, size * 0.06, size * 0.16
        total = wl + gap + o + gap + wr
        if total + stroke_out <= (fit or width * 0.94):
            break
        size -= 1
    x0 = (width - total) / 2
    base = height * 0.8
    parts = (text(x0, base, left, size, "#1A0E3A", S.MEDIUM, "start", stroke_out,
                  spacing=size * 0.02)
             + text(x0 + wl + gap * 2 + o, base, right, size, "#1A0E3A", S.MEDIUM, "start",
                    stroke_out))
    fills = (text(x0, base, left, size, f"url(#{g_txt})", S.MEDIUM, "start", size * 0.03,
                  spacing=size * 0.02)
             + text(x0 + wl + gap * 2 + o, base, right, size, f"url(#{g_txt})", S.MEDIUM, "start",
                    size * 0.03))
    bx, by = x0 + wl + gap + o / 2, base - size * 0.36
    bulb = (circle(bx, by, o / 2 + size * 0.08, "#1A0E3A")
            + f'<g filter="url(#{f_bulb})">{circle(bx, by, o / 2, "url(#" + g_bulb + ")")}</g>'
            + place(icons.bolt("#C86A0A"), bx, by, o * 0.7))
    tag = text(width / 2, height * 0.26, "· WIRE  THE  LIGHTS ·", size * 0.21, "#BFD0FF",
               S.MEDIUM,
               spacing=size * 0.04)
    body = f'<g filter="url(#{f_glow})">{parts}</g>{fills}{bulb}{tag}'
    return doc(width, height, body, d)


def title_spark_glow():
    g = uid()
    d = radial(g, [(0, "#FFFFFF", 0.85), (0.3, "#FFE27A", 0.5), (1, "#FFB020", 0)])
    return doc(460, 90, f'<ellipse cx="230" cy="45" rx="230" ry="45" fill="url(#{g})"/>', d)


def mail_icon():
    g, f = uid(), uid()
    d = linear(g, [(0, "#FFFFFF"), (1, "#D8E0F5")]) + S.shadow(f, dy=3, std=3)
    b = (S.filtered(f, place(icons.envelope(f"url(#{g})", "#6C7BB0"), 60, 50, 100))
         + circle(92, 28, 15, S.RED) + text(92, 34, "1", 17, WHITE, S.MEDIUM))
    return doc(120, 100, b, d)


def make(batch):
    batch.add(coin(32), "ui/icon_coin_a0001.png", 32, 32)
    batch.add(coin(80), "ui/giftget_coin.png", 80, 80)
    batch.add(coin(194, bolt=False), "ui/coin_big_event.png", 194, 194)
    batch.add(gold_star(40), "ui/icon_star_main0001.png", 40, 40)
    batch.add(star_slot(44), "ui/icon_star_mainback0001.png", 44, 44)
    batch.add(gold_star(36, glow_it=False), "ui/icon_star_package0001.png", 36, 36)
    # the result screen's stars and their empty places; the stage grid's small ones
    batch.add(gold_star(64), "ui/result_star.png", 64, 64)
    batch.add(star_slot(64), "ui/result_star_slot.png", 64, 64)
    batch.add(gold_star(20, glow_it=False), "ui/icon_star_stage.png", 20, 20)
    batch.add(star_slot(20), "ui/icon_star_stage_empty.png", 20, 20)
    batch.add(review_stars(), "ui/review_star.png", 300, 110)
    batch.add(gift(200), "ui/giftbox_big.png", 200, 200)
    batch.add(gift(104), "ui/giftbox_middle.png", 104, 104)
    batch.add(gift(48), "ui/icon_bonus0001.png", 48, 48)
    batch.add(trophy_big(), "ui/trophy_big.png", 200, 200)
    batch.add(lightning(110), "ui/lightning_middle.png", 110, 110)
    batch.add(rays(), "ui/eff_rotatelt0001.png", 420, 420)
    batch.add(guideline(S.YELLOW), "ui/guideline.png", 420, 10)
    batch.add(guideline("#7FD8FF"), "ui/guideline_b.png", 420, 10)
    for name, words, w, h, size in (("text_excellent", "EXCELLENT!", 440, 90, 58),
                                    ("text_congrats", "CONGRATULATIONS!", 440, 90, 50),
                                    ("text_thanks", "THANK YOU!", 380, 86, 54)):
        batch.add(praise(words, w, h, fitted_size(words, w, size)), f"ui/{name}.png", w, h)
    batch.add(text_trophy(), "ui/text_trophy.png", 260, 60)
    # the title fits the game into narrow phones at 0.9 and only 369 units of their width
    # show: letters of 372 px keep clear of the edges there
    batch.add(logo(440, 160, 76, fit=372), "ui/title_logo0001.png", 440, 160)
    batch.add(logo(300, 110, 52), "ui/title_logo_all0001.png", 300, 110)
    batch.add(title_spark_glow(), "ui/title_elec.png", 460, 90)
    batch.add(mail_icon(), "ui/icon_mail.png", 120, 100)
    batch.add(white_icon(icons.trophy(WHITE, "#9AA3B8"), 44, 52),
              "ui/icon_google_achievement.png", 52, 52)
    batch.add(white_icon(icons.speaker(WHITE), 42, 52), "ui/icon_option_sound0001.png", 52, 52)
    batch.add(white_icon(icons.bell(WHITE), 40, 52), "ui/icon_option_noti0001.png", 52, 52)
    batch.add(white_icon(icons.support(WHITE, "#3A4A86"), 40, 56), "ui/icon_option_support.png",
              56, 56)
    batch.add(white_icon(icons.gamepad(WHITE, "#3A4A86"), 54, 64), "ui/icon_title_google0001.png",
              64, 64)
    batch.add(white_icon(icons.gear(WHITE, "#3A4A86"), 50, 64), "ui/icon_title_option0001.png",
              64, 64)
    lock = icons.lock("#E4E8F2", None, "#3A4260")
    batch.add(white_icon(lock, 38, 44), "ui/mark_lock_a.png", 44, 44)
    batch.add(white_icon(lock, 28, 32), "ui/mark_lock_b.png", 32, 32)
    g = uid()
    batch.add(doc(60, 48, place(icons.crown(f"url(#{g})", "#C2185B"), 30, 24, 46),
                  linear(g, [(0, "#FFF09A"), (1, "#F5A020")])), "ui/icon_crown_a0001.png", 60, 48)

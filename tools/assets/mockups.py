"""Mock-ups of the game's screens for the contact sheet, laid out as the screens do.

Coordinates are design units of a 480 x 800 screen with the origin at the bottom left;
cx, cy is the middle. Texts come from the language table."""

import os

import svgkit as S
from screen_mockup import Screen, png_size
from texts import text

CX, CY, W, H = 240, 400, 480, 800
YELLOW_T = (255, 202, 38)
RED_T = (255, 49, 88)
GREY_T = (130, 130, 130)
CAPTION = "#8C8C8C"  # (140, 140, 140), the screens' caption colour


def play_screen(s, with_hud=True):
    """A stage in play: a lit double wire, a bulb waiting, one with too many wire ends."""
    s.image("ui/bg_color_blue.png", CX, CY)
    scale, ox, oy = 0.92, CX - 2 * 96 * 0.92, CY + 46 - 2.5 * 96 * 0.92

    def at(cx, cy):
        return ox + cx * 96 * scale, oy + cy * 96 * scale

    for x in range(5):
        for y in range(6):
            s.image("light/tile_b.png" if (x + y) % 2 else "light/tile_a.png", *at(x, y),
                    scale=scale)
    wires = [((0, 1), (2, 1), 192), ((2, 1), (2, 4), 0), ((2, 4), (4, 4), 0),
             ((4, 4), (4, 1), 0), ((0, 4), (2, 4), 0), ((4, 1), (4, 0), 0)]
    for (ax, ay), (bx, by), fx in wires:
        wire(s, at(ax, ay), at(bx, by), "light/line.png", fx, scale)
    wire(s, at(4, 1), at(4, 0), "light/linehint.png", 0, scale)
    s.image("light/line_one_on.png", *at(0.55, 2.5), scale=scale, sx=scale * 1.1)
    s.image("light/eff_finger_circle.png", *at(1.1, 2.5), scale=scale)
    s.image("light/fire.png", *at(1.1, 2.5), scale=scale, tint=(41, 66, 194))
    s.image("light/light.png", *at(0, 1), scale=scale, frame=(0, 0, 96, 96))
    bulbs = [((2, 1), 3, "lit"), ((2, 4), 4, "wait"), ((4, 4), 2, "lit"), ((4, 1), 2, "over"),
             ((0, 4), 1, "wait"), ((4, 0), 1, "lit")]
    for (cx, cy), n, state in bulbs:
        bulb(s, at(cx, cy), n, state, scale)
    if with_hud:
        hud(s)


def wire(s, a, b, name, fx, scale):
    (x1, y1), (x2, y2) = a, b
    if y1 == y2:
        s.image(name, (x1 + x2) / 2, y1, scale=scale, sx=(x2 - x1) / 96, frame=(fx, 0, 96, 96))
    else:
        s.image(name, x1, (y1 + y2) / 2, scale=scale, sx=(y2 - y1) / 96, rotate=-90,
                frame=(fx, 0, 96, 96))


def bulb(s, at, n, state, scale, socket="blue"):
    x, y = at
    s.image(f"light/bulb_off_{socket}.png", x, y, scale=scale)
    frame = (96, 0, 96, 96) if state == "wait" else (192, 0, 96, 96)
    tint = {"lit": YELLOW_T, "over": RED_T, "wait": None}[state]
    s.image("light/light3.png", x, y, scale=scale, frame=frame, tint=tint)
    if state == "lit":
        s.image("light/bulb_on_glow_c.png", x, y + 7 * scale, scale=scale, opacity=0.8)
        s.image("light/bulb_on_glow_a.png", x, y + 7 * scale, scale=scale)
    if state == "wait":
        s.label(str(n), x, y + 5.3 * scale, 21 * scale, S.MEDIUM)


def hud(s):
    s.image("ui/bg_main_a0001.png", CX, CY)
    for name, x, n in (("btn_back_b0001", -160, 19), ("btn_reset0001", -53, 20),
                       ("btn_cancel0001", 54, 78), ("btn_hint0001", 160, 22)):
        s.image(f"ui/{name}.png", CX + x, 111, tint=GREY_T if "cancel" in name else None)
        s.label(text(n), CX + x, 156, 16, fill=CAPTION)
    s.image("ui/icon_coin_a0001.png", CX + 154, 91, scale=0.5)
    s.label("5", CX + 165, 91, 14, anchor="start")
    s.image("ui/btn_menu0001.png", CX - 180, H - 37)
    s.label(text(15), CX, H - 37, 22, fill=CAPTION)
    s.label("12", CX + 40, H - 39, 30, S.MEDIUM, anchor="start")
    s.image("ui/icon_star_mainback0001.png", CX - 68, H - 37)
    s.image("ui/icon_star_main0001.png", CX - 67, H - 38)
    s.label("25", CX + 180, H - 39, 20, S.MEDIUM)
    s.image("ui/icon_coin_a0001.png", CX + 180 - 20 - 12, H - 37)


def title_screen(s):
    s.image("ui/bg_title_a0001.png", CX, CY)
    s.image("ui/title_logo0001.png", CX, CY + 250)
    s.image("titleani/title_elec0030.png", CX, CY + 164)
    s.image("ui/title_elec.png", CX, CY + 164, opacity=0.5)
    s.image("ui/btn_title_play0001.png", CX, H / 2.2)
    s.image("ui/btn_title_play_glow0001.png", CX, H / 2.2, opacity=0.7)
    for x, icon, n in ((-160, "icon_title_google0001", 6), (-53, "icon_option_support", 7),
                       (160, "icon_title_option0001", 10)):
        s.image("ui/btn_title_b0001.png", CX + x, 111)
        s.image(f"ui/{icon}.png", CX + x, 111, scale=0.8)
        bw, bh = png_size("ui/btn_title_b0001.png")
        s.label(text(n), CX + x, 111 + bh / 2, 16, fill=CAPTION)


def header(s, title, total=None):
    s.image("ui/bg_package_a0001.png", CX, CY)
    s.label(title, CX, H - 50, 35, S.MEDIUM)
    if total is not None:
        s.label(total, 80, H - 50, 20, anchor="start")
        s.image("ui/icon_star_package0001.png", 80 - 20, H - 50)
    s.image("ui/btn_back_b0001.png", 80, 111)
    s.label(text(19), 80, 156, 16, fill=CAPTION)


def package_list(s):
    header(s, text(76), "61")
    f, cw, ch = 1.0, 432, 750
    left, top = CX - cw / 2, CY + 40 + 270
    s.begin_clip(CX - 216, CY + 40 - 270, 432, 540)
    slot_h = png_size("ui/slot_package_a0001.png")[1]
    sp = slot_h - 30
    counts = [60, 1, 0, 0, 0, 0, 0]
    for e, count in enumerate(counts):
        n = e + 1
        xc = left + cw / 2
        yc = top - ch + (ch - 10 - (sp + 10) * e - sp / 2)
        is_open = n <= 2
        complete = count == 60
        if complete:
            s.image("ui/slot_package_h0001.png", xc, yc)
            s.image("ui/icon_crown_a0001.png", xc + 153, yc - 2)
        elif is_open:
            s.image("ui/slot_package_a0001.png", xc, yc)
            s.image("ui/slot_package_g0001.png", xc + 120, yc)
            s.label(f"{count}/60", xc + 140, yc - 2, 19)
        else:
            s.image("ui/slot_package_e0001.png", xc, yc)
            s.image("ui/mark_lock_a.png", xc + 153, yc + 3)
        colour = "#FFFFFF" if is_open else "#828282"
        s.label(text(99 + n), xc - 177, yc + 15, 30, S.MEDIUM, colour, "start", shadow=True)
        s.label(text(129 + n), xc - 177, yc - 14, 20, S.REGULAR, colour, "start")
    s.end_clip()


def stage_grid(s):
    header(s, text(100))
    cw, ch = 432, 1810
    left, top = CX - cw / 2, CY + 40 + 270
    bw, bh = png_size("ui/slot_stage_a0001.png")
    gap = int((cw - 4 * bw) / 4)
    g = int(10 + (cw - 4 * bw) / 4)
    p = bh - 20
    s.begin_clip(CX - 216, CY + 40 - 270, 432, 540)
    for st in range(1, 25):
        i = st - 1
        c, r = i % 4, i // 4
        t = r * g + 1
        x = left + gap * (c + 1) + bw * c + bw / 2
        base = top - ch

        def y(off):
            return base + ch - t - p * r - off

        if st <= 7:
            s.image("ui/slot_stage_h0001.png", x, y(p / 2 + 10))
            s.label(str(st), x, y(p / 2.8 + 17), 28, S.MEDIUM, shadow=True)
            for k in range(3):  # the stage's stars, low in the plate
                earned = k < 3 - st % 3
                s.image("ui/icon_star_stage.png" if earned else "ui/icon_star_stage_empty.png",
                        x + (k - 1) * 20, y(p / 2 + 10 + 36))
        elif st == 8:
            s.image("ui/slot_stage_a0001.png", x, y(p / 2 + 10))
            s.label(str(st), x, y(p / 2.8 + 17), 28, S.MEDIUM, shadow=True)
        else:
            s.image("ui/slot_stage_b0001.png", x, y(p / 2 + 10))
            if st % 20 == 0:
                s.image("ui/icon_bonus0001.png", x, y(p / 2.8 + 15))
            else:
                s.image("ui/mark_lock_b.png", x, y(p / 2.8 + 14))
    s.end_clip()


def question_box(s, kind):
    play_screen(s)
    s.image("ui/black_popup_small.png", CX, CY, scale=15)
    s.image("ui/board_popup_pause0001.png", CX, CY)
    title, body, yes, no, pic = {
        "quit": (43, 44, 187, 186, ("ui/title_logo_all0001.png", CY + 90)),
        "rate": (47, 48, 185, 184, ("ui/review_star.png", CY + 90)),
        "mail": (53, 49, 189, 188, ("ui/icon_mail.png", CY + 100)),
    }[kind]
    s.label(text(title), CX, CY + 230, 30, S.MEDIUM)
    s.image(pic[0], CX, pic[1])
    s.label(text(body), CX, 360, 22)
    s.image("ui/btn_popup_b0001.png", CX + 100, CY - 150)
    s.label(text(yes), CX + 100, CY - 150, 24, S.MEDIUM, shadow=True)
    s.image("ui/btn_popup_a0001.png", CX - 100, CY - 150)
    s.label(text(no), CX - 100, CY - 150, 24, S.MEDIUM, shadow=True)


def options(s):
    title_screen(s)
    s.image("ui/black_popup_small.png", CX, CY, scale=15)
    s.label(text(10), CX, CY + 340, 34, S.MEDIUM)
    rows = (("yellow", "icon_option_sound0001", 27, 100, "#FFFFFF"),
            ("gray", "icon_option_noti0001", 82, 20, "#828282"),
            ("white", "icon_option_support", 28, -60, "#FFFFFF"))
    for kind, icon, n, dy, colour in rows:
        s.image(f"ui/slot_popup_{kind}0001.png", CX, CY + dy)
        tint = None if colour == "#FFFFFF" else GREY_T
        s.image(f"ui/{icon}.png", CX - 140, CY + dy, tint=tint if "support" not in icon else None)
        s.label(text(n), CX + 40, CY + dy, 22, S.MEDIUM, colour, shadow=True)
    s.image("ui/btn_popup_c0001.png", CX, CY - 280)


def game_services(s):
    title_screen(s)
    s.image("ui/black_popup_small.png", CX, CY, scale=15)
    s.label(text(51), CX, CY + 340, 34, S.MEDIUM)
    s.image("ui/slot_popup_red0001.png", CX, CY + 60)
    s.label(text(92), CX, CY + 60, 22, S.MEDIUM, "#ED4C5C", shadow=True)
    s.image("ui/slot_popup_gray0001.png", CX, CY - 20)
    s.image("ui/icon_google_achievement.png", CX - 140, CY - 20, tint=GREY_T)
    s.label(text(33), CX + 40, CY - 20, 22, S.MEDIUM, "#828282", shadow=True)
    s.image("ui/btn_popup_c0001.png", CX, CY - 280)


def result(s):
    play_screen(s, with_hud=False)  # the HUD leaves when the stage is solved
    s.image("ui/guideline.png", CX, CY - 140)
    s.image("ui/text_excellent.png", CX, H - 90)
    s.image("resultani/result_elec0073.png", CX - 220 + 242, H - 90 - 45 + 31)
    s.image("ui/text_trophy.png", CX, CY - 190)
    s.label("20.0%", CX - 95, CY - 190, 28, fill="#FFCA26", anchor="end")
    s.image("ui/btn_next_glow.png", CX, CY - 260)
    s.image("ui/btn_replay0001.png", CX + 165, CY - 260)
    for k, (dx, dy, scale) in enumerate(((-62, -6, 0.8), (0, 0, 1.0), (62, -6, 0.8))):
        s.image("ui/result_star_slot.png", CX + dx, CY - 136 + dy, scale=scale)
        if k < 2:  # two stars of three earned
            s.image("ui/result_star.png", CX + dx, CY - 136 + dy, scale=scale)


def coin_reward(s):
    title_screen(s)
    s.image("black_back_small.png", CX, CY, scale=14)
    s.image("ui/eff_rotatelt0001.png", CX, CY + 170)
    s.image("ui/coin_big_event.png", CX, CY + 170)
    cw, chh = png_size("ui/coin_big_event.png")
    s.label("20", CX - cw / 2 + 97, CY + 170 - chh / 2 + 93, 22, S.MEDIUM, shadow=True)
    s.image("ui/text_thanks.png", CX, CY - 40)
    s.label(text(52), CX, CY - 120, 30)
    s.image("ui/btn_ok0001.png", CX, 163)


def package_cleared(s):
    play_screen(s)
    s.image("black_back_small.png", CX, CY, scale=14)
    s.image("ui/guideline_b.png", CX, CY + 130)
    s.image("ui/guideline.png", CX, CY - 130)
    s.image("ui/trophy_big.png", CX, CY + 160)
    s.image("ui/lightning_middle.png", CX, CY + 183)
    s.image("ui/text_congrats.png", CX, CY + 50)
    s.label(text(100), CX, CY - 40, 42, fill="#82BC34")
    s.label(text(91), CX, CY - 80, 38)
    s.image("ui/btn_nex0001.png", CX, CY - 217)


def gift_box(s):
    play_screen(s)
    s.image("black_back_small.png", CX, CY, scale=20)
    pw, ph = png_size("ui/giftget_back.png")
    s.image("ui/giftget_back.png", CX, CY)
    s.label(text(89), CX - pw / 2 + pw / 2 - 60, CY, 30)
    s.image("ui/giftbox_middle.png", CX + 165, CY)
    s.image("ui/giftget_coin.png", CX + 165, CY, opacity=0.0)


SCREENS = (("play", play_screen), ("title", title_screen), ("packages", package_list),
           ("stages", stage_grid), ("quit", lambda s: question_box(s, "quit")),
           ("rate", lambda s: question_box(s, "rate")), ("options", options),
           ("services", game_services), ("result", result), ("coins", coin_reward),
           ("giftbox", gift_box), ("packclear", package_cleared))


def make_all(folder):
    outs = []
    for name, draw in SCREENS:
        s = Screen()
        draw(s)
        out = os.path.join(folder, f"mockup_{name}.png")
        s.render(out)
        outs.append((name, out))
    return outs

#!/usr/bin/env python3
"""Draws the four endings of the story, each a wide picture for the ending screen, from the shared pieces below:
skies, hills, the city of seven gates, the river, banners, ships and the people. Run it from the project root after
changing a scene:

    python3 tools/ending_art.py

and commit content/art/story/endings.svg. Each picture is 960 by 540 around its middle; the ground line lies near the
lower third. People face right unless turned; they are outlined, the land is not.
"""

import os

SHEET = os.path.join("content", "art", "story", "endings.svg")
INK = "#2B1424"
SKIN = "#F0B684"
STEEL = "#C9DAE6"
GOLD = "#F2B632"
CREAM = "#FFF3D6"
W, H = 960, 540
STAR8 = "M0,-10 3,-7 7.1,-7.1 7,-3 10,0 7,3 7.1,7.1 3,7 0,10 -3,7 -7.1,7.1 -7,3 -10,0 -7,-3 -7.1,-7.1 -3,-7Z"

# ---------------------------------------------------------------------------------------------------------------
# The land.


def sky(name, stops):
    """A straight gradient from the top of the picture to its ground line."""
    marks = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{marks}</linearGradient>'


def frame(body, bg):
    clip = f'<rect x="{-W / 2}" y="{-H / 2}" width="{W}" height="{H}"/>'
    return (f'<rect x="{-W / 2}" y="{-H / 2}" width="{W}" height="{H}" fill="url(#{bg})"/>'
            f'<g clip-path="url(#pictureclip)">{body}</g>'
            f'<rect x="{-W / 2 + 3}" y="{-H / 2 + 3}" width="{W - 6}" height="{H - 6}" fill="none" '
            f'stroke="{INK}" stroke-width="6"/>'), clip


def sun(x, y, r, color="#FFF0C4", halo="#FFE6AE"):
    return (f'<circle cx="{x}" cy="{y}" r="{r * 2.2}" fill="{halo}" opacity="0.35"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 1.45}" fill="{halo}" opacity="0.45"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>')


def cloud(x, y, s, color="#FFF3D6", opacity=0.8):
    """A curling cloud of three puffs with a pointed tail."""
    return (f'<g transform="translate({x} {y}) scale({s})" fill="{color}" opacity="{opacity}">'
            '<path d="M-70,10 C-80,-4 -64,-16 -48,-10 C-46,-30 -18,-36 -6,-20 C4,-40 38,-38 42,-14 '
            'C58,-20 74,-8 66,8 C90,10 104,4 118,-4 C108,14 84,22 60,20 H-60 C-80,20 -104,16 -118,4 '
            'C-100,10 -84,12 -70,10Z"/>'
            '<path d="M-30,-8 q8,-10 18,-2 M12,-16 q10,-8 18,2" fill="none" stroke="#FFFFFF" '
            'stroke-width="3" opacity="0.7"/></g>')


def hills(y, color, bumps, opacity=1.0, seed=0):
    """A line of rounded hills from edge to edge, its foot below the picture."""
    step = W / bumps
    d = f"M{-W / 2 - 20},{H / 2 + 10} L{-W / 2 - 20},{y}"
    for i in range(bumps):
        x0 = -W / 2 + i * step
        rise = 26 + ((i * 37 + seed * 11) % 5) * 9
        d += f" C{x0 + step * 0.25},{y - rise} {x0 + step * 0.75},{y - rise} {x0 + step},{y}"
    d += f" L{W / 2 + 20},{H / 2 + 10}Z"
    return f'<path d="{d}" fill="{color}" opacity="{opacity}"/>'


def cypress(x, y, s, color):
    return (f'<path transform="translate({x} {y}) scale({s})" fill="{color}" '
            'd="M0,0 C-16,-4 -17,-34 -12,-56 C-8,-76 -2,-92 6,-108 C5,-88 16,-62 15,-34 C15,-14 12,-2 0,0Z"/>')


def dome(x, y, w, body, cap):
    """A house with an onion dome; y is its foot."""
    h = w * 0.9
    return (f'<rect x="{x - w / 2}" y="{y - h}" width="{w}" height="{h}" fill="{body}"/>'
            f'<path d="M{x - w * 0.42},{y - h} C{x - w * 0.5},{y - h - w * 0.5} {x - w * 0.1},{y - h - w * 0.55} '
            f'{x},{y - h - w * 0.85} C{x + w * 0.1},{y - h - w * 0.55} {x + w * 0.5},{y - h - w * 0.5} '
            f'{x + w * 0.42},{y - h}Z" fill="{cap}"/>'
            f'<path d="M{x - w * 0.14},{y} V{y - h * 0.45} Q{x},{y - h * 0.62} {x + w * 0.14},{y - h * 0.45} V{y}Z" '
            f'fill="{INK}" opacity="0.35"/>')


def tower(x, y, w, h, body, cap):
    return (f'<rect x="{x - w / 2}" y="{y - h}" width="{w}" height="{h}" fill="{body}"/>'
            f'<path d="M{x - w / 2 - 3},{y - h} L{x},{y - h - w * 1.1} L{x + w / 2 + 3},{y - h}Z" fill="{cap}"/>'
            f'<rect x="{x - 3}" y="{y - h * 0.7}" width="6" height="{h * 0.18}" rx="3" fill="{INK}" opacity="0.35"/>')


def city(x, y, s, body, cap, wall=None):
    """The city of seven gates on its hill: a wall with arches, houses, domes and towers behind."""
    wall = wall or body
    parts = [tower(-150, 0, 22, 96, body, cap), dome(-96, 0, 44, body, cap), tower(-40, 0, 18, 130, body, cap),
             dome(10, 0, 64, body, cap), tower(62, 0, 20, 110, body, cap), dome(112, 0, 40, body, cap),
             tower(156, 0, 22, 88, body, cap)]
    parts.append(f'<path d="M-190,4 V-38 H190 V4Z" fill="{wall}"/>')
    for i in range(7):
        gx = -162 + i * 54
        parts.append(f'<path d="M{gx - 10},4 V-16 Q{gx},-30 {gx + 10},-16 V4Z" fill="{INK}" opacity="0.4"/>')
    for i in range(20):
        parts.append(f'<rect x="{-190 + i * 19.5}" y="-46" width="10" height="9" fill="{wall}"/>')
    return f'<g transform="translate({x} {y}) scale({s})">{"".join(parts)}</g>'


def banner(x, y, h, color, s=1.0, wave=1):
    """A pennant on a gilt pole; y is the pole's foot."""
    top = y - h
    return (f'<g stroke="{INK}" stroke-width="{2 / s:.2f}">'
            f'<path d="M{x},{y} V{top}" stroke-width="{3.2}" />'
            f'<path d="M{x},{top + 4} C{x + 20 * s},{top - 4 * wave} {x + 34 * s},{top + 10 * wave} {x + 58 * s},{top + 6} '
            f'L{x + 46 * s},{top + 20 * s} L{x + 60 * s},{top + 34 * s} C{x + 36 * s},{top + 38 * s} '
            f'{x + 20 * s},{top + 26 * s} {x},{top + 34 * s}Z" fill="{color}"/>'
            f'<circle cx="{x}" cy="{top}" r="{4 * s}" fill="{GOLD}"/></g>'
            f'<path d="M{x + 2},{top + 24 * s} C{x + 20 * s},{top + 16 * s} {x + 34 * s},{top + 28 * s} '
            f'{x + 52 * s},{top + 26 * s}" stroke="{INK}" stroke-width="{6 * s}" opacity="0.2" fill="none"/>')


def star(x, y, s, color=GOLD):
    return f'<path transform="translate({x} {y}) scale({s})" d="{STAR8}" fill="{color}" stroke="{INK}" stroke-width="{1.4 / s:.2f}"/>'


# ---------------------------------------------------------------------------------------------------------------
# The people: 150 px tall at scale 1, standing on 0,0, facing right. `turn=-1` faces them left.

HEADS = {
    "bare": '<path d="M-19,-128 C-22,-146 -8,-150 2,-150 C14,-150 22,-144 20,-128 Q14,-138 4,-138 Q-6,-136 -8,-124Z" fill="#3A2418"/>',
    "turban": ('<path d="M-20,-131 C-24,-150 -8,-160 4,-159 C18,-158 25,-147 21,-131 Q2,-138 -20,-131Z" fill="{c}"/>'
               '<path d="M-18,-140 Q2,-150 20,-140" fill="none" stroke-width="1.6"/>'),
    "crown": ('<path d="M-18,-133 C-20,-146 -6,-150 2,-150 C12,-150 22,-146 20,-133Z" fill="#3A2418"/>'
              '<path d="M-15,-140 L-16,-158 -8,-149 -2,-162 3,-149 9,-162 13,-149 20,-158 18,-140Z" fill="' + GOLD + '"/>'
              '<circle cx="3" cy="-146" r="3" fill="#D9383A" stroke-width="1"/>'),
    "helmet": ('<path d="M-20,-129 C-22,-152 -6,-161 2,-161 C13,-161 23,-152 21,-129Z" fill="' + STEEL + '"/>'
               '<path d="M-20,-131 H21 V-136 H-20Z" fill="' + GOLD + '"/>'
               '<path d="M2,-161 V-170" stroke-width="2.4"/>'
               '<path d="M2,-169 C-10,-182 -26,-176 -34,-166 C-22,-170 -12,-166 -4,-160Z" fill="{c}"/>'
               '<path d="M-20,-129 C-22,-118 -20,-110 -14,-104 L-8,-112 -8,-129Z" fill="' + STEEL + '"/>'),
    "cap": ('<path d="M-19,-134 C-20,-150 -6,-156 2,-156 C12,-156 22,-150 20,-134 Q1,-140 -19,-134Z" fill="{c}"/>'
            '<path d="M-20,-134 Q1,-142 21,-134 L21,-130 Q1,-137 -20,-130Z" fill="' + GOLD + '"/>'),
    "hood": ('<path d="M-22,-118 C-28,-146 -12,-162 3,-162 C18,-162 27,-148 23,-128 L14,-128 C16,-142 10,-150 2,-150 '
             'C-8,-150 -14,-140 -12,-122Z" fill="{c}"/>'),
}


def limb(x1, y1, x2, y2, color, width=11):
    """An arm or leg with round ends: an ink stroke under a coloured one."""
    return (f'<path d="M{x1},{y1} L{x2},{y2}" stroke="{INK}" stroke-width="{width + 4}" fill="none"/>'
            f'<path d="M{x1},{y1} L{x2},{y2}" stroke="{color}" stroke-width="{width}" fill="none"/>')


def person(x, y, s, robe, head="turban", headc=None, trim=GOLD, turn=1, arm="down", legs="stand", beard=None,
           cape=None, back=False, hold="", far_hold=""):
    """One of the story's people. `arm` is down, offer (both hands forward), up, or sword (resting on a sword);
    `legs` is stand, walk or sit; `back` shows them from behind; `hold` is drawn at the near hand, in the figure's own
    frame, and `far_hold` before the body."""
    headc = headc or trim
    sk = INK
    g = [f'<g transform="translate({x} {y}) scale({s * turn} {s})" stroke="{sk}" stroke-width="{2 / s:.2f}">']
    if cape and not back:
        g.append(f'<path d="M-12,-112 C-34,-86 -44,-44 -46,-6 Q-26,-2 -10,-12 L-6,-108Z" fill="{cape}"/>')
    g.append(far_hold)
    trousers, boot = "#3A2A3A", "#8A5A32"
    if legs == "sit":
        g.append(limb(-6, -58, 24, -58, robe, 22))
        g.append(limb(24, -56, 26, -10, trousers, 12))
        g.append(f'<path d="M18,-12 H32 Q40,-8 38,0 H18Z" fill="{boot}"/>')
    elif legs == "walk":
        g.append(limb(-4, -48, -16, -10, trousers, 12))
        g.append(limb(4, -48, 14, -10, trousers, 12))
        g.append(f'<path d="M-24,-14 H-10 Q-4,-8 -8,0 H-26Z" fill="{boot}"/>')
        g.append(f'<path d="M8,-14 H22 Q30,-8 28,0 H8Z" fill="{boot}"/>')
    else:
        g.append(limb(-7, -48, -8, -10, trousers, 12))
        g.append(limb(7, -48, 8, -10, trousers, 12))
        g.append(f'<path d="M-16,-12 H-2 Q4,-6 2,0 H-16Z" fill="{boot}"/>')
        g.append(f'<path d="M1,-12 H15 Q22,-6 20,0 H1Z" fill="{boot}"/>')
    # far arm
    if arm == "offer":
        g.append(limb(-6, -102, 26, -88, robe, 10))
    elif arm == "up":
        g.append(limb(-6, -102, -18, -70, robe, 10))
    else:
        g.append(limb(-8, -102, -14, -66, robe, 10))
    # robe, its shade on the left and a sliver of light on the upper right
    hem = -52 if legs == "sit" else -36
    g.append(f'<path d="M-17,-112 C-22,-92 -26,-64 -28,{hem} Q0,{hem + 6} 28,{hem} C26,-64 22,-92 17,-112 '
             f'Q0,-118 -17,-112Z" fill="{robe}"/>')
    g.append(f'<path d="M-17,-112 C-22,-92 -26,-64 -28,{hem} Q-14,{hem + 4} -6,{hem + 5} C-8,-70 -8,-96 -4,-115Z" '
             f'fill="{INK}" opacity="0.25" stroke="none"/>')
    g.append(f'<path d="M12,-110 C16,-96 19,-84 20,-72 L24,-74 C22,-88 20,-100 16,-111Z" fill="#FFFFFF" '
             f'opacity="0.3" stroke="none"/>')
    g.append(f'<path d="M-27,{hem - 5} Q0,{hem + 1} 27,{hem - 5} L28,{hem} Q0,{hem + 6} -28,{hem}Z" fill="{trim}" '
             f'stroke-width="{1.2 / s:.2f}"/>')
    g.append(f'<rect x="-23" y="-80" width="46" height="8" rx="2" fill="{trim}" stroke-width="{1.2 / s:.2f}"/>')
    if cape and back:
        g.append(f'<path d="M-18,-112 C-30,-80 -34,-44 -32,-22 Q0,-14 32,-22 C34,-44 30,-80 18,-112 Q0,-118 -18,-112Z" '
                 f'fill="{cape}"/>')
        g.append(f'<path d="M-18,-112 C-30,-80 -34,-44 -32,-22 Q-18,-18 -8,-18 C-12,-60 -10,-90 -4,-115Z" '
                 f'fill="{INK}" opacity="0.25" stroke="none"/>')
    # head
    g.append(f'<path d="M-6,-118 V-106 H8 V-118Z" fill="{SKIN}"/>')
    g.append(f'<circle cx="1" cy="-128" r="19" fill="{"#3A2418" if back else SKIN}"/>')
    if not back:
        g.append('<circle cx="10" cy="-130" r="2.4" fill="#2B1424" stroke="none"/>')
        g.append('<path d="M13,-138 Q8,-141 5,-138" fill="none" stroke-width="1.6"/>')
        if beard:
            g.append(f'<path d="M-10,-124 C-10,-108 0,-100 8,-100 C16,-100 20,-110 19,-124 C14,-116 6,-116 -2,-118Z" '
                     f'fill="{beard}"/>')
        else:
            g.append('<path d="M8,-119 Q12,-117 15,-120" fill="none" stroke-width="1.4"/>')
    g.append(HEADS[head].replace("{c}", headc))
    # near arm
    if arm == "offer":
        g.append(limb(8, -102, 36, -86, robe, 11))
        g.append(f'<circle cx="38" cy="-85" r="6" fill="{SKIN}"/>')
        g.append(f'<circle cx="28" cy="-88" r="5.5" fill="{SKIN}"/>')
    elif arm == "up":
        g.append(limb(8, -102, 30, -128, robe, 11))
        g.append(f'<circle cx="32" cy="-131" r="6" fill="{SKIN}"/>')
    elif arm == "sword":
        g.append(limb(8, -102, 26, -74, robe, 11))
        g.append(f'<circle cx="28" cy="-72" r="6" fill="{SKIN}"/>')
    else:
        g.append(limb(8, -102, 14, -66, robe, 11))
        g.append(f'<circle cx="15" cy="-63" r="6" fill="{SKIN}"/>')
    g.append(hold)
    g.append("</g>")
    return "".join(g)


def sword_down():
    """A long sword standing on its point, held at the near hand of `arm="sword"`."""
    return (f'<path d="M26,-66 L30,-66 31,-4 28,4 25,-4Z" fill="{STEEL}"/>'
            f'<path d="M16,-68 H40 V-63 H16Z" fill="{GOLD}"/>'
            f'<path d="M26,-70 H30 V-86 H26Z" fill="#8A5A32"/><circle cx="28" cy="-88" r="4" fill="{GOLD}"/>')


def coin_bag():
    return (f'<path d="M10,-66 C0,-56 2,-38 16,-36 C30,-36 34,-54 22,-66 L26,-72 H8Z" fill="#C89A4A"/>'
            f'<path d="M8,-66 H26" stroke-width="3" stroke="#8A5A32"/>'
            f'<circle cx="16" cy="-50" r="5" fill="{GOLD}" stroke-width="1"/>')


def crown_held():
    return (f'<path d="M24,-92 L22,-110 30,-102 36,-116 42,-102 50,-110 48,-92Z" fill="{GOLD}"/>'
            f'<circle cx="36" cy="-98" r="3" fill="#D9383A" stroke-width="1"/>')


def mist(y0, y1, color, opacity=0.5):
    return f'<rect x="{-W / 2}" y="{y0}" width="{W}" height="{y1 - y0}" fill="{color}" opacity="{opacity}"/>'


def fields(y, color_a, color_b):
    """Rows of crops spreading from the horizon towards the viewer."""
    parts = [f'<path d="M{-W / 2},{y} H{W / 2} V{H / 2} H{-W / 2}Z" fill="{color_a}"/>']
    for i in range(9):
        top = -W / 2 + i * 120
        parts.append(f'<path d="M{top},{y} L{top + 40},{y} L{(top + 40 - 0) * 2.2},{H / 2} L{top * 2.2},{H / 2}Z" '
                     f'fill="{color_b}" opacity="0.8"/>')
    return "".join(parts)


# ---------------------------------------------------------------------------------------------------------------
# The four endings.


def green():
    """The crown laid on the villages' council spread; seven headmen; the river reaching the fields."""
    b = [sun(-250, -150, 50), cloud(180, -200, 0.9), cloud(-380, -210, 0.6, opacity=0.6)]
    b.append(hills(-40, "#BCC46A", 5, seed=1))
    b.append(city(300, -52, 0.55, "#E8D6A8", "#7A9444"))
    b.append(mist(-120, -40, "#FFE6AE", 0.35))
    b.append(hills(10, "#7A9444", 4, seed=3))
    for i, x in enumerate([-420, -380, 330, 372, 420]):
        b.append(cypress(x, 40 + (i % 2) * 8, 1.1 + (i % 3) * 0.15, "#33381F"))
    b.append(fields(30, "#BCC46A", "#F2E6A8"))
    # the river, winding from the hills into the fields and feeding their channels
    b.append('<path d="M-140,2 C-200,40 -60,70 -150,120 C-230,170 -120,230 -220,280 L-90,280 C-10,220 -110,180 '
             '-40,130 C30,80 -110,50 -120,2Z" fill="#84AEDC"/>')
    b.append('<path d="M-132,8 C-170,40 -80,64 -140,108" fill="none" stroke="#F4FAFF" stroke-width="4" opacity="0.8"/>')
    b.append('<path d="M-60,128 C20,130 80,140 200,134 M-90,180 C-40,190 20,196 120,194" fill="none" '
             'stroke="#84AEDC" stroke-width="7"/>')
    # a village on either side
    for x, yy in [(-330, 34), (-290, 40), (210, 26), (250, 34)]:
        b.append(f'<path d="M{x - 18},{yy} V{yy - 20} L{x},{yy - 34} L{x + 18},{yy - 20} V{yy}Z" fill="#D98A48"/>'
                 f'<rect x="{x - 5}" y="{yy - 12}" width="10" height="12" fill="{INK}" opacity="0.45"/>')
    # the council's spread, a rug in perspective with the crown at its heart
    b.append(f'<path d="M-260,250 L-200,140 L240,140 L300,250Z" fill="#B0302E" stroke="{INK}" stroke-width="2"/>')
    b.append(f'<path d="M-232,238 L-186,152 L226,152 L272,238Z" fill="#F2E6A8"/>')
    for i in range(7):
        b.append(star(-150 + i * 60, 196, 0.8, "#58A852"))
    b.append(f'<path d="M10,186 L6,160 18,172 26,152 34,172 46,160 42,186Z" fill="{GOLD}" stroke="{INK}" '
             f'stroke-width="2"/><circle cx="26" cy="176" r="4" fill="#D9383A" stroke="{INK}" stroke-width="1.2"/>')
    # seven headmen behind the spread, green robes of many shades, the elder in the middle
    robes = ["#58A852", "#7A9444", "#3E8A4A", "#58A852", "#6AA05A", "#7A9444", "#3E8A4A"]
    turbans = ["#F2E6A8", "#FFF3D6", "#BCC46A", "#FFFFFF", "#F2E6A8", "#D8D2C4", "#BCC46A"]
    beards = ["#D8D2C4", "#3A2418", "#5A3A1E", "#F4FAFF", "#3A2418", "#8A5A32", "#D8D2C4"]
    for i in range(7):
        x = -250 + i * 62
        turn = 1 if x < 20 else -1
        b.append(person(x, 150 - (3 if i == 3 else 0), 0.78 + (0.06 if i == 3 else 0), robes[i], "turban",
                        turbans[i], trim="#F2E6A8", turn=turn, beard=beards[i]))
    # Dariush lays the crown down, from the right
    b.append(person(330, 214, 0.95, "#FFF3D6", "bare", trim=GOLD, turn=-1, arm="offer", cape="#1FB5B0"))
    b.append(banner(-400, 150, 150, "#58A852", 1.2))
    b.append(banner(400, 140, 140, "#58A852", 1.1, wave=-1))
    return "".join(b), sky("greensky", [(0, "#7CC4D8"), (0.55, "#F9E3A8"), (1, "#F2E6A8")])


def red():
    """Dariush on the throne, Sasan with his sword at his side, iron gates, and the fighter at the seventh gate."""
    b = [sun(0, -120, 60, "#FFE08A", "#FFC857"), cloud(-300, -200, 0.8, "#FFC857", 0.6),
         cloud(320, -214, 0.7, "#FFC857", 0.6)]
    b.append(hills(-60, "#B0302E", 6, 0.55, seed=2))
    # the wall of the city with its iron gates
    b.append(f'<path d="M{-W / 2},90 V-70 H{W / 2} V90Z" fill="#A0A4B4"/>')
    for i in range(25):
        b.append(f'<rect x="{-W / 2 + i * 40}" y="-86" width="22" height="18" fill="#A0A4B4"/>')
    b.append(f'<path d="M{-W / 2},-70 H{W / 2} V-58 H{-W / 2}Z" fill="{INK}" opacity="0.2"/>')
    for gx in (-330, 330):
        b.append(f'<path d="M{gx - 62},90 V-20 Q{gx},-96 {gx + 62},-20 V90Z" fill="#2C2E4A" stroke="{INK}" '
                 f'stroke-width="2"/>')
        for k in range(-3, 4):
            b.append(f'<path d="M{gx + k * 17},84 V{-40 + abs(k) * 6}" stroke="#6E7494" stroke-width="6"/>')
        for yy in (0, 50):
            b.append(f'<path d="M{gx - 58},{yy} H{gx + 58}" stroke="#6E7494" stroke-width="6"/>')
        b.append(f'<path d="M{gx - 62},-20 Q{gx},-96 {gx + 62},-20" fill="none" stroke="{GOLD}" stroke-width="5"/>')
    # the seventh gate's seven stars over the fighter's gate
    for k in range(7):
        b.append(star(-330 + (k - 3) * 22, -96 + abs(k - 3) * 5, 0.75))
    b.append(f'<path d="M{-W / 2},90 H{W / 2} V{H / 2} H{-W / 2}Z" fill="#D8D2C4"/>')
    b.append(f'<path d="M{-W / 2},90 H{W / 2} V98 H{-W / 2}Z" fill="#FFF3D6"/>')
    # steps, the red road up them and the throne
    b.append(f'<path d="M-170,250 H170 L150,216 H-150Z M-140,210 H140 L124,184 H-124Z" fill="#8E4A4A" '
             f'stroke="{INK}" stroke-width="2"/>')
    b.append(f'<path d="M-50,{H / 2} L-40,184 H40 L50,{H / 2}Z" fill="#D9383A"/>')
    b.append(f'<path d="M-70,184 V40 C-70,0 -40,-30 0,-52 C40,-30 70,0 70,40 V184Z" fill="#B0302E" stroke="{INK}" '
             f'stroke-width="2"/>')
    b.append(f'<path d="M-56,184 V48 C-56,14 -32,-10 0,-34 C32,-10 56,14 56,48 V184Z" fill="none" stroke="{GOLD}" '
             f'stroke-width="4"/>')
    b.append(star(0, -10, 1.3))
    b.append(f'<path d="M-62,128 H62 V150 H-62Z" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>')
    b.append(person(-8, 184, 1.0, "#FFF3D6", "crown", trim=GOLD, legs="sit", cape="#81082B"))
    # Sasan stands at the throne's right hand, resting on his sword
    b.append(person(128, 184, 1.05, "#D9383A", "helmet", "#81082B", turn=-1, arm="sword", beard="#2B1424",
                    cape="#81082B", hold=sword_down()))
    # the fighter, commander of the seventh gate, before it under its banner
    b.append(person(-250, 232, 1.0, "#273F70", "helmet", "#D9383A", arm="sword", cape="#D9383A",
                    beard="#3A2418", hold=sword_down()))
    for x in (-440, -200, 200, 440):
        b.append(banner(x, 90, 150, "#D9383A", 1.0, wave=1 if x < 0 else -1))
    return "".join(b), sky("redsky", [(0, "#F0702E"), (0.5, "#FFC857"), (1, "#FFE6AE")])


def ship(x, y, s, sail, turn=1, people=""):
    """A ship with a lateen sail; y is the waterline."""
    return (f'<g transform="translate({x} {y}) scale({s * turn} {s})" stroke="{INK}" stroke-width="{2 / s:.2f}">'
            f'<path d="M0,-10 V-150" stroke-width="{4 / s:.2f}"/>'
            f'<path d="M4,-146 C40,-120 70,-70 78,-24 H4Z" fill="{sail}"/>'
            f'<path d="M-4,-120 C-26,-96 -44,-64 -50,-28 H-4Z" fill="{CREAM}"/>'
            f'<path d="M4,-146 C40,-120 70,-70 78,-24 H40 C40,-70 26,-110 4,-146Z" fill="{INK}" opacity="0.2" '
            f'stroke="none"/>'
            f'{people}'
            f'<path d="M-96,-24 H104 Q90,10 60,14 H-60 Q-90,10 -104,-30Z" fill="#8A5A32"/>'
            f'<path d="M-98,-18 H100" stroke="{GOLD}" stroke-width="{3 / s:.2f}"/>'
            f'<path d="M-60,14 Q0,4 60,14 Q30,4 -10,6Z" fill="{INK}" opacity="0.25" stroke="none"/></g>')


def blue():
    """The free port city, ships going to sea, the guild's council, and the fighter sailing off with a bag of coin."""
    b = [sun(-120, -60, 46, "#FFF0C4", "#FFECB8"), cloud(-320, -190, 0.8), cloud(100, -210, 0.7, opacity=0.7)]
    b.append(f'<path d="M{-W / 2},-20 H{W / 2} V{H / 2} H{-W / 2}Z" fill="#84AEDC"/>')
    b.append(f'<path d="M{-W / 2},-20 H{W / 2} V-12 H{-W / 2}Z" fill="#BCE0F0"/>')
    for i in range(14):
        x, yy = -440 + (i * 157) % 600, -4 + (i * 53) % 200
        b.append(f'<path d="M{x},{yy} q10,-6 20,0 q10,6 20,0" fill="none" stroke="#F4FAFF" stroke-width="3" '
                 f'opacity="0.7"/>')
    # the port city on the right, raised on its quay
    b.append(city(300, -36, 0.95, "#FFECB8", "#2FA8A4", "#F2C070"))
    b.append(f'<path d="M110,-30 H{W / 2} V{H / 2} H60 L100,100 H110Z" fill="#D98A48"/>')
    b.append(f'<path d="M100,100 H{W / 2} V110 H100Z" fill="#FFECB8"/>')
    b.append(f'<path d="M110,-30 V100 L100,100 V-30Z" fill="{INK}" opacity="0.25"/>')
    # the guild's council under an arch on the quay
    b.append(f'<path d="M170,100 V-6 Q270,-110 370,-6 V100Z" fill="#1B2F6B" stroke="{INK}" stroke-width="2"/>')
    b.append(f'<path d="M186,100 V0 Q270,-88 354,0 V100Z" fill="#127C86"/>')
    b.append(f'<path d="M170,-6 Q270,-110 370,-6" fill="none" stroke="{GOLD}" stroke-width="5"/>')
    b.append(star(270, -50, 1.2))
    caps = ["#1B2F6B", "#127C86", "#1FB5B0", "#1B2F6B", "#127C86"]
    for i in range(5):
        x = 206 + i * 32
        b.append(person(x, 100, 0.62, ["#1FB5B0", "#1B2F6B", "#2FA8A4", "#5670B4", "#1FB5B0"][i], "cap", caps[i],
                        turn=-1, beard=["#3A2418", None, "#D8D2C4", None, "#5A3A1E"][i],
                        arm="up" if i == 2 else "down"))
    b.append(banner(140, -30, 130, "#1B2F6B", 1.1, wave=-1))
    b.append(banner(400, -20, 120, "#1FB5B0", 1.0, wave=-1))
    # ships going out to sea, far ones small
    b.append(ship(-360, -16, 0.35, "#1FB5B0"))
    b.append(ship(-210, -10, 0.45, "#1B2F6B"))
    b.append(ship(20, 10, 0.55, "#FFF3D6", turn=-1))
    # the fighter's ship, and the fighter at its stern with the coin bag
    fighter = person(-30, -24, 0.55, "#273F70", "helmet", "#D9383A", turn=-1, arm="sword", cape="#D9383A",
                     beard="#3A2418", hold=coin_bag())
    b.append(ship(-180, 200, 1.35, "#1FB5B0", turn=-1, people=fighter))
    b.append(f'<path d="M-340,226 q30,-10 60,0 q30,10 60,0 q30,-10 60,0 q30,10 60,0" fill="none" stroke="#F4FAFF" '
             f'stroke-width="4"/>')
    return "".join(b), sky("bluesky", [(0, "#84AEDC"), (0.6, "#FFECB8"), (1, "#F2C070")])


def road():
    """The fighter walking away down the river road at dusk; the city with three banners behind."""
    b = [sun(-280, -20, 64, "#FFE6AE", "#F9B583"), cloud(140, -190, 0.9, "#F9B583", 0.7),
         cloud(-140, -220, 0.6, "#DC7580", 0.6)]
    b.append(hills(-10, "#7C7CA4", 6, 0.85, seed=4))
    b.append(mist(-60, 10, "#F9B583", 0.35))
    # the city behind, on the right, with the three banners arguing over it
    b.append(city(250, -6, 0.8, "#DC7580", "#64283A"))
    b.append(banner(180, -60, 90, "#58A852", 0.9))
    b.append(banner(250, -100, 96, "#D9383A", 0.9))
    b.append(banner(320, -70, 90, "#1B2F6B", 0.9, wave=-1))
    b.append(hills(50, "#17485A", 5, 0.9, seed=5))
    b.append(f'<path d="M{-W / 2},60 H{W / 2} V{H / 2} H{-W / 2}Z" fill="#3E7A4A"/>')
    # the river and the road beside it, both running away to the left, towards the setting sun
    b.append(f'<path d="M-300,60 C-200,80 -160,110 -250,160 C-330,200 -420,230 -440,{H / 2} H{-W / 2 - 10} V60Z" '
             f'fill="#84AEDC"/>')
    b.append('<path d="M-280,70 C-200,90 -190,120 -270,160 C-330,190 -380,220 -400,250" fill="none" '
             'stroke="#F4FAFF" stroke-width="4" opacity="0.6"/>')
    b.append(f'<path d="M-250,60 C-140,80 -90,110 -120,170 C-140,210 -150,240 -140,{H / 2} H140 C80,230 60,170 '
             f'20,120 C-20,80 -120,68 -220,60Z" fill="#F2C070"/>')
    b.append(f'<path d="M-250,60 C-140,80 -90,110 -120,170 C-140,210 -150,240 -140,{H / 2} H-110 C-116,230 -104,180 '
             f'-90,150 C-70,100 -140,74 -230,60Z" fill="{INK}" opacity="0.15"/>')
    b.append(f'<path d="M-220,60 C-120,68 -20,80 20,120 C60,170 80,230 140,{H / 2} H{W / 2} V60Z" fill="#58A852"/>')
    for i, x in enumerate([300, 360, 420, -430]):
        b.append(cypress(x, 150 + i * 30, 1.6, "#17485A"))
    b.append(f'<path d="M-200,64 C-100,76 -20,100 10,140 C40,180 60,230 80,{H / 2}" fill="none" stroke="#FFECB8" '
             f'stroke-width="3" opacity="0.6"/>')
    # the fighter, seen from behind, walking off along the road with the city at its back
    b.append(person(-70, 150, 0.72, "#273F70", "helmet", "#D9383A", legs="walk", cape="#D9383A", back=True))
    # a heap of flowers by the road in the foreground
    for x, c in [(260, "#DC7580"), (290, "#F9B583"), (-400, "#F2B632")]:
        b.append(f'<circle cx="{x}" cy="250" r="8" fill="{c}"/><circle cx="{x + 14}" cy="242" r="6" fill="{c}"/>')
    return "".join(b), sky("roadsky", [(0, "#7C7CA4"), (0.45, "#DC7580"), (0.8, "#F9B583"), (1, "#FFE6AE")])


def main():
    defs, sprites = [], []
    clip = None
    for name, draw in [("green", green), ("red", red), ("blue", blue), ("road", road)]:
        body, gradient = draw()
        defs.append(gradient)
        art, clip = frame(body, gradient.split('"')[1])
        sprites.append(f'  <g id="{name}" data-box="{-W / 2} {-H / 2} {W} {H}" data-scale="1.25">\n    {art}\n  </g>')
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round" stroke-linecap="round">\n'
           '  <!-- The four endings of the story, written by tools/ending_art.py: change that, not this. -->\n'
           f'  <defs>\n    <clipPath id="pictureclip">{clip}</clipPath>\n    ' + "\n    ".join(defs) + "\n  </defs>\n"
           + "\n".join(sprites) + "\n</svg>\n")
    with open(SHEET, "w", encoding="utf-8") as out:
        out.write(svg)


if __name__ == "__main__":
    main()

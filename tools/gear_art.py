#!/usr/bin/env python3
"""Writes the fighter's gear and face sheets from the tables below.

Each item is one row of parameters; a few recipes turn a row into the pieces of a sheet, drawn around the bones of the
person skeleton in the style of the other hero sheets: a dark outline, flat colours, a shade on the left and a sliver
of light on the right. Run it from the project root after changing a table:

    python3 tools/gear_art.py

and commit the sheets it writes to content/art/heroes/fighter/.
"""

import os
import sys

INK = "#2B1424"
LIGHT = "#FFF3D6"
SHEET_HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -120 200 200" data-scale="2" stroke="' + INK +
              '" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">\n')
FACE = 'transform="scale(0.9)"'  # the head's pieces share the head art's frame


def shade(d):
    return f'<path d="{d}" fill="{INK}" stroke="none" opacity="0.25"/>'


def light(d, opacity=0.35):
    return f'<path d="{d}" fill="{LIGHT}" stroke="none" opacity="{opacity}"/>'


def piece(d, fill, width=2.0, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke-width="{width}"{extra}/>'


def line(d, colour=INK, width=1.3, opacity=None):
    o = f' opacity="{opacity}"' if opacity else ""
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"{o}/>'


def group(name, parts, attrs=""):
    if attrs:
        parts = [f"<g {attrs}>"] + parts + ["</g>"]
    body = "\n    ".join(parts)
    return f'  <g id="{name}">\n    {body}\n  </g>\n'


def write_sheet(name, comment, groups):
    path = os.path.join("content", "art", "heroes", "fighter", name + ".svg")
    with open(path, "w", encoding="utf-8") as out:
        out.write(SHEET_HEAD)
        out.write(f"  <!-- {comment} Written by tools/gear_art.py from its tables; change those, not this. -->\n")
        for g in groups:
            out.write(g)
        out.write("</svg>\n")


# ---------------------------------------------------------------------------------------------------------------
# Helmets: 1 to 15 (0 is bare). shape, metal, band, crest, nasal, aventail, extra
# shape: dome, point, low, tall, turban, hood; crest: none, spike, plume, horns, wings, knob, feather, crescent
HELMETS = [
    ("dome", "#B8C4CC", "#F2B632", "spike", True, False, ""),
    ("point", "#C9DAE6", "#D9383A", "plume", True, True, ""),
    ("low", "#8A5A32", "#5A3A1E", "none", False, False, ""),
    ("tall", "#B8C4CC", "#F2B632", "knob", True, True, ""),
    ("turban", "#F2EAD8", "#1FB5B0", "feather", False, False, "#D9383A"),
    ("hood", "#C8B0D8", "#F2B632", "none", False, False, ""),
    ("dome", "#7A808C", "#3A3A44", "horns", False, True, ""),
    ("point", "#F2B632", "#D9383A", "spike", True, False, ""),
    ("low", "#C9DAE6", "#273F70", "wings", False, False, ""),
    ("turban", "#D9383A", "#F2B632", "knob", False, False, "#1FB5B0"),
    ("tall", "#5A5E6E", "#B8C4CC", "plume", False, True, ""),
    ("hood", "#3A4A2A", "#8A5A32", "none", False, True, ""),
    ("dome", "#E0B070", "#7A4A2A", "feather", True, False, "#1FB5B0"),
    ("point", "#8A94A0", "#F2B632", "crescent", True, True, ""),
    ("tall", "#F2B632", "#1FB5B0", "wings", True, False, ""),
]


def helmet(row):
    shape, metal, band, crest, nasal, aventail, jewel = row
    parts = []
    # Every shell reaches over the crown that a hair may fill (see HAIRS): no hair pokes out above or beside it.
    top = {"dome": -56, "point": -60, "low": -55, "tall": -65, "turban": -57, "hood": -58}[shape]
    if aventail:  # mail falling over the back of the neck
        parts.append(piece("M-21,-30 L-23,-6 Q-15,-2 -8,-6 L-6,-30Z", "#8A94A0", 1.6))
        parts.append(line("M-19,-22 Q-15,-20 -8,-22 M-20,-14 Q-15,-12 -8,-14", INK, 1, 0.5))
    if shape == "hood":
        parts.append(piece(f"M-22,-6 C-28,-34 -16,{top} 4,{top} C20,{top} 29,-44 26,-29 L20,-31 C14,-40 -4,-42 -11,-30 "
                           "L-9,-6Z", metal))
        parts.append(shade(f"M-22,-6 C-28,-34 -16,{top} 4,{top} L-6,{top + 6} C-16,-40 -14,-20 -9,-6Z"))
        parts.append(piece("M20,-31 C14,-40 -4,-42 -11,-30 L-12,-27 C-4,-38 13,-37 21,-28Z", band, 1.4))
    elif shape == "turban":
        parts.append(piece(f"M-22,-29 C-27,-44 -11,{top} 4,{top} C19,{top} 31,-44 27,-29 Q4,-22 -22,-29Z", metal))
        for y, inset in ((-33, 1), (-39, 1), (-45, 2), (-51, 6)):  # the folds stay inside the cloth
            parts.append(line(f"M{-21 + inset},{y} Q4,{y + 6} {25 - inset},{y - 2}", INK, 1.2, 0.45))
        parts.append(shade(f"M-22,-29 C-27,-44 -11,{top} 4,{top} C-8,-46 -10,-36 -6,-25Z"))
        parts.append(f'<circle cx="6" cy="-34" r="3.6" fill="{band}" stroke-width="1.4"/>')
        parts.append(f'<circle cx="6" cy="-34" r="1.6" fill="{jewel or LIGHT}" stroke="none"/>')
    else:
        pointed = shape in ("point", "tall")
        mid = top + 3 if pointed else top
        apex = f"L3.5,{top}" if pointed else ""
        if shape == "low":  # a flat cap with a rolled brim
            parts.append(piece(f"M-21,-30 C-23,-44 -20,{mid} 2,{mid} L5,{mid} C22,{mid} 27,-44 26,-30Z", metal))
        else:
            parts.append(piece(f"M-21,-30 C-24,{mid + 10} -11,{mid} 2,{mid} {apex} L5,{mid} C18,{mid} 28,{mid + 10} "
                               "26,-30Z", metal))
        parts.append(shade(f"M-21,-30 C-24,{mid + 10} -11,{mid} 2,{mid} C-7,{mid + 6} -9,-40 -8,-30Z"))
        parts.append(light(f"M12,{mid + 3} C18,{mid + 5} 21,-38 20,-33 C17,-38 15,{mid + 7} 10,{mid + 4}Z", 0.6))
        if shape == "tall":
            parts.append(line(f"M3.5,{top + 2} L3.5,-33", INK, 1.2, 0.5))
        parts.append(piece("M-22,-35 Q4,-39 27,-35 L27,-28 Q4,-32 -22,-28Z", band, 1.5))
    if nasal:
        parts.append(piece("M11.5,-30 H15 L14.5,-17 Q13,-15 12,-17Z", metal, 1.4))
    if crest == "spike":
        parts.append(piece(f"M1,{top + 1} L3.5,{top - 12} L6,{top + 1}Z", band, 1.5))
    elif crest == "knob":
        parts.append(f'<circle cx="3.5" cy="{top - 3}" r="3.5" fill="{band}" stroke-width="1.5"/>')
    elif crest == "plume":
        parts.append(piece(f"M2,{top} C-2,{top - 16} -16,{top - 14} -26,{top + 2} C-16,{top - 4} -6,{top - 3} 5,{top + 1}Z",
                           "#D9383A", 1.6))
        parts.append(line(f"M0,{top - 4} C-6,{top - 9} -14,{top - 8} -20,{top - 2}", "#FF8A6A", 1.2))
    elif crest == "feather":
        parts.append(piece(f"M5,-36 C2,{top - 12} 8,{top - 20} 14,{top - 22} C12,{top - 12} 10,{top - 4} 8,-36Z",
                           jewel or "#1FB5B0", 1.4))
    elif crest == "horns":
        parts.append(piece(f"M-14,-38 C-22,-42 -26,-52 -22,-62 C-20,-52 -16,-48 -9,-44Z", "#F2EAD8", 1.5))
        parts.append(piece(f"M20,-40 C26,-44 30,-52 28,-62 C24,-52 20,-50 15,-46Z", "#F2EAD8", 1.5))
    elif crest == "crescent":  # a moon on a short stem
        parts.append(line(f"M3.5,{top + 1} V{top - 5}", INK, 2.2))
        parts.append(piece(f"M-3,{top - 9} A7,7 0 1 0 10,{top - 9} A5.5,5.5 0 1 1 -3,{top - 9}Z", "#F2B632", 1.3))
    elif crest == "wings":
        parts.append(piece("M-14,-38 C-22,-40 -28,-50 -26,-58 C-22,-52 -18,-52 -16,-54 C-14,-48 -12,-46 -9,-44Z",
                           LIGHT, 1.4))
        parts.append(line("M-22,-47 L-14,-42 M-18,-52 L-12,-44", INK, 1, 0.5))
    return parts


# ---------------------------------------------------------------------------------------------------------------
# Armour: 0 to 13. cloth, plates, trim, kind, sleeve, cuff, shoulder
# kind: shirt, vest, lamellar, scale, plate, robe, coat
ARMOURS = [
    ("#D9C9A3", "#D9C9A3", "#7A4A2A", "shirt", "#D9C9A3", "#7A4A2A", "none"),
    ("#C8B48A", "#8A5A32", "#5A3A1E", "vest", "#C8B48A", "#8A5A32", "none"),
    ("#4C72B8", "#B8C4CC", "#F2B632", "lamellar", "#4C72B8", "#B8C4CC", "pauldron"),
    ("#7A3A2A", "#A8B4BC", "#F2B632", "scale", "#7A3A2A", "#A8B4BC", "band"),
    ("#5A5E6E", "#C9DAE6", "#D9383A", "plate", "#5A5E6E", "#C9DAE6", "pauldron"),
    ("#1FB5B0", "#F2EAD8", "#F2B632", "robe", "#1FB5B0", "#F2B632", "none"),
    ("#6A4A7A", "#F2B632", "#F2B632", "coat", "#6A4A7A", "#F2B632", "band"),
    ("#3A4A2A", "#8A5A32", "#C8B48A", "lamellar", "#3A4A2A", "#8A5A32", "none"),
    ("#D9383A", "#F2B632", "#273F70", "plate", "#D9383A", "#F2B632", "pauldron"),
    ("#F2EAD8", "#9A8A70", "#1FB5B0", "robe", "#F2EAD8", "#9A8A70", "band"),
    ("#1E2A3A", "#E4E8EC", "#B8C4CC", "scale", "#1E2A3A", "#E4E8EC", "band"),
    ("#8A5A32", "#5A3A1E", "#F2B632", "vest", "#D9C9A3", "#5A3A1E", "band"),
    ("#2E2A36", "#B8C4CC", "#D9383A", "coat", "#2E2A36", "#B8C4CC", "pauldron"),
    ("#C9DAE6", "#F2B632", "#F2B632", "plate", "#F2EAD8", "#F2B632", "pauldron"),
]

CHEST = "M-14,2 C-14,-10 -21,-22 -20,-33 C-18,-42 -8,-45 1,-45 C11,-45 19,-41 20,-32 C21,-22 14,-10 14,2Z"
CHEST_SHADE = "M-14,2 C-14,-10 -21,-22 -20,-33 L-12,-42 C-12,-24 -6,-14 -5,2Z"
CHEST_LIGHT = "M13,-38 C20,-32 15,-20 12,-11 C13,-20 15,-30 13,-38Z"
BELT = "M-15,-8 Q0,-5 15,-8 L15,2 Q0,5 -15,2Z"


def armour_torso(row):
    cloth, plates, trim, kind, _, _, _ = row
    parts = [piece(CHEST, cloth)]
    if kind == "shirt":
        parts.append(line("M4,-44 L8,-30 L12,-44", INK, 1.5))
        parts.append(line("M-8,-40 C-6,-30 -6,-20 -8,-12", "#A8926A", 1.4))
    elif kind == "vest":
        parts.append(piece("M-19,-36 C-16,-43 -6,-45 0,-44 L4,-10 L-14,-6 C-16,-16 -20,-26 -19,-36Z", plates, 1.6))
        parts.append(piece("M12,-44 C18,-42 21,-36 20,-30 C19,-22 16,-14 14,-8 L10,-8Z", plates, 1.6))
    elif kind == "lamellar":
        parts.append(piece("M-19,-34 C-16,-42 16,-43 19,-34 L15,-8 Q0,-5 -15,-8Z", plates, 1.6))
        for y in (-34, -27, -20, -13):
            parts.append(line(f"M-18,{y} Q0,{y + 3} 18,{y}", INK, 1.1, 0.6))
        for x in (-10, -3, 4, 11):
            parts.append(line(f"M{x},-38 V-9", INK, 0.9, 0.35))
    elif kind == "scale":
        parts.append(piece("M-19,-34 C-16,-42 16,-43 19,-34 L15,-8 Q0,-5 -15,-8Z", plates, 1.6))
        for row_i, y in enumerate((-36, -30, -24, -18, -12)):
            xs = range(-16 + 3 * (row_i % 2), 18, 6)
            parts.append(line(" ".join(f"M{x},{y} q3,4 6,0" for x in xs), INK, 0.9, 0.55))
    elif kind == "plate":
        parts.append(piece("M-17,-34 C-14,-44 14,-45 18,-34 C19,-24 14,-14 12,-8 Q0,-5 -13,-8 C-16,-18 -19,-26 -17,-34Z",
                           plates, 1.8))
        parts.append(light("M8,-40 C15,-37 16,-28 12,-16 C12,-26 12,-34 8,-40Z", 0.7))
        parts.append(line("M1,-43 C0,-30 0,-18 1,-8", INK, 1.2, 0.5))
        parts.append(f'<circle cx="1" cy="-26" r="3.5" fill="{trim}" stroke-width="1.3"/>')
    elif kind == "robe":
        parts.append(piece("M-2,-45 L10,-22 L14,-8 L8,-8 L0,-26 L-6,-45Z", plates, 1.5))
        parts.append(line("M12,-44 L4,-30", INK, 1.3))
    elif kind == "coat":
        parts.append(line("M2,-44 V-8", INK, 1.4))
        for y in (-36, -28, -20):
            parts.append(f'<circle cx="5.5" cy="{y}" r="1.8" fill="{plates}" stroke-width="1"/>')
        parts.append(piece("M-14,-44 L2,-40 L10,-44 L14,-40 L2,-34 L-12,-40Z", plates, 1.4))
    parts.append(shade(CHEST_SHADE))
    parts.append(light(CHEST_LIGHT, 0.3))
    parts.append(piece(BELT, trim if kind in ("shirt", "vest") else "#5A3A1E", 1.6))
    parts.append(f'<circle cx="5" cy="-1.5" r="4" fill="{plates if kind not in ("shirt",) else "#F2B632"}" '
                 'stroke-width="1.4"/>')
    return parts


def armour_neck(row):
    cloth, plates, trim, kind, _, _, _ = row
    if kind in ("shirt", "robe", "vest"):
        return [piece("M-8,-44 Q3,-40 14,-44 L13,-41 Q3,-37 -8,-41Z", trim, 1.3)]
    return [piece("M-10,-46 Q3,-41 16,-46 L15,-40 Q3,-35 -10,-40Z", plates, 1.6),
            line("M-6,-42 Q3,-39 12,-42", INK, 1, 0.5)]


ARM_UPPER = "M-8,0 C-8,-10 8,-10 8,0 L6.5,18 C5,25 -5,25 -6.5,18Z"
ARM_LOWER = "M-6.5,0 C-6,-7 6,-7 6.5,0 L5.5,14 Q0,17 -5.5,14Z"


def armour_arm(row):
    _, plates, trim, kind, sleeve, _, shoulder = row
    parts = [piece(ARM_UPPER, sleeve), shade("M-8,0 L-6.5,18 L-1,23 L-3,-6Z"), light("M3,-4 L5.5,-1 L4.5,15 H3Z", 0.3)]
    if kind in ("lamellar", "scale"):
        parts.append(line("M-7,4 H7 M-7,10 H7 M-6.5,16 H6.5", INK, 1, 0.5))
    if shoulder == "pauldron":
        parts.append(piece("M-10,5 C-13,-13 13,-13 10,5 Q4,6 0,11 Q-4,6 -10,5Z", plates, 1.8))
        parts.append(light("M-2,-6 Q7,-6 7,2 Q4,-3 -2,-6Z", 0.7))
    elif shoulder == "band":
        parts.append(piece("M-7.3,7 H7.3 L7,12 H-7Z", trim, 1.3))
    return parts


def armour_forearm(row):
    _, _, _, kind, sleeve, cuff, _ = row
    parts = [piece(ARM_LOWER, sleeve), shade("M-6.5,0 L-5.5,14 H-2 L-3,-5Z")]
    if kind == "robe":
        parts.append(piece("M-6.5,0 C-6,-7 6,-7 6.5,0 L8,13 Q-2,17 -13,17Z", sleeve))
        parts.append(piece("M7.5,9 L8,13 Q-2,17 -13,17 L-11,12Z", cuff, 1.3))
    else:
        parts.append(piece("M-6.5,4 L0,1 L6.5,4 L5.5,14 Q0,16 -5.5,14Z", cuff, 1.5))
        parts.append(shade("M-6.5,4 L-5.5,14 H-2 L-3,2.5Z"))
        if kind in ("plate", "lamellar", "scale"):
            parts.append(line("M-5.5,9 H5.5", INK, 1, 0.5))
    return parts


# ---------------------------------------------------------------------------------------------------------------
# Shields by shape: 0 round, 1 kite, 2 studded round, 4 tall oval. face, rim, boss, device
SHIELDS = {
    0: ("round", "#273F70", "#F2B632", "#F2B632", "star"),
    1: ("kite", "#D9383A", "#B8C4CC", "#F2B632", "cross"),
    2: ("studded", "#8A5A32", "#B8C4CC", "#C9DAE6", "studs"),
    4: ("oval", "#1FB5B0", "#F2B632", "#F2B632", "sun"),
}


def shield_outline(shape, grow=0.0):
    if shape == "kite":
        return f"M0,{-22 - grow} C{12 + grow},{-22 - grow} {17 + grow},-16 {16 + grow},-8 C{15 + grow},6 8,{18 + grow} 0,{26 + grow} " \
               f"C-8,{18 + grow} {-15 - grow},6 {-16 - grow},-8 C{-17 - grow},-16 {-12 - grow},{-22 - grow} 0,{-22 - grow}Z"
    if shape == "oval":
        return f"M0,{-25 - grow} C{15 + grow},{-25 - grow} {17 + grow},-10 {17 + grow},0 C{17 + grow},10 {15 + grow},{25 + grow} 0,{25 + grow} " \
               f"C{-15 - grow},{25 + grow} {-17 - grow},10 {-17 - grow},0 C{-17 - grow},-10 {-15 - grow},{-25 - grow} 0,{-25 - grow}Z"
    r = 21 + grow
    return f"M{-r},0 A{r},{r} 0 1 0 {r},0 A{r},{r} 0 1 0 {-r},0Z"


def shield_front(row):
    shape, face, rim, boss, device = row
    parts = [piece(shield_outline(shape), rim)]
    inner = {"round": 17.5, "studded": 17.5}
    if shape in inner:
        r = inner[shape]
        parts.append(f'<circle r="{r}" fill="{face}" stroke-width="1.3"/>')
    else:
        parts.append(piece(shield_outline(shape, -3.5), face, 1.3))
    if device == "star":
        parts.append('<polygon points="0,-13 3.3,-7.9 9.2,-9.2 7.9,-3.3 13,0 7.9,3.3 9.2,9.2 3.3,7.9 0,13 -3.3,7.9 '
                     '-9.2,9.2 -7.9,3.3 -13,0 -7.9,-3.3 -9.2,-9.2 -3.3,-7.9" fill="#4C72B8" stroke="none"/>')
    elif device == "cross":
        parts.append(piece("M-3,-16 H3 V-6 H12 V0 H3 V18 H-3 V0 H-12 V-6 H-3Z", LIGHT, 1.2))
    elif device == "studs":
        for x, y in ((0, -14), (10, -10), (14, 0), (10, 10), (0, 14), (-10, 10), (-14, 0), (-10, -10)):
            parts.append(f'<circle cx="{x}" cy="{y}" r="1.9" fill="{boss}" stroke-width="1"/>')
        parts.append(line("M-16,0 H16 M0,-16 V16", INK, 1.2, 0.4))
    elif device == "sun":
        parts.append(line(" ".join(f"M0,0 L{x},{y}" for x, y in
                                   ((0, -20), (9, -16), (13, 0), (9, 16), (0, 20), (-9, 16), (-13, 0), (-9, -16))),
                          "#F2EAD8", 2.2))
    parts.append(f'<circle r="5.5" fill="{boss}" stroke-width="1.3"/>')
    parts.append('<circle cx="1.5" cy="-1.5" r="1.7" fill="#FFF3D6" stroke="none"/>')
    parts.append(shade("M-15,-15 A21,21 0 0 0 15,15 A30,30 0 0 1 -15,-15Z"))
    return parts


def shield_back(row):
    shape, _, rim, _, _ = row
    # The rim's thickness behind the face, a little to the back.
    return [f'<g transform="translate(-3 1)">', piece(shield_outline(shape, 0.5), rim), shade(shield_outline(shape, 0.5)),
            "</g>"]


# ---------------------------------------------------------------------------------------------------------------
# Face. The hair, beards, brows and the front eye's iris take a tint, which multiplies the picture, so they are drawn
# pale (a cream a little warmer than white, ink outlines, shades of ink): a tint then shows as its own colour, and
# untinted they are fair. The first of each list is the fighter's own, drawn pale like the rest; the fighter's figure
# starts with tints that make it as dark as its portrait (fighter_figure in looks.yaml: OWN_HAIR over HAIR_PALE, and
# IRIS_DARK over IRIS_PALE).
#
# Hair: 0 to 11. top, back. A top keeps to the crown, which every helmet's shell covers: from the brow round to the
# nape, no higher than 53 above the head's joint nor wider than 20 behind and 25 in front of it. What hangs below the
# helmet's rim (a tail, a braid, a bun at the nape) may show under it.
HAIR_PALE = "#EEE6D8"
OWN_HAIR = "#2E1E1C"  # the plain sheet's hair colour
IRIS_DARK = "#4A2A1A"
IRIS_PALE = "#D8D2C8"
HAIRS = [
    ("crop", "none"), ("quiff", "none"), ("crop", "long"), ("curls", "none"), ("bun", "none"), ("bald", "none"),
    ("spikes", "none"), ("quiff", "tail"), ("curls", "long"), ("mohawk", "none"), ("parted", "none"),
    ("parted", "braid"),
]

SKULL = "M-16,-30 C-22,-52 8,-56 20,-44 C24,-40 24,-35 22,-33 C14,-38 4,-37 -4,-33 L-6,-25 L-12,-22Z"
FRINGE = "C14,-38 4,-37 -4,-33 L-6,-25 L-12,-22Z"  # from the temple back round the ear
TOPS = {
    "crop": [SKULL],
    "quiff": ["M-16,-30 C-22,-50 2,-56 18,-51 C26,-48 27,-40 22,-33 " + FRINGE],
    "curls": ["M-17,-28 C-23,-34 -21,-44 -15,-45 C-13,-51 -3,-54 3,-51 C9,-54 19,-51 19,-46 C24,-44 25,-36 22,-33 " +
              FRINGE],
    "bun": [SKULL],
    "bald": ["M-15,-30 C-17,-36 -14,-40 -10,-40 L-8,-30 L-12,-22Z"],
    "spikes": ["M-16,-30 L-20,-43 L-14,-43 L-13,-51 L-6,-47 L0,-53 L6,-48 L13,-52 L15,-45 L22,-44 L22,-33 " + FRINGE],
    "mohawk": ["M-15,-30 C-17,-36 -14,-40 -10,-40 L-8,-30 L-12,-22Z",
               "M-14,-42 C-13,-51 3,-55 17,-49 C12,-49 2,-48 -5,-43Z"],
    "parted": ["M-16,-28 C-22,-52 8,-56 22,-44 C25,-40 24,-34 23,-30 C18,-36 10,-40 6,-42 "
               "C2,-38 -4,-36 -6,-30 L-8,-24 L-13,-20Z"],
}


def hair(row):
    top, back = row
    parts = []
    c = HAIR_PALE
    if back == "long":  # past the shoulders, so that it shows below any helmet
        parts.append(piece("M-15,-36 C-24,-28 -25,-8 -20,4 L-9,1 C-12,-10 -10,-22 -8,-30Z", c, 1.6))
        parts.append(line("M-17,-20 C-18,-12 -17,-4 -15,1", INK, 1, 0.45))
    elif back == "tail":
        parts.append(piece("M-17,-34 C-28,-32 -30,-18 -26,-6 C-24,-16 -22,-24 -15,-28Z", c, 1.5))
    elif back == "braid":
        parts.append(piece("M-17,-32 C-22,-26 -22,-14 -20,-4 L-15,-5 C-17,-14 -16,-24 -12,-30Z", c, 1.5))
        parts.append(line("M-20,-22 L-15,-20 M-20,-14 L-16,-12", INK, 1, 0.6))
    for i, d in enumerate(TOPS[top]):
        parts.append(piece(d, c, 1.5 if top in ("bald", "mohawk") else 2.0))
    if top == "curls":
        parts.append(line("M-12,-42 q3,-3 6,0 M0,-48 q3,-3 6,0 M10,-44 q3,-3 6,0", INK, 1, 0.55))
    elif top == "bun":  # tied at the nape
        parts.append(f'<circle cx="-17" cy="-25" r="5.5" fill="{c}" stroke-width="1.8"/>')
        parts.append(piece("M-14,-31 L-11,-28 L-13,-26 L-16,-29Z", "#D9383A", 1.2))
    elif top == "bald":
        parts.append(light("M0,-46 C6,-47 12,-45 14,-42 C8,-43 4,-44 0,-46Z", 0.7))
    elif top == "parted":
        parts.append(line("M6,-42 C6,-46 4,-50 2,-52", INK, 1.1, 0.6))
    parts.append(light("M-14,-36 C-12,-48 2,-50 10,-48 C0,-46 -8,-42 -10,-34Z", 0.18))
    return parts


# Beards: 0 to 13. chin shape, moustache. 0 is the plain sheet's beard, with the mouth showing through it.
BEARDS = [
    ("full", "mouth"), ("stubble", "thin"), ("full", "thick"), ("short", "none"), ("goatee", "curled"), ("long", "thick"),
    ("none", "curled"), ("forked", "thick"), ("chinstrap", "none"), ("spade", "thin"), ("goatee", "none"),
    ("bushy", "thick"), ("mutton", "thick"), ("braid", "none"),
]


# The chin's outline, its stroke, and strands drawn over it.
CHINS = {
    "none": None,
    "stubble": ("M-12,-22 C-14,-6 -6,3 8,3 C16,3 21,-2 22,-10 L18,-9 C14,-3 8,-4 6,-7 C2,-4 -4,-6 -7,-10Z", 1.2, ""),
    "full": ("M-14,-24 C-16,-6 -6,4 8,4 C16,4 21,-2 22,-11 L18,-9 C15,-2 10,-3 7,-6 C3,-3 -3,-3 -6,-8 L-8,-22Z", 1.4,
             ""),
    "short": ("M-9,-16 C-10,-4 -2,2 8,2 C15,2 20,-3 21,-9 L18,-8 C15,-3 10,-3 7,-6 C3,-3 -3,-4 -5,-8Z", 1.4, ""),
    "goatee": ("M2,-5 C2,4 6,8 10,8 C14,8 17,4 17,-4 C14,-2 10,-2 8,-4 C6,-2 4,-3 2,-5Z", 1.4, ""),
    "long": ("M-14,-24 C-16,-4 -8,14 6,18 C14,16 20,6 22,-11 L18,-9 C15,-2 10,-3 7,-6 C3,-3 -3,-3 -6,-8 L-8,-22Z", 1.4,
             "M0,2 C2,8 4,12 6,14 M10,0 C10,6 9,10 8,14"),
    "forked": ("M-14,-24 C-16,-6 -8,6 0,12 L4,4 L8,14 C16,8 21,-2 22,-11 L18,-9 C15,-2 10,-3 7,-6 C3,-3 -3,-3 -6,-8 "
               "L-8,-22Z", 1.4, ""),
    "chinstrap": ("M-13,-24 C-15,-6 -6,4 8,4 C16,4 21,-2 22,-9 L19,-8 C16,0 10,1 7,0 C-2,0 -8,-8 -9,-22Z", 1.3, ""),
    "spade": ("M-14,-24 C-16,-8 -8,4 2,8 L9,15 L15,7 C20,3 22,-3 22,-11 L18,-9 C15,-2 10,-3 7,-6 C3,-3 -3,-3 -6,-8 "
              "L-8,-22Z", 1.4, "M5,3 L9,11"),
    "bushy": ("M-16,-25 C-21,-6 -10,11 7,11 C20,11 27,1 24,-12 L18,-9 C15,-2 10,-3 7,-6 C3,-3 -3,-3 -6,-8 L-9,-23Z",
              1.5, "M-8,-4 q2,3 5,2 M2,3 q2,3 5,2 M12,2 q2,3 5,1"),
    "mutton": ("M-14,-24 C-16,-14 -12,-6 -5,-4 C0,-3 3,-6 5,-8 C1,-7 -3,-9 -6,-13 L-8,-22Z", 1.4, ""),
    "braid": ("M-9,-16 C-10,-4 -2,2 8,2 C15,2 20,-3 21,-9 L18,-8 C15,-3 10,-3 7,-6 C3,-3 -3,-4 -5,-8Z", 1.4, ""),
}


def beard(row):
    chin, tache = row
    c = HAIR_PALE
    parts = []
    if CHINS[chin]:
        d, width, strands = CHINS[chin]
        parts.append(piece(d, c, width, ' opacity="0.45"' if chin == "stubble" else ""))
        if strands:
            parts.append(line(strands, INK, 1, 0.5))
    if chin == "braid":  # a plait hanging from the chin, tied with a ring
        for y in (3, 8, 13):
            parts.append(f'<ellipse cx="8" cy="{y}" rx="3.2" ry="3" fill="{c}" stroke-width="1.2"/>')
        parts.append(piece("M5,15.5 H11 V18 H5Z", "#F2B632", 1.1))
    if tache == "mouth":
        parts.append(line("M8,-7 Q12,-5 15,-7.5", INK, 1.5, 0.6))
    elif tache == "thin":
        parts.append(line("M8,-7 Q12,-5 15,-7.5", INK, 2.7))
        parts.append(line("M8,-7 Q12,-5 15,-7.5", c, 1.3))
    elif tache == "thick":
        parts.append(piece("M4,-9 C7,-12 12,-12 13.5,-10 C15,-12 19,-12 21,-9 C18,-6 15,-7 13.5,-8 C11,-6 7,-6 4,-9Z",
                           c, 1.3))
    elif tache == "curled":
        parts.append(piece("M5,-9 C8,-12 12,-11 13.5,-10 C15,-11 19,-12 22,-9 C24,-8 24,-5 21,-6 C19,-8 16,-7 13.5,-8 "
                           "C11,-6 7,-6 5,-7 C2,-6 2,-9 5,-9Z", c, 1.2))
    return parts


# Brows: 0 to 12. lift at the inner end, at the outer end, thickness, tail. At the size of the fighter in a level a
# brow is a few pixels long, so the lifts and thicknesses lie far apart.
BROWS = [
    (0, 0, 2.6, 0), (5, -3, 2.6, 0), (-3, 2, 2.6, 0), (0, 0, 4.6, 0), (0, 0, 1.4, 0), (3, 3, 3.4, 0),
    (-5, -2, 3.0, 0), (0, -5, 2.2, 3), (1, 0, 3.8, 3), (-2, 4, 1.8, 0), (6, 0, 4.8, 0), (0, 2, 2.8, 5),
    (-3, -4, 3.6, 1),
]


def brow(row):
    inner, outer, width, tail = row
    d = (f"M-4,{-26 - outer} Q2,{-29 - outer} 9,{-25.5 + inner} M14.5,{-25.5 + inner} Q18,{-28 - outer} "
         f"{22 + tail},{-27.5 - outer + tail}")
    # A pale brow keeps an ink edge, so that it shows untinted and under a light tint.
    return [line(d, INK, width + 0.4), line(d, HAIR_PALE, max(width - 1.2, 0.8))]


# Ears: 0 to 2. size, point, earring
EARS = [(1.0, 0, False), (1.25, 0, True), (1.1, 6, False)]


def ear(row):
    size, point, ring = row
    # A pointed ear reaches back and up past the hair, where it can be seen.
    outline = f"M1,-4 L{-6 - point},{-9 - point / 2} C-8,-2 -6,5 2,4" if point else "M1,-4 C-7,-8 -7,5 2,4"
    parts = [f'<g transform="translate(-11 -17) scale({size})">',
             piece(outline, "#E2A374", 1.4), line("M-1,-2 C-4,-1 -4,2 -1,2", "#A85A40", 1.1), "</g>"]
    if ring:
        parts.append('<circle cx="-12" cy="-10" r="2.4" fill="none" stroke="#F2B632" stroke-width="1.5"/>')
    return parts


# Noses: 0 to 5. bridge and tip of the outline: straight, long and pointed, round, hooked, snub, eagle
NOSES = [
    "M12.5,-20 L15.5,-13.5 L12,-12.5", "M12.5,-21 L19.5,-12.5 L12,-12",
    "M13,-20 Q15,-17 15,-15.5 C18.5,-15.5 18.5,-11 14.5,-11.5 L12,-12.5", "M12,-22 Q13,-18 18,-14 Q16,-10 11.5,-12",
    "M13,-18.5 L14,-15 Q16.5,-14.5 14.5,-12.5 L12.5,-13", "M11.5,-23 C17,-21.5 22,-14 16,-11 L12,-12.5",
]


def nose(d):
    return [line(d, "#A85A40", 1.9)]


# Eyes: 0 to 11. front: height, iris size, lid; back: the same for the far eye
EYES = [
    (1.0, 2.1, "none"), (0.6, 1.9, "none"), (1.4, 2.5, "none"), (0.8, 2.0, "heavy"), (1.0, 1.5, "lash"),
    (0.55, 1.7, "heavy"), (1.15, 2.7, "lash"), (0.9, 1.3, "none"), (1.25, 2.0, "heavy"), (0.7, 2.3, "lash"),
    (1.0, 2.0, "bag"), (1.35, 1.7, "bag"),
]


def eye_white(cx, cy, w, row):
    height, _, _ = row
    h = 4.5 * height
    return [piece(f"M{cx - w},{cy} Q{cx},{cy - h * 1.3} {cx + w},{cy} Q{cx},{cy + h * 0.8} {cx - w},{cy}Z", "#FFFFFF", 1.1)]


def eye_iris(cx, cy, w, row, iris_colour):
    height, iris, lid = row
    h = 4.5 * height
    parts = [f'<circle cx="{cx + 0.5}" cy="{cy - 0.3}" r="{iris}" fill="{iris_colour}" stroke="none"/>']
    if iris_colour != IRIS_DARK:  # a pale iris needs its ring and pupil to read untinted
        parts.append(f'<circle cx="{cx + 0.5}" cy="{cy - 0.3}" r="{iris - 0.3:.2f}" fill="none" stroke-width="0.6"/>')
        parts.append(f'<circle cx="{cx + 0.5}" cy="{cy - 0.3}" r="{iris * 0.45:.2f}" fill="{INK}" stroke="none"/>')
    parts.append(f'<circle cx="{cx + 1.1}" cy="{cy - 1}" r="{iris * 0.35:.2f}" fill="#FFFFFF" stroke="none"/>')
    if lid == "heavy":
        parts.append(line(f"M{cx - w - 0.5},{cy - 0.5} Q{cx},{cy - h * 1.3 - 0.5} {cx + w + 0.5},{cy - 0.5}", INK, 2.2))
    elif lid == "lash":
        parts.append(line(f"M{cx + w},{cy - 0.4} l2,-2 M{cx + w - 1.5},{cy - h * 0.7} l1.5,-2.2", INK, 1.1))
    return parts


def eye_bag(cx, cy, w, row):
    height, _, lid = row
    h = 4.5 * height
    if lid != "bag":
        return []
    return [line(f"M{cx - w + 1},{cy + h * 0.9} Q{cx},{cy + h * 1.3} {cx + w - 1},{cy + h * 0.9}", "#A85A40", 1)]


FRONT_EYE = (2.75, -20, 5.75)
BACK_EYE = (18, -20.5, 3.5)


def eye_front(row):
    # Only the front eye takes a tint: its picture is the iris and the lids, and the white under it is drawn with
    # the back eye, which keeps its own colours.
    return eye_iris(*FRONT_EYE, row, IRIS_PALE)


def eye_back(row):
    return (eye_white(*BACK_EYE, row) + eye_iris(*BACK_EYE, row, IRIS_DARK) + eye_bag(*BACK_EYE, row) +
            eye_white(*FRONT_EYE, row) + eye_bag(*FRONT_EYE, row))


# ---------------------------------------------------------------------------------------------------------------
# Gloves: 1 to 14 (0 is bare). leather, cuff, cuff length, knuckles, fingers
GLOVES = [
    ("#7A4A2A", "#7A4A2A", 4, False, "mitt"), ("#5A3A1E", "#C8B48A", 8, False, "mitt"),
    ("#B8C4CC", "#8A94A0", 10, True, "plate"), ("#3A3A44", "#3A3A44", 6, True, "mitt"),
    ("#D9C9A3", "#7A4A2A", 3, False, "wrap"), ("#8A2A2A", "#F2B632", 8, False, "mitt"),
    ("#C9DAE6", "#F2B632", 12, True, "plate"), ("#E8DCC0", "#4A3020", 12, False, "mitt"),
    ("#273F70", "#F2B632", 6, False, "mitt"), ("#F2EAD8", "#1FB5B0", 4, False, "wrap"),
    ("#2E2A36", "#B8C4CC", 10, True, "plate"), ("#8A5A32", "#F2EAD8", 9, False, "fur"),
    ("#D8C8E0", "#3A3A44", 7, True, "mitt"), ("#F2B632", "#D9383A", 10, True, "plate"),
]

FIST = "M-6,0 Q0,-4 6,0 C9,5 7,11 0,11 C-7,11 -8,5 -6,0Z"


def glove_cuff(row):
    leather, cuff, length, _, kind = row
    top = 14 - length
    parts = [piece(f"M-6.8,{top} L6.8,{top} L6,16 Q0,18 -6,16Z", cuff, 1.5),
             shade(f"M-6.8,{top} L-6,16 H-2 L-3,{top}Z")]
    if kind == "fur":
        parts.append(piece(f"M-7.5,{top + 2} q2,-4 4,0 q2,-4 4,0 q2,-4 4,0 q2,-4 4,0 L7,{top + 4} L-7,{top + 4}Z",
                           cuff, 1.2))
    elif kind == "plate":
        parts.append(line(f"M-6,{top + 4} H6", INK, 1, 0.5))
    return parts


def glove_hand(row):
    leather, _, _, knuckles, kind = row
    parts = [piece(FIST, leather), shade("M-6,0 C-8,5 -7,11 0,11 C-4,8 -4,4 -2,-2Z")]
    if kind == "wrap":
        parts.append(line("M-6,3 L6,1 M-7,7 L7,5", INK, 1, 0.45))
    return parts


def glove_fingers(row):
    leather, cuff, _, knuckles, kind = row
    parts = [line("M-2,7 V10 M2,7 V10", INK, 1)]
    if knuckles:
        parts.append(piece("M-6,5 Q0,3 7,5 L7,8 Q0,6 -6,8Z", cuff, 1.1))
    return parts


# ---------------------------------------------------------------------------------------------------------------
# Trousers: 0 to 15. cloth, tunic (hem) kind, hem colour, stripe, knee
TROUSERS = [
    ("#5A5E6E", "tunic", "#D9C9A3", None, False), ("#7A4A2A", "tunic", "#C8B48A", None, False),
    ("#273F70", "tails", "#4C72B8", "#F2B632", False), ("#3A4A2A", "rags", "#6A5A3A", None, True),
    ("#D9C9A3", "robe", "#1FB5B0", None, False), ("#8A2A2A", "robe", "#D9383A", "#F2B632", False),
    ("#2E2A36", "skirt", "#B8C4CC", None, True), ("#F2EAD8", "tunic", "#F2EAD8", "#1FB5B0", False),
    ("#6A4A7A", "tails", "#6A4A7A", "#F2B632", False), ("#5A3A1E", "skirt", "#8A5A32", None, True),
    ("#4C72B8", "robe", "#F2EAD8", "#273F70", False), ("#8A94A0", "skirt", "#C9DAE6", None, True),
    ("#C8B48A", "rags", "#8A5A32", None, False), ("#1E2A3A", "tunic", "#2E2A36", "#D9383A", True),
    ("#A86A3A", "tails", "#7A3A2A", "#F2B632", False), ("#F2B632", "skirt", "#D9383A", None, True),
]


def trouser_hem(row):
    _, kind, colour, stripe, _ = row
    trim = stripe or "#A8926A"
    if kind == "tunic":
        return [piece("M-14,-3 H14 C19,1 23,6 26,12 Q0,21 -27,12 C-23,6 -19,1 -14,-3Z", colour),
                shade("M-14,-3 C-19,1 -23,6 -27,12 L-14,15.5 L-6,-3Z"),
                piece("M-24,8 Q0,16 23.5,8 L26,12 Q0,21 -27,12Z", trim, 1.3)]
    if kind == "tails":
        return [piece("M-13,-3 H13 C19,5 25,13 28,22 Q17,27 9,22 L4,8 C1,22 -12,33 -31,27 C-24,18 -20,5 -13,-3Z", colour),
                line("M-26,25 C-12,28 -2,20 2,7 M7,8 L11,20 Q17,23 24,20", trim, 2.2),
                shade("M-13,-3 C-20,5 -24,18 -31,27 L-17,28 L-6,-3Z")]
    if kind == "rags":
        return [piece("M-14,-3 H14 C20,3 24,10 26,20 L17,15 L13,26 L5,17 L-2,27 L-8,17 L-18,25 L-19,15 L-29,18 "
                      "C-24,8 -20,2 -14,-3Z", colour),
                shade("M-14,-3 C-20,2 -24,8 -29,18 L-19,15 L-18,25 L-12,20 L-6,-3Z")]
    if kind == "robe":
        return [piece("M-14,-3 H14 C20,6 24,18 26,30 Q0,38 -28,30 C-24,18 -20,6 -14,-3Z", colour),
                shade("M-14,-3 C-20,6 -24,18 -28,30 L-14,34 L-6,-3Z"),
                piece("M-27,25 Q0,33 25,25 L26,30 Q0,38 -28,30Z", trim, 1.3)]
    # skirt: plated strips over the hips
    parts = []
    for x0 in (-20, -9, 2, 13):
        parts.append(piece(f"M{x0},-3 H{x0 + 11} L{x0 + 12},14 Q{x0 + 5.5},17 {x0 - 1},14Z", colour, 1.5))
    parts.append(shade("M-20,-3 H-9 L-8,14 Q-14,17 -21,14Z"))
    return parts


LEG_UPPER = "M-9,-3 C-9,-11 9,-11 9,-3 C12,10 12,20 7,28 C4,33 -4,33 -7,28 C-12,20 -12,10 -9,-3Z"


def trouser_thigh(row):
    cloth, _, _, stripe, knee = row
    parts = [piece(LEG_UPPER, cloth), shade("M-9,-3 C-12,10 -12,20 -7,28 L-1,32 C-5,16 -5,6 -3,-8Z")]
    if stripe:
        parts.append(line("M5,-7 C8,6 8,18 5,28", stripe, 2))
    if knee:
        parts.append(piece("M-7,20 Q0,17 7,20 L6,29 Q0,33 -6,29Z", "#8A94A0", 1.4))
    return parts


def trouser_shin(row):
    cloth, _, _, stripe, _ = row
    parts = [piece("M-7,-2 C-6,-8 6,-8 7,-2 L6,12 C5,16 -5,16 -6,12Z", cloth),
             shade("M-7,-2 L-6,12 L-2,15 V-4Z")]
    if stripe:
        parts.append(line("M4,-5 L4,13", stripe, 2))
    return parts


def trouser_knee(row):
    """The front lower leg: the knee of the near leg, over the joint of thigh and shin, so that a bent leg stays whole.
    A boot whose shaft reaches the knee draws its own front over it."""
    cloth, _, _, stripe, knee = row
    parts = [piece("M-6.5,-3 C-7,-9 7,-10 8,-3 C8.5,1 6,4 0.5,4 C-5,4 -6.5,1 -6.5,-3Z", cloth, 1.7),
             shade("M-6.5,-3 C-7,-7 -3,-9 -1,-9 C-3,-5 -3,0 -1,4 C-5,4 -6.5,1 -6.5,-3Z"),
             light("M4,-8 C7,-6 7.5,-3 6.5,0 C6,-3 5.5,-5 4,-8Z", 0.4)]
    if stripe:
        parts.append(line("M4,-8.5 L4,3.5", stripe, 2))
    if knee:  # the guard that the thigh carries, seen from the front
        parts.append(piece("M-5,-6 C-4,-10 5,-10 6.5,-6 L6,1 Q0.5,4 -4.5,1Z", "#8A94A0", 1.4))
        parts.append(light("M2.5,-8 Q5.5,-7 5,-3 Q4,-6 2.5,-8Z", 0.7))
    return parts


# ---------------------------------------------------------------------------------------------------------------
# Boots: 0 to 13. leather, cuff, shaft top, toe, sole
BOOTS = [
    ("#6A4A32", "#5A5E6E", -2, "round", "#3A2418"), ("#7A4A2A", "#7A4A2A", 6, "round", "#3A2418"),
    ("#3A3A44", "#B8C4CC", -4, "point", "#1E1A22"), ("#8A2A2A", "#F2B632", 0, "curl", "#3A2418"),
    ("#D9C9A3", "#7A4A2A", 8, "round", "#5A3A1E"), ("#B8C4CC", "#8A94A0", -4, "plate", "#3A3A44"),
    ("#D8B890", "#3A2418", -3, "round", "#2E1E14"), ("#273F70", "#F2B632", 2, "curl", "#1E1A22"),
    ("#6A4A7A", "#6A4A7A", 4, "point", "#2A1A30"), ("#8A5A32", "#F2EAD8", -4, "fur", "#3A2418"),
    ("#2E2A36", "#D9383A", 0, "point", "#100C14"), ("#C9DAE6", "#F2B632", -4, "plate", "#5A5E6E"),
    ("#3A4A2A", "#8A5A32", -4, "round", "#1E2A12"), ("#F2B632", "#D9383A", 2, "curl", "#7A4A2A"),
]


def boot_shaft(row):
    leather, cuff, top, toe, _ = row
    parts = [piece(f"M-7,{top} C-6,{top - 6} 6,{top - 6} 7,{top} L5.5,19 C5,25 -5,25 -6,19Z", leather),
             shade(f"M-7,{top} L-6,19 L-2,23 V{top}Z"), light(f"M2,{top + 8} H4 L3.5,17 H1.5Z", 0.35)]
    if toe == "fur":
        parts.append(piece(f"M-8.5,{top - 1} q2,-4 4,0 q2,-4 4,0 q2,-4 4,0 q2,-4 4,0 L8,{top + 5} Q0,{top + 8} -8,{top + 5}Z",
                           cuff, 1.3))
    elif toe == "plate":
        parts.append(piece(f"M-7,{top + 2} Q0,{top + 5} 7,{top + 2} L6,14 Q0,17 -6.5,14Z", cuff, 1.4))
    else:
        parts.append(piece(f"M-8,{top - 2} Q0,{top} 8,{top - 5} L8,{top + 3} Q0,{top + 8} -7.5,{top + 5}Z", cuff, 1.5))
    return parts


def boot_foot(row):
    leather, cuff, _, toe, sole = row
    # The sole stays at 8 so the fighter keeps its feet on the ground.
    tip = {"round": "C9,-1 15,0 21,-5 C21,4 15,8 8,8", "point": "C10,-1 18,-1 25,-2 C22,5 15,8 8,8",
           "curl": "C10,-1 18,-2 22,-9 C26,-6 22,6 8,8", "plate": "C9,-2 15,-2 21,-4 C22,4 15,8 8,8",
           "fur": "C9,-1 15,0 21,-5 C21,4 15,8 8,8"}[toe]
    outline = f"M-6,-3 C-5,-8 5,-8 5.5,-4 {tip} H-6 C-9,5 -7,0 -6,-3Z"
    parts = [piece(outline, leather), shade("M-6,-4 L-8,5 L-6,8 H8 L16,5 H-2 V-6Z"),
             piece("M-7.5,5 H18 Q15,8 8,8.5 H-6.5 Q-8,7 -7.5,5Z", sole, 1.2)]
    if toe == "plate":
        parts.append(line("M6,-3 Q10,0 14,-1", INK, 1.1, 0.6))
    return parts


SHAFT_FRONT_END = 10  # the front of a shaft ends above the ankle, where the foot is drawn over it


def boot_front(row):
    """The front lower leg: the upper shaft again, over the trousers' knee, with what the boot shows in front: laces,
    a strap, a gold mark, its plate or its fur. Without a stroke at its lower end, so it joins the shaft below."""
    leather, cuff, top, toe, _ = row
    end = SHAFT_FRONT_END
    parts = [f'<path d="M-7,{top} C-6,{top - 6} 6,{top - 6} 7,{top} L6.1,{end} H-6.6Z" fill="{leather}" stroke="none"/>',
             line(f"M-6.6,{end} L-7,{top} C-6,{top - 6} 6,{top - 6} 7,{top} L6.1,{end}", INK, 2),
             shade(f"M-7,{top} L-6.6,{end} H-2 V{top}Z")]
    if top + 8 < end:
        parts.append(light(f"M2,{top + 8} H4 L3.8,{end} H1.8Z", 0.35))
    if toe == "round":  # laced up the front
        parts.append(line(" ".join(f"M2,{y} L6,{y + 2.5} M6,{y} L2,{y + 2.5}" for y in range(top + 6, end - 1, 4)),
                          INK, 0.9, 0.55))
    elif toe == "point":  # a strap with a buckle
        y = min(top + 9, end - 3)
        parts.append(piece(f"M-6.8,{y} L6.6,{y - 1} L6.4,{y + 2} L-6.7,{y + 3}Z", cuff, 1.2))
        parts.append(piece(f"M2,{y - 1.3} H5 V{y + 2.5} H2Z", "#F2B632", 1))
    elif toe == "curl":  # a gold mark on the front
        y = top + 10
        if y < end - 1:
            parts.append(piece(f"M4,{y - 3} L6,{y} L4,{y + 3} L2,{y}Z", "#F2B632", 1))
    if toe == "fur":
        parts.append(piece(f"M-8.5,{top - 1} q2,-4 4,0 q2,-4 4,0 q2,-4 4,0 q2,-4 4,0 L8,{top + 5} Q0,{top + 8} -8,{top + 5}Z",
                           cuff, 1.3))
    elif toe == "plate":
        # open at its lower end, where the shaft's own plate goes on
        parts.append(f'<path d="M-7,{top + 2} Q0,{top + 5} 7,{top + 2} L6.4,{end} H-6.6Z" fill="{cuff}" stroke="none"/>')
        parts.append(line(f"M-6.6,{end} L-7,{top + 2} Q0,{top + 5} 7,{top + 2} L6.4,{end}", INK, 1.4))
        parts.append(light(f"M2.5,{top + 5} Q5,{top + 5} 5,{top + 9} Q4,{top + 7} 2.5,{top + 5}Z", 0.6))
    else:
        parts.append(piece(f"M-8,{top - 2} Q0,{top} 8,{top - 5} L8,{top + 3} Q0,{top + 8} -7.5,{top + 5}Z", cuff, 1.5))
    return parts


def boot_toe(row):
    """The front foot: what the boot shows on the instep and the toe, over the foot."""
    leather, cuff, _, toe, _ = row
    if toe == "round":  # the toe cap's seam, and a lace knot on the instep
        return [line("M11,-2.5 Q13.5,1.5 11.5,5", INK, 1.1, 0.55),
                f'<circle cx="3.5" cy="-5" r="1.6" fill="{leather}" stroke-width="1"/>']
    if toe == "point":  # a stitched line out to the point
        return [line("M6,-1.5 Q14,-1.5 21,-1.8", INK, 1, 0.45), light("M10,-3 Q17,-3 22,-2.5 Q16,-1.8 10,-3Z", 0.6)]
    if toe == "curl":  # a gold bell on the curled tip
        return [f'<circle cx="22.3" cy="-10.3" r="2.3" fill="#F2B632" stroke-width="1.1"/>',
                piece("M4,-6 L6,-3 L4,0 L2,-3Z", cuff, 1)]
    if toe == "plate":  # the toe plate
        return [piece("M8,-3.5 C12,-3.5 16,-3.5 21,-4.2 C21.5,0 20,3 17,4 C13,3 10,1 8,-3.5Z", cuff, 1.3),
                light("M14,-3 Q19,-3.4 20,-2 Q17,-1.8 14,-3Z", 0.7)]
    # fur: a tuft over the ankle
    return [piece("M-6,-5 q2,-3.5 4,0 q2,-3.5 4,0 q2,-3.5 3.5,0 L5,-2 Q0,0 -5.5,-2Z", cuff, 1.2)]


# ---------------------------------------------------------------------------------------------------------------

def sheets():
    face = []
    face += [group(f"hair_{i}", hair(r), FACE) for i, r in enumerate(HAIRS)]
    face += [group(f"beard_{i}", beard(r), FACE) for i, r in enumerate(BEARDS)]
    face += [group(f"brow_{i}", brow(r), FACE) for i, r in enumerate(BROWS)]
    face += [group(f"ear_{i}", ear(r), FACE) for i, r in enumerate(EARS)]
    face += [group(f"nose_{i}", nose(r), FACE) for i, r in enumerate(NOSES)]
    face += [group(f"eye_front_{i}", eye_front(r), FACE) for i, r in enumerate(EYES)]
    face += [group(f"eye_back_{i}", eye_back(r), FACE) for i, r in enumerate(EYES)]
    yield "face", "The fighter's hair, beards, brows, ears, noses and eyes, placed on the head bone.", face

    yield "helmets", "The fighter's helmets, placed on the head bone.", \
        [group(f"helmet_{i + 1}", helmet(r), FACE) for i, r in enumerate(HELMETS)]

    # sheet, what it holds, rows, the number of the first row, and its pieces: name, recipe, drawn for both sides
    gear = [
        ("armour", "The fighter's armour: body, collar, upper and lower arms.", ARMOURS, 0,
         [("torso", armour_torso, False), ("neck", armour_neck, False), ("arm", armour_arm, True),
          ("forearm", armour_forearm, True)]),
        ("gloves", "The fighter's gloves: cuff on the forearm, then hand and fingers.", GLOVES, 1,
         [("cuff", glove_cuff, True), ("glove", glove_hand, True), ("fingers", glove_fingers, True)]),
        ("trousers", "The fighter's trousers: the hip's hem, thighs, the shins above the boots and the near knee.", TROUSERS, 0,
         [("hem", trouser_hem, False), ("thigh", trouser_thigh, True), ("shin", trouser_shin, True),
          ("front_shin", trouser_knee, False)]),
        ("boots", "The fighter's boots: shaft on the shin, then the foot, then the near leg's front of each.", BOOTS, 0,
         [("boot", boot_shaft, True), ("foot", boot_foot, True), ("front_boot", boot_front, False),
          ("front_foot", boot_toe, False)]),
    ]
    for sheet, comment, rows, first, pieces in gear:
        groups = []
        for i, r in enumerate(rows, first):
            for name, recipe, sided in pieces:
                for side in ("far_", "near_") if sided else ("",):
                    groups.append(group(f"{side}{name}_{i}", recipe(r)))
        yield sheet, comment, groups

    shields = []
    for i, r in SHIELDS.items():
        shields.append(group(f"front_{i}", shield_front(r)))
        shields.append(group(f"back_{i}", shield_back(r)))
    yield "shields", "The fighter's four shield shapes, face and rim, placed on the shield bone.", shields


def main():
    if not os.path.isdir(os.path.join("content", "art", "heroes", "fighter")):
        sys.exit("run from the project root")
    for name, comment, groups in sheets():
        write_sheet(name, comment, groups)


if __name__ == "__main__":
    main()

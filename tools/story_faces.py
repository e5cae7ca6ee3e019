#!/usr/bin/env python3
"""Writes the portraits of the story's speakers from the table below, and the table of their names.

Each person is a fixed look on the fighter's own pieces, put together as tools/skin_art.py puts the skins' portraits
together (the plain head, the face shop's parts, a helmet and the collar of an armour, recoloured as the rig does),
with a few things of the story's own drawn over them: scarves, hoods and hats, a wrinkle, a scar, a mask. The
portraits look to the left, towards the line they speak, and sit on their side's colour. Run it from the project root
after changing the table or the gear art:

    python3 tools/story_faces.py

and commit content/art/story/faces.svg and content/templates/story/speakers.yaml.
"""

import os
import sys

import yaml

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skin_art  # noqa: E402

SHEET = os.path.join(skin_art.ART, "story", "faces.svg")
SPEAKERS = os.path.join("content", "templates", "story", "speakers.yaml")
INK = "#2B1424"
GOLD = "#F2B632"
SKIN = "#E2A374"  # the plain head's skin, which a person may change

# The grounds of the sides: the caravan and the road, the three factions, the camp, the fire temple, the
# mountains, the river and the Dark King's own.
GROUNDS = {"road": "#F2DDB0", "red": "#F0A890", "green": "#BCD89A", "blue": "#A8C4EC", "fire": "#FFD08A",
           "hills": "#C8D4DC", "camp": "#E0C8A0", "river": "#A8DCD0", "dark": "#B4A8C4"}

# ---------------------------------------------------------------------------------------------------------------
# The story's own pieces, in the frame of the head's art (its face looks right, the crown near y -50, the chin at 0).


def shaded(d, fill, shade_d=None, width=2.0):
    parts = [f'<path d="{d}" fill="{fill}" stroke-width="{width}"/>']
    if shade_d:
        parts.append(f'<path d="{shade_d}" fill="{INK}" stroke="none" opacity="0.22"/>')
    return "".join(parts)


def line(d, colour=INK, width=1.2, opacity=0.5):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def head_frame(*parts):
    return '<g transform="scale(0.9)">' + "".join(parts) + "</g>"


def scarf_back(colour, **_):
    """The part of a scarf that falls behind the neck onto the shoulders."""
    return head_frame(shaded("M-24,-30 C-30,-6 -34,14 -40,34 L2,40 C-4,26 -8,14 -8,0Z", colour,
                             "M-24,-30 C-30,-6 -34,14 -40,34 L-26,36 C-22,16 -18,-2 -14,-20Z"))


def scarf(colour, trim=GOLD, coins=False, **_):
    """A scarf over the hair and round the face, tied under the chin."""
    top = ("M23,-33 C22,-50 8,-60 -4,-59 C-20,-58 -30,-46 -28,-28 C-27,-16 -22,-6 -14,2 L-8,-2 "
           "C-11,-12 -12,-24 -8,-33 C0,-41 13,-41 23,-33Z")
    chin = "M-10,-2 C-4,6 10,8 21,-3 L24,3 C14,14 -6,14 -15,6Z"
    parts = [shaded(top, colour, "M-4,-59 C-20,-58 -30,-46 -28,-28 C-27,-16 -22,-6 -14,2 L-10,-2 "
                    "C-16,-14 -18,-34 -4,-59Z"),
             shaded(chin, colour, width=1.6),
             line("M-8,-33 C0,-41 13,-41 23,-33", trim, 2.2, 0.95),
             line("M6,-56 C-8,-50 -14,-36 -12,-18", INK, 1.0, 0.35),
             f'<path d="M10,-56 C0,-54 -8,-48 -12,-40" fill="none" stroke="#FFF3D6" stroke-width="2.5" opacity="0.3"/>']
    if coins:
        parts += [f'<circle cx="{x}" cy="{y}" r="1.8" fill="{GOLD}" stroke-width="0.8"/>'
                  for x, y in ((-6, -32), (-1, -35.5), (4.5, -37.5), (10, -38), (15.5, -37), (20.5, -34.5))]
        parts.append(f'<circle cx="7" cy="-41" r="2.8" fill="#D9383A" stroke-width="1"/>')
    return head_frame(*parts)


def kerchief(colour, knot="#F2B632", **_):
    """A kerchief tied over the hair, its knot and ends behind."""
    return head_frame(
        shaded("M-16,-30 C-22,-54 8,-58 21,-44 C24,-40 24,-36 22,-33 C12,-40 -2,-39 -9,-30Z", colour,
               "M-16,-30 C-22,-54 8,-58 0,-55 C-12,-50 -14,-40 -12,-30Z"),
        line("M-12,-36 C-2,-43 12,-43 21,-38", INK, 1.0, 0.4),
        shaded("M-17,-34 C-24,-32 -30,-26 -30,-18 C-26,-22 -22,-24 -18,-28Z", colour, width=1.4),
        shaded("M-18,-32 C-26,-28 -28,-16 -24,-8 C-22,-16 -20,-24 -16,-28Z", colour, width=1.4),
        f'<circle cx="-17" cy="-32" r="3.2" fill="{knot}" stroke-width="1.3"/>')


def hood_fur(colour, fur="#EEE2C8", **_):
    """A hunter's hood of hide over the head, with a rim of pale fur round the face."""
    rim = ("M-14,2 C-22,-14 -16,-32 -8,-38 C2,-46 16,-46 25,-34 L23,-30 C14,-40 0,-40 -6,-33 C-12,-26 -14,-12 -9,0Z")
    return head_frame(
        shaded("M25,-33 C24,-52 8,-62 -6,-61 C-24,-60 -32,-46 -30,-28 C-29,-16 -24,-6 -16,2 L-9,-2 "
               "C-12,-12 -12,-24 -8,-33 C0,-41 14,-41 25,-33Z", colour,
               "M-6,-61 C-24,-60 -32,-46 -30,-28 C-29,-16 -24,-6 -16,2 L-12,-2 C-18,-14 -20,-36 -6,-61Z"),
        line("M4,-58 C-8,-52 -16,-40 -16,-22", INK, 1.0, 0.35),
        f'<path d="{rim}" fill="{fur}" stroke-width="1.6" stroke-dasharray="2.6 1.2"/>',
        line("M-13,-20 l-3,1 M-11,-30 l-3,0 M-4,-39 l-2,-2 M6,-42 l0,-3 M16,-40 l1,-3", INK, 1.0, 0.45))


def papakha(colour, **_):
    """A tall hat of curly fleece, the mountain villages' own."""
    curls = " ".join(f"M{x},{y} q2,-3 4,0" for y in (-60, -52, -44) for x in range(-18, 20, 7))
    return head_frame(
        shaded("M-21,-31 C-24,-46 -22,-62 -17,-67 C-2,-72 14,-72 24,-66 C27,-56 27,-44 25,-33 C10,-38 -6,-38 -21,-31Z",
               colour, "M-21,-31 C-24,-46 -22,-62 -17,-67 C-12,-68 -10,-68 -8,-68 C-12,-58 -12,-44 -10,-35Z"),
        line(curls, INK, 1.1, 0.5),
        shaded("M-22,-30 C-6,-37 10,-37 26,-32 L25,-28 C10,-33 -6,-33 -22,-26Z", "#5A3A1E", width=1.4))


def dervish_hat(colour, **_):
    """The storyteller's tall felt hat, ribbed, and the white cloth wound round its foot."""
    return head_frame(
        shaded("M-12,-38 C-12,-54 -6,-74 4,-80 C12,-74 17,-54 17,-38Z", colour,
               "M-12,-38 C-12,-54 -6,-74 4,-80 C-2,-70 -4,-54 -4,-38Z"),
        line("M4,-78 V-40 M-3,-72 C-6,-60 -7,-50 -7,-40 M11,-72 C13,-60 13,-50 13,-40", INK, 1.0, 0.4),
        shaded("M-19,-30 C-22,-40 -14,-46 4,-46 C20,-46 27,-40 24,-30 C10,-35 -6,-35 -19,-30Z", "#F2EAD8",
               "M-19,-30 C-22,-40 -14,-46 -6,-46 C-12,-40 -12,-36 -10,-32Z", 1.8),
        line("M-16,-36 C-4,-41 12,-41 22,-36", INK, 1.0, 0.35))


def priest_cap(colour, **_):
    """A white cap, high and round, and the white cloth a fire priest wears over the mouth."""
    return head_frame(
        shaded("M-17,-31 C-20,-48 -14,-62 4,-63 C20,-62 27,-48 24,-32 C10,-37 -4,-37 -17,-31Z", colour,
               "M-17,-31 C-20,-48 -14,-62 4,-63 C-6,-56 -8,-44 -6,-34Z"),
        line("M-15,-38 C-2,-43 12,-43 24,-38", "#D98A2E", 2.4, 0.9),
        shaded("M-6,-17 C2,-14 14,-14 23,-16 C25,-6 22,6 14,12 C4,12 -4,8 -8,2Z", colour,
               "M-6,-17 C-4,-6 -2,4 4,11 C-2,10 -6,6 -8,2Z", 1.6),
        line("M0,-9 C6,-8 14,-8 22,-9 M2,-1 C8,0 14,0 21,-1", INK, 1.0, 0.3))


def circlet(colour=GOLD, jewel="#1FB5B0", **_):
    """A prince's band of gold with a jewel over the brow."""
    return head_frame(
        shaded("M-14,-35 C-4,-41 12,-42 22,-37 L22,-32 C12,-37 -4,-36 -14,-30Z", colour, width=1.4),
        shaded("M6,-38 L9,-46 L12,-38Z", colour, width=1.2),
        f'<circle cx="9" cy="-36.5" r="2.4" fill="{jewel}" stroke-width="1"/>')


def headband(colour, stain=None, **_):
    """A band of cloth round the head, knotted behind; a stain shows where it covers a wound."""
    parts = [shaded("M-15,-37 C-4,-42 12,-42 22,-38 L22,-32 C12,-36 -4,-36 -15,-31Z", colour, width=1.4),
             shaded("M-15,-35 C-22,-34 -26,-28 -26,-22 C-22,-26 -19,-28 -15,-31Z", colour, width=1.2)]
    if stain:
        parts.append(f'<ellipse cx="14" cy="-36" rx="3.2" ry="2" fill="{stain}" stroke="none" opacity="0.8"/>')
    return head_frame(*parts)


def mask(colour, **_):
    """A cloth over the nose and the mouth, tied behind."""
    return head_frame(
        shaded("M-9,-16 C0,-13 14,-13 25,-15 C26,-6 22,4 12,6 C2,6 -6,2 -10,-4Z", colour,
               "M-9,-16 C-6,-6 -2,2 4,6 C-2,5 -6,2 -10,-4Z", 1.6),
        line("M-2,-8 C6,-6 14,-6 23,-8", INK, 1.0, 0.35),
        shaded("M-10,-14 C-16,-12 -20,-6 -21,0 C-17,-4 -13,-6 -10,-8Z", colour, width=1.2))


def lashes(**_):
    """Lashes on the eyes and a touch of colour on the lips and the cheek."""
    return head_frame(
        line("M-3.5,-20.5 Q2,-26.5 9,-20 M9,-20 l2,-1.6 M-3.5,-20.5 l-1.8,-1.2", INK, 1.4, 0.95),
        line("M14.5,-20.7 Q18,-25.6 21.8,-21.2", INK, 1.2, 0.9),
        '<path d="M9,-7.6 Q12,-9.4 15.5,-7.8 Q12.4,-4.8 9,-7.6Z" fill="#C0485A" stroke-width="0.9"/>',
        '<circle cx="14" cy="-12.5" r="3.4" fill="#E0606A" stroke="none" opacity="0.3"/>')


def mouth(smile=False, **_):
    """The mouth of a face with no beard, which would otherwise bring one."""
    d = "M8.5,-7.5 Q12,-4.5 15.5,-8" if smile else "M8.5,-7 Q12,-6 15.5,-7.5"
    return head_frame(line(d, "#8A4A36", 1.5, 1.0),
                      '<circle cx="15" cy="-12" r="3" fill="#E0606A" stroke="none" opacity="0.22"/>' if smile else "")


def wrinkles(**_):
    """The lines of an old face: the brow, the eye's corner, the cheek."""
    return head_frame(line("M-2,-32 Q5,-34 12,-32 M0,-29 Q6,-31 11,-29.5 M22.5,-23 l2,-1.5 M22.5,-20.5 l2.5,0 "
                           "M-5,-18 Q-7,-14 -5,-10", "#8A4A36", 1.0, 0.8))


def gaunt(**_):
    """Hollow cheeks, dark under the eyes."""
    return head_frame(
        '<path d="M-6,-16 C-4,-8 0,-4 6,-4 C2,-8 0,-12 -2,-16Z" fill="#5A2A20" stroke="none" opacity="0.3"/>',
        line("M-2,-16.5 Q2.5,-14 8,-16.5 M15,-17 Q18,-15.5 21,-17", "#6A3A5A", 1.4, 0.6),
        line("M4,-3 l1,2 M9,-2 l0.5,2 M13,-2.5 l1,2 M17,-4 l1,2", INK, 0.8, 0.5))


def scar(**_):
    """An old cut across the cheek."""
    return head_frame(line("M14,-30 L20,-11", "#9A3A28", 1.6, 0.9),
                      line("M15,-25 l3,-1 M16.5,-20 l3,-1 M18,-15 l3,-1", "#9A3A28", 0.9, 0.8))


def earring(colour=GOLD, **_):
    return head_frame(f'<circle cx="-11" cy="-9" r="2.4" fill="none" stroke="{colour}" stroke-width="1.6"/>')


EXTRAS = {piece.__name__: piece for piece in (scarf_back, scarf, kerchief, hood_fur, papakha, dervish_hat, priest_cap,
                                                circlet, headband, mask, lashes, mouth, wrinkles, gaunt, scar, earring)}

# Where each of those lies among the rig's layers: under a layer ("<") or over it (">").
PLACES = {"scarf_back": "head<", "hood_fur": "hair>", "scarf": "hair>", "kerchief": "hair>", "papakha": "hair>",
          "dervish_hat": "hair>", "priest_cap": "hair>", "circlet": "hair>", "headband": "hair>", "mask": "beard>",
          "lashes": "nose>", "mouth": "nose>", "wrinkles": "head>", "gaunt": "head>", "scar": "nose>",
          "earring": "ear>"}

# ---------------------------------------------------------------------------------------------------------------
# The people. `look` is in the look record's numbers (rish None: no beard; hair None: bald), `dye` colours the armour
# and the helmet (the numbers of skin_art's table: 1 sand, 2 rust, 3 moss, 4 sky, 5 plum, 6 coal, 7 snow, 8 blood,
# 9 gold, 10 teal, 11 bronze, 12 rose), `skin` a person's own skin, `extras` the story's pieces with their colours.

PEOPLE = [
    ("khodayar", "خدایار", "road", {"hair": 3, "hair_cl": "silver", "rish": 7, "abro": 10, "eye": 3, "nose": 5,
                                   "helmet": 10, "armor": 7, "dye": 1}, None, {"wrinkles": {}}),
    ("golnar", "گلنار", "road", {"hair": 2, "hair_cl": "black", "rish": None, "abro": 0, "eye": 2, "nose": 0,
                                "armor": 0, "dye": 5}, "#EAB48A",
     {"scarf_back": {"colour": "#A0306A"}, "scarf": {"colour": "#C0407A", "coins": True}, "lashes": {}}),
    ("bahram", "بهرام", "road", {"hair": None, "hair_cl": "black", "rish": 7, "abro": 10, "eye": 1, "nose": 1,
                                "gosh": 1, "armor": 3, "dye": 11}, "#C88458", {"headband": {"colour": "#7A4A2A"}}),
    ("mehru", "مهرو", "road", {"hair": 2, "hair_cl": "brown", "rish": None, "abro": 1, "eye": 2, "nose": 0,
                              "armor": 0, "dye": 10}, None,
     {"scarf_back": {"colour": "#5FB8A4"}, "scarf": {"colour": "#8CEBDC", "trim": "#FFF3D6"}, "lashes": {}}),
    ("mahyar", "ماهیار", "road", {"hair": 6, "hair_cl": "brown", "rish": None, "abro": 2, "eye": 2, "nose": 4,
                                 "armor": 0, "dye": 1}, "#EBB088", {"mouth": {"smile": True}, "headband": {"colour": "#1FB5B0"}}),
    ("sasan", "ساسان", "red", {"hair": 1, "hair_cl": "black", "rish": 2, "abro": 6, "eye": 8, "nose": 2,
                              "helmet": 2, "armor": 4, "dye": 8}, "#C98A62", {"scar": {}}),
    ("farbod", "فربد", "green", {"hair": 0, "hair_cl": "brown", "rish": 6, "abro": 1, "eye": 2, "nose": 0,
                                "helmet": 12, "armor": 9, "dye": 3}, None, {}),
    ("nushin", "نوشین", "blue", {"hair": 11, "hair_cl": "black", "rish": None, "abro": 6, "eye": 8, "nose": 3,
                                "armor": 9, "dye": 4}, "#E8B08A",
     {"scarf_back": {"colour": "#1B2F6B"}, "scarf": {"colour": "#2E4C9A", "trim": "#9CCCF0"}, "lashes": {}}),
    ("narrator", "پیر گلبانگ", "road", {"hair": 2, "hair_cl": "white", "rish": 5, "abro": 3, "eye": 10, "nose": 5,
                                       "armor": 0, "dye": 11}, None,
     {"dervish_hat": {"colour": "#8A5A32"}, "wrinkles": {}}),
    ("shirin", "شیرین", "road", {"hair": 11, "hair_cl": "brown", "rish": None, "abro": 1, "eye": 2, "nose": 4,
                                "armor": 0, "dye": 2}, "#DDA070",
     {"kerchief": {"colour": "#F07A2E", "knot": "#1FB5B0"}, "lashes": {}, "earring": {}}),
    ("kaveh", "کاوه", "camp", {"hair": 1, "hair_cl": "brown", "rish": 11, "abro": 5, "eye": 1, "nose": 1,
                              "helmet": 4, "armor": 2, "dye": 11}, None, {}),
    ("rastak", "رستاک", "road", {"hair": 9, "hair_cl": "black", "rish": None, "abro": 7, "eye": 4, "nose": 2,
                                "helmet": 6, "armor": 6, "dye": 6}, None, {"mask": {"colour": "#3A3444"}}),
    ("azargun", "آذرگون", "fire", {"hair": None, "hair_cl": "white", "rish": 9, "abro": 4, "eye": 11, "nose": 5,
                                  "armor": 0, "dye": 7}, None,
     {"priest_cap": {"colour": "#F8F4EC"}, "wrinkles": {}}),
    ("tahmineh", "تهمینه", "hills", {"hair": 11, "hair_cl": "black", "rish": None, "abro": 6, "eye": 2, "nose": 0,
                                    "armor": 5, "dye": 11}, "#D29868",
     {"scarf_back": {"colour": "#6A4428"}, "hood_fur": {"colour": "#8A5A32"}, "lashes": {}}),
    ("dariush", "داریوش", "road", {"hair": 7, "hair_cl": "black", "rish": 10, "abro": 1, "eye": 2, "nose": 0,
                                  "armor": 12, "dye": 5}, "#E8AE84", {"circlet": {}}),
    ("simin", "سیمین", "hills", {"hair": 11, "hair_cl": "brown", "rish": None, "abro": 1, "eye": 2, "nose": 0,
                                "helmet": 1, "armor": 12, "dye": 7}, "#E8B08A", {"lashes": {}}),
    ("hootan", "هوتن", "road", {"hair": 4, "hair_cl": "brown", "rish": 1, "abro": 11, "eye": 10, "nose": 2,
                               "armor": 1, "dye": 2}, "#C8A080",
     {"gaunt": {}, "headband": {"colour": "#E8E0D0", "stain": "#B0302E"}}),
    ("nader", "نادر", "river", {"hair": 9, "hair_cl": "black", "rish": 3, "abro": 7, "eye": 4, "nose": 3,
                              "gosh": 1, "armor": 0, "dye": 4}, "#C88A60",
     {"kerchief": {"colour": "#3A5A9A", "knot": "#F2B632"}}),
    ("maryam", "مریم", "fire", {"hair": 2, "hair_cl": "brown", "rish": None, "abro": 0, "eye": 2, "nose": 4,
                               "armor": 0, "dye": 7}, "#F0BC96",
     {"scarf_back": {"colour": "#E8E0D0"}, "scarf": {"colour": "#FAF6EE", "trim": "#F07A2E"}, "lashes": {}}),
    ("borzo", "برزو", "hills", {"hair": 1, "hair_cl": "silver", "rish": 11, "abro": 10, "eye": 3, "nose": 1,
                               "armor": 1, "dye": 11}, None, {"papakha": {"colour": "#4A3A34"}, "wrinkles": {}}),
    ("red_captain", "سرکرده‌ی سرخ", "red", {"hair": 0, "hair_cl": "black", "rish": 4, "abro": 12, "eye": 6,
                                            "nose": 1, "helmet": 8, "armor": 11, "dye": 8}, None, {}),
    ("red_soldier", "سرباز سرخ", "red", {"hair": 0, "hair_cl": "brown", "rish": 12, "abro": 2, "eye": 5, "nose": 0,
                                          "helmet": 3, "armor": 1, "dye": 8}, None, {}),
    ("villager", "روستایی", "road", {"hair": 10, "hair_cl": "brown", "rish": 0, "abro": 8, "eye": 7, "nose": 4,
                                     "armor": 0, "dye": 1}, None, {"headband": {"colour": "#A8C070"}}),
    ("caravan_guard", "نگهبان کاروان", "road", {"hair": 1, "hair_cl": "black", "rish": 8, "abro": 9, "eye": 9,
                                               "nose": 2, "helmet": 13, "armor": 10, "dye": 1}, None, {}),
    ("nader_brother", "برادر نادر", "river", {"hair": 1, "hair_cl": "black", "rish": 12, "abro": 7, "eye": 4,
                                            "nose": 3, "gosh": 1, "armor": 8, "dye": 2}, "#C88A60", {"mouth": {}}),
    ("bijan", "بیژن", "blue", {"hair": 4, "hair_cl": "black", "rish": 1, "abro": 2, "eye": 5, "nose": 0,
                              "armor": 9, "dye": 4}, "#E0A878", {"headband": {"colour": "#2E4C9A"}}),
    ("kiandokht", "کیان‌دخت", "red", {"hair": 11, "hair_cl": "black", "rish": None, "abro": 6, "eye": 8, "nose": 0,
                                     "armor": 4, "dye": 8}, "#E8B08A",
     {"scarf_back": {"colour": "#8A2020"}, "scarf": {"colour": "#C03030", "trim": "#F2B632"}, "lashes": {}}),
    ("siavash", "سیاوش", "dark", {"hair": 7, "hair_cl": "black", "rish": 6, "abro": 5, "eye": 4, "nose": 2,
                                 "armor": 6, "dye": 6}, "#D29868", {"headband": {"colour": "#3A3444"}, "scar": {}}),
    ("farid", "فرید", "green", {"hair": 2, "hair_cl": "white", "rish": 9, "abro": 3, "eye": 10, "nose": 5,
                               "armor": 0, "dye": 3}, None, {"hood_fur": {"colour": "#5A7A3A", "fur": "#E8E0C8"},
                                                             "wrinkles": {}}),
    ("dark_king", "شاه تاریکی", "dark", {"hair": 9, "hair_cl": "black", "rish": 2, "abro": 12, "eye": 6, "nose": 3,
                                        "armor": 11, "dye": 6}, "#C8A890",
     {"circlet": {"colour": "#3A3444", "jewel": "#B0302E"}, "gaunt": {}}),
]


def portrait(art, lists, materials, starting, person):
    sprite, _, side, look, skin, extras = person
    layers = skin_art.head_layers(art, lists, materials, starting, look)
    inner = []
    for slot, drawing in layers:
        inner += [EXTRAS[name](**colours) for name, colours in extras.items() if PLACES[name] == slot + "<"]
        inner.append(drawing)
        inner += [EXTRAS[name](**colours) for name, colours in extras.items() if PLACES[name] == slot + ">"]
    if skin:
        inner = [part.replace(SKIN, skin) for part in inner]
    return skin_art.portrait_group(sprite, inner, GROUNDS[side], " scale(-1 1)")


def write_sheet(groups):
    with open(SHEET, "w", encoding="utf-8") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -120 200 200" data-scale="2" '
                  f'stroke="{INK}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">\n')
        out.write("  <!-- The portraits of the story's speakers. Written by tools/story_faces.py from its table; "
                  "change that, not this. -->\n")
        out.write('  <defs><clipPath id="portrait_round"><circle r="47"/></clipPath></defs>\n')
        for g in groups:
            out.write(g)
        out.write("</svg>\n")


def write_speakers():
    lines = ["# Written by tools/story_faces.py from its table; change that, not this.",
             "# The portrait of each speaker of the story's conversations, by the name that the steps give.",
             "story_speakers:"]
    lines += [f"  - {{name: {name}, face: story/faces/{sprite}}}" for sprite, name, *_ in PEOPLE]
    with open(SPEAKERS, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def main():
    if not os.path.isfile(skin_art.LOOKS):
        sys.exit("run from the project root")
    assert len({p[0] for p in PEOPLE}) == len({p[1] for p in PEOPLE}) == len(PEOPLE), "two people share a name"
    assert all(name in EXTRAS for p in PEOPLE for name in p[5]), "a piece that is not drawn"
    looks = yaml.safe_load(open(skin_art.LOOKS, encoding="utf-8"))
    materials = yaml.safe_load(open(skin_art.MATERIALS, encoding="utf-8"))
    write_sheet([portrait(skin_art.Art(), looks["fighter_look"]["custom_head"], materials,
                          looks["fighter_figure"]["Rig"]["tints"], person) for person in PEOPLE])
    write_speakers()


if __name__ == "__main__":
    main()

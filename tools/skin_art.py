#!/usr/bin/env python3
"""Writes the fighter's skins from the table below: the looks that the skin figures and the quest givers wear, and a
head portrait of each skin for the player's profile.

A skin is the fighter's own rig in a fixed look record, so it needs no art of its own. Its portrait is put together
from the same pieces the rig wears (the plain head, the face shop's parts, the helmet and the collar of the armour),
in the rig's slot order, each recoloured as the rig recolours it: a dye as its material does it, a hair, beard, brow or
eye colour as its tint does it, and with no colour chosen as the figure's starting tint does it. Run it from the
project root after changing a table, the gear art or those tints:

    python3 tools/skin_art.py

and commit content/art/heroes/fighter/skins.svg and content/templates/fighter/skins.yaml.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

import yaml

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
ART = os.path.join("content", "art")
LOOKS = os.path.join("content", "templates", "fighter", "looks.yaml")
MATERIALS = os.path.join("content", "materials.yaml")
SHEET = os.path.join(ART, "heroes", "fighter", "skins.svg")
TEMPLATES = os.path.join("content", "templates", "fighter", "skins.yaml")

# The figures' names in the order of the skin numbers 0 to 34; 0, the fighter as it starts, is "skinf1".
FIGURES = (["skinf1"] + [f"skin{n}" for n in range(1, 14)] + [f"skinf{n}" for n in range(2, 6)] +
           ["skinb1", "skinb2"] + [f"skin{n}" for n in range(14, 20)] + [f"skinb{n}" for n in range(3, 7)] +
           [f"skinr{n}" for n in range(1, 4)] + ["skin20", "skin21"])

# One look a row. dye colours armour, helmet, gloves and shield, dye2 trousers and boots: 0 leaves the gear's own
# colours, 1 to 12 are sand, rust, moss, sky, plum, coal, snow, blood, gold, teal, bronze and rose. cape: 0 is none.
COLUMNS = ("hair", "hair_cl", "rish", "abro", "eye", "nose", "gosh", "helmet", "armor", "glove", "pant", "boot",
           "dye", "dye2", "cape_cl", "weapon", "weapon2")
SKINS = [
    # the fighter as it starts: every list's first entry
    (0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    # skin1 to skin13: one of each kind of gear, in its own colours
    (1, "black", 2, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 4, 4),
    (3, "yellow", 0, 2, 2, 0, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 8),
    (4, "red", 3, 3, 3, 2, 0, 0, 3, 3, 3, 3, 0, 0, 8, 7, 10),
    (6, "white", 5, 4, 4, 3, 2, 5, 5, 4, 4, 4, 0, 0, 0, 11, 0),
    (2, "brown", 4, 5, 5, 4, 0, 3, 7, 5, 5, 5, 3, 3, 0, 12, 5),
    (7, "silver", 7, 6, 6, 5, 1, 7, 4, 6, 6, 6, 6, 6, 0, 5, 9),
    (8, "purple", 6, 7, 7, 1, 0, 6, 6, 7, 7, 7, 5, 5, 12, 18, 1),
    (9, "cyan", 8, 8, 8, 2, 2, 0, 9, 8, 8, 8, 10, 10, 0, 9, 11),
    (10, "green", 9, 9, 9, 3, 0, 12, 7, 9, 9, 9, 3, 11, 0, 13, 2),
    (11, "yellow", 10, 10, 10, 4, 1, 9, 10, 10, 10, 10, 4, 4, 4, 1, 6),
    (5, "black", 11, 11, 11, 5, 0, 13, 11, 11, 11, 11, 11, 11, 0, 14, 3),
    (0, "white", 12, 12, 0, 0, 2, 14, 12, 12, 12, 12, 7, 6, 1, 15, 7),
    (1, "yellow", 13, 0, 1, 1, 0, 2, 13, 13, 13, 13, 0, 0, 0, 16, 8),
    # skinf2 to skinf5: the fighter's own clothes, dyed
    (1, "black", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0),
    (3, "brown", 1, 1, 3, 1, 0, 0, 0, 0, 0, 0, 4, 6, 0, 0, 0),
    (10, "silver", 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 11, 0, 2, 0),
    (5, "red", 0, 4, 5, 2, 1, 0, 0, 0, 0, 0, 12, 6, 0, 3, 0),
    # skinb1, skinb2: raiders in coal
    (6, "black", 7, 5, 4, 3, 0, 6, 12, 1, 11, 1, 6, 6, 0, 8, 10),
    (8, "black", 5, 6, 9, 2, 1, 12, 7, 3, 7, 3, 6, 3, 0, 10, 9),
    # skin14 to skin19
    (2, "cyan", 6, 11, 8, 3, 0, 4, 2, 12, 14, 10, 10, 4, 4, 17, 0),
    (4, "peach", 8, 12, 10, 4, 2, 10, 3, 14, 15, 12, 0, 0, 0, 6, 1),
    (5, "white", 10, 2, 11, 5, 0, 11, 4, 2, 3, 13, 7, 7, 1, 19, 2),
    (6, "green", 12, 3, 2, 2, 1, 15, 6, 4, 6, 1, 3, 3, 0, 20, 3),
    (11, "brown", 1, 4, 4, 1, 0, 8, 8, 6, 8, 3, 0, 0, 8, 2, 10),
    (1, "silver", 3, 5, 6, 0, 2, 1, 10, 8, 10, 5, 9, 11, 0, 4, 11),
    # skinb3 to skinb6: more raiders
    (9, "brown", 9, 7, 6, 4, 0, 11, 5, 5, 2, 2, 6, 6, 8, 7, 4),
    (7, "red", 11, 8, 3, 5, 2, 12, 11, 7, 5, 7, 6, 2, 0, 16, 5),
    (3, "silver", 13, 9, 5, 1, 0, 3, 1, 9, 1, 9, 6, 6, 0, 12, 8),
    (10, "purple", 2, 10, 7, 0, 1, 2, 9, 11, 9, 11, 6, 5, 12, 9, 6),
    # skinr1 to skinr3: the rare ones, in gold
    (4, "yellow", 5, 6, 8, 3, 1, 8, 8, 13, 13, 13, 9, 9, 8, 18, 7),
    (7, "white", 7, 7, 10, 4, 0, 15, 13, 10, 12, 6, 9, 8, 12, 20, 9),
    (3, "black", 9, 8, 1, 5, 2, 11, 6, 12, 15, 12, 9, 5, 4, 21, 3),
    # skin20, skin21
    (9, "silver", 11, 9, 3, 2, 0, 13, 2, 1, 2, 8, 2, 2, 0, 5, 5),
    (11, "red", 13, 11, 5, 1, 1, 10, 5, 3, 4, 4, 12, 12, 1, 13, 6),
]

# The camp's quest giver, one of three by "questskin": an old sage, a merchant, a veteran.
QUEST_GIVERS = [
    (6, "white", 5, 4, 4, 3, 0, 5, 9, 0, 4, 0, 7, 0, 0, 11, 3),
    (2, "black", 7, 2, 2, 1, 1, 10, 5, 0, 9, 2, 0, 0, 12, 13, 11),
    (9, "silver", 11, 8, 6, 4, 2, 4, 3, 5, 6, 6, 0, 0, 8, 0, 5),
]

# The colours that a face's tint multiplies by (the look record's ten names).
TINTS = {"black": (19, 19, 19), "brown": (77, 49, 49), "silver": (106, 106, 106), "white": (224, 224, 224),
         "yellow": (255, 255, 125), "peach": (230, 150, 125), "red": (106, 0, 6), "purple": (75, 0, 133),
         "cyan": (60, 139, 142), "green": (60, 142, 78)}


EYE_TINT = "brown"


def look_record(row):
    """The row as the look record's keys, leaving out what a save that never wrote them holds."""
    values = dict(zip(COLUMNS, row))
    dye, dye2 = values.pop("dye"), values.pop("dye2")
    # The beard and the brows take the hair's colour; the front eye is brown, but for the fighter's own eye (0),
    # which keeps the figure's starting tint.
    values.update(rish_cl=values["hair_cl"], abro_cl=values["hair_cl"], eye_cl=EYE_TINT if values["eye"] else "")
    values.update(helmet_cl=dye, armor_cl=dye, glove_cl=dye, shield_cl=dye, pant_cl=dye2, boot_cl=dye2)
    return {key: value for key, value in values.items() if value not in (0, "")}


# ---------------------------------------------------------------------------------------------------------------
# Pieces of the art, and recolouring them.

class Art:
    def __init__(self):
        self.sheets = {}

    def piece(self, sprite):
        """The inner drawing of a sprite named folder/sheet/id, or None for "none"."""
        if sprite == "none":
            return None
        folder, name = sprite.rsplit("/", 1)
        if folder not in self.sheets:
            root = ET.parse(os.path.join(ART, folder + ".svg")).getroot()
            self.sheets[folder] = {g.get("id"): g for g in root.findall(f"{{{SVG}}}g")}
        group = self.sheets[folder][name]
        drawing = "".join(ET.tostring(child, encoding="unicode") for child in group)
        return drawing.replace(f' xmlns="{SVG}"', "")


def channels(hex_colour):
    return [int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def recolour(drawing, change):
    return re.sub(r"#([0-9A-Fa-f]{6})\b", lambda m: change(m.group(0)), drawing)


def as_hex(rgb):
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02X}" for c in rgb)


def dyed(material):
    """What a material does to a colour: the colour's brightness picks one between dark and light."""
    if material is None:
        return lambda colour: colour
    dark, light, strength = channels(material["dark"]), channels(material["light"]), material.get("strength", 1)

    def change(colour):
        c = channels(colour)
        brightness = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
        return as_hex([c[i] * (1 - strength) + strength * (dark[i] + brightness * (light[i] - dark[i]))
                       for i in range(3)])
    return change


def tinted(name, starting):
    """What a slot's tint does: a colour name's, or else the tint the figure starts with."""
    tint = [v / 255 for v in TINTS[name]] if name in TINTS else channels(starting)
    return lambda colour: as_hex([c * t for c, t in zip(channels(colour), tint)])


# ---------------------------------------------------------------------------------------------------------------

def head_layers(art, lists, materials, starting, look):
    """The portrait's layers from the bottom, each a (slot, drawing): the rig's pieces of a look in the look record's
    numbers, where a slot that is missing or None is left out."""

    def material(list_name, index):
        entry = lists[list_name][index]
        return dyed(None if entry == "none" else materials[entry])

    def put(list_name, slot, change=lambda colour: colour, attrs=""):
        index = look.get(slot, 0)
        drawing = None if index is None else art.piece(lists[list_name][index])
        if drawing is None:
            return ""
        drawing = recolour(drawing, change)
        return f"<g {attrs}>{drawing}</g>" if attrs else drawing

    armour_dye = material("ARMORMATERIAL", look.get("dye", 0))
    helmet_dye = material("helmetmaterial", look.get("dye", 0))
    hair_cl = look.get("hair_cl", "")

    def face_tint(slot, colour_name):
        return tinted(colour_name, starting.get(slot, "#FFFFFF"))

    eye_tint = face_tint("eye_front", EYE_TINT if look.get("eye", 0) else "")
    return [
        # the collar and the shoulders, where the head bone's torso is
        ("far_arm", put("ARMORUPPERARML_SPRITE", "armor", armour_dye, 'transform="translate(16 8) rotate(-14)"')),
        ("torso", '<g transform="translate(-2 42)">' + put("ARMORBODY_SPRITE", "armor", armour_dye) +
         put("ARMORNECK_SPRITE", "armor", armour_dye) + "</g>"),
        ("head", art.piece("heroes/fighter/plain/head")),
        ("ear", put("goshmaterial", "gosh")),
        ("eye_back", put("eyeBmaterial", "eye")),
        ("eye_front", put("eyeFmaterial", "eye", eye_tint)),
        ("nose", put("nosematerial", "nose")),
        ("brow", put("abromaterial", "abro", face_tint("brow", hair_cl))),
        ("beard", put("rishmaterial", "rish", face_tint("beard", hair_cl))),
        ("hair", put("hairmaterial", "hair", face_tint("hair", hair_cl))),
        ("helmet", put("helmetSprite", "helmet", helmet_dye)),
        ("near_arm", put("ARMORUPPERARMR_SPRITE", "armor", armour_dye, 'transform="translate(-18 8) rotate(14)"')),
    ]


def portrait_group(name, inner, ground="#F2DDB0", attrs=""):
    """A round portrait of the head and shoulders over a disc of the ground colour, sized for a medallion."""
    inner = "\n      ".join(part for part in inner if part)
    return (f'  <g id="{name}" data-box="-48 -48 96 96" data-scale="2.5">\n'
            f'    <circle r="47" fill="{ground}" stroke="none"/>\n'
            f'    <g clip-path="url(#portrait_round)">\n'
            f'    <g transform="translate(0 28) scale(1.12){attrs}">\n      {inner}\n    </g>\n    </g>\n  </g>\n')


def portrait(art, lists, materials, starting, row, name):
    return portrait_group(name, [drawing for _, drawing in head_layers(art, lists, materials, starting,
                                                                        dict(zip(COLUMNS, row)))])


def write_sheet(groups):
    with open(SHEET, "w", encoding="utf-8") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -120 200 200" data-scale="2" '
                  'stroke="#2B1424" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">\n')
        out.write("  <!-- A head portrait of each skin, by its number. Written by tools/skin_art.py from its table; "
                  "change that, not this. -->\n")
        for g in groups:
            out.write(g)
        out.write("</svg>\n")


def flow(value):
    return yaml.safe_dump(value, default_flow_style=True, allow_unicode=True, sort_keys=False, width=10000).strip()


def write_templates():
    lines = [
        "# Written by tools/skin_art.py from its table; change that, not this.",
        "# The looks of the 35 skins, by the number in \"SKIN\", with the names of their figures.",
        "skin_looks:",
    ]
    lines += [f"  - {{skin: {i}, figure: {FIGURES[i]}, first: {str(i == 0).lower()}, look: {flow(look_record(row))}}}"
              for i, row in enumerate(SKINS)]
    lines += ["", "# The three looks of the camp's quest giver, by \"questskin\".", "quest_giver_looks:"]
    lines += [f"  - {{look: {flow(look_record(row))}}}" for row in QUEST_GIVERS]
    lines += ["", "# The figures of the skins. skinshow shows the chosen one; an unknown skin leaves the first.",
              "skin_figures:", "  skinshow:"]
    lines += [f"    {name}: {name}" for name in FIGURES]
    lines += ["  children:",
              "    - {repeat: skin_looks, name: $(figure), active: $first, use: skin_figure, with: {look: $look}}",
              "", "# The profile picture of the chosen skin.", "skin_picture:",
              "  skinpicshow:", "    userProfile: .",
              "    skin: [" + ", ".join(f"heroes/fighter/skins/skin_{i}" for i in range(len(SKINS))) + "]", ""]
    for i, row in enumerate(QUEST_GIVERS):
        lines += [f"quest_giver_{i + 1}:", "  use: quest_giver", f"  with: {{look: {flow(look_record(row))}}}", ""]
    with open(TEMPLATES, "w", encoding="utf-8") as out:
        out.write("\n".join(lines).rstrip() + "\n")


def main():
    if not os.path.isfile(LOOKS):
        sys.exit("run from the project root")
    assert len(SKINS) == len(FIGURES) == 35 and all(len(row) == len(COLUMNS) for row in SKINS + QUEST_GIVERS)
    assert len(set(SKINS)) == len(SKINS), "two skins share a look"
    looks = yaml.safe_load(open(LOOKS, encoding="utf-8"))
    lists = looks["fighter_look"]["custom_head"]
    starting = looks["fighter_figure"]["Rig"]["tints"]
    materials = yaml.safe_load(open(MATERIALS, encoding="utf-8"))
    art = Art()
    write_sheet([portrait(art, lists, materials, starting, row, f"skin_{i}") for i, row in enumerate(SKINS)])
    write_templates()


if __name__ == "__main__":
    main()

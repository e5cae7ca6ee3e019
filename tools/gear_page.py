#!/usr/bin/env python3
"""Writes content/templates/gear/gear_page.yaml: the gear page with its seven lists and the wiring of every row.

The page's shop and weight panel find each row's buy button, owned marker, label and colour cover by the
name of a field, so the rows and the wiring are written out here from one list. Run it after changing the rows:
    python3 tools/gear_page.py
"""
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parent.parent

# slot (the stem of its keys), its tab's text, its icon, its rows in the order of the list:
# (row, shown name, how it is opened). Opened by: "free", "buy:<item>", "lock:<field>", "reward:<field>".
SLOTS = [
    ("cape", "شنل", "cape", [("CAPEEMPTY", "بدون شنل", "free")] + [("CAPE0", "شنل ساده", "free")]
     + [(f"CAPE{n}", f"شنل {n}", f"buy:cape{n}") for n in range(1, 4)]),
    ("armor", "زره", "armour", [(f"ARMOR{z}", f"زره ساده {i}", "free") for i, z in enumerate(["000", "00", "0"], 1)]
     + [(f"ARMOR{n}", f"زره {n}", f"buy:armor{n}") for n in range(1, 11)]
     + [("ARMORREW1", "زره 11", "buy:armor11")]),
    ("glove", "دستکش", "glove", [("GLOVEEMPTY", "بدون دستکش", "free")]
     + [(f"GLOVE{z}", f"دستکش ساده {i}", "free") for i, z in enumerate(["000", "00", "0"], 1)]
     + [(f"GLOVE{n}", f"دستکش {n}", f"buy:glove{n}") for n in range(1, 11)]
     + [("GLOVEREW1", "دستکش 11", "buy:glove11")]),
    ("pant", "شلوار", "trousers", [(f"PANT{z}", f"شلوار ساده {i}", "free") for i, z in enumerate(["000", "00", "0"], 1)]
     + [(f"PANT{n}", f"شلوار {n}", f"buy:pant{n}") for n in range(1, 11)]
     + [("PANTREW1", "شلوار جایزه", "lock:PANTREWLOCK")]
     + [(f"PANT{n}", f"شلوار {n}", f"buy:pant{n}") for n in (11, 12)]),
    ("boot", "چکمه", "boot", [(f"BOOT{z}", f"چکمهٔ ساده {i}", "free") for i, z in enumerate(["0000", "000", "00", "0"], 1)]
     + [(f"BOOT{n}", f"چکمهٔ {n}", f"buy:boot{n}") for n in range(1, 10)]
     + [("BOOTREW1", "چکمهٔ جایزه", "lock:BOOTREWLOCK")]),
    ("shield", "سپر", "shield", [("SHIELD00", "سپر ساده 1", "free"), ("SHIELD0", "سپر ساده 2", "free")]
     + [(f"SHIELD{n}", f"سپر {n}", f"buy:shield{n}") for n in range(1, 10)]
     + [("SHIELDREW1", "سپر شکارچی", "reward:rewwep2_lock"), ("SHIELD10", "سپر 10", "buy:shield10")]),
    ("helmet", "کلاه‌خود", "helmet", [("HELMETEMPTY", "بدون کلاه‌خود", "free"), ("HELMET00", "کلاه‌خود ساده 1", "free"),
                                       ("HELMET0", "کلاه‌خود ساده 2", "free")]
     + [(f"HELMET{n}", f"کلاه‌خود {n}", f"buy:helmet{n}") for n in range(1, 11)]
     + [("HELMETREW1", "کلاه‌خود خیاط 1", "reward:rewwep1_lock"), ("HELMETREW2", "کلاه‌خود جایزه", "lock:HELMETREWLOCK2"),
        ("HELMETREW3", "کلاه‌خود خیاط 2", "reward:rewwep1_lock")]),
]

PRICES = {
    "cape": [200, 150, 200],
    "armor": [100, 150, 150, 400, 300, 500, 500, 500, 500, 500, 800],
    "glove": [100, 100, 200, 200, 200, 250, 200, 200, 250, 250, 400],
    "pant": [100, 100, 200, 200, 200, 200, 300, 200, 300, 350, 300, 300],
    "boot": [100, 100, 100, 150, 150, 200, 200, 200, 200],
    "shield": [150, 150, 250, 250, 300, 250, 350, 300, 400, 400],
    "helmet": [100, 100, 100, 200, 300, 300, 300, 500, 500, 500],
}
EMPTY_LABELS = {"CAPEEMPTY": "CAPEEMPTY_TXT", "GLOVEEMPTY": "GLOVEEMPTY", "HELMETEMPTY": "HELMETEMPTY"}
LOCK_TEXT = {
    "lock": "جایزهٔ نبردهای بسیار سخت",
    "reward": "جایزهٔ اردوگاه",
}


# Where each row's colours begin in its slot's list of dyes, in the order of the rows; a row's colours run up to the
# next row's first. The same numbers are what the selects write, and the page test holds the two together.
COLOUR_STARTS = {
    "cape": [None, 1, 4, 8, 12],
    "armor": [0, 3, 8, 11, 13, 15, 18, 22, 25, 28, 32, 35, 37, 40],
    "glove": [None, 1, 3, 7, 11, 15, 18, 22, 25, 29, 32, 35, 38, 41, 44],
    "pant": [0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 40, 43, 47],
    "boot": [0, 2, 4, 6, 9, 11, 14, 17, 20, 23, 27, 31, 33, 36],
    "shield": [0, 2, 4, 7, 10, 13, 16, 18, 21, 24, 27, 30, 32],
    "helmet": [None, 0, 3, 5, 8, 11, 13, 16, 20, 24, 28, 32, 36, 38, 40, 42],
}
# The look's list of dyes for each slot.
DYE_LISTS = {"cape": "CAPEMATERIAL", "armor": "ARMORMATERIAL", "glove": "GLOVEMATERIAL", "pant": "PANTMATERIAL",
             "boot": "BOOTMATERIAL", "shield": "shieldmaterial", "helmet": "helmetmaterial"}
# The camp's fifteen reward colours of the gear, in the order of their locks: each is the last colour of its row.
REWARD_COLOURS = ["CAPE1", "CAPE2", "ARMOR00", "ARMOR4", "GLOVE00", "GLOVE1", "PANT3", "PANT10", "BOOT6", "BOOT7",
                  "SHIELD2", "SHIELD3", "HELMET5", "HELMET6", "HELMET8"]
# What a swatch shows for the piece's own colours, which no dye changes.
OWN_COLOUR = "#C8BCA4"
STRIP_HEIGHT = 100


def look_lists():
    """The look's lists of pictures and dyes, and the named recolourings."""
    look = yaml.safe_load((ROOT / "content/templates/fighter/looks.yaml").read_text(encoding="utf-8"))
    materials = yaml.safe_load((ROOT / "content/materials.yaml").read_text(encoding="utf-8"))
    return look["fighter_look"]["custom_head"], materials


def dyes():
    lists, materials = look_lists()
    return {slot: lists[name] for slot, name in DYE_LISTS.items()}, materials


def colour_run(start, starts, count):
    """A row's colour indexes: from its first up to the next row's first, or to the end of the dyes."""
    later = [s for s in starts if s is not None and s > start]
    return list(range(start, min(later) if later else count))


def swatch_colour(material, materials):
    """The dye as it lies on a mid-bright piece."""
    if material == "none":
        return OWN_COLOUR
    dark, light = (materials[material][end].lstrip("#") for end in ("dark", "light"))
    mixed = [round(int(dark[i:i + 2], 16) * 0.3 + int(light[i:i + 2], 16) * 0.7) for i in (0, 2, 4)]
    return "#" + "".join(f"{c:02X}" for c in mixed)


def colour_blocks(slot, rows, dye_list):
    """Each row's run of colour indexes; a piece of a single colour has none to choose."""
    starts = COLOUR_STARTS[slot]
    assert len(starts) == len(rows), slot
    return {row: colour_run(start, starts, len(dye_list)) for (row, _, _), start in zip(rows, starts)
            if start is not None}


def swatches_yaml(slot, row, block, dye_list, materials, indent, out):
    out.append(f"{indent}- name: {row}_COLOURS")
    out.append(f"{indent}  use: gear_colours")
    out.append(f"{indent}  children:")
    reward = REWARD_COLOURS.index(row) + 1 if row in REWARD_COLOURS else None
    for k, index in enumerate(block):
        colour = swatch_colour(dye_list[index], materials)
        last = k == len(block) - 1
        settings = f"colour: \"{colour}\", key: {slot}_cl, index: {index}, row: {row}"
        if reward and last:
            out.append(f"{indent}    - name: cl_btn{reward}")
            out.append(f"{indent}      use: gear_swatch")
            out.append(f"{indent}      with: {{{settings}, usable: false}}")
            out.append(f"{indent}      children: [{{name: lockcl{reward}, use: gear_swatch_lock}}]")
        else:
            out.append(f"{indent}    - {{name: {row}_CL{k}, use: gear_swatch, with: {{{settings}}}}}")


def label_field(row):
    return EMPTY_LABELS.get(row, row + "_TXT")


def has_cover(row):
    return row not in EMPTY_LABELS


def price(item):
    slot = item.rstrip("0123456789")
    return PRICES[slot][int(item[len(slot):]) - 1]


def row_yaml(slot, icon, row, shown, opened, block, colours, out):
    """One card. Its select button is <ROW>SLCT, whose label is the row's label field; below them lie its colours,
    under the cover that the selects lift from the chosen row."""
    kind, _, what = opened.partition(":")
    select = (f"{{name: {row}SLCT, use: gear_select, with: {{on_click: CH_CUSTOM_ARMOR_SET.{row}SLCT}}}}")
    striped = len(block) > 1
    out.append(f"        - name: {row}")
    out.append(f"          use: gear_row")
    out.append(f"          with: {{text: {shown}, icon: ui/icons/{icon}{', height: ' + str(112 + STRIP_HEIGHT) if striped else ''}}}")
    out.append(f"          children:")
    if striped:
        swatches_yaml(slot, row, block, *colours, "            ", out)
    if has_cover(row):
        out.append(f"            - {{name: {row}_CLDIS, use: {'gear_colour_cover' if striped else 'gear_no_colours'}}}")
    if kind == "free":
        out.append(f"            - {select}")
    elif kind == "buy":
        upper = what.upper()
        out.append(f"            - {{name: {upper}BUY, use: gear_price, with: {{price: {price(what)}, on_click: CH_CUSTOM_ARMOR_SET.{what}}}}}")
        out.append(f"            - name: {upper}BOUGHT")
        out.append(f"              active: false")
        out.append(f"              use: gear_owned")
        out.append(f"              children: [{select}]")
    elif kind == "lock":
        out.append(f"            - {select}")
        out.append(f"            - {{name: {what}, use: gear_lock, with: {{text: {LOCK_TEXT['lock']}}}}}")
    else:  # the camp's reward: the row's lock, and over it the reward's object with the select
        out.append(f"            - {{name: {row}LOCK, use: gear_lock, with: {{text: {LOCK_TEXT['reward']}}}}}")
        out.append(f"            - name: {what}")
        out.append(f"              active: false")
        out.append(f"              children: [{select}]")


def tailor_yaml(slot, icon, rows, blocks, colours, out):
    """The tailor's two helmets share one reward object, so they share one card of two rows; the colours of the first
    lie between them."""
    (first, _, _), (second, _, _) = rows
    assert len(blocks.get(second, [])) < 2, "only the first of the tailor's helmets has colours to choose"
    out.append("        - name: TailorsHelmets")
    out.append("          use: gear_row_pair")
    out.append(f"          with: {{icon: ui/icons/{icon}, text: {rows[0][1]}, text2: {rows[1][1]}, height: {234 + STRIP_HEIGHT}}}")
    out.append("          children:")
    if len(blocks.get(first, [])) > 1:
        strip = []
        swatches_yaml(slot, first, blocks[first], *colours, "            ", strip)
        strip.insert(2, "              Box: {anchor: fill_top, size: [0, 88], margin: [12, 118, 16, 0]}")
        out += strip
        out.append(f"            - {{name: {first}_CLDIS, use: gear_colour_cover, Box: {{anchor: fill_top, size: [0, 96], margin: [6, 114, 6, 0]}}}}")
    else:
        out.append(f"            - {{name: {first}_CLDIS, use: gear_no_colours}}")
    out.append(f"            - {{name: {second}_CLDIS, use: gear_no_colours}}")
    # These two locks are never lifted: once the reward is held, each lies wholly under its row's select.
    for lock, half in (("HELMETREWLOCK1", "upper"), ("HELMETREWLOCK3", "lower")):
        out.append(f"            - {{name: {lock}, use: gear_lock, with: {{text: {LOCK_TEXT['reward']}}}, Box: {{anchor: {'top' if half == 'upper' else 'bottom'}_left, size: [224, 88], margin: [12, 12]}}}}")
    out.append("            - name: rewwep1_lock")
    out.append("              active: false")
    out.append("              children:")
    for (row, _, _), half in zip(rows, ("top", "bottom")):
        out.append(f"                - {{name: {row}SLCT, use: gear_select, with: {{on_click: CH_CUSTOM_ARMOR_SET.{row}SLCT}}, Box: {{anchor: {half}_left, margin: [12, 12]}}}}")


def main():
    out = []
    out.append("# Written by tools/gear_page.py from its list of rows; change the list there and run it again.")
    out.append("# The gear page: seven slots of the fighter's gear, each a list of rows to buy and to choose, beside the")
    out.append("# fighter as it stands and what all it carries weighs.")
    out.append("")
    out.append("gear_page:")
    out.append("  use: gear_page_frame")
    dye_lists, materials = dyes()
    blocks = {slot: colour_blocks(slot, rows, dye_lists[slot]) for slot, _, _, rows in SLOTS}
    shop, selection = [], []
    for slot, _, _, rows in SLOTS:
        for row, _, opened in rows:
            kind, _, what = opened.partition(":")
            selection.append(f"    {label_field(row)}: {row}SLCT/Label")
            if has_cover(row):
                selection.append(f"    {row}_CLDIS: {row}_CLDIS")
    for slot, items in PRICES.items():
        for n in range(1, len(items) + 1):
            upper = f"{slot.upper()}{n}"
            shop.append(f"    {upper}BUY: {upper}BUY")
            shop.append(f"    {upper}BOUGHT: {upper}BOUGHT")
    out.append("  CH_CUSTOM_ARMOR_SET:")
    out.append("    error: TooFewCoins")
    out.append("    succes: Bought")
    out.append("    errorsnd: RefusedSound")
    out.append("    successnd: BoughtSound")
    for n in range(1, len(REWARD_COLOURS) + 1):
        out.append(f"    lockcl{n}: lockcl{n}")
        out.append(f"    cl_btn{n}: cl_btn{n}")
    out.append("    rewwep1_lock: rewwep1_lock")
    out.append("    rewwep2_lock: rewwep2_lock")
    for lock in ("HELMETREWLOCK1", "HELMETREWLOCK2", "HELMETREWLOCK3", "BOOTREWLOCK", "PANTREWLOCK"):
        out.append(f"    {lock}: {lock}")
    out += shop + selection
    out.append("  edit:")
    out.append("    Lists:")
    out.append("      children:")
    for index, (slot, _, icon, rows) in enumerate(SLOTS):
        out.append(f"        - name: {slot}_list")
        if index:
            out.append(f"          active: false")
        out.append(f"          use: gear_list")
        out.append(f"          with: {{tab: {index}}}")
        out.append(f"          edit:")
        out.append(f"            Rows:")
        out.append(f"              children:")
        body = []
        tailor = [r for r in rows if r[2] == "reward:rewwep1_lock"]
        for row, shown, opened in rows:
            if (row, shown, opened) in tailor:
                continue
            row_yaml(slot, icon, row, shown, opened, blocks[slot].get(row, []), (dye_lists[slot], materials), body)
        if tailor:
            tailor_yaml(slot, icon, tailor, blocks[slot], (dye_lists[slot], materials), body)
        out += ["        " + line for line in body]
    ROOT.joinpath("content/templates/gear/gear_page.yaml").write_text(
        "\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

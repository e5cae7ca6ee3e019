#!/usr/bin/env python3
"""Writes content/templates/weapon_shop/weapon_page.yaml: the weapon page's three lists and the wiring of every row.

The shop finds each row's buy button, owned marker, label and colour cover by the name of a field, so the rows and
the wiring are written out here from one list, in the armoury's shape. Run it after changing the rows:
    python3 tools/weapon_page.py
"""
from pathlib import Path

from gear_page import STRIP_HEIGHT, colour_run, look_lists, swatch_colour

ROOT = Path(__file__).resolve().parent.parent

# Each list is a run of groups; a group is the rows of one class, under the class's level lock where it has one.
# A row: (row, its index in the save, shown name, picture, how it is opened). Opened by: "free", "buy:<item>",
# "reward:<field>" (the select lies in an object that the shop shows once the reward is held).
MELEE = [
    (None, "شمشیرها", [
        ("SWORD0", 0, "شمشیر ساده", "sword", "free"),
        ("SWORD1", 1, "شمشیر 1", "sword", "buy:sword1"),
        ("SWORD2", 2, "شمشیر 2", "sword", "buy:sword2"),
        ("SWORD3", 3, "شمشیر 3", "sword", "buy:sword3"),
        ("SWORD4", 17, "شمشیر 4", "sword", "buy:sword4"),
    ]),
    (None, "تبرها", [
        ("AXE0", 4, "تبر ساده", "axe", "free"),
        ("AXE1", 5, "تبر 1", "axe", "buy:axe1"),
        ("AXEREW1", 6, "تبر آهنگر", "axe", "reward:rewwep1_lock"),
    ]),
    (("lockknife", 12), "دشنه‌ها", [
        ("KNIFE0", 7, "دشنه‌های ساده", "knife", "free"),
        ("KNIFE1", 8, "دشنه‌های 1", "knife", "buy:knife1"),
        ("KNIFE2", 9, "دشنه‌های 2", "knife", "buy:knife2"),
        ("KNIFE3", 10, "دشنه‌های 3", "knife", "buy:knife3"),
        ("KNIFE4", 16, "دشنه‌های 4", "knife", "buy:knife4"),
    ]),
    (("lockpotk", 4), "گرزها", [
        ("POTK0", 11, "گرز ساده", "club", "free"),
        ("POTK1", 12, "گرز 1", "club", "buy:potk1"),
        ("POTK2", 13, "گرز 2", "club", "buy:potk2"),
        ("POTK3", 15, "گرز 3", "club", "buy:potk3"),
        ("POTKREW1", 14, "گرز گوی‌ها", "club", "reward:POTKREWLOCK"),
    ]),
    (("lockmagicsword", 22), "شمشیرهای جادویی", [
        ("MAGICSWORD0", 18, "شمشیر تندر", "magic_sword", "free"),
        ("MAGICSWORD1", 19, "شمشیر یخ", "frost_sword", "buy:msword1"),
        ("MAGICSWORD2", 20, "شمشیر آتش", "fire_sword", "buy:msword2"),
    ]),
    (("lockmagicsword1", 28), "نیزهٔ افسانه‌ای", [
        ("MAGICSWORD3", 21, "نیزهٔ افسانه‌ای", "spear", "free"),
    ]),
]
# The reward rows of the staffs and bows are opened by the third of each on sale.
SECONDARY = [
    (None, "چوب‌دستی‌های جادو", [
        ("MAGICWOOD0", 0, "چوب‌دستی ساده", "staff_0", "free"),
        ("MAGICWOOD1", 1, "چوب‌دستی 1", "staff_1", "buy:magicwood1"),
        ("MAGICWOOD2", 2, "چوب‌دستی 2", "staff_2", "buy:magicwood2"),
        ("MAGICWOODREW1", 3, "چوب‌دستی 3", "staff_3", "buy:magicwood3"),
    ]),
    (None, "کمان‌ها", [
        ("BOW0", 4, "کمان ساده", "bow_t_4", "free"),
        ("BOW1", 5, "کمان 1", "bow_t_5", "buy:bow1"),
        ("BOW2", 6, "کمان 2", "bow_t_6", "buy:bow2"),
        ("BOWREW1", 7, "کمان 3", "bow_t_7", "buy:bow3"),
    ]),
    (("lockshoty", 19), "ساچمه‌زنی", [
        ("SHOTY0", 8, "ساچمه‌زنی", "shotgun", "free"),
    ]),
    (None, "تفنگ‌ها", [
        ("DOMP1", 9, "دهان‌گشاد", "blunderbuss", "buy:domp1"),
        ("PIS1", 10, "تپانچه", "pistol", "buy:pis1"),
        ("SHAM1", 11, "شمخال", "musket", "buy:shamkhal1"),
    ]),
]
GRENADES = [
    (("lockfrag", 7), "نارنجک‌ها", [
        ("FRAG0", None, "نارنجک انفجاری", "grenade_fire", "free"),
        ("FRAG1", None, "نارنجک سمی", "grenade_poison", "buy:frag1"),
    ]),
]
PRICES = {"frag1": 200, "sword1": 250, "sword2": 250, "sword3": 350, "sword4": 350, "msword1": 350, "msword2": 350,
          "axe1": 250, "knife1": 200, "knife2": 250, "knife3": 250, "knife4": 350, "potk1": 250, "potk2": 250,
          "potk3": 350, "bow1": 200, "bow2": 250, "bow3": 450, "magicwood1": 250, "magicwood2": 250,
          "magicwood3": 350, "domp1": 300, "pis1": 100, "shamkhal1": 350}
# The owned key's objects carry the names of the rows, where the two differ.
OBJECT_NAMES = {"msword1": "MAGICSWORD1", "msword2": "MAGICSWORD2", "shamkhal1": "SHAM1"}
# Where each row's colours begin in its family's list of dyes, by index; a row's colours run up to the next index's.
MELEE_COLOURS = [0, 4, 8, 11, 15, 17, 20, 23, 25, 28, 31, 34, 37, 40, 43, 45, 48, 52, 55, 59, 63, 68]
SECONDARY_COLOURS = [0, 3, 7, 10, 13, 15, 19, 22, 25, 31, 36, 40]
# The camp's nine reward colours of the weapons, in the order of their locks: each is the last colour of its row.
REWARD_COLOURS = ["SWORD1", "AXE1", "KNIFE1", "POTK1", "BOW1", "BOW2", "MAGICWOOD1", "MAGICWOOD2", "MAGICWOODREW1"]
REWARD_TEXT = {"rewwep1_lock": "جایزهٔ آهنگری اردوگاه", "POTKREWLOCK": "جایزهٔ گوی‌های اردوگاه"}
LEVEL_TEXT = "در مرحلهٔ {} باز می‌شود"
# The preview's pictures: one blade per melee index, and the secondary weapon's two halves by "weapon2".
BLADES = ["sword"] * 4 + ["axe"] * 3 + ["knife"] * 4 + ["club"] * 5 + ["knife", "sword", "magic_sword", "frost_sword",
                                                                       "fire_sword", "spear"]
HELD = ["staff_0", "staff_1", "staff_2", "staff_3", "bow_t_4", "bow_t_5", "bow_t_6", "bow_t_7", "shotgun",
        "blunderbuss", "pistol", "musket"]
HELD_OTHER_HALF = ["none"] * 4 + [f"arms/held/bow_b_{n}" for n in range(4, 8)] + ["none"] * 4
ROW_HEIGHT = 112
GROUP_HEADER = 56
SPACING = 10


def item_object(item):
    return OBJECT_NAMES.get(item, item.upper())


def label_field(row):
    return row.replace("MAGICSWORD", "MAGICSW") + "_TXT" if row.startswith("MAGICSWORD") else row + "_TXT"


def looks():
    lists, materials = look_lists()
    return lists["weaponmaterial"], lists["weapon2material"], materials


def block(starts, index, dyes):
    return colour_run(starts[index], starts, len(dyes))


def row_height(colours):
    return ROW_HEIGHT + (STRIP_HEIGHT if len(colours) > 1 else 0)


def swatches(row, colours, key, dyes, materials, out):
    out.append(f"- name: {row}_COLOURS")
    out.append("  use: gear_colours")
    out.append("  children:")
    reward = REWARD_COLOURS.index(row) + 1 if row in REWARD_COLOURS else None
    for k, index in enumerate(colours):
        settings = f"colour: \"{swatch_colour(dyes[index], materials)}\", key: {key}, index: {index}, row: {row}"
        if reward and k == len(colours) - 1:
            out.append(f"    - name: cl_btn{reward}")
            out.append("      use: weapon_swatch")
            out.append(f"      with: {{{settings}, usable: false}}")
            out.append(f"      children: [{{name: lockcl{reward}, use: gear_swatch_lock}}]")
        else:
            out.append(f"    - {{name: {row}_CL{k}, use: weapon_swatch, with: {{{settings}}}}}")


def row_yaml(row, index, shown, picture, opened, colours, family, out):
    """One card: the weapon's picture and name at the right, its select or price at the left, its colours below."""
    kind, _, what = opened.partition(":")
    icon = f"heroes/fighter/weapons/{picture}" if family == "melee" else f"arms/held/{picture}"
    # The fighter beside the list takes up what is chosen, and the stat panel follows the melee weapon chosen.
    actions = [f"Weapon_Custom.{row}SLCT"]
    if family != "grenade":
        actions.append("custom_head.ONSTRT")
    if family == "melee":
        actions.append(f"weapon_power_shower.adad {index}")
    elif family == "secondary":
        actions.append("PreviewHeld:weaponshow_ingame.ONSTART")
    select = f"{{name: {row}SLCT, use: gear_select, with: {{on_click: [{', '.join(actions)}]}}}}"
    out.append(f"- name: {row}")
    out.append("  use: weapon_row")
    out.append(f"  with: {{text: {shown}, icon: {icon}, height: {row_height(colours)}}}")
    out.append("  children:")
    body = []
    if family == "melee":  # touched, the weapon's name shows its figures, bought or not
        body.append(f"- {{name: {row}Info, use: weapon_info, with: {{on_click: weapon_power_shower.adad {index}}}}}")
    if len(colours) > 1:
        swatches(row, colours, *family_colours[family], body)
    if family != "grenade":
        body.append(f"- {{name: {row}_CLDIS, use: {'gear_colour_cover' if len(colours) > 1 else 'gear_no_colours'}}}")
    if kind == "free":
        body.append(f"- {select}")
    elif kind == "buy":
        upper = item_object(what)
        body.append(f"- {{name: {upper}BUY, use: gear_price, with: {{price: {PRICES[what]}, on_click: Weapon_Custom.{what}}}}}")
        body.append(f"- name: {upper}BOUGHT")
        body.append("  active: false")
        body.append("  use: gear_owned")
        body.append(f"  children: [{select}]")
    else:
        body.append(f"- {{name: {row}LOCK, use: gear_lock, with: {{text: {REWARD_TEXT[what]}}}}}")
        body.append(f"- name: {what}")
        body.append("  active: false")
        body.append(f"  children: [{select}]")
    out += ["    " + line for line in body]


family_colours = {}


def list_yaml(name, groups, family, starts, tab, out):
    out.append(f"- name: {name}")
    if tab:
        out.append("  active: false")
    out.append("  use: gear_list")
    out.append(f"  with: {{tab: {tab}, width: 150}}")
    out.append("  edit:")
    out.append("    Rows:")
    out.append("      children:")
    for lock, title, rows in groups:
        heights = [row_height(block(starts, index, family_colours[family][1]) if starts else [])
                   for _, index, _, _, _ in rows]
        height = GROUP_HEADER + sum(heights) + SPACING * len(rows)
        group = rows[0][0]
        body = [f"- name: {group}_group", "  use: weapon_group", f"  with: {{text: {title}, height: {height}}}",
                "  edit:", "    Rows:", "      children:"]
        for row, index, shown, picture, opened in rows:
            colours = block(starts, index, family_colours[family][1]) if starts else []
            lines = []
            row_yaml(row, index, shown, picture, opened, colours, family, lines)
            body += ["        " + line for line in lines]
        if lock:
            body.append("  children:")
            body.append(f"    - {{name: {lock[0]}, use: weapon_class_lock, with: {{text: {LEVEL_TEXT.format(lock[1])}}}}}")
        out += ["        " + line for line in body]


def main():
    weapon_dyes, weapon2_dyes, materials = looks()
    family_colours["melee"] = ("weapon_cl", weapon_dyes, materials)
    family_colours["secondary"] = ("weapon2_cl", weapon2_dyes, materials)
    family_colours["grenade"] = ("frag", [], materials)
    out = [
        "# Written by tools/weapon_page.py from its list of rows; change the list there and run it again.",
        "# The weapon page: the fighter's melee weapons, its second weapons and its grenades, each a list of rows to",
        "# buy and to choose, beside the fighter holding what it carries and the figures of the weapons.",
        "",
        "weapon_page:",
        "  use: weapon_page_frame",
        "  Weapon_Custom:",
        "    error: TooFewCoins",
        "    succes: Bought",
        "    errorsnd: RefusedSound",
        "    successnd: BoughtSound",
    ]
    for item in PRICES:
        upper = item_object(item)
        out.append(f"    {upper}BUY: {upper}BUY")
        out.append(f"    {upper}BOUGHT: {upper}BOUGHT")
    out.append("    POTKREWLOCK: POTKREWLOCK")
    for groups in (MELEE, SECONDARY):
        for _, _, rows in groups:
            for row, *_ in rows:
                out.append(f"    {row}_CLDIS: {row}_CLDIS")
    for groups in (MELEE, SECONDARY, GRENADES):
        for lock, _, _ in groups:
            if lock:
                out.append(f"    {lock[0]}: {lock[0]}")
    for n in range(1, len(REWARD_COLOURS) + 1):
        out.append(f"    lockcl{n}: lockcl{n}")
        out.append(f"    cl_btn{n}: cl_btn{n}")
    out.append("    rewwep1_lock: rewwep1_lock")
    for groups in (MELEE, SECONDARY, GRENADES):
        for _, _, rows in groups:
            for row, *_ in rows:
                out.append(f"    {label_field(row)}: {row}SLCT/Label")
    out.append("  weaponshoweronstore:")
    out.append("    w1: Hand/W1")
    out.append("    w2: Hand/W2")
    out.append("    w3: Hand/W3")
    out.append("    w4: Hand/W4")
    out.append(f"    w1s: [{', '.join('heroes/fighter/weapons/' + b for b in BLADES)}]")
    out.append(f"    w2s: [{', '.join('arms/held/' + h for h in HELD)}]")
    out.append(f"    w2sbowt: [{', '.join(HELD_OTHER_HALF)}]")
    out.append(f"    wMat: [{', '.join(weapon_dyes)}]")
    out.append(f"    w2Mat: [{', '.join(weapon2_dyes)}]")
    out.append("  weapon_power_shower:")
    out.append(f"    Weapon: [{', '.join('heroes/fighter/weapons/' + b for b in BLADES)}]")
    for field, path in (("Weapon_Show", "MeleeStats/Picture"), ("lpower", "MeleeStats/Light/Value"),
                        ("texthpowerbase", "MeleeStats/Heavy/Label"), ("hpower", "MeleeStats/Heavy/Value"),
                        ("speed", "MeleeStats/Speed/Value"), ("range", "MeleeStats/Range/Value")):
        out.append(f"    {field}: {path}")
    out.append("  weapon2_power_shower:")
    for kind in ("bow", "mw", "sh", "dmp", "sham"):
        for what in ("dmg", "ammo", "speed"):
            out.append(f"    {kind}{what}: SecondaryStats/{kind}/{what}")
    out.append("  edit:")
    out.append("    Lists:")
    out.append("      children:")
    body = []
    list_yaml("SecondaryList", SECONDARY, "secondary", SECONDARY_COLOURS, 0, body)
    list_yaml("MeleeList", MELEE, "melee", MELEE_COLOURS, 1, body)
    list_yaml("GrenadeList", GRENADES, "grenade", None, 2, body)
    out += ["        " + line for line in body]
    folder = ROOT / "content/templates/weapon_shop"
    folder.mkdir(exist_ok=True)
    (folder / "weapon_page.yaml").write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes content/templates/weapon_shop/gun_page.yaml: the gun shop with its five lists and the wiring of every row.

The shop finds each gun's buy row, owned marker and label by the name of a field, so the rows and the wiring are
written out here from one list. Each gun is drawn as the fighter holds it: its kind's picture in its own colour, the
colour that the fighter's gun place gives that gun (content/templates/fighter/arms.yaml). Run it after changing either:
    python3 tools/gun_page.py
"""
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parent.parent

# The picture of each kind, as the fighter holds it, and the numbers of "Gun" that the fighter shows in that kind.
KINDS = {
    "pistol": ("pistol", [0, 1, 2, 3, 41]),
    "pistol_shotgun": ("pistol_shotgun", [4, 5, 6, 7, 8, 43]),
    "musket": ("musket", [9, 10, 11, 12, 13, 14, 15, 16, 17, 22]),
    "shotgun": ("shotgun", [18, 19, 20, 21, 23, 24, 33, 42]),
    "pair": ("pistol", list(range(25, 32))),
    "blunderbuss": ("blunderbuss", [32] + list(range(34, 41))),
}

# The tabs, first at the right: (list, its tab's text, its rows). A row is (select, label field, "Gun", shown name,
# how it is opened). Opened by "buy" (its key is the label field), "free", "bundle:<n>" or "reward:<n>".
TABS = [
    ("pistols", "تپانچه", [
        ("Pistol1", "pistol1", 0, "تپانچه 1", "buy"),
        ("Pistol2", "pistol2", 2, "تپانچه 2", "buy"),
        ("Pistol3", "pistol3", 1, "تپانچه 3", "buy"),
        ("Pistol4", "pistol4", 3, "تپانچه 4", "buy"),
        ("REWARDGUN1", "rewgun1", 41, "تپانچهٔ جایزه", "reward:1"),
        ("Pistol5", "pistol5", 6, "تپانچهٔ ساچمه‌ای 1", "buy"),
        ("Pistol6", "pistol6", 5, "تپانچهٔ ساچمه‌ای 2", "buy"),
        ("Pistol7", "pistol7", 4, "تپانچهٔ ساچمه‌ای 3", "buy"),
        ("Pistol8", "pistol8", 7, "تپانچهٔ ساچمه‌ای 4", "free"),
        ("PistolB1", "pistolbundle1", 8, "تپانچهٔ ساچمه‌ای ویژه", "bundle:1"),
        ("REWARDGUN3", "rewgun3", 43, "تپانچهٔ ساچمه‌ای جایزه", "reward:3"),
    ]),
    ("muskets", "شمخال", [
        ("Rifle2", "rifle2", 11, "شمخال 1", "free"),
        ("Rifle3", "rifle3", 12, "شمخال 2", "buy"),
        ("Rifle4", "rifle4", 13, "شمخال 3", "buy"),
        ("Rifle5", "rifle5", 14, "شمخال 4", "buy"),
        ("Rifle6", "rifle6", 15, "شمخال 5", "buy"),
        ("Rifle7", "rifle7", 16, "شمخال 6", "buy"),
        ("Rifle8", "rifle8", 17, "شمخال 7", "buy"),
        ("Rifle13", "rifle13", 22, "شمخال 8", "buy"),
        ("RIFLEB2", "riflebundle2", 9, "شمخال ویژه", "bundle:2"),
    ]),
    ("shotguns", "ساچمه‌ای", [
        ("Rifle9", "rifle9", 18, "تفنگ ساچمه‌ای 1", "buy"),
        ("Rifle10", "rifle10", 19, "تفنگ ساچمه‌ای 2", "buy"),
        ("Rifle11", "rifle11", 20, "تفنگ ساچمه‌ای 3", "buy"),
        ("Rifle12", "rifle12", 21, "تفنگ ساچمه‌ای 4", "buy"),
        ("Rifle14", "rifle14", 23, "تفنگ ساچمه‌ای 5", "buy"),
        ("Rifle15", "rifle15", 24, "تفنگ ساچمه‌ای 6", "buy"),
        ("RIFLEB4", "riflebundle3", 33, "تفنگ ساچمه‌ای ویژه", "bundle:5"),
        ("REWARDGUN2", "rewgun2", 42, "تفنگ ساچمه‌ای جایزه", "reward:2"),
    ]),
    ("pairs", "جفت تپانچه", [
        *[(f"DoublePis{n}", f"doublepis{n}", 24 + n, f"جفت تپانچهٔ {n}", "buy") for n in range(1, 7)],
        ("DoublePis7", "doublepis7", 31, "جفت تپانچهٔ ویژه", "bundle:3"),
    ]),
    ("blunderbusses", "دهان‌گشاد", [
        *[(f"DOMPAR{n}", f"dompar{n}", 34 + n, f"دهان‌گشاد {n}", "buy") for n in range(1, 7)],
        ("RIFLEB3", "domparbundle1", 32, "دهان‌گشاد ویژه 1", "bundle:4"),
        ("RIFLEB5", "domparbundle2", 34, "دهان‌گشاد ویژه 2", "bundle:6"),
    ]),
]

PRICES = {
    "pistol1": 100, "pistol2": 100, "pistol3": 100, "pistol4": 225, "pistol5": 275, "pistol6": 275, "pistol7": 275,
    **{f"rifle{n}": 550 for n in range(3, 10)}, **{f"rifle{n}": 200 for n in range(10, 15)}, "rifle15": 550,
    **{f"doublepis{n}": 400 for n in range(1, 7)}, **{f"dompar{n}": 450 for n in range(1, 7)},
}

# The gun display's models, each with the "Gun" that shows it; the pairs have a second pistol.
MODELS = ([(f"pis{n}", n - 1) for n in range(1, 9)] + [("pisbundle1", 8), ("riflebundle2", 9)]
          + [(f"rifle{n}", n + 9) for n in range(1, 16)]
          + [m for n in range(1, 7) for m in ((f"doublepis{n}", n + 24), (f"doublepis{n}_2", n + 24))]
          + [("doublepisbndl", 31), ("doublepis_2bndl", 31), ("dompar1bndl", 32), ("rifleshotgunbndl", 33),
             ("dompar2bndl", 34)] + [(f"dompar{n}", n + 34) for n in range(1, 7)])


def gun_materials():
    arms = yaml.safe_load((ROOT / "content/templates/fighter/arms.yaml").read_text(encoding="utf-8"))
    place = next(child for child in arms["fighter_arms"]["children"] if child["name"] == "Gunplace")
    return place["GunLoad"]["Gunmaterial"]


def kind_of(gun):
    return next(kind for kind, (_, numbers) in KINDS.items() if gun in numbers)


def picture(gun, materials, name=None, second=False, template="gun_picture"):
    """The gun as the fighter holds it, its barrel to the right; the second of a pair a little behind the first."""
    sprite = KINDS[kind_of(gun)][0]
    named = f"name: {name}, " if name else ""
    behind = ", edit: {Picture: {at: [-12, -12]}}" if second else ""
    return f"{{{named}use: {template}, with: {{sprite: arms/held/{sprite}, material: {materials[gun]}}}{behind}}}"


def row_yaml(row, materials, out):
    select, label, gun, shown, opened = row
    kind, _, number = opened.partition(":")
    button = f"{{name: {select}SLCT, use: gear_select, with: {{on_click: [gunsmithbuy.{select}, GunRespawn.gunoff, GunRespawn.GUNUP]}}}}"
    # A bundle's or a reward's row is its marker itself, hidden until the save holds it.
    if kind == "bundle":
        out.append(f"        - name: b{number}bought")
        out.append("          active: false")
    elif kind == "reward":
        out.append(f"        - name: rewgun{number}")
        out.append("          active: false")
    else:
        out.append(f"        - name: {label}_row")
    out.append("          use: gun_row")
    out.append(f"          with: {{text: {shown}}}")
    out.append("          children:")
    out.append(f"            - {picture(gun, materials)}")
    if kind_of(gun) == "pair":
        out.append(f"            - {picture(gun, materials, second=True)}")
    if kind == "buy":
        out.append(f"            - {{name: {label}buy, use: gear_price, with: {{price: {PRICES[label]}, on_click: gunsmithitem.{label}}}}}")
        out.append(f"            - name: {label}bought")
        out.append("              active: false")
        out.append("              use: gear_owned")
        out.append(f"              children: [{button}]")
    else:
        out.append(f"            - {button}")


def main():
    materials = gun_materials()
    rows = [row for _, _, tab_rows in TABS for row in tab_rows]
    assert sorted(gun for _, _, gun, _, _ in rows) == [n for n in range(44) if n != 10]
    assert sorted(label for _, label, _, _, kind in rows if kind == "buy") == sorted(PRICES)
    out = [
        "# Written by tools/gun_page.py from its list of guns; change the list there and run it again.",
        "# The gun shop: five lists of the guns that the fighter can buy and carry, beside the gun that it carries.",
        "",
        "gun_page:",
        "  use: gun_page_frame",
        "  gunsmithitem:",
        "    error: TooFewCoins",
        "    succes: Bought",
        "    errorsnd: RefusedSound",
        "    successnd: BoughtSound",
    ]
    out += [f"    rewgun{n}: rewgun{n}" for n in range(1, 4)]
    out += [f"    b{n}bought: b{n}bought" for n in range(1, 7)]
    for _, label, _, _, kind in rows:
        if kind == "buy":
            out += [f"    {label}buy: {label}buy", f"    {label}bought: {label}bought"]
    out.append("  gunsmithbuy:")
    out += [f"    {label}: {select}SLCT/Label" for select, label, _, _, _ in rows]
    out.append("  edit:")
    out.append("    Display:")
    out.append("      GunRespawn:")
    out.append("        A: 1")
    out += [f"        {model}: {model}" for model, _ in MODELS]
    out.append("      children:")
    for model, gun in MODELS:
        second = model.endswith("_2") or model == "doublepis_2bndl"
        out.append(f"        - {picture(gun, materials, model, second, 'gun_model')[:-1]}, active: false}}")
    out.append("    Lists:")
    out.append("      children:")
    for index, (name, _, tab_rows) in enumerate(TABS):
        out.append(f"        - name: {name}_list")
        if index:
            out.append("          active: false")
        out.append("          use: gear_list")
        out.append(f"          with: {{tab: {index}, width: 176}}")
        out.append("          edit:")
        out.append("            Rows:")
        out.append("              children:")
        body = []
        for row in tab_rows:
            row_yaml(row, materials, body)
        out += ["        " + line for line in body]
    path = ROOT / "content/templates/weapon_shop/gun_page.yaml"
    path.parent.mkdir(exist_ok=True)
    path.write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

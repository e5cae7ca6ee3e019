#!/usr/bin/env python3
"""Writes the camp's art and panels from the tables below.

  content/art/camp/buildings.svg       the five buildings at levels 0 to 8, the decorations and the camp banners
  content/templates/camp/looks.yaml    one template for each building at each level, which the camp puts up
  content/templates/camp/panels.yaml   the building panels, the two shops and the chooser, wired to their fields

A building grows by its level: a staked-out plot, a tent, a bigger tent, a hut, a hut with an awning, a house on a
stone storey, a domed house, the same with a tower, and a palace with two towers. Each building keeps its own colours.
Run it from the project root after changing a table:

    python3 tools/camp_content.py
"""
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parent.parent
INK = "#2B1424"
LIGHT = "#FFF3D6"
GOLD = "#F2B632"
WOOD = "#8A5A32"
WOOD_DARK = "#5A3A1E"
STONE = "#D8D2C4"
STONE_DARK = "#A0A4B4"

# site (the looks' tag and the operations' stem), name, main colour, second colour, the panel's component
SITES = [
    ("hall", "تالار اصلی", "#D9383A", "#1B2F6B", "mainhall_camp"),
    ("ahangar", "آهنگری", "#6E7494", "#F0702E", "blacksmith_camp"),
    ("khayat", "خیاطی", "#1FB5B0", "#DC7580", "tailor_camp"),
    ("hunter", "شکارگاه", "#58A852", "#8A5A32", "hunter_camp"),
    ("magic", "برج جادو", "#5E2480", "#B6F24A", "magic_camp"),
]

# Decorations 1 to 5 (what the chooser's rows stand for) and the camp banners 1 to 6.
DECORATIONS = [
    ("fountain", "حوض فیروزه", "#1FB5B0"),
    ("lantern", "فانوس طلایی", GOLD),
    ("cypress", "سرو", "#17485A"),
    ("brazier", "آتشدان", "#F0702E"),
    ("statue", "شیر سنگی", STONE),
]
BANNERS = ["#D9383A", "#1FB5B0", "#5E2480", "#58A852", GOLD, "#1B2F6B"]


def path(d, fill, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="{fill}"{o}/>'


def rect(x, y, w, h, fill, opacity=None):
    return path(f"M{x},{y}h{w}v{h}h{-w}Z", fill, opacity)


def shaded_rect(x, y, w, h, fill):
    """A flat block with a shade on its left and a sliver of light on its upper right."""
    return [rect(x, y, w, h, fill), rect(x, y, w * 0.22, h, INK, 0.25), rect(x + w * 0.86, y, w * 0.1, h * 0.6, LIGHT, 0.3)]


def roof(x, y, w, h, fill):
    return [path(f"M{x - 12},{y}L{x + w / 2},{y - h}L{x + w + 12},{y}Z", fill),
            path(f"M{x - 12},{y}L{x + w / 2},{y - h}L{x + w * 0.35},{y}Z", INK, 0.25)]


def dome(cx, y, r, fill):
    """An onion dome standing on y, with its point."""
    d = (f"M{cx - r},{y}C{cx - r * 1.25},{y - r * 0.9} {cx - r * 0.3},{y - r * 1.3} {cx},{y - r * 2}"
         f"C{cx + r * 0.3},{y - r * 1.3} {cx + r * 1.25},{y - r * 0.9} {cx + r},{y}Z")
    shade = f"M{cx - r},{y}C{cx - r * 1.25},{y - r * 0.9} {cx - r * 0.3},{y - r * 1.3} {cx},{y - r * 2}L{cx - r * 0.2},{y}Z"
    return [path(d, fill), path(shade, INK, 0.25), rect(cx - 2, y - r * 2 - 14, 4, 14, GOLD)]


def arch_door(cx, y, w, h, fill=INK):
    return [path(f"M{cx - w / 2},{y}v{-h * 0.6}Q{cx - w / 2},{y - h} {cx},{y - h}Q{cx + w / 2},{y - h} {cx + w / 2},"
                 f"{y - h * 0.6}v{h * 0.6}Z", fill)]


def star(cx, cy, r, fill):
    pts = []
    import math
    for i in range(16):
        a = math.pi * i / 8
        rr = r if i % 2 == 0 else r * 0.55
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return [path("M" + "L".join(pts) + "Z", fill)]


def flag(x, y, colour, height=60):
    return [rect(x - 1.5, y - height, 3, height, WOOD_DARK), path(f"M{x + 1},{y - height}l34,9l-34,9Z", colour)]


def tent(w, h, main, second):
    return [path(f"M{-w / 2},0L0,{-h}L{w / 2},0Z", main), path(f"M{-w / 2},0L0,{-h}L{-w * 0.12},0Z", INK, 0.25),
            path(f"M{-w * 0.12},0L0,{-h * 0.55}L{w * 0.12},0Z", second),
            path(f"M{w * 0.1},{-h * 0.8}L0,{-h}L{w * 0.06},{-h * 0.7}Z", LIGHT, 0.35)]


def emblem(site, cx, cy, main, second):
    parts = [path(f"M{cx},{cy - 22}a22,22 0 1,0 0.1,0Z", GOLD), path(f"M{cx},{cy - 17}a17,17 0 1,0 0.1,0Z", second)]
    if site == "magic":
        parts += star(cx, cy, 12, GOLD)
    elif site == "ahangar":
        parts.append(path(f"M{cx - 11},{cy - 4}h22l-5,6h-12Z M{cx - 3},{cy + 2}h6v7h-6Z", LIGHT))
    elif site == "khayat":
        parts.append(path(f"M{cx - 1.5},{cy - 12}h3v24h-3Z M{cx - 7},{cy - 6}h14v3h-14Z", LIGHT))
    elif site == "hunter":
        parts.append(path(f"M{cx - 8},{cy - 12}Q{cx + 10},{cy} {cx - 8},{cy + 12}", "none").replace('fill="none"', f'fill="none" stroke="{LIGHT}" stroke-width="3"'))
    else:
        parts.append(path(f"M{cx - 10},{cy + 6}l3,-14l7,8l7,-8l3,14Z", GOLD))
    return parts


def building(site, level, main, second):
    """The pieces of one building at one level, standing on 0,0."""
    p = []
    if level == 0:
        # A staked-out plot: stones, pegs and a rope, and a board saying what will stand here.
        for x in (-110, -40, 35, 100):
            p.append(path(f"M{x - 16},0q4,-18 16,-18q12,0 16,18Z", STONE_DARK))
        for x in (-120, 120):
            p.append(rect(x - 3, -40, 6, 40, WOOD))
        p.append(path("M-118,-34Q0,-20 118,-34", "none").replace('fill="none"', f'fill="none" stroke="{WOOD_DARK}" stroke-width="2"'))
        p += [rect(-4, -70, 8, 70, WOOD_DARK)] + shaded_rect(-36, -104, 72, 40, WOOD)
        p += emblem(site, 0, -84, main, second)
        return p
    if level <= 2:
        w, h = (200, 150) if level == 1 else (260, 200)
        p += tent(w, h, main, second)
        if level == 2:
            p += flag(0, -h, second, 50)
            p += shaded_rect(w / 2 - 10, -44, 56, 44, WOOD)
            p += shaded_rect(-w / 2 - 50, -34, 44, 34, WOOD_DARK)
        p += emblem(site, 0, -h * 0.3 - 40, main, second)
        return p
    if level <= 4:
        w, h = (250, 150) if level == 3 else (290, 165)
        p += shaded_rect(-w / 2, -h, w, h, WOOD)
        for x in range(int(-w / 2) + 18, int(w / 2), 34):
            p.append(rect(x, -h, 3, h, WOOD_DARK, 0.6))
        p += roof(-w / 2, -h, w, 80, main)
        p += [rect(-28, -96, 56, 96, WOOD_DARK)]
        p += emblem(site, 0, -h - 28, main, second)
        if level == 4:
            # An awning striped in both colours, and a lantern.
            for i, x in enumerate(range(int(-w / 2) - 10, int(w / 2) + 10, 30)):
                p.append(path(f"M{x},{-110}h30l-4,26h-22Z", main if i % 2 == 0 else second))
            p += [rect(w / 2 - 30, -150, 4, 30, INK), path(f"M{w / 2 - 38},-120h20l-3,22h-14Z", GOLD)]
        return p
    if level == 5:
        w = 320
        p += shaded_rect(-w / 2, -120, w, 120, STONE)
        p += shaded_rect(-w / 2 + 20, -215, w - 40, 95, WOOD)
        p += roof(-w / 2 + 20, -215, w - 40, 90, main)
        p += arch_door(0, 0, 64, 100)
        for x in (-100, 100):
            p += arch_door(x, -40, 36, 50, second)
        p += emblem(site, 0, -170, main, second)
        return p
    # Levels 6 to 8: a domed stone house, then a tower, then two towers and a golden dome.
    w = {6: 340, 7: 380, 8: 440}[level]
    h = {6: 210, 7: 230, 8: 250}[level]
    if level >= 7:
        tx = [w / 2 + 10] if level == 7 else [-w / 2 - 60, w / 2 + 10]
        for x in tx:
            p += shaded_rect(x, -h - 110, 50, h + 110, STONE)
            p += dome(x + 25, -h - 110, 30, GOLD if level == 8 else main)
            p += arch_door(x + 25, -h - 40, 20, 34, INK)
            p += flag(x + 25, -h - 185, second, 46)
    p += shaded_rect(-w / 2, -h, w, h, STONE)
    # A band of tiles with eight-point stars under the cornice.
    p += [rect(-w / 2, -h, w, 30, second)]
    for x in range(int(-w / 2) + 20, int(w / 2), 40):
        p += star(x, -h + 15, 10, GOLD)
    p += [rect(-w / 2 - 8, -h - 10, w + 16, 12, GOLD)]
    p += dome(0, -h - 10, {6: 80, 7: 90, 8: 110}[level], GOLD if level == 8 else main)
    p += arch_door(0, 0, 80, 130)
    p += arch_door(0, 0, 60, 112, second)
    p += arch_door(0, 0, 44, 96, INK)
    for x in (-w / 2 + 55, w / 2 - 55):
        p += arch_door(x, -60, 44, 70, INK)
        p += arch_door(x, -64, 32, 58, main)
    p += emblem(site, 0, -h - 70, main, second)
    if level == 8:
        p += flag(0, -h - 250, GOLD, 50)
    return p


def decoration(kind, colour):
    if kind == "fountain":
        return [path("M-70,0l10,-40h120l10,40Z", STONE), path("M-70,0l10,-40h24l-6,40Z", INK, 0.25),
                path("M-60,-40q60,-14 120,0", colour), rect(-6, -90, 12, 50, STONE_DARK),
                path("M-30,-80q30,-40 60,0q-30,-18 -60,0Z", colour, 0.8)]
    if kind == "lantern":
        return [rect(-4, -150, 8, 150, INK), path("M-22,-150h44l-8,-40h-28Z", colour), path("M-14,-185h28l-14,-16Z", INK),
                path("M-12,-150h24l-4,-32h-16Z", LIGHT, 0.7)]
    if kind == "cypress":
        return [rect(-6, -24, 12, 24, WOOD_DARK), path("M0,-220C40,-160 42,-70 0,-24C-42,-70 -40,-160 0,-220Z", colour),
                path("M0,-220C-40,-160 -42,-70 0,-24L-6,-120Z", INK, 0.25)]
    if kind == "brazier":
        return [path("M-40,0l20,-30h40l20,30Z", INK), path("M-46,-30h92l-10,-30h-72Z", WOOD_DARK),
                path("M-30,-60q10,-60 30,-80q20,20 30,80Z", colour), path("M-14,-60q6,-34 14,-46q10,12 14,46Z", GOLD)]
    return [rect(-60, -40, 120, 40, STONE_DARK), path("M-50,-40q0,-70 50,-90q50,20 50,90Z", colour),
            path("M-50,-40q0,-70 50,-90l-10,90Z", INK, 0.25), path("M10,-120a14,14 0 1,0 0.1,0Z", STONE_DARK)]


# The stalls by the doors: name, the awning's two colours, what hangs on the sign.
STALLS = [
    ("materials", WOOD, "#F2E6A8", "wood"),
    ("decorations", "#DC7580", LIGHT, "star"),
    ("chooser", "#58A852", LIGHT, "star"),
    ("armoury", "#6E7494", "#D9383A", "shield"),
    ("face", "#1FB5B0", LIGHT, "mirror"),
    ("treasury", "#1B2F6B", GOLD, "chest"),
    ("weapons", "#A9583A", LIGHT, "sword"),
    ("guns", "#3F5A3A", "#D8D2C4", "gun"),
    ("skills", "#7A4A9A", LIGHT, "star"),
]


def stall(colours, sign):
    """A market stall: two posts, a counter and a striped awning, with a sign above."""
    main, second = colours
    p = [rect(-96, -170, 8, 170, WOOD_DARK), rect(88, -170, 8, 170, WOOD_DARK)]
    p += shaded_rect(-100, -70, 200, 70, WOOD)
    p.append(rect(-100, -74, 200, 8, WOOD_DARK))
    for i, x in enumerate(range(-110, 110, 28)):
        p.append(path(f"M{x},-170h28v22q-14,12 -28,0Z", main if i % 2 == 0 else second))
    p.append(path("M-118,-170L0,-214L118,-170Z", main))
    p.append(path("M-118,-170L0,-214L-30,-170Z", INK, 0.25))
    p += [path("M0,-262a26,26 0 1,0 0.1,0Z", GOLD), path("M0,-256a20,20 0 1,0 0.1,0Z", INK)]
    if sign == "wood":
        p += [rect(-13, -244, 26, 8, WOOD), rect(-10, -234, 22, 8, WOOD)]
    elif sign == "star":
        p += star(0, -236, 13, GOLD)
    elif sign == "shield":
        p.append(path("M-12,-248h24v10q0,12 -12,18q-12,-6 -12,-18Z", STONE))
    elif sign == "sword":
        p += [path("M-2,-252l4,0l1,26l-6,0Z", "#DDE4F0"), rect(-9, -228, 18, 4, GOLD), rect(-2, -224, 4, 8, WOOD)]
    elif sign == "gun":
        p += [rect(-14, -246, 26, 6, STONE), path("M-4,-240h10l-2,14h-8Z", WOOD)]
    elif sign == "mirror":
        p += [path("M0,-250a10,13 0 1,0 0.1,0Z", "#BCE0F0"), rect(-2, -224, 4, 8, GOLD)]
    else:
        p += [rect(-13, -244, 26, 16, WOOD), rect(-13, -246, 26, 5, GOLD)]
    return p


def camp_banner(colour):
    return [rect(-3, -220, 6, 220, WOOD_DARK), path("M3,-214h70v110l-35,-22l-35,22Z", colour),
            path("M3,-214h18v124l-18,12Z", INK, 0.25)] + star(38, -170, 16, GOLD)


def sprite(name, parts, attrs=""):
    body = "\n    ".join(parts)
    return f'  <g id="{name}"{attrs}>\n    {body}\n  </g>\n'


def write_art():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" data-scale="1.5">\n',
           "  <!-- Written by tools/camp_content.py from its tables; change those, not this. -->\n"]
    for site, _, main, second, _ in SITES:
        for level in range(9):
            out.append(sprite(f"{site}_{level}", building(site, level, main, second)))
    for kind, _, colour in DECORATIONS:
        out.append(sprite(f"deco_{kind}", decoration(kind, colour)))
    out.append(sprite("deco_none", [path("M-50,0q50,-16 100,0Z", "#7A9444")]))
    for n, colour in enumerate(BANNERS, 1):
        out.append(sprite(f"banner_{n}", camp_banner(colour)))
    for name, main, second, sign in STALLS:
        out.append(sprite(f"stall_{name}", stall((main, second), sign)))
    out.append("</svg>\n")
    target = ROOT / "content" / "art" / "camp" / "buildings.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text("".join(out), encoding="utf-8")


def write_looks():
    looks = {}
    for site, name, *_ in SITES:
        for level in range(9):
            looks[f"camp_{site}_{level}"] = {
                "tag": site,
                "scale": 1.2,
                "SpriteRenderer": {"sprite": f"camp/buildings/{site}_{level}", "order": -12},
            }
    write_templates("looks.yaml", "How each building looks at each level; the camp puts one up at its place.", looks)


# ---------------------------------------------------------------------------------------------------------------
# Panels

def label(text, size=26, color=LIGHT, align="center", box=None, name=None):
    o = {"use": "label", "with": {"text": text, "size": size, "color": color, "align": align}}
    if name:
        o = {"name": name, **o}
    if box:
        o["Box"] = box
    return o


def stock_row(prefix):
    """The four counts that a building panel keeps: wood, cloth, stone and the hall's level."""
    items = []
    for part, icon in (("Wood", "wood"), ("Cloth", "cloth"), ("Stone", "stone"), ("Hall", "home")):
        items.append({"name": prefix + part, "use": "counter", "with": {"icon": f"ui/icons/{icon}", "width": 170}})
    return {"name": "Stocks", "Box": {"anchor": "top", "size": [760, 56], "margin": [0, 24]},
            "Stack": {"direction": "row", "spacing": 16, "align": "center"}, "children": items}


def need_panel(n, from_level, button_name, site):
    costs = []
    for part, icon in (("Wood", "wood"), ("Cloth", "cloth"), ("Stone", "stone"), ("Hall", "home")):
        costs.append({"name": part, "use": "counter", "with": {"icon": f"ui/icons/{icon}", "width": 150}})
    return {
        "name": f"matneedTO{n}", "active": n == from_level + 1 if False else False,
        "Box": {"anchor": "center", "size": [780, 200], "margin": [0, 0]},
        "Image": {"sprite": "ui/kit/card"},
        "children": [
            label(f"برای سطح {n}", 26, GOLD, "right", {"anchor": "top_right", "size": [260, 40], "margin": [24, 12]}),
            {"name": "Costs", "Box": {"anchor": "top", "size": [680, 56], "margin": [0, 56]},
             "Stack": {"direction": "row", "spacing": 14, "align": "center"}, "children": costs},
            {"name": "Reward", "use": "label", "with": {"text": "", "size": 24, "color": LIGHT, "align": "right"},
             "Box": {"anchor": "bottom_right", "size": [360, 40], "margin": [24, 26]}},
            {"name": button_name, "use": "button", "active": False,
             "with": {"text": "ارتقا", "color": "red", "width": 240, "on_click": f"{site}.LVL{from_level}TO{from_level + 1}"},
             "Box": {"anchor": "bottom_left", "margin": [20, 8]}},
        ],
    }


def building_panel(site, name, component, first):
    fields = {"SATH": "Level/Value", "DONE": "DoneSound", "NOTDONE": "RefusedSound",
              "wood": "StockWood/Amount", "cloth": "StockCloth/Amount", "stone": "StockStone/Amount",
              "mainhall": "StockHall/Amount"}
    if component == "mainhall_camp":
        del fields["SATH"]
        fields["mainhall_LEVEL"] = "HallBar/Fill"
    needs, marks = [], []
    for a in range(first, 8):
        fields[f"CAMPUPBTN{a}"] = f"CAMPUPBTN{a}"
        fields[f"rew{a}"] = f"rew{a}"
        fields[f"matneedTO{a + 1}"] = f"matneedTO{a + 1}"
        panel = need_panel(a + 1, a, f"CAMPUPBTN{a}", component)
        panel["active"] = a == first
        needs.append(panel)
        marks.append({"name": f"Mark{a}", "Box": {"size": [56, 56]}, "Image": {"sprite": "ui/kit/round_grey", "blocks_touches": False},
                      "children": [{"name": f"rew{a}", "active": False, "use": "icon", "with": {"sprite": "ui/icons/tick", "size": 44}}]})
    content = [
        stock_row("Stock"),
        label("بالاترین سطح", 30, GOLD, "center", {"anchor": "center", "size": [500, 50]}),
        {"name": "Needs", "Box": {"anchor": "fill", "margin": [0, 70, 0, 70]}, "children": needs},
        {"name": "Marks", "Box": {"anchor": "bottom", "size": [700, 60], "margin": [0, 0]},
         "Stack": {"direction": "row", "spacing": 10, "align": "center"},
         "children": [label("جایزه‌ها", 24, GOLD, "right", {"size": [110, 56]})] + marks},
        {"name": "DoneSound", "AudioSource": {"clip": "ui/unlock"}},
        {"name": "RefusedSound", "AudioSource": {"clip": "ui/error"}},
    ]
    title_extra = []
    if component != "mainhall_camp":
        title_extra.append({"name": "Level", "Box": {"anchor": "top_right", "size": [170, 56], "margin": [40, 16]},
                            "Image": {"sprite": "ui/kit/counter", "blocks_touches": False},
                            "children": [label("سطح", 22, LIGHT, "right", {"anchor": "right", "size": [70, 44], "margin": [22, 0]}),
                                         {"name": "Value", "use": "label", "with": {"text": "0", "size": 26},
                                          "Box": {"anchor": "left", "size": [60, 44], "margin": [22, 0]}}]})
    else:
        content.append({"name": "HallBar", "Box": {"anchor": "top", "size": [520, 30], "margin": [0, 94]},
                        "Image": {"sprite": "ui/kit/bar_frame", "blocks_touches": False},
                        "children": [{"name": "Fill", "Box": {"anchor": "fill", "margin": [8, 6]},
                                      "Image": {"sprite": "ui/kit/bar_fill", "color": GOLD, "fill_amount": 0,
                                                "fill": "from_right", "blocks_touches": False}}]})
        content[2]["Box"]["margin"] = [0, 170, 0, 70]
        for need in needs:
            # What the workshops must stand at before this step is offered.
            need["children"].append({"name": "Asks", "use": "label",
                                     "with": {"text": "", "size": 22, "color": GOLD, "align": "right"},
                                     "Box": {"anchor": "bottom_right", "size": [460, 36], "margin": [24, 84]}})
            need["Box"]["size"] = [780, 240]
        content.append(label("تالار وقتی بالا می‌رود که کارگاه‌ها به سطح خواسته‌شده برسند", 22, LIGHT, "center",
                             {"anchor": "top", "size": [760, 34], "margin": [0, 130]}, name="HallHint"))
    if component in ("hunter_camp", "magic_camp"):
        fields.update({"pictxt": "Challenge/Ask", "CH1_LEVEL": "Challenge/Bar/Fill", "CH1_COUNT": "Challenge/Bar/Count",
                       "killbar": "Challenge/Bar"})
        content.append({"name": "Challenge", "Box": {"anchor": "top", "size": [780, 70], "margin": [0, 96]}, "children": [
            {"name": "Ask", "use": "label", "with": {"text": "سطح 1 شکاری نمی‌خواهد", "size": 23, "align": "right"},
             "Box": {"anchor": "fill_right", "size": [440, 0]}},
            {"name": "Bar", "active": False, "Box": {"anchor": "left", "size": [320, 34]},
             "Image": {"sprite": "ui/kit/bar_frame", "blocks_touches": False},
             "children": [{"name": "Fill", "Box": {"anchor": "fill", "margin": [8, 6]},
                           "Image": {"sprite": "ui/kit/bar_fill", "color": "#1FB5B0", "fill_amount": 0,
                                     "fill": "from_right", "blocks_touches": False}},
                          {"name": "Count", "Text": {"text": "", "size": 20, "outline": 2, "wrap": False}}]}]})
        content[2]["Box"]["margin"] = [0, 176, 0, 64]
        for need in needs:
            need["Box"]["size"] = [780, 190]
    panel = {
        "use": "modal",
        "with": {"title": name, "size": [900, 620], "on_close": "hide ../.."},
        component: fields,
        "edit": {"Content": {"children": content}, "Frame": {"children": title_extra}} if title_extra else
                {"Content": {"children": content}},
    }
    return panel


def decoration_shop():
    fields = {"error": "TooFewCoins", "succes": "Bought", "errorsnd": "RefusedSound", "successnd": "BoughtSound"}
    rows = []
    items = [(f"tazin{n}", DECORATIONS[n - 1][1], f"camp/buildings/deco_{DECORATIONS[n - 1][0]}", price)
             for n, price in zip(range(1, 5), (40, 50, 50, 50))]
    items += [(f"banner{n}", f"پرچم {n}", f"camp/buildings/banner_{n}", price) for n, price in zip(range(1, 5), (40, 40, 50, 50))]
    for key, name, picture, price in items:
        fields[f"{key}buy"] = f"{key}buy"
        fields[f"{key}bought"] = f"{key}bought"
        rows.append({"name": key, "use": "card", "with": {"height": 110}, "children": [
            {"use": "icon", "with": {"sprite": picture, "size": 90}, "Box": {"anchor": "right", "margin": [20, 0]}},
            label(name, 28, LIGHT, "right", {"anchor": "fill", "margin": [330, 8, 130, 8]}),
            {"name": f"{key}buy", "use": "button", "with": {"text": f"{price} سکه", "color": "red", "width": 240,
                                                             "on_click": f"campcosmeticshop.{key}buying"},
             "Box": {"anchor": "left", "margin": [16, 0]}},
            {"name": f"{key}bought", "active": False, "use": "label", "with": {"text": "خریده شده", "size": 26, "color": GOLD},
             "Box": {"anchor": "left", "size": [240, 60], "margin": [16, 0]}}]})
    return {"use": "modal", "with": {"title": "بازارچه‌ی آرایش اردوگاه", "size": [900, 620], "on_close": "hide ../.."},
            "campcosmeticshop": fields,
            "edit": {"Content": {"children": [
                {"use": "scroll_list", "children": rows},
                notices("پول کافی نداری", "خریدی"),
                {"name": "RefusedSound", "AudioSource": {"clip": "ui/error"}},
                {"name": "BoughtSound", "AudioSource": {"clip": "ui/unlock"}}]}}}


def notices(refused, bought):
    return {"name": "Notices", "Box": {"anchor": "bottom", "size": [600, 44], "margin": [0, -26]}, "children": [
        {"name": "TooFewCoins", "active": False, "use": "label", "with": {"text": refused, "size": 26, "color": "#FF8A80"}},
        {"name": "Bought", "active": False, "use": "label", "with": {"text": bought, "size": 26, "color": GOLD}}]}


def decoration_chooser():
    fields = {"click": "ClickSound", "placetext": "Editing", "noneowned": "NoneYet"}
    rows = []
    # Row k is decoration k. Decorations 1 to 4 are stored as 1 to 4, the fifth as 5 (by setTAZIN0); the labels go
    # by the stored value, so decoration k's label is tazin<k + 1>text and the fifth's is tazin1text.
    for k in range(1, 6):
        kind, name, _ = DECORATIONS[k - 1]
        text = f"tazin{k + 1 if k < 5 else 1}text"
        fields[f"tazin{k}bought"] = f"tazin{k}bought"
        fields[text] = f"tazin{k}bought/{text}"
        rows.append({"name": f"tazin{k}bought", "active": False, "use": "card", "with": {"height": 110}, "children": [
            {"use": "icon", "with": {"sprite": f"camp/buildings/deco_{kind}", "size": 90},
             "Box": {"anchor": "right", "margin": [20, 0]}},
            label(name, 28, LIGHT, "right", {"anchor": "fill", "margin": [330, 8, 130, 8]}),
            {"name": "Choose", "use": "button", "with": {"text": "", "color": "teal", "width": 240,
                                                         "on_click": f"campcosmeticshower.setTAZIN{k if k < 5 else 0}"},
             "Box": {"anchor": "left", "margin": [16, 0]}},
            {"name": text, "use": "label", "with": {"text": "انتخاب", "size": 26},
             "Box": {"anchor": "left", "size": [240, 60], "margin": [16, 0]}}]})
    places = []
    for p in (1, 2, 3):
        places.append({"name": f"Place{p}", "use": "button",
                       "with": {"text": f"جای {p}", "color": "blue", "width": 200,
                                "on_click": f"campcosmeticshower.CAMPTAZINNNPLACE{p}"}})
    return {"use": "modal", "with": {"title": "چیدمان اردوگاه", "size": [900, 620], "on_close": "hide ../.."},
            "campcosmeticshower": fields,
            "edit": {"Content": {"children": [
                {"name": "Places", "Box": {"anchor": "top", "size": [700, 88]},
                 "Stack": {"direction": "row", "spacing": 20, "align": "center"}, "children": places},
                {"name": "Editing", "use": "label", "with": {"text": "", "size": 26, "color": GOLD},
                 "Box": {"anchor": "top", "size": [600, 40], "margin": [0, 96]}},
                {"name": "Rows", "Box": {"anchor": "fill", "margin": [0, 142, 0, 0]},
                 "children": [{"use": "scroll_list", "children": rows}]},
                {"name": "NoneYet", "active": False, "use": "label",
                 "with": {"text": "هنوز آرایشی نخریده‌ای؛ از بازارچه‌ی آرایش بخر.", "size": 26, "color": GOLD},
                 "Box": {"anchor": "center", "size": [700, 50]}},
                {"name": "ClickSound", "AudioSource": {"clip": "ui/click"}}]}}}


PACKS = [("WOOD", "wood", "چوب", [("SMALL", 40, 50), ("MED", 60, 100), ("BIG", 125, 250), ("HUGE", 230, 500)]),
         ("CLOTH", "cloth", "پارچه", [("SMALL", 40, 50), ("MED", 60, 100), ("BIG", 125, 250), ("HUGE", 230, 500)]),
         ("IRON", "stone", "سنگ", [("SMALL", 60, 25), ("MED", 100, 50), ("BIG", 190, 100), ("HUGE", 415, 250)])]


def material_shop():
    rows = []
    for stem, icon, name, sizes in PACKS:
        for size, price, amount in sizes:
            rows.append({"name": f"{stem}{size}", "use": "card", "with": {"height": 100}, "children": [
                {"use": "icon", "with": {"sprite": f"ui/icons/{icon}", "size": 70}, "Box": {"anchor": "right", "margin": [24, 0]}},
                label(f"{amount} {name}", 28, LIGHT, "right", {"anchor": "fill", "margin": [300, 8, 120, 8]}),
                {"name": "Buy", "use": "button", "with": {"text": f"{price} سکه", "color": "red", "width": 240,
                                                          "on_click": f"RESOURCESHOP.{stem}{size}buying"},
                 "Box": {"anchor": "left", "margin": [16, 0]}}]})
    return {"use": "modal", "with": {"title": "انبار مصالح", "size": [900, 620], "on_close": "hide ../.."},
            "RESOURCESHOP": {"error": "TooFewCoins", "succes": "Bought", "errorsnd": "RefusedSound", "successnd": "BoughtSound"},
            "edit": {"Content": {"children": [
                {"name": "Stocks", "Box": {"anchor": "top", "size": [600, 56]},
                 "Stack": {"direction": "row", "spacing": 16, "align": "center"},
                 "MaterialManager": {"text0": "Wood/Amount", "text1": "Cloth/Amount", "text2": "Stone/Amount", "text3": "Hall/Amount"},
                 "children": [{"name": n, "use": "counter", "with": {"icon": f"ui/icons/{i}", "width": 170}}
                              for n, i in (("Wood", "wood"), ("Cloth", "cloth"), ("Stone", "stone"), ("Hall", "home"))]},
                {"name": "Rows", "Box": {"anchor": "fill", "margin": [0, 70, 0, 0]},
                 "children": [{"use": "scroll_list", "children": rows}]},
                notices("پول کافی نداری", "به انبار رسید"),
                {"name": "RefusedSound", "AudioSource": {"clip": "ui/error"}},
                {"name": "BoughtSound", "AudioSource": {"clip": "ui/unlock"}}]}}}


def treasury():
    """The hidden items found, the card duels' score and the orbs of the secrets."""
    pictures, texts = [], []
    fields = {"text0": "Stories/text0"}
    texts.append({"name": "text0", "use": "label", "with": {"text": "چیزی را که پیدا کرده‌ای بزن تا داستانش را بخوانی", "size": 24}})
    for n in range(1, 15):
        fields[f"hidden{n}"] = f"Slot{n}/hidden{n}"
        fields[f"text{n}"] = f"Stories/text{n}"
        pictures.append({"name": f"Slot{n}", "Box": {"size": [88, 88]}, "Image": {"sprite": "ui/kit/round_grey"},
                         "children": [{"name": f"hidden{n}", "active": False, "use": "round_button",
                                       "with": {"icon": "ui/icons/gift", "color": "blue", "size": 88,
                                                "on_click": f"INVENTORY.Text{n}"}}]})
        texts.append({"name": f"text{n}", "active": False, "use": "label",
                      "with": {"text": f"چیز پنهان {n}: یادگاری از راه‌هایی که رفته‌ای", "size": 24}})
    orbs = [{"name": f"ball{n}", "Box": {"size": [44, 44]}, "Image": {"sprite": "ui/kit/dot", "color": "#55506A", "blocks_touches": False}}
            for n in range(8)]
    return {"use": "modal", "with": {"title": "گنجینه", "size": [960, 640], "on_close": "hide ../.."},
            "INVENTORY": fields,
            "edit": {"Content": {"children": [
                {"name": "Items", "Box": {"anchor": "top", "size": [860, 196]},
                 "Stack": {"direction": "column", "columns": 7, "spacing": 12, "align": "center"}, "children": pictures},
                {"name": "Stories", "Box": {"anchor": "top", "size": [820, 70], "margin": [0, 206]}, "children": texts},
                {"name": "Cards", "Box": {"anchor": "top", "size": [820, 56], "margin": [0, 290]},
                 "Stack": {"direction": "row", "spacing": 20, "align": "center"}, "children": [
                     label("نبرد کارت: بردها", 24, GOLD, "right", {"size": [220, 50]}),
                     {"name": "Wins", "use": "counter", "with": {"icon": "ui/icons/tick", "width": 150}},
                     label("باخت‌ها", 24, GOLD, "right", {"size": [120, 50]}),
                     {"name": "Losses", "use": "counter", "with": {"icon": "ui/icons/close", "width": 150}}]},
                {"name": "Secrets", "Box": {"anchor": "top", "size": [820, 60], "margin": [0, 362]},
                 "Stack": {"direction": "row", "spacing": 14, "align": "center"},
                 "children": [label("رازها", 24, GOLD, "right", {"size": [100, 50]})] + orbs +
                             [{"name": "SecretReward", "use": "icon", "with": {"sprite": "ui/icons/sword", "size": 56},
                               "Image": {"color": "#55506A"}}]}]}}}


def write_templates(name, comment, templates):
    target = ROOT / "content" / "templates" / "camp" / name
    target.parent.mkdir(parents=True, exist_ok=True)
    text = yaml.safe_dump(templates, allow_unicode=True, sort_keys=False, width=120, default_flow_style=None)
    target.write_text(f"# Written by tools/camp_content.py; change its tables and run it again.\n# {comment}\n\n" + text,
                      encoding="utf-8")


def write_panels():
    panels = {}
    for site, name, _, _, component in SITES:
        panels[f"camp_{site}_panel"] = building_panel(site, name, component, 1 if component == "mainhall_camp" else 0)
    panels["camp_decoration_shop"] = decoration_shop()
    panels["camp_decoration_chooser"] = decoration_chooser()
    panels["camp_material_shop"] = material_shop()
    panels["camp_treasury"] = treasury()
    write_templates("panels.yaml", "The panels of the camp's buildings, its two shops and its decoration chooser.", panels)


if __name__ == "__main__":
    write_art()
    write_looks()
    write_panels()

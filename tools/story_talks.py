#!/usr/bin/env python3
"""Writes each story level's talk from content/story/dialogue.yaml.

  content/templates/story/talks.yaml   one template a level, `story_<level>`, which the level scene uses once

A level's template holds its faction bars, its conversations, choice screens, notices and told texts, the keys its
answers write, the reactions to earlier choices that it fires when it starts (`npc_event`), what came of a fork
(`finalchoiceresult`) and, where a conversation deals cards, the card table. The level lays the rest: the sensors that
open a conversation (`<Object>:dialogsystem.startdial`), and the scene events that a line names (`event NAME` shows the
object NAME, as a `DoEvent` that hides itself). Run it from the project root after changing the dialogue:

    python3 tools/story_talks.py
"""
from pathlib import Path
import re

import yaml

ROOT = Path(__file__).resolve().parent.parent
SOURCE = ROOT / "content/story/dialogue.yaml"
OUT = ROOT / "content/templates/story/talks.yaml"
SPEAKERS = ROOT / "content/templates/story/speakers.yaml"
FALLBACK_FACE = "ui/icons/account"

# The weapon each notice can hand over, by the preset of PREFS_SAVER that gives it.
PRESETS = {"club": "potk0slct", "knife": "knife0slct", "shotgun": "shotyslct"}
# The field of TEXTSHOWER that holds the text shown when its fork's key holds neither letter, by its `a`.
TEXT_FALLBACKS = {"t": "textshower", "f": "textshower1", "k": "textshower2"}
# The operations of a choice screen's buttons, by the fork that its key stores.
FORK_PARTS = {"PATH2": "", "PATH3": "part2", "PATH4": "part3"}
# The story's bars count from nothing until the first answer writes them, as the save reads a missing bar.
FROM_NOTHING = {"red": 0, "green": 0, "blue": 0}
BAR_CALLS = {"redhigh", "greenhigh", "bleuhigh", "redlow", "greenlow", "bleulow"}
CONVERSATION_CALLS = BAR_CALLS | {"khodayar", "sasan", "farbod", "gunchng", "answer1", "answer2", "answer3", "answer4"}


def faces():
    if not SPEAKERS.exists():
        return {}
    table = yaml.safe_load(SPEAKERS.read_text(encoding="utf-8")) or {}
    return {row["name"]: row["face"] for row in table.get("story_speakers", [])}


class Level:
    """One level's story, turned into the objects of its template."""

    def __init__(self, name, data, portraits):
        self.name = name
        self.data = data
        self.portraits = portraits
        self.saves = {}  # child name -> PREFS_SAVER fields
        self.duel_talk = None

    def face(self, who):
        return self.portraits.get(who, FALLBACK_FACE)

    def saver(self, key, value, whole):
        child = re.sub(r"[^A-Za-z0-9]", "_", f"{key}_{value}".replace("-", "m"))
        fields = {"prefsname": key, "prefsint": int(value)} if whole else {"prefsname": key, "prefsvalue": str(value)}
        self.saves[child] = fields
        return f"Saves/{child}:PREFS_SAVER.{'prefsaveInt' if whole else 'prefsave'}"

    def action(self, call, talk):
        """One call of the dialogue, as a wired action; `talk` is the conversation it is said in."""
        word, _, rest = str(call).partition(" ")
        if word in CONVERSATION_CALLS:
            if talk is None:
                raise SystemExit(f"{self.name}: '{call}' needs a conversation")
            return f"{talk}:dialogsystem.{word}" + (f" {rest}" if rest else "")
        if word == "save":
            key, value = rest.split(" ", 1)
            return self.saver(key, value, False)
        if word == "saveint":
            key, value = rest.split(" ", 1)
            return self.saver(key, value, True)
        if word in ("choice", "event"):
            return f"show {rest}"
        raise SystemExit(f"{self.name}: unknown call '{call}'")

    def actions(self, calls, talk):
        return [self.action(call, talk) for call in (calls or [])]

    def steps(self, talk):
        nodes = talk["nodes"]
        names = [node.get("id") or f"line{index + 1}" for index, node in enumerate(nodes)]
        known = set(names)
        steps = []
        for index, node in enumerate(nodes):
            step = {"name": names[index], "speaker": node["who"], "portrait": self.face(node["who"]),
                    "line": node["text"]}
            if node.get("entered_by"):
                step["entered_by"] = node["entered_by"]
            go = {}
            answers = []
            for answer in node.get("answers") or []:
                if answer["trigger"] == "minigame":
                    step["card"] = answer["text"]
                    self.duel_talk = talk["object"]
                    continue
                # The answer buttons are numbered among themselves: the duel has a button of its own.
                answers.append({"text": answer["text"], "do": self.actions(answer.get("do"), talk["object"])})
                target = answer.get("to", "")
                go[f"answer{len(answers)}"] = target if target in known else ""
            if answers:
                step["answers"] = answers
            elif "card" not in step:
                following = nodes[index + 1] if index + 1 < len(nodes) else None
                nxt = node.get("next") or (names[index + 1] if following and not following.get("entered_by") else "")
                go["end"] = nxt
            if go:
                step["go"] = go
            if node.get("do"):
                step["on_show"] = self.actions(node["do"], talk["object"])
            steps.append(step)
        return steps

    def conversation(self, talk, shown_later):
        entry = {"name": talk["object"], "use": "conversation",
                 "with": {"steps": self.steps(talk), "onstart": talk.get("onstart", "f"), "bars": False, **FROM_NOTHING}}
        if talk["object"] == self.duel_talk:
            entry["with"]["on_minigame"] = ["show CardDuel"]
        if talk["object"] in shown_later:
            entry["active"] = False
        return entry

    def result_talk(self, name, result):
        """A fork's outcome told in one line: a conversation that opens when the result shows it."""
        return {"name": name, "active": False, "use": "conversation",
                "with": {"onstart": "t", "bars": False, **FROM_NOTHING, "steps": [
                    {"name": "said", "speaker": result["who"], "portrait": self.face(result["who"]),
                     "line": result["text"], "go": {"end": ""}}]}}

    def objects(self):
        data = self.data
        shown_later = set()
        for reaction in (data.get("reactions") or {}).values():
            if reaction.get("shows"):
                shown_later.add(reaction["shows"])
        results = data.get("results") or {}
        for result in results.values():
            if result.get("shows"):
                shown_later.add(result["shows"])

        children = [{"if": "$bars", "use": "faction_bars"}]
        talks = data.get("conversations") or []
        choice_talk = {}
        for talk in talks:
            for node in talk["nodes"]:
                for answer in node.get("answers") or []:
                    for call in answer.get("do") or []:
                        if str(call).startswith("choice "):
                            choice_talk[call.split(" ", 1)[1]] = talk["object"]
        for talk in talks:
            children.append(self.conversation(talk, shown_later))

        result_fields = {}
        for part, result in results.items():
            if result.get("shows"):
                result_fields[part] = result["shows"]
            else:
                name = f"Result{part[0].upper()}{part[1:]}"
                children.append(self.result_talk(name, result))
                result_fields[part] = name
        if "results" in data:
            children.append({"name": "Results", "finalchoiceresult": result_fields})

        for choice in data.get("choices") or []:
            talk = choice_talk.get(choice["object"])
            me = choice["object"]
            children.append({"name": me, "use": "choice_screen", "with": {
                "title": choice["title"], "part": FORK_PARTS[choice["key"]],
                "good": choice["good"]["text"], "default": choice["default"]["text"], "bad": choice["bad"]["text"],
                "on_good": self.actions(choice["good"].get("do"), talk),
                "on_default": self.actions(choice["default"].get("do"), talk),
                "on_bad": self.actions(choice["bad"].get("do"), talk),
                "good_locked": choice["locked"]["good"], "bad_locked": choice["locked"]["bad"]}})

        for notice in data.get("notices") or []:
            me = notice["object"]
            fields = {"title": notice["title"], "text": notice["text"], "close": notice["close"]}
            if notice.get("button"):
                fields.update(offer=True, button=notice["button"]["text"],
                              on_button=[f"{me}/Preset:PREFS_SAVER.{PRESETS[notice['button']['preset']]}"])
            entry = {"name": me, "use": "story_notice", "with": fields}
            if notice.get("button"):
                entry["children"] = [{"name": "Preset", "PREFS_SAVER": {}}]
            children.append(entry)

        for text in data.get("texts") or []:
            me = text["object"]
            # The fallback index is the field of the fork that `a` reads; a single text stands for every choice.
            texts = list(text["textdone"])
            texts += texts[-1:] * (2 - len(texts))
            children.append({"name": me, "use": "story_words", "with": {
                "texts": texts, "a": text["a"], TEXT_FALLBACKS[text["a"]]: text["textshower"]}})

        reactions = data.get("reactions") or {}
        if reactions:
            events = {}
            for event, reaction in reactions.items():
                wired = [f"show {reaction['shows']}"] if reaction.get("shows") else []
                events[event] = wired + self.actions(reaction.get("do"), None)
            children.append({"name": "Reactions", "npc_event": events})

        if self.duel_talk:
            children.append({"use": "card_table", "with": {"on_won": [f"{self.duel_talk}:dialogsystem.end"],
                                                           "on_lost": [f"{self.duel_talk}:dialogsystem.end1"]}})
        if self.saves:
            children.insert(0, {"name": "Saves", "children": [
                {"name": child, "PREFS_SAVER": fields} for child, fields in self.saves.items()]})
        # Its params make it a piece of the scene that uses it, where the level's own events are found.
        return {"params": {"bars": True}, "name": "Talk", "children": children}


class Flow(list):
    pass


def flow(dumper, data):
    return dumper.represent_sequence("tag:yaml.org,2002:seq", data, flow_style=True)


def main():
    source = yaml.safe_load(SOURCE.read_text(encoding="utf-8"))
    portraits = faces()
    out = {}
    for name, data in source["levels"].items():
        out[f"story_{name}"] = Level(name, data, portraits).objects()
    head = ("# Written by tools/story_talks.py from content/story/dialogue.yaml: change that, and run the tool again.\n"
            "# Each level's story: its faction bars, conversations, choice screens, notices, texts and the keys they\n"
            "# write. The level scene places it once (`- use: story_<level>`); the objects its events show are the scene's.\n\n")
    body = yaml.dump(out, allow_unicode=True, sort_keys=False, width=120, default_flow_style=None)
    OUT.write_text(head + body, encoding="utf-8")


if __name__ == "__main__":
    main()

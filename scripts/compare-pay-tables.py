#!/usr/bin/env python3
"""Compares table 0 of every built-in game in the shipped settings file with the pay table page.

Table 0's short name (TableName) and its link to the game's further tables are not compared.

    scripts/compare-pay-tables.py PAGE [SETTINGS]
    scripts/compare-pay-tables.py PAGE [SETTINGS] --write GAME...

PAGE is the markdown page of the built-in pay tables: per game a "## ID Name" heading, a line of
"Key value" settings and a table of pay lines. SETTINGS defaults to resources/Quintor.114. The check
reads every key of the page's sections from the file, value by value, reports each difference, and
each key or section the file holds beyond the page; it exits 1 on any difference. --write rewrites
the named games' sections of the file from the page, leaving every other line as it was.
"""
import re
import sys
from pathlib import Path

# The settings every section holds, in the order the file stores them; missing ones are 0.
HEAD_KEYS = ["Type", "Jokers", "UsesWilds", "WildCard", "MinPair", "MaxBet", "CharlieBonus",
             "RBBonus", "SpinBonus", "TgtBonus"]
LINE_KEYS = ["Rank", "Descr", "Payout", "MaxPayout", "BonusQuads", "Trailer", "WildsOK"]


def fail(message):
    sys.exit(f"compare-pay-tables: {message}")


def parse_page(path):
    """Returns [(game id, name, [(key, value)...])] in the page's order."""
    games = []
    current = None
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        heading = re.fullmatch(r"## (\d+) (.+)", line)
        if heading:
            current = {"id": int(heading[1]), "name": heading[2].strip(), "head": None, "lines": []}
            games.append(current)
            continue
        if current is None or not line:
            continue
        if line.startswith("|"):
            cells = [c.strip() for c in line.strip("|").split("|")]
            if cells[0] == "#" or set(cells[0]) <= {"-"}:
                continue
            if len(cells) != 1 + len(LINE_KEYS):
                fail(f"{path}:{number}: a pay line needs {1 + len(LINE_KEYS)} cells")
            if int(cells[0]) != len(current["lines"]):
                fail(f"{path}:{number}: pay line {cells[0]} out of order")
            current["lines"].append(cells[1:])
        elif current["head"] is None and re.match(r"Type \d", line):
            head = {}
            for item in line.split(","):
                key, _, value = item.strip().partition(" ")
                head[key] = "" if value == "(empty)" else value
            current["head"] = head
    result = []
    for g in games:
        if g["head"] is None or not g["lines"]:
            fail(f"{path}: game {g['id']} {g['name']} has no settings line or no pay lines")
        unknown = set(g["head"]) - set(HEAD_KEYS)
        if unknown:
            fail(f"{path}: game {g['id']} has unknown settings {sorted(unknown)}")
        pairs = [(k, g["head"].get(k, "5" if k == "MaxBet" else "0")) for k in HEAD_KEYS]
        if "WildCard" not in g["head"]:
            pairs[HEAD_KEYS.index("WildCard")] = ("WildCard", "")
        pairs.append(("PayLines", str(len(g["lines"]))))
        for i, cells in enumerate(g["lines"]):
            pairs += [(f"{k}{i}", v) for k, v in zip(LINE_KEYS, cells)]
        pairs += [("NextIndex", "-1"), ("PrevIndex", "-1")]
        result.append((g["id"], g["name"], pairs))
    return result


def parse_settings(text):
    """Returns {section: [(key, value)...]} of an INI text."""
    sections = {}
    current = None
    for raw in text.splitlines():
        line = raw.rstrip("\r")
        match = re.fullmatch(r"\[(.*)\]\s*", line)
        if match:
            current = sections.setdefault(match[1], [])
        elif current is not None and "=" in line:
            key, _, value = line.partition("=")
            current.append((key, value))
    return sections


def compare(games, sections):
    differences = 0
    compared = 0
    for game_id, name, expected in games:
        section = f"{name}(0)"
        if section not in sections:
            print(f"{game_id} {name}: no section [{section}]")
            differences += 1
            continue
        # The table's short name and the link to the game's further tables are not the page's.
        stored = [(k, v) for k, v in sections[section] if k != "TableName"]
        link = dict(stored).get("NextIndex", "-1")
        if link != "-1" and f"{name}({link})" in sections:
            stored = [(k, "-1" if k == "NextIndex" else v) for k, v in stored]
        keys = [k for k, _ in stored]
        duplicates = {k for k in keys if keys.count(k) > 1}
        for key in sorted(duplicates):
            print(f"{game_id} {name}: key {key} stored {keys.count(key)} times")
            differences += 1
        values = dict(stored)
        for key, want in expected:
            compared += 1
            if key not in values:
                print(f"{game_id} {name}: {key} missing (page: {want!r})")
                differences += 1
            elif values[key] != want:
                print(f"{game_id} {name}: {key}={values[key]!r}, page: {want!r}")
                differences += 1
        for key in sorted(set(values) - {k for k, _ in expected}):
            print(f"{game_id} {name}: {key}={values[key]!r} is not on the page")
            differences += 1
        if not duplicates and keys != [k for k, _ in expected] and set(keys) == {k for k, _ in expected}:
            print(f"{game_id} {name}: keys stored in another order")
            differences += 1
    names = {f"{name}(0)" for _, name, _ in games}
    for section in sections:
        if section.endswith("(0)") and section not in names:
            print(f"[{section}] is not on the page")
            differences += 1
    return compared, differences


def write(games, path, text, wanted):
    by_name = {name: pairs for _, name, pairs in games}
    unknown = [w for w in wanted if w not in by_name]
    if unknown:
        fail(f"not on the page: {', '.join(unknown)}")
    lines = text.split("\n")
    for name in wanted:
        header = f"[{name}(0)]"
        try:
            start = lines.index(header)
        except ValueError:
            fail(f"{path} has no section {header}")
        end = start + 1
        while end < len(lines) and not lines[end].startswith("["):
            end += 1
        # Keep the blank line that separates the section from the next one.
        while end > start + 1 and lines[end - 1] == "":
            end -= 1
        lines[start + 1:end] = [f"{k}={v}" for k, v in by_name[name]]
    Path(path).write_text("\n".join(lines), encoding="ascii")


def main(argv):
    args = argv[1:]
    wanted = []
    if "--write" in args:
        at = args.index("--write")
        args, wanted = args[:at], args[at + 1:]
        if not wanted:
            fail("--write needs the names of the games to rewrite")
    if not 1 <= len(args) <= 2:
        sys.exit(__doc__)
    page = args[0]
    settings = args[1] if len(args) == 2 else str(Path(__file__).resolve().parent.parent / "resources" / "Quintor.114")
    games = parse_page(page)
    text = Path(settings).read_text(encoding="ascii")
    if wanted:
        write(games, settings, text, wanted)
        text = Path(settings).read_text(encoding="ascii")
    compared, differences = compare(games, parse_settings(text))
    print(f"{len(games)} games, {compared} values compared, {differences} differences")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

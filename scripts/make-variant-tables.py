#!/usr/bin/env python3
"""Writes the common further tables of the built-in games into the shipped settings file.

    scripts/make-variant-tables.py PAGE [SETTINGS]

PAGE is the markdown page of the tables players meet: a table with the columns game, name, changes
from table 0, return. A row whose changes are "(table 0)" names the game's table 0 (its TableName);
every other row becomes a further table of the game: a copy of table 0 with the named lines paying
other amounts per coin ("full house 8, flush 5": the five-coin column is five times the pay), with
its TableName, chained after table 0 in the page's order (NextIndex, PrevIndex). SETTINGS defaults to
resources/Quintor.114. Table 0 keeps every key but TableName and NextIndex; the further tables of
the page's games are written afresh each run, so the script can be run again after the page changes.
"""
import re
import sys
from pathlib import Path

# The page's hand names and the description of the line they change.
HANDS = {
    "four of a kind": "4 OF A KIND",
    "full house": "FULL HOUSE",
    "flush": "FLUSH",
    "straight": "STRAIGHT",
}


def fail(message):
    sys.exit(f"make-variant-tables: {message}")


def parse_page(path):
    """Returns [(game, name, {descr: pay} or None for table 0)] in the page's order."""
    rows = []
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip("|").split("|")]
        if len(cells) != 4 or cells[0] == "game" or set(cells[0]) <= {"-"}:
            continue
        game, name, changes, _ = cells
        if changes == "(table 0)":
            rows.append((game, name, None))
            continue
        changes = re.sub(r"\(.*\)", "", changes)  # the notes of what stays as in table 0
        pays = {}
        for item in changes.split(","):
            match = re.fullmatch(r"(.+?) (\d+)", item.strip())
            if not match or match[1] not in HANDS:
                fail(f"{path}:{number}: cannot read the change {item.strip()!r}")
            pays[HANDS[match[1]]] = int(match[2])
        rows.append((game, name, pays))
    return rows


def sections_of(lines):
    """Returns {section name: (first line, end line)} of the file's lines."""
    found = {}
    for i, line in enumerate(lines):
        match = re.fullmatch(r"\[(.*)\]", line)
        if match:
            end = i + 1
            while end < len(lines) and not lines[end].startswith("["):
                end += 1
            while end > i + 1 and lines[end - 1] == "":
                end -= 1
            found[match[1]] = (i, end)
    return found


def further_table(zero, name, pays, index, last):
    """The keys of a further table made from table 0's key lines."""
    values = dict(line.split("=", 1) for line in zero)
    count = int(values["PayLines"])
    changed = set()
    for i in range(count):
        descr = values[f"Descr{i}"].split(";")[0]
        if descr in pays:
            values[f"Payout{i}"] = str(pays[descr])
            values[f"MaxPayout{i}"] = str(5 * pays[descr])
            changed.add(descr)
    missing = set(pays) - changed
    if missing:
        fail(f"{name}: table 0 has no line {sorted(missing)}")
    keys = [line.split("=", 1)[0] for line in zero if not line.startswith("TableName=")]
    out = [f"TableName={name}"]
    for key in keys:
        if key == "NextIndex":
            out.append(f"NextIndex={-1 if last else index + 1}")
        elif key == "PrevIndex":
            out.append(f"PrevIndex={index - 1}")
        else:
            out.append(f"{key}={values[key]}")
    return out


def main(argv):
    if not 2 <= len(argv) <= 3:
        sys.exit(__doc__)
    page = argv[1]
    settings = Path(argv[2]) if len(argv) == 3 else Path(__file__).resolve().parent.parent / "resources" / "Quintor.114"
    rows = parse_page(page)
    games = []
    for game, _, _ in rows:
        if game not in games:
            games.append(game)
    lines = settings.read_text(encoding="ascii").split("\n")

    # The earlier further tables of these games go first.
    for game in games:
        while True:
            found = sections_of(lines)
            old = [s for s in found if re.fullmatch(re.escape(game) + r"\((\d+)\)", s)
                   and not s.endswith("(0)")]
            if not old:
                break
            start, end = found[old[0]]
            # With its blank separator line.
            while end < len(lines) and lines[end] == "":
                end += 1
            del lines[start:end]

    for game in games:
        own = [(name, pays) for g, name, pays in rows if g == game]
        zeros = [name for name, pays in own if pays is None]
        if len(zeros) != 1:
            fail(f"{game}: the page names table 0 {len(zeros)} times")
        further = [(name, pays) for name, pays in own if pays is not None]
        found = sections_of(lines)
        section = f"{game}(0)"
        if section not in found:
            fail(f"{settings} has no section [{section}]")
        start, end = found[section]
        zero = [l for l in lines[start + 1:end] if not l.startswith("TableName=")]
        zero = [f"NextIndex={1 if further else -1}" if l.startswith("NextIndex=") else l for l in zero]
        new = [f"[{section}]", f"TableName={zeros[0]}"] + zero
        for index, (name, pays) in enumerate(further, 1):
            new += ["", f"[{game}({index})]"]
            new += further_table(zero, name, pays, index, index == len(further))
        lines[start:end] = new
    settings.write_text("\n".join(lines), encoding="ascii")
    print(f"wrote {len(rows) - len(games)} further tables of {len(games)} games into {settings}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

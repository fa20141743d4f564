#!/usr/bin/python3
"""Prints the accessibility tree of a running program as a screen reader sees it (AT-SPI): every node's role,
name, description and states, and every table's cells by (row, column).

  a11y-dump.py [--app NAME] [--json] [--wait SECONDS] [--press BUTTON]...

--press clicks the named push buttons first, in order, through their accessible action.

NAME is the application's name on the accessibility bus (default: Kestrila). --json prints the tables only, as
{"name": {"rows": R, "columns": C, "showing": bool, "cells": [[...], ...], "columnDescriptions": [...]}} plus
"descriptions": {name: description} of the other named nodes, for tests.
"""
import argparse
import json
import sys
import time

import pyatspi


def find_app(name, wait):
    deadline = time.time() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        if time.time() >= deadline:
            return None
        time.sleep(0.2)


def states(node):
    s = node.getState()
    return [pyatspi.stateToString(x) for x in s.getStates()]


def table_of(node):
    try:
        return node.queryTable()
    except NotImplementedError:
        return None


def read_table(node, table):
    rows, cols = table.nRows, table.nColumns
    cells = [[table.getAccessibleAt(r, c).name for c in range(cols)] for r in range(rows)]
    return {
        "rows": rows,
        "columns": cols,
        "showing": pyatspi.STATE_SHOWING in node.getState().getStates(),
        "cells": cells,
        "columnDescriptions": [table.getColumnDescription(c) for c in range(cols)],
    }


def find_button(node, name):
    if node.getRoleName() == "push button" and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find_button(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def press(app, name):
    button = find_button(app, name)
    if button is None:
        raise SystemExit(f"no button named {name!r}")
    button.queryAction().doAction(0)


def walk(node, depth, out, tables, descriptions):
    role = node.getRoleName()
    line = "  " * depth + f"[{role}] {node.name!r}"
    if node.description:
        line += f" description={node.description!r}"
        descriptions[node.name] = node.description
    line += " {" + ",".join(states(node)) + "}"
    out.append(line)
    table = table_of(node)
    if table is not None:
        t = read_table(node, table)
        tables[node.name] = t
        out.append("  " * (depth + 1) + f"table {t['rows']} x {t['columns']}")
        for r, row in enumerate(t["cells"]):
            out.append("  " * (depth + 1) + f"row {r}: " + " | ".join(row))
        return  # the cells are the table's children
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, tables, descriptions)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="Kestrila")
    parser.add_argument("--json", action="store_true")
    parser.add_argument("--wait", type=float, default=10)
    parser.add_argument("--press", action="append", default=[])
    args = parser.parse_args()
    app = find_app(args.app, args.wait)
    if app is None:
        print(f"no application named {args.app!r} on the accessibility bus", file=sys.stderr)
        return 1
    for name in args.press:
        press(app, name)
        time.sleep(0.5)
    out, tables, descriptions = [], {}, {}
    walk(app, 0, out, tables, descriptions)
    if args.json:
        json.dump({"tables": tables, "descriptions": descriptions}, sys.stdout, ensure_ascii=False)
        print()
    else:
        print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Prints the accessibility tree of a running program as a screen reader sees it (AT-SPI): every node's role,
name, description, text and states, whom it is labelled by, and every table's cells by (row, column).

  a11y-dump.py [--app NAME] [--json] [--wait SECONDS] [--press BUTTON]... [--menu ITEM]... [--window NAME]...
               [--no-dump]
  a11y-dump.py [--app NAME] --watch-focus SECONDS

--press clicks the named push buttons first, in order, through their accessible action; --menu chooses the
named menu items (分析 > 詳しい度数分布表: --menu 詳しい度数分布表) after them. --window prints only the named
windows (each top-level window of the program by its accessible name); --no-dump prints nothing (for the
presses and choices alone).

NAME is the application's name on the accessibility bus (default: Kestrila). --json prints, for tests:
{"tables": {"name": {"rows": R, "columns": C, "showing": bool, "cells": [[...], ...],
"columnDescriptions": [...]}}, "descriptions": {name: description} of the other named nodes,
"windows": [{"role", "name", "showing"}] (the program's top-level windows) and "nodes": every node but the
cells, as {"window", "role", "name", "description", "text" (where it has a text), "labelledBy": [names],
"states": [...]}}.

--watch-focus prints "ready" once it listens, then, SECONDS later, the focus changes a screen reader heard in
that time as JSON: {"focus": [{"role", "name", "parentRole", "parentName"}]}.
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


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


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


def find_node(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find_node(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def act(app, role, name):
    node = find_node(app, role, name)
    if node is None:
        raise SystemExit(f"no {role} named {name!r}")
    node.queryAction().doAction(0)


def walk(node, depth, out, found, window):
    role = node.getRoleName()
    line = "  " * depth + f"[{role}] {node.name!r}"
    record = {"window": window, "role": role, "name": node.name, "description": node.description,
              "labelledBy": labelled_by(node), "states": states(node)}
    if node.description:
        line += f" description={node.description!r}"
        found["descriptions"][node.name] = node.description
    table = table_of(node)
    text = text_of(node) if table is None else None
    if text is not None:
        record["text"] = text
        if text != node.name:
            line += f" text={text!r}"
    if record["labelledBy"]:
        line += " labelled-by=" + ",".join(repr(n) for n in record["labelledBy"])
    line += " {" + ",".join(record["states"]) + "}"
    out.append(line)
    found["nodes"].append(record)
    if table is not None:
        t = read_table(node, table)
        found["tables"][node.name] = t
        out.append("  " * (depth + 1) + f"table {t['rows']} x {t['columns']}")
        for r, row in enumerate(t["cells"]):
            out.append("  " * (depth + 1) + f"row {r}: " + " | ".join(row))
        return  # the cells are the table's children
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, found, window)


def dump(app, windows, as_json):
    out = [f"[{app.getRoleName()}] {app.name!r}"]
    found = {"tables": {}, "descriptions": {}, "windows": [], "nodes": []}
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None:
            continue
        found["windows"].append({"role": window.getRoleName(), "name": window.name,
                                 "showing": pyatspi.STATE_SHOWING in window.getState().getStates()})
        if windows and window.name not in windows:
            continue
        walk(window, 1, out, found, window.name)
    if as_json:
        json.dump(found, sys.stdout, ensure_ascii=False)
        print()
    else:
        print("\n".join(out))


def watch_focus(seconds):
    heard = []

    def on_focus(event):
        if not event.detail1:
            return
        source = event.source
        parent = source.parent
        heard.append({"role": source.getRoleName(), "name": source.name,
                      "parentRole": parent.getRoleName() if parent is not None else "",
                      "parentName": parent.name if parent is not None else ""})

    from gi.repository import GLib

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    print("ready", flush=True)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    json.dump({"focus": heard}, sys.stdout, ensure_ascii=False)
    print()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="Kestrila")
    parser.add_argument("--json", action="store_true")
    parser.add_argument("--wait", type=float, default=10)
    parser.add_argument("--press", action="append", default=[])
    parser.add_argument("--menu", action="append", default=[])
    parser.add_argument("--window", action="append", default=[])
    parser.add_argument("--no-dump", action="store_true")
    parser.add_argument("--watch-focus", type=float)
    args = parser.parse_args()
    app = find_app(args.app, args.wait)
    if app is None:
        print(f"no application named {args.app!r} on the accessibility bus", file=sys.stderr)
        return 1
    if args.watch_focus is not None:
        watch_focus(args.watch_focus)
        return 0
    for name in args.press:
        act(app, "push button", name)
        time.sleep(0.5)
    for name in args.menu:
        act(app, "menu item", name)
        time.sleep(0.5)
    if not args.no_dump:
        dump(app, args.window, args.json)
    return 0


if __name__ == "__main__":
    sys.exit(main())

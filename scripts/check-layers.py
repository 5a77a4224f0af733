#!/usr/bin/env python3
"""Checks that includes follow the layers: a file may include its own layer and the ones below it.

    engine <- platform <- framework <- game (game/, ads/, Analytics/, InAppPurchases/, debug/) <- tools, app, benchmarks, fuzz

Inside the engine, the code of one folder (tests and testing/ support aside) may not reach back to a folder
that reaches it, apart from the one cycle declared below. Prints one line per fault ("file:line: ...")
and exits 1 when there is any. Usage: check-layers.py [SOURCE_ROOT]
"""

import os
import re
import sys

# Top folder -> rank; a file may include folders of its own rank or lower.
LAYERS = {
    "engine": 0,
    "platform": 1,
    "framework": 2,
    "game": 3, "ads": 3, "Analytics": 3, "InAppPurchases": 3, "debug": 3,
    "tools": 4, "app": 4, "benchmarks": 4, "fuzz": 4,
}
LAYER_NAMES = {0: "engine", 1: "platform", 2: "framework", 3: "game", 4: "tools and app"}

ENGINE = "engine"
# A scene is the list of root objects of the world: the world owns the scene manager and every object
# records its scene, while loading and unloading a scene creates and destroys objects. The two folders
# are one object model kept in two places.
ALLOWED_ENGINE_CYCLES = [frozenset({"objects", "scenes"})]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]*)"')


def source_files(root):
    for top in sorted(LAYERS):
        base = os.path.join(root, top)
        for folder, subfolders, files in os.walk(base):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(folder, name)
                    yield top, os.path.relpath(path, root).replace(os.sep, "/"), path


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, start=1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(1) + "/" + match.group(2)


def is_test_code(relative):
    return relative.endswith("_test.cpp") or "/testing/" in relative


def engine_cycles(edges):
    """Strongly connected sets of more than one engine folder (Tarjan)."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
        graph.setdefault(target, set())
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for following in sorted(graph[node]):
            if following not in index:
                visit(following)
                low[node] = min(low[node], low[following])
            elif following in on_stack:
                low[node] = min(low[node], index[following])
        if low[node] == index[node]:
            members = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                members.add(member)
                if member == node:
                    break
            if len(members) > 1:
                found.append(frozenset(members))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def check(root):
    faults = []
    engine_edges = {}  # (folder, folder) -> first include that makes it, as "file:line"
    for top, relative, path in source_files(root):
        rank = LAYERS[top]
        folder = relative.split("/")[1] if top == ENGINE and relative.count("/") >= 2 else None
        for number, included_top, included in includes(path):
            if included_top not in LAYERS:
                continue
            if LAYERS[included_top] > rank:
                faults.append(f"{relative}:{number}: includes {included}, of the {LAYER_NAMES[LAYERS[included_top]]} "
                              f"layer above its own ({LAYER_NAMES[rank]})")
            elif folder and included_top == ENGINE and not is_test_code(relative):
                parts = included.split("/")
                if len(parts) >= 3 and parts[1] != folder:
                    engine_edges.setdefault((folder, parts[1]), []).append(f"{relative}:{number}")
    for cycle in engine_cycles(engine_edges):
        if cycle in ALLOWED_ENGINE_CYCLES:
            continue
        names = ", ".join(sorted(cycle))
        for (source, target), places in sorted(engine_edges.items()):
            if source in cycle and target in cycle:
                for place in places:
                    faults.append(f"{place}: engine/{source} includes engine/{target}, in the cycle of {names}")
    return faults


def main(arguments):
    root = arguments[1] if len(arguments) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Checks that includes follow the layers: a file may include its own layer and the ones below it.

    engine <- platform <- framework <- game (game/, ads/, Analytics/, InAppPurchases/, debug/) <- tools, app, benchmarks, fuzz

Inside the engine, the code of one folder (tests and testing/ support aside) may not reach back to a folder
that reaches it, apart from the one cycle declared below. Inside game/ the same holds for its folders
(game/Shared/<sub>, game/SortGame/<sub>, game/Ads, ...; the files directly in an area's folder are one folder),
and the two modes (game/SortGame, game/ShapesGame) stay apart: neither includes the other, and the shell
(game/Shared), the shop (game/Shop) and the ad breaks (game/Ads) reach a mode only through what game/Shared
declares. The composition root (the files directly in game/ and every Install/ folder) sits on top: it may
include any of them, and none of them includes it. Prints one line per fault ("file:line: ...") and exits 1
when there is any.
Usage: check-layers.py [SOURCE_ROOT]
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

GAME = "game"
MODES = ("SortGame", "ShapesGame")
# The areas beside the modes that play no mode of their own.
SHELL_AREAS = ("Shared", "Shop", "Ads")
# Folders of the composition root below game/: each binds its area's implementations and may include anything.
INSTALL_FOLDER = "Install"
# Cycles among game/'s folders still to be untangled; a cycle passes when all its folders lie in one set.
ALLOWED_GAME_CYCLES = []
# Files (path without its extension) that still include the other mode or a mode they may not, with the
# reason; such an include is neither a fault nor an edge of the cycle pass.
ALLOWED_MODE_INCLUDES = {
    "game/Shared/Configs/MordaneConfigs":
        "the live configuration holds the shapes levels and their order, records of the shapes rule book",
}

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


def game_folder(relative):
    """The folder of a file under game/ as the cycle pass counts it; None for the composition root's files."""
    parts = relative.split("/")
    if len(parts) <= 2 or INSTALL_FOLDER in parts[2:-1]:
        return None
    return parts[1] if len(parts) == 3 else parts[1] + "/" + parts[2]


def mode_include_fault(relative, included):
    """Why a file of game/ may not include `included`, or None when it may."""
    area, included_area = relative.split("/")[1], included.split("/")[1]
    if included_area not in MODES or included_area == area:
        return None
    if area in MODES:
        return f"game/{area} includes {included}, of the other mode"
    if area in SHELL_AREAS:
        return f"game/{area} includes {included}, of a mode: it reaches the modes only through what game/Shared declares"
    return None


def folder_cycles(edges):
    """Strongly connected sets of more than one folder (Tarjan)."""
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
    engine_edges = {}  # (folder, folder) -> the includes that make it, as "file:line"
    game_edges = {}
    for top, relative, path in source_files(root):
        rank = LAYERS[top]
        folder = relative.split("/")[1] if top == ENGINE and relative.count("/") >= 2 else None
        for number, included_top, included in includes(path):
            if included_top not in LAYERS:
                continue
            if LAYERS[included_top] > rank:
                faults.append(f"{relative}:{number}: includes {included}, of the {LAYER_NAMES[LAYERS[included_top]]} "
                              f"layer above its own ({LAYER_NAMES[rank]})")
            elif is_test_code(relative):
                continue
            elif folder and included_top == ENGINE:
                parts = included.split("/")
                if len(parts) >= 3 and parts[1] != folder:
                    engine_edges.setdefault((folder, parts[1]), []).append(f"{relative}:{number}")
            elif top == GAME and included_top == GAME and game_folder(relative):
                fault = mode_include_fault(relative, included)
                if fault and relative.rsplit(".", 1)[0] in ALLOWED_MODE_INCLUDES:
                    continue  # declared with its reason: neither a fault nor an edge of the cycle pass
                if fault:
                    faults.append(f"{relative}:{number}: {fault}")
                source, target = game_folder(relative), game_folder(included)
                if target is None:
                    faults.append(f"{relative}:{number}: game/{source} includes {included}, of the composition "
                                  "root above it")
                elif source != target:
                    game_edges.setdefault((source, target), []).append(f"{relative}:{number}")
    faults += cycle_faults(ENGINE, engine_edges, ALLOWED_ENGINE_CYCLES)
    faults += cycle_faults(GAME, game_edges, ALLOWED_GAME_CYCLES)
    return faults


def cycle_faults(top, edges, allowed):
    faults = []
    for cycle in folder_cycles(edges):
        if any(cycle <= declared for declared in allowed):
            continue
        names = ", ".join(sorted(cycle))
        for (source, target), places in sorted(edges.items()):
            if source in cycle and target in cycle:
                for place in places:
                    faults.append(f"{place}: {top}/{source} includes {top}/{target}, in the cycle of {names}")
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

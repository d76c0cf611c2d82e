#!/usr/bin/env python3
"""Checks that the folders of src/ form layers: a folder includes only folders below it.

The layers are listed here from the top down. Every `#include "folder/..."` of a file in
src/<folder>/ must name its own folder or one listed after it; a folder of src/ that is not
listed fails the check too, so a new folder is placed on purpose. On a failure every offending
include is printed with its file and line, and any circle between folders is named.

Usage: check_layers.py [SRC_DIR]   (default: src/ beside this script's repository root)
"""
import os
import re
import sys

# Top first. Folders on one line share a level and may not include each other.
LAYERS = [
    ["workbench"],               # the program itself: start, main window, handlers
    ["unattended"],              # the runs without a window
    ["picture"],                 # the picture window and the JPEG export
    ["health", "sources"],       # the source check; the custom-source database and windows
    ["robots", "appearance"],    # group robots; skins
    ["briefing"],                # the briefing built from the content, the saved choices
    ["content"],                 # weather, news, quotes
    ["shortlink"],               # short-link interfaces and conversion
    ["storage"],                 # presets, file writes, the run directory
    ["forms"],                   # Form port, dialogs, busy state, control names, messages
    ["web"],                     # page fetch and request engine over libcurl
    ["services"],                # regular expressions and JSON
    ["text"],                    # Text conventions and encoding conversions
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def level_of():
    levels = {}
    for depth, folders in enumerate(LAYERS):
        for folder in folders:
            levels[folder] = depth
    return levels


def include_arrows(src):
    """Yields (from_folder, to_folder, file, line) for every include between folders of src."""
    folders = {name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name))}
    for folder in sorted(folders):
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8", errors="replace") as handle:
                    text = handle.read()
                for match in INCLUDE.finditer(text):
                    target = match.group(1)
                    if target != folder and target in folders:
                        line = text.count("\n", 0, match.start()) + 1
                        yield folder, target, os.path.relpath(path, src), line


def circles(arrows):
    """The folder circles of the include graph, each as a list of folders."""
    graph = {}
    for source, target in arrows:
        graph.setdefault(source, set()).add(target)
    found, state, stack = [], {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for following in sorted(graph.get(node, ())):
            if state.get(following) == "open":
                found.append(stack[stack.index(following):] + [following])
            elif following not in state:
                visit(following)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "src")
    levels = level_of()
    problems = []
    for folder in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, folder)) and folder not in levels:
            problems.append(f"src/{folder}/ is in no layer: add it to LAYERS in {__file__}")
    arrows = set()
    for source, target, path, line in include_arrows(src):
        arrows.add((source, target))
        if source in levels and target in levels and levels[target] <= levels[source]:
            problems.append(f"src/{path}:{line}: {source} includes {target}, "
                            f"which is not below it")
    for circle in circles(arrows):
        problems.append("include circle between folders: " + " -> ".join(circle))
    if problems:
        print("\n".join(problems))
        return 1
    print(f"{len(arrows)} include arrows between {len(levels)} folders, all pointing down")
    return 0


if __name__ == "__main__":
    sys.exit(main())

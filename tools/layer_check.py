#!/usr/bin/env python3
"""Fails when the libraries include each other in a loop.

Each folder built as a library (every `playbox_library(name dir ...)` in the CMake files) is a
node; an `#include "a/b/c.h"` from a source of one library to a header of another is an edge.
A loop (a strongly connected set of two or more libraries) is printed with one include line of
each edge in it, and the check exits 1.

    python3 tools/layer_check.py [REPO_ROOT]
"""
import os
import re
import sys

LIBRARY_CALL = re.compile(r"playbox_library\(\s*([\w]+)\s+([\w/.-]+)")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def libraries(root):
    found = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(("build", ".")) and d not in ("tests", "bench", "fuzz")]
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            for name, path in LIBRARY_CALL.findall(f.read()):
                found[path.strip("/")] = name
    return found


def owner(path, libs):
    best = None
    for folder in libs:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return libs[best] if best else None


def graph(root, libs):
    edges = {}
    for folder in libs:
        for here, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                rel = os.path.relpath(os.path.join(here, name), root)
                src = owner(rel, libs)
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    dst = owner(inc, libs)
                    if dst and src and dst != src and os.path.exists(os.path.join(root, inc)):
                        edges.setdefault(src, {}).setdefault(dst, f"{rel}: #include \"{inc}\"")
    return edges


def loops(edges):
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                out.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(set(edges) | {w for d in edges.values() for w in d}):
        if v not in index:
            visit(v)
    return out


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    libs = libraries(root)
    edges = graph(root, libs)
    found = loops(edges)
    if not found:
        print(f"layer check: {len(libs)} libraries, no loop")
        return 0
    for part in found:
        print("layer check: these libraries include each other in a loop: " + ", ".join(part))
        for a in part:
            for b, line in sorted(edges.get(a, {}).items()):
                if b in part:
                    print(f"  {a} -> {b}: {line}")
    return 1


if __name__ == "__main__":
    sys.exit(main())

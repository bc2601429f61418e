#!/usr/bin/env python3
"""Checks the README's library graph against CMake: each library's row in the table names the
folder it is built in and what it links, public and private, as its CMakeLists.txt has it; and in
the stairs above the table every library stands in a row above each project library it links.

Usage: library_graph.py <source root>
Prints each difference and exits 1 when there is one."""
import pathlib
import re
import sys

programs = set()

FOLDERS = ["model", "solver", "generator", "progress", "puzzlefile", "rules", "board", "sound", "kit",
           "platform", "core", "play", "editor", "shell"]
# How the README names what is not a project library; the version header is a project target.
OUTSIDE = {"Qt6::Core": "Qt Core", "Qt6::Widgets": "Qt Widgets", "Qt6::Gui": "Qt GUI",
           "Threads::Threads": "threads", "tr_version": "the version header",
           "tr_resources": "the compiled-in pictures"}


def cmake_libraries(root):
    """{name: (folder, public, private)} from tr_add_layer, and the program's target_link_libraries
    (a program's links are all its own: kept as public, and its row read as a whole)."""
    found = {}
    for folder in FOLDERS:
        path = root / folder / "CMakeLists.txt"
        if not path.exists():
            continue
        text = re.sub(r"#[^\n]*", "", path.read_text())
        for m in re.finditer(r"tr_add_layer\(\s*(\w+)(.*?)\)", text, re.S):
            words = m.group(2).split()
            part, public, private = None, [], []
            for w in words:
                if w in ("SOURCES", "PUBLIC", "PRIVATE"):
                    part = w
                elif part == "PUBLIC":
                    public.append(w)
                elif part == "PRIVATE":
                    private.append(w)
            found[m.group(1)] = (folder, public, private)
        for m in re.finditer(r"target_link_libraries\(\s*(\w+)\s+(PUBLIC|PRIVATE)?(.*?)\)", text, re.S):
            name = m.group(1)
            links = m.group(3).split()
            if name in found:
                folder, public, private = found[name]
                (private if m.group(2) == "PRIVATE" else public).extend(links)
            else:
                found[name] = (folder, links, [])
                programs.add(name)
    return found


def readme_rows(readme):
    """{name: (folder, public text, private text)} from the table's rows; a program's row is all
    public."""
    rows = {}
    for line in readme.splitlines():
        m = re.match(r"\|\s*`(\w+)`\s*\|\s*`([\w/]+)/`\s*\|(.*)\|\s*$", line)
        if not m:
            continue
        links = m.group(3)
        public, _, private = links.partition("private:")
        if m.group(1) in programs:
            public, private = links, ""
        rows[m.group(1)] = (m.group(2), public, private)
    return rows


def readme_stairs(readme):
    """The libraries of each row of the stairs, top row first."""
    m = re.search(r"stand in rows like stairs.*?```\n(.*?)```", readme, re.S)
    if not m:
        return []
    return [re.findall(r"\b(tr_\w+|tessorumba)\b", line) for line in m.group(1).splitlines()]


def named(link, text):
    """True when the README's text names the link."""
    if link.startswith("tr_") and link not in OUTSIDE:
        return re.search(r"`%s`" % re.escape(link), text) is not None
    if link.startswith("PkgConfig::"):
        return link.split("::")[1].lower() in text.lower()
    return OUTSIDE.get(link, link) in text


def main():
    root = pathlib.Path(sys.argv[1])
    readme = (root / "README.md").read_text()
    libraries = cmake_libraries(root)
    rows = readme_rows(readme)
    problems = []
    for name, (folder, public, private) in sorted(libraries.items()):
        if name not in rows:
            problems.append(f"{name} ({folder}/CMakeLists.txt) has no row in the README's table")
            continue
        row_folder, row_public, row_private = rows[name]
        if row_folder != folder:
            problems.append(f"{name}: the README says {row_folder}/, CMake builds it in {folder}/")
        for kind, links, text, other in (("public", public, row_public, row_private),
                                         ("private", private, row_private, row_public)):
            for link in links:
                if not named(link, text):
                    problems.append(f"{name} links {link} ({kind}); the README's row does not say so")
        for kind, links, text in (("public", public, row_public), ("private", private, row_private)):
            for lib in re.findall(r"`(tr_\w+)`", text):
                if lib not in links and lib not in OUTSIDE:
                    problems.append(f"{name}: the README names {lib} ({kind}), CMake does not link it so")
    for name in sorted(set(rows) - set(libraries)):
        problems.append(f"the README's table has {name}, which CMake does not build")

    stairs = readme_stairs(readme)
    level = {}
    for i, libs in enumerate(stairs):
        for lib in libs:
            level.setdefault(lib, i)
    for name, (folder, public, private) in sorted(libraries.items()):
        if name not in level:
            problems.append(f"{name} stands nowhere in the README's stairs")
            continue
        for link in public + private:
            if link not in libraries or link not in level:
                continue
            # A program stands in the top row beside the library it starts from.
            above = level[link] < level[name] if name in programs else level[link] <= level[name]
            if above:
                problems.append(f"{name} links {link}, which the stairs put in its row or above")

    for p in problems:
        print(p)
    return 1 if problems else 0


sys.exit(main())

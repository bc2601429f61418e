#!/usr/bin/env python3
"""The menu entry, the software-centre description and the file type speak every language the game
ships: each text a desktop shows has its translation beside it, and no translation is the English.

Usage: check_desktop_texts.py <desktop file> <metainfo file> <mime file> <language>...
"""
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop(path, languages):
    entries = {}
    for line in open(path, encoding="utf-8"):
        if "=" in line and not line.startswith("#"):
            key, value = line.rstrip("\n").split("=", 1)
            entries[key] = value
    faults = []
    for key in ("GenericName", "Comment", "Keywords"):
        for language in languages:
            text = entries.get(f"{key}[{language}]")
            if not text or text == entries.get(key):
                faults.append(f"{path}: {key}[{language}] missing or English")
    return faults


def translated_siblings(path, parent, tag, languages):
    """Every English <tag> under parent is followed by one per language, before the next English one."""
    faults = []
    children = [c for c in parent if c.tag == tag]
    english = [i for i, c in enumerate(children) if c.get(LANG) is None]
    for n, i in enumerate(english):
        end = english[n + 1] if n + 1 < len(english) else len(children)
        got = {c.get(LANG): " ".join("".join(c.itertext()).split()) for c in children[i + 1:end]}
        source = " ".join("".join(children[i].itertext()).split())
        for language in languages:
            if not got.get(language) or got[language] == source:
                faults.append(f"{path}: <{tag}> {source[:40]!r}: no {language} translation")
    return faults


def main():
    desktop_file, metainfo, mime = sys.argv[1:4]
    languages = sys.argv[4:]
    faults = desktop(desktop_file, languages)
    component = ET.parse(metainfo).getroot()
    faults += translated_siblings(metainfo, component, "summary", languages)
    description = component.find("description")
    faults += translated_siblings(metainfo, description, "p", languages)
    for ul in description.iter("ul"):
        faults += translated_siblings(metainfo, ul, "li", languages)
    ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
    for mime_type in ET.parse(mime).getroot().iter(ns + "mime-type"):
        faults += translated_siblings(mime, mime_type, ns + "comment", languages)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()

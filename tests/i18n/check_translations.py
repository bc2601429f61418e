#!/usr/bin/env python3
"""Every .ts file against the sources: lupdate takes the sources' texts into a copy, and the copy
must then hold no text without a finished translation (a new source text comes in unfinished) and
none the sources no longer have; each translation keeps its source's placeholders and accelerator.

Usage: check_translations.py <lupdate> <source root> <layer>... -- <ts file>...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(ts_copy, name):
    faults = []
    root = ET.parse(ts_copy).getroot()
    language = os.path.basename(name)[len("tessorumba_"):-len(".ts")]
    if root.get("language") != language:
        faults.append(f"{name}: language {root.get('language')!r}, expected {language!r}")
    for context in root.iter("context"):
        ctx = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{name}: {ctx}: {source!r}"
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                faults.append(f"{where}: no longer in the sources")
                continue
            if kind == "unfinished":
                faults.append(f"{where}: not translated")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{where}: an empty translation")
                elif sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                    faults.append(f"{where}: placeholders {PLACEHOLDER.findall(form)} in {form!r}")
                elif accelerators(form) != accelerators(source):
                    faults.append(f"{where}: {form!r} has {accelerators(form)} accelerators")
    return faults


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    split = sys.argv.index("--")
    layers, ts_files = sys.argv[3:split], sys.argv[split + 1:]
    if not ts_files:
        sys.exit("no .ts files named")
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for ts in ts_files:
            copy = os.path.join(tmp, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-I", root, "-locations", "none"]
                                 + [os.path.join(root, layer) for layer in layers] + ["-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"{ts}: lupdate failed: {run.stderr.strip()}")
                continue
            faults += check(copy, ts)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()

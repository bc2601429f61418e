#!/usr/bin/env python3
"""What a screen reader sees of the game: its windows' trees on the AT-SPI bus.

  atspi_tree.py dump <pid> <window name> <out file>
      waits for the window, writes its tree and fails when a focusable control has no name
  atspi_tree.py description <pid> <window name> <control name>
      prints the description of the control with that name, waiting for the window
  atspi_tree.py showing <pid> <window name> <control name>
      waits until the control with that name shows (a menu's item once the menu is open)
  atspi_tree.py changed <pid> <window name> <control name> <old description> [seconds]
      waits until that control's description is no longer the old one and prints the new one
"""
import sys
import time

import pyatspi

# What a player acts on or looks at needs a name, focusable or not: a picture says what it shows.
ROLES_NAMED = {pyatspi.ROLE_IMAGE, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
               pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
               pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CANVAS, pyatspi.ROLE_LINK}
# Parts Qt draws for itself, which a screen reader passes over.
ROLES_WITHOUT_OWN_NAME = {pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_FILLER}


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_window(pid, name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        app = application(pid)
        if app is not None:
            for window in app:
                if window is not None and window.name == name and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        time.sleep(0.1)
    sys.exit(f"no window '{name}' of process {pid} on the AT-SPI bus")


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def line_of(node, depth):
    states = node.getState()
    marks = [s for s, state in (("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED),
                                ("showing", pyatspi.STATE_SHOWING)) if states.contains(state)]
    text = f"{'  ' * depth}[{node.getRoleName()}] \"{node.name}\""
    if node.description:
        text += f" -- {node.description}"
    if marks:
        text += f" ({', '.join(marks)})"
    return text


def unnamed_focusable(window):
    found = []
    for node, depth in walk(window):
        if node.getRole() in ROLES_WITHOUT_OWN_NAME:
            continue
        states = node.getState()
        if (states.contains(pyatspi.STATE_FOCUSABLE) or node.getRole() in ROLES_NAMED) \
                and states.contains(pyatspi.STATE_SHOWING) and not node.name.strip():
            found.append(line_of(node, depth).strip())
    return found


def control(window, name):
    for node, _ in walk(window):
        if node.name == name and node.getRole() != pyatspi.ROLE_FRAME:
            return node
    return None


def wait_control(pid, window_name, name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        node = control(find_window(pid, window_name, seconds), name)
        if node is not None:
            return node
        time.sleep(0.1)
    sys.exit(f"no control '{name}' in '{window_name}'")


def main():
    command, pid, window_name = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if command == "dump":
        window = find_window(pid, window_name)
        lines = [line_of(node, depth) for node, depth in walk(window)]
        with open(sys.argv[4], "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        bad = unnamed_focusable(window)
        if bad:
            print(f"focusable controls without a name in '{window_name}':")
            print("\n".join(bad))
            return 1
        return 0
    if command == "description":
        print(wait_control(pid, window_name, sys.argv[4]).description)
        return 0
    if command == "showing":
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if wait_control(pid, window_name, sys.argv[4]).getState().contains(pyatspi.STATE_SHOWING):
                return 0
            time.sleep(0.1)
        print(f"'{sys.argv[4]}' never showed")
        return 1
    if command == "changed":
        old = sys.argv[5]
        deadline = time.monotonic() + float(sys.argv[6] if len(sys.argv) > 6 else 20)
        while time.monotonic() < deadline:
            now = wait_control(pid, window_name, sys.argv[4]).description
            if now != old:
                print(now)
                return 0
            time.sleep(0.1)
        print(f"the description of '{sys.argv[4]}' stayed '{old}'")
        return 1
    sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Finds the program's windows and controls through the accessibility bus,
where a Wayland desktop gives a test no window list and no window places:
waits for a window by its title, presses a control by its name (the
action a screen reader offers for a click), or prints the description a
control so named carries (a page's verdict on its first input), for a
check of what a reader says to compare with the program's own words.

Usage: atspi_driver.py wait TITLE | press NAME | describe NAME"""
import sys
import time

import pyatspi

APPLICATION = "LED Resistor Calculator"
TIMEOUT_SECONDS = 20


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def find(node, name, depth=0, described=False):
    if node is None or depth > 16:
        return None
    if node.name == name and (not described or node.description):
        return node
    for child in node:
        found = find(child, name, depth + 1, described)
        if found is not None:
            return found
    return None


def with_retries(look):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        try:
            found = look()
            if found is not None:
                return found
        except Exception:  # the tree changes under us while windows come and go
            pass
        time.sleep(0.2)
    return None


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("wait", "press", "describe"):
        sys.exit(__doc__)
    command, name = sys.argv[1], sys.argv[2]
    if command == "wait":
        window = with_retries(lambda: next(
            (w for w in (program() or []) if w is not None and w.name == name
             and w.getState().contains(pyatspi.STATE_SHOWING)), None))
        if window is None:
            sys.exit(f"no window '{name}'")
        return
    if command == "describe":
        control = with_retries(lambda: find(program(), name, described=True))
        if control is None:
            sys.exit(f"no control '{name}' with a description")
        print(control.description)
        return
    control = with_retries(lambda: find(program(), name))
    if control is None:
        sys.exit(f"no control '{name}'")
    actions = control.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    sys.exit(f"'{name}' offers no Press")


if __name__ == "__main__":
    main()

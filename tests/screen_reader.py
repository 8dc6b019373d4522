# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in the running program over a real AT-SPI bus: both grids are 9 x 9
# tables whose cells know their row, column and text, and the keyboard frame is heard as the
# focused cell at every move (F6, then arrows), a digit typed at it as the cell's new text.
import subprocess
import sys

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Vintrel":
            return app
    return None


def tables_of(node, found, depth=0):
    if node is None or depth > 8:
        return found
    if node.getRole() == pyatspi.ROLE_TABLE:
        found.append(node)
    for child in node:
        tables_of(child, found, depth + 1)
    return found


app = find_app()
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    print("0 passed, 1 failed")
    sys.exit(1)
tables = {table.name: table for table in tables_of(app, [])}
if set(tables) != {"Main Sudoku Panel", "Vintrel Panel"}:
    print(f"FAIL: the grids are not tables: the tables are {sorted(tables)}")
    print("0 passed, 1 failed")
    sys.exit(1)
for name, table in tables.items():
    grid = table.queryTable()
    check((grid.nRows, grid.nColumns) == (9, 9), f"{name}: {grid.nRows} x {grid.nColumns}")
    cell = grid.getAccessibleAt(2, 4)
    index = cell.getIndexInParent()
    check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, f"{name}: a cell's role {cell.getRole()}")
    check((grid.getRowAtIndex(index), grid.getColumnAtIndex(index)) == (2, 4),
          f"{name}: cell (2, 4) says {grid.getRowAtIndex(index)}, {grid.getColumnAtIndex(index)}")
check(tables["Main Sudoku Panel"].queryTable().getAccessibleAt(0, 0).name == "empty",
      "an empty square does not say so")
check(tables["Vintrel Panel"].queryTable().getAccessibleAt(0, 0).name
      == "1, 2, 3, 4, 5, 6, 7, 8, 9", "a plan square does not say its candidates")

heard = []


def on_focus(event):
    cell = event.source
    if event.detail1 != 1 or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
        return
    grid = cell.parent.queryTable()
    index = cell.getIndexInParent()
    heard.append((grid.getRowAtIndex(index), grid.getColumnAtIndex(index)))


def press():
    for key in ["F6", "Right", "Down", "5"]:
        subprocess.run(["xdotool", "key", key], check=False)
    return False


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.timeout_add(500, press)
GLib.timeout_add(3000, lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()
check(heard == [(0, 0), (0, 1), (1, 1), (1, 2)], f"the frame was heard at {heard}")
check(tables["Main Sudoku Panel"].queryTable().getAccessibleAt(1, 1).name == "5",
      "the digit entered at the frame is not its cell's text")

for failure in failures:
    print("FAIL:", failure)
print("0 passed, 1 failed" if failures else "1 passed, 0 failed")
sys.exit(1 if failures else 0)

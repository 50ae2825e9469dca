#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole single-player game played on the built program by keys alone, read as a player
with a screen reader reads it: every cell's name over AT-SPI before and after each card turns,
and the name-change and focus events the reader announces."""

import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

COLUMNS, ROWS = 10, 5
CELLS = COLUMNS * ROWS
PAIRS = CELLS // 2
CLOSED, EMPTY = "закрыта", "пусто"

failures = []


def first_pick(closed, seen):
    """The first card of a turn: one of a pair whose pictures are both known, else a card not
    seen yet. closed lists the face-down cells; seen maps a cell to the picture it showed."""
    known = {}
    for cell in closed:
        if cell in seen:
            if seen[cell] in known:
                return known[seen[cell]]
            known[seen[cell]] = cell
    return next(c for c in closed if c not in seen)


def second_pick(closed, seen, first, face):
    """The second card of a turn: the known partner of the first card's picture, else a card
    not seen yet."""
    partner = next((c for c in closed if c != first and seen.get(c) == face), None)
    if partner is None:
        partner = next(c for c in closed if c != first and c not in seen)
    return partner


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def report():
    """Ends the test: its failures counted and exit status 1, or "passed"."""
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("passed")


def wait_until(done, timeout=10.0, period=0.02):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = done()
        if value:
            return value
        time.sleep(period)
    return done()


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


# xdotool matches and types titles through the C library's locale, which finds no Cyrillic
# under the POSIX one: it gets a UTF-8 locale of its own, and the game keeps the caller's.
TOOL_ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8")


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "20", *keys], check=True, env=TOOL_ENVIRONMENT)


def close_with_alt_f4(game, window):
    """Closes the game as a player does, from its main window, and checks that it ended well."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False,
                   env=TOOL_ENVIRONMENT)
    key("alt+F4")
    try:
        game.wait(20)
    except subprocess.TimeoutExpired:
        check(False, "the game did not end on Alt+F4")
    else:
        check(game.returncode == 0, "the game ended with %d" % game.returncode)


def windows(pid, title):
    # Not xdotool's --name: it reads WM_NAME through the C library's locale, where a game run
    # under the POSIX locale leaves its Cyrillic titles unreadable. The title the window manager
    # shows (_NET_WM_NAME, UTF-8, which getwindowname reads) is matched here.
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", "."], capture_output=True, text=True, env=TOOL_ENVIRONMENT)
    matching = []
    for window in found.stdout.split():
        name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                              text=True, env=TOOL_ENVIRONMENT).stdout.rstrip("\n")
        if re.search(title, name):
            matching.append(window)
    return matching


def find(accessible, role, depth=0):
    # Walks children only: asking a Qt object for all its properties at once crashes it.
    if accessible.get_role() == role:
        return accessible
    if depth > 12:
        return None
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            hit = find(child, role, depth + 1)
            if hit is not None:
                return hit
    return None


def find_board(accessible, depth=0):
    # The board is named "Игровое поле" and holds the fifty cells.
    if accessible.get_name() == "Игровое поле" and accessible.get_child_count() == CELLS:
        return accessible
    if depth > 12 or accessible.get_role() == Atspi.Role.TABLE_CELL:
        return None
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            hit = find_board(child, depth + 1)
            if hit is not None:
                return hit
    return None


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


class Board:
    def __init__(self, table):
        self.table = table
        self.focus = (0, 0)  # the focus cell starts at the top left

    def cell(self, column, row):
        return self.table.get_child_at_index(index(column, row))

    def name(self, column, row):
        return self.cell(column, row).get_name()

    def names(self):
        return [self.name(c, r) for c in range(COLUMNS) for r in range(ROWS)]

    def go(self, column, row):
        c, r = self.focus
        moves = (["Right"] * (column - c) + ["Left"] * (c - column) +
                 ["Down"] * (row - r) + ["Up"] * (r - row))
        if moves:
            key(*moves)
        self.focus = (column, row)


def index(column, row):
    return column * ROWS + row


def place(cell):
    return cell // ROWS, cell % ROWS


def where(cell):
    """A cell's place as the game tells it."""
    column, row = place(cell)
    return "столбец %d, строка %d" % (column + 1, row + 1)


def main():
    zorvik, work = sys.argv[1], sys.argv[2]
    heard = []

    def on_event(event):
        # The source is asked where it sits at once: the proxies libatspi hands over for one
        # cell need not be the same object twice.
        source = event.source
        where = -1
        try:
            if source is not None and source.get_role() == Atspi.Role.TABLE_CELL:
                where = source.get_index_in_parent()
        except GLib.Error:
            pass  # a closed dialog's object is gone by the time its event arrives
        heard.append((event.type, where))

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:property-change:accessible-name")
    listener.register("object:state-changed:focused")

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    config = tempfile.mkdtemp(dir=work)
    environment["XDG_CONFIG_HOME"] = config
    game = subprocess.Popen([zorvik], cwd=os.path.dirname(zorvik), env=environment,
                            stdout=open(os.path.join(work, "game.log"), "w"),
                            stderr=subprocess.STDOUT)
    try:
        main_window = wait_until(lambda: windows(game.pid, "^Zorvik$"), 30)
        if not check(main_window, "the main window did not appear"):
            return
        subprocess.run(["xdotool", "windowactivate", "--sync", main_window[0]], check=False,
                       env=TOOL_ENVIRONMENT)
        app = wait_until(lambda: application(game.pid), 20)
        if not check(app is not None, "the game is not on the accessibility bus"):
            return
        table = wait_until(lambda: find_board(app), 10)
        if not check(table is not None, "no board on the accessibility bus"):
            return
        check(table.get_child_count() == CELLS, "the board has %d cells" % table.get_child_count())
        # A pane of cells that say their place, and no table: a reader that meets a table
        # reads a whole row at every move to another row.
        check("Table" not in table.get_interfaces(), "the board answers as a table")
        for cell in range(CELLS):
            column, row = place(cell)
            child = table.get_child_at_index(cell)
            check("TableCell" not in child.get_interfaces() and
                  child.get_description() == where(cell),
                  "cell %d is a table cell or does not say it lies in row %d, column %d"
                  % (cell, row, column))
        # The status texts are named by what they show.
        names = set()
        bars = {}

        def collect(accessible, depth=0):
            names.add(accessible.get_name())
            if accessible.get_role() == Atspi.Role.PROGRESS_BAR:
                bars[accessible.get_name()] = accessible
            if depth < 12:
                for i in range(accessible.get_child_count()):
                    child = accessible.get_child_at_index(i)
                    if child is not None and child.get_role() != Atspi.Role.TABLE_CELL:
                        collect(child, depth + 1)

        collect(app)
        for text in ("Время: ", "Очки: 0", "Выстрелов: 0", "Найдено: 0/25", "Найдено пар"):
            check(any(n.startswith(text) for n in names), "no accessible text " + text)

        pairs_bar = bars.get("Найдено пар")
        check(pairs_bar is not None and Atspi.Value.get_current_value(pairs_bar) == 0,
              "the pairs bar has no value 0 at the deal")
        board = Board(table)
        check(board.names() == [CLOSED] * CELLS, "a fresh deal is not 50 closed cards")
        seen = {}  # cell -> the picture's name, learnt by turning it
        pairs = 0
        turns = 0

        def turn(cell, last=False):
            nonlocal turns
            before = board.names()
            heard.clear()
            moved = board.focus != place(cell)
            board.go(*place(cell))
            key("space")
            face = wait_until(lambda: board.name(*place(cell)) != CLOSED and
                              board.name(*place(cell)), 10)
            after = board.names()
            turns += 1
            changed = [i for i in range(CELLS) if before[i] != after[i]]
            check(changed == [cell], "turning cell %d changed %s" % (cell, changed))
            check(face not in (CLOSED, EMPTY), "cell %d shows %r" % (cell, face))
            # What a screen reader announces: the cell's new name, and the focus on the way.
            # The last card is drawn, and so told, once the end-of-game dialogs are closed.
            if not last:
                check(wait_until(lambda: ("object:property-change:accessible-name", cell) in
                                 heard, 10), "no name change heard for cell %d (%r)" % (cell, face))
            if moved:
                check(("object:state-changed:focused", cell) in heard,
                      "no focus change heard on cell %d" % cell)
            seen[cell] = face
            return face

        while pairs < PAIRS and not failures:
            closed = [i for i in range(CELLS) if board.name(*place(i)) == CLOSED]
            first = first_pick(closed, seen)
            face = turn(first)
            partner = second_pick(closed, seen, first, face)
            last = pairs == PAIRS - 1 and (len(closed) == 2 or seen.get(partner) == face)
            second = turn(partner, last)
            if face == second:
                pairs += 1
                if pairs == PAIRS:
                    break
            key("BackSpace")
            end = EMPTY if face == second else CLOSED
            check(wait_until(lambda: board.name(*place(first)) == end and
                             board.name(*place(partner)) == end, 10),
                  "Backspace did not end the turn of cells %d and %d" % (first, partner))

        if failures:
            return
        # The end of the game: the message, then the new champion's entry, then the table.
        message = wait_until(lambda: [w for w in windows(game.pid, "^Zorvik$")
                                      if w != main_window[0]], 10)
        check(message, "no end-of-game message")
        key("Return")
        record = wait_until(lambda: windows(game.pid, "^Очки$"), 10)
        check(record, "no record dialog")
        key("Return")
        best = wait_until(lambda: windows(game.pid, "^Лучшие игроки$"), 10)
        check(best, "no best-players table")
        key("Return")
        wait_until(lambda: not windows(game.pid, "^Лучшие игроки$"), 10)
        check(board.names() == [EMPTY] * CELLS, "the board is not empty after the game")
        check(wait_until(lambda: ("object:property-change:accessible-name", partner) in heard, 10),
              "the last pair's leaving was not told")
        check(Atspi.Value.get_current_value(pairs_bar) == 100,
              "the pairs bar is not full at the end")
        print("played 25 pairs in %d turns by keys" % turns, flush=True)
        close_with_alt_f4(game, main_window[0])
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


if __name__ == "__main__":
    main()
    report()

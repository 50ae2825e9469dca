#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole single-player game played by keys alone, by what Orca says: the player learns each
card from Orca's speech (checked against the cell's own name over AT-SPI), hears each turn's
outcome, the pause, the status bar read whole on Orca's command, and the best-players table
and the statistics read as they open. Orca's speech is read from its debug log."""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from keyboard_a11y_test import (CELLS, CLOSED, EMPTY, PAIRS, Board, application,  # noqa: E402
                                check, close_with_alt_f4, failures, find_board, first_pick,
                                key, place, report, second_pick, wait_until, where,
                                windows)

# An utterance may hold line breaks (a message box's text does): it ends at its quote before
# the voice's settings.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s?\{", re.S)


def said_once(parts):
    """The parts of a window's description as it was read when it opened. Orca 48 reads a
    dialog's description twice over, once as its text and once as its description."""
    half = len(parts) // 2
    if half and len(parts) % 2 == 0 and parts[:half] == parts[half:]:
        return parts[:half]
    return parts


class Speech:
    """What Orca has said since the last mark, as phrases: its utterances split where it
    pauses, without its echo of the keys pressed."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.everything = []

    def mark(self):
        self.offset = os.path.getsize(self.path)

    def phrases(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            text = log.read().decode("utf-8", "replace")
        found = []
        for match in UTTERANCE.finditer(text):
            if match.group(1).endswith(" "):
                continue  # the echo of a key ("space ")
            if match.group(1) == "notification":
                continue  # Orca 48 says the role of what tells the news before the news
            for phrase in re.split(r"\. |\n", match.group(1)):
                phrase = phrase.strip().rstrip(".").strip()
                if phrase:
                    found.append(phrase)
        return found

    def wait(self, done, timeout=10.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            said = self.phrases()
            if done(said):
                return said
            time.sleep(0.05)
        return self.phrases()

    def after(self, keys, done, timeout=10.0, settle=0.0):
        """Presses the keys and waits until what Orca says since satisfies done."""
        self.mark()
        key(*keys)
        said = self.wait(done, timeout)
        if settle:
            time.sleep(settle)
            said = self.phrases()
        self.everything += said
        return said


def start_game(zorvik, work):
    """The game on the test's desktop, with the accessibility bridge on and its own settings."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # The game runs in the locale the test was given, not in the tools' UTF-8 one.
    for name in [n for n in environment if n in ("LANG", "LANGUAGE") or n.startswith("LC_")]:
        del environment[name]
    with open(os.path.join(work, "game-locale"), encoding="utf-8") as caller:
        environment.update(line.rstrip("\n").split("=", 1) for line in caller if "=" in line)
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    environment["XDG_CONFIG_HOME"] = tempfile.mkdtemp(dir=work)
    return subprocess.Popen([zorvik], cwd=os.path.dirname(zorvik), env=environment,
                            stdout=open(os.path.join(work, "game.log"), "w"),
                            stderr=subprocess.STDOUT)


def main():
    zorvik, work = sys.argv[1], sys.argv[2]
    speech = Speech(os.path.join(work, "orca.log"))
    game = start_game(zorvik, work)
    try:
        play(game, speech)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def enter_menu_bar(speech):
    """Alt enters the menu bar, which Orca names by its first menu. On a loaded machine a press
    that comes while the window is still taking the focus back is lost, so it is pressed again
    until Orca names the menu (a press that opened it silently is undone by the next)."""
    said = []
    for _ in range(5):
        said = speech.after(["alt"], lambda s: "Файл" in s)
        if "Файл" in said:
            break
    return said


def play(game, speech):
    main_window = wait_until(lambda: windows(game.pid, "^Zorvik$"), 30)
    if not check(main_window, "the main window did not appear"):
        return
    subprocess.run(["xdotool", "windowactivate", "--sync", main_window[0]], check=False)
    app = wait_until(lambda: application(game.pid), 20)
    if not check(app is not None, "the game is not on the accessibility bus"):
        return
    table = wait_until(lambda: find_board(app), 10)
    if not check(table is not None, "no board on the accessibility bus"):
        return
    board = Board(table)
    speech.wait(lambda said: "Игровое поле panel" in said or said, 10)
    time.sleep(1)

    # One move is told once: the card, then where it lies.
    said = speech.after(["Right"], lambda s: where(5) in s, settle=0.5)
    check(said == [CLOSED, where(5)], "moving right said %r" % said)
    board.focus = (1, 0)

    seen = {}  # cell -> the picture's name, as Orca said it
    pairs = 0
    turns = 0
    score = None

    def go(cell):
        if board.focus == place(cell):
            return
        c, r = board.focus
        column, row = place(cell)
        moves = (["Right"] * (column - c) + ["Left"] * (c - column) +
                 ["Down"] * (row - r) + ["Up"] * (r - row))
        said = speech.after(moves, lambda s: where(cell) in s)
        board.focus = place(cell)
        check(said.count(where(cell)) == 1, "the place of cell %d said %r" % (cell, said))
        shown = board.name(*place(cell))
        check(said[said.index(where(cell)) - 1] == shown if where(cell) in said else False,
              "cell %d (%r) was told as %r" % (cell, shown, said))

    def turn(cell, last):
        go(cell)
        said = speech.after(["space"], lambda s: bool(s) and (not last or
                                                            any("Конец игры" in p for p in s)))
        if last and said[:1] == ["alert Zorvik"]:
            said = said[1:]  # Orca 43 presents the end's box, then what the game tells
        name = said[0] if said else None
        shown = wait_until(lambda: board.name(*place(cell)) != CLOSED and
                           board.name(*place(cell)), 10)
        check(name == shown, "turning cell %d said %r, the cell shows %r" % (cell, said, shown))
        check(name not in (CLOSED, EMPTY), "cell %d was told as %r" % (cell, name))
        check(said.count(name) == 1 or last, "the card %r was told %r" % (name, said))
        seen[cell] = name
        return name, said

    while pairs < PAIRS and not failures:
        closed = [i for i in range(CELLS) if board.name(*place(i)) == CLOSED]
        first = first_pick(closed, seen)
        face, _ = turn(first, False)
        partner = second_pick(closed, seen, first, face)
        last = pairs == PAIRS - 1 and (len(closed) == 2 or seen.get(partner) == face)
        second, said = turn(partner, last)
        turns += 1
        if face == second:
            pairs += 1
            # Orca 48 reads the framed card first and may tell the pairs found a moment later.
            said = speech.wait(lambda s: "Найдено: %d/25" % pairs in s)
            check("Найдено: %d/25" % pairs in said, "pair %d was told as %r" % (pairs, said))
            if pairs == PAIRS:
                ended = [p for p in said if "Конец игры" in p]
                check(ended, "the end of the game was not told: %r" % said)
                numbers = re.findall(r"Очки: (\d+)", " ".join(said[said.index(ended[0]):]))
                score = numbers[0] if numbers else None
                break
        outcome = "Пара снята: " + face if face == second else "Карты закрыты"
        said = speech.after(["BackSpace"], lambda s: outcome in s, settle=0.2)
        # Orca 48 reads the framed cell again as it turns face down or is emptied.
        framed = board.name(*board.focus)
        check(said in ([outcome], [framed, outcome]),
              "ending the turn of %r and %r said %r" % (face, second, said))
        if turns == 1:
            said = speech.after(["F3"], lambda s: bool(s), settle=0.2)
            check(said == ["ПАУЗА НАЖМИТЕ F3"], "pausing said %r" % said)
            said = speech.after(["F3"], lambda s: bool(s), settle=0.2)
            check(said == ["Пауза снята"], "resuming said %r" % said)
    if failures:
        return
    print("played 25 pairs in %d turns by what Orca said" % turns, flush=True)
    check(not [p for p in speech.everything if p.startswith("Время:")],
          "the clock was spoken during the game")
    # The pairs found are told as "Найдено: n/25"; the bar beside that text says it again.
    check(not [p for p in speech.everything if "percent" in p or "процент" in p],
          "the pairs bar was spoken besides the pairs found")

    # The end: the message, the new champion's name, the table read row by row.
    record = speech.after(["Return"], lambda s: any("Noname" in p for p in s))
    check(wait_until(lambda: windows(game.pid, "^Очки$"), 10), "no record dialog")
    row = re.compile(r"1\) Noname, Попадания: (\d+), Время: (\d+), Очки: (\d+)")
    best = speech.after(["Return"], lambda s: any(row.search(p) for p in s))
    # The first row follows the dialog's caption in one phrase.
    rows = said_once(re.findall(r"[1-5]\) Noname, Попадания: \d+, Время: \d+, Очки: \d+",
                                " ".join(best)))
    check(len(rows) == 5, "the best players were read as %r (after %r)" % (best, record))
    first = row.match(rows[0]) if rows else None
    check(first and first.group(3) == score, "rank 1 is %r, the game scored %r" % (rows, score))
    for rank in range(2, 6):
        check("%d) Noname, Попадания: 0, Время: 0, Очки: 0" % rank in rows,
              "rank %d is not read empty: %r" % (rank, rows))
    hits, seconds = (first.group(1), first.group(2)) if first else (None, None)
    speech.after(["Return"], lambda s: bool(s), settle=0.5)
    wait_until(lambda: not windows(game.pid, "^Лучшие игроки$"), 10)
    subprocess.run(["xdotool", "windowactivate", "--sync", main_window[0]], check=False)
    time.sleep(0.5)

    # Orca's read-status-bar command: Orca+KP_Enter, twice.
    status = ["Время: " + str(seconds), "Выстрелов: " + str(hits), "Очки: " + str(score),
              "Найдено: 25/25"]
    said = speech.after(["Insert+KP_Enter", "Insert+KP_Enter"],
                        lambda s: all(text in s for text in status), settle=0.3)
    check(all(text in said for text in status), "the status bar was read as %r" % said)

    # The statistics, from the Файл menu: each caption with its value.
    values = ["Сыграно игр: 1", "Время игры: " + str(seconds), "Выстрелов за игру: " + str(hits),
              "Очки за игру: " + str(score)]
    said = enter_menu_bar(speech)
    for _ in range(8):
        if said and said[-1] == "Средняя статистика":
            break
        said = speech.after(["Down"], lambda s: bool(s), settle=0.1)
    said = speech.after(["Return"], lambda s: all(v in " | ".join(s) for v in values))
    check(all(v in " | ".join(said) for v in values), "the statistics were read as %r" % said)
    speech.after(["Escape"], lambda s: bool(s), settle=0.3)

    # The information window from the Справка menu: its texts, then its links by Tab.
    said = enter_menu_bar(speech)
    said = speech.after(["Right"], lambda s: "Опции" in s)
    said = speech.after(["Right"], lambda s: "Справка" in s)
    for _ in range(3):
        if said and said[-1] == "О программе":
            break
        said = speech.after(["Down"], lambda s: bool(s), settle=0.1)
    texts = ["Zorvik", "Версия: " + os.environ["ZORVIK_VERSION"], "Год: 2002", "E-mail: ", "WWW: "]
    said = speech.after(["Return"], lambda s: "ЗАКРЫТЬ push button" in s)
    check(all(t in " | ".join(said) for t in texts), "the information window said %r" % said)
    said = speech.after(["Tab"], lambda s: any(p.endswith(" link") for p in s))
    check(any(p.startswith("E-mail: ") and p.endswith(" link") for p in said),
          "Tab in the information window reached %r" % said)

    close_with_alt_f4(game, main_window[0])


if __name__ == "__main__":
    main()
    report()

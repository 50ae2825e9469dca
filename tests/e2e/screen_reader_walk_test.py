#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window and the help walked as a blind player walks them, by what Orca says and
shows on its braille line (braille on, no display): each move of the frame and the news
flashed in braille, a review of
the window that reads each status text once and ten cards a row, the keyboard back on the
board after the menus, and the help read by lines with a link followed. Orca's speech and
braille are read from its debug log."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from keyboard_a11y_test import (CLOSED, Board, application, check, close_with_alt_f4,  # noqa: E402
                                find_board, key, place, report, wait_until, windows)
from screen_reader_test import Speech, start_game, where  # noqa: E402

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s?[\[{]", re.S)
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'")
# Orca's echo of the keys pressed: a key's name and a blank.
ECHOES = re.compile(r"^(tab|return|escape|space|dash|left shift|left alt|left control|[а-яё]) $")


class Reader(Speech):
    """What Orca said (whole utterances, without the keys' echo) and showed in braille since
    the last mark."""

    def log(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            return log.read().decode("utf-8", "replace")

    def said(self):
        return [u.strip() for u in UTTERANCE.findall(self.log()) if not ECHOES.match(u)]

    def shown(self):
        return BRAILLE.findall(self.log())

    def press(self, keys, done, timeout=10.0, settle=0.3):
        """Presses the keys and waits until what Orca said and showed satisfies done."""
        self.mark()
        key(*keys)
        end = time.monotonic() + timeout
        while time.monotonic() < end and not done(self.said(), self.shown()):
            time.sleep(0.05)
        time.sleep(settle)
        return self.said(), self.shown()


def moves_in_braille(reader, board):
    """Each move of the frame shows the card and its place on the braille line, and is
    spoken once, the card then its place."""
    for keys, cell in ((["Right"], 5), (["Down"], 6), (["Up"], 5)):
        said, shown = reader.press(keys, lambda s, b: where(cell) in b[-1:][0] if b else False)
        # The game's flash "закрыта, столбец 2, строка 1" for Orca 43; the cell's own line,
        # its name then its place, for Orca 48.
        name = board.name(*place(cell))
        check(any(line.startswith(name) and line.endswith(where(cell)) for line in shown),
              "moving to cell %d showed %r in braille" % (cell, shown))
        check(said == [CLOSED + ".", where(cell) + "."],
              "moving to cell %d said %r" % (cell, said))
    board.focus = (1, 0)


def news_in_braille(reader, board):
    """A turned card, a turn's end and the pause each flash their text on the braille line."""
    said, shown = reader.press(["space"], lambda s, b: bool(s) and s[0] in b)
    face = wait_until(lambda: board.name(1, 0) != CLOSED and board.name(1, 0), 10)
    check(said[:1] == [face + "."] or said[:1] == [face], "turning a card said %r" % said)
    check(any(line.startswith(face) for line in shown),
          "turning %r showed %r in braille" % (face, shown))
    said, shown = reader.press(["Right", "space"], lambda s, b: len(s) >= 2)
    board.focus = (2, 0)
    second = board.name(2, 0)
    said, shown = reader.press(["BackSpace"], lambda s, b: bool(b))
    outcome = "Пара снята: " + face if second == face else "Карты закрыты"
    check(outcome in shown, "the turn's end (%r) showed %r in braille" % (outcome, shown))
    for notice in ("ПАУЗА НАЖМИТЕ F3", "Пауза снята"):
        said, shown = reader.press(["F3"], lambda s, b: notice in b)
        check(notice in shown, "%r showed %r in braille (said %r)" % (notice, shown, said))


def flat_review(reader):
    """Orca's review of the window, line by line: five rows of ten cards, each status text
    once."""
    lines = []
    said, _ = reader.press(["KP_Subtract"], lambda s, b: len(s) >= 2)
    lines += said[1:]
    for _ in range(9):
        said, _ = reader.press(["KP_Page_Up"], lambda s, b: bool(s), settle=0.1)
        lines += said
    reader.press(["KP_Subtract"], lambda s, b: bool(s))
    rows = [line for line in lines if len(line.split()) == 10 and CLOSED in line.split()]
    check(len(rows) >= 4, "the review read the board's rows as %r" % lines)
    texts = " | ".join(lines)
    for text in (r"Время: \d+", r"Очки: \d+", r"Выстрелов: \d+", r"Найдено: \d+/25"):
        check(len(re.findall(text, texts)) == 1, "the review read %s as %r" % (text, lines))
    return lines


def open_options_menu(reader):
    """Alt+О until Orca reads the menu's first item: a loaded machine may lose the press (the
    Cyrillic letter is mapped onto a spare key only for a moment), and the keys meant for the
    menu would then reach the board."""
    opened = lambda s, b: any(line.startswith("Звук") for line in s)
    for _ in range(3):
        said, _ = reader.press(["alt+Cyrillic_o"], opened)
        if opened(said, None):
            return
    check(False, "Alt+О opened no menu: Orca said %r" % said)


def menus_give_the_keyboard_back(reader, board):
    """Alt+О, Escape, Alt+О, Ц, Down three times, Return: a new card back, and the next arrow
    is the board's again, spoken with its place."""
    open_options_menu(reader)
    reader.press(["Escape"], lambda s, b: bool(s))
    open_options_menu(reader)
    reader.press(["Cyrillic_tse"], lambda s, b: bool(s))
    reader.press(["Down", "Down", "Down"], lambda s, b: "Желтый." in s or "Желтый" in s)
    reader.press(["Return"], lambda s, b: False, timeout=1.0)
    c, r = board.focus
    said, _ = reader.press(["Down"], lambda s, b: where(c * 5 + r + 1) in " ".join(s))
    check(where(c * 5 + r + 1) in " ".join(said),
          "after the menus an arrow said %r, not the card below" % said)
    board.focus = (c, r + 1)


def help_walked(reader, game):
    """F1: the help's text read by lines; Tab reaches a link of the contents, Enter takes the
    caret to its section, whose heading is read, and the lines go on from there."""
    said, _ = reader.press(["F1"], lambda s, b: any("read only" in u for u in s))
    check(wait_until(lambda: windows(game.pid, "Помощь"), 10), "no help window")
    check(any("read only" in u for u in said) and not any("Содержание" in u for u in said),
          "the help opened saying %r (the focus in its text, not read whole)" % said)
    said, shown = reader.press(["Down"], lambda s, b: bool(s))
    check(said and said[0].startswith("Zorvik — игра на память"),
          "Down in the help said %r" % said)
    check(any(line.startswith("Zorvik — игра на память") for line in shown),
          "Down in the help showed %r in braille" % shown)
    said, _ = reader.press(["Down"], lambda s, b: bool(s))
    check(said and said[0].startswith("На поле 10 столбцов"), "the next line said %r" % said)
    said, _ = reader.press(["Tab"], lambda s, b: any(u.endswith("link.") for u in s))
    check("Как сделать ход link." in said, "Tab in the help said %r" % said)
    said, _ = reader.press(["Tab"], lambda s, b: any(u.endswith("link.") for u in s))
    check("Игра с клавиатуры link." in said, "the next Tab said %r" % said)
    said, shown = reader.press(["Return"], lambda s, b: any("Игра с клавиатуры" in u for u in s))
    check(said[-1:] == ["Игра с клавиатуры"], "following the link said %r" % said)
    check(any(line.startswith("Игра с клавиатуры") for line in shown),
          "following the link showed %r in braille" % shown)
    said, _ = reader.press(["Down"], lambda s, b: bool(s))
    check(said and said[0].startswith("Играть можно и без мыши"),
          "the line after the heading said %r" % said)
    help_window = windows(game.pid, "Помощь")
    if help_window:
        subprocess.run(["xdotool", "windowactivate", "--sync", help_window[0]], check=False)
        key("alt+F4")
        wait_until(lambda: not windows(game.pid, "Помощь"), 10)


def main():
    zorvik, work = sys.argv[1], sys.argv[2]
    reader = Reader(os.path.join(work, "orca.log"))
    game = start_game(zorvik, work)
    try:
        main_window = wait_until(lambda: windows(game.pid, "^Zorvik$"), 60)
        if not check(main_window, "the main window did not appear"):
            return
        subprocess.run(["xdotool", "windowactivate", "--sync", main_window[0]], check=False)
        app = wait_until(lambda: application(game.pid), 20)
        table = wait_until(lambda: app is not None and find_board(app), 10)
        if not check(table, "no board on the accessibility bus"):
            return
        board = Board(table)
        reader.wait(lambda said: "Игровое поле panel" in said or said, 10)
        time.sleep(1)
        flat_review(reader)
        moves_in_braille(reader, board)
        news_in_braille(reader, board)
        menus_give_the_keyboard_back(reader, board)
        help_walked(reader, game)
        close_with_alt_f4(game, main_window[0])
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


if __name__ == "__main__":
    main()
    report()

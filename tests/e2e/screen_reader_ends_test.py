#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The ends of games by what Orca says: a game for two players chosen from the menu, its names
dialog and its first deal, played by keys to its results, which are read whole and walked row by
row; then a single-player game played by mouse to its end message, whose last pair is told
before it, and the record's name box read whole; and the information window closed by Escape.
Orca's speech is read from its debug log, the cards from the game's cells over AT-SPI."""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.dont_write_bytecode = True  # the modules below leave no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from keyboard_a11y_test import (CELLS, CLOSED, EMPTY, PAIRS, TOOL_ENVIRONMENT, Board,  # noqa: E402
                                application, check, close_with_alt_f4, failures, find_board,
                                first_pick, key, place, report, second_pick, wait_until, where,
                                windows)
from screen_reader_test import Speech, enter_menu_bar, said_once, start_game  # noqa: E402


def open_options(speech):
    """Alt, then Right to the Опции menu; a menu bar left at once on a loaded machine (the
    Right then moves the board's frame) is entered again. Returns whether Orca said Опции."""
    for _ in range(3):
        said = enter_menu_bar(speech)
        if "Файл" not in said:
            continue
        said = speech.after(["Right"], lambda s: "Опции" in s or any("столбец" in p for p in s))
        if "Опции" in said:
            return True
        key("Escape")  # out of the menu bar, if it is still there
    return False


def choose_players(speech, count):
    """Опции, Игроки, the count, and Да to the question: returns what Orca said from the
    answer on, until the names dialog (several players) or the new deal (one) is told; None
    when the menu could not be reached (the keys would then play on the board)."""
    if not check(open_options(speech), "the Опции menu could not be reached"):
        return None
    said = []
    for _ in range(4):
        if said and said[-1] == "Игроки":
            break
        said = speech.after(["Down"], lambda s: bool(s), settle=0.1)
    said = speech.after(["Right"], lambda s: bool(s), settle=0.1)
    for _ in range(4):
        if said and said[-1].startswith(str(count)):
            break
        said = speech.after(["Down"], lambda s: bool(s), settle=0.1)
    speech.after(["Return"], lambda s: any(p.endswith("push button") for p in s))
    done = (lambda s: any("Игроки dialog" in p for p in s)) if count > 1 else (
        lambda s: "Новая игра" in s)
    return speech.after(["Return"], done, settle=1.0)


def follow_focus(board):
    """Takes the frame's cell from the board itself: a stray arrow may have moved it."""
    for cell in range(CELLS):
        column, row = place(cell)
        if board.cell(column, row).get_state_set().contains(Atspi.StateType.FOCUSED):
            board.focus = (column, row)
            return


def play(board, turn_up, end_turn):
    """Plays a whole game from a fresh deal, learning each card from its cell's name; returns
    the picture of the last pair once the last card is up (the end's window then opens)."""
    seen = {}
    pairs = 0
    earlier = len(failures)
    while len(failures) == earlier:
        closed = [i for i in range(CELLS) if board.name(*place(i)) == CLOSED]
        first = first_pick(closed, seen)
        face = turn_up(first)
        partner = second_pick(closed, seen, first, face)
        seen[first] = face
        last = pairs == PAIRS - 1 and (len(closed) == 2 or seen.get(partner) == face)
        second = turn_up(partner, last)
        seen[partner] = second
        if face == second:
            pairs += 1
            if pairs == PAIRS:
                return face
        end_turn()
        end = EMPTY if face == second else CLOSED
        check(wait_until(lambda: board.name(*place(first)) == end and
                         board.name(*place(partner)) == end, 10),
              "the turn of cells %d and %d did not end" % (first, partner))
    return None


def shown(board, cell):
    return wait_until(lambda: board.name(*place(cell)) != CLOSED and board.name(*place(cell)), 10)


# Each step waits until Orca has told it: keys or clicks that come faster than a loaded Orca
# reads them flood its queue, and it then drops what the game tells it.
def told_card(speech, face):
    speech.wait(lambda said: face in said or any(p.startswith(str(face) + ".") for p in said))


def told_outcome(speech):
    speech.wait(lambda said: any(p.startswith(("Карты закрыты", "Пара снята")) for p in said))


def by_keys(board, speech):
    def turn_up(cell, last=False):
        # As a player does, the card is turned once Orca has said the frame is on it.
        if board.focus != place(cell):
            speech.mark()
            board.go(*place(cell))
            speech.wait(lambda said: where(cell) in said)
        speech.mark()
        key("space")
        face = shown(board, cell)
        told_card(speech, face)
        return face

    def end_turn():
        speech.mark()
        key("BackSpace")
        told_outcome(speech)

    return turn_up, end_turn


def by_mouse(board, speech):
    def click(cell, button):
        extents = Atspi.Component.get_extents(board.cell(*place(cell)), Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", str(button)],
                       check=True, env=TOOL_ENVIRONMENT)

    turned = []

    def turn_up(cell, last=False):
        speech.mark()
        click(cell, 1)
        turned.append(cell)
        face = shown(board, cell)
        told_card(speech, face)
        return face

    def end_turn():
        speech.mark()
        click(turned[-1], 3)
        told_outcome(speech)

    return turn_up, end_turn


def two_players(game, speech, board):
    """Item by item: the names dialog and the first deal; the results read whole and walked."""
    said = choose_players(speech, 2)
    if said is None:
        return
    check(not [p for p in said if re.fullmatch(r"Ход:\s*", p)],
          "the first deal was told before the names were set: %r" % said)
    check(any("Имя игрока 3" in p and "недоступно" in p for p in said) and
          any("Имя игрока 4" in p and "недоступно" in p for p in said),
          "the names dialog did not say that fields 3 and 4 are unavailable: %r" % said)
    check(any(re.search(r"Имя игрока 1:? text", p) for p in said) or
          any(p.startswith("Имя игрока 1") for p in said),
          "the first name box was not told by its label: %r" % said)
    check("Игрок 1 selected" in said, "the first name box was not read whole: %r" % said)
    said = speech.after(["Tab"], lambda s: any("selected" in p for p in s), settle=0.5)
    check("Игрок 2 selected" in said, "the second name box was read as %r" % said)
    said = speech.after(["Return"], lambda s: any(p.startswith("Ход: ") for p in s), settle=0.5)
    check("Ход: Игрок 1" in said, "after the names the deal was told as %r" % said)
    print("two players: names dialog and deal told", flush=True)

    follow_focus(board)
    turn_up, end_turn = by_keys(board, speech)
    face = play(board, turn_up, end_turn)
    if face is None:
        return
    said = speech.wait(lambda s: any("Игрок 2, пары: " in p for p in s), 15)
    time.sleep(0.5)
    said = speech.phrases()
    ranks = said_once(re.findall(r"[12]\) Игрок [12], пары: \d+", " ".join(
        p for p in said if "Результаты" in p or re.match(r"[12]\) ", p))))
    check(len(ranks) == 2, "the results were read as %r" % said)
    taken = "Пара снята: " + face
    check(taken in said and said.index(taken) < min(
        (i for i, p in enumerate(said) if "Результаты" in p), default=-1),
          "the last pair (%r) was not told before the results: %r" % (face, said))
    walked = speech.after(["Down"], lambda s: any(", пары: " in p for p in s), settle=0.3)
    check(any(re.fullmatch(r"Игрок [12], пары: \d+", p) for p in walked),
          "Down in the results said %r" % walked)
    walked = speech.after(["Up"], lambda s: any(", пары: " in p for p in s), settle=0.3)
    check(any(re.fullmatch(r"Игрок [12], пары: \d+", p) for p in walked),
          "Up in the results said %r" % walked)
    speech.after(["Return"], lambda s: bool(s), settle=0.5)
    print("two players: results read whole", flush=True)


def mouse_game(game, speech, board, main_window):
    """One player again, a game by mouse: the last pair, then the message; the record."""
    if choose_players(speech, 1) is None:
        return
    board.focus = (0, 0)
    turn_up, end_turn = by_mouse(board, speech)
    face = play(board, turn_up, end_turn)
    if face is None:
        return
    def told_end(said):
        ended = [i for i, p in enumerate(said) if "Конец игры" in p]
        return ended and re.search(r"Очки: \d+", " ".join(said[ended[0]:]))

    said = speech.wait(told_end, 15)
    check(told_end(said), "the end of the mouse game was told as %r" % said)
    taken = "Пара снята: " + face
    ended = min((i for i, p in enumerate(said) if "Конец игры" in p), default=-1)
    check(taken in said and said.index(taken) < ended,
          "the last pair (%r) was not told before the end message: %r" % (face, said))
    said = speech.after(["Return"], lambda s: "Очки dialog" in " ".join(s), settle=1.0)
    check("Noname" in said or "Noname selected" in said,
          "the record's name box was read as %r" % said)
    speech.after(["Return"], lambda s: any("Лучшие игроки" in p for p in s), settle=0.5)
    speech.after(["Return"], lambda s: bool(s), settle=0.5)
    wait_until(lambda: not windows(game.pid, "^Лучшие игроки$"), 10)
    print("mouse game: end message and record told", flush=True)


def information_escape(game, speech, main_window):
    """The information window closes on Escape and the main window has the keyboard again."""
    subprocess.run(["xdotool", "windowactivate", "--sync", main_window], check=False,
                   env=TOOL_ENVIRONMENT)
    time.sleep(0.5)
    if not check(open_options(speech), "the Опции menu could not be reached"):
        return
    said = speech.after(["Right"], lambda s: "Справка" in s)
    for _ in range(3):
        if said and said[-1] == "О программе":
            break
        said = speech.after(["Down"], lambda s: bool(s), settle=0.1)
    speech.after(["Return"], lambda s: "ЗАКРЫТЬ push button" in s)
    check(wait_until(lambda: windows(game.pid, "^Информация$"), 10), "no information window")
    said = speech.after(["Escape"], lambda s: any("Игровое поле" in p or "Zorvik" in p
                                                  for p in s), settle=0.5)
    check(wait_until(lambda: not windows(game.pid, "^Информация$"), 5),
          "Escape did not close the information window (Orca said %r)" % said)
    check(any("Zorvik" in p or "Игровое поле" in p for p in said),
          "after Escape the focus went to %r" % said)
    print("information window: closed by Escape", flush=True)


def main():
    zorvik, work = sys.argv[1], sys.argv[2]
    speech = Speech(os.path.join(work, "orca.log"))
    game = start_game(zorvik, work)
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
        board = Board(table)
        speech.wait(lambda said: "Игровое поле panel" in said, 10)
        time.sleep(1)
        for scenario in (lambda: two_players(game, speech, board),
                         lambda: mouse_game(game, speech, board, main_window[0]),
                         lambda: information_escape(game, speech, main_window[0])):
            scenario()
        close_with_alt_f4(game, main_window[0])
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


if __name__ == "__main__":
    main()
    report()

"""A blind player's whole game through Orca: the real screen reader with its
default settings, on the desktop orca_session.py starts. Every key goes
through the X server, and each step checks what Orca said for it, in order,
waiting for the utterance that ends the step: the cell each cursor key
reaches and nothing else (never a whole row), every move read out with the
computer's answer and whose turn it is, a refused move told apart, the
outcome with the last moves before the outcome box, the board told once
when the focus comes back to it, and in the settings dialog each field with
its label and what it holds, and a list's new item when an arrow key
changes it, and the board once more after the menu. Prints the transcript: each key, and what
Orca said for it.

Arguments: the private work folder, then the command that starts the game."""

import re
import sys

from orca_session import Failure, Session

BOARD = 15
CENTRE = (7, 7)  # column, row
# Corners and edges far apart: the person never builds a line and the
# computer, left to build its own, wins.
TARGETS = [(0, 0), (14, 0), (0, 14), (14, 14), (5, 0), (0, 5), (14, 5), (5, 14)]
# What Orca says of a key itself, before what the key does (its default key
# echo names these keys, not the arrows, Home or End).
KEY_ECHO = {"space": "space", "Return": "return", "Prior": "page up", "Next": "page down",
            "Tab": "tab", "Escape": "escape"}


def place(column, row):
    return f"{row + 1}. sor, {column + 1}. oszlop"


def cell_name(content, cell):
    return f"{content}, {place(*cell)}"


def keys_along(at, to, to_first, to_last, back, forward):
    """The keys that take one coordinate of the cursor from at to to, each
    with the coordinate it reaches: the key to an edge for an edge, one arrow
    a cell otherwise."""
    if to == at:
        return []
    if to in (0, BOARD - 1):
        return [(to_first if to == 0 else to_last, to)]
    step = 1 if to > at else -1
    return [(forward if step > 0 else back, c) for c in range(at + step, to + step, step)]


class Game:
    def __init__(self, session):
        self.session = session
        self.taken = set()
        self.at = CENTRE

    def say(self, key, said):
        print(f"  {key:<8} → " + " | ".join(said), flush=True)

    def press(self, key, last, what):
        """Presses a key and answers what Orca said for it, up to and
        including the utterance last matches."""
        self.session.press(key)
        said = [line.strip() for line in self.session.wait_utterance(last, what)]
        self.say(key, said)
        return said

    def expect(self, said, expected, what):
        echo = KEY_ECHO.get(what.split()[0])
        heard = [line for line in said if line != echo]
        if heard != expected:
            raise Failure(f"{what}: Orca said {said}, expected {expected}")

    def step(self, key, cell):
        """One cursor key: Orca says the cell reached, and only it."""
        content = "X" if cell in self.taken_by("X") else "O" if cell in self.taken_by("O") else "üres"
        name = cell_name(content, cell) + "."
        said = self.press(key, lambda line: line.strip() == name, f"'{name}' after {key}")
        self.expect(said, [name], key)
        self.at = cell

    def taken_by(self, side):
        return {cell for cell, by in self.taken if by == side}

    def walk(self, to):
        column, row = self.at
        for key, reached in keys_along(column, to[0], "Home", "End", "Left", "Right"):
            self.step(key, (reached, row))
        for key, reached in keys_along(row, to[1], "Prior", "Next", "Up", "Down"):
            self.step(key, (to[0], reached))

    def play(self):
        """Space on the cursor's cell: Orca reads out the move, the
        computer's answer and the turn, or the outcome. Answers the
        outcome's words, or None while the game goes on."""
        said = self.press("space", lambda line: line.startswith("notification "), "the move read out")
        mine = cell_name("X", self.at)
        found = re.fullmatch(
            re.escape(f"notification {mine}. A számítógép lépett: O, ") +
            r"(\d+)\. sor, (\d+)\. oszlop\. (Ön következik\.|A játszma véget ért: (.*)\.)", said[-1])
        if not found or [line for line in said[:-1] if line != "space"]:
            raise Failure(f"the move on {mine} was read out as {said}")
        answer = (int(found.group(2)) - 1, int(found.group(1)) - 1)
        self.taken |= {(self.at, "X"), (answer, "O")}
        return found.group(4)

    def open_game_menu(self):
        """Alt+J at a person's pace: Alt held until Orca has echoed it, then
        J. (Sent at once, as xdotool sends a chord, the menu opened and was
        closed again in most runs, as the window was activated anew.)"""
        self.session.hold("alt")
        said = self.session.wait_utterance(lambda line: line.strip() == "left alt", "Alt's echo")
        self.session.press("j")
        self.session.release("alt")
        said = [line.strip() for line in said + self.session.wait_utterance(
            lambda line: line.strip() == "Uj.", "the game menu's first item")]
        self.say("Alt+J", said)
        if said != ["left alt", "Uj."]:
            raise Failure(f"Alt+J: Orca said {said}")

    def refuse(self, expected):
        said = self.press("space", lambda line: line.startswith("notification "), "a refusal")
        self.expect(said, [f"notification {expected}"], "space refused")


def main():
    work, command = sys.argv[1], sys.argv[2:]
    session = Session(work)
    try:
        session.start_desktop()
        session.new_utterances()
        session.start_game(command)
        # The window appears: the board is told once, then the cursor's cell.
        centre = cell_name("üres", CENTRE) + "."
        said = [line.strip() for line in session.wait_utterance(lambda line: line.strip() == centre,
                                                                "the centre cell at the start")]
        print("window appears → " + " | ".join(said), flush=True)
        if said != ["Vornu frame.", "Játéktábla canvas.", centre]:
            raise Failure(f"at the start Orca said {said}")

        game = Game(session)
        # Each arrow once, round the centre: one cell each, also to another
        # row, where Orca's default for a table is to read the whole row.
        print("round the centre", flush=True)
        for key, cell in (("Right", (8, 7)), ("Down", (8, 8)), ("Left", (7, 8)), ("Up", (7, 7))):
            game.step(key, cell)
        outcome = None
        for turn in range(1, 9):
            target = next(t for t in TARGETS if t not in {cell for cell, _ in game.taken})
            print(f"move {turn}: to {place(*target)}", flush=True)
            game.walk(target)
            outcome = game.play()
            if turn == 1:
                # The cell just played is taken: the same key is refused,
                # and said so.
                game.refuse(f"Foglalt: {cell_name('X', target)}.")
            if outcome:
                break
        if outcome != "A Kör nyert":
            raise Failure(f"eight moves and the outcome is {outcome!r}")

        # The outcome box, read after the moves; Enter closes it and the
        # focus comes back to the board: the board once, then the cell.
        said = [line.strip() for line in session.wait_utterance(
            lambda line: line.strip() == "OK push button.", "the outcome box")]
        print("outcome box → " + " | ".join(said), flush=True)
        if said != ["alert Vornu.", "A Kör nyert.", "OK push button."]:
            raise Failure(f"the outcome box was read as {said}")
        cell = cell_name("X", game.at) + "."
        said = game.press("Return", lambda line: line.strip() == cell, "the board again")
        game.expect(said, ["Vornu frame.", "Játéktábla canvas.", cell], "Return on the box")
        game.refuse("A játszma véget ért: A Kör nyert.")

        # The settings dialog: each field with its label and what it holds,
        # and a list's new item when an arrow key changes it; then Escape,
        # and the board once with the cell.
        print("settings", flush=True)
        game.open_game_menu()
        said = game.press("Right", lambda line: line.startswith("Beállítás"), "the settings item")
        game.expect(said, ["Beállítás dot dot dot"], "Right in the menu")
        said = game.press("Return", lambda line: line.strip() == "OK push button.", "the dialog")
        game.expect(said, ["Beállítások dialog.", "OK push button."], "Return on the item")
        said = game.press("Tab", lambda line: line.strip() == "Mégsem push button.", "Mégsem")
        game.expect(said, ["Mégsem push button."], "Tab to Mégsem")
        # Tab selects the box's text, and Orca says so.
        said = game.press("Tab", lambda line: line.strip() == "15 selected.", "the size box")
        game.expect(said, ["15", "selected", "Pálya mérete: text.", "15 selected."], "Tab to the size box")
        said = game.press("Tab", lambda line: line.strip() == "X.", "the starting side")
        game.expect(said, ["Text unselected.", "Kezdõ játékos: combo box.", "X."], "Tab to the list")
        said = game.press("Up", lambda line: line.startswith("notification "), "the list changed")
        game.expect(said, ["Beállítások dialog", "notification O."], "Up on the list")
        said = game.press("Tab", lambda line: line.strip() == "O.", "the computer's side")
        game.expect(said, ["Számítógép:  combo box.", "O."], "Tab to the second list")
        cell = cell_name("X", game.at) + "."
        said = game.press("Escape", lambda line: line.strip() == cell, "the board after the dialog")
        game.expect(said, ["Vornu frame.", "Játéktábla canvas.", cell], "Escape on the dialog")

        # Out of the menu: the menu bar's item, then the board once and the cell.
        print("menu", flush=True)
        game.open_game_menu()
        said = game.press("Escape", lambda line: line.strip() == "Játszma.", "the menu bar")
        game.expect(said, ["Játszma."], "Escape in the menu")
        said = game.press("Escape", lambda line: line.strip() == cell, "the board after the menu")
        game.expect(said, ["Játéktábla canvas.", cell], "Escape on the menu bar")
        print("passed", flush=True)
    finally:
        session.stop()


try:
    main()
except Failure as failure:
    print(f"FAILED: {failure}", flush=True)
    sys.exit(1)

"""A blind player's whole game through Orca: the real screen reader with its
default settings, on the desktop orca_session.py starts. Every key goes
through the X server, and each step checks what Orca said for it, in order,
waiting for the utterance that ends the step: the cell each cursor key
reaches and nothing else (never a whole row), every move read out with the
computer's answer and whose turn it is, a refused move told apart, the
outcome with the last moves and the outcome box, the board told once
when the focus comes back to it, and in the settings dialog each field with
its label and what it holds, and a list's new item when an arrow key
changes it, and the board once more after the menu. Prints the
transcript: each key, and what Orca said for it.

Arguments: the private work folder, then the command that starts the game."""

import re
import sys

from orca import orca_platform

from orca_session import Failure, Session

ORCA = int(orca_platform.version.split(".")[0])
# The requirements are the same for both of Orca's generations; what is
# expected differs only in Orca's own words and ways. Orca 43 (Debian 12)
# reads out a message as the notification the game shows, role first;
# Orca 48 (Debian 13) reads the game's announcement as it is. Orca 48 says
# a window's name and role without a full stop (the frame, when the focus
# comes back to it, without its role), the outcome box's text without a
# full stop and a button without "push", and reads the board's description
# after its name when the board gets the focus. It handles the outcome
# box's focus before an announcement that came just before it, so that the
# last moves may be heard after the box, and the box's reading may be cut
# short by what comes after it (the key's echo, the announcement): of the
# box, its button at least is read. It also echoes a key once it has
# handled it, which can cut short the name of the window the key brought.
NOTICE = "notification " if ORCA < 48 else ""


def window(said):
    """A window's name and role as Orca says them: Orca 48 with no full stop."""
    return said + "." if ORCA < 48 else said


FRAME = window("Vornu frame")
# Orca 48 names the frame the focus comes back to with or without its role.
FRAMES_AGAIN = ["Vornu frame."] if ORCA < 48 else ["Vornu", "Vornu frame"]
BUTTON = "push button" if ORCA < 48 else "button"
# Orca 43 speaks the menu item's three dots, Orca 48 leaves them to the voice.
SETTINGS_ITEM = "Beállítás dot dot dot" if ORCA < 48 else "Beállítás..."
# The settings dialog's fields after Tab, and the list after Up: Orca 43
# reads the size box's number as it is selected, tells the selection gone
# when the focus leaves the box, and reads a list's item as its value after
# its label and role (the game tells a change of it as a notification);
# Orca 48 reads a list's item as its name, after the label, and again as
# its value, also when it changes.
if ORCA < 48:
    SIZE_BOX = ["15", "selected", "Pálya mérete: text.", "15 selected."]
    STARTING_LIST = ["Text unselected.", "Kezdõ játékos: combo box.", "X."]
    STARTING_LIST_UP = ["Beállítások dialog", "notification O."]
    COMPUTER_LIST = ["Számítógép:  combo box.", "O."]
else:
    SIZE_BOX = ["Pálya mérete: text.", "15 selected."]
    STARTING_LIST = ["Kezdõ játékos: X combo box X."]
    STARTING_LIST_UP = ["Kezdõ játékos: O combo box O."]
    COMPUTER_LIST = ["Számítógép:  O combo box O."]
OUTCOME_BOX = ["alert Vornu.", "A Kör nyert." if ORCA < 48 else "A Kör nyert", f"OK {BUTTON}."]
READS_BOARD_DESCRIPTION = ORCA >= 48
GAME = " Öt egy sorban nyer. Ön: X, számítógép: O. Tábla: 15 × 15 mező."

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
        # What the board's description says of the game: the computer's
        # last answer, and whose turn it is or how the game ended.
        self.news = "Ön következik."

    def say(self, key, said):
        print(f"  {key:<8} → " + " | ".join(said), flush=True)

    def press(self, key, last, what):
        """Presses a key and answers what Orca said for it, up to and
        including the utterance last matches."""
        self.session.press(key)
        said = [line.strip() for line in self.session.wait_utterance(last, what)]
        self.say(key, said)
        return said

    def expect(self, said, expected, what, window=False):
        """What Orca said for a key, but for the key's echo, must be what is
        expected: one list, or any of several. Where the key brings a window
        (its name expected first), Orca 48 echoes the key once it has
        handled it, which can be after the window was announced, and then
        cuts the window's name short."""
        echo = KEY_ECHO.get(what.split()[0])
        heard = [line for line in said if line != echo]
        choices = expected if isinstance(expected[0], list) else [expected]
        if ORCA >= 48 and window and echo in said:
            choices = choices + [choice[1:] for choice in choices]
        if heard not in choices:
            raise Failure(f"{what}: Orca said {said}, expected {' or '.join(map(str, choices))}")

    def board_again(self):
        """What Orca says when the focus comes back to the board from a window
        above it."""
        return [self.board(frame) for frame in FRAMES_AGAIN]

    def step(self, key, cell):
        """One cursor key: Orca says the cell reached, and only it."""
        name = cell_name(self.cell(cell), cell) + "."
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
        outcome's words, or None while the game goes on, and what was read
        of the outcome box before the moves."""
        mine = cell_name("X", self.at)
        said = self.press("space", lambda line: line.startswith(f"{NOTICE}{mine}. "), "the move read out")
        found = re.fullmatch(
            re.escape(f"{NOTICE}{mine}. A számítógép lépett: O, ") +
            r"((\d+)\. sor, (\d+)\. oszlop)\. (Ön következik\.|A játszma véget ért: (.*)\.)", said[-1])
        before = [line for line in said[:-1] if line != "space"]
        if not found or (before and (ORCA < 48 or found.group(5) is None)):
            raise Failure(f"the move on {mine} was read out as {said}")
        answer = (int(found.group(3)) - 1, int(found.group(2)) - 1)
        self.taken |= {(self.at, "X"), (answer, "O")}
        self.news = f"A számítógép lépett: {found.group(1)}. {found.group(4)}"
        return found.group(5), before

    def board(self, *before):
        """What Orca says when the focus comes to the board: what comes
        before it (the window), the board once, and the cursor's cell."""
        description = [self.news + GAME] if READS_BOARD_DESCRIPTION else []
        return [*before, "Játéktábla canvas.", *description, cell_name(self.cell(self.at), self.at) + "."]

    def cell(self, at):
        return "X" if at in self.taken_by("X") else "O" if at in self.taken_by("O") else "üres"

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
        if ORCA < 48:
            expected = ["left alt", "Uj."]
        else:
            # Orca 48 echoes J as a character, which the transcript module
            # writes as no text of its own (stray bytes, on up to a few
            # lines), and names the menu bar's item.
            echo = said[1:-2] if len(said) - 3 in range(4) else ["j"]
            expected = ["left alt", *echo, "Játszma.", "Uj."]
        if said != expected:
            raise Failure(f"Alt+J: Orca said {said}, expected {expected}")

    def refuse(self, expected):
        said = self.press("space", lambda line: line == NOTICE + expected, "a refusal")
        self.expect(said, [NOTICE + expected], "space refused")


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
        game = Game(session)
        if said != game.board(FRAME):
            raise Failure(f"at the start Orca said {said}, expected {game.board(FRAME)}")

        # Each arrow once, round the centre: one cell each, also to another
        # row, where Orca's default for a table is to read the whole row.
        print("round the centre", flush=True)
        for key, cell in (("Right", (8, 7)), ("Down", (8, 8)), ("Left", (7, 8)), ("Up", (7, 7))):
            game.step(key, cell)
        outcome, box = None, []
        for turn in range(1, 9):
            target = next(t for t in TARGETS if t not in {cell for cell, _ in game.taken})
            print(f"move {turn}: to {place(*target)}", flush=True)
            game.walk(target)
            outcome, box = game.play()
            if turn == 1:
                # The cell just played is taken: the same key is refused,
                # and said so.
                game.refuse(f"Foglalt: {cell_name('X', target)}.")
            if outcome:
                break
        if outcome != "A Kör nyert":
            raise Failure(f"eight moves and the outcome is {outcome!r}")

        # The outcome box, read once, after the moves or (Orca 48) before
        # them; Enter closes it and the focus comes back to the board: the
        # board once, then the cell.
        if OUTCOME_BOX[-1] not in box:
            said = [line.strip() for line in session.wait_utterance(
                lambda line: line.strip() == OUTCOME_BOX[-1], "the outcome box")]
            print("outcome box → " + " | ".join(said), flush=True)
            box += said
        # What Orca 48 leaves of it: its lines in order, the button last.
        rest = iter(OUTCOME_BOX)
        cut = box[-1:] == OUTCOME_BOX[-1:] and all(line in rest for line in box)
        if not (box == OUTCOME_BOX or (ORCA >= 48 and cut)):
            raise Failure(f"the outcome box was read as {box}, expected {OUTCOME_BOX}")
        cell = cell_name("X", game.at) + "."
        said = game.press("Return", lambda line: line.strip() == cell, "the board again")
        game.expect(said, game.board_again(), "Return on the box", window=True)
        game.refuse("A játszma véget ért: A Kör nyert.")

        # The settings dialog: each field with its label and what it holds,
        # and a list's new item when an arrow key changes it; then Escape,
        # and the board once with the cell.
        print("settings", flush=True)
        game.open_game_menu()
        said = game.press("Right", lambda line: line.startswith("Beállítás"), "the settings item")
        game.expect(said, [SETTINGS_ITEM], "Right in the menu")
        said = game.press("Return", lambda line: line.strip() == f"OK {BUTTON}.", "the dialog")
        dialog = window("Beállítások dialog")
        opened = [dialog, f"OK {BUTTON}."]
        # The focus comes back to the board as the menu closes, before the
        # dialog takes it: Orca 48 may take up the board's focus before the
        # dialog's, after the dialog's window, and read the board in between.
        between = [board[:length] for board in game.board_again() for length in (3, 4)]
        bounced = [start + b + opened for b in between for start in ([], [dialog])]
        game.expect(said, [opened] + (bounced if ORCA >= 48 else []), "Return on the item",
                    window=True)
        said = game.press("Tab", lambda line: line.strip() == f"Mégsem {BUTTON}.", "Mégsem")
        game.expect(said, [f"Mégsem {BUTTON}."], "Tab to Mégsem")
        # Tab selects the box's text, and Orca says so.
        said = game.press("Tab", lambda line: line.strip() == "15 selected.", "the size box")
        game.expect(said, SIZE_BOX, "Tab to the size box")
        said = game.press("Tab", lambda line: line.strip() == STARTING_LIST[-1], "the starting side")
        game.expect(said, STARTING_LIST, "Tab to the list")
        said = game.press("Up", lambda line: line.strip() == STARTING_LIST_UP[-1], "the list changed")
        game.expect(said, STARTING_LIST_UP, "Up on the list")
        said = game.press("Tab", lambda line: line.strip() == COMPUTER_LIST[-1], "the computer's side")
        game.expect(said, COMPUTER_LIST, "Tab to the second list")
        cell = cell_name("X", game.at) + "."
        said = game.press("Escape", lambda line: line.strip() == cell, "the board after the dialog")
        game.expect(said, game.board_again(), "Escape on the dialog", window=True)

        # Out of the menu: the menu bar's item, then the board once and the cell.
        print("menu", flush=True)
        game.open_game_menu()
        said = game.press("Escape", lambda line: line.strip() == "Játszma.", "the menu bar")
        game.expect(said, ["Játszma."], "Escape in the menu")
        said = game.press("Escape", lambda line: line.strip() == cell, "the board after the menu")
        game.expect(said, game.board(), "Escape on the menu bar")
        print("passed", flush=True)
    finally:
        session.stop()


try:
    main()
except Failure as failure:
    print(f"FAILED: {failure}", flush=True)
    sys.exit(1)

"""A blind player's whole game through Orca: the real screen reader with its
default settings, on the desktop orca_session.py starts. Every key goes
through the X server, and each step checks what Orca said for it, in order,
waiting for the utterance that ends the step, and what it showed on the
braille display: the cell each cursor key reaches and nothing else (never a
whole row), a key that cannot move the cursor at each edge and corner told
as such, every move read out and shown with the computer's answer and
whose turn it is, a refused move told apart, the outcome with where the
five lie, the last moves and the outcome box, the board told once when
the focus comes back to it, a new game told as the board gets the focus
back, in the settings dialog each field with its label and what it holds,
a list's new item when an arrow key changes it, a new size told with the
new game, the About box read once, and the board once more after the
menu. Prints the transcript: each key, and what Orca said for it.

Arguments: the private work folder, then the command that starts the game."""

import re
import sys

from orca import orca_platform

from orca_session import Failure, Session

ORCA = int(orca_platform.version.split(".")[0])
# The requirements are the same for both of Orca's generations; what is
# expected differs only in Orca's own words and ways. Orca 43 (Debian 12)
# reads out a message as the notification the game shows: its role, then
# the line it holds; Orca 48 (Debian 13) reads the game's announcement as
# it is. Orca 48 says a window's name and role without a full stop (the
# frame, when the focus comes back to it, without its role), the outcome
# box's text without a full stop and a button without "push", and reads
# the board's description after its name when the board gets the focus. It
# handles the outcome box's focus before an announcement that came just
# before it, so that the last moves may be heard after the box, and the
# box's reading may be cut short by what comes after it (the key's echo,
# the announcement): of the box, its button at least is read. It also
# echoes a key once it has handled it, which can cut short the name of the
# window the key brought.
NOTICE = ["notification."] if ORCA < 48 else []


def message(text):
    """What Orca says of a message of the game's."""
    return [*NOTICE, text]


def window(said):
    """A window's name and role as Orca says them: Orca 48 with no full stop."""
    return said + "." if ORCA < 48 else said


FRAME = window("Vornu frame")
# Orca 48 names the frame the focus comes back to with or without its role.
FRAMES_AGAIN = ["Vornu frame."] if ORCA < 48 else ["Vornu", "Vornu frame"]
BUTTON = "push button" if ORCA < 48 else "button"
# Orca 43 speaks the menu item's three dots, Orca 48 leaves them to the voice.
SETTINGS_ITEM = "Beállítás dot dot dot" if ORCA < 48 else "Beállítás..."
# The settings dialog's fields after Tab, and the list after Up. Both read
# the size box once, its label first. Orca 43 tells the selection gone when
# the focus leaves the box, and reads a list's item as its value after its
# label and role (the game tells a change of it as a notification); Orca 48
# reads a list's item after its label and role, and a new item by itself.
SIZE_BOX = ["Pálya mérete: text.", "15 selected."]
if ORCA < 48:
    STARTING_LIST = ["Text unselected.", "Kezdõ játékos: combo box.", "X."]
    STARTING_LIST_UP = ["Beállítások dialog", *message("O.")]
    COMPUTER_LIST = ["Számítógép:  combo box.", "O."]
else:
    STARTING_LIST = ["Kezdõ játékos: combo box X."]
    STARTING_LIST_UP = ["O."]
    COMPUTER_LIST = ["Számítógép:  combo box O."]
OUTCOME_BOX = ["alert Vornu.", "A Kör nyert." if ORCA < 48 else "A Kör nyert", f"OK {BUTTON}."]
READS_BOARD_DESCRIPTION = ORCA >= 48
# Orca 43 finds no table around a cell of the board, whose role is a
# canvas's, and so shows nothing of a cell on the braille line (a table's
# role would have it read out a whole row at each step to another row);
# Orca 48 shows the cell.
BRAILLES_CELL = ORCA >= 48
# The About box as it opens, once: its name and role with its texts, and its
# button (patterns: the version is the build's).
ABOUT_TEXTS = r"Vornu Version \d+\.\d+ Get five in a row to win"
if ORCA < 48:
    ABOUT_BOX = [rf"About Vornu dialog {ABOUT_TEXTS}\.", r"OK push button\."]
else:
    ABOUT_BOX = [rf"About Vornu dialog {ABOUT_TEXTS}", r"OK button\."]
# Orca 43 speaks the menu item's three dots, Orca 48 leaves them to the voice.
ABOUT_ITEM = "About Vornu dot dot dot" if ORCA < 48 else "About Vornu..."


def game_words(size):
    return f"Öt egy sorban nyer. Ön: X, számítógép: O. Tábla: {size} × {size} mező."


def new_game(size):
    """The news of a new game, told as the board gets the focus back."""
    return f"Új játszma. Ön: X, számítógép: O. Tábla: {size} × {size} mező."


# The end of a won game: the winner, then the first and last cell of the five.
FIVE = re.compile(r"(Az X nyert|A Kör nyert)\. Öt egy sorban: (\d+)\. sor, (\d+)\. oszlop – "
                  r"(\d+)\. sor, (\d+)\. oszlop\.")

# Corners and edges far apart: the person never builds a line and the
# computer, left to build its own, wins.
TARGETS = [(0, 0), (14, 0), (0, 14), (14, 14), (5, 0), (0, 5), (14, 5), (5, 14)]
# The walk into every corner from the centre of a 15 × 15 board, and each
# key there that cannot move the cursor further: the cell each key leads
# to, and whether it moves.
EDGE_WALK = [("Home", (0, 7), True), ("Home", (0, 7), False), ("Left", (0, 7), False),
             ("Prior", (0, 0), True), ("Prior", (0, 0), False), ("Up", (0, 0), False),
             ("Left", (0, 0), False), ("End", (14, 0), True), ("End", (14, 0), False),
             ("Right", (14, 0), False), ("Up", (14, 0), False), ("Next", (14, 14), True),
             ("Next", (14, 14), False), ("Down", (14, 14), False), ("Right", (14, 14), False),
             ("Home", (0, 14), True), ("Home", (0, 14), False), ("Down", (0, 14), False),
             ("Left", (0, 14), False)]
# What Orca says of a key itself, before what the key does (its default key
# echo names these keys, not the arrows, Home or End).
KEY_ECHO = {"space": "space", "Return": "return", "Prior": "page up", "Next": "page down",
            "Tab": "tab", "Escape": "escape"}


def place(column, row):
    return f"{row + 1}. sor, {column + 1}. oszlop"


def cell_name(content, cell):
    return f"{content}, {place(*cell)}"


def edge(name):
    """What a key that cannot move the cursor says: the edge, then the cell."""
    return f"Tábla széle: {name}."


def keys_along(at, to, to_first, to_last, back, forward, size):
    """The keys that take one coordinate of the cursor from at to to, each
    with the coordinate it reaches: the key to an edge for an edge, one arrow
    a cell otherwise."""
    if to == at:
        return []
    if to in (0, size - 1):
        return [(to_first if to == 0 else to_last, to)]
    step = 1 if to > at else -1
    return [(forward if step > 0 else back, c) for c in range(at + step, to + step, step)]


def edit_talk(line):
    """What Orca says of an edit in a text box: the selection gone, the
    character typed (Orca 48 echoes it as a character, which the transcript
    module writes as stray bytes, on one or more lines)."""
    return line in ("Text unselected.", "Selection deleted.", "5") or "\ufffd" in line or \
        len(line) <= 1


def five_cells(first, last):
    """The cells from first to last, a line of five or more along a row, a
    column or a diagonal, and the cell before it and the cell after it;
    None for any two cells that are not the ends of one."""
    dx, dy = last[0] - first[0], last[1] - first[1]
    length = max(abs(dx), abs(dy)) + 1
    if length < 5 or (dx and dy and abs(dx) != abs(dy)):
        return None
    step = ((dx > 0) - (dx < 0), (dy > 0) - (dy < 0))
    beyond = {(first[0] - step[0], first[1] - step[1]), (last[0] + step[0], last[1] + step[1])}
    return {(first[0] + i * step[0], first[1] + i * step[1]) for i in range(length)}, beyond


class Game:
    def __init__(self, session):
        self.session = session
        self.size = 15
        self.news = "Ön következik."
        self.new_board(15)

    def new_board(self, size):
        # What the board's description said before: Orca 48 may read it
        # from what it holds of the board (see dialog_opened).
        self.old_description = f"{self.news} {game_words(self.size)}"
        self.size = size
        self.taken = set()
        self.at = (size // 2, size // 2)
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

    def expect_lines(self, said, choices, what, window=False):
        """As expect, for lines that must each match a pattern: one list of
        patterns, or any of several."""
        echo = KEY_ECHO.get(what.split()[0])
        heard = [line for line in said if line != echo]
        choices = choices if isinstance(choices[0], list) else [choices]
        if ORCA >= 48 and window and echo in said:
            choices = choices + [choice[1:] for choice in choices]
        if not any(len(heard) == len(choice) and all(
                re.fullmatch(pattern, line) for pattern, line in zip(choice, heard))
                for choice in choices):
            raise Failure(f"{what}: Orca said {said}, expected lines matching "
                          f"{' or '.join(map(str, choices))}")

    def shown(self, text, since, what):
        """Orca has shown the text on the braille display since the step
        began, as a line of its own or within one."""
        line = self.session.wait_braille(lambda line: text in line, since, what)
        print(f"           braille: '{line}'", flush=True)

    def board_again(self):
        """What Orca says when the focus comes back to the board from a window
        above it."""
        return [self.board(frame) for frame in FRAMES_AGAIN]

    def board_again_held(self):
        """The same, or, on Orca 48, with the board's description as Orca 48
        held it before the last new game: its cache of the board, read as the
        focus comes back, when the board itself was told only by its cell
        after the new game."""
        boards = self.board_again()
        if ORCA < 48:
            return boards
        return boards + [[self.old_description if line == boards[0][2] else line for line in board]
                         for board in boards]

    def step(self, key, cell, moves=True):
        """One cursor key: Orca says the cell reached, and only it; a key that
        cannot move the cursor, the edge and the cell it stays on. The
        braille line shows the same."""
        name = cell_name(self.cell(cell), cell)
        heard = name + "." if moves else edge(name)
        since = len(self.session.braille_lines())
        said = self.press(key, lambda line: line.strip() == heard, f"'{heard}' after {key}")
        self.expect(said, [heard] if moves else message(heard), key)
        if BRAILLES_CELL or not moves:
            self.shown(name if moves else heard, since, f"{heard} after {key}")
        self.at = cell

    def taken_by(self, side):
        return {cell for cell, by in self.taken if by == side}

    def walk(self, to):
        column, row = self.at
        for key, reached in keys_along(column, to[0], "Home", "End", "Left", "Right", self.size):
            self.step(key, (reached, row))
        for key, reached in keys_along(row, to[1], "Prior", "Next", "Up", "Down", self.size):
            self.step(key, (to[0], reached))

    def play(self):
        """Space on the cursor's cell: Orca reads out and shows the move, the
        computer's answer and the turn, or the outcome with where the five
        lie. Answers the outcome's words, or None while the game goes on,
        and what was read of the outcome box before the moves."""
        mine = cell_name("X", self.at)
        since = len(self.session.braille_lines())
        said = self.press("space", lambda line: line.startswith(f"{mine}. "), "the move read out")
        found = re.fullmatch(
            re.escape(f"{mine}. A számítógép lépett: O, ") +
            r"((\d+)\. sor, (\d+)\. oszlop)\. (Ön következik\.|A játszma véget ért: (.*))", said[-1])
        before = [line for line in said[:-1] if line != "space"]
        if before[len(before) - len(NOTICE):] == NOTICE:
            before = before[:len(before) - len(NOTICE)]
        elif NOTICE:
            found = None
        if not found or (before and (ORCA < 48 or found.group(5) is None)):
            raise Failure(f"the move on {mine} was read out as {said}")
        self.shown(said[-1], since, f"the move on {mine}")
        answer = (int(found.group(3)) - 1, int(found.group(2)) - 1)
        self.taken |= {(self.at, "X"), (answer, "O")}
        self.news = f"A számítógép lépett: {found.group(1)}. {found.group(4)}"
        if found.group(5) is not None:
            self.check_five(found.group(5), answer)
        return found.group(5), before

    def check_five(self, outcome, answer):
        """The outcome names the winner and the two ends of a five of the
        winner's that holds the winning move."""
        five = FIVE.fullmatch(outcome)
        ends = five and [(int(five.group(c)) - 1, int(five.group(r)) - 1)
                         for r, c in ((2, 3), (4, 5))]
        line = ends and five_cells(*ends)
        # The whole run, however long: its ends go no further.
        cells, beyond = line or (None, None)
        if not cells or answer not in cells or not cells <= self.taken_by("O") or \
                beyond & self.taken_by("O"):
            raise Failure(f"the outcome '{outcome}' names no five of O's through {answer}")

    def board(self, *before):
        """What Orca says when the focus comes to the board: what comes
        before it (the window), the board once, and the cursor's cell."""
        description = [f"{self.news} {game_words(self.size)}"] if READS_BOARD_DESCRIPTION else []
        return [*before, "Játéktábla canvas.", *description, cell_name(self.cell(self.at), self.at) + "."]

    def cell(self, at):
        return "X" if at in self.taken_by("X") else "O" if at in self.taken_by("O") else "üres"

    def open_menu(self, letter, title, first):
        """Alt and a menu's letter at a person's pace: Alt held until Orca has
        echoed it, then the letter. (Sent at once, as xdotool sends a chord,
        the menu opened and was closed again in most runs, as the window was
        activated anew.)"""
        self.session.hold("alt")
        said = self.session.wait_utterance(lambda line: line.strip() == "left alt", "Alt's echo")
        self.session.press(letter)
        self.session.release("alt")
        said = [line.strip() for line in said + self.session.wait_utterance(
            lambda line: line.strip() == first, f"the first item of {title}")]
        self.say(f"Alt+{letter.upper()}", said)
        if ORCA < 48:
            expected = ["left alt", first]
        else:
            # Orca 48 echoes the letter as a character, which the transcript
            # module writes as no text of its own (stray bytes, on up to a
            # few lines), and names the menu bar's item.
            # The menu bar's item may be left out when it was the last menu
            # bar item named.
            named = said[-2:-1] == [f"{title}."]
            echo = said[1:len(said) - 1 - named]
            expected = ["left alt", *echo, *([f"{title}."] if named else []), first]
            if len(echo) > 3:
                expected = None
        if said != expected:
            raise Failure(f"Alt+{letter.upper()}: Orca said {said}, expected {expected}")

    def open_game_menu(self):
        self.open_menu("j", "Játszma", "Uj.")

    def refuse(self, expected):
        since = len(self.session.braille_lines())
        said = self.press("space", lambda line: line == expected, "a refusal")
        self.expect(said, message(expected), "space refused")
        self.shown(expected, since, "the refusal")

    def open_settings(self):
        self.open_game_menu()
        said = self.press("Right", lambda line: line.strip() == SETTINGS_ITEM, "the settings item")
        # Orca 48 may name the menu bar's item before the menu's first one.
        self.expect(said, [[SETTINGS_ITEM]] + ([["Beállítás.", SETTINGS_ITEM]] if ORCA >= 48 else []),
                    "Right in the menu")
        said = self.press("Return", lambda line: line.strip() == f"OK {BUTTON}.", "the dialog")
        dialog = window("Beállítások dialog")
        self.expect(said, self.dialog_opened([dialog, f"OK {BUTTON}."]), "Return on the item",
                    window=True)
        said = self.press("Tab", lambda line: line.strip() == f"Mégsem {BUTTON}.", "Mégsem")
        self.expect(said, [f"Mégsem {BUTTON}."], "Tab to Mégsem")
        # Tab selects the box's text, and Orca says so.
        said = self.press("Tab", lambda line: line.strip() == "15 selected.", "the size box")
        self.expect(said, SIZE_BOX, "Tab to the size box")

    def dialog_opened(self, opened):
        """What Orca says as a dialog opens from the menu: the dialog once.
        The focus comes back to the board as the menu closes, before the
        dialog takes it: Orca 48 may take up the board's focus before the
        dialog's, after the dialog's window, and read the board in between
        (the dialog's window then again)."""
        if ORCA < 48:
            return [opened]
        # Read in between, the board's description may be the one Orca 48
        # held of it before a new size (its cache of the board, read as the
        # focus comes back for that moment, when the board itself was told
        # only by its cell after the new game).
        boards = self.board_again_held()
        between = [board[:length] for board in boards for length in (3, 4)]
        return [opened] + [start + b + opened for b in between for start in ([], opened[:1])]

    def new_game_told(self, key, expected, what, window=False, edited=False):
        """A key that brings the focus back to the board with a new game: the
        board as the focus comes, then the news of the new game, read out
        and shown on the braille display once. After an edit, what Orca
        says of the edit itself is left out."""
        news = new_game(self.size)
        since = len(self.session.braille_lines())
        said = self.press(key, lambda line: line.strip() == news, what)
        if edited:
            # Orca's echo of the characters typed can come as any stray
            # bytes: whatever it said before the key's own echo is of the
            # edit.
            echo = KEY_ECHO[key]
            said = [line for line in said[said.index(echo) if echo in said else 0:]
                    if not edit_talk(line)]
        self.expect(said, [board + message(news) for board in expected], what, window)
        self.shown(news, since, what)


def main():
    work, command = sys.argv[1], sys.argv[2:]
    session = Session(work)
    try:
        session.start_desktop()
        session.new_utterances()
        session.start_game(command)
        game = Game(session)
        # The window appears: the board is told once, then the cursor's cell.
        centre = cell_name("üres", game.at) + "."
        said = [line.strip() for line in session.wait_utterance(lambda line: line.strip() == centre,
                                                                "the centre cell at the start")]
        print("window appears → " + " | ".join(said), flush=True)
        if said != game.board(FRAME):
            raise Failure(f"at the start Orca said {said}, expected {game.board(FRAME)}")

        # Each arrow once, round the centre: one cell each, also to another
        # row, where Orca's default for a table is to read the whole row.
        print("round the centre", flush=True)
        for key, cell in (("Right", (8, 7)), ("Down", (8, 8)), ("Left", (7, 8)), ("Up", (7, 7))):
            game.step(key, cell)
        # Into every corner, and each key there that cannot move further.
        print("edges and corners", flush=True)
        for key, cell, moves in EDGE_WALK:
            game.step(key, cell, moves)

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
        if not outcome or not outcome.startswith("A Kör nyert."):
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
        game.refuse(f"A játszma véget ért: {outcome}")

        # A new game from the menu: the board as the focus comes back to it,
        # then the news of the new game.
        print("new game", flush=True)
        game.open_game_menu()
        game.new_board(15)
        # Orca 48 may read only the cell as the focus comes back from the
        # menu: the board it had before.
        board = [game.board()] + ([game.board()[-1:]] if ORCA >= 48 else [])
        game.new_game_told("Return", board, "Return on Uj")

        # The settings dialog: each field with its label and what it holds,
        # and a list's new item when an arrow key changes it; then Escape,
        # and the board once with the cell.
        print("settings", flush=True)
        game.open_settings()
        said = game.press("Tab", lambda line: line.strip() == STARTING_LIST[-1], "the starting side")
        game.expect(said, STARTING_LIST, "Tab to the list")
        said = game.press("Up", lambda line: line.strip() == STARTING_LIST_UP[-1], "the list changed")
        game.expect(said, STARTING_LIST_UP, "Up on the list")
        said = game.press("Tab", lambda line: line.strip() == COMPUTER_LIST[-1], "the computer's side")
        game.expect(said, COMPUTER_LIST, "Tab to the second list")
        cell = cell_name("üres", game.at) + "."
        said = game.press("Escape", lambda line: line.strip() == cell, "the board after the dialog")
        game.expect(said, game.board_again_held(), "Escape on the dialog", window=True)

        # A board of 5 × 5: the new game and its size told as the board gets
        # the focus back.
        print("a board of 5 × 5", flush=True)
        game.open_settings()
        # The box shows the number typed over its selection; what Orca says
        # of the edit is its own (the key's echo, the selection gone), and
        # is left out of what the game is judged by.
        since = len(session.braille_lines())
        session.press("5")
        game.shown("Pálya mérete: 5", since, "the size box holding 5")
        game.new_board(5)
        # Orca 48 may read only the cell as the focus comes back to the board.
        board = game.board_again() + ([game.board()[-1:]] if ORCA >= 48 else [])
        game.new_game_told("Return", board, "Return on the dialog", window=True, edited=True)

        # The About box, read once as it opens; Escape, and the board again.
        print("about", flush=True)
        game.open_menu("h", "Help", ABOUT_ITEM)
        said = game.press("Return", lambda line: re.fullmatch(ABOUT_BOX[-1], line.strip()),
                          "the About box")
        # Its texts as patterns, what comes between them as it is said.
        about = [[line if line in ABOUT_BOX else re.escape(line) for line in choice]
                 for choice in game.dialog_opened(ABOUT_BOX)]
        game.expect_lines(said, about, "Return on the item", window=True)
        cell = cell_name("üres", game.at) + "."
        said = game.press("Escape", lambda line: line.strip() == cell, "the board after About")
        game.expect(said, game.board_again(), "Escape on the About box", window=True)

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

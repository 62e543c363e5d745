"""Plays a whole game of the real program from the keyboard alone, following
it only through what AT-SPI tells a screen reader, and prints that as a
transcript. Run by screen_reader.sh, which gives it a private X server,
session bus and accessibility bus; arguments: the file for what the game
writes, and the command that starts the game.

As on a desktop, the screen reader listens before the program starts: the
program asks the registry once which events are listened to and is told of
later listeners only from then on, so a listener registered while it starts
up can be missed, and its events never sent.

Keys go through the X server with xdotool. There is no window manager, so
the script gives the keyboard focus to each window that should have it, as
a window manager would: the game's window at the start and once a modal
window has closed, the modal window while it is open."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from winning_line import winning_line

BOARD = 15
CENTRE = (7, 7)  # column, row
# Corners and edges far apart: the person never builds a line and the
# computer, left to build its own, wins.
TARGETS = [(0, 0), (14, 0), (0, 14), (14, 14), (5, 0), (0, 5), (14, 5), (5, 14)]
GAME = " Öt egy sorban nyer. Ön: X, számítógép: O. Tábla: 15 × 15 mező."
LABELS = {"Pálya mérete:": "text", "Kezdõ játékos:": "combo box", "Számítógép: ": "combo box"}
# The dialog's drop-down lists, in their order: each named by its label, the
# item it shows, and its one child, the list of its items, in their order.
ITEMS = [("list", [("list item", "O"), ("list item", "X")])]
SHOWN_LISTS = [("Kezdõ játékos:", "X", ITEMS), ("Számítógép: ", "O", ITEMS)]
# How long a wait lasts before it gives up: a bound for what never comes, wide enough for a
# machine whose every core is busy; a wait ends as soon as what it waits for is there.
WAIT = 30
# How often a menu that closes itself at once is opened again (see open_game_menu).
MENU_ATTEMPTS = 10

GAME_OUTPUT, GAME_COMMAND = sys.argv[1], sys.argv[2:]
game = None
events = []


class Failure(Exception):
    pass


def say(line):
    print(line, flush=True)


def place(column, row):
    return f"{row + 1}. sor, {column + 1}. oszlop"


def cell_name(content, column, row):
    return f"{content}, {place(column, row)}"


def record(event):
    # What the object says now, read as the event arrives. A focus is told
    # as the object's focused state: with Qt 6.8 the board's cell is told
    # focused by that alone when the board gets the focus.
    kind = event.type
    if kind.startswith("object:state-changed:focused"):
        if not event.detail1:
            return
        kind = "focus:"
    try:
        source = event.source
        events.append((kind, source.getRoleName(), source.name, source.description))
    except Exception as error:  # an object gone by now
        events.append((kind, "gone", str(error), ""))


for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
             "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(record, kind)


def holds_back_focus_news(app):
    """Whether the game holds back, while the board has the focus, the new
    name of the focused cell and the board's new description, which Qt 6.8
    hands a screen reader with the news of the change (Qt 6.4 does not)."""
    version = tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])
    return version >= (6, 8)


def start_game():
    global game
    with open(GAME_OUTPUT, "w") as output:
        game = subprocess.Popen(GAME_COMMAND, stdout=output, stderr=output)


def expect_exit():
    """Waits for the game to end after "Kilép"; it must end with code 0."""
    try:
        status = game.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise Failure(f"the game still runs {WAIT} s after \"Kilép\"")
    if status != 0:
        raise Failure(f"the game ended with code {status}")


def wait_for(found, seconds, what):
    """Lets events in until found() answers something; fails after seconds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        answer = found()
        if answer:
            return answer
        if not context.iteration(False):
            time.sleep(0.01)
    raise Failure(f"no {what} within {seconds} s")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == game.pid:
            return app
    return None


def find(root, role, name=None):
    """The first object below root with the role (and the name)."""
    if root is None:
        return None
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        if child.getRoleName() != "canvas":  # the board's children are its cells
            below = find(child, role, name)
            if below is not None:
                return below
    return None


def xdotool(*arguments, check=True):
    """Runs xdotool, bounded: an X server that stops answering fails the test."""
    try:
        return subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                              check=check, timeout=WAIT).stdout
    except subprocess.TimeoutExpired:
        raise Failure(f"xdotool {' '.join(arguments)} did not end within {WAIT} s")
    except subprocess.CalledProcessError as error:
        raise Failure(f"xdotool {' '.join(arguments)} failed: {error.stderr.strip()}")


def windows():
    return xdotool("search", "--all", "--onlyvisible", "--pid", str(game.pid), "--name", ".",
                   check=False).split()


def shown_windows():
    """Every window of the game's on the screen, popup menus included."""
    return set(xdotool("search", "--onlyvisible", "--pid", str(game.pid), check=False).split())


def open_game_menu():
    """Opens "Játszma" by its mnemonic and waits until its popup is shown with
    the focus on "Uj", so that the next key goes to the menu and not to the
    board. On a machine whose every processor is busy the popup can close
    again at once, with no key in between: the focus comes back to the board
    (most likely Qt read the focus that the popup's keyboard grab moves off
    the main window as the program's losing it, and closed its popups; it
    comes in runs while the game waits for a processor). The menu is then
    opened again, as a person would, up to MENU_ATTEMPTS times."""
    for attempt in range(MENU_ATTEMPTS):
        start = len(events)
        before = shown_windows()
        press("alt+j")

        def state():
            focus = [e[1] for e in events[start:] if e[0] == "focus:"]
            if "menu item" in focus and any(
                    role in ("canvas", "table cell") for role in focus[focus.index("menu item"):]):
                return "closed"
            if shown_windows() - before and any(
                    e[0] == "focus:" and e[2] == "Uj" for e in events[start:]):
                return "open"
            return None
        if wait_for(state, WAIT, "popup of \"Játszma\" with the focus on \"Uj\"") == "open":
            return
        say("  the popup of \"Játszma\" closed again at once; opened once more")
    raise Failure(f"the popup of \"Játszma\" closed again at once {MENU_ATTEMPTS} times")


def focus_window(window):
    """Gives the window the keyboard focus, as a window manager would, and waits until the X
    server has it there."""
    xdotool("windowfocus", window)
    wait_for(lambda: xdotool("getwindowfocus", "-f", check=False).strip() == window, WAIT,
             f"keyboard focus on window {window}")


def press(*keys):
    xdotool("key", *keys)


def take(kind):
    """The events of a kind that came in, in order, and forgets them."""
    taken = [e for e in events if e[0].startswith(kind)]
    events[:] = [e for e in events if not e[0].startswith(kind)]
    return taken


def focus_on(column, row):
    """Finds the focus event of the cell, whatever it holds."""
    def found():
        for event in events:
            if event[0] == "focus:" and event[2].endswith(", " + place(column, row)):
                take("focus:")
                return event
        return None
    return found


def travel(start, end, to_first, to_last, back, forward):
    """The keys that take one coordinate of the cursor from start to end,
    each with the coordinate it reaches: the key to an edge for an edge, one
    arrow a cell otherwise."""
    if end in (0, BOARD - 1):
        return [] if end == start else [(to_first if end == 0 else to_last, end)]
    step = 1 if end > start else -1
    return [(forward if step > 0 else back, at) for at in range(start + step, end + step, step)]


def steps(at, to):
    """The keys that take the cursor from cell at to cell to as a person
    would, each with the cell it reaches."""
    across = travel(at[0], to[0], "Home", "End", "Left", "Right")
    down = travel(at[1], to[1], "Prior", "Next", "Up", "Down")
    return [(key, (column, at[1])) for key, column in across] + \
        [(key, (to[0], row)) for key, row in down]


def move(at, to):
    """Moves the cursor and checks that each key sends the focus to the cell
    it should reach."""
    for key, reached in steps(at, to):
        press(key)
        event = wait_for(focus_on(*reached), WAIT, f"focus on {place(*reached)} after {key}")
        say(f"  {key:<6} → focus: {event[1]} '{event[2]}'")


def read_board(table):
    iface = table.queryTable()
    return {(c, r): iface.getAccessibleAt(r, c).name for r in range(BOARD) for c in range(BOARD)}


def cell_of(name):
    found = re.fullmatch(r"\w+, (\d+)\. sor, (\d+)\. oszlop", name)
    return (int(found.group(2)) - 1, int(found.group(1)) - 1) if found else None


def answer_of(description):
    found = re.match(r"A számítógép lépett: (\d+)\. sor, (\d+)\. oszlop\. ", description)
    return (int(found.group(2)) - 1, int(found.group(1)) - 1) if found else None


def shown_item(combo):
    """The item a drop-down list shows, as a screen reader finds it: its
    text where it has one, otherwise the item its selection holds."""
    if "Text" in pyatspi.listInterfaces(combo):
        text = combo.queryText()
        return text.getText(0, text.characterCount)
    if "Selection" in pyatspi.listInterfaces(combo):
        selection = combo.querySelection()
        return ",".join(selection.getSelectedChild(i).name
                        for i in range(selection.nSelectedChildren))
    return None


def read_list(combo):
    """A drop-down list as a screen reader's list of choices sees it: its
    name, the item it shows, and its children, each with its role and the
    names of its own children."""
    children = [combo.getChildAtIndex(i) for i in range(combo.childCount)]
    items = [(child.getRoleName(),
              [(item.getRoleName(), item.name)
               for item in (child.getChildAtIndex(j) for j in range(child.childCount))])
             for child in children if child is not None]
    say(f"  combo box '{combo.name}' shows '{shown_item(combo)}': {items}")
    return (combo.name, shown_item(combo), items)


def outcome_box():
    """The game's alert while it is open, with its text."""
    app = application()
    for i in range(app.childCount if app else 0):
        window = app.getChildAtIndex(i)
        if window is not None and window.getRoleName() == "alert":
            return window
    return None


def main():
    start_game()
    app = wait_for(application, WAIT, "application on the accessibility bus")
    # A canvas with the table interface: rows, columns and cells.
    table = wait_for(lambda: find(application(), "canvas", "Játéktábla"), WAIT, "board table")
    iface = table.queryTable()
    frame = table
    path = []
    while frame is not None and frame.getRoleName() != "application":
        path.insert(0, f"{frame.getRoleName()} '{frame.name}'")
        frame = frame.parent
    held = holds_back_focus_news(app)
    say(f"tree: application '{app.name}' > " + " > ".join(path))
    say(f"  table: {iface.nRows} rows × {iface.nColumns} columns, {table.childCount} cells")
    say(f"  description: '{table.description}'")
    if (iface.nRows, iface.nColumns, table.childCount) != (BOARD, BOARD, BOARD * BOARD):
        raise Failure("the board is not a 15 × 15 table of its cells")
    for index in (0, 1, BOARD, BOARD * BOARD - 1):
        cell = table.getChildAtIndex(index)
        row, column = iface.getRowAtIndex(index), iface.getColumnAtIndex(index)
        say(f"  cell {index}: row {row}, column {column}: {cell.getRoleName()} '{cell.name}'")
        if (row, column) != divmod(index, BOARD) or cell.name != cell_name("üres", column, row):
            raise Failure(f"cell {index} is at row {row}, column {column}, named '{cell.name}'")
        # Where a cell has the table-cell interface (Qt 6.8), it names no
        # table: a screen reader that finds one there reads the whole row
        # for each step to another row.
        if "TableCell" in pyatspi.listInterfaces(cell) and Atspi.TableCell.get_table(cell) is not None:
            raise Failure(f"cell {index} names its table through its table-cell interface")
    if table.description != "Ön következik." + GAME:
        raise Failure(f"the board's description is '{table.description}'")

    main_window = windows()[0]
    focus_window(main_window)
    event = wait_for(focus_on(*CENTRE), WAIT, "focus on the centre cell")
    say(f"window focused → focus: {event[1]} '{event[2]}'")

    at = CENTRE
    for turn in range(1, 9):
        board = read_board(table)
        target = next(t for t in TARGETS if board[t].startswith("üres, "))
        say(f"move {turn}: to {place(*target)}")
        move(at, target)
        at = target
        events.clear()
        press("space")
        mine = cell_name("X", *target)
        if held:
            # The computer's cell is renamed; the person's, which has the
            # focus, and the board's description read as they are now.
            wait_for(lambda: any(e[1] == "table cell" for e in events if "accessible-name" in e[0]),
                     WAIT, "name change of the computer's cell")
            renamed = [e[2] for e in take("object:property-change:accessible-name")
                       if e[1] == "table cell"]
            answer = cell_of(renamed[0])
            description = wait_for(lambda: answer_of(table.description) == answer and
                                   table.description, WAIT, "the board's description of the answer")
            say(f"  space  → name: '{renamed[0]}'; the cell played reads '{read_board(table)[target]}'")
            say(f"           description read: '{description}'")
            # Once the outcome box has the focus, what was held back is told.
            over = "A játszma véget ért: " in description
            told = [e[3] for e in take("object:property-change:accessible-description")]
            if renamed[:1] != [cell_name("O", *answer)] or read_board(table)[target] != mine or \
                    renamed[1:] not in ([], [mine] if over else []) or \
                    any(text != description for text in told) or (told and not over):
                raise Failure(f"the move on {mine} was told as {renamed} and {told}, "
                              f"read as '{description}'")
            described = (None, None, None, description)
        else:
            wait_for(lambda: any(e[2] == mine for e in events if "accessible-name" in e[0]), WAIT,
                     f"name change to '{mine}'")
            described = wait_for(lambda: [e for e in events if "accessible-description" in e[0]], WAIT,
                                 "description change of the board")[0]
            renamed = [e[2] for e in take("object:property-change:accessible-name")
                       if e[1] == "table cell"]
            say(f"  space  → name: '{renamed[0]}'")
            for name in renamed[1:]:
                say(f"           name: '{name}'")
            say(f"           description: '{described[3]}'")
            answer = answer_of(described[3])
            if answer is None or renamed != [mine, cell_name("O", *answer)]:
                raise Failure(f"the answer told '{described[3]}' is not the cell renamed {renamed}")
        if "A játszma véget ért: A Kör nyert." in described[3]:
            break
    else:
        raise Failure("eight moves and the game goes on")
    # The outcome is told with where the five lie, as the cells read.
    rings = {cell for cell, name in read_board(table).items() if name.startswith("O, ")}
    where = winning_line(rings, answer)
    if not where or not described[3].endswith("A játszma véget ért: A Kör nyert." + where + GAME):
        raise Failure(f"the outcome was told as '{described[3]}', expected where the five lie:{where}")
    say(f"           where the five lie:{where}")

    box = wait_for(outcome_box, WAIT, "outcome box")
    texts = [box.getChildAtIndex(i) for i in range(box.childCount)]
    say(f"{box.getRoleName()} '{box.name}': " +
        ", ".join(f"{t.getRoleName()} '{t.name}'" for t in texts if t is not None))
    if not any(t is not None and t.name == "A Kör nyert" for t in texts):
        raise Failure("the outcome box does not read 'A Kör nyert'")
    focus_window(next(w for w in windows() if w != main_window))
    press("Return")
    wait_for(lambda: outcome_box() is None, WAIT, "outcome box to close")
    focus_window(main_window)
    wait_for(focus_on(*at), WAIT, f"focus back on {place(*at)} with the window")
    events.clear()
    say(f"box closed; description: '{table.description}'")

    # The game is over: Space plays nothing more. The game sends its events in order, so
    # once the focus event of the key after it has come, a move's renaming would have too.
    move(at, CENTRE)
    press("space", "Right")
    after = (CENTRE[0] + 1, CENTRE[1])
    wait_for(focus_on(*after), WAIT, f"focus on {place(*after)} after space and Right")
    renamed = take("object:property-change:accessible-name")
    if renamed:
        raise Failure(f"a move after the end: {renamed}")
    say("  space  → nothing: the game is over")

    # A new game from the menu, by keyboard: every cell that held a piece is
    # renamed empty, the cursor's cell in the centre has the focus, and the
    # person is to move.
    played = {cell for cell, name in read_board(table).items() if not name.startswith("üres, ")}
    events.clear()
    open_game_menu()
    press("u")

    def emptied():
        # The cursor's cell may be told by its focus, with its new name
        # (Qt 6.8: its renaming is held back while it has the focus).
        names = {e[2] for e in events if ("accessible-name" in e[0] or (held and e[0] == "focus:"))
                 and e[1] == "table cell"}
        return all(cell_name("üres", *cell) in names for cell in played)
    wait_for(emptied, WAIT, f"the {len(played)} played cells renamed empty")
    event = wait_for(focus_on(*CENTRE), WAIT, "focus on the centre cell of the new game")
    wait_for(lambda: table.description == "Ön következik." + GAME, WAIT, "a new game's description")
    say(f"Játszma → Uj: {len(played)} played cells renamed 'üres, …'; focus: {event[1]} "
        f"'{event[2]}'; description: '{table.description}'")

    # The settings dialog: its edit box and lists are labelled by the texts
    # before them.
    open_game_menu()
    press("Right", "Return")
    dialog = wait_for(lambda: find(application(), "dialog", "Beállítások"), WAIT, "settings dialog")
    focus_window(next(w for w in windows() if w != main_window))
    say(f"{dialog.getRoleName()} '{dialog.name}':")
    labelled = {}
    for role in ("text", "combo box"):
        for i in range(dialog.childCount):
            control = dialog.getChildAtIndex(i)
            if control is None or control.getRoleName() != role:
                continue
            labels = [r.getTarget(0).name for r in control.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            say(f"  {role} '{control.name}', labelled by {labels}")
            for label in labels:
                labelled[label] = role
    if labelled != LABELS:
        raise Failure(f"the dialog's controls are labelled {labelled}")
    lists = [dialog.getChildAtIndex(i) for i in range(dialog.childCount)]
    lists = [c for c in lists if c is not None and c.getRoleName() == "combo box"]
    shown = [read_list(combo) for combo in lists]
    if shown != SHOWN_LISTS:
        raise Failure(f"the dialog's lists read {shown}")
    press("Escape")
    wait_for(lambda: find(application(), "dialog", "Beállítások") is None, WAIT, "dialog to close")
    focus_window(main_window)

    open_game_menu()
    press("Up", "Return")  # Kilép
    expect_exit()
    say("Játszma → Kilép   (exit code 0)")


try:
    main()
except Failure as failure:
    say(f"FAILED: {failure}")
    if events:
        say("events not yet taken:")
        for kind, role, name, description in events:
            say(f"  {kind} {role} '{name}' '{description}'")
    if game is not None and game.poll() is None:
        game.kill()
        game.wait()
    sys.exit(1)

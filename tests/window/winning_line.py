"""Where the game says a won game's five lie, worked out from the cells a
test saw played: the run of five or more of the winning side through the
last move, by its two ends, the end read first (row by row from the top,
each row from the left) first, as " Öt egy sorban: 1. sor, 4. oszlop –
5. sor, 4. oszlop.". Of two runs one move completed, the one whose first
cell is read first; "" where there is none."""

# Along a row, a column, a falling and a rising diagonal, each forward in
# reading order.
STEPS = ((1, 0), (0, 1), (1, 1), (-1, 1))


def place(column, row):
    return f"{row + 1}. sor, {column + 1}. oszlop"


def winning_line(cells, last):
    """cells: the (column, row) of every piece of the winning side; last:
    the move that won."""
    runs = []
    for direction, (dx, dy) in enumerate(STEPS):
        first, end, length = last, last, 1
        while (first[0] - dx, first[1] - dy) in cells:
            first, length = (first[0] - dx, first[1] - dy), length + 1
        while (end[0] + dx, end[1] + dy) in cells:
            end, length = (end[0] + dx, end[1] + dy), length + 1
        if length >= 5:
            runs.append(((first[1], first[0], direction), first, end))
    if not runs:
        return ""
    _, first, end = min(runs)
    return f" Öt egy sorban: {place(*first)} – {place(*end)}."

#!/usr/bin/env python3
"""Writes the starter tasks that ship with the program, one folder per task type.

    python3 scripts/make-starter-tasks.py [OUTPUT_DIR]     (default: resources/tasks)

Each task is a figure of rods, one or two lines of text and a solution, laid out for an 800 x 600
screen: the figure in the upper part of the sheet, the text lines below it at the editor's
starting place (x 50, y 375) and the answer frame under them, all above y = 475, clear of the
bin and of the tally row. The files are exactly what the editor writes for a letter height of
22 pixels: Windows-1252, CR LF. Perimeters and areas are computed from the figure.
"""

import os
import sys

SQUARE = 25
COLUMNS = 32            # an 800-pixel sheet
FIGURE_ROWS = (1, 13)   # first and last row the figure may use
TEXT_TOPS = (375, 400)  # sheet y of the text lines
ANSWER_TOP = 425        # sheet y of the solution line
TEXT_X, TEXT_W = 50, 700
ANSWER_X = 50


def rect(w, h, vertical=False, x=0, y=0):
    """A solid rectangle of rods: rows of rods w long, or columns of rods h long."""
    if vertical:
        return [(x + i, y, 1, h) for i in range(w)]
    return [(x, y + j, w, 1) for j in range(h)]


def rows_of(parts, h, x=0, y=0):
    """A solid rectangle whose rows are made of rods of the given lengths, in turn from either end:
    rods of 7 are black, and a block of them would hide their edges."""
    rods = []
    for j in range(h):
        at = x
        for length in (parts if j % 2 == 0 else list(reversed(parts))):
            rods.append((at, y + j, length, 1))
            at += length
    return rods


def frame(w, h, x=0, y=0):
    return [(x, y, w, 1), (x, y + h - 1, w, 1), (x, y + 1, 1, h - 2), (x + w - 1, y + 1, 1, h - 2)]


def cells(rods):
    covered = {}
    for (l, t, w, h) in rods:
        for i in range(l, l + w):
            for j in range(t, t + h):
                covered[(i, j)] = covered.get((i, j), 0) + 1
    return covered


def measure(rods):
    """Area inside the outer outline (holes included) and the outline's length."""
    covered = cells(rods)
    assert all(n == 1 for n in covered.values()), "rods overlap"
    xs = [c[0] for c in covered]
    ys = [c[1] for c in covered]
    x0, x1, y0, y1 = min(xs) - 1, max(xs) + 1, min(ys) - 1, max(ys) + 1
    outside = {(x0, y0)}
    todo = [(x0, y0)]
    while todo:
        i, j = todo.pop()
        for n in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1)):
            if x0 <= n[0] <= x1 and y0 <= n[1] <= y1 and n not in outside and n not in covered:
                outside.add(n)
                todo.append(n)
    inside = {(i, j) for i in range(x0, x1 + 1) for j in range(y0, y1 + 1) if (i, j) not in outside}
    perimeter = sum(1 for (i, j) in inside for n in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1))
                    if n not in inside)
    return len(inside), perimeter


def place(rods):
    """The figure centred across the sheet and in the rows it may use."""
    covered = cells(rods)
    w = max(c[0] for c in covered) + 1
    h = max(c[1] for c in covered) + 1
    rows = FIGURE_ROWS[1] - FIGURE_ROWS[0] + 1
    assert w <= COLUMNS - 4 and h <= rows, "figure too big"
    dx = (COLUMNS - w) // 2
    dy = FIGURE_ROWS[0] + (rows - h) // 2
    return [(l + dx, t + dy, rw, rh) for (l, t, rw, rh) in rods]


def task_file(rods, lines, solution, answer_width):
    out = ["[BASTELLI]"]
    out += ["%d=%d,%d,%d,%d" % ((n,) + r) for n, r in enumerate(place(rods), 1)]
    out.append("[CONSEGNA]")
    for n, (top, text) in enumerate(zip(TEXT_TOPS, lines), 1):
        # What the editor writes for a line whose top lies on a grid row: two pixels above it.
        out.append("Info%d=%d|%d|%d|%s" % (n, TEXT_X, top - 2, TEXT_W, text))
    out.append("Solve=%d|%d|%d|%s" % (ANSWER_X, ANSWER_TOP + SQUARE, answer_width, solution))
    return ("\r\n".join(out) + "\r\n").encode("cp1252")


# Letters and shapes on a 5 x 5 grid of squares.
L_SHAPE = [(0, 0, 1, 5), (1, 4, 3, 1)]
T_SHAPE = [(0, 0, 5, 1), (2, 1, 1, 4)]
E_SHAPE = [(0, 0, 1, 5), (1, 0, 3, 1), (1, 2, 2, 1), (1, 4, 3, 1)]
H_SHAPE = [(0, 0, 1, 5), (4, 0, 1, 5), (1, 2, 3, 1)]
U_SHAPE = [(0, 0, 1, 5), (4, 0, 1, 5), (1, 4, 3, 1)]
F_SHAPE = [(0, 0, 1, 5), (1, 0, 3, 1), (1, 2, 2, 1)]
CROSS = [(0, 2, 5, 1), (2, 0, 1, 2), (2, 3, 1, 2)]
STAIRS = [(0, 0, 1, 1), (0, 1, 2, 1), (0, 2, 3, 1), (0, 3, 4, 1), (0, 4, 5, 1)]
ZIGZAG = [(0, 0, 4, 1), (3, 1, 1, 2), (3, 3, 4, 1)]


def perimeters():
    ask = "Quanto misura il perimetro della figura?"
    sides = "Scrivi quanti lati di quadretto misura il contorno."
    figures = [
        (rect(4, 2), ["Quanto misura il perimetro di questo rettangolo?", sides]),
        (rect(3, 3, vertical=True), ["Quanto misura il perimetro del quadrato?", sides]),
        ([(0, 0, 7, 1)], ["Ecco un solo bastello: quanto misura il suo perimetro?"]),
        (frame(5, 5), ["Quanto misura il perimetro esterno della cornice?", sides]),
        (L_SHAPE, [ask, "Attenzione agli angoli della L!"]),
        (T_SHAPE, ["Quanto misura il perimetro di questa T?", sides]),
        (STAIRS, ["Quanto misura il perimetro della scala?", "Segui il bordo gradino per gradino."]),
        (rect(6, 3), ["Quanto misura il perimetro di questo rettangolo?"]),
        (CROSS, ["Quanto misura il perimetro della croce?", sides]),
        (U_SHAPE, [ask, "Non dimenticare il bordo dentro la U."]),
        (frame(8, 4), ["Quanto misura il perimetro esterno del rettangolo vuoto?"]),
        (rect(10, 5), ["Quanto misura il perimetro del rettangolo grande?", sides]),
        (ZIGZAG, [ask, "Conta con calma: il bordo fa tante curve."]),
    ]
    return [(rods, lines, str(measure(rods)[1]), 75) for rods, lines in figures]


def square_areas():
    ask = "Quanti quadretti copre il quadrato?"
    frame_note = "Conta anche i quadretti dentro la cornice."
    figures = [
        ([(0, 0, 1, 1)], ["Il bastello più piccolo è un quadrato.", "Quanti quadretti copre?"]),
        (rect(2, 2), [ask]),
        (rect(3, 3), [ask, "Scrivi il numero nel riquadro."]),
        (rect(4, 4, vertical=True), [ask]),
        (rect(5, 5), ["Quanti quadretti formano questo quadrato?"]),
        (frame(4, 4), ["Quanti quadretti ci sono nel quadrato?", frame_note]),
        (rect(6, 6, vertical=True), ["Quanti quadretti copre il quadrato grande?", "Prova a moltiplicare il lato per sé stesso."]),
        (frame(5, 5), ["Quanti quadretti ci sono nel quadrato?", frame_note]),
        (rows_of([3, 4], 7), [ask, "Sette file da sette quadretti..."]),
        (frame(6, 6), ["Il quadrato ha il bordo di bastelli.", "Quanti quadretti ci sono dentro, bordo compreso?"]),
        (rect(8, 8, vertical=True), ["Quanti quadretti copre questo quadrato?"]),
        (rect(2, 2) + rect(3, 3, x=4), ["Quanti quadretti coprono in tutto i due quadrati?"]),
        (frame(10, 10), ["Quanti quadretti ci sono nel quadrato più grande?", frame_note]),
    ]
    return [(rods, lines, str(measure(rods)[0]), 75) for rods, lines in figures]


def rectangle_areas():
    ask = "Quanti quadretti copre il rettangolo?"
    figures = [
        (rect(3, 2), [ask]),
        (rect(5, 2), [ask, "Scrivi il numero nel riquadro."]),
        (rect(4, 3), ["Quanti quadretti formano questo rettangolo?"]),
        (rect(2, 6, vertical=True), ["Il rettangolo è in piedi: quanti quadretti copre?"]),
        (rows_of([5, 2], 3), [ask, "Tre file da sette quadretti..."]),
        (rect(10, 2), [ask]),
        (frame(8, 4), ["Quanti quadretti ci sono nel rettangolo?", "Conta anche i quadretti dentro la cornice."]),
        (rect(9, 3, vertical=True), [ask]),
        (rect(6, 2) + rect(2, 3, x=0, y=2), ["La figura è fatta di due rettangoli.", "Quanti quadretti copre in tutto?"]),
        (frame(6, 4), ["Il rettangolo ha il bordo di bastelli.", "Quanti quadretti ci sono dentro, bordo compreso?"]),
        (rect(10, 4), ["Quanti quadretti copre il rettangolo grande?"]),
        ([(0, 0, 2, 1), (2, 0, 3, 1), (0, 1, 5, 1), (0, 2, 4, 1), (4, 2, 1, 1)],
         ["Questo rettangolo è fatto di bastelli diversi.", "Quanti quadretti copre?"]),
        (rows_of([1, 3], 7), ["Quanti quadretti copre il rettangolo alto?"]),
    ]
    return [(rods, lines, str(measure(rods)[0]), 75) for rods, lines in figures]


def shapes():
    letter = "Quale lettera formano i bastelli?"
    name = "Come si chiama questa figura?"
    figures = [
        (frame(4, 4), [name, "Ha quattro lati tutti uguali."], "QUADRATO"),
        (rect(6, 2), [name, "Ha i lati uguali a due a due."], "RETTANGOLO"),
        (L_SHAPE, [letter], "L"),
        (T_SHAPE, [letter], "T"),
        (E_SHAPE, [letter], "E"),
        (H_SHAPE, [letter, "Scrivi la lettera nel riquadro."], "H"),
        (U_SHAPE, [letter], "U"),
        (CROSS, ["Che figura formano i bastelli?", "Si trova anche sulle ambulanze."], "CROCE"),
        (STAIRS, ["A che cosa somiglia questa figura?", "Serve per salire e scendere."], "SCALA"),
        (frame(7, 3), ["Quanti lati ha questa figura?", "Scrivi il numero."], "4"),
        (H_SHAPE + [(6, 0, 1, 5), (7, 0, 2, 1)], ["Quanti bastelli vedi sul foglio?"], "5"),
        (F_SHAPE, [letter], "F"),
        (L_SHAPE, ["Quanti angoli ha la figura a forma di L?", "Contali tutti, anche quello rientrante."], "6"),
    ]
    # Room for the word in the answer box, in whole squares as the editor writes it.
    return [(rods, lines, solution, max(75, SQUARE * -(-(50 + 14 * len(solution)) // SQUARE)))
            for rods, lines, solution in figures]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "tasks")
    for folder, tasks in (("Perimetri", perimeters()), ("QAree", square_areas()),
                          ("RAree", rectangle_areas()), ("Forme", shapes())):
        path = os.path.join(out, folder)
        os.makedirs(path, exist_ok=True)
        for old in os.listdir(path):
            os.remove(os.path.join(path, old))
        for n, (rods, lines, solution, width) in enumerate(tasks, 1):
            with open(os.path.join(path, "Fig_%03d.txt" % n), "wb") as f:
                f.write(task_file(rods, lines, solution, width))


if __name__ == "__main__":
    main()

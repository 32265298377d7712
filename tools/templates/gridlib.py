"""Grid templates: parsing, word extraction, fill order, writing, checking.

A grid is a list of rows of booleans (True = white). A word is a tuple
(col, row, across, length). A template string is "," followed by N*N cell
texts: "B", "W", or "W" n ["A" f] ["D" g].
"""

import re

CELL_RE = re.compile(r"^(B|W|W([1-9][0-9]*)(A([1-9][0-9]*))?(D([1-9][0-9]*))?)$")


def runs(grid):
    """All maximal white runs: (col, row, across, length), length >= 1."""
    n = len(grid)
    out = []
    for r in range(n):
        c = 0
        while c < n:
            if grid[r][c]:
                s = c
                while c < n and grid[r][c]:
                    c += 1
                out.append((s, r, True, c - s))
            else:
                c += 1
    for c in range(n):
        r = 0
        while r < n:
            if grid[r][c]:
                s = r
                while r < n and grid[r][c]:
                    r += 1
                out.append((c, s, False, r - s))
            else:
                r += 1
    return out


def words(grid):
    return [w for w in runs(grid) if w[3] >= 3]


def cells(word):
    c, r, across, n = word
    return [(c + i, r) if across else (c, r + i) for i in range(n)]


def regions(grid):
    """Connected white regions as lists of cells."""
    n = len(grid)
    seen = set()
    out = []
    for r in range(n):
        for c in range(n):
            if grid[r][c] and (c, r) not in seen:
                stack = [(c, r)]
                seen.add((c, r))
                comp = []
                while stack:
                    x, y = stack.pop()
                    comp.append((x, y))
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                        u, v = x + dx, y + dy
                        if 0 <= u < n and 0 <= v < n and grid[v][u] and (u, v) not in seen:
                            seen.add((u, v))
                            stack.append((u, v))
                out.append(comp)
    return out


def fill_order(grid):
    """Words in fill order: one region after the other; within a region
    the longest word first, then always the word with the largest share of
    its cells already crossed by earlier words (ties: longer first)."""
    ws = words(grid)
    cell_words = {}
    for i, w in enumerate(ws):
        for cell in cells(w):
            cell_words.setdefault(cell, []).append(i)
    region_of = {}
    for k, comp in enumerate(regions(grid)):
        for cell in comp:
            region_of[cell] = k
    by_region = {}
    for i, w in enumerate(ws):
        by_region.setdefault(region_of[(w[0], w[1])], []).append(i)
    order = []
    # Regions by their first cell in reading order.
    for k in sorted(by_region, key=lambda k: min((w[1], w[0]) for w in (ws[i] for i in by_region[k]))):
        members = by_region[k]
        done_cells = set()
        left = set(members)
        first = max(members, key=lambda i: (ws[i][3], -ws[i][1], -ws[i][0]))
        while left:
            if not order or first is not None:
                pick = first
                first = None
            else:
                def score(i):
                    cs = cells(ws[i])
                    hit = sum(1 for cell in cs if cell in done_cells)
                    return (hit > 0, hit / len(cs), hit, len(cs), -ws[i][1], -ws[i][0])
                pick = max(left, key=score)
            left.discard(pick)
            order.append(ws[pick])
            done_cells.update(cells(ws[pick]))
    return order


def to_string(grid, order):
    """The template string of a grid with the given fill order."""
    n = len(grid)
    step = {}
    for s, w in enumerate(order, start=1):
        step[(w[0], w[1], w[2])] = s
    texts = []
    number = 0
    for r in range(n):
        for c in range(n):
            if not grid[r][c]:
                texts.append("B")
                continue
            a = step.get((c, r, True))
            d = step.get((c, r, False))
            if a is None and d is None:
                texts.append("W")
                continue
            number += 1
            t = "W%d" % number
            if a is not None:
                t += "A%d" % a
            if d is not None:
                t += "D%d" % d
            texts.append(t)
    return "," + ",".join(texts)


def parse(text, n):
    """(grid, clue numbers {cell: n}, steps {step: (col, row, across)}).
    Raises ValueError when the text breaks the grammar."""
    if not text.startswith(","):
        raise ValueError("does not start with ','")
    toks = text[1:].split(",")
    if len(toks) != n * n:
        raise ValueError("%d cell texts, want %d" % (len(toks), n * n))
    grid = [[False] * n for _ in range(n)]
    numbers = {}
    steps = {}
    for k, t in enumerate(toks):
        c, r = k % n, k // n
        m = CELL_RE.match(t)
        if not m:
            raise ValueError("bad cell text %r at (%d, %d)" % (t, c, r))
        if t == "B":
            continue
        grid[r][c] = True
        if m.group(2):
            if not m.group(4) and not m.group(6):
                raise ValueError("clue number without a step at (%d, %d)" % (c, r))
            numbers[(c, r)] = int(m.group(2))
            for g, across in ((4, True), (6, False)):
                if m.group(g):
                    s = int(m.group(g))
                    if s in steps:
                        raise ValueError("step %d twice" % s)
                    steps[s] = (c, r, across)
    return grid, numbers, steps


def check(text, size_idx, counts, max_len, white_range, two_regions):
    """Problems of one template as a list of strings (empty when sound)."""
    n = 11 + 2 * size_idx
    try:
        grid, numbers, steps = parse(text, n)
    except ValueError as e:
        return [str(e)]
    probs = []
    rs = runs(grid)
    covered = set()
    for w in rs:
        if w[3] == 2:
            probs.append("run of 2 at %s" % (w,))
        if w[3] > max_len:
            probs.append("word longer than %d at %s" % (max_len, w))
        if w[3] >= 3:
            covered.update(cells(w))
    whites = {(c, r) for r in range(n) for c in range(n) if grid[r][c]}
    if whites - covered:
        probs.append("white cells in no word: %s" % sorted(whites - covered)[:5])
    ws = words(grid)
    across = sum(1 for w in ws if w[2])
    down = len(ws) - across
    if (across, down) != counts:
        probs.append("words %d+%d, want %d+%d" % (across, down, counts[0], counts[1]))
    if not white_range[0] <= len(whites) <= white_range[1]:
        probs.append("%d white cells outside %s" % (len(whites), white_range))
    # Steps: 1..n, one per word, at its first cell in its direction.
    if sorted(steps) != list(range(1, len(ws) + 1)):
        probs.append("steps are not 1..%d" % len(ws))
    starts = {(w[0], w[1], w[2]) for w in ws}
    if set(steps.values()) != starts:
        probs.append("steps do not stand exactly on the word starts")
    # Clue numbers: on the word-start cells, 1, 2, 3 ... in reading order.
    start_cells = sorted({(w[1], w[0]) for w in ws})
    want = {(c, r): i + 1 for i, (r, c) in enumerate(start_cells)}
    if numbers != want:
        probs.append("clue numbers are not 1.. in reading order on the word starts")
    # Fill order: region by region, each step after its region's first crosses
    # an earlier word.
    regs = regions(grid)
    if len(regs) != (2 if two_regions else 1):
        probs.append("%d regions" % len(regs))
    elif two_regions and len(regs[0]) != len(regs[1]):
        probs.append("regions of unequal size")
    region_of = {}
    for k, comp in enumerate(regs):
        for cell in comp:
            region_of[cell] = k
    word_at = {(w[0], w[1], w[2]): w for w in ws}
    done = set()
    finished_regions = set()
    current = None
    for s in sorted(steps):
        key = steps[s]
        if key not in word_at:
            continue
        w = word_at[key]
        reg = region_of[(w[0], w[1])]
        cs = cells(w)
        if reg != current:
            if reg in finished_regions or (current is not None and
                                           any(region_of[(x[0], x[1])] == current and (x[0], x[1], x[2]) not in
                                               {steps[t] for t in steps if t < s} for x in ws)):
                probs.append("step %d leaves a region before it is complete" % s)
            if current is not None:
                finished_regions.add(current)
            current = reg
        elif not any(cell in done for cell in cs):
            probs.append("step %d crosses no earlier word" % s)
        done.update(cs)
    return probs


def half_turn_symmetric(grid):
    n = len(grid)
    return all(grid[r][c] == grid[n - 1 - r][n - 1 - c] for r in range(n) for c in range(n))


def grid_of(text, n):
    return parse(text, n)[0]

"""Test fills of one template from a word list, with the program's own
algorithm: fill steps in order, a random free word matching the crossing
letters, backtracking to the latest step that wrote into the slot, at most
100 dead ends per attempt."""

import gridlib


def load_words(path):
    by_len = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.strip()
            if 3 <= len(w) <= 11:
                by_len.setdefault(len(w), []).append(w)
    return by_len


def attempt(text, n, by_len, rng):
    grid, numbers, steps = gridlib.parse(text, n)
    order = [steps[s] for s in sorted(steps)]
    slots = []
    for (c, r, across) in order:
        cs = []
        x, y = c, r
        while x < n and y < n and grid[y][x]:
            cs.append((x, y))
            if across:
                x += 1
            else:
                y += 1
        slots.append(cs)
    letter = {}
    fill_no = {}
    used = {L: [-1] * len(ws) for L, ws in by_len.items()}
    used_idx = [-1] * (len(slots) + 2)
    used_len = [-1] * (len(slots) + 2)
    fails = 0
    m = 1
    while m <= len(slots):
        cs = slots[m - 1]
        L = len(cs)
        fixed = [(i, letter[cell]) for i, cell in enumerate(cs) if cell in letter]
        ws = by_len.get(L, [])
        pick = -1
        if ws:
            cnt = len(ws)
            g = rng.randint(1, cnt)
            for i in range(1, cnt + 1):
                h = g + i - 1
                if h > cnt - 1:
                    h -= cnt
                if used[L][h] < 0 and all(ws[h][p] == ch for p, ch in fixed):
                    pick = h
                    break
        if pick >= 0:
            used_idx[m] = pick
            used_len[m] = L
            used[L][pick] = m
            for i, cell in enumerate(cs):
                letter[cell] = ws[pick][i]
                if fill_no.get(cell, 0) == 0:
                    fill_no[cell] = m
            m += 1
            continue
        fails += 1
        if m == 1:
            return False
        b = max([fill_no.get(cell, 0) for cell in cs])
        if fails > 100 or b == 0:
            return False
        for cell in [k for k, v in fill_no.items() if v >= b]:
            del fill_no[cell]
            del letter[cell]
        for s in range(b, m + 1):
            if used_idx[s] != -1 and used[used_len[s]][used_idx[s]] > b:
                used[used_len[s]][used_idx[s]] = -1
                used_idx[s] = -1
                used_len[s] = -1
        m = b
    return True


def success_rate(text, n, by_len, rng, attempts):
    ok = sum(1 for _ in range(attempts) if attempt(text, n, by_len, rng))
    return ok / attempts

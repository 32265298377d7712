#!/usr/bin/env python3
"""Generates the 75 standard-crossword grid templates and writes them as C++
data (src/generate/xwords/GridTemplates.cpp).

Grids are drawn on a lattice: "word rows" (every other row) carry the across
words and "word columns" the down words; a cell in neither is always black, so
crossings fall on every other letter and word ends are mostly unchecked.
A simulated-annealing search flips cells (with their half-turn mate) until the
grid has the wanted across/down counts, no run of two, no uncovered white
cell, word lengths 3..max, the white-cell range and the number of regions,
while keeping three-letter words and checked word ends rare.

Usage: make_templates.py [--seed S] [--only SIZE:T] [--words FILE] [--out PATH]
With --words, every grid is also test-filled (the program's own fill
algorithm) from the word list, and the best of several candidates is kept.
"""

import argparse
import math
import multiprocessing
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gridlib  # noqa: E402
import gridrules  # noqa: E402
import testfill  # noqa: E402


class Problem:
    def __init__(self, size_idx, t, lattice=True):
        self.size_idx = size_idx
        self.t = t
        self.n = gridrules.SIDES[size_idx]
        self.max_len = gridrules.MAX_LEN[size_idx]
        self.lo, self.hi = gridrules.WHITE_RANGE[size_idx]
        self.target = gridrules.COUNTS[size_idx][t]
        self.symmetric = (size_idx, t) not in gridrules.ASYMMETRIC
        self.regions = 2 if (size_idx, t) in gridrules.TWO_REGIONS else 1
        n = self.n
        centre = (n - 1) // 2
        # Parity of the word rows (across) and word columns (down). Under a
        # half-turn an odd count needs a word on the centre line; even counts
        # keep the words off the edges.
        self.pr = 1 if self.target[0] % 2 == 0 else centre % 2
        self.pc = 1 if self.target[1] % 2 == 0 else centre % 2
        # Without the lattice every cell may change (for counts the lattice
        # cannot reach).
        self.free = [(r, c) for r in range(n) for c in range(n)
                     if not lattice or r % 2 == self.pr or c % 2 == self.pc]
        self.cross_weight = 1.0

    def length_cost(self, hlen, vlen, g):
        """Words of 4, 10 and 11 letters: few forms have those lengths."""
        cost = 0
        n = self.n
        for r in range(n):
            for c in range(n):
                if not g[r][c]:
                    continue
                if hlen[r][c] >= 3 and (c == 0 or not g[r][c - 1]):
                    cost += LENGTH_COST.get(hlen[r][c], 0)
                if vlen[r][c] >= 3 and (r == 0 or not g[r - 1][c]):
                    cost += LENGTH_COST.get(vlen[r][c], 0)
        return cost


LENGTH_COST = {4: 1, 10: 1, 11: 2}


def cost(pb, g):
    """(hard, soft) penalties of grid g (list of lists of bools)."""
    n = pb.n
    hard = 0
    soft = 0
    hlen = [[0] * n for _ in range(n)]
    vlen = [[0] * n for _ in range(n)]
    across = down = threes = 0
    for r in range(n):
        row = g[r]
        c = 0
        while c < n:
            if row[c]:
                s = c
                while c < n and row[c]:
                    c += 1
                L = c - s
                for k in range(s, c):
                    hlen[r][k] = L
                if L == 2:
                    hard += 1
                elif L >= 3:
                    across += 1
                    if L == 3:
                        threes += 1
                    if L > pb.max_len:
                        hard += L - pb.max_len
            else:
                c += 1
    for c in range(n):
        r = 0
        while r < n:
            if g[r][c]:
                s = r
                while r < n and g[r][c]:
                    r += 1
                L = r - s
                for k in range(s, r):
                    vlen[k][c] = L
                if L == 2:
                    hard += 1
                elif L >= 3:
                    down += 1
                    if L == 3:
                        threes += 1
                    if L > pb.max_len:
                        hard += L - pb.max_len
            else:
                r += 1
    white = 0
    checked_ends = 0
    crossings = 0
    for r in range(n):
        for c in range(n):
            if g[r][c]:
                white += 1
                h, v = hlen[r][c], vlen[r][c]
                if h < 3 and v < 3:
                    hard += 1
                if h >= 3 and v >= 3:
                    crossings += 1
                    # a crossing: is it the last cell of either word?
                    if c == n - 1 or not g[r][c + 1]:
                        checked_ends += 1
                    if r == n - 1 or not g[r + 1][c]:
                        checked_ends += 1
    hard += 2 * (abs(across - pb.target[0]) + abs(down - pb.target[1]))
    if white < pb.lo:
        hard += (pb.lo - white + 3) // 4
    elif white > pb.hi:
        hard += (white - pb.hi + 3) // 4
    if hard == 0:
        regs = gridlib.regions(g)
        if len(regs) != pb.regions:
            hard += 2 * abs(len(regs) - pb.regions) + 1
        elif pb.regions == 2 and len(regs[0]) != len(regs[1]):
            hard += 1
        if not pb.symmetric and gridlib.half_turn_symmetric(g):
            hard += 1
    # Every crossing is one more letter a later word must match: the fewer,
    # the easier the fill. Lengths with few verb forms cost extra.
    soft = 3 * threes + checked_ends + pb.cross_weight * crossings + pb.length_cost(hlen, vlen, g)
    return hard, soft


def anneal(pb, rng, iters=30000):
    n = pb.n
    g = [[False] * n for _ in range(n)]
    dens = 0.55 + 0.3 * rng.random()
    for (r, c) in pb.free:
        on = rng.random() < dens
        g[r][c] = on
        if pb.symmetric:
            g[n - 1 - r][n - 1 - c] = on
    if pb.regions == 2:
        # Start from a wall along the anti-diagonal band so that two
        # halves exist; the search may move it.
        for r in range(n):
            c = n - 1 - r
            g[r][c] = False
    h, s = cost(pb, g)
    best = None
    T0, T1 = 3.0, 0.1
    for it in range(iters):
        T = T0 * (T1 / T0) ** (it / iters)
        r, c = pb.free[rng.randrange(len(pb.free))]
        mates = [(r, c)]
        if pb.symmetric:
            mates.append((n - 1 - r, n - 1 - c))
        if not pb.symmetric and rng.random() < 0.3:
            r2, c2 = pb.free[rng.randrange(len(pb.free))]
            mates.append((r2, c2))
        for (a, b) in set(mates):
            g[a][b] = not g[a][b]
        h2, s2 = cost(pb, g)
        d = (10 * h2 + s2) - (10 * h + s)
        if d <= 0 or rng.random() < math.exp(-d / T):
            h, s = h2, s2
            if h == 0 and (best is None or s < best[0]):
                best = (s, [row[:] for row in g])
        else:
            for (a, b) in set(mates):
                g[a][b] = not g[a][b]
    return best


def make_one(args):
    size_idx, t, seed, words_file, candidates, lattice = args
    pb = Problem(size_idx, t, lattice=lattice)
    rng = random.Random(seed * 1000 + size_idx * 100 + t)
    word_lists = [testfill.load_words(f) for f in words_file.split(",")] if words_file else []
    found = []
    tries = 0
    while len(found) < candidates and tries < 24:
        tries += 1
        if tries == 9 and not found:
            pb = Problem(size_idx, t, lattice=False)
        res = anneal(pb, rng)
        if res is None:
            continue
        soft, g = res
        text = gridlib.to_string(g, gridlib.fill_order(g))
        probs = gridlib.check(text, size_idx, pb.target, pb.max_len, (pb.lo, pb.hi), pb.regions == 2)
        if probs:
            continue
        rate = (sum(testfill.success_rate(text, pb.n, w, rng, 20) for w in word_lists) / len(word_lists)
                if word_lists else 0.0)
        found.append((rate, -soft, text))
    if not found:
        return (size_idx, t, None, 0.0)
    found.sort(reverse=True)
    return (size_idx, t, found[0][2], found[0][0])


def write_cpp(path, texts):
    lines = []
    lines.append("// Stored standard-crossword grid templates, 15 per grid size.")
    lines.append("// Generated by tools/templates/make_templates.py; do not edit by hand.")
    lines.append("// Cell texts: B black, W white, W<n>A<f>D<g> clue number n with the")
    lines.append("// fill steps of the across and down words starting there.")
    lines.append("")
    lines.append('#include "GridTemplates.h"')
    lines.append("")
    lines.append("namespace XWords {")
    lines.append("")
    lines.append("const std::array<std::array<const char*, NumTemplates>, NumSizes> GridTemplates = {{")
    for s in range(5):
        lines.append("    {{")
        for t in range(15):
            text = texts[(s, t)]
            lines.append("        // size %d (%dx%d), template %d" % (s, gridrules.SIDES[s], gridrules.SIDES[s], t))
            chunk = 100
            parts = [text[i:i + chunk] for i in range(0, len(text), chunk)]
            for k, part in enumerate(parts):
                end = "," if k == len(parts) - 1 else ""
                lines.append('        "%s"%s' % (part, end))
        lines.append("    }},")
    lines.append("}};")
    lines.append("")
    lines.append("} // namespace XWords")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_cpp(path):
    """The templates currently stored in the C++ data file."""
    import re
    text = open(path).read()
    body = text[text.index("GridTemplates = {{"):]
    out = {}
    s, t = 0, 0
    for block in re.finditer(r"// size (\d+) \(\d+x\d+\), template (\d+)\n((?:\s*\"[^\"]*\",?\n)+)", body):
        s, t = int(block.group(1)), int(block.group(2))
        out[(s, t)] = "".join(re.findall(r"\"([^\"]*)\"", block.group(3)))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--only", action="append", default=[], help="SIZE:T to regenerate only these")
    ap.add_argument("--words", help="word lists for test fills, comma-separated (one word a line)")
    ap.add_argument("--candidates", type=int, default=1)
    ap.add_argument("--no-lattice", action="store_true", help="let every cell change, not only lattice cells")
    ap.add_argument("--keep-better", action="store_true",
                    help="with --only and --words: replace a stored template only by a better-filling one")
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(here, "..", "..", "src", "generate", "xwords", "GridTemplates.cpp")
    ap.add_argument("--out", default=os.path.normpath(default_out))
    a = ap.parse_args()

    # Start from the stored set: a template not made again (or not found)
    # keeps its stored text, and the file is rewritten after every template.
    texts = read_cpp(a.out) if os.path.exists(a.out) else {}
    wanted = []
    for s in range(5):
        for t in range(15):
            if (s, t) in gridrules.FIXED or (s, t) in gridrules.DUPLICATES:
                continue
            if a.only and "%d:%d" % (s, t) not in a.only:
                continue
            wanted.append((s, t, a.seed, a.words, a.candidates, not a.no_lattice))
    with multiprocessing.Pool(max(1, (os.cpu_count() or 2) - 2)) as pool:
        for s, t, text, rate in pool.imap_unordered(make_one, wanted):
            if text is None:
                print("size %d template %d: no grid found" % (s, t), file=sys.stderr)
                continue
            if a.keep_better and a.words and (s, t) in texts:
                rng = random.Random(a.seed)
                lists = [testfill.load_words(f) for f in a.words.split(",")]
                old = sum(testfill.success_rate(texts[(s, t)], gridrules.SIDES[s], w, rng, 40)
                          for w in lists) / len(lists)
                new = sum(testfill.success_rate(text, gridrules.SIDES[s], w, rng, 40)
                          for w in lists) / len(lists)
                print("size %d template %d: stored %.2f, new %.2f" % (s, t, old, new))
                if new <= old:
                    continue
            print("size %d template %d: done%s" % (s, t, (" (fill rate %.2f)" % rate) if a.words else ""),
                  flush=True)
            texts[(s, t)] = text
            if all((x, y) in texts for x in range(5) for y in range(15)):
                write_cpp(a.out, texts)
    # No two slots may hold one grid (but the designated repeat): make a
    # duplicate again from other seeds.
    for (s, t) in sorted(texts):
        if (s, t) in gridrules.FIXED or (s, t) in gridrules.DUPLICATES:
            continue
        seed = a.seed
        while any(texts[k] == texts[(s, t)] for k in texts if k < (s, t) and k not in gridrules.DUPLICATES):
            seed += 100
            print("size %d template %d: same grid as an earlier one, again with seed %d" % (s, t, seed))
            _, _, text, _ = make_one((s, t, seed, a.words, a.candidates, not a.no_lattice))
            if text is not None:
                texts[(s, t)] = text
    for k, v in gridrules.FIXED.items():
        texts[k] = v
    for k, v in gridrules.DUPLICATES.items():
        if v in texts:
            texts[k] = texts[v]
    missing = [(s, t) for s in range(5) for t in range(15) if (s, t) not in texts]
    if missing:
        print("missing templates: %s" % missing, file=sys.stderr)
        return 1
    write_cpp(a.out, texts)
    print("wrote", a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

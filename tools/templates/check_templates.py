#!/usr/bin/env python3
"""Checks the stored grid templates (src/generate/xwords/GridTemplates.cpp)
against the template properties, prints per-template figures, and with
--words FILE also test-fills each one from the word list.

Usage: check_templates.py [--words FILE] [--attempts N] [--file PATH]
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gridlib  # noqa: E402
import gridrules  # noqa: E402
import make_templates  # noqa: E402
import testfill  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--file", default=os.path.normpath(
        os.path.join(here, "..", "..", "src", "generate", "xwords", "GridTemplates.cpp")))
    ap.add_argument("--words")
    ap.add_argument("--attempts", type=int, default=20)
    a = ap.parse_args()
    texts = make_templates.read_cpp(a.file)
    words = testfill.load_words(a.words) if a.words else None
    rng = random.Random(1)
    bad = 0
    symmetric = 0
    for s in range(5):
        for t in range(15):
            text = texts.get((s, t))
            if text is None:
                print("size %d template %d: missing" % (s, t))
                bad += 1
                continue
            n = gridrules.SIDES[s]
            probs = gridlib.check(text, s, gridrules.COUNTS[s][t], gridrules.MAX_LEN[s],
                                  gridrules.WHITE_RANGE[s], (s, t) in gridrules.TWO_REGIONS)
            g = gridlib.grid_of(text, n) if not probs else None
            line = "size %d template %2d: " % (s, t)
            if probs:
                bad += 1
                line += "; ".join(probs)
            else:
                symmetric += gridlib.half_turn_symmetric(g)
                ws = gridlib.words(g)
                whites = sum(sum(row) for row in g)
                threes = sum(1 for w in ws if w[3] == 3)
                line += "%d words, %d white, %d of 3 letters" % (len(ws), whites, threes)
                if words:
                    line += ", fill rate %.2f" % testfill.success_rate(text, n, words, rng, a.attempts)
            print(line)
    for k, v in gridrules.DUPLICATES.items():
        if texts.get(k) != texts.get(v):
            print("template %d of size %d differs from template %d" % (k[1], k[0], v[1]))
            bad += 1
    if texts.get((0, 7)) != gridrules.FIXED[(0, 7)]:
        print("template 7 of size 0 is not the fixed one")
        bad += 1
    distinct = len(set(texts.values()))
    want = 75 - len(gridrules.DUPLICATES)
    if distinct != want:
        print("%d different templates, want %d" % (distinct, want))
        bad += 1
    print("%d symmetric (want 73), %d with problems" % (symmetric, bad))
    return 1 if bad or symmetric != 73 else 0


if __name__ == "__main__":
    sys.exit(main())

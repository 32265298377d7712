"""What every stored grid template must be: sizes, word counts, ranges.

Shared by the generator (make_templates.py) and the checker (check_templates.py).
"""

SIDES = [11, 13, 15, 17, 19]
MAX_LEN = [11, 10, 11, 11, 11]
WHITE_RANGE = [(48, 79), (90, 113), (121, 144), (162, 186), (193, 232)]

# (across, down) words of templates 0..14 of every size index.
COUNTS = [
    [(9, 7), (9, 9), (8, 8), (9, 8), (11, 8), (10, 9), (4, 8), (6, 6), (8, 8),
     (9, 6), (9, 7), (7, 7), (10, 10), (8, 8), (9, 9)],
    [(12, 12), (12, 12), (12, 12), (12, 12), (13, 11), (12, 11), (14, 12),
     (12, 10), (12, 11), (10, 13), (12, 11), (12, 12), (10, 11), (14, 12),
     (14, 10)],
    [(11, 16), (13, 13), (15, 14), (13, 15), (15, 12), (13, 13), (15, 16),
     (14, 12), (15, 15), (16, 14), (15, 17), (16, 14), (12, 14), (16, 13),
     (15, 15)],
    [(20, 20), (18, 19), (22, 18), (20, 20), (22, 20), (20, 20), (18, 15),
     (20, 20), (20, 18), (22, 20), (22, 18), (20, 18), (18, 18), (18, 18),
     (16, 16)],
    [(23, 25), (23, 25), (22, 22), (18, 26), (14, 26), (15, 20), (20, 18),
     (26, 26), (23, 23), (26, 24), (19, 21), (22, 20), (24, 22), (22, 20),
     (17, 20)],
]

# Templates made of two separate regions of equal size.
TWO_REGIONS = {(0, 13), (1, 11), (2, 11), (3, 12), (4, 2), (4, 11)}
# Templates that a half-turn changes.
ASYMMETRIC = {(2, 0), (4, 4)}
# Slots that hold another slot's template (the rules allow a repeat; there
# is none: all 75 grids differ).
DUPLICATES = {}

# The one template given in full; kept exactly.
FIXED = {
    (0, 7): ",B,B,B,B,B,W1D3,B,B,B,B,B,B,B,B,B,W2A4,W,W,B,B,B,B,B,B,B,W3D1,B,W,"
            "B,W4D5,B,B,B,B,B,W5A2,W,W,W,W,W,W,B,B,B,W6D8,B,W,B,W,B,W,B,W7D10,B,"
            "W8A7,W,W,W,W,B,W9A9,W,W,W,W,B,W,B,W,B,W10D11,B,W,B,W,B,B,B,W11A6,W,"
            "W,W,W,W,W,B,B,B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,W12A12,W,W,B,B,B,B,B,B,"
            "B,B,B,W,B,B,B,B,B",
}

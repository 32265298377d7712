#pragma once
// An independent reading of a template string for the template checks:
// the grid, the clue numbers and fill steps it writes, and its words.

#include <QString>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace TemplateCheck {

struct Word {
    int col, row;
    bool across;
    int len;
    bool operator<(const Word& o) const
    {
        return std::tie(col, row, across, len) < std::tie(o.col, o.row, o.across, o.len);
    }
};

struct Parsed {
    int n = 0;
    std::vector<std::vector<bool>> white;            // [row][col]
    std::map<std::pair<int, int>, int> numbers;      // (col, row) -> clue number
    std::map<int, std::tuple<int, int, bool>> steps; // step -> (col, row, across)
    std::vector<std::string> errors;
};

Parsed Parse(const QString& text, int n);
// Maximal white runs of length >= 1 in both directions.
std::vector<Word> Runs(const Parsed& p);
std::vector<Word> Words(const Parsed& p);
// Connected white regions, as a region number per white cell ([row][col], -1 black).
std::vector<std::vector<int>> Regions(const Parsed& p, int& count);
bool HalfTurnSymmetric(const Parsed& p);

} // namespace TemplateCheck

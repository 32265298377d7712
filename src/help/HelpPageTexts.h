#pragma once
// The help pages as data: a caption and the lines of each page, with the
// small markup the help windows lay out (see HelpModel.h): a blank line ends
// a paragraph, ">" starts a new line, "++" begins an indented list item.

#include <vector>

namespace HelpTexts {

struct Page {
    const char* caption;            // UTF-8
    std::vector<const char*> lines; // lines 1..n, UTF-8
};

// The page with this help page index (0..20, 9 and 10 sharing one page, and
// 23 for typing accents); nullptr for an index without a page.
const Page* PageFor(int index);

// The indexes that have a page, in page order.
const std::vector<int>& PageIndexes();

} // namespace HelpTexts

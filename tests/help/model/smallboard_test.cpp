// The small help window beside a game's board while a move is under way
// (the grid a word search's first letter waits on, the grid or column a
// taken letter or word goes to): the board left visible whole, the window
// made as short as its least height before the page is scrolled; a board
// taller than the view leaves beside that window shown as far as the view
// holds it, the window at its least height where the most of it shows.

#include "help/HelpPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Failure messages show a rectangle as x, y, width x height.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}

using namespace HelpPlacement;

namespace {

// The page of an 800 x 400 screen under a window manager (title bar 20,
// bottom edge 5), as placement_test.cpp has it: the page shows from below
// the top bar (y 80) down to the window's foot (y 394), 315 of its 518
// pixels, and scrolls 203.
const QRect kArea(0, 0, 800, 400);
const QRect kMain(0, 20, 800, 375);
const QMargins kFrame(1, 20, 1, 5);
const QRect kView(0, 80, 786, 315);
constexpr int kRange = 203;
// The least window with its frame.
constexpr int kStrip = LeastSmallHeight + 25;

struct BoardCase {
    const char* what;
    int scroll;              // where the page stands, of kRange
    std::vector<QRect> keep; // at scroll 0
    QRect work;              // the piece taken, at scroll 0
    QRect board;             // where it goes, at scroll 0
    int by;                  // how far help scrolls the page
    int height;              // the window's height
};

PageView PageOf(const BoardCase& c)
{
    PageView page;
    page.panel = QRect(kView.left(), kView.top() - c.scroll, kView.width(), 518);
    page.view = kView;
    page.scrollUp = c.scroll;
    page.scrollDown = kRange - c.scroll;
    for (const QRect& k : c.keep) page.keep.push_back(k.translated(0, -c.scroll));
    page.work = {c.work.translated(0, -c.scroll)};
    page.board = {c.board.translated(0, -c.scroll)};
    return page;
}

// How much of `board` a window at `help` (framed) leaves to see in the view.
int Shown(const QRect& board, const QRect& help)
{
    const QRect in = board.intersected(kView);
    return in.height() - in.intersected(help.marginsAdded(kFrame)).height();
}

} // namespace

TEST(SmallWindowBoard, TheBoardStaysInViewBesideTheWindow)
{
    const std::vector<QRect> keep = {QRect(540, 548, 207, 24)}; // a main button at the page's foot
    const BoardCase cases[] = {
        // Board and piece 150 high: a window of 110 or more beside them,
        // under them down to the screen's foot, the page as it stands.
        {"a small board in the upper page: the window below it", 0, keep, QRect(300, 110, 30, 30), QRect(100, 110, 300, 150), 0, 115},
        // 200 high above a piece 10 below it (select letters): only the
        // least window fits, under both once the page has scrolled 5.
        {"a board with its piece below it: the window under both", 0, keep, QRect(100, 300, 30, 30), QRect(100, 90, 300, 200), 5, LeastSmallHeight},
        // The same, scrolled half away: brought back as little as shows
        // it, the window under it.
        {"scrolled half away: back as little as shows it", 150, keep, QRect(100, 300, 30, 30), QRect(100, 90, 300, 200), -140, 55},
        // Taller than the view less the least window: the window at its
        // least, where the most of the board shows (240 of the view's 315),
        // the page scrolled as little as does it.
        {"a grid taller than the view, its first letter at its top", 0, keep, QRect(100, 130, 24, 24), QRect(100, 130, 360, 360), 50, LeastSmallHeight},
        {"the same, its first letter at its foot", 0, keep, QRect(100, 466, 24, 24), QRect(100, 130, 360, 360), 95, LeastSmallHeight},
        // A piece far below a board it cannot share the view with: the
        // piece at the view's foot, the window between them.
        {"a piece far below its board", 0, keep, QRect(100, 440, 30, 30), QRect(100, 90, 300, 200), 75, LeastSmallHeight},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PageView page = PageOf(c);
        const Plan p = PlanSmall(kMain, kArea, kFrame, kFrame, page);
        EXPECT_EQ(p.kind, Kind::Small);
        EXPECT_EQ(p.scroll, c.by);
        EXPECT_EQ(p.help.height(), c.height);
        // As the page then stands.
        const QRect work = page.work.front().translated(0, -p.scroll);
        const QRect board = page.board.front().translated(0, -p.scroll);
        const QRect outer = p.help.marginsAdded(kFrame);
        EXPECT_TRUE(kArea.contains(outer));
        EXPECT_GE(outer.top(), kView.top());
        EXPECT_TRUE(kView.contains(work)) << work.y();
        EXPECT_FALSE(outer.intersects(work));
        for (const QRect& k : page.keep) EXPECT_FALSE(outer.intersects(k.translated(0, -p.scroll)));
        const QRect both = board.united(work);
        if (both.height() <= kView.height() - kStrip) {
            EXPECT_TRUE(kView.contains(board)) << board.y();
            EXPECT_FALSE(outer.intersects(board));
        } else {
            // No scroll or place of a least window shows more of it.
            const int shown = Shown(board, p.help);
            for (int by = -page.scrollUp; by <= page.scrollDown; ++by) {
                const QRect w = page.work.front().translated(0, -by);
                if (!kView.contains(w)) continue;
                const QRect b = page.board.front().translated(0, -by);
                for (int top = kView.top(); top + kStrip - 1 <= kView.bottom(); ++top) {
                    const QRect help(5, top + kFrame.top(), 790, LeastSmallHeight);
                    if (help.marginsAdded(kFrame).intersects(w)) continue;
                    ASSERT_LE(Shown(b, help), shown) << "scrolled " << by << ", the window at " << top;
                }
            }
        }
    }
}

// The board counts as the work does where the window is looked at again:
// one lying over the board's part in view covers the work, a board partly
// out of view is work out of view, and the page as the learner scrolled it
// keeps only the board's part in view.
TEST(SmallWindowBoard, TheBoardCountsAsWork)
{
    PageView page;
    page.panel = QRect(0, 0, 786, 518);
    page.view = kView;
    page.scrollDown = kRange;
    page.work = {QRect(100, 130, 24, 24)};
    page.board = {QRect(100, 130, 360, 360)};
    EXPECT_TRUE(CoversTheWork(QRect(5, 320, 790, 50), kFrame, page));
    EXPECT_TRUE(WorkOutOfView(page));
    const PageView scrolled = AsScrolled(page);
    ASSERT_EQ(scrolled.board.size(), 1U);
    EXPECT_EQ(scrolled.board.front(), QRect(100, 130, 360, 265));
    EXPECT_EQ(scrolled.scrollDown, 0);
    // Wholly in view, and clear of the window: neither.
    page.board = {QRect(100, 130, 360, 150)};
    EXPECT_FALSE(CoversTheWork(QRect(5, 300, 790, 50), kFrame, page));
    EXPECT_FALSE(WorkOutOfView(page));
}

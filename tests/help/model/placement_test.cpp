// Where help opens for a main window on a screen, so that it covers nothing
// of the page: the pane of 200 or 150 pixels inside the window along its
// foot, the window made taller for it, or shorter where the screen cannot
// hold both (its page no shorter than 600), and moved up only as far as the
// screen needs; else a pane of 130 under a page that scrolls; only on a
// screen too short even for that, the small window over the page where it
// hides no main button. A maximised window's pane, the page scrolled beside
// the pane, and the button row of either window.

#include "help/HelpPlacement.h"
#include "ui/shell/TopBarLayout.h"
#include "ui/shell/WindowFit.h"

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
struct Case {
    const char* what;
    QRect main;
    QRect available;
    Kind kind;
    int pane;
    QRect mainAfter; // the window with the pane inside it
    QRect help;
};

// The window manager's frame these tests use: a title bar of 20, borders of
// 1 and a bottom edge of 5, as openbox draws them.
const QMargins kFrame(1, 20, 1, 5);

void ExpectPlan(const Case& c, const QMargins& frame = {})
{
    SCOPED_TRACE(c.what);
    const Plan p = PlanHelp(c.main, c.available, frame, frame);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.pane, c.pane);
    EXPECT_EQ(p.main, c.mainAfter);
    EXPECT_EQ(p.help, c.help);
}
} // namespace

// The sizes the Help button gives: the page keeps the window's height where
// the screen holds it with the pane, else what the screen holds with a pane
// of 200, else of 150, while that is 600 or more; else the pane of 130, the
// window no shorter than it keeps itself. The window stands where it keeps
// itself on the screen: without a frame, one within the 22-pixel margin of
// the area's foot stands on it.
TEST(PlanHelp, ChoosesThePaneAndTheWindow)
{
    const Case cases[] = {
        {"room for both: the window grows by the pane", QRect(100, 100, 1000, 578), QRect(0, 22, 1600, 1000),
         Kind::Docked, 200, QRect(100, 100, 1000, 778), QRect(100, 678, 1000, 200)},
        {"a 578-high page keeps its height", QRect(0, 0, 800, 578), QRect(0, 0, 1280, 811), Kind::Docked, 200,
         QRect(0, 33, 800, 778), QRect(0, 611, 800, 200)},
        {"the page made 667 for a 200 pane", QRect(0, 0, 900, 778), QRect(0, 0, 1600, 900), Kind::Docked, 200,
         QRect(0, 33, 900, 867), QRect(0, 700, 900, 200)},
        {"pane 150 when 200 leaves a page under 600", QRect(0, 0, 900, 678), QRect(0, 0, 1600, 800), Kind::Docked,
         150, QRect(0, 33, 900, 767), QRect(0, 650, 900, 150)},
        {"moved up inside an area with a top panel", QRect(50, 300, 900, 778), QRect(0, 22, 1600, 900), Kind::Docked,
         200, QRect(50, 55, 900, 867), QRect(50, 722, 900, 200)},
        {"a page of 600 takes the 150 pane", QRect(0, 0, 900, 700), QRect(0, 0, 1600, 783), Kind::Docked, 150,
         QRect(0, 33, 900, 750), QRect(0, 633, 900, 150)},
        // One pixel less: 599 is under 600, and the pane of 130 keeps the
        // window's own page.
        {"599: the pane of 130", QRect(0, 0, 900, 578), QRect(0, 0, 1600, 782), Kind::Docked, 130,
         QRect(0, 22, 900, 708), QRect(0, 600, 900, 130)},
        // The smallest screen: the window takes it all, its page of 518
        // scrolling in 388 below the bar.
        {"no room for the smallest page: it scrolls", QRect(0, 0, 800, 578), QRect(0, 0, 800, 578), Kind::Docked, 130,
         QRect(0, 0, 800, 578), QRect(0, 448, 800, 130)},
        {"too short even for that: the small window", QRect(0, 22, 800, 578), QRect(0, 0, 800, 400), Kind::Small, 0,
         QRect(0, 22, 800, 578), QRect(5, 22, 790, 200)},
        {"a tall screen keeps even a tall window", QRect(0, 0, 1000, 967), QRect(0, 0, 1600, 1200), Kind::Docked, 200,
         QRect(0, 33, 1000, 1167), QRect(0, 1000, 1000, 200)},
    };
    for (const Case& c : cases) ExpectPlan(c);
}

TEST(PlanHelp, FramesOfAWindowManagerStayWithinTheArea)
{
    const Case cases[] = {
        {"room for both", QRect(100, 100, 1000, 678), QRect(0, 0, 1600, 1200), Kind::Docked, 200,
         QRect(100, 100, 1000, 878), QRect(100, 778, 1000, 200)},
        {"shortened by the frame as well", QRect(1, 20, 900, 778), QRect(0, 0, 1600, 900), Kind::Docked, 200,
         QRect(1, 20, 900, 864), QRect(1, 684, 900, 200)},
        {"moved up, title bar on the screen", QRect(1, 300, 900, 700), QRect(0, 0, 1600, 1000), Kind::Docked, 200,
         QRect(1, 84, 900, 900), QRect(1, 784, 900, 200)},
        // 1366 x 768 with openbox: 150 leaves a page of 582, so 130.
        {"a laptop screen: the pane of 130", QRect(283, 45, 800, 578), QRect(0, 0, 1366, 768), Kind::Docked, 130,
         QRect(283, 44, 800, 708), QRect(283, 622, 800, 130)},
        // The window as the screen keeps it, no shorter: 553 high, centred
        // across, its side borders past the edges.
        {"the page scrolls above the pane", QRect(1, 20, 800, 578), QRect(0, 0, 800, 578), Kind::Docked, 130,
         QRect(0, 20, 800, 553), QRect(0, 443, 800, 130)},
        {"small, over the page", QRect(1, 20, 800, 578), QRect(0, 0, 800, 400), Kind::Small, 0,
         QRect(1, 20, 800, 578), QRect(6, 40, 790, 200)},
    };
    for (const Case& c : cases) ExpectPlan(c, kFrame);
}

// The screens a learner has, each with the window the first run gives it
// (centred, the size the screen holds) and the largest window it holds,
// with a window manager's frame and without: the window with its pane stays
// on the screen, at least 200 pixels of its page show below the top bar,
// and where its page scrolls the farthest scroll brings the page's foot to
// the view's, above the pane.
TEST(PlanHelp, OnEveryScreenThePaneAndThePageFit)
{
    struct Screen {
        QSize size;
        QSize firstRun;
        int pane; // for the first run's window, without a frame and with one
        int framedPane;
    };
    const Screen screens[] = {
        {QSize(800, 578), QSize(800, 578), 130, 130},
        {QSize(1024, 600), QSize(800, 578), 130, 130},
        {QSize(1280, 720), QSize(1000, 678), 130, 130},
        {QSize(1366, 768), QSize(1000, 678), 130, 130},
        {QSize(1920, 1080), QSize(1000, 678), 200, 200},
        {QSize(1600, 1200), QSize(1000, 678), 200, 200},
    };
    constexpr int kBar = 14; // the scroll bar's width
    const int bar = TopBar::BarHeight;
    for (const Screen& s : screens) {
        for (const QMargins& frame : {QMargins(), kFrame}) {
            const QRect area(QPoint(0, 0), s.size);
            const bool framed = !frame.isNull();
            const QSize largest(s.size.width() - frame.left() - frame.right(),
                                s.size.height() - (framed ? frame.top() + frame.bottom() : WindowFit::ScreenMargin));
            for (const QSize window : {s.firstRun, largest}) {
                SCOPED_TRACE(testing::Message() << s.size.width() << " x " << s.size.height() << (framed ? ", framed" : "")
                                                << ", window " << window.width() << " x " << window.height());
                const WindowFit::Geometry placed = WindowFit::ClampToScreen(
                    WindowFit::Geometry{(s.size.width() - window.width()) / 2, (s.size.height() - window.height()) / 2, window.width(),
                                        window.height()},
                    area, frame);
                const QRect main(placed.left, placed.top, placed.width, placed.height);
                const Plan p = PlanHelp(main, area, frame, frame);
                ASSERT_EQ(p.kind, Kind::Docked);
                EXPECT_EQ(p.main.width(), main.width());
                EXPECT_TRUE(p.main.contains(p.help)) << "the pane inside the window";
                EXPECT_EQ(p.help.bottom(), p.main.bottom()) << "the pane at the window's foot";
                const QRect outer = p.main.marginsAdded(frame);
                EXPECT_GE(outer.top(), 0);
                EXPECT_LE(outer.bottom(), s.size.height() - 1);
                const int page = p.main.height() - p.pane;
                EXPECT_GE(page - bar, 200) << "too little of the page shows";
                const int range = WindowFit::PlacePage(p.main.width(), page, bar, 0, kBar).range;
                const WindowFit::PagePlace end = WindowFit::PlacePage(p.main.width(), page, bar, range, kBar);
                EXPECT_EQ(end.panel.bottom(), end.view.bottom()) << "the page's foot out of reach";
                EXPECT_LE(end.view.bottom(), page - 1) << "the page's view under the pane";
                if (window == s.firstRun) {
                    EXPECT_EQ(p.pane, framed ? s.framedPane : s.pane);
                }
            }
        }
    }
}

// Where the window fits with its pane, it stays where it is: it moves up
// only as far as the screen needs, never down. A 900 x 667 page with a pane
// of 200 and openbox's frame on a 1000-pixel area fits at any top down to
// 117, which leaves the frame's bottom edge and a margin of 11 above the
// area's foot.
TEST(PlanHelp, TheWindowMovesUpOnlyWhereThePaneNeedsIt)
{
    const QRect area(0, 0, 1600, 1000);
    struct Row {
        int top;
        int after;
    };
    const Row rows[] = {{20, 20}, {101, 101}, {116, 116}, {117, 117}, {118, 117}, {300, 117}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "top " << r.top);
        const Plan p = PlanHelp(QRect(100, r.top, 900, 667), area, kFrame, kFrame);
        EXPECT_EQ(p.pane, 200);
        EXPECT_EQ(p.main, QRect(100, r.after, 900, 867));
        EXPECT_EQ(p.help, QRect(100, r.after + 667, 900, 200));
        EXPECT_LE(p.main.bottom() + kFrame.bottom() + 11, area.bottom());
    }
}

// A maximised window keeps its size: the pane takes its foot, 200 or 150
// where the page keeps 600, else 130 while 200 of the page show below the
// bar; else none (the small window).
TEST(PaneWithin, AMaximisedWindowsPane)
{
    const struct {
        int height;
        int pane;
    } rows[] = {{1050, 200}, {800, 200}, {799, 150}, {750, 150}, {749, 130}, {708, 130}, {390, 130}, {389, 0}, {370, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "height " << r.height);
        EXPECT_EQ(PaneWithin(r.height), r.pane);
    }
}

// The page above the pane scrolled so that its main buttons and the work
// show together, moving the least; the work alone where they do not fit
// together; never past how far the page scrolls.
TEST(ScrollBesideThePane, MainButtonsAndTheWorkInView)
{
    const QRect view(0, 60, 800, 400); // rows 60..459 show
    const QRect box(100, 300, 300, 24);
    const QRect buttons(500, 520, 200, 30);
    const struct {
        const char* what;
        std::vector<QRect> keep, work;
        int up, down;
        int by;
    } rows[] = {
        {"all in view: no scroll", {QRect(500, 420, 200, 30)}, {box}, 0, 100, 0},
        {"buttons below the view: down to them", {buttons}, {box}, 0, 200, 90},
        {"not so far: the work alone, in view", {buttons}, {box}, 0, 50, 0},
        {"work above the view: up to it", {}, {QRect(100, 20, 300, 24)}, 80, 0, -40},
        {"work above, the scroll short of it", {}, {QRect(100, 20, 300, 24)}, 10, 0, -10},
        {"buttons and work too far apart: the work", {QRect(500, 900, 200, 30)}, {QRect(100, 470, 300, 24)}, 0, 600, 34},
        {"nothing to show", {}, {}, 50, 50, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        PageView page;
        page.view = view;
        page.keep = r.keep;
        page.work = r.work;
        page.scrollUp = r.up;
        page.scrollDown = r.down;
        EXPECT_EQ(ScrollBesideThePane(page), r.by);
    }
}

// On a screen too short even for a window made shorter (the area here is
// the window's own width, 800, and 400 high, the 800 x 578 window below a
// top bar 60 high): the small window hides the least of the page, never a
// main button.
TEST(PlanHelp, TheSmallWindowLeavesTheMainButtonsVisible)
{
    const QRect area(112, 0, 800, 400);
    struct Small {
        const char* what;
        QRect main;
        QMargins frame;
        std::vector<QRect> keep;
        QRect help;
    };
    const QRect start(613, 552, 134, 20); // "Start the test" near the page's foot
    const Small cases[] = {
        {"over the upper part of the page", QRect(112, 22, 800, 578), {}, {start}, QRect(117, 82, 790, 200)},
        {"framed: its title bar below the top bar", QRect(112, 20, 800, 578), kFrame, {QRect(613, 550, 134, 20)}, QRect(117, 100, 790, 200)},
        // A main button in the upper part: just below it.
        {"below a button at the top", QRect(112, 22, 800, 578), {}, {QRect(400, 100, 200, 30)}, QRect(117, 130, 790, 200)},
        {"between two buttons", QRect(112, 22, 800, 578), {}, {QRect(400, 100, 200, 30), QRect(400, 330, 200, 20)}, QRect(117, 130, 790, 200)},
        // Buttons down the page: below the upper ones.
        {"below the upper buttons", QRect(112, 22, 800, 578), {}, {QRect(400, 90, 200, 30), QRect(400, 140, 200, 30), QRect(400, 390, 200, 30)}, QRect(117, 170, 790, 200)},
    };
    for (const Small& c : cases) {
        SCOPED_TRACE(c.what);
        PageView page;
        page.panel = QRect(c.main.left(), c.main.top() + 60, c.main.width(), c.main.height() - 60);
        page.keep = c.keep;
        const Plan p = PlanHelp(c.main, area, c.frame, c.frame, page);
        EXPECT_EQ(p.kind, Kind::Small);
        EXPECT_EQ(p.main, c.main);
        EXPECT_EQ(p.help, c.help);
        EXPECT_FALSE(CoversAMainButton(p.help, c.frame, page));
        EXPECT_TRUE(area.contains(p.help.marginsAdded(c.frame)));
    }
    // Main buttons every 100 pixels down the page: made shorter, between
    // two rows of them.
    PageView full;
    full.panel = QRect(112, 82, 800, 518);
    for (int y = 90; y < 600; y += 100) full.keep.emplace_back(400, y, 200, 30);
    EXPECT_EQ(PlanHelp(QRect(112, 22, 800, 578), area, {}, {}, full).help, QRect(117, 120, 790, 70));
    EXPECT_FALSE(CoversAMainButton(QRect(117, 120, 790, 70), {}, full));
}

namespace {
RowInput Input(int W, bool small)
{
    RowInput in;
    in.W = W;
    in.H = 200;
    in.prevPicture = QSize(24, 24);
    in.nextPicture = QSize(24, 24);
    in.prevCaption = 26.6;
    in.nextCaption = 27.2;
    in.closeCaption = 70.9;
    in.accentCaption = 98.1;
    in.small = small;
    return in;
}
} // namespace

TEST(LayoutRow, DockedRowSpansTheWidthWithTheCaptionBetween)
{
    const Row r = LayoutRow(Input(1000, false));
    EXPECT_EQ(r.prev, QRect(0, 4, 70, 26));      // 24 + 26.6 + 20, truncated once
    EXPECT_EQ(r.next, QRect(929, 4, 71, 26));    // flush with the right edge
    EXPECT_EQ(r.close, QRect(75, 6, 110, 22));   // 2 lower and 4 shorter than the paging buttons
    EXPECT_EQ(r.accent, QRect(786, 6, 138, 22)); // 5 left of "Next"
    EXPECT_EQ(r.head, QRect(190, 6, 591, 22));   // 5 from each neighbour
    EXPECT_EQ(r.hints, QRect(0, 29, 1000, 171)); // one pixel above the buttons' bottom, down to the window's
}

TEST(LayoutRow, SmallWindowPushButtonsStandOnThePagingButtonsTop)
{
    const Row d = LayoutRow(Input(890, false));
    const Row s = LayoutRow(Input(890, true));
    EXPECT_EQ(s.close, QRect(d.close.left(), 4, d.close.width(), 20));
    EXPECT_EQ(s.accent, QRect(d.accent.left(), 4, d.accent.width(), 20));
    EXPECT_EQ(s.head.top(), 4);
    EXPECT_EQ(s.head.height(), 20);
    EXPECT_EQ(s.prev, d.prev);
    EXPECT_EQ(s.next, d.next);
    EXPECT_EQ(s.hints, d.hints);
}

// The pane as a column beside the main window: the buttons stack, none
// over another, each within the width, the caption across it, the text
// under them all.
TEST(LayoutRow, AColumnStacksTheButtons)
{
    for (int W : {200, 222, 300, 440}) {
        for (bool small : {false, true}) {
            SCOPED_TRACE(testing::Message() << W << (small ? " small" : " docked"));
            const Row r = LayoutRow(Input(W, small));
            const QRect row[] = {r.prev, r.next, r.close, r.accent, r.head};
            for (const QRect& a : row) {
                EXPECT_GE(a.left(), 0);
                EXPECT_LT(a.right(), W);
                EXPECT_LT(a.bottom(), r.hints.top());
                for (const QRect& b : row) {
                    if (&a != &b) {
                        EXPECT_FALSE(a.intersects(b));
                    }
                }
            }
            EXPECT_EQ(r.head.width(), W);
            EXPECT_EQ(r.hints.width(), W);
            EXPECT_EQ(r.next.right(), W - 1);
            EXPECT_EQ(r.close.width(), 110) << "the button keeps its caption's room";
            EXPECT_EQ(r.accent.width(), 138);
        }
    }
    // Wide enough for one row with a caption field of 100 between: one row.
    EXPECT_EQ(LayoutRow(Input(509, false)).head.width(), 100);
    EXPECT_EQ(LayoutRow(Input(508, false)).head.width(), 508);
}

TEST(LayoutRow, ANarrowWindowLeavesTheCaptionNoNegativeWidth)
{
    for (int W : {64, 200, 400}) {
        const Row r = LayoutRow(Input(W, false));
        EXPECT_GE(r.head.width(), 0) << W;
        EXPECT_EQ(r.next.right(), W - 1) << W;
        EXPECT_EQ(r.hints.width(), W) << W;
    }
}

namespace {
// The small window over a page that scrolls.
struct ScrolledCase {
    const char* what;
    int scroll;                 // where the page stands when help opens
    std::vector<QRect> keep;    // at scroll 0
    std::vector<QRect> work;    // at scroll 0
    std::vector<QRect> context; // at scroll 0
    int by;                     // how far help scrolls it
    QRect help;
};

// The case's page of 518 pixels, shown in `view` and scrolling `range` in
// all, as it stands when help opens.
PageView PageAt(const QRect& view, int range, const ScrolledCase& c)
{
    PageView page;
    page.panel = QRect(view.left(), view.top() - c.scroll, view.width(), 518);
    page.view = view;
    page.scrollUp = c.scroll;
    page.scrollDown = range - c.scroll;
    for (const QRect& k : c.keep) page.keep.push_back(k.translated(0, -c.scroll));
    for (const QRect& k : c.work) page.work.push_back(k.translated(0, -c.scroll));
    for (const QRect& k : c.context) page.context.push_back(k.translated(0, -c.scroll));
    return page;
}

// The page's buttons, work and context as they stand once help has
// scrolled it `by`.
PageView ScrolledBy(PageView page, int by)
{
    for (QRect& k : page.keep) k.translate(0, -by);
    for (QRect& k : page.work) k.translate(0, -by);
    for (QRect& k : page.context) k.translate(0, -by);
    return page;
}
} // namespace

// The small window on a test page and a puzzle page at 800 x 400 under a
// window manager (title bar 20, bottom edge 5): the page shows from below
// the top bar (y 80) down to the window's foot (y 394), 315 of its 518
// pixels, and scrolls 203. The window leaves the question (a verb test's
// verb line and tense, 68 high) and the answer's row visible, or a
// crossword's selected word, with the main buttons; made shorter, and the
// page scrolled as little as needed, where nothing else leaves them so.
TEST(PlanHelp, TheSmallWindowLeavesTheWorkVisible)
{
    const QRect area(0, 0, 800, 400);
    const QRect main(0, 20, 800, 375);
    const QMargins frame(1, 20, 1, 5);
    const QRect view(0, 80, 786, 315);
    constexpr int kRange = 203;
    const QRect title(22, 110, 480, 68); // at scroll 0
    const auto answerRow = [](int person) { return QRect(22, 178 + 34 * person, 480, 34); };
    const std::vector<QRect> keep = {QRect(269, 505, 215, 24), QRect(540, 548, 207, 24)};
    const ScrolledCase cases[] = {
        {"the first person: below its row", 0, keep, {answerRow(0)}, {title}, 0, QRect(5, 232, 790, 163)},
        {"the second: below its row, shorter", 0, keep, {answerRow(1)}, {title}, 0, QRect(5, 266, 790, 129)},
        {"the fourth: between the question and its row, at its shortest", 0, keep, {answerRow(3)}, {title}, 0, QRect(5, 198, 790, 77)},
        {"the last: between the question and its row", 0, keep, {answerRow(5)}, {title}, 0, QRect(5, 198, 790, 145)},
        {"scrolled to the end: back up until the question shows", kRange, keep, {answerRow(5)}, {title}, -173, QRect(5, 168, 790, 145)},
        {"scrolled part way: back up until the question shows", 150, keep, {answerRow(2)}, {title}, -120, QRect(5, 270, 790, 125)},
        {"a crossword's word in the grid's top row: below it", 0, keep, {QRect(300, 100, 200, 31)}, {}, 0, QRect(5, 151, 790, 200)},
        {"a word near the foot: above it", 0, keep, {QRect(300, 340, 200, 31)}, {}, 0, QRect(5, 100, 790, 200)},
        {"a down word scrolled half out: scrolled into view, the window below it", 100, keep, {QRect(400, 130, 31, 186)}, {}, -50, QRect(5, 286, 790, 109)},
    };
    for (const ScrolledCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PageView page = PageAt(view, kRange, c);
        const Plan p = PlanHelp(main, area, frame, frame, page);
        EXPECT_EQ(p.kind, Kind::Small);
        EXPECT_EQ(p.main, main);
        EXPECT_EQ(p.scroll, c.by);
        EXPECT_EQ(p.help, c.help);
        // As the page then stands: nothing of the work or the buttons under
        // it, the work in view, the window on the screen below the top bar.
        const PageView after = ScrolledBy(page, p.scroll);
        EXPECT_FALSE(CoversAMainButton(p.help, frame, after));
        EXPECT_FALSE(CoversTheWork(p.help, frame, after));
        for (const QRect& k : after.work) EXPECT_TRUE(view.contains(k)) << k.y();
        for (const QRect& k : after.context) EXPECT_TRUE(view.contains(k)) << k.y();
        const QRect outer = p.help.marginsAdded(frame);
        EXPECT_TRUE(area.contains(outer));
        EXPECT_GE(outer.top(), view.top());
        EXPECT_GE(p.help.height(), LeastSmallHeight);
    }
    // Work taller than the page's view less the shortest window: left as it
    // stands, the window clear of the main buttons, at the view's top.
    PageView tall;
    tall.panel = QRect(0, 80, 786, 518);
    tall.view = view;
    tall.scrollDown = kRange;
    tall.keep = keep;
    tall.work = {QRect(22, 110, 480, 300)};
    const Plan p = PlanHelp(main, area, frame, frame, tall);
    EXPECT_EQ(p.scroll, 0);
    EXPECT_EQ(p.help, QRect(5, 100, 790, 200));
}

// A page's main buttons brought into view beside the small window where a
// window of 110 or more fits with them (and with the work), the page
// scrolled as little as does it; where none does, the window only keeps
// off them. The page of TheSmallWindowLeavesTheWorkVisible: a view of 315
// pixels below the top bar, scrolling 203.
TEST(PlanHelp, TheSmallWindowBringsTheMainButtonsIntoView)
{
    const QRect area(0, 0, 800, 400);
    const QRect main(0, 20, 800, 375);
    const QMargins frame(1, 20, 1, 5);
    const QRect view(0, 80, 786, 315);
    constexpr int kRange = 203;
    const ScrolledCase cases[] = {
        {"the setup page: \"Start the test\" at its foot, scrolled to just above the view's foot", 0, {QRect(517, 505, 160, 24)}, {}, {}, 134, QRect(5, 100, 790, 200)},
        {"scrolled to the end: it stays, the window above it", kRange, {QRect(517, 505, 160, 24)}, {}, {}, 0, QRect(5, 100, 790, 197)},
        {"scrolled past it: back as little as brings it down, the window below it", kRange, {QRect(517, 150, 160, 24)}, {}, {}, -133, QRect(5, 124, 790, 200)},
        {"buttons too far apart for a window between: not scrolled, kept clear of", 0, {QRect(517, 100, 160, 24), QRect(517, 560, 160, 24)}, {}, {}, 0, QRect(5, 144, 790, 200)},
        {"a word and a button below it: scrolled, the window between them", 0, {QRect(517, 420, 160, 24)}, {QRect(300, 200, 200, 31)}, {}, 49, QRect(5, 202, 790, 164)},
    };
    for (const ScrolledCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PageView page = PageAt(view, kRange, c);
        const Plan p = PlanHelp(main, area, frame, frame, page);
        EXPECT_EQ(p.kind, Kind::Small);
        EXPECT_EQ(p.scroll, c.by);
        EXPECT_EQ(p.help, c.help);
        const PageView after = ScrolledBy(page, p.scroll);
        EXPECT_FALSE(CoversAMainButton(p.help, frame, after));
        EXPECT_FALSE(CoversTheWork(p.help, frame, after));
        EXPECT_GE(p.help.height(), 110);
    }
}

// Where the page leaves no place clear of everything, the small window
// gives up the work's context first (a test's question), then the main
// buttons (which the learner can scroll to), never the box, cell or word
// being worked in. The page here cannot scroll (a view of
// 315 pixels below the top bar, as at 800 x 400 under a window manager);
// the least window is 50 high (LeastSmallHeight), 75 with its frame.
TEST(PlanHelp, TheSmallWindowNeverCoversTheWork)
{
    const QRect area(0, 0, 800, 400);
    const QRect main(0, 20, 800, 375);
    const QMargins frame(1, 20, 1, 5);
    const QRect view(0, 80, 786, 315);
    struct Small {
        const char* what;
        std::vector<QRect> keep;
        std::vector<QRect> work;
        std::vector<QRect> context;
        QRect help;
        bool keepsTheQuestion;
        bool keepsTheButtons;
    };
    const Small cases[] = {
        {"room for all: between the question and the row", {QRect(269, 370, 215, 24)}, {QRect(22, 300, 480, 34)}, {QRect(22, 110, 480, 68)}, QRect(5, 198, 790, 97), true, true},
        // 69 pixels above the question, 69 between it and the row, 61 below.
        {"no room with the question: above the row, over the question", {}, {QRect(22, 300, 480, 34)}, {QRect(22, 150, 480, 81)}, QRect(5, 100, 790, 195), false, true},
        // 70, 56, 46 and 65 pixels (to the screen's bottom) between the
        // buttons and the row: none holds even the least window (75 with
        // its frame).
        {"no room with the buttons: above the row, over a button", {QRect(269, 150, 215, 24), QRect(269, 310, 215, 24)}, {QRect(22, 230, 480, 34)}, {}, QRect(5, 100, 790, 125), true, false},
        // The one-at-a-time test scrolled to its end: 79 pixels above the
        // row, 61 between it and the buttons; the least window above it.
        {"room for the least window only: above the row, clear of the buttons",
         {QRect(38, 254, 215, 24), QRect(269, 254, 215, 24), QRect(38, 295, 215, 24), QRect(269, 295, 215, 24), QRect(540, 309, 207, 24), QRect(540, 345, 207, 24)},
         {QRect(22, 159, 480, 34)},
         {},
         QRect(5, 100, 790, 54),
         true,
         true},
        {"a row that only partly shows: its part in view", {QRect(269, 120, 215, 24)}, {QRect(22, 370, 480, 34)}, {}, QRect(5, 164, 790, 200), true, true},
        // Tall work between two buttons: 50 pixels above it (too few for
        // the strip, 75 with its frame), 80 below it with a button there.
        // The strip below the work, over the button, not a taller window
        // over the work between the buttons.
        {"tall work between buttons: the strip below it, over a button", {QRect(269, 100, 215, 24), QRect(269, 340, 215, 24)}, {QRect(22, 130, 480, 190)}, {}, QRect(5, 340, 790, 55), true, false},
    };
    for (const Small& c : cases) {
        SCOPED_TRACE(c.what);
        PageView page;
        page.panel = QRect(0, 80, 786, 518);
        page.view = view;
        page.keep = c.keep;
        page.work = c.work;
        page.context = c.context;
        const Plan p = PlanHelp(main, area, frame, frame, page);
        EXPECT_EQ(p.kind, Kind::Small);
        EXPECT_EQ(p.scroll, 0);
        EXPECT_EQ(p.help, c.help);
        const QRect outer = p.help.marginsAdded(frame);
        for (const QRect& k : c.work) EXPECT_FALSE(outer.intersects(k.intersected(view)));
        EXPECT_EQ(std::none_of(c.context.begin(), c.context.end(), [&](const QRect& k) { return outer.intersects(k); }),
                  c.keepsTheQuestion);
        EXPECT_EQ(!CoversAMainButton(p.help, frame, page), c.keepsTheButtons);
        EXPECT_TRUE(area.contains(outer));
        EXPECT_GE(outer.top(), view.top());
    }
}

// The page as the learner scrolled it: a row touching the view's edge is
// left visible as much of it as shows, where the main buttons leave room;
// work wholly in view stays work; work and context out of view are no
// longer there to leave visible; the page does not scroll.
TEST(PlanHelp, AScrolledPageKeepsTheWorkAtTheViewsEdge)
{
    PageView page;
    page.view = QRect(0, 80, 786, 315);
    page.scrollUp = 40;
    page.scrollDown = 100;
    page.keep = {QRect(269, 500, 215, 24)};
    page.work = {QRect(22, 380, 480, 34), QRect(300, 20, 100, 30), QRect(22, 200, 480, 34)};
    page.context = {QRect(22, 60, 480, 68)};
    const PageView scrolled = AsScrolled(page);
    EXPECT_EQ(scrolled.work, (std::vector<QRect>{QRect(22, 200, 480, 34)}));
    EXPECT_EQ(scrolled.context, (std::vector<QRect>{QRect(22, 80, 480, 48), QRect(22, 380, 480, 15)}));
    EXPECT_EQ(scrolled.keep, page.keep);
    EXPECT_EQ(scrolled.scrollUp, 0);
    EXPECT_EQ(scrolled.scrollDown, 0);
    // The window placed for it leaves the rows' visible parts clear.
    PageView one = page;
    one.work.pop_back();
    const PageView left = AsScrolled(one);
    const QMargins frame(1, 20, 1, 5);
    const Plan p = PlanHelp(QRect(0, 20, 800, 375), QRect(0, 0, 800, 400), frame, frame, left);
    EXPECT_EQ(p.scroll, 0);
    EXPECT_FALSE(CoversTheWork(p.help, frame, left));
    EXPECT_TRUE(CoversTheWork(QRect(5, 200, 790, 200), frame, left));
}

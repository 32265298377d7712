// Where help opens for a main window on a screen, with the figures the
// program is built to: docked with a 200 or 150 pixel pane, the main window
// shortened and moved up only as far as needed, or the small window beside
// the main window or over the page where it hides no main button; the pane
// kept on the screen; and the button row of either window.

#include "help/HelpPlacement.h"

#include <gtest/gtest.h>

using namespace HelpPlacement;

namespace {
struct Case {
    const char* what;
    QRect main;
    QRect available;
    Kind kind;
    int pane;
    QRect mainAfter;
    QRect help;
};
} // namespace

TEST(PlanHelp, ChoosesTheWindowAndPlacesBoth)
{
    const Case cases[] = {
        {"room for both: nothing moves", QRect(100, 100, 1000, 578), QRect(0, 22, 1600, 1000), Kind::Docked, 200,
         QRect(100, 100, 1000, 578), QRect(100, 678, 1000, 200)},
        {"a 578-high window keeps its height below 600", QRect(0, 0, 800, 578), QRect(0, 0, 1280, 811),
         Kind::Docked, 200, QRect(0, 0, 800, 578), QRect(0, 578, 800, 200)},
        {"shortened for a 200 pane", QRect(0, 0, 900, 778), QRect(0, 0, 1600, 900), Kind::Docked, 200,
         QRect(0, 0, 900, 667), QRect(0, 667, 900, 200)},
        {"pane 150 when 200 leaves under 600", QRect(0, 0, 900, 678), QRect(0, 0, 1600, 800), Kind::Docked, 150,
         QRect(0, 0, 900, 617), QRect(0, 617, 900, 150)},
        {"moved up inside an area with a top panel", QRect(50, 300, 900, 778), QRect(0, 22, 1600, 900),
         Kind::Docked, 200, QRect(50, 44, 900, 667), QRect(50, 711, 900, 200)},
        {"783 high: docked with 150", QRect(0, 0, 900, 600), QRect(0, 0, 1600, 783), Kind::Docked, 150,
         QRect(0, 0, 900, 600), QRect(0, 600, 900, 150)},
        // Room beside the window: the small window stands there, as high as it.
        {"782 high: the small window", QRect(0, 0, 900, 600), QRect(0, 0, 1600, 782), Kind::Small, 0,
         QRect(0, 0, 900, 600), QRect(900, 0, 700, 600)},
        // No room beside it: over the top of the page (here the whole window).
        {"small window, main window untouched", QRect(100, 40, 900, 578), QRect(0, 0, 1280, 760), Kind::Small, 0,
         QRect(100, 40, 900, 578), QRect(105, 40, 890, 200)},
        {"small window within an area below a top panel", QRect(100, 10, 900, 578), QRect(0, 30, 1280, 760),
         Kind::Small, 0, QRect(100, 10, 900, 578), QRect(105, 30, 890, 200)},
        {"a tall screen keeps even a tall window", QRect(0, 0, 1000, 967), QRect(0, 0, 1600, 1200), Kind::Docked,
         200, QRect(0, 0, 1000, 967), QRect(0, 967, 1000, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Plan p = PlanHelp(c.main, c.available);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.pane, c.pane);
        EXPECT_EQ(p.main, c.mainAfter);
        EXPECT_EQ(p.help, c.help);
    }
}

TEST(PlanHelp, TheSmallWindowOpensExactlyBelow783)
{
    for (int mainHeight : {578, 600, 678, 778}) {
        for (int top : {0, 30}) {
            const QRect main(0, top, 900, mainHeight);
            EXPECT_EQ(PlanHelp(main, QRect(0, top, 1600, 782)).kind, Kind::Small) << mainHeight;
            const Plan p = PlanHelp(main, QRect(0, top, 1600, 783));
            EXPECT_EQ(p.kind, Kind::Docked) << mainHeight;
            EXPECT_LE(p.help.bottom() + 1 + 11, top + 783) << "the pane stays on the screen";
            EXPECT_GE(p.main.height(), std::min(600, mainHeight));
        }
    }
}

TEST(PlanHelp, FramesOfAWindowManagerStayWithinTheArea)
{
    // A title bar of 20 and a bottom edge of 5, as a window manager draws them.
    const QMargins frame(1, 20, 1, 5);
    struct Framed {
        const char* what;
        QRect main, available;
        QMargins smallFrame;
        Kind kind;
        QRect mainAfter, help;
    };
    const Framed cases[] = {
        // 1024 x 600: the small window's frame over the top of the window.
        {"small, its frame not known yet", QRect(112, 20, 800, 578), QRect(0, 0, 1024, 600), {}, Kind::Small, QRect(112, 20, 800, 578), QRect(117, 40, 790, 200)},
        {"small, with a frame of its own", QRect(112, 20, 800, 578), QRect(0, 0, 1024, 600), QMargins(2, 24, 2, 3),
         Kind::Small, QRect(112, 20, 800, 578), QRect(117, 44, 790, 200)},
        {"docked under the bottom edge", QRect(100, 100, 1000, 678), QRect(0, 0, 1600, 1200), {}, Kind::Docked, QRect(100, 100, 1000, 678), QRect(100, 783, 1000, 200)},
        {"shortened by the frame as well", QRect(1, 20, 900, 778), QRect(0, 0, 1600, 900), {}, Kind::Docked, QRect(1, 20, 900, 664), QRect(1, 689, 900, 200)},
        {"moved up, title bar on the screen", QRect(1, 300, 900, 700), QRect(0, 0, 1600, 1000), {}, Kind::Docked, QRect(1, 84, 900, 700), QRect(1, 789, 900, 200)},
    };
    for (const Framed& c : cases) {
        SCOPED_TRACE(c.what);
        const Plan p = PlanHelp(c.main, c.available, frame, c.smallFrame);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.main, c.mainAfter);
        EXPECT_EQ(p.help, c.help);
        EXPECT_GE(p.main.top() - frame.top(), c.available.top());
    }
}

TEST(KeepPaneOnScreen, AGrownWindowMovesUpAndThePaneStaysOnTheScreen)
{
    const QRect area(0, 0, 1600, 1200);
    struct Grown {
        const char* what;
        QRect main;
        QMargins frame;
        QRect mainAfter, pane;
    };
    const Grown cases[] = {
        {"room for both: nothing moves", QRect(0, 100, 1000, 678), {}, QRect(0, 100, 1000, 678), QRect(0, 778, 1000, 200)},
        {"grown low on the screen: moved up", QRect(0, 300, 1000, 900), {}, QRect(0, 89, 1000, 900), QRect(0, 989, 1000, 200)},
        {"never moved down", QRect(0, 22, 1000, 700), {}, QRect(0, 22, 1000, 700), QRect(0, 722, 1000, 200)},
        {"framed: moved up by the bottom edge too", QRect(1, 300, 1000, 800), QMargins(1, 20, 1, 5),
         QRect(1, 184, 1000, 800), QRect(1, 989, 1000, 200)},
        // Too tall for both even at the top (a maximised window): the title
        // bar stays on the screen and so does the pane, over the window.
        {"too tall even at the top", QRect(0, 300, 1000, 1100), {}, QRect(0, 22, 1000, 1100), QRect(0, 1000, 1000, 200)},
        // Grown until the two cannot both fit (1500 x 1000 on 1200): the pane
        // takes the room left under the window, its bottom edge on the screen.
        {"grown past both: the pane takes the room", QRect(0, 300, 1500, 1000), {}, QRect(0, 22, 1500, 1000), QRect(0, 1022, 1500, 178)},
        {"framed, grown past both", QRect(1, 300, 1500, 1000), QMargins(1, 20, 1, 5), QRect(1, 20, 1500, 1000), QRect(1, 1025, 1500, 175)},
    };
    for (const Grown& c : cases) {
        SCOPED_TRACE(c.what);
        const Docked d = KeepPaneOnScreen(c.main, 200, area, c.frame);
        EXPECT_EQ(d.main, c.mainAfter);
        EXPECT_EQ(d.pane, c.pane);
        EXPECT_LE(d.pane.bottom(), area.bottom());
    }
}

// Moved (not resized) low on the screen: the pane under the window keeps
// its bottom edge on the screen all the same.
TEST(PaneUnder, ThePaneStaysOnTheScreenWhereverTheWindowStands)
{
    const QRect area(0, 0, 1600, 1200);
    EXPECT_EQ(PaneUnder(QRect(0, 100, 1000, 678), 200, area), QRect(0, 778, 1000, 200));
    EXPECT_EQ(PaneUnder(QRect(0, 300, 1000, 850), 200, area), QRect(0, 1000, 1000, 200));
    EXPECT_EQ(PaneUnder(QRect(0, 300, 1000, 850), 150, area), QRect(0, 1050, 1000, 150));
    EXPECT_EQ(PaneUnder(QRect(0, 150, 1000, 870), 200, area, QMargins(1, 20, 1, 5)), QRect(0, 1025, 1000, 175));
}

// On a screen too short for both (1024 x 600, the 800 x 578 window below a
// top bar 60 high): the small window hides the least of the page, never a
// main button.
TEST(PlanHelp, TheSmallWindowLeavesTheMainButtonsVisible)
{
    const QRect area(0, 0, 1024, 600);
    const QMargins framed(1, 20, 1, 5);
    struct Small {
        const char* what;
        QRect main;
        QRect area;
        QMargins frame;
        std::vector<QRect> keep;
        QRect help;
    };
    const QRect start(613, 552, 134, 20); // "Start the test" near the page's foot
    const Small cases[] = {
        {"over the upper part of the page", QRect(112, 22, 800, 578), area, {}, {start}, QRect(117, 82, 790, 200)},
        {"framed: its title bar below the top bar", QRect(112, 20, 800, 578), area, framed, {QRect(613, 550, 134, 20)}, QRect(117, 100, 790, 200)},
        // A main button in the upper part: just below it.
        {"below a button at the top", QRect(112, 22, 800, 578), area, {}, {QRect(400, 100, 200, 30)}, QRect(117, 130, 790, 200)},
        {"between two buttons", QRect(112, 22, 800, 578), area, {}, {QRect(400, 100, 200, 30), QRect(400, 330, 200, 20)}, QRect(117, 130, 790, 200)},
        // Buttons down the page: below the upper ones.
        {"below the upper buttons", QRect(112, 22, 800, 578), area, {}, {QRect(400, 90, 200, 30), QRect(400, 140, 200, 30), QRect(400, 390, 200, 30)}, QRect(117, 170, 790, 200)},
        // Room beside the window: there, as high as the window.
        {"beside, on the right", QRect(0, 22, 800, 578), QRect(0, 0, 1366, 600), {}, {start}, QRect(800, 22, 566, 578)},
        {"beside, on the left", QRect(566, 22, 800, 578), QRect(0, 0, 1366, 600), {}, {start}, QRect(0, 22, 566, 578)},
        {"beside, framed", QRect(1, 20, 800, 578), QRect(0, 0, 1366, 600), framed, {start}, QRect(803, 20, 562, 575)},
    };
    for (const Small& c : cases) {
        SCOPED_TRACE(c.what);
        PageView page;
        page.panel = QRect(c.main.left(), c.main.top() + 60, c.main.width(), c.main.height() - 60);
        page.keep = c.keep;
        const Plan p = PlanHelp(c.main, c.area, c.frame, c.frame, page);
        EXPECT_EQ(p.kind, Kind::Small);
        EXPECT_EQ(p.main, c.main);
        EXPECT_EQ(p.help, c.help);
        EXPECT_FALSE(CoversAMainButton(p.help, c.frame, page));
        EXPECT_TRUE(c.area.contains(p.help.marginsAdded(c.frame)));
    }
    // Main buttons everywhere: over the top of the page all the same.
    PageView full;
    full.panel = QRect(112, 82, 800, 518);
    for (int y = 90; y < 600; y += 100) full.keep.emplace_back(400, y, 200, 30);
    EXPECT_EQ(PlanHelp(QRect(112, 22, 800, 578), area, {}, {}, full).help, QRect(117, 82, 790, 200));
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

TEST(LayoutRow, ANarrowWindowLeavesTheCaptionNoNegativeWidth)
{
    for (int W : {64, 200, 400}) {
        const Row r = LayoutRow(Input(W, false));
        EXPECT_GE(r.head.width(), 0) << W;
        EXPECT_EQ(r.next.right(), W - 1) << W;
        EXPECT_EQ(r.hints.width(), W) << W;
    }
}

// Where help opens for a main window on a screen, with the figures the
// program is built to: docked with a 200 or 150 pixel pane, the main window
// shortened and moved up only as far as needed, or the small window near the
// bottom of the available area; and the button row of either window.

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
        {"782 high: the small window", QRect(0, 0, 900, 600), QRect(0, 0, 1600, 782), Kind::Small, 0,
         QRect(0, 0, 900, 600), QRect(5, 582, 890, 200)},
        {"small window, main window untouched", QRect(100, 40, 900, 578), QRect(0, 0, 1280, 760), Kind::Small, 0,
         QRect(100, 40, 900, 578), QRect(105, 560, 890, 200)},
        {"small window above the bottom of an area below a top panel", QRect(100, 40, 900, 578),
         QRect(0, 30, 1280, 760), Kind::Small, 0, QRect(100, 40, 900, 578), QRect(105, 590, 890, 200)},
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
        // 1024 x 600: the small window's bottom edge ends at the bottom of the
        // screen, its last line above it.
        {"small, its frame not known yet", QRect(112, 20, 800, 578), QRect(0, 0, 1024, 600), {}, Kind::Small, QRect(112, 20, 800, 578), QRect(117, 395, 790, 200)},
        {"small, with a frame of its own", QRect(112, 20, 800, 578), QRect(0, 0, 1024, 600), QMargins(2, 24, 2, 3),
         Kind::Small, QRect(112, 20, 800, 578), QRect(117, 397, 790, 200)},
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
    };
    for (const Grown& c : cases) {
        SCOPED_TRACE(c.what);
        const Docked d = KeepPaneOnScreen(c.main, 200, area, c.frame);
        EXPECT_EQ(d.main, c.mainAfter);
        EXPECT_EQ(d.pane, c.pane);
        EXPECT_LE(d.pane.bottom(), area.bottom());
    }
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

// The one-question page's layout without a window: the page as the
// smallest window paints it, and at every size the question, its answer
// box and the buttons standing inside their boxes, one below the other.

#include "ui/pages/verbtests/QuestionLayout.h"

#include <gtest/gtest.h>

using QuestionLayout::Input;
using QuestionLayout::Layout;

namespace {

// The canvas below the 60-pixel top bar, the controls at the sizes the
// page's refresh gives them for text of height th.
Input Page(int W, int H, int th, bool linked)
{
    Input in;
    in.canvasPos = QPoint(0, 60);
    in.W = W;
    in.H = H;
    in.textH = th;
    in.head = std::max(20, th + 5);
    in.linked = linked;
    const int wide = 13 * th + 7;  // "Review last test verb" and its margins
    const int quit = 12 * th + 15; // "Check and continue"
    for (std::size_t i = 0; i < 8; ++i) in.buttons[i] = QSize(i < 6 ? wide : quit, th + 8);
    in.add = {in.buttons[0], in.buttons[0]};
    in.scoreW = linked ? 100 : 60;
    in.labelW = 10 * th + 6;
    in.definitionW = 7 * th;
    in.verbW = 5 * th;
    return in;
}

// A rectangle in the window's coordinates.
QRect InWindow(const Input& in, const QRect& r) { return r.translated(in.canvasPos); }

bool Inside(const QRect& outer, const QRect& inner) { return outer.contains(inner); }

QRect Button(const QPoint& p, const QSize& s) { return QRect(p, s); }

// The answer box and the score beside it fill the blank cell's row, the
// box's text centred in the row.
void ExpectAnswerInItsCell(const Input& in, const Layout& l)
{
    const QRect cell = InWindow(in, l.answerCell);
    EXPECT_TRUE(Inside(cell, l.edit)) << "the answer box in its cell";
    EXPECT_LE(std::abs((l.edit.top() - cell.top()) - (cell.bottom() - l.edit.bottom())), 1);
    EXPECT_LE(l.score.left(), l.edit.right() + 1) << "the score right beside the box";
    EXPECT_GE(l.score.left(), l.edit.right());
    EXPECT_LE(l.score.right(), cell.right() + 1);
    EXPECT_EQ(l.score.top(), cell.top() + 1);
    EXPECT_EQ(l.score.bottom(), cell.bottom());
}

// The four action buttons two by two in their box, apart.
void ExpectActionsInTheirBox(const Input& in, const Layout& l)
{
    const QRect box = InWindow(in, l.actionBox);
    std::array<QRect, 4> b;
    for (std::size_t i = 0; i < 4; ++i) {
        b[i] = Button(l.actions[i], in.buttons[2 + i]);
        EXPECT_TRUE(Inside(box, b[i])) << "action button " << i;
    }
    EXPECT_LT(b[0].right(), b[1].left());
    EXPECT_LT(b[0].bottom(), b[2].top());
    EXPECT_EQ(b[0].left(), b[2].left());
    EXPECT_EQ(b[1].left(), b[3].left());
}

// The two columns side by side inside the page, the right column's boxes
// and buttons in it.
void ExpectColumns(const Input& in, const Layout& l)
{
    EXPECT_GE(l.leftX, 0);
    EXPECT_LT(l.leftX + l.leftW, l.rightX);
    EXPECT_LE(l.rightX + l.rightW, in.W);
    EXPECT_EQ(l.squares.col[0], l.rightX);
    EXPECT_EQ(l.squares.col[7], l.rightX + l.rightW);
    for (std::size_t i = 0; i < 2; ++i) {
        const QRect b = Button(l.quit[i], in.buttons[6 + i]);
        EXPECT_LE(std::abs((b.left() - l.rightX) - (l.rightX + l.rightW - 1 - b.right())), 1) << "centred";
        EXPECT_EQ(b.top(), in.canvasPos.y() + (i == 0 ? l.right.firstButtonTop : l.right.secondButtonTop));
    }
}

struct Size {
    int W, H, th;
};
// The smallest window at text 14, a short wide one, and the largest text
// on a large screen.
const Size kSizes[] = {{800, 518, 16}, {1024, 540, 16}, {1280, 900, 20}, {1920, 1020, 25}};

TEST(QuestionLayout, ColumnsGrowAFifthOfTheSpareWidthUpToAHundred)
{
    struct Case {
        int W, leftW, rightW;
    };
    const Case cases[] = {{700, 480, 240}, {800, 480, 240}, {805, 483, 242}, {1000, 600, 320}, {1300, 780, 440}, {1920, 780, 440}};
    for (const Case& c : cases) {
        const Layout l = QuestionLayout::Compute(Page(c.W, 518, 16, false));
        EXPECT_EQ(l.leftW, c.leftW) << c.W;
        EXPECT_EQ(l.rightW, c.rightW) << c.W;
        // Three equal margins: left, between and right, give or take one.
        const int right = c.W - l.rightX - l.rightW;
        EXPECT_EQ(l.rightX - l.leftX - l.leftW, l.leftX) << c.W;
        EXPECT_LE(std::abs(right - l.leftX), 2) << c.W;
    }
}

// The page of an 800 x 578 window at text 14, its controls at the sizes
// the refresh gives them there.
Input SmallestWindow(bool linked)
{
    Input in = Page(800, 518, 16, linked);
    in.buttons.fill(QSize(215, 24));
    in.buttons[6] = in.buttons[7] = QSize(207, 24);
    in.add = {QSize(215, 24), QSize(215, 24)};
    return in;
}

TEST(QuestionLayout, BothKindsOfQuestionInTheSmallestWindowAsPainted)
{
    // A verb test's question with vosotros shown: a compound tense, both
    // quick-add buttons, the blank in the third person row. Its middle
    // buttons are the quick-add ones, a linked question's the add buttons.
    struct Case {
        bool linked;
        int rowH, persons;
        QRect edit, score;
        std::array<QPoint, 2> middle;
        std::array<QPoint, 4> actions;
    };
    const Case cases[] = {
        {false, 34, 6, QRect(194, 235, 251, 16), QRect(445, 227, 60, 33), {QPoint(42, 413), QPoint(273, 413)}, {QPoint(42, 485), QPoint(273, 485), QPoint(42, 526), QPoint(273, 526)}},
        {true, 28, 0, QRect(27, 362, 378, 16), QRect(404, 357, 100, 27), {QPoint(42, 394), QPoint(273, 394)}, {QPoint(42, 466), QPoint(273, 466), QPoint(42, 510), QPoint(273, 510)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linked ? "linked" : "verb test");
        Input in = SmallestWindow(c.linked);
        if (!c.linked) {
            in.labelW = 166;
            in.noVos = false;
            in.answerRow = 2;
            in.quickShown = {true, true};
        }
        const Layout l = QuestionLayout::Compute(in);
        EXPECT_EQ(l.rowH, c.rowH);
        EXPECT_EQ(l.persons, c.persons);
        EXPECT_EQ(l.edit, c.edit);
        EXPECT_EQ(l.score, c.score);
        EXPECT_EQ(c.linked ? l.add : l.quick, c.middle);
        EXPECT_EQ(l.actions, c.actions);
        EXPECT_EQ(l.quit[0], QPoint(548, 492));
        EXPECT_EQ(l.quit[1], QPoint(548, 528));
    }
}

TEST(QuestionLayout, VerbTestStacksItsBoxesInsideThePage)
{
    for (const Size& z : kSizes)
        for (bool noVos : {true, false})
            for (int shown = 0; shown < 4; ++shown) {
                SCOPED_TRACE(testing::Message() << z.W << " x " << z.H << " vos " << !noVos << " quick " << shown);
                Input in = Page(z.W, z.H, z.th, false);
                in.noVos = noVos;
                in.tableRows = noVos ? 8 : 9;
                in.answerRow = in.tableRows - 4; // the last person row
                in.quickShown = {(shown & 1) != 0, (shown & 2) != 0};
                const Layout l = QuestionLayout::Compute(in);
                ExpectColumns(in, l);

                // Band, title, then the person rows; the blank cell in its row.
                EXPECT_GE(l.band.top(), 0);
                EXPECT_EQ(l.title.top(), l.band.bottom() + 1);
                EXPECT_EQ(l.labels.top(), l.title.bottom() + 1);
                EXPECT_EQ(l.persons, noVos ? 5 : 6);
                EXPECT_EQ(l.forms.height(), l.persons * l.rowH);
                EXPECT_EQ(l.labels.right() + 1, l.forms.left());
                EXPECT_EQ(l.forms.right(), l.leftX + l.leftW - 1);
                EXPECT_TRUE(Inside(l.forms, l.answerCell));
                EXPECT_EQ(l.answerCell.top(), l.forms.top() + in.answerRow * l.rowH);
                ExpectAnswerInItsCell(in, l);

                // The quick-add box only with a button to show, each shown
                // button inside it, a single one centred.
                EXPECT_EQ(l.quickBox.isEmpty(), shown == 0);
                int below = l.forms.bottom();
                if (shown != 0) {
                    EXPECT_GT(l.quickBox.top(), below);
                    below = l.quickBox.bottom();
                    const QRect box = InWindow(in, l.quickBox);
                    for (std::size_t i = 0; i < 2; ++i)
                        if (in.quickShown[i]) {
                            EXPECT_TRUE(Inside(box, Button(l.quick[i], in.buttons[i]))) << "quick " << i;
                        }
                    if (shown == 3)
                        EXPECT_LT(l.quick[0].x() + in.buttons[0].width(), l.quick[1].x());
                    else {
                        const QRect b = Button(l.quick[shown == 1 ? 0 : 1], in.buttons[0]);
                        EXPECT_LE(std::abs((b.left() - box.left()) - (box.right() - b.right())), 1);
                    }
                }
                EXPECT_GT(l.actionBox.top(), below);
                EXPECT_LE(l.actionBox.bottom(), in.H - 1);
                ExpectActionsInTheirBox(in, l);
            }
}

TEST(QuestionLayout, LinkedQuestionStacksItsBoxesInsideThePage)
{
    for (const Size& z : kSizes) {
        SCOPED_TRACE(testing::Message() << z.W << " x " << z.H);
        const Input in = Page(z.W, z.H, z.th, true);
        const Layout l = QuestionLayout::Compute(in);
        ExpectColumns(in, l);
        EXPECT_EQ(l.rowH, in.buttons[0].height() + 4);

        // The ten first verbs in two columns of five, inside their box.
        EXPECT_GE(l.verbsBox.top(), 0);
        for (std::size_t i = 0; i < 10; ++i) {
            const QRect text(l.verbs[i].x(), l.verbs[i].y() - in.textH, in.verbW, in.textH);
            EXPECT_TRUE(Inside(l.verbsBox, text)) << "verb " << i;
            if (i % 5 != 0) {
                EXPECT_GT(l.verbs[i].y(), l.verbs[i - 1].y());
            }
        }
        EXPECT_GT(l.verbs[5].x(), l.verbs[0].x() + in.verbW);

        // Definition and translation rows below them, their cells right of
        // the labels, to the column's right edge.
        EXPECT_GT(l.definition.top(), l.verbsBox.bottom());
        EXPECT_GT(l.translate.top(), l.definition.bottom());
        for (const QRect& r : {l.definition, l.translate}) {
            EXPECT_EQ(r.left(), l.leftX + in.definitionW);
            EXPECT_EQ(r.right(), l.leftX + l.leftW - 1);
            EXPECT_EQ(r.height(), l.rowH);
        }
        EXPECT_EQ(l.definitionLabel.y(), l.definition.top() + in.textH);
        EXPECT_EQ(l.translateLabel.y(), l.translate.top() + in.textH);

        // The answer panel: its band, the answer row, then the two add
        // buttons side by side.
        EXPECT_GT(l.answerPanel.top(), l.translate.bottom());
        EXPECT_EQ(l.answerCell.top(), l.answerPanel.top() + in.head);
        EXPECT_TRUE(Inside(l.answerPanel, l.answerCell));
        ExpectAnswerInItsCell(in, l);
        const QRect panel = InWindow(in, l.answerPanel);
        const QRect a0 = Button(l.add[0], in.add[0]);
        const QRect a1 = Button(l.add[1], in.add[1]);
        for (const QRect& a : {a0, a1}) {
            EXPECT_TRUE(Inside(panel, a));
            EXPECT_GT(a.top(), InWindow(in, l.answerCell).bottom());
        }
        EXPECT_LT(a0.right(), a1.left());
        EXPECT_EQ(a0.top(), a1.top());

        EXPECT_GT(l.actionBox.top(), l.answerPanel.bottom());
        EXPECT_LE(l.actionBox.bottom(), in.H - 1);
        ExpectActionsInTheirBox(in, l);
    }
}

} // namespace

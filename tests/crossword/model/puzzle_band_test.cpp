// The puzzle page's button band without a window: the band as the smallest
// window paints it, its two button rows, and at every size the crosswords'
// three titled boxes and the word search's hint box standing beside the
// buttons, in order, inside the page.

#include "ui/pages/crossword/PuzzleBand.h"

#include <gtest/gtest.h>

using PuzzleBand::Band;
using PuzzleBand::Input;

namespace {

// Control sizes as the page gives them at text 14 and at text 22.
struct Sizes {
    int th;
    std::array<QSize, 6> buttons;
    QSize small;
};
const Sizes kText14 = {16, {QSize(149, 20), QSize(149, 20), QSize(127, 20), QSize(127, 20), QSize(77, 20), QSize(77, 20)}, QSize(49, 22)};
const Sizes kText22 = {25, {QSize(212, 29), QSize(212, 29), QSize(177, 29), QSize(177, 29), QSize(98, 29), QSize(98, 29)}, QSize(77, 31)};

Input Make(int width, int top, int height, bool wordSearch, const Sizes& s)
{
    Input in;
    in.canvasPos = QPoint(0, 60);
    in.width = width;
    in.top = top;
    in.height = height;
    in.wordSearch = wordSearch;
    in.buttons = s.buttons;
    in.small.fill(s.small);
    in.textH = s.th;
    // The titles, or the hint lines and the hint box sample, measured at
    // 7 pixels a character at text 14 and in proportion at other sizes.
    const int perChar = s.th * 7 / 16;
    const std::array<QString, 3> texts = PuzzleBand::Texts(wordSearch);
    for (std::size_t k = 0; k < 3; ++k) in.textW[k] = perChar * int(texts[k].size());
    return in;
}

QRect Button(const Input& in, const Band& b, int i)
{
    return QRect(b.buttons[std::size_t(i)] - in.canvasPos, in.buttons[std::size_t(i)]);
}

QRect Small(const Input& in, const Band& b, int i)
{
    return QRect(b.small[std::size_t(i)] - in.canvasPos, in.small[std::size_t(i)]);
}

struct Page {
    int width, top, height;
    const Sizes* sizes;
};
// The smallest window at text 14, a wide short one, the largest text on a
// large screen, and a roomy band where the rows sit 12 pixels apart.
const Page kPages[] = {{800, 447, 60, &kText14}, {1024, 470, 58, &kText14}, {1920, 920, 90, &kText22}, {1280, 800, 120, &kText14}, {1920, 900, 140, &kText22}};

TEST(PuzzleBand, CrosswordBandInTheSmallestWindowAsPainted)
{
    const Input in = Make(800, 447, 60, false, kText14);
    const Band b = PuzzleBand::Compute(in);
    EXPECT_EQ(b.row1, 452);
    EXPECT_EQ(b.row2, 477);
    const std::array<int, 9> lefts = {13, 61, 109, 173, 221, 269, 333, 381, 429};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b.small[std::size_t(i)], QPoint(lefts[std::size_t(i)], 535)) << i;
    const std::array<QPoint, 4> buttons = {QPoint(493, 512), QPoint(493, 537), QPoint(655, 512), QPoint(655, 537)};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(b.buttons[i], buttons[i]) << i;
}

TEST(PuzzleBand, WordSearchBandInTheSmallestWindowAsPainted)
{
    Input in = Make(800, 447, 60, true, kText14);
    in.textW[2] = 400;
    const Band b = PuzzleBand::Compute(in);
    const std::array<QPoint, 6> buttons = {QPoint(9, 512), QPoint(9, 537), QPoint(253, 512),
                                           QPoint(253, 537), QPoint(167, 512), QPoint(167, 537)};
    EXPECT_EQ(b.buttons, buttons);
    EXPECT_EQ(b.hintBox, QRect(389, 452, 400, 45));
}

TEST(PuzzleBand, TwoRowsInTheBandTwelveApartWhenThereIsRoom)
{
    for (const Page& p : kPages)
        for (bool wordSearch : {false, true}) {
            SCOPED_TRACE(testing::Message() << p.width << " band " << p.height << " word search " << wordSearch);
            const Input in = Make(p.width, p.top, p.height, wordSearch, *p.sizes);
            const Band b = PuzzleBand::Compute(in);
            const int h = in.buttons[0].height();
            const int above = b.row1 - p.top;
            const int between = b.row2 - b.row1 - h;
            const int below = p.top + p.height - (b.row2 + h);
            EXPECT_GT(above, 0);
            EXPECT_GT(below, 0);
            if ((p.height - 2 * (h + 2)) / 3.0 > 12) {
                EXPECT_EQ(between, 12);
            } else {
                EXPECT_LE(std::abs(above - between), 1);
                EXPECT_LE(between, 12);
            }
            for (int i : {0, 2}) EXPECT_EQ(Button(in, b, i).top(), b.row1);
            for (int i : {1, 3}) EXPECT_EQ(Button(in, b, i).top(), b.row2);
        }
}

TEST(PuzzleBand, CrosswordBoxesHoldTheirButtonsBeforeThePageButtons)
{
    for (const Page& p : kPages) {
        SCOPED_TRACE(testing::Message() << p.width << " band " << p.height);
        const Input in = Make(p.width, p.top, p.height, false, *p.sizes);
        const Band b = PuzzleBand::Compute(in);
        int right = 0;
        for (int group = 0; group < 3; ++group) {
            const QRect& box = b.boxes[std::size_t(group)];
            EXPECT_GT(box.left(), right) << "boxes left to right, apart";
            right = box.right();
            EXPECT_EQ(box.top(), b.row1);
            EXPECT_EQ(box.bottom(), Button(in, b, 1).bottom() + 1) << "as tall as the two rows";
            for (int k = 0; k < 3; ++k) {
                const QRect s = Small(in, b, 3 * group + k);
                EXPECT_TRUE(box.adjusted(0, 0, 1, 0).contains(s)) << "button " << 3 * group + k;
                EXPECT_EQ(s.bottom(), box.bottom() - 1);
                if (k > 0) {
                    EXPECT_EQ(s.left(), Small(in, b, 3 * group + k - 1).right()) << "sharing an edge";
                }
            }
            // The title centred over the buttons.
            const QPoint t = b.text[std::size_t(group)];
            const int w = in.textW[std::size_t(group)];
            EXPECT_LE(std::abs((t.x() - box.left()) - (box.right() - (t.x() + w - 1))), 2);
            EXPECT_GT(t.y() - in.textH, box.top() - 4);
            EXPECT_LE(t.y(), Small(in, b, 3 * group).top() + 4);
        }
        // Change options over New puzzle, then Print over Print answer.
        EXPECT_GT(Button(in, b, 0).left(), right);
        EXPECT_EQ(Button(in, b, 1).left(), Button(in, b, 0).left());
        EXPECT_GT(Button(in, b, 2).left(), Button(in, b, 0).right());
        EXPECT_EQ(Button(in, b, 3).left(), Button(in, b, 2).left());
        EXPECT_LT(Button(in, b, 2).right(), p.width);
        // Equal gaps from the page's left edge to its right, give or take
        // the truncations.
        const int first = b.boxes[0].left() + 1;
        const int last = p.width - 1 - Button(in, b, 2).right();
        EXPECT_LE(std::abs(first - (b.boxes[1].left() - b.boxes[0].right() - 1)), 2);
        EXPECT_LE(std::abs(first - last), 6);
    }
}

TEST(PuzzleBand, WordSearchButtonsThenTheHintBoxInsideThePage)
{
    for (const Page& p : kPages) {
        SCOPED_TRACE(testing::Message() << p.width << " band " << p.height);
        const Input in = Make(p.width, p.top, p.height, true, *p.sizes);
        const Band b = PuzzleBand::Compute(in);
        // Change options, Fill, Print, then the hint box, left to right.
        const std::array<std::pair<int, int>, 3> columns = {{{0, 1}, {4, 5}, {2, 3}}};
        int right = 0;
        for (const auto& [upper, lower] : columns) {
            const QRect top = Button(in, b, upper);
            const QRect below = Button(in, b, lower);
            EXPECT_GT(top.left(), right);
            EXPECT_EQ(below.left(), top.left());
            EXPECT_EQ(top.top(), b.row1);
            EXPECT_EQ(below.top(), b.row2);
            right = top.right();
        }
        const QRect& box = b.hintBox;
        EXPECT_GT(box.left(), right);
        EXPECT_LE(box.right(), p.width - 1);
        EXPECT_EQ(box.width(), in.textW[2]);
        EXPECT_EQ(box.top(), b.row1);
        EXPECT_EQ(box.bottom(), Button(in, b, 1).bottom());
        // Both lines centred in the box, one below the other, inside it.
        for (std::size_t k = 0; k < 2; ++k) {
            const QPoint t = b.text[k];
            const int w = in.textW[k];
            EXPECT_LE(std::abs((t.x() - box.left()) - (box.right() - (t.x() + w - 1))), 2) << k;
            EXPECT_GE(t.y() - in.textH, box.top() - 2) << k;
            EXPECT_LE(t.y(), box.bottom()) << k;
        }
        EXPECT_GE(b.text[1].y() - b.text[0].y(), in.textH);
    }
}

} // namespace

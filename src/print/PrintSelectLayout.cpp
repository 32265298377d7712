/*
 * Works out, by arithmetic alone, the sizes and places of the controls on a page where verbs and
 * tenses are picked for printing. ComputeSizes turns measured captions and the page height into
 * control sizes; Compute takes control sizes and the page rectangle and returns the frames and the
 * controls' corners. Both take the height of the upper boxes from Growth, so the list rows fit
 * their box when both are given the same page height.
 */
#include "print/PrintSelectLayout.h"

namespace PrintSelectLayout {

namespace {
// Real values become whole pixels by truncation.
int Px(double v) { return int(v); }

// How much the upper boxes grow with the page's height (never below 0,
// never above 300 a share).
float Growth(int pagesHeight)
{
    // A height of 720 gives 50, and the limit of 300 is reached at 1720. Below 520 the result is
    // negative, which both callers treat as no growth.
    float k = float((pagesHeight - 520) / 4.0);
    if (k > 300) k = 300;
    return k;
}
} // namespace

// The 30 is the three margins of 10: a width of 1000 leaves 1000 - 200 - 30 = 770.
int Step2Width(int pageWidth) { return pageWidth - Px(pageWidth / 5.0) - 30; }

Sizes ComputeSizes(const SizeInput& in)
{
    Sizes s;
    const int T = in.th;
    // One width for all twelve boxes: the widest caption's, so that none
    // is cut (" Reflexive verbs" is wider than " Common verbs").
    double widest = 0;
    for (const QString& c : in.typeCaptions) widest = qMax(widest, in.width(c));
    s.verbType = QSize(Px(widest + 20), T + 2);
    for (int i = 0; i <= 8; ++i) {
        // Each column of three takes the width of one caption, entry 2, 5 or 7, so its boxes are
        // equally wide.
        const int sample = i <= 2 ? 2 : (i <= 5 ? 5 : 7);
        s.tense[i] = QSize(Px(in.width(in.tenseCaptions[sample]) + 20), T + 2);
    }
    s.button = QSize(Px(in.width(in.returnCaption) + 60), T + 6);
    s.move = QSize(Px(in.width(QStringLiteral("xSelectedx"))), in.arrowHeight + T + 6);
    s.rowHeight = qMax(T + 2, in.arrowHeight + 4);
    // A fixed sample keeps the width the same whatever count is shown.
    s.countText = QSize(Px(in.width(QStringLiteral("xxxVerbs to print : 700xxx"))), T + 2);
    s.colSpanish = in.spanishColumn;
    s.colEnglish = in.englishColumn;
    const float k = Growth(in.pagesHeight);
    // The same height Compute gives boxes 1 and 2.
    const int area = k > 0 ? Px(340 + 3.0 * k) : 340;
    // Whole rows only: an area of 490 with a heading of 20, a count line of 18 and rows of 20
    // leaves 432, hence 21 rows.
    s.listRows = s.rowHeight > 0
        ? Px(double(area - in.headHeight - s.countText.height() - 20) / s.rowHeight)
        : 0;
    s.list = QSize(s.colSpanish + s.colEnglish + 15, s.rowHeight * s.listRows + 1);
    return s;
}

Placement Compute(const PaintInput& in)
{
    Placement p;
    const int W = in.page.width(), H = in.page.height();
    // Frames are given relative to the page's corner, while control positions include L0 and T0.
    // Values taken from a control for a frame therefore have T0 subtracted again.
    const int L0 = in.page.left(), T0 = in.page.top();
    const int T = in.th, HH = in.headHeight;

    // Columns: three margins of 10.
    const int w1 = Px(W / 5.0);
    const int w2 = Step2Width(W);
    const float gx = float((W - w1 - w2) / 3.0);
    const int x1 = Px(gx);
    const int x2 = Px((x1 + w1) + double(gx));
    const int w3 = Px((w1 + w2) + double(gx));

    // Rows.
    int h1 = 340, h3 = 110;
    const int h4 = 40;
    const float k = Growth(H);
    if (k > 0) {
        h1 = Px(h1 + 3.0 * k);
        h3 = Px(h3 + double(k));
    }
    // The boxes grow by 3k and k, together the whole height above 520, so the four gaps stay near
    // 7.5 until Growth reaches its limit; beyond that the gaps widen.
    const float gy = float((H - h1 - h3 - h4) / 4.0);
    const int y1 = Px(gy);
    const int y3 = Px((y1 + h1) + double(gy));
    const int y4 = Px((y3 + h3) + double(gy));

    // Box 1 and its check boxes.
    p.boxes.push_back({x1, y1, w1, h1, QStringLiteral("Select verb types"), true});
    // The 23 shares are 3 above the first check box, 8 single steps, 3 group gaps of 3 and 3 below
    // the last.
    const float s = float((h1 - 12.0 * T - HH) / 23.0);
    p.verbTypes[0] = QPoint(Px((L0 + x1) + (w1 - in.verbTypes[7].width()) / 2.0),
                            Px((T0 + y1 + HH) + 3.0 * s));
    for (int i = 1; i <= 11; ++i) {
        // Entries 3, 6 and 10 each begin a new group, making groups of 3, 3, 4 and 2.
        const float step = (i == 3 || i == 6 || i == 10) ? 3 * s : s;
        p.verbTypes[i] = QPoint(p.verbTypes[0].x(), Px((p.verbTypes[i - 1].y() + T) + double(step)));
    }
    // Halfway between the bottom of a and the top of b: a bottom at 118 and a top at 150 give 134,
    // less T0.
    auto gapMiddle = [&](int a, int b) {
        const int aTop = p.verbTypes[a].y(), aH = in.verbTypes[a].height();
        return Px((aTop + aH) + (p.verbTypes[b].y() - aTop - aH) / 2.0 - T0);
    };
    const std::array<int, 5> e = {Px((y1 + HH) + 1.5 * s), gapMiddle(2, 3), gapMiddle(5, 6), gapMiddle(9, 10),
                                  Px((p.verbTypes[11].y() + in.verbTypes[11].height()) + 1.5 * s - T0)};
    // The inset of 4 on each side leaves 8 between neighbouring frames.
    for (int j = 0; j <= 3; ++j) p.boxes.push_back({x1 + 4, e[j] + 4, w1 - 8, e[j + 1] - e[j] - 8, QString(), false});

    // Box 2: lists, move buttons, counts.
    p.boxes.push_back({x2, y1, w2, h1, QStringLiteral("Step 2 - Select the verbs to be included"), true});
    // The move buttons touch both lists, so the spare width is split between the two outer sides.
    const float gl = float((w2 - in.lists[0].width() - in.lists[1].width() - in.moves[0].width()) / 2.0);
    const int listTop = Px((T0 + y1 + HH) + (h1 - HH - in.lists[0].height() - in.texts[0].height()) / 2.0);
    const int listLeft = Px((L0 + x2) + double(gl));
    p.lists[0] = QPoint(listLeft, listTop);
    const int moveLeft = listLeft + in.lists[0].width();
    p.moves[0] = QPoint(moveLeft, listTop);
    // Stacked buttons overlap by one pixel, here and in the lower pair.
    p.moves[1] = QPoint(moveLeft, listTop + in.moves[0].height() - 1);
    // Placed before button 2, which is positioned upwards from it.
    p.moves[3] = QPoint(moveLeft, listTop + in.lists[0].height() - in.moves[3].height());
    p.moves[2] = QPoint(moveLeft, p.moves[3].y() - in.moves[2].height() + 1);
    p.lists[1] = QPoint(moveLeft + in.moves[0].width(), listTop);
    for (int i = 0; i <= 1; ++i)
        p.texts[i] = QPoint(Px(p.lists[i].x() + (in.lists[i].width() - in.texts[i].width()) / 2.0),
                            p.lists[i].y() + in.lists[i].height());

    // Box 3: the tense choices in three columns of three.
    p.boxes.push_back({x1, y3, w3, h3, QStringLiteral("Step 3 - Select the tense(s) to be printed"), true});
    const float s3 = float((h3 - 3.0 * T - HH) / 4.0);
    const float gr = float((w3 - in.tenses[0].width() - in.tenses[3].width() - in.tenses[6].width()) / 4.0);
    p.tenses[0] = QPoint(Px((L0 + x1) + double(gr)), Px((T0 + y3 + HH) + double(s3)));
    for (int i = 1; i <= 8; ++i) {
        // Entries 3 and 6 start a column level with entry 0. The lefts build on entries 0 and 3,
        // so the loop must run upwards.
        const int top = (i == 3 || i == 6) ? p.tenses[0].y() : Px((p.tenses[i - 1].y() + T) + double(s3));
        int left;
        if (i < 3) left = p.tenses[0].x();
        else if (i < 6) left = Px((p.tenses[0].x() + in.tenses[0].width()) + double(gr));
        else left = Px((p.tenses[3].x() + in.tenses[3].width()) + double(gr));
        p.tenses[i] = QPoint(left, top);
    }

    // The button row.
    const float gb = float((W - in.returnButton.width() - in.printButton.width()) / 3.0);
    p.returnButton = QPoint(Px(L0 + double(gb)), Px((T0 + y4) + (h4 - in.returnButton.height()) / 2.0));
    p.printButton = QPoint(Px((p.returnButton.x() + in.returnButton.width()) + double(gb)), p.returnButton.y());
    return p;
}

} // namespace PrintSelectLayout

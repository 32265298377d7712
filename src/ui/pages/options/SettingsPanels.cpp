/*
 * Places the contents of the titled panels: tense groups, size buttons, text-size box and single
 * centred controls. Each layout function takes the title band off the panel's height, shares the
 * spare space out as gaps, and truncates positions to whole pixels. Panel rectangles come in
 * canvas coordinates; control positions go out in window coordinates with m.origin added, while
 * texts and separators stay in canvas coordinates.
 */
#include "ui/pages/options/SettingsPanels.h"

namespace SettingsPanels {

namespace {

// The program's conversion of a fraction to a whole pixel: truncation.
int I(double v) { return static_cast<int>(v); }

// A note centred across a panel.
int CentredX(const QRect& panel, const Metrics& m, const QString& text)
{
    // No origin is added, so the result is a canvas coordinate. A text wider than the panel starts
    // left of it.
    return I(panel.x() + (panel.width() - m.stringWidth(text)) / 2.0);
}

} // namespace

// Must keep the same grouping as GroupTenseCodes. LayOutTensePanel also counts on 16 names in four
// groups, so adding one means changing its 16 and 28.
const std::array<std::vector<QString>, 4>& GroupTenses()
{
    static const std::array<std::vector<QString>, 4> names = {{
        {QStringLiteral("Present"), QStringLiteral("Preterite"), QStringLiteral("Imperfect")},
        {QStringLiteral("Future"), QStringLiteral("Conditional"), QStringLiteral("Present participle"),
         QStringLiteral("Past participle"), QStringLiteral("Present perfect")},
        {QStringLiteral("Present subjunctive"), QStringLiteral("Past subjunctive")},
        {QStringLiteral("Past perfect"), QStringLiteral("Future perfect"), QStringLiteral("Conditional perfect"),
         QStringLiteral("Present perfect subjunctive"), QStringLiteral("Pluperfect subjunctive"),
         QStringLiteral("Imperative")},
    }};
    return names;
}

const std::array<std::vector<int>, 4>& GroupTenseCodes()
{
    static const std::array<std::vector<int>, 4> codes = {{
        {0, 1, 2},
        {3, 4, 5, 6, 7},
        {8, 9},
        {10, 11, 12, 13, 14, 15},
    }};
    return codes;
}

QSize PresetSize(int index)
{
    switch (index) {
    case 0: return {800, 578};
    case 1: return {900, 628};
    // Index 2 and any other value give the largest size.
    default: return {1000, 678};
    }
}

QString CutNote(QSize used)
{
    return QStringLiteral("Cut to fit the screen: %1 x %2").arg(used.width()).arg(used.height());
}

TensePanel LayOutTensePanel(const QRect& panel, const Metrics& m, const std::array<QSize, 4>& boxes)
{
    TensePanel t;
    const int x = panel.x();
    const int P = panel.width();
    const int T = m.th;
    // 16 tense lines; a group of n lines takes n + 3 row units, 28 in all.
    const float r = float((panel.height() - m.headHeight - 16.0 * T) / 28.0);
    // Margins around the widest box and the longest tense name.
    const int k = I((P - boxes[2].width() - m.stringWidth(QStringLiteral("Present perfect subjunctive"))) / 3.0);
    const int tenseX = x + k + boxes[2].width() + k;
    int top = panel.y() + m.headHeight;
    for (int grp = 0; grp < 4; ++grp) {
        const std::vector<QString>& names = GroupTenses()[std::size_t(grp)];
        const int n = int(names.size());
        // With a panel at y 10, 426 high, a band of 20 and T 15, r is 166 / 28, about 5.93. The
        // first group runs from 30 to 30 + 45 + 6 * 5.93, truncated to 110.
        const int bottom = I(top + n * T + (n + 3) * double(r));
        // Both ends are drawn: the line stops on the panel's right frame. The
        // last group needs none, the frame closes it.
        if (grp < 3) t.separators.push_back(QLine(x, bottom, x + P - 1, bottom));
        const QSize box = boxes[std::size_t(grp)];
        t.boxes[std::size_t(grp)] = QPoint(m.origin.x() + x + k, I(m.origin.y() + top + (bottom - top - box.height()) / 2.0));
        // The first baseline lies two units plus a text height below the band's top, and two units
        // remain under the last: 56 and 98 in that first group.
        for (int j = 1; j <= n; ++j)
            t.texts.push_back({tenseX, I(top + (j + 1) * double(r) + j * T), names[std::size_t(j - 1)]});
        // Starting from the truncated bottom keeps the next band flush with the separator.
        top = bottom;
    }
    return t;
}

SizePanel LayOutSizePanel(const QRect& panel, const Metrics& m, const std::array<QSize, 3>& radios,
                          const QString& note)
{
    SizePanel s;
    // Two gaps go above the first button, one between neighbours and three before the note's
    // baseline. The eighth gap and the fourth button height stay free beneath it. A height of 277,
    // a band of 20 and buttons of 25 give 157 / 8 = 19.625.
    const float gap = float((panel.height() - m.headHeight - 4.0 * radios[0].height()) / 8.0);
    const int left = I(m.origin.x() + panel.x() + (panel.width() - radios[0].width()) / 2.0);
    int top = I(m.origin.y() + panel.y() + m.headHeight + 2 * double(gap));
    s.radios[0] = QPoint(left, top);
    for (int i = 1; i < 3; ++i) {
        top = I(top + radios[std::size_t(i - 1)].height() + double(gap));
        s.radios[std::size_t(i)] = QPoint(left, top);
    }
    // top is a window coordinate by now, so the origin is taken off again for the note.
    s.note = {CentredX(panel, m, note), I(top + radios[2].height() + 3 * double(gap) - m.origin.y()), note};
    return s;
}

FontPanel LayOutFontPanel(const QRect& panel, const Metrics& m, QSize spinCanvas, QSize spinner,
                          std::optional<QPoint> held)
{
    FontPanel f;
    // One gap above the box, one down to the note's baseline and one below that: 139 - 20 - 35 =
    // 84 gives 28 each.
    const float gap = float((panel.height() - m.headHeight - spinCanvas.height()) / 3.0);
    f.spinCanvas = QPoint(I(m.origin.x() + panel.x()
                            + (panel.width() - spinner.width() - m.stringWidth(QStringLiteral(" Font Size   22")))
                                / 2.0),
                          I(m.origin.y() + panel.y() + m.headHeight + double(gap)));
    // The arrows sit 3 pixels inside the box's right edge, 4 below its top.
    const QPoint arrowsInBox(spinCanvas.width() - spinner.width() - 3, 4);
    // The box is worked back from the arrows and accepted only if it fits wholly inside the panel
    // below the band; otherwise the centred position above stands.
    if (held) {
        const QRect box(*held - arrowsInBox, spinCanvas);
        const QRect room = panel.translated(m.origin).adjusted(0, m.headHeight, 0, 0);
        if (room.contains(box)) f.spinCanvas = box.topLeft();
    }
    // Derived from the box in both cases, so an accepted held position comes back exactly as it
    // was passed in.
    f.spinner = f.spinCanvas + arrowsInBox;
    const QString note = QStringLiteral("More font sizes available for larger window sizes");
    // Follows the box's final position, so a box held higher or lower moves the note with it.
    f.note = {CentredX(panel, m, note), I(f.spinCanvas.y() + spinCanvas.height() + double(gap) - m.origin.y()),
              note};
    return f;
}

QPoint CentreBelowBand(const QRect& panel, const Metrics& m, QSize control)
{
    // A control larger than the space gets a negative offset and overhangs both sides about
    // equally.
    return QPoint(I(m.origin.x() + panel.x() + (panel.width() - control.width()) / 2.0),
                  I(m.origin.y() + panel.y() + m.headHeight
                    + (panel.height() - m.headHeight - control.height()) / 2.0));
}

} // namespace SettingsPanels

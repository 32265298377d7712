/*
 * Measures the fonts and controls, has LayOutConjPage work out the page, and moves the controls to
 * the result. Compute gathers the input without moving anything; Place applies its answer and
 * stores the column widths and click edges in the window, where the mouse handler reads the edges.
 * Control sizes are input to the layout, so a change of text size must resize the controls before
 * Place runs. The state of the verb list and the measured letter sizes are kept in static storage
 * between calls.
 */
#include "ui/pages/conjugation/ConjPage.h"

#include "settings/Preferences.h"
#include "ui/layout/ControlGeometry.h"
#include "ui/pages/conjugation/ConjFit.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/Graphics.h"

#include <QFontMetrics>

#include <map>

namespace ConjPage {

// One State serves the whole program, made at the first call. The reference stays valid, so a
// caller may hold it while other methods change the state.
State& PageState()
{
    static State s;
    return s;
}

ConjLayout Compute(const WndMain& w)
{
    const QFontMetrics fm(TextFont(Preferences::MainFont));
    ConjLayoutInput in;
    in.canvasPos = QPoint(w.Pages->Left(), w.Pages->Top());
    in.W = w.Pages->Width();
    in.H = w.Pages->Height();
    in.th = fm.height();
    in.pronounWidth = fm.horizontalAdvance(QStringLiteral("   ellos/as, ustedes   "));
    in.subheadWidth = fm.horizontalAdvance(QStringLiteral("or select from custom lists"));
    in.headHeight = w.HeadHeight;
    in.tenseGroups = Preferences::TenseGroups;
    in.noVos = Preferences::NoShowVOS;
    in.filterBox = w.ConjMode == 0;
    // The input's arrays are fixed, so the count must not exceed 8 here, nor 2 in the loop below.
    for (int i = 0; i < w.cn0cbVerbTypes.Count; ++i) in.verbTypes[std::size_t(i)] = SizeOf(w.cn0cbVerbTypes(i));
    // One index serves the radio buttons and the Group boxes together, which relies on there being
    // as many of the one as of the other.
    for (int i = 0; i < w.cn0cbShow.Count; ++i) {
        in.listRadios[std::size_t(i)] = SizeOf(w.cn0rbList(i));
        in.show[std::size_t(i)] = SizeOf(w.cn0cbShow(i));
        in.showTicked[std::size_t(i)] = w.cn0cbShow(i)->Value();
    }
    in.popup = SizeOf(w.cn0pmCustomLists);
    in.clear = SizeOf(w.cn0bnClear);
    in.perfectLabel = SizeOf(w.cn0lbPerfect);
    // The first box speaks for both, as UpdateCNScreen shows or hides them together.
    in.showVisible = w.cn0cbShow(0)->Visible();
    in.floorTh = ConjFit::RowHeightFor(TableInk(ConjFit::Floor));
    return LayOutConjPage(in);
}

ConjFit::Ink TableInk(int size)
{
    // The tallest letters of the table's texts (capitals of the headers,
    // accents, the tilde) and the deepest (descenders, the comma).
    static const QString sample = QString::fromUtf8("Plfdáéíóúñüyjgpq,");
    // Measurements are kept by size alone, so each size is measured once and later calls, several
    // in one paint, reuse the result.
    static std::map<int, ConjFit::Ink> measured;
    auto it = measured.find(size);
    if (it == measured.end()) {
        const QFontMetrics m(TextFont(size));
        const QRect letters = m.tightBoundingRect(sample);
        // The rectangle is relative to the baseline with y growing downwards, so a top of -12
        // becomes a reach of 12 above the line.
        it = measured.emplace(size, ConjFit::Ink{m.height(), m.ascent(), -letters.top(), letters.bottom()}).first;
    }
    return it->second;
}

ConjLayout Place(WndMain& w)
{
    // The canvas is moved first because the Close button below is placed from the canvas's Left
    // and Top.
    w.cn0Canvas->SetBounds(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    const ConjLayout l = Compute(w);

    w.cn0lbVerbs->SetBounds(l.list.x(), l.list.y(), l.list.width(), l.list.height());
    EditField* edit = w.vtEdit(TextBox::GoTo);
    edit->SetBounds(l.edit.x(), l.edit.y(), l.editWidth, edit->Height());
    w.cn0bnClear->SetBounds(l.clear.x(), l.clear.y(), w.cn0bnClear->Width(), w.cn0bnClear->Height());

    // With an information box open the layout leaves these positions at 0, so moving the controls
    // then would send them to the window's corner.
    if (w.ConjMode == 0) {
        for (int i = 0; i < w.cn0cbVerbTypes.Count; ++i) {
            CheckBox* b = w.cn0cbVerbTypes(i);
            b->SetBounds(l.verbTypes[std::size_t(i)].x(), l.verbTypes[std::size_t(i)].y(), b->Width(), b->Height());
        }
        for (int i = 0; i < w.cn0rbList.Count; ++i) {
            RadioButton* r = w.cn0rbList(i);
            r->SetBounds(l.listRadios[std::size_t(i)].x(), l.listRadios[std::size_t(i)].y(), r->Width(), r->Height());
        }
        PopupMenu* pm = w.cn0pmCustomLists;
        pm->SetBounds(l.popup.x(), l.popup.y(), pm->Width(), pm->Height());
    }
    // Close stands in the information box's corner, which is the filter
    // box's place: placed whatever is shown, it is there when a press on
    // the table opens the box.
    BevelButton* close = w.cn0bnClose;
    close->SetBounds(w.cn0Canvas->Left() + l.filterBox.x() + 1, w.cn0Canvas->Top() + l.filterBox.y() + 1,
                     close->Width(), close->Height());
    if (w.cn0cbShow(0)->Visible()) {
        StaticText* label = w.cn0lbPerfect;
        label->SetBounds(l.perfectLabel.x(), l.perfectLabel.y(), label->Width(), label->Height());
        for (int i = 0; i < w.cn0cbShow.Count; ++i) {
            CheckBox* b = w.cn0cbShow(i);
            b->SetBounds(l.show[std::size_t(i)].x(), l.show[std::size_t(i)].y(), b->Width(), b->Height());
        }
    }

    w.ColWidths[0] = l.colWidths[0];
    w.ColWidths[1] = l.colWidths[1];
    w.ColWidths[2] = l.colWidths[2];
    w.ColWidths[3] = l.colWidths[3];
    ClickEdges& edges = w.cn0Edges;
    // Entry 0 is not written; the zones count from 1, as in the layout.
    for (int e = 1; e <= 6; ++e) {
        edges.colStart[std::size_t(e)] = l.colStart[std::size_t(e)];
        edges.colEnd[std::size_t(e)] = l.colEnd[std::size_t(e)];
        edges.rowStart[std::size_t(e)] = float(l.rowStart[std::size_t(e)]);
        edges.rowEnd[std::size_t(e)] = float(l.rowEnd[std::size_t(e)]);
    }

    // "Print options" keeps to its header cell when the rows are low, its
    // caption never below the table's smallest text: a button taller than
    // the cell stands on the cell's foot, in the unpainted space above it.
    const int size = FitTextSize(
        Preferences::MainFont,
        [&](int s) { return QFontMetrics(TextFont(s)).height() + 2 <= l.rowHeight; },
        qMin(Preferences::MainFont, ConjFit::Floor));
    const int height = QFontMetrics(TextFont(size)).height() + 2;
    w.cn0bnPrint->SetTextSize(size);
    // With a row height of 15 and a button 18 high, the button moves up by 3; one that fits the
    // row keeps the band's top.
    w.cn0bnPrint->SetBounds(l.print.x(), l.print.y() + qMin(0, l.rowHeight - height), l.printWidth, height);
    return l;
}

} // namespace ConjPage

// Printed tables whose texts must stay inside their cells, read back from
// the PDF's word boxes: the conjugation tables of verbs with long bold forms
// in each layout on A4 and Letter, vosotros shown and hidden, and the clue
// tables of a crossword with many clue lines whose texts hang below the
// baseline.

#include "../support/PdfOutput.h"
#include "PrintFixture.h"

#include "print/ConjugationSheet.h"
#include "print/PuzzleSheet.h"

#include <QFontMetrics>

class TablesFitPrintTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

    static QPageLayout Sheet(bool letter)
    {
        return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }

    // A band of a printed table: its top and bottom and the x of its
    // column lines, in the printable area's points.
    struct Band {
        double top, bottom;
        std::vector<double> lines;
    };

    // Every word whose middle lies in a band but that crosses one of the
    // band's column lines or reaches past its first or last.
    static QStringList Crossings(const QList<PdfOutput::Word>& words, const std::vector<Band>& bands,
                                 QPointF origin, int page)
    {
        QStringList out;
        for (const PdfOutput::Word& word : words) {
            const QRectF b = word.box.translated(-origin);
            for (const Band& band : bands) {
                if (b.center().y() < band.top || b.center().y() > band.bottom) continue;
                const double slack = 0.5;
                bool bad = b.left() < band.lines.front() - slack || b.right() > band.lines.back() + slack;
                for (double x : band.lines) bad = bad || (b.left() < x - slack && b.right() > x + slack);
                if (bad)
                    out << QStringLiteral("page %1: \"%2\" from %3 to %4").arg(page).arg(word.text).arg(b.left(), 0, 'f', 1).arg(b.right(), 0, 'f', 1);
            }
        }
        return out;
    }

    // The bands of the tables on a page of each layout, below the title of
    // the one-tense layout and above the footer.
    static std::vector<Band> Bands(int layout, int W, int H, bool vosotros)
    {
        std::vector<Band> bands;
        if (layout < 7) {
            const int T16 = QFontMetrics(TextFont(16)).height();
            const int B = ConjugationSheet::OneTense(W, H, T16, vosotros).colW;
            bands.push_back({2.0 * T16, H - 20.0, {0, 1.0 * B, 2.0 * B, 3.0 * B, 4.0 * B, 5.0 * B}});
        } else if (layout == 7) {
            const auto u = ConjugationSheet::GroupA(W, H, vosotros);
            const int t = u.rows, v = u.rowH, w = u.colW;
            for (int block = 0; block < 7; ++block) {
                const double y = block * (t + 1) * v;
                bands.push_back({y, y + v, {double(w), 4.0 * w}});
                bands.push_back({y + v, y + t * v, {0, 1.0 * w, 2.0 * w, 3.0 * w, 4.0 * w}});
            }
        } else {
            const auto u = ConjugationSheet::GroupB(W, H, vosotros);
            const int M = u.rows, N = u.rowH, O = u.narrow, P = u.wide;
            for (int block = 0; block < 3; ++block) {
                const double y = block * (2 * M + 5) * N;
                bands.push_back({y, y + N, {double(O), 6.0 * O}});
                bands.push_back({y + 1.5 * N, y + 2.5 * N, {double(O), 2.0 * O, 3.0 * O, 4.0 * O, 6.0 * O}});
                bands.push_back(
                    {y + 2.5 * N, y + (M + 1.5) * N, {0, 1.0 * O, 2.0 * O, 3.0 * O, 4.0 * O, 5.0 * O, 6.0 * O}});
                bands.push_back({y + (M + 2) * N, y + (2 * M + 3.5) * N, {0, 1.0 * O, 1.0 * O + P, O + 2.0 * P, O + 3.0 * P, 6.0 * O}});
            }
        }
        return bands;
    }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
    }
    void cleanup()
    {
        f.close();
        Preferences::NoShowVOS = false;
    }

    void formsStayInTheirColumns_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("letter");
        QTest::addColumn<bool>("vosotros");
        const std::pair<int, const char*> layouts[] = {
            {8, "all tenses"}, {7, "group A"}, {2, "imperfect"}, {3, "future"}};
        for (const auto& [layout, name] : layouts)
            for (bool letter : {false, true})
                for (bool vosotros : {true, false})
                    QTest::addRow("%s, %s, %s", name, letter ? "Letter" : "A4", vosotros ? "vosotros" : "no vosotros")
                        << layout << letter << vosotros;
    }

    // Verbs with long forms, bold ones among them: every word of every
    // table stays between the column lines of its cell.
    void formsStayInTheirColumns()
    {
        QFETCH(int, layout);
        QFETCH(bool, letter);
        QFETCH(bool, vosotros);
        Preferences::NoShowVOS = !vosotros;
        f.layout = Sheet(letter);
        PrintFixture::OpenPrintPage(w);
        PrintFixture::Choose(w, {"equivocarse", "preocuparse", "comprometerse", "acostumbrarse", "avergonzarse", "arrepentirse"});
        PrintFixture::Click(w->cn1rbTense(layout));
        const QString pdf = f.next(QStringLiteral("forms-%1-%2-%3").arg(layout).arg(letter).arg(vosotros));
        PrintFixture::Click(w->cn1bnPrint);
        const int pages = PrintFixture::Pages(pdf);
        QCOMPARE(pages, layout == 8 ? 2 : 1);

        const QRectF area = f.layout.paintRect(QPageLayout::Point);
        const std::vector<Band> bands = Bands(layout, int(area.width()), int(area.height()), vosotros);
        QStringList faults;
        int forms = 0;
        for (int page = 1; page <= pages; ++page) {
            const auto words = PdfOutput::Words(pdf, page);
            for (const auto& word : words) forms += word.text.startsWith(QStringLiteral("equivoc"));
            faults << Crossings(words, bands, area.topLeft(), page);
        }
        QVERIFY2(forms >= 4, "the forms of equivocarse were read back");
        if (layout == 8 && !vosotros)
            PrintFixture::Picture(pdf, QStringLiteral("groupB-fit-%1").arg(letter ? "letter" : "a4"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void crosswordClueRowsHoldTheirText_data()
    {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<int>("lines");
        QTest::newRow("A4, 21 lines") << false << 21;
        QTest::newRow("Letter, 21 lines") << true << 21;
        QTest::newRow("A4, 31 lines") << false << 31;
        QTest::newRow("A4, 8 lines") << false << 8;
    }

    // A crossword of an 11-cell grid whose clue lines end in letters that
    // hang below the line: each clue row, heading included, holds its text
    // from the top of its capitals to the foot of its tails.
    void crosswordClueRowsHoldTheirText()
    {
        QFETCH(bool, letter);
        QFETCH(int, lines);
        f.layout = Sheet(letter);
        PrintFixture::Crossword(w, 11, lines,
                                {QStringLiteral("to guess correctly"), QStringLiteral("you used to grasp"),
                                 QStringLiteral("Jorge's playing")});
        const QString pdf = f.next(QStringLiteral("clues-%1-%2").arg(letter).arg(lines));
        w->PrintCW(false);
        QCOMPARE(PrintFixture::Pages(pdf), 1);

        const QRectF area = f.layout.paintRect(QPageLayout::Point);
        const int W = int(area.width()), H = int(area.height());
        const PuzzleSheet::GridFit fit = PuzzleSheet::FitGrid(false, false, 11, lines, W, H, QFontMetrics(TextFont(10)).height());
        const float P = float(double(H - fit.side) / (lines + 2));
        const int top = int(P + fit.side);
        const double row = int(P * lines + 1) / double(lines + 1);
        QStringList faults;
        int seen = 0;
        for (const PdfOutput::Word& word : PdfOutput::Words(pdf, 1)) {
            const QRectF b = word.box.translated(-area.topLeft());
            if (b.center().y() < top || b.center().y() > top + (lines + 1) * row) continue;
            ++seen;
            const int r = int((b.center().y() - top) / row);
            const double rowTop = top + r * row, rowFoot = top + (r + 1) * row;
            if (b.top() < rowTop - 0.5 || b.bottom() > rowFoot + 0.5)
                faults << QStringLiteral("\"%1\" from %2 to %3 in row %4 from %5 to %6").arg(word.text).arg(b.top(), 0, 'f', 1).arg(b.bottom(), 0, 'f', 1).arg(r).arg(rowTop, 0, 'f', 1).arg(rowFoot, 0, 'f', 1);
        }
        QVERIFY2(seen > 3 * lines, "the clue tables were read back");
        PrintFixture::Picture(pdf, QStringLiteral("clues-fit-%1-%2").arg(letter ? "letter" : "a4").arg(lines));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join('\n')));
    }
};

WINDOW_TEST_MAIN(TablesFitPrintTest)
#include "tables_fit_print_test.moc"

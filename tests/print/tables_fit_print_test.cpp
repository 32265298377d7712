// Printed tables whose texts must stay inside their cells, read back from
// the PDF's word boxes: the conjugation tables of verbs with long bold forms
// in each layout on A4 and Letter, vosotros shown and hidden, in the cells
// the job lays out for the paper, and the clue
// tables of a crossword with many clue lines whose texts hang below the
// baseline.

#include "../support/PdfOutput.h"
#include "PrintFixture.h"

#include "print/ConjugationPages.h"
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

    // The cells of the tables on page p of a conjugation print, as the
    // job lays them out, in the printable area's points.
    static std::vector<QRectF> Cells(int layout, const QPageLayout& paper, int page)
    {
        using namespace ConjugationSheet;
        const Paper sheet = PrintFixture::PaperOf(paper);
        const std::vector<int> verbs = VerbsToPrint();
        const Arrangement a = Arrange(layout, sheet, !Preferences::NoShowVOS, verbs).value();
        const PagePlan plan = PlanPages(a, sheet, BlockCount(a, int(verbs.size())));
        std::vector<QRectF> cells;
        const int per = VerbsPerBlock(a);
        for (const Slice& s : plan[std::size_t(page - 1)]) {
            const std::vector<int> of(verbs.begin() + s.block * per, verbs.begin() + std::min(int(verbs.size()), (s.block + 1) * per));
            const BlockTables block = Block(a, of, [](int v, int kind) { return Forms(v, kind); });
            for (const Placed& p : Place(a, block, s)) {
                const Table& t = p.table;
                const double w = double(t.width) / t.cols, h = a.rowH;
                for (int c = 0; c < t.cols; ++c)
                    for (int r = 0; r < t.rows; ++r) {
                        const double left = int(t.x + c * w), right = c + 1 == t.cols ? t.x + t.width : int(t.x + (c + 1) * w);
                        cells.push_back(QRectF(QPointF(left, p.y + r * h), QPointF(right, p.y + (r + 1) * h)));
                    }
            }
        }
        return cells;
    }

    // Every word whose middle lies in a cell but that reaches past the
    // cell's column lines.
    static QStringList Crossings(const QList<PdfOutput::Word>& words, const std::vector<QRectF>& cells, QPointF origin, int page)
    {
        QStringList out;
        const double slack = 0.5;
        for (const PdfOutput::Word& word : words) {
            const QRectF b = word.box.translated(-origin);
            for (const QRectF& cell : cells) {
                if (!cell.contains(b.center())) continue;
                if (b.left() < cell.left() - slack || b.right() > cell.right() + slack)
                    out << QStringLiteral("page %1: \"%2\" from %3 to %4, its cell from %5 to %6").arg(page).arg(word.text).arg(b.left(), 0, 'f', 1).arg(b.right(), 0, 'f', 1).arg(cell.left(), 0, 'f', 1).arg(cell.right(), 0, 'f', 1);
                break;
            }
        }
        return out;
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
        QCOMPARE(pages, f.PagesOf(layout));

        const QRectF area = f.layout.paintRect(QPageLayout::Point);
        QStringList faults;
        int forms = 0;
        for (int page = 1; page <= pages; ++page) {
            const auto words = PdfOutput::Words(pdf, page);
            for (const auto& word : words) forms += word.text.startsWith(QStringLiteral("equivoc"));
            faults << Crossings(words, Cells(layout, f.layout, page), area.topLeft(), page);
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
        const PuzzleSheet::GridFit fit = PuzzleSheet::FitGrid(false, 11, lines, W, H, QFontMetrics(TextFont(10)).height());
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

// Every verb printed on each paper the print dialog offers, portrait and
// landscape, in the three layouts: the page count on the Print button, the
// range the dialog offers and the pages that exist agree; the last page
// holds the last verb and no page is blank; the footer stands clear of the
// tables on every page; and the type is readable: no word smaller than
// 6.5 points, and every word of a table a point clear of the rules above
// and below it, accents and tails included. The last two pages of each
// print are printed (every page is laid out alike) and read back from the
// PDF: the words' boxes for the sizes, the fuller page rendered for the
// white; the footer is judged on the drawing itself, rule by rule.

#include "../support/PdfInk.h"
#include "PrintFixture.h"

#include "ui/shell/GraphicsTrace.h"

// Follows each printed page's rules and texts and tells what reaches into
// the footer's line: a rule or a text of the tables.
class FooterWatch : public GraphicsTrace {
public:
    FooterWatch() { GraphicsTraces::Install(this); }
    ~FooterWatch() override { GraphicsTraces::Install(nullptr); }
    FooterWatch(const FooterWatch&) = delete;
    FooterWatch& operator=(const FooterWatch&) = delete;

    QStringList faults;
    int pages = 0;

    // Only the printer's surface: the window may paint meanwhile.
    void Opened(const Graphics* g, const QPaintDevice* device, QSize) override
    {
        if (device && device->devType() != QInternal::Printer) return;
        paper_ = g;
        clear();
    }
    void Closed(const Graphics* g) override
    {
        if (g == paper_) judge();
        if (g == paper_) paper_ = nullptr;
    }
    void NewPage(const Graphics* g) override
    {
        if (g == paper_) judge();
    }
    void Rule(const Graphics* g, const QRect& pixels, int) override
    {
        if (g == paper_) rules_.push_back(pixels);
    }
    void Text(const Graphics* g, const TracedText& t) override
    {
        if (g == paper_) texts_.push_back(t);
    }
    void Picture(const Graphics*, const QPaintDevice*, const QRect&) override { }

private:
    void clear()
    {
        rules_.clear();
        texts_.clear();
    }
    void judge()
    {
        ++pages;
        const auto footer = std::find_if(texts_.begin(), texts_.end(), [](const TracedText& t) {
            return t.text == PrintJobs::ConjugationFooter();
        });
        if (footer == texts_.end()) {
            faults << QStringLiteral("page %1 has no footer").arg(pages);
        } else {
            const int top = footer->origin.y() - footer->ascent;
            for (const QRect& r : rules_)
                if (r.bottom() >= top)
                    faults << QStringLiteral("page %1: a rule at %2 pt, the footer's line from %3 pt").arg(pages).arg(r.bottom()).arg(top);
            for (const TracedText& t : texts_)
                if (&t != &*footer && !t.text.trimmed().isEmpty() && t.origin.y() + t.descent > top)
                    faults << QStringLiteral("page %1: \"%2\" down to %3 pt, the footer's line from %4 pt").arg(pages).arg(t.text).arg(t.origin.y() + t.descent).arg(top);
        }
        clear();
    }
    const Graphics* paper_ = nullptr;
    std::vector<QRect> rules_;
    std::vector<TracedText> texts_;
};

class PaperSizesTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;
    static constexpr int Dpi = 288; // four pixels a point

    int announcedPages() const
    {
        const QString c = w->cn1bnPrint->Caption();
        const int open = int(c.indexOf(QLatin1Char('(')));
        return open < 0 ? 0 : c.mid(open + 1).section(QLatin1Char(' '), 0, 0).toInt();
    }

    // Whether a page shows verb v's heading: its infinitive as a word of
    // its own (the one-tense header cell, or the start of "<infinitive> :
    // to ...").
    static bool Heads(const QList<PdfOutput::Word>& words, int v)
    {
        return std::any_of(words.begin(), words.end(),
                           [v](const PdfOutput::Word& word) { return word.text == VerbList::Infinitive[v]; });
    }

    // The first and last verb shown on page p (1-based) of every verb.
    static std::pair<int, int> VerbsOfPage(const QPageLayout& layout, int printIdx, int p)
    {
        using namespace ConjugationSheet;
        const Paper paper = PrintFixture::PaperOf(layout);
        const std::vector<int> verbs = VerbsToPrint();
        const Arrangement a = Arrange(printIdx, paper, true, verbs).value();
        const PagePlan plan = PlanPages(a, paper, BlockCount(a, int(verbs.size())));
        const std::vector<Slice>& page = plan[std::size_t(p - 1)];
        const int per = VerbsPerBlock(a);
        return {page.front().block * per, std::min(int(verbs.size()), (page.back().block + 1) * per) - 1};
    }

private slots:
    void initTestCase()
    {
        w = f.open();
        QVERIFY(w);
        Preferences::NoShowVOS = false;
        PrintFixture::OpenPrintPage(w);
        PrintFixture::Click(w->cn1bnMove(1));
        QCOMPARE(w->nVerbsToPrint, VerbList::nVerbs);
    }
    void cleanupTestCase() { f.close(); }

    void countedOnThePaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        auto papers = PrintFixture::DialogPapers();
        papers.emplace_back(QPageSize::Comm10E, "Envelope #10");
        int row = 0;
        for (const auto& [id, name] : papers)
            for (bool landscape : {false, true})
                if (PrintFixture::InShard(row++))
                    QTest::addRow("%s %s", name, landscape ? "landscape" : "portrait") << int(id) << landscape;
    }
    void countedOnThePaper()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        // The print dialog's own margins for a file.
        f.layout = QPageLayout(QPageSize(QPageSize::PageSizeId(paper)),
                               landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                               QPageLayout::Point);
        const int n = VerbList::nVerbs;
        QStringList faults;
        PdfInk::Reading reading;
        for (int layout : {0, 7, 8}) {
            const QString where = QStringLiteral("layout %1: ").arg(layout);
            PrintFixture::Click(w->cn1rbTense(layout));
            const int pages = announcedPages();
            QCOMPARE(pages, f.PagesOf(layout));
            f.from = qMax(1, pages - 1);
            f.to = pages;
            const QString pdf = f.next(QStringLiteral("paper-%1-%2-%3").arg(paper).arg(landscape).arg(layout));
            {
                FooterWatch watch;
                PrintFixture::Click(w->cn1bnPrint);
                for (const QString& fault : watch.faults) faults << where + fault;
            }
            QCOMPARE(f.offered, pages);

            // Page `pages` holds the verbs from its first to the last verb;
            // the page before ends with the verb its plan gives it.
            const QList<QList<PdfOutput::Word>> words = PdfOutput::WordsByPage(pdf);
            QCOMPARE(words.size(), f.to - f.from + 1);
            const auto [first, last] = VerbsOfPage(f.layout, layout, pages);
            if (last != n - 1) faults << where + QStringLiteral("the plan leaves verbs after page %1").arg(pages);
            if (!Heads(words.last(), first)) faults << where + QStringLiteral("page %1 does not begin with verb %2").arg(pages).arg(first);
            if (!Heads(words.last(), n - 1)) faults << where + QStringLiteral("the last verb is not on page %1").arg(pages);
            if (words.size() == 2 && !Heads(words.first(), VerbsOfPage(f.layout, layout, pages - 1).second))
                faults << where + QStringLiteral("page %1 does not end with its last verb").arg(pages - 1);

            // Readable: every word of both pages, and the white on the
            // fuller one.
            for (qsizetype i = 0; i < words.size(); ++i)
                reading.Sizes(words[i], where + QStringLiteral("page %1: ").arg(f.from + i));
            const PdfInk::Page ink(PdfInk::Render(pdf, 1, Dpi), Dpi);
            reading.Clearances(ink, words.first(), where + QStringLiteral("page %1: ").arg(f.from));
            if (paper == QPageSize::A6 && !landscape)
                PrintFixture::Picture(pdf, QStringLiteral("paper-a6-layout-%1").arg(layout));
            if (paper == QPageSize::A5 && landscape && layout == 8)
                PrintFixture::Picture(pdf, QStringLiteral("paper-a5-landscape-groupB"));
        }
        f.from = f.to = 0;
        qInfo().noquote() << reading.Figures();
        QVERIFY2(reading.ruled > 100, qPrintable(reading.Figures()));
        faults << reading.faults.mid(0, 20);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

WINDOW_TEST_MAIN(PaperSizesTest)
#include "paper_sizes_test.moc"

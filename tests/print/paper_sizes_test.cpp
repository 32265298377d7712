// Every verb printed on each paper the print dialog offers, portrait and
// landscape, in the three layouts: the page count on the Print button, the
// range the dialog offers and the pages that exist agree; the last page
// holds the last verb and no page is blank; and the footer stands clear of
// the tables on every page. The last two pages of each print are printed
// (every page is laid out alike) and read back from the PDF; the footer is
// judged on the drawing itself, rule by rule.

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
        const std::pair<QPageSize::PageSizeId, const char*> papers[] = {
            {QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"}, {QPageSize::A5, "A5"}, {QPageSize::A6, "A6"}, {QPageSize::B5, "B5"}, {QPageSize::DLE, "DL"}, {QPageSize::C5E, "C5"}, {QPageSize::Comm10E, "Envelope #10"}};
        for (const auto& [id, name] : papers)
            for (bool landscape : {false, true})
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
        for (int layout : {0, 7, 8}) {
            const QString where = QStringLiteral("layout %1: ").arg(layout);
            PrintFixture::Click(w->cn1rbTense(layout));
            const int pages = announcedPages();
            QCOMPARE(pages, f.PagesOf(n, layout));
            const int per = ConjugationSheet::PagingOf(layout, PrintFixture::PaperOf(f.layout), true).VerbsPerPage();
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
            // the page before ends with the verb before.
            const QList<QList<PdfOutput::Word>> words = PdfOutput::WordsByPage(pdf);
            QCOMPARE(words.size(), f.to - f.from + 1);
            if (!Heads(words.last(), (pages - 1) * per))
                faults << where + QStringLiteral("page %1 does not begin with verb %2").arg(pages).arg((pages - 1) * per);
            if (!Heads(words.last(), n - 1)) faults << where + QStringLiteral("the last verb is not on page %1").arg(pages);
            if (words.size() == 2 && !Heads(words.first(), (pages - 1) * per - 1))
                faults << where + QStringLiteral("page %1 does not end with verb %2").arg(pages - 1).arg((pages - 1) * per - 1);
            if (paper == QPageSize::A6 && !landscape && layout == 0)
                PrintFixture::Picture(pdf, QStringLiteral("paper-a6-one-tense"));
            if (paper == QPageSize::Comm10E && landscape && layout == 7)
                PrintFixture::Picture(pdf, QStringLiteral("paper-envelope10-landscape-groupA"));
        }
        f.from = f.to = 0;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

WINDOW_TEST_MAIN(PaperSizesTest)
#include "paper_sizes_test.moc"

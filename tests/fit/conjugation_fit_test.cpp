// The conjugation page with the verbs whose forms are the widest of their
// column, in every band layout, at both extremes of window and text size
// with vosotros shown and hidden: every text of the page fits its cell.
// And every verb's table read closely: one text size for the forms of a
// band, and the letters of every cell (accents and descenders) inside the
// cell, off its grid lines.

#include "FitFixture.h"

#include "generate/VerbTestData.h"
#include "ui/pages/conjugation/ConjColumns.h"

#include <map>
#include <set>

namespace CC = ConjColumns;

namespace {

// For every column of the table, the verb whose widest form in it is the
// widest of all verbs (measured at one size; the same verbs are the widest
// at every size), and the verbs a learner finds longest.
std::vector<int> WidestVerbs(const std::array<QString, 6>& reflexPronouns)
{
    const QFontMetrics fm(TextFont(14));
    std::set<int> verbs;
    auto widest = [&](const std::function<QString(int v)>& cells) {
        int best = -1, bestWidth = -1;
        for (int v = 0; v < VerbList::nVerbs; ++v) {
            int width = 0;
            for (const QString& c : cells(v).split(QLatin1Char('>'))) width = qMax(width, fm.horizontalAdvance(c));
            if (width > bestWidth) {
                bestWidth = width;
                best = v;
            }
        }
        if (best >= 0) verbs.insert(best);
    };
    for (int t = int(CC::Simple::Present); t <= int(CC::Simple::PastSubj); ++t)
        widest([t](int v) { return CC::SimpleColumn(CC::Simple(t), v, false).cells; });
    for (int a = int(CC::Aux::Present); a <= int(CC::Aux::PastSubj); ++a)
        widest([&, a](int v) {
            return CC::CompoundColumn(QStringLiteral("x"), CC::Aux(a), v, false, reflexPronouns).cells;
        });
    widest([](int v) { return VerbList::PresentPart[v] + QLatin1Char('>') + VerbList::PastPart[v]; });
    widest([](int v) { return VerbList::Infinitive[v] + QStringLiteral(" : ") + VerbList::EngInfLong[v]; });
    for (const char* name : {"comprometerse", "acostumbrarse", "avergonzarse", "equivocarse", "comunicar"}) {
        const int v = FitFixture::Verb(QString::fromUtf8(name));
        if (v >= 0) verbs.insert(v);
    }
    return {verbs.begin(), verbs.end()};
}

// What the conjugation canvas draws while it is watched: its fine rules
// and its texts, in canvas coordinates.
class TableTrace : public GraphicsTrace {
public:
    explicit TableTrace(const QWidget* canvas) : canvas_(canvas) { GraphicsTraces::Install(this); }
    ~TableTrace() override { GraphicsTraces::Install(nullptr); }
    TableTrace(const TableTrace&) = delete;
    TableTrace& operator=(const TableTrace&) = delete;

    // The canvas painted once, as it stands.
    const FitCheck::Surface& Paint()
    {
        surface_ = FitCheck::Surface();
        const_cast<QWidget*>(canvas_)->grab();
        return surface_;
    }

    void Opened(const Graphics* g, const QPaintDevice* device, QSize size) override
    {
        if (device != canvas_) return;
        open_ = g;
        surface_.bounds = QRect(QPoint(0, 0), size);
        surface_.name = QStringLiteral("cn0Canvas");
    }
    void Closed(const Graphics* g) override
    {
        if (g == open_) open_ = nullptr;
    }
    void NewPage(const Graphics*) override { }
    void Rule(const Graphics* g, const QRect& pixels, int penWidth) override
    {
        if (g == open_ && penWidth == 1) surface_.rules.push_back(pixels);
    }
    void Text(const Graphics* g, const TracedText& t) override
    {
        if (g == open_) surface_.texts.push_back(t);
    }
    void Picture(const Graphics*, const QPaintDevice*, const QRect&) override { }

private:
    const QWidget* canvas_;
    const Graphics* open_ = nullptr;
    FitCheck::Surface surface_;
};

// The titles of the table's columns and of the participle row: every other
// text in a band's form columns is a form.
bool IsTitle(const QString& text)
{
    static const QStringList titles = [] {
        QStringList t = {QStringLiteral("Imperative"), QStringLiteral("Present participle"),
                         QStringLiteral("Past participle"), QStringLiteral("Present perfect"),
                         QStringLiteral("Past perfect"), QStringLiteral("Future perfect"),
                         QStringLiteral("Conditional perfect"), QStringLiteral("Present perfect subjunctive"),
                         QStringLiteral("Pluperfect subjunctive")};
        for (int k = int(CC::Simple::Present); k <= int(CC::Simple::PastSubj); ++k) t << CC::Header(CC::Simple(k));
        return t;
    }();
    return titles.contains(text.trimmed());
}

// What is wrong with one painted table: a band (1-4, 5 the participle row)
// whose forms stand in more than one size, and any text of the table whose
// letters reach a grid line or past it.
QStringList TableFaults(const WndMain& w, const FitCheck::Surface& s)
{
    QStringList faults;
    const int rows = Preferences::NoShowVOS ? 6 : 7;
    std::map<int, std::set<int>> formSizes;
    for (const TracedText& t : s.texts) {
        if (t.text.trimmed().isEmpty()) continue;
        const QPoint anchor(t.ink.center().x(), t.origin.y() - t.ascent / 3);
        int band = 0;
        for (int b = 1; b <= 5 && band == 0; ++b)
            if (w.cn0Edges.rowEnd[b] > w.cn0Edges.rowStart[b] && anchor.y() >= w.cn0Edges.rowStart[b] && anchor.y() < w.cn0Edges.rowEnd[b])
                band = b;
        if (band == 0) continue;
        const QString what = QStringLiteral("band %1: \"%2\" (%3 px)").arg(band).arg(t.text).arg(t.size);
        const QRect cell = FitCheck::BoxAround(s, anchor);
        if (!cell.contains(t.ink))
            faults << what
                    + QStringLiteral(" reaches a grid line: letters %1,%2 %3x%4 in a cell %5,%6 %7x%8")
                          .arg(t.ink.x())
                          .arg(t.ink.y())
                          .arg(t.ink.width())
                          .arg(t.ink.height())
                          .arg(cell.x())
                          .arg(cell.y())
                          .arg(cell.width())
                          .arg(cell.height());
        const int h = band == 5 ? 0 : int((w.cn0Edges.rowEnd[band] - w.cn0Edges.rowStart[band]) / rows);
        const bool headerRow = band < 5 && anchor.y() < w.cn0Edges.rowStart[band] + h;
        if (anchor.x() >= w.cn0Edges.colStart[1] && !headerRow && !IsTitle(t.text)) formSizes[band].insert(t.size);
    }
    for (const auto& [band, sizes] : formSizes)
        if (sizes.size() > 1) {
            QStringList list;
            for (int size : sizes) list << QString::number(size);
            faults << QStringLiteral("band %1: forms in %2 sizes (%3 px)").arg(band).arg(sizes.size()).arg(list.join(QStringLiteral(", ")));
        }
    return faults;
}

} // namespace

class ConjugationFitTest : public QObject {
    Q_OBJECT
    FitFixture f;

    // Shows verb v by choosing its row in the verb list.
    bool show(int v)
    {
        for (int r = 0; r < f.w->cn0lbVerbs->ListCount(); ++r)
            if (VerbTestData::VerbsInCnList[std::size_t(r)] == v) {
                f.w->cn0lbVerbs->SetListIndex(r);
                FitFixture::Settle();
                return f.w->cn0Idx == v;
            }
        return false;
    }

    // The conjugation page in one band layout (3 with the Group boxes as
    // given); the tense groups are changed as the options page changes them.
    void enterLayout(int layout, bool group1, bool group2)
    {
        Preferences::TenseGroups = {true, layout >= 2, layout == 3, layout == 3};
        FitFixture::Click(f.w->TopBtn(2));
        if (layout == 3) {
            if (f.w->cn0cbShow(0)->Value() != group1) FitFixture::Click(f.w->cn0cbShow(0));
            if (f.w->cn0cbShow(1)->Value() != group2) FitFixture::Click(f.w->cn0cbShow(1));
        }
    }

    // A press on the middle of a form cell of band 1: column k (1-based, of
    // `count`), form row r.
    void pressBand1(int count, int k, int r, bool right)
    {
        WndMain* w = f.w;
        const int width = (w->cn0Edges.colEnd[1] - w->cn0Edges.colStart[1]) / count;
        const int rows = Preferences::NoShowVOS ? 6 : 7;
        const int h = int((w->cn0Edges.rowEnd[1] - w->cn0Edges.rowStart[1]) / rows);
        const QPoint p(w->cn0Edges.colStart[1] + (k - 1) * width + width / 2, int(w->cn0Edges.rowStart[1]) + r * h + h / 2);
        QTest::mouseClick(w->cn0Canvas, right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, p);
        FitFixture::Settle();
    }

    // The verb list's text is the main text size, each row one line of it.
    void verbListAtTheTextSize(const QString& where)
    {
        const Listbox* list = f.w->cn0lbVerbs;
        const int th = QFontMetrics(TextFont(Preferences::MainFont)).height();
        QVERIFY2(list->font().pixelSize() == Preferences::MainFont, qPrintable(where));
        QVERIFY2(list->ListCount() > 0 && list->rowHeight(0) >= th, qPrintable(where));
    }

private slots:
    void cleanup() { f.stop(); }

    // The list follows the text size wherever it changes: a larger window,
    // then the largest size chosen, the page shown all the while.
    void verbListFollowsTheTextSize()
    {
        QVERIFY(f.start(Fit::Configs[1]));
        FitFixture::Click(f.w->TopBtn(2));
        verbListAtTheTextSize(QStringLiteral("800 x 578"));
        FitFixture::ResizeTo(f.w, 1200, 900);
        verbListAtTheTextSize(QStringLiteral("1200 x 900"));
        Preferences::MainFont = 22; // as the font-size spinners set it
        f.w->Event_Resized();
        FitFixture::Settle();
        verbListAtTheTextSize(QStringLiteral("text 22"));
        f.judge(QStringLiteral("conjugation after the text size changed"));
        f.verdict();
    }

    void everyLayoutWithTheWidestVerbs_data() { Fit::AddConfigRows(); }
    void everyLayoutWithTheWidestVerbs()
    {
        QFETCH(int, config);
        QVERIFY(f.start(Fit::Configs[config]));
        const std::vector<int> verbs = WidestVerbs(f.w->ReflexPronouns);
        QVERIFY(verbs.size() >= 5);
        struct Layout {
            const char* name;
            int layout;
            bool group1, group2;
        };
        const Layout layouts[] = {{"layout-1", 1, false, false},
                                  {"layout-2", 2, false, false},
                                  {"layout-3", 3, false, false},
                                  {"layout-3-group-1", 3, true, false},
                                  {"layout-3-both-groups", 3, true, true}};
        for (const Layout& l : layouts) {
            enterLayout(l.layout, l.group1, l.group2);
            QCOMPARE(f.w->ThisScreen, Screen::Conjugation);
            for (int v : verbs) {
                QVERIFY(show(v));
                f.judge(QStringLiteral("conjugation %1 %2").arg(QString::fromLatin1(l.name), VerbList::Infinitive[v]));
            }
            // The widest verb's rule and its forms in the information box.
            QVERIFY(show(verbs.front()));
            const int count = l.layout == 3 ? 5 : 3;
            pressBand1(count, 3, 4, false);
            f.judge(QStringLiteral("conjugation %1 rule").arg(QString::fromLatin1(l.name)));
            pressBand1(count, count, 4, true);
            f.judge(QStringLiteral("conjugation %1 forms").arg(QString::fromLatin1(l.name)));
        }
        f.verdict();
    }

    // Every verb in the layouts with the most bands and the widest
    // imperative columns: one size for the forms of each band, the size
    // its widest form needs, and every letter inside its cell.
    void everyVerbOneSizePerBandAndInkInItsCell_data() { Fit::AddConfigRows(); }
    void everyVerbOneSizePerBandAndInkInItsCell()
    {
        QFETCH(int, config);
        QVERIFY(f.start(Fit::Configs[config]));
        struct Layout {
            const char* name;
            int layout;
            bool group1, group2;
        };
        const Layout layouts[] = {{"layout-3", 3, false, false}, {"layout-3-both-groups", 3, true, true}, {"layout-2", 2, false, false}};
        QStringList faults;
        int tables = 0;
        for (const Layout& l : layouts) {
            enterLayout(l.layout, l.group1, l.group2);
            TableTrace trace(f.w->cn0Canvas);
            int faulty = 0;
            for (int r = 0; r < f.w->cn0lbVerbs->ListCount(); ++r) {
                f.w->cn0lbVerbs->SetListIndex(r);
                QCOMPARE(f.w->cn0Idx, VerbTestData::VerbsInCnList[std::size_t(r)]);
                const QStringList found = TableFaults(*f.w, trace.Paint());
                ++tables;
                if (found.isEmpty()) continue;
                if (++faulty <= 3)
                    for (const QString& fault : found)
                        faults << QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(l.name), VerbList::Infinitive[f.w->cn0Idx], fault);
            }
            if (faulty > 3) faults << QStringLiteral("%1: %2 tables in all").arg(QString::fromLatin1(l.name)).arg(faulty);
            QVERIFY(show(FitFixture::Verb(QStringLiteral("comprometerse"))));
            FitFixture::SaveShot(f.w, QStringLiteral("conjugation-%1-%2-comprometerse").arg(QString::fromLatin1(Fit::Configs[config].name), QString::fromLatin1(l.name)));
        }
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY(tables >= 3 * 600);
        QVERIFY2(faults.isEmpty(), "tables whose forms mix sizes or whose letters reach the grid lines (listed above)");
    }
};

WINDOW_TEST_MAIN(ConjugationFitTest)
#include "conjugation_fit_test.moc"

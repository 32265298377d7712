// The conjugation page with the verbs whose forms are the widest of their
// column, in every band layout, at both extremes of window and text size
// with vosotros shown and hidden: every text of the page fits its cell.

#include "FitFixture.h"

#include "generate/VerbTestData.h"
#include "ui/pages/conjugation/ConjColumns.h"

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
        const int width = (w->ColEndPos[1] - w->ColStartPos[1]) / count;
        const int rows = Preferences::NoShowVOS ? 6 : 7;
        const int h = int((w->RowEndPos[1] - w->RowStartPos[1]) / rows);
        const QPoint p(w->ColStartPos[1] + (k - 1) * width + width / 2, int(w->RowStartPos[1]) + r * h + h / 2);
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
            QCOMPARE(f.w->ThisScreen, 6);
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
};

WINDOW_TEST_MAIN(ConjugationFitTest)
#include "conjugation_fit_test.moc"

// Every correct Spanish answer is marked right, in each kind of verb test,
// typed as a learner types it: synonyms where the prompt is English alone
// (the translation grid, linked verbs) and the verb has the meaning the row
// shows, note included; the -se subjunctive, today's spelling and both
// participles of a verb that has two everywhere, valer's older command,
// irse's "idos", the Academy's second forms (satisface, irgo, prediré);
// and what is still wrong.

#include "VtFixture.h"

#include "ui/pages/verbtests/OneAtATime.h"
#include "ui/pages/verbtests/TranslationGrid.h"

using namespace VerbTestData;

namespace {

// A verb-test item and a typed answer; right tells whether it scores.
struct VerbCase {
    const char* verb;
    int tense;
    int person; // imperative person for 15
    bool positive;
    const char* typed;
    bool right;
};

// A linked-verb item and a typed phrase with the points it earns.
struct LinkedCase {
    const char* verb;
    int firstVerb;
    int person;
    const char* typed;
    int firstPoint;
    int infinitivePoint;
};

// Typed phrases for linked-verb items, on both linked pages: the prompt and
// the definition are English alone, and the definition shows the second
// verb's meaning whole, note included; the first verb stays the one asked;
// each part is judged word for word; a reflexive pronoun may stand before
// the first verb, in the person's form, once.
// clang-format off
const LinkedCase kLinkedCases[] = {
    {"caminar", 2, 1, "vas a andar", 1, 1},
    {"acabar", 5, 5, "tienen que terminar", 1, 1},
    {"irse", 0, 0, "necesito marcharme", 1, 1},
    {"quedar", 1, 3, "queremos quedarnos", 1, 1},
    // "to be" and "to be (state, location)" are different meanings.
    {"ser", 0, 0, "necesito estar", 1, 0},
    {"estar", 0, 0, "necesito ser", 1, 0},
    {"caminar", 0, 0, "quiero andar", 0, 1},
    {"irse", 0, 2, "necesita marcharme", 1, 0},
    {"irse", 0, 0, "necesito marcharse", 1, 0},
    {"ir", 1, 0, "quiero salir", 1, 0},
    {"ir", 1, 0, "quiero huir", 1, 0},
    {"dejar", 1, 0, "quiero salirse", 1, 0},
    {"dejar", 1, 0, "quiero dejarme", 1, 0},
    {"dejar", 1, 0, "no quiero dejar", 0, 1},
    {"irse", 1, 0, "me quiero ir", 1, 1},
    {"irse", 1, 2, "se quiere ir", 1, 1},
    {"irse", 1, 1, "te quieres ir", 1, 1},
    {"dejar", 1, 0, "me quiero ir", 1, 1},
    {"irse", 1, 0, "te quiero ir", 1, 0},
    {"irse", 1, 0, "me quiero irme", 1, 0},
    // A reflexive row takes only a reflexive verb; a note keeps a meaning
    // apart.
    {"lavarse", 1, 0, "quiero lavar", 1, 0},
    {"lavarse", 6, 2, "debe lavar", 1, 0},
    {"lavarse", 1, 0, "me quiero lavar", 1, 1},
    {"conmover", 0, 1, "necesitas mudarte", 1, 0},
    {"conmover", 0, 1, "te necesitas mudar", 1, 0},
    {"conmover", 0, 1, "necesitas trasladar", 1, 0},
    {"conmover", 0, 1, "necesitas conmover", 1, 1},
    {"estar", 1, 0, "quiero ser", 1, 0},
    {"saber", 1, 1, "quieres conocer", 1, 0},
};
// clang-format on

void BuildVerbItem(int i, const VerbCase& c)
{
    Index[i] = VtFixture::Verb(QString::fromUtf8(c.verb));
    Tense[i] = c.tense;
    Pronoun[i] = c.person;
    Positive[i] = c.positive;
    if (c.tense == 15) ImperativeCalc(i);
    else if (c.tense == 5 || c.tense == 6) ParticipleCalc(i);
    else AllTenseCalc(i);
    CalcStem(i);
}

void BuildLinkedItem(int i, const LinkedCase& c)
{
    Index[i] = VtFixture::Verb(QString::fromUtf8(c.verb));
    LinkVerb[i] = c.firstVerb;
    Pronoun[i] = c.person;
    LinkVerbsCalc(i);
}

constexpr int kGridRows = TranslationGrid::Rows;

QString Trace(const char* verb, const char* typed)
{
    return QString::fromUtf8(verb) + QStringLiteral(": ") + QString::fromUtf8(typed);
}

} // namespace

class AcceptedAnswersTest : public QObject {
    Q_OBJECT
    VtFixture f;

    // The one-question page: each case is one question, checked, then
    // continued (a wrong answer is put right first, as a learner must).
    void oneAtATime(bool linked, int n, const std::function<void(int)>& build,
                    const std::function<QString(int)>& typed, const std::function<void(int)>& verify)
    {
        QVERIFY(f.makeTest(linked, false, {0}));
        for (int i = 0; i < n; ++i) build(i);
        f.go(linked ? Screen::LinkedOne : Screen::VerbTestOne);
        EditField* box = f.w->vtEdit(20);
        for (int q = 0; q < n; ++q) {
            QCOMPARE(ShowTestNo, q);
            VtFixture::type(box, VtFixture::Keys(typed(q)));
            QCOMPARE(box->Text(), typed(q));
            QTest::mouseClick(f.w->vt1bn(3), Qt::LeftButton);
            verify(q);
            if (q == 0) VtFixture::grab(f.w, linked ? QStringLiteral("accepted-linked-synonym") : QStringLiteral("accepted-se-form"));
            QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
            if (ShowTestNo == q && q < n - 1) {
                // Not right: it stays; the expected answer moves on.
                box->SetText(OneAtATime::FullAnswer(q, linked));
                QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
            }
            VtFixture::paint();
        }
    }

    // The grid: each case is one row, typed and sent with Return.
    void grid(bool linked, int n, const std::function<void(int)>& build, const std::function<QString(int)>& typed,
              const std::function<void(int)>& verify)
    {
        QVERIFY(f.makeTest(linked, true, {0}));
        for (int i = 0; i < n; ++i) build(i);
        f.go(linked ? Screen::LinkedGrid : Screen::VerbTestGrid);
        for (int r = 0; r < n; ++r) {
            EditField* box = f.w->vtEdit(r);
            VtFixture::type(box, VtFixture::Keys(typed(r)));
            QCOMPARE(box->Text(), typed(r));
            QTest::keyClick(box, Qt::Key_Return);
            if (Score[r] == -1) {
                // Another verb's first letter: the first Return shows the
                // row's verb, the second scores.
                QVERIFY(TranslationGrid::Revealed(r));
                QTest::keyClick(box, Qt::Key_Return);
            }
            verify(r);
        }
        VtFixture::paint();
        VtFixture::grab(f.w, linked ? QStringLiteral("accepted-linked-grid") : QStringLiteral("accepted-grid"));
    }

private slots:
    void init()
    {
        QVERIFY(f.start());
        // The items the cases do not set are drawn.
        const quint32 seed = 20240917;
        qInfo("random draws seeded with %u", seed);
        Preferences::RndNum.Seed(seed);
    }
    void cleanup() { f.stop(); }

    // "Fill in verb endings": the Spanish verb is shown, so its own form
    // counts, in each of its spellings, and a synonym does not.
    void fillInEndings()
    {
        // clang-format off
        static const VerbCase cases[] = {
            {"necesitar", 9, 1, true, "necesitases", true},
            {"necesitar", 9, 3, true, "necesitásemos", true},
            {"necesitar", 14, 0, true, "hubiese necesitado", true},
            {"lavarse", 9, 5, true, "se lavasen", true},
            {"lavarse", 14, 4, true, "os hubieseis lavado", true},
            {"ser", 9, 2, true, "fuese", true},
            {"reír", 1, 2, true, "rio", true},
            {"reír", 1, 2, true, "rió", true},
            {"reírse", 8, 4, true, "os riais", true},
            {"huir", 1, 0, true, "hui", true},
            {"valer", 15, 0, true, "vale", true},
            {"valer", 15, 0, true, "val", true},
            {"caminar", 0, 1, true, "andas", false},
            {"sonreír", 1, 2, true, "sonrio", false},
            {"necesitar", 8, 0, true, "necesitase", false},
            // Both participles, alone and after haber.
            {"imprimir", 6, -1, true, "impreso", true},
            {"imprimir", 7, 0, true, "he impreso", true},
            {"freír", 7, 0, true, "he freído", true},
            {"proveer", 6, -1, true, "provisto", true},
            {"sofreír", 7, 5, true, "han sofreído", true},
            {"irse", 15, 3, true, "idos", true},
            {"freír", 0, 0, true, "freído", false},
            // The Academy's second forms, where their own person is asked.
            {"satisfacer", 15, 0, true, "satisface", true},
            {"erguir", 0, 0, true, "irgo", true},
            {"erguir", 15, 0, false, "no irgas", true},
            {"predecir", 3, 0, true, "prediré", true},
            {"contradecir", 4, 3, true, "contradeciríamos", true},
            {"ir", 15, 2, true, "vayamos", true},
            {"erguir", 0, 1, true, "irgo", false},
        };
        // clang-format on
        // Twenty questions a test: the cases run as as many tests as they fill.
        const int total = int(std::size(cases));
        const int perTest = 20;
        for (int from = 0; from < total; from += perTest) {
            const int n = std::min(perTest, total - from);
            oneAtATime(
                false, n, [from](int i) { BuildVerbItem(i, cases[from + i]); },
                [from](int q) { return QString::fromUtf8(cases[from + q].typed); },
                [this, from](int q) {
                    const VerbCase& c = cases[from + q];
                    const QString trace = Trace(c.verb, c.typed);
                    QVERIFY2(Score[q] == (c.right ? 1 : 0), qPrintable(trace));
                    const auto m = OneAtATime::MarksFor(q, f.w->vtEdit(20)->Text(), false);
                    QVERIFY2(m.first == (c.right ? OneAtATime::Mark::Tick : OneAtATime::Mark::Cross), qPrintable(trace));
                });
            // The expected form is still what the page shows and asks for.
            if (from == 0) {
                QCOMPARE(Answer[11], QStringLiteral("vale"));
                QCOMPARE(Answer[15], QStringLiteral("imprimido"));
                QCOMPARE(Answer[17], QStringLiteral("he frito"));
            }
        }
    }

    // The translation grid: the prompt is English alone.
    void translationGrid()
    {
        // clang-format off
        static const VerbCase cases[] = {
            {"caminar", 0, 1, true, "andas", true},
            {"caminar", 7, 5, true, "han andado", true},
            {"acabar", 7, 5, true, "han terminado", true},
            {"terminar", 1, 2, true, "acabó", true},
            {"empezar", 3, 0, true, "comenzaré", true},
            {"irse", 0, 0, true, "me marcho", true},
            {"quedar", 1, 0, true, "me quedé", true},
            {"caminar", 15, 1, true, "ande", true},
            {"necesitar", 9, 1, true, "necesitases", true},
            {"lavarse", 14, 0, true, "me hubiese lavado", true},
            {"reír", 1, 2, true, "rio", true},
            {"valer", 15, 0, true, "val", true},
            // The row shows the meaning whole, note included: ser and
            // estar, saber and conocer are apart, both ways.
            {"ser", 0, 0, true, "estoy", false},
            {"ser", 0, 5, true, "están", false},
            {"estar", 0, 5, true, "son", false},
            {"saber", 0, 1, true, "conoces", false},
            {"conocer", 0, 1, true, "sabes", false},
            {"andar", 0, 1, true, "caminas", false},
            {"caminar", 0, 1, true, "anda", false},
            {"necesitar", 8, 0, true, "necesitase", false},
            {"estar", 0, 0, true, "soy", false},
            {"saber", 0, 0, true, "conozco", false},
            // A reflexive row takes only a reflexive form.
            {"lavarse", 0, 0, true, "lavo", false},
            {"lavarse", 0, 0, true, "me lavo", true},
            {"sentirse", 0, 3, true, "sentimos", false},
            {"reírse", 0, 5, true, "ríen", false},
            {"haber", 0, 5, true, "tienen", false},
            {"conmover", 1, 1, true, "te mudaste", false},
            {"conmover", 1, 1, true, "trasladaste", false},
            {"gastar", 0, 0, true, "paso", false},
            {"tomar", 1, 0, true, "tardé", false},
            {"trabajar", 0, 0, true, "funciono", false},
            // The very same meaning still counts.
            {"comenzar", 0, 0, true, "empiezo", true},
            {"volver", 0, 0, true, "devuelvo", true},
            // Both participles, alone and after haber; irse's idos.
            {"imprimir", 6, -1, true, "impreso", true},
            {"freír", 7, 2, true, "ha freído", true},
            {"freír", 7, 0, true, "he freído", true},
            {"proveer", 6, -1, true, "provisto", true},
            {"sofreír", 7, 5, true, "han sofreído", true},
            {"irse", 15, 3, true, "idos", true},
            // The Academy's second forms.
            {"satisfacer", 15, 0, true, "satisface", true},
            {"erguir", 8, 5, true, "irgan", true},
            {"predecir", 4, 2, true, "prediría", true},
            {"irse", 15, 2, true, "vayámonos", true},
        };
        // clang-format on
        // Twenty rows a grid: the cases run as as many grids as they fill.
        const int total = int(std::size(cases));
        for (int from = 0; from < total; from += kGridRows) {
            const int n = std::min(kGridRows, total - from);
            grid(
                false, n, [from](int i) { BuildVerbItem(i, cases[from + i]); },
                [from](int r) { return QString::fromUtf8(cases[from + r].typed); },
                [this, from](int r) {
                    const VerbCase& c = cases[from + r];
                    const QString trace = Trace(c.verb, c.typed);
                    QVERIFY2(Score[r] == (c.right ? 1 : 0), qPrintable(trace));
                    const QString cell = TranslationGrid::ScoreCell(r, f.w->vtEdit(r)->Text(), false);
                    QVERIFY2(cell == (c.right ? QStringLiteral("1**") : QStringLiteral("0##")), qPrintable(trace));
                });
            int right = 0;
            for (int i = from; i < from + n; ++i) right += cases[i].right ? 1 : 0;
            QCOMPARE(TranslationGrid::TotalText(), QStringLiteral(" %1/%2").arg(right).arg(n));
            if (from > 0) continue;
            // "Fill all" still writes the expected forms.
            QTest::mouseClick(f.w->vt2bn(1), Qt::LeftButton);
            QCOMPARE(f.w->vtEdit(0)->Text(), QStringLiteral("caminas"));
            QCOMPARE(f.w->vtEdit(2)->Text(), QStringLiteral("han acabado"));
        }
    }

    // Linked verbs, one question at a time (ten a test): each part scores
    // its own point.
    void linkedOneAtATime()
    {
        const int total = int(std::size(kLinkedCases));
        for (int from = 0; from < total; from += 10) {
            oneAtATime(
                true, std::min(10, total - from), [from](int i) { BuildLinkedItem(i, kLinkedCases[from + i]); },
                [from](int q) { return QString::fromUtf8(kLinkedCases[from + q].typed); },
                [this, from](int q) {
                    const LinkedCase& c = kLinkedCases[from + q];
                    const QString trace = Trace(c.verb, c.typed);
                    QVERIFY2(Score[q] == c.firstPoint, qPrintable(trace));
                    QVERIFY2(Score2[q] == c.infinitivePoint, qPrintable(trace));
                    QVERIFY2(TotalScore[q] == (q ? TotalScore[q - 1] : 0) + c.firstPoint + c.infinitivePoint,
                             qPrintable(trace));
                    const QString text = f.w->vtEdit(20)->Text();
                    const auto m = OneAtATime::MarksFor(q, text, true);
                    const auto want = [](int point) { return point ? OneAtATime::Mark::Tick : OneAtATime::Mark::Cross; };
                    QVERIFY2(m.first == want(c.firstPoint) && m.second == want(c.infinitivePoint), qPrintable(trace));
                    QVERIFY2(OneAtATime::IsExact(q, text, true) == (c.firstPoint && c.infinitivePoint),
                             qPrintable(trace));
                });
        }
    }

    // Linked verbs in the grid: a row scores only when both parts are right.
    void linkedGrid()
    {
        const int total = int(std::size(kLinkedCases));
        for (int from = 0; from < total; from += kGridRows) {
            grid(
                true, std::min(kGridRows, total - from), [from](int i) { BuildLinkedItem(i, kLinkedCases[from + i]); },
                [from](int r) { return QString::fromUtf8(kLinkedCases[from + r].typed); },
                [from](int r) {
                    const LinkedCase& c = kLinkedCases[from + r];
                    const QString trace = Trace(c.verb, c.typed);
                    QVERIFY2(Score[r] == (c.firstPoint && c.infinitivePoint ? 1 : 0), qPrintable(trace));
                    QVERIFY2(TranslationGrid::IsRight(r, QString::fromUtf8(c.typed), true) == bool(Score[r]),
                             qPrintable(trace));
                });
        }
    }
};

VT_TEST_MAIN(AcceptedAnswersTest)
#include "accepted_answers_test.moc"

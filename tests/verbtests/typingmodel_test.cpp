// Right answers typed the ways learners type them, over every kind of verb
// test the program builds: one question at a time and the translation grid,
// verb tests and linked verbs, the linked phrase typed whole or around what
// "Add first verb" and "Add infinitive" put in, in either order, before or
// after typing. Each item's right answer is drawn from the program's own
// answer lists and typed by the Typist into the real page; the page must
// mark it right, and the same answer with one letter changed (to a text no
// answer list of the item holds) wrong. The items and the typing come from
// the seed printed at the start; QUOREL_TEST_SEED=<seed> replays a run.
// The counts and the time taken are printed at the end (bench/ keeps them).

#include "../support/Typist.h"
#include "VtFixture.h"

#include "generate/AcceptedAnswers.h"
#include "ui/pages/verbtests/OneAtATime.h"
#include "ui/pages/verbtests/TranslationGrid.h"

#include <QElapsedTimer>

#include <map>

using namespace VerbTestData;
using OneAtATime::Mark;

namespace {

// Questions of each kind typed in one run: a few thousand in all.
constexpr int kOneAtATimeItems = 500;
constexpr int kGridItems = 1000;
constexpr int kLinkedOneItems = 400;
constexpr int kLinkedGridItems = 600;

struct Tally {
    int items = 0;
    int typings = 0;
    qint64 ms = 0;
};

std::map<QString, Tally>& Tallies()
{
    static std::map<QString, Tally> t;
    return t;
}

// The ways a linked phrase reaches the box.
enum class Flow {
    Whole,           // the phrase typed whole
    InfinitiveFirst, // "Add infinitive" into the empty box, the first verb typed in front
    InfinitiveAfter, // the first verb typed, then "Add infinitive"
    FirstVerbFirst,  // "Add first verb", then the infinitive typed
    FirstVerbAfter,  // the infinitive typed, then "Add first verb"
    BothButtons,     // "Add first verb", then "Add infinitive"
    BothReversed,    // "Add infinitive", then "Add first verb"
    Count
};

const char* FlowName(Flow f)
{
    static const char* const names[] = {"typed whole", "add infinitive, then type", "type, then add infinitive",
                                        "add first verb, then type", "type, then add first verb",
                                        "add first verb, add infinitive", "add infinitive, add first verb"};
    return names[int(f)];
}

} // namespace

class TypingModelTest : public QObject {
    Q_OBJECT
    VtFixture f;
    std::unique_ptr<Typist> typist;
    QElapsedTimer clock;

    // A test as Start makes it from a set-up drawn by the typist: some
    // tenses (verb tests) or every first verb (linked verbs), every person.
    bool makeTest(bool linked, bool grid)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            WndMain* w = f.w;
            w->VerbTests = !linked;
            w->LinkVerbs = linked;
            w->Crosswords = w->WordGames = false;
            SetupSelection& sel = CurrentSelection();
            sel = SetupSelection{};
            bool any = false;
            for (int t = 0; t < sel.vt0cbTense.Count; ++t) {
                const bool on = linked ? t == 0 : typist->chance(3);
                sel.vt0cbTense(t).Value = on;
                any = any || on;
            }
            if (!any) sel.vt0cbTense(typist->draw(sel.vt0cbTense.Count)).Value = true;
            for (int p = 0; p < sel.vt0cbPronoun.Count; ++p) sel.vt0cbPronoun(p).Value = true;
            for (int i = 0; i < sel.vt0cbVerbTypes.Count; ++i)
                sel.vt0cbVerbTypes(i).Value = i != 4 && i != 5 && i != 11;
            for (int i = 0; i < sel.vt0cbLV.Count; ++i) sel.vt0cbLV(i).Value = true;
            sel.vt0rbTest(grid ? 1 : 0).Value = true;
            sel.VerbTests = !linked;
            sel.LinkVerbs = linked;
            w->vt0rbTest(grid ? 1 : 0)->SetValue(true);
            if (!Generation::SetUp() || !Generation::NewActivity()) continue;
            f.go(linked ? (grid ? Screen::LinkedGrid : Screen::LinkedOne)
                        : (grid ? Screen::VerbTestGrid : Screen::VerbTestOne));
            return true;
        }
        return false;
    }

    QString drawn(const QStringList& list) { return list.isEmpty() ? QString() : list.at(typist->draw(int(list.size()))); }

    // What a failure says: the seed to replay, the item, what was typed how.
    QByteArray where(const QString& kind, int item, const QString& expected, const QLineEdit* box) const
    {
        return QStringLiteral("seed %1, %2 item %3: \"%4\" typed (%5), the box holds \"%6\"")
            .arg(WindowTestEnv::Seed())
            .arg(kind)
            .arg(item)
            .arg(expected, typist->log(), box->text())
            .toUtf8();
    }

    void click(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        VtFixture::paint();
    }

    // A question is answered: Return or "Check and continue", the learner's
    // choice; true when the test ended with it.
    void goOn(QLineEdit* box)
    {
        if (typist->chance(2)) QTest::keyClick(box, Qt::Key_Return);
        else click(f.w->vt1bn(7));
        VtFixture::paint();
    }

    // One question of a one-at-a-time test, typed wrong first or not, then
    // right; true when the page marked every typing as it should.
    void oneQuestion(int q, bool linked, Tally& tally)
    {
        EditField* box = f.w->vtEdit(TextBox::Answer);
        const QString kind = linked ? QStringLiteral("linked one-at-a-time") : QStringLiteral("one-at-a-time");
        const int n = nVerbsInTest;
        QCOMPARE(ShowTestNo, q);
        QVERIFY(!box->ReadOnly());
        if (!linked) {
            const QStringList accepted = AcceptedAnswers(q, false);
            QVERIFY2(!accepted.isEmpty(), qPrintable(kind));
            const QString right = drawn(accepted);
            if (typist->chance(3)) {
                const QString wrong = typist->oneLetterChanged(right, 0, int(right.size()),
                                                               [&](const QString& t) { return !accepted.contains(t); });
                if (!wrong.isEmpty()) {
                    typist->type(box, wrong);
                    ++tally.typings;
                    click(f.w->vt1bn(3));
                    QVERIFY2(OneAtATime::MarksFor(q, box->Text(), false).first == Mark::Cross,
                             where(kind, q, wrong, box).constData());
                    typist->clear(box);
                }
            }
            typist->type(box, right);
            ++tally.typings;
            if (typist->chance(2)) {
                click(f.w->vt1bn(3));
                QVERIFY2(OneAtATime::MarksFor(q, box->Text(), false).first == Mark::Tick, where(kind, q, right, box).constData());
            }
            const QByteArray said = where(kind, q, right, box);
            goOn(box);
            if (q < n - 1) QVERIFY2(ShowTestNo == q + 1, said.constData());
            else QVERIFY2(f.w->ThisScreen == Screen::VerbTestSetup, said.constData());
            return;
        }

        const QString first = Answer[q];
        const QStringList infinitives = AcceptedInfinitives(q);
        QVERIFY2(!infinitives.isEmpty(), qPrintable(kind));
        const Flow flow = Flow(typist->draw(int(Flow::Count)));
        const bool buttons = flow != Flow::Whole;
        // What the buttons put in is the item's own; what is typed any
        // text that counts.
        const QString infinitive = buttons ? Infin[q] : drawn(infinitives);
        const QString label = kind + QStringLiteral(" (%1)").arg(QString::fromLatin1(FlowName(flow)));
        const auto wrongFirst = [&](const QString& t) { return t.simplified() != first.simplified(); };
        const auto wrongInfinitive = [&](const QString& t) { return !infinitives.contains(t); };

        // Puts the phrase in the box by the flow, with typedFirst and
        // typedInfinitive typed where the flow types them.
        auto answer = [&](const QString& typedFirst, const QString& typedInfinitive) {
            auto add = [&](int i) { click(f.w->vt1bnAdd(i)); };
            switch (flow) {
            case Flow::Whole: typist->type(box, typedFirst + typedInfinitive); break;
            case Flow::InfinitiveFirst:
                add(1);
                typist->type(box, typedFirst.trimmed());
                break;
            case Flow::InfinitiveAfter:
                typist->type(box, typedFirst.trimmed());
                add(1);
                break;
            case Flow::FirstVerbFirst:
                add(0);
                typist->type(box, typedInfinitive);
                break;
            case Flow::FirstVerbAfter:
                typist->type(box, typedInfinitive);
                add(0);
                break;
            case Flow::BothButtons:
                add(0);
                add(1);
                break;
            default:
                add(1);
                add(0);
                break;
            }
            ++tally.typings;
        };

        const bool typesFirst = flow == Flow::Whole || flow == Flow::InfinitiveFirst || flow == Flow::InfinitiveAfter;
        const bool typesInfinitive = flow == Flow::Whole || flow == Flow::FirstVerbFirst || flow == Flow::FirstVerbAfter;
        if ((typesFirst || typesInfinitive) && typist->chance(3)) {
            // One letter changed in a part the learner types.
            const bool inFirst = typesFirst && (!typesInfinitive || typist->chance(2));
            const QString part = inFirst ? first.trimmed() : infinitive;
            const QString changed = inFirst ? typist->oneLetterChanged(part, 0, int(part.size()), wrongFirst)
                                            : typist->oneLetterChanged(part, 0, int(part.size()), wrongInfinitive);
            if (!changed.isEmpty()) {
                const QString phrase = inFirst ? changed + QStringLiteral(" ") + infinitive : first + changed;
                answer(inFirst ? changed + QStringLiteral(" ") : first, inFirst ? infinitive : changed);
                click(f.w->vt1bn(3));
                const OneAtATime::Marks m = OneAtATime::MarksFor(q, box->Text(), true);
                QVERIFY2((inFirst ? m.first : m.second) == Mark::Cross, where(label, q, phrase, box).constData());
                QVERIFY2((inFirst ? m.second : m.first) == Mark::Tick, where(label, q, phrase, box).constData());
                click(f.w->vt1bn(7));
                QVERIFY2(ShowTestNo == q, where(label, q, phrase, box).constData());
                click(f.w->vt1bn(5)); // "Clear input"
                QCOMPARE(box->Text(), QString());
            }
        }
        answer(first, infinitive);
        const QString phrase = first + infinitive;
        click(f.w->vt1bn(3));
        const OneAtATime::Marks m = OneAtATime::MarksFor(q, box->Text(), true);
        QVERIFY2(m.first == Mark::Tick && m.second == Mark::Tick, where(label, q, phrase, box).constData());
        // What is checked and kept holds one space between words.
        QVERIFY2(!box->Text().contains(QStringLiteral("  ")), where(label, q, phrase, box).constData());
        const QByteArray said = where(label, q, phrase, box);
        goOn(box);
        if (q < n - 1) QVERIFY2(ShowTestNo == q + 1, said.constData());
        else QVERIFY2(f.w->ThisScreen == Screen::VerbTestSetup, said.constData());
    }

    void oneAtATime(bool linked, int items, const QString& name)
    {
        Tally& tally = Tallies()[name];
        QElapsedTimer t;
        t.start();
        while (tally.items < items) {
            QVERIFY(makeTest(linked, false));
            const int n = nVerbsInTest;
            for (int q = 0; q < n; ++q) {
                oneQuestion(q, linked, tally);
                if (QTest::currentTestFailed()) return;
                ++tally.items;
            }
        }
        tally.ms += t.elapsed();
    }

    void grid(bool linked, int items, const QString& name)
    {
        Tally& tally = Tallies()[name];
        QElapsedTimer t;
        t.start();
        while (tally.items < items) {
            QVERIFY(makeTest(linked, true));
            const int rows = qMin(nVerbsInTest, TranslationGrid::Rows);
            std::array<bool, TranslationGrid::Rows> right{};
            std::array<QString, TranslationGrid::Rows> expected{};
            for (int r = 0; r < rows; ++r) {
                EditField* box = f.w->vtEdit(r);
                QString text;
                if (!linked) {
                    const QStringList accepted = AcceptedAnswers(r, true);
                    QVERIFY(!accepted.isEmpty());
                    text = drawn(accepted);
                    right[r] = !typist->chance(3);
                    if (!right[r]) {
                        text = typist->oneLetterChanged(text, 0, int(text.size()),
                                                        [&](const QString& s) { return !accepted.contains(s); });
                        right[r] = text.isEmpty();
                        if (right[r]) text = drawn(accepted);
                    }
                } else {
                    const QStringList infinitives = AcceptedInfinitives(r);
                    QVERIFY(!infinitives.isEmpty());
                    const QString infinitive = drawn(infinitives);
                    text = Answer[r] + infinitive;
                    right[r] = !typist->chance(3);
                    if (!right[r]) {
                        const QString changed = typist->oneLetterChanged(
                            infinitive, 0, int(infinitive.size()), [&](const QString& s) { return !infinitives.contains(s); });
                        right[r] = changed.isEmpty();
                        if (!right[r]) text = Answer[r] + changed;
                    }
                }
                expected[r] = text;
                typist->type(box, text);
                ++tally.typings;
                // Return on most rows; the others wait for "Check all".
                if (!typist->chance(4)) {
                    QTest::keyClick(box, Qt::Key_Return);
                    // A wrong first letter only shows the verb: Return again.
                    if (Score[r] == -1) QTest::keyClick(box, Qt::Key_Return);
                    QVERIFY2(Score[r] == (right[r] ? 1 : 0), where(name, r, text, box).constData());
                }
            }
            click(f.w->vt2bn(2)); // "Check all"
            for (int r = 0; r < rows; ++r) {
                EditField* box = f.w->vtEdit(r);
                QVERIFY2(Score[r] == (right[r] ? 1 : 0), where(name, r, expected[r], box).constData());
                const QString cell = TranslationGrid::ScoreCell(r, box->Text(), linked);
                QVERIFY2(cell.endsWith(right[r] ? QStringLiteral("**") : QStringLiteral("##")),
                         where(name, r, expected[r], box).constData());
                QVERIFY2(!box->Text().contains(QStringLiteral("  ")), where(name, r, expected[r], box).constData());
                ++tally.items;
            }
        }
        tally.ms += t.elapsed();
    }

private slots:
    void initTestCase()
    {
        clock.start();
        std::fprintf(stderr, "The typing model draws from seed %u (QUOREL_TEST_SEED=%u replays it)\n",
                     WindowTestEnv::Seed(), WindowTestEnv::Seed());
    }
    void init()
    {
        QVERIFY(f.start());
        // Each kind of test types from its own draw of the seed, so one
        // kind replays alone (-functions, a test function's name).
        const QByteArray name = QTest::currentTestFunction();
        typist = std::make_unique<Typist>(WindowTestEnv::Seed() ^ std::uint32_t(qHash(name)));
    }
    void cleanup() { f.stop(); }
    void cleanupTestCase()
    {
        std::fprintf(stderr, "Typing model, seed %u:\n", WindowTestEnv::Seed());
        int items = 0, typings = 0;
        for (const auto& [name, t] : Tallies()) {
            std::fprintf(stderr, "  %-28s %5d items %5d typings (%.2f a item) %6.1f s\n", qPrintable(name), t.items,
                         t.typings, t.items ? double(t.typings) / t.items : 0.0, t.ms / 1000.0);
            items += t.items;
            typings += t.typings;
        }
        std::fprintf(stderr, "  %-28s %5d items %5d typings %6.1f s\n", "all", items, typings, clock.elapsed() / 1000.0);
    }

    void verbTestOneAtATime() { oneAtATime(false, kOneAtATimeItems, QStringLiteral("verb test, one at a time")); }
    void verbTestGrid() { grid(false, kGridItems, QStringLiteral("verb test, grid")); }
    void linkedOneAtATime() { oneAtATime(true, kLinkedOneItems, QStringLiteral("linked, one at a time")); }
    void linkedGrid() { grid(true, kLinkedGridItems, QStringLiteral("linked, grid")); }
};

VT_TEST_MAIN(TypingModelTest)
#include "typingmodel_test.moc"

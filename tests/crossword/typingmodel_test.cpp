// Crossword answers typed the ways learners type them: every word of free
// and standard puzzles typed in turn, as the selection steps from clue to
// clue, its accented letters by apostrophe or double quote, by their own
// key or by a dead key (as the input method delivers it), with Shift and
// Caps Lock; some words with one letter changed. Once the grid is full and
// checked, every cell holds the letter last typed into it, and is marked
// right exactly where that is the puzzle's letter. The puzzles and the
// typing come from the seed printed at the start; QUOREL_TEST_SEED=<seed>
// replays a run. The counts and the time taken are printed at the end.

#include "../support/Typist.h"
#include "CwFixture.h"

#include <QElapsedTimer>

#include <map>

using namespace XWords;

namespace {
// Puzzles of each kind typed in one run.
constexpr int kPuzzles = 8;
} // namespace

class CrosswordTypingModelTest : public QObject, public CwFixture {
    Q_OBJECT
    std::unique_ptr<Typist> typist;
    int words = 0;
    int letters = 0;
    int puzzles = 0;
    QElapsedTimer clock;

    void typePuzzles(int kind)
    {
        for (int p = 0; p < kPuzzles; ++p) {
            QVERIFY(startPuzzle(kind, unsigned(WindowTestEnv::Seed()) + unsigned(p)));
            ++puzzles;
            const int across = Lines(0), down = Lines(1);
            QVERIFY(across > 0);
            // What each cell last had typed into it.
            std::map<std::pair<int, int>, QString> typed;
            for (int d = 0; d < 2; ++d)
                for (int line = 0; line < (d == 0 ? across : down); ++line) {
                    QCOMPARE(w->SelectedClueCol, d);
                    QCOMPARE(w->SelectedClueRow, line);
                    const QString answer = Answer(d, line);
                    QString text = answer;
                    if (typist->chance(4)) {
                        const QString changed = typist->oneLetterChanged(
                            answer, 0, int(answer.size()), [&](const QString& t) { return t != answer; });
                        if (!changed.isEmpty()) text = changed;
                    }
                    typist->drawHand();
                    for (QChar c : text) typist->letter(canvas(), c);
                    Settle();
                    int c = ClueToGridCol[d][line], r = ClueToGridRow[d][line];
                    for (QChar ch : text) {
                        typed[{c, r}] = QString(ch);
                        if (d == 0) ++c;
                        else ++r;
                    }
                    ++words;
                    letters += int(text.size());
                }
            QVERIFY(CheckModeOn);
            for (const auto& [cell, letter] : typed) {
                const auto [c, r] = cell;
                const QByteArray said = QStringLiteral("seed %1, kind %2, puzzle %3: cell %4,%5 typed \"%6\" holds "
                                                       "\"%7\", the puzzle's letter \"%8\" (%9)")
                                            .arg(WindowTestEnv::Seed())
                                            .arg(kind)
                                            .arg(p)
                                            .arg(c)
                                            .arg(r)
                                            .arg(letter, LetterTyped[c][r], LetterActual[c][r], typist->log())
                                            .toUtf8();
                QVERIFY2(LetterTyped[c][r] == letter, said.constData());
                QVERIFY2(CheckMode[c][r], said.constData());
            }
        }
    }

private slots:
    void initTestCase()
    {
        clock.start();
        std::fprintf(stderr, "The crossword typing model draws from seed %u (QUOREL_TEST_SEED=%u replays it)\n",
                     WindowTestEnv::Seed(), WindowTestEnv::Seed());
    }
    void init()
    {
        QVERIFY(start());
        const QByteArray name = QTest::currentTestFunction();
        typist = std::make_unique<Typist>(WindowTestEnv::Seed() ^ std::uint32_t(qHash(name)));
    }
    void cleanup() { stop(); }
    void cleanupTestCase()
    {
        std::fprintf(stderr, "Crossword typing model, seed %u: %d puzzles, %d words, %d letters, %.1f s\n",
                     WindowTestEnv::Seed(), puzzles, words, letters, clock.elapsed() / 1000.0);
    }

    void freeCrosswords() { typePuzzles(0); }
    void standardCrosswords() { typePuzzles(1); }
};

CW_TEST_MAIN(CrosswordTypingModelTest)
#include "typingmodel_test.moc"

// Scrambled words on the real window: a word put together as another form
// of the chosen tenses is right (while its English is hidden), a word that
// is no form is not, and a two-word answer's gap looks and behaves alike
// however it was reached.

#include "WgFixture.h"

#include "ui/pages/wordgames/WordGamePage.h"

using namespace VerbTestData;

class ScrambledAnswersTest : public QObject {
    Q_OBJECT
    WgFixture f;

    GameBoards& b() { return Boards(); }

    // Word k becomes the item of a verb, tense and person, its tiles laid
    // out in the order given.
    static void SetWord(int k, const char* infinitive, int tense, int person, const QString& tiles)
    {
        Index[std::size_t(k)] = VtFixture::Verb(QString::fromUtf8(infinitive));
        Tense[std::size_t(k)] = tense;
        Pronoun[std::size_t(k)] = person;
        Positive[std::size_t(k)] = true;
        TenseItemCalc(k);
        Answer[std::size_t(k)].replace(QLatin1Char(' '), QLatin1Char('='));
        for (int i = 0; i < tiles.size(); ++i) {
            Boards().Show1[std::size_t(k)][std::size_t(i)] = QStringLiteral(" ");
            Boards().Show2[std::size_t(k)][std::size_t(i)] = QStringLiteral("+") + tiles.mid(i, 1);
        }
    }
    // The new board shown afresh.
    void ShowBoard()
    {
        f.w->UpdateWG1Screen(true);
        f.w->wg1Canvas->Refresh();
        WgFixture::paint();
    }
    // Clicks word k's tiles in the order given.
    void Place(int k, std::initializer_list<int> tiles)
    {
        for (int t : tiles) f.clickCell(2 * k + 1, t);
    }
    // The fill of answer cell i of word k, clear of its letter.
    QRgb Fill(int k, int i)
    {
        f.w->wg1Canvas->repaint();
        const QPoint p(f.w->wg1Edges.colStart[std::size_t(i)] + 3, int(f.w->wg1Edges.rowStart[std::size_t(2 * k)]) + 3);
        return f.pixel(p).rgb() & 0xFFFFFF;
    }
    QString Row(int k)
    {
        QString s;
        for (int i = 0; i < Answer[std::size_t(k)].size(); ++i) s += b().Show1[std::size_t(k)][std::size_t(i)];
        return s;
    }

private slots:
    void init()
    {
        QVERIFY(f.start());
        f.startGame(0);
        // The present and the infinitive chosen, every person shown.
        SetupSelection& sel = CurrentSelection();
        for (int t = 0; t < sel.vt0cbTense.Count; ++t) sel.vt0cbTense(t).Value = t == 0 || t == 16;
        Preferences::NoShowVOS = false;
    }
    void cleanup() { f.stop(); }

    void anotherFormOfItsLettersIsRightWhileTheEnglishIsHidden()
    {
        WndMain* w = f.w;
        for (int k : {0, 1, 2}) SetWord(k, "contar", 16, -1, QStringLiteral("ocartn"));
        ShowBoard();

        // "cortan": they cut, a form of the present.
        Place(0, {1, 0, 3, 4, 2, 5});
        QCOMPARE(Row(0), QStringLiteral("cortan"));
        QVERIFY(w->wg1bnDetails(0)->isVisible());
        QVERIFY(!w->wg1bnClue(0)->Visible());
        QCOMPARE(w->SelectedRow, 0);
        QCOMPARE(VerbList::Infinitive[std::size_t(Index[0])], QStringLiteral("cortar"));
        QCOMPARE(WordGamePage::DetailsTexts(0)[0], QStringLiteral("English infinitive : to cut"));
        QCOMPARE(TenseStr[0], QStringLiteral("Present"));
        QCOMPARE(PronounStr[0], QStringLiteral("ellos"));
        QCOMPARE(EngTrans[0], QStringLiteral("they cut"));
        QCOMPARE(Fill(0, 2), 0x80FAB6u);
        VtFixture::grab(w, QStringLiteral("scrambled-other-form"));

        // "ocartn" is no form: red, and the word stays to be solved.
        Place(1, {0, 1, 2, 3, 4, 5});
        QVERIFY(b().CheckIt[1]);
        QVERIFY(!w->wg1bnDetails(1)->Visible());
        QCOMPARE(VerbList::Infinitive[std::size_t(Index[1])], QStringLiteral("contar"));
        QCOMPARE(Fill(1, 0), 0xFF603Au);

        // Once its English is shown, the word is the one it translates.
        QTest::mouseClick(w->wg1bnShowEng(2), Qt::LeftButton);
        Place(2, {1, 0, 3, 4, 2, 5});
        QCOMPARE(Row(2), QStringLiteral("cortan"));
        QVERIFY(w->wg1bnClue(2)->Visible());
        QCOMPARE(VerbList::Infinitive[std::size_t(Index[2])], QStringLiteral("contar"));
        QCOMPARE(Fill(2, 2), 0xFF603Au); // "r" where "n" belongs
    }

    void theGapOfATwoWordAnswerIsOneColourAndClueGivesItWithTheNextLetter()
    {
        WndMain* w = f.w;
        for (int t : {0, 7}) CurrentSelection().vt0cbTense(t).Value = true;
        // "he cortado" three times: by clicks, by Fill, by Clue.
        for (int k : {0, 1, 2}) SetWord(k, "cortar", 7, 0, QStringLiteral("eh=odatroc"));
        ShowBoard();
        QCOMPARE(Answer[0], QStringLiteral("he=cortado"));

        QVERIFY(WgPlay::SolveScrambledWord(w, 0, f.clicker()));
        QVERIFY(w->wg1bnDetails(0)->isVisible());
        QTest::mouseClick(w->wg1bnFill(1), Qt::LeftButton);
        WgFixture::paint();
        QCOMPARE(Fill(0, 3), 0x80FAB6u);
        QCOMPARE(Fill(1, 3), 0x80FAB6u);
        QCOMPARE(Fill(0, 2), Fill(1, 2));

        // Clue: "h", "e", then the gap and the "c" at one press.
        for (const char* row : {"h         ", "he        ", "he=c      "}) {
            QTest::mouseClick(w->wg1bnClue(2), Qt::LeftButton);
            QCOMPARE(Row(2), QString::fromLatin1(row));
        }
        while (w->wg1bnClue(2)->Visible()) QTest::mouseClick(w->wg1bnClue(2), Qt::LeftButton);
        QCOMPARE(Row(2), QStringLiteral("he=cortado"));
        QCOMPARE(Fill(2, 2), Fill(0, 2));
        VtFixture::grab(w, QStringLiteral("scrambled-gaps"));
    }
};

WINDOW_TEST_MAIN(ScrambledAnswersTest)
#include "scrambled_answers_test.moc"

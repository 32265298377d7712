// The go-to box and the verb list's own keys on the real page: every name as
// the list shows it finds its verb, a text that finds none leaves the verb
// shown and says so in the box, and letters typed in the list start a fresh
// text after a pause and keep their accents.

#include "ConjFixture.h"

#include "ui/pages/conjugation/ConjGoTo.h"

#include <QApplication>

class GoToTest : public QObject {
    Q_OBJECT
    ConjFixture f;
    int interval = 0;

    bool start()
    {
        ConjFixture::Options o;
        o.more = [] { Preferences::VerbTypes.fill(true); };
        return f.start(o);
    }

    static void Retype(WndMain* w, const QString& text)
    {
        ConjFixture::Click(w->cn0bnClear);
        ConjFixture::Type(w->vtEdit(22), text);
    }

    static bool Found(WndMain* w) { return w->vtEdit(22)->BackColor() != ConjGoTo::NotFound; }

    static void ListKey(WndMain* w, char key)
    {
        w->cn0lbVerbs->setFocus();
        QTest::keyClick(w->cn0lbVerbs, key);
        ConjFixture::Settle();
    }

    // Shows the page for the eye when a picture folder is named.
    void shot(const QString& name) { f.shot(name); }

private slots:
    void init() { interval = QApplication::keyboardInputInterval(); }
    void cleanup()
    {
        QApplication::setKeyboardInputInterval(interval);
        f.stop();
    }

    void everyNameAsTheListShowsItFindsItsVerb()
    {
        QVERIFY(start());
        WndMain* w = f.w;
        struct Case {
            const char* typed;
            const char* verb;
        };
        const Case cases[] = {
            {"lavarse", "lavarse"},
            {"levantarse", "levantarse"},
            {"irse", "irse"},
            {"ir", "ir"},
            {"acostumbrarse", "acostumbrarse"},
            {"acostumbrar", "acostumbrarse"},
            {"re'irse", "reírse"},
            {"reirse", "reírse"},
            {"a'nadir", "añadir"},
            {"anadir", "añadir"},
            {"hablar", "hablar"},
        };
        for (const Case& c : cases) {
            Retype(w, QString::fromUtf8(c.typed));
            const int v = ConjFixture::Verb(QString::fromUtf8(c.verb));
            QVERIFY2(w->cn0Idx == v, c.typed);
            QVERIFY2(Found(w), c.typed);
            const int row = w->cn0lbVerbs->ListIndex();
            QCOMPARE(w->cn0lbVerbs->ScrollPosition(), qMax(0, row - 3));
        }

        // Each of the list's own names, typed whole, finds its own row.
        for (int r = 0; r < w->cn0lbVerbs->ListCount(); ++r) {
            const QString name = w->cn0lbVerbs->Cell(r, 0);
            w->vtEdit(22)->SetText(name);
            QVERIFY2(VerbList::Infinitive[w->cn0Idx] == name, qPrintable(name));
        }
    }

    void aTextThatFindsNothingKeepsTheVerbShown()
    {
        QVERIFY(start());
        WndMain* w = f.w;
        const int hablar = ConjFixture::Verb(QStringLiteral("hablar"));
        Retype(w, QStringLiteral("habl"));
        QCOMPARE(w->cn0Idx, hablar);
        ConjFixture::Type(w->vtEdit(22), QStringLiteral("x"));
        QCOMPARE(w->cn0Idx, hablar);
        QCOMPARE(w->cn0lbVerbs->Cell(w->cn0lbVerbs->ListIndex(), 0), QStringLiteral("hablar"));
        QVERIFY(!Found(w));
        shot(QStringLiteral("goto-not-found"));
        QTest::keyClick(w->vtEdit(22), Qt::Key_Backspace);
        ConjFixture::Settle();
        QCOMPARE(w->cn0Idx, hablar);
        QVERIFY(Found(w));

        // A rebuild keeps the verb shown while it is listed, and the box
        // goes on saying that its text finds nothing.
        ConjFixture::Type(w->vtEdit(22), QStringLiteral("x"));
        ConjFixture::Click(w->cn0cbVerbTypes(4)); // less common verbs off
        QCOMPARE(w->cn0Idx, hablar);
        QVERIFY(!Found(w));
        ConjFixture::Click(w->cn0cbVerbTypes(3)); // common verbs off: hablar goes
        QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);
        QCOMPARE(w->cn0Idx, VerbTestData::VerbsInCnList[0]);
        QVERIFY(!Found(w));
        ConjFixture::Click(w->cn0bnClear);
        QVERIFY(Found(w));
    }

    void keysTypedInTheListStartAFreshTextAfterAPause()
    {
        QVERIFY(start());
        WndMain* w = f.w;
        EditField* box = w->vtEdit(22);
        Retype(w, QStringLiteral("pen"));
        QCOMPARE(w->cn0Idx, ConjFixture::Verb(QStringLiteral("pensar")));

        // Every key after a pause: "a" is a text of its own, not "pena".
        QApplication::setKeyboardInputInterval(0);
        ListKey(w, 'a');
        QCOMPARE(box->Text(), QStringLiteral("a"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QVERIFY(VerbList::Infinitive[w->cn0Idx].startsWith(QLatin1Char('a')));

        // Typed straight on, the keys make one text, an accent typed with
        // an apostrophe included.
        QApplication::setKeyboardInputInterval(3600 * 1000);
        Retype(w, QString());
        for (char k : {'r', 'e', '\'', 'i', 'r', 's'}) ListKey(w, k);
        QCOMPARE(box->Text(), QString::fromUtf8("reírs"));
        QCOMPARE(w->cn0Idx, ConjFixture::Verb(QString::fromUtf8("reírse")));

        // An apostrophe waits for its letter, pause or not.
        QApplication::setKeyboardInputInterval(0);
        ListKey(w, '\'');
        QCOMPARE(box->Text(), QStringLiteral("'"));
        ListKey(w, 'e');
        QCOMPARE(box->Text(), QString::fromUtf8("é"));
    }
};

WINDOW_TEST_MAIN(GoToTest)
#include "goto_test.moc"

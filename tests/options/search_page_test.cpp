// The verb search in the real window: typing a key (accents typed the
// program's way), both searches, Return and Clear, leaving and coming back,
// the vosotros option, and a list that always shows rows.

#include "OpFixture.h"

#include "engine/VerbList.h"
#include "ui/shell/WindowFit.h"

namespace {

QStringList Column(Listbox* list, int column)
{
    QStringList cells;
    for (int r = 0; r < list->ListCount(); ++r) cells << list->Cell(r, column);
    return cells;
}

} // namespace

class SearchPageTest : public QObject {
    Q_OBJECT
    OpFixture f;
private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void openedFromTheOptionsPage();
    void searchesSpanishAndEnglish();
    void returnAndClearSearchNothing();
    void typingGoesOnAfterASearch();
    void textAndRowsStayWhenComingBack();
    void vosotrosFollowsTheOption();
    void listShowsRowsAtEverySize();
};

void SearchPageTest::openedFromTheOptionsPage()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, 20);
    QCOMPARE(w->Pages->Value(), 11);
    // Nothing searched on entry; the learner types next.
    QCOMPARE(w->op1List->ListCount(), 0);
    QVERIFY(w->vtEdit(21)->hasFocus());
    QCOMPARE(w->op1Text->Text(), QStringLiteral("Search for words starting with :  "));
    QCOMPARE(w->vtEdit(21)->Width(), 169);
    // The header band stands over the list, as wide, with the column edges.
    QCOMPARE(w->op1CanvasHeader->Left(), w->op1List->Left());
    QCOMPARE(w->op1CanvasHeader->Width(), w->op1List->Width());
    QCOMPARE(w->op1List->Top(), w->op1CanvasHeader->Top() + w->HeadHeight);
    QCOMPARE(w->ColStartPos[11], w->op1List->Width());
    QCOMPARE(w->op1List->columnWidth(0), w->ColStartPos[10]);
    QCOMPARE(w->op1List->verticalHeader()->defaultSectionSize(), OpFixture::TextHeight() + 6);

    OpFixture::Click(w->op1bnReturn);
    QCOMPARE(w->ThisScreen, 19);
    QCOMPARE(w->Pages->Value(), 10);
}

void SearchPageTest::searchesSpanishAndEnglish()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    // An apostrophe before a vowel types its accented form.
    OpFixture::Type(w->vtEdit(21), QStringLiteral("  comi'o "));
    QCOMPARE(w->vtEdit(21)->Text().trimmed(), QString::fromUtf8("comió"));
    OpFixture::Click(w->op1bnSearch(0));
    QCOMPARE(Column(w->op1List, 1), QStringList{QStringLiteral("comer")});
    QCOMPARE(Column(w->op1List, 0), QStringList{QStringLiteral("eat")});
    QCOMPARE(w->op1List->ListIndex(), -1);
    QCOMPARE(int(w->op1List->item(0, 1)->textAlignment()), int(Qt::AlignCenter));

    // The same box, the English search: verbs whose English begins "eat".
    w->vtEdit(21)->SetText(QStringLiteral("eat"));
    OpFixture::Click(w->op1bnSearch(1));
    QVERIFY(Column(w->op1List, 1).contains(QStringLiteral("comer")));
    for (const QString& english : Column(w->op1List, 0)) QVERIFY(english.startsWith(QStringLiteral("eat")));

    // The English infinitive typed as a learner writes it, with its "to".
    w->vtEdit(21)->SetText(QString());
    OpFixture::Type(w->vtEdit(21), QStringLiteral("to go"));
    OpFixture::Click(w->op1bnSearch(1));
    QCOMPARE(Column(w->op1List, 1).value(0), QStringLiteral("ir"));
    QVERIFY(Column(w->op1List, 1).contains(QStringLiteral("salir")));

    // A key that matches nothing empties the list; so does a blank one.
    for (const QString& key : {QStringLiteral("xyz"), QStringLiteral("   ")}) {
        OpFixture::Click(w->op1bnSearch(1));
        QVERIFY(w->op1List->ListCount() > 0);
        w->vtEdit(21)->SetText(key);
        OpFixture::Click(w->op1bnSearch(0));
        QCOMPARE(w->op1List->ListCount(), 0);
        w->vtEdit(21)->SetText(QStringLiteral("eat"));
    }

    // Many forms of one verb begin "no": each verb is listed once, in the
    // verb table's order.
    w->vtEdit(21)->SetText(QStringLiteral("no"));
    OpFixture::Click(w->op1bnSearch(0));
    const QStringList spanish = Column(w->op1List, 1);
    QVERIFY(spanish.size() > 100);
    QCOMPARE(QStringList(spanish).removeDuplicates(), 0);
    int last = -1;
    for (const QString& inf : spanish) {
        int v = 0;
        while (v < VerbList::nVerbs && VerbList::Infinitive[v] != inf) ++v;
        QVERIFY(v > last);
        last = v;
    }
    // Selecting a row changes nothing else.
    OpFixture::Click(w->op1List->viewport());
    QCOMPARE(w->ThisScreen, 20);
    QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("no"));
}

void SearchPageTest::returnAndClearSearchNothing()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    OpFixture::Type(w->vtEdit(21), QStringLiteral("tuv"));
    QTest::keyClick(w->vtEdit(21), Qt::Key_Return);
    OpFixture::Settle();
    QCOMPARE(w->op1List->ListCount(), 0);
    QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("tuv"));
    QCOMPARE(w->ThisScreen, 20);

    OpFixture::Click(w->op1bnSearch(0));
    QCOMPARE(Column(w->op1List, 1), QStringList{QStringLiteral("tener")});
    // Clear empties the box and leaves the rows and the focus.
    w->vtEdit(21)->setFocus();
    OpFixture::Click(w->op1bnClear);
    QCOMPARE(w->vtEdit(21)->Text(), QString());
    QCOMPARE(Column(w->op1List, 1), QStringList{QStringLiteral("tener")});
    QVERIFY(w->vtEdit(21)->hasFocus());
    // Keys outside the box's letters are ignored.
    OpFixture::Type(w->vtEdit(21), QStringLiteral("t3v!"));
    QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("tv"));
}

// A learner searches, then refines the key: after either search button the
// keys go to the search box again, also after Clear, with no click on the box.
void SearchPageTest::typingGoesOnAfterASearch()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    for (int button : {0, 1}) {
        w->vtEdit(21)->SetText(QStringLiteral("co"));
        OpFixture::Click(w->op1bnSearch(button));
        QVERIFY(w->op1List->ListCount() > 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vtEdit(21)));
        OpFixture::Click(w->op1bnClear);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hab"));
        OpFixture::Settle();
        QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("hab"));
    }
}

void SearchPageTest::textAndRowsStayWhenComingBack()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    OpFixture::Type(w->vtEdit(21), QStringLiteral("hab"));
    OpFixture::Click(w->op1bnSearch(0));
    const QStringList rows = Column(w->op1List, 1);
    QVERIFY(rows.contains(QStringLiteral("haber")));
    // Back to the options page, to another screen, and to the search again.
    OpFixture::Click(w->op1bnReturn);
    OpFixture::Click(w->TopBtn(0));
    OpFixture::Click(w->TopBtn(OpFixture::OptionsButton));
    OpFixture::Click(w->op0bnSearch);
    QCOMPARE(w->ThisScreen, 20);
    QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("hab"));
    QCOMPARE(Column(w->op1List, 1), rows);
    // A test page's answer boxes are emptied on a page change, never this one.
    OpFixture::ResizeTo(w, 900, 628);
    QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("hab"));
    QCOMPARE(Column(w->op1List, 1), rows);
}

void SearchPageTest::vosotrosFollowsTheOption()
{
    WndMain* w = f.OpenSearch(1000, 678, [] { Preferences::NoShowVOS = true; });
    QVERIFY(w);
    OpFixture::Type(w->vtEdit(21), QStringLiteral("com'eis"));
    OpFixture::Click(w->op1bnSearch(0));
    QCOMPARE(w->op1List->ListCount(), 0);

    OpFixture::Click(w->op1bnReturn);
    OpFixture::Click(w->op0cbNotVos);
    QVERIFY(!Preferences::NoShowVOS);
    OpFixture::Click(w->op0bnSearch);
    OpFixture::Click(w->op1bnSearch(0));
    QCOMPARE(Column(w->op1List, 1), QStringList{QStringLiteral("comer")});

    // Hiding vosotros again leaves the listed rows until the next search.
    OpFixture::Click(w->op1bnReturn);
    OpFixture::Click(w->op0cbNotVos);
    OpFixture::Click(w->op0bnSearch);
    QCOMPARE(w->op1List->ListCount(), 1);
    OpFixture::Click(w->op1bnSearch(0));
    QCOMPARE(w->op1List->ListCount(), 0);
}

void SearchPageTest::listShowsRowsAtEverySize()
{
    f.screen = QRect(0, 0, 1700, 1200);
    WndMain* w = f.OpenSearch(800, 578);
    QVERIFY(w);
    w->vtEdit(21)->SetText(QStringLiteral("a"));
    OpFixture::Click(w->op1bnSearch(0));
    QVERIFY(w->op1List->ListCount() > 15);
    for (QSize s : {QSize(800, 578), QSize(900, 628), QSize(1000, 678), QSize(1300, 800), QSize(1700, 1200)}) {
        OpFixture::ResizeTo(w, s.width(), s.height());
        for (int size = WindowFit::SmallestFont; size <= w->FontMax; ++size) {
            Preferences::MainFont = size;
            w->UpdatePages();
            OpFixture::Settle();
            const QString where = QStringLiteral("%1 x %2, text %3").arg(s.width()).arg(s.height()).arg(size);
            const int shown = OpFixture::RowsShown(w->op1List);
            QVERIFY2(shown >= 1 && shown <= 15, qPrintable(where + QStringLiteral(": %1 rows").arg(shown)));
            // Everything on the page, top to bottom.
            QVERIFY2(w->op1bnReturn->Top() + w->op1bnReturn->Height() <= s.height(), qPrintable(where));
            QVERIFY2(w->op1List->Left() >= 0 && w->op1List->Left() + w->op1List->Width() <= s.width(),
                     qPrintable(where));
            QVERIFY2(w->op1bnSearch(0)->Left() + w->op1bnSearch(0)->Width() <= s.width(), qPrintable(where));
        }
    }
}

OP_TEST_MAIN(SearchPageTest)
#include "search_page_test.moc"

// The verb search in the real window: typing a key (accents typed the
// program's way), both searches, Return and Clear, leaving and coming back,
// the vosotros option, and a list that always shows rows.

#include "OpFixture.h"

#include "engine/VerbList.h"
#include "ui/pages/options/VerbSearch.h"
#include "ui/shell/WindowFit.h"

namespace {

QStringList Column(Listbox* list, int column)
{
    QStringList cells;
    for (int r = 0; r < list->ListCount(); ++r) cells << list->Cell(r, column);
    return cells;
}

// The list holds only the line saying the search found nothing: one row
// across both columns that cannot be selected.
bool SaysNothingFound(Listbox* list, const QString& line)
{
    const QTableWidgetItem* item = list->item(0, 0);
    return list->ListCount() == 1 && item && item->text() == line && !(item->flags() & Qt::ItemIsSelectable)
        && list->columnSpan(0, 0) == 2 && list->ListIndex() == -1;
}

const QString kNoZzz = QStringLiteral("No words found starting with 'zzz'.");

} // namespace

class SearchPageTest : public QObject {
    Q_OBJECT
    OpFixture f;
private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void openedFromTheOptionsPage();
    void searchesSpanishAndEnglish();
    void returnSearchesClearDoesNot();
    void accentsNeedNotBeTyped();
    void typingGoesOnAfterASearch();
    void textAndRowsStayWhenComingBack();
    void vosotrosFollowsTheOption();
    void listShowsRowsAtEverySize();
};

void SearchPageTest::openedFromTheOptionsPage()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::VerbSearch);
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
    // Two columns fill the list; the band's line between their titles
    // stands on the edge between them.
    const int column = w->op1List->columnWidth(0);
    QCOMPARE(w->op1List->columnWidth(1), column);
    QCOMPARE(2 * column, w->op1List->Width());
    const QImage band = w->op1CanvasHeader->grab().toImage();
    QCOMPARE(band.pixelColor(column, 2), QColor(Qt::black));
    QVERIFY(band.pixelColor(column - 1, 2) != QColor(Qt::black));
    QCOMPARE(w->op1List->verticalHeader()->defaultSectionSize(), OpFixture::TextHeight() + 6);

    OpFixture::Click(w->op1bnReturn);
    QCOMPARE(w->ThisScreen, Screen::Options);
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

    // A key that matches nothing replaces the rows by a line saying so; so
    // does a blank one. The next search that finds verbs lists them again.
    for (const QString& key : {QStringLiteral("zzz"), QStringLiteral("   ")}) {
        OpFixture::Click(w->op1bnSearch(1));
        QVERIFY(w->op1List->ListCount() > 0 && w->op1List->item(0, 0)->flags() & Qt::ItemIsSelectable);
        w->vtEdit(21)->SetText(key);
        OpFixture::Click(w->op1bnSearch(0));
        QVERIFY(SaysNothingFound(w->op1List, VerbSearch::NothingFound(VerbSearch::Key(key))));
        OpFixture::SaveShot(w, QStringLiteral("search-nothing-found"));
        OpFixture::Click(w->op1List->viewport());
        QCOMPARE(w->op1List->ListIndex(), -1);
        w->vtEdit(21)->SetText(QStringLiteral("eat"));
    }
    OpFixture::Click(w->op1bnSearch(1));
    QVERIFY(Column(w->op1List, 1).contains(QStringLiteral("comer")));
    QCOMPARE(w->op1List->columnSpan(0, 0), 1);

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
    QCOMPARE(w->ThisScreen, Screen::VerbSearch);
    QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("no"));
}

// Return in the search box searches as a search box does: the Spanish
// search until the learner used the English one, then the one last used.
void SearchPageTest::returnSearchesClearDoesNot()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    OpFixture::Type(w->vtEdit(21), QStringLiteral("tuv"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        w->op1List->DeleteAllRows();
        QTest::keyClick(w->vtEdit(21), key);
        OpFixture::Settle();
        QCOMPARE(Column(w->op1List, 1), QStringList{QStringLiteral("tener")});
        QCOMPARE(w->vtEdit(21)->Text(), QStringLiteral("tuv"));
        QCOMPARE(w->ThisScreen, Screen::VerbSearch);
        QVERIFY(w->vtEdit(21)->hasFocus());
    }
    // After "Search English", Return searches the English infinitives.
    w->vtEdit(21)->SetText(QStringLiteral("eat"));
    OpFixture::Click(w->op1bnSearch(1));
    w->vtEdit(21)->SetText(QStringLiteral("be"));
    QTest::keyClick(w->vtEdit(21), Qt::Key_Return);
    OpFixture::Settle();
    QVERIFY(w->op1List->ListCount() > 1);
    for (const QString& english : Column(w->op1List, 0)) QVERIFY(english.startsWith(QStringLiteral("be")));
    w->vtEdit(21)->SetText(QStringLiteral("zzz"));
    QTest::keyClick(w->vtEdit(21), Qt::Key_Return);
    OpFixture::Settle();
    QVERIFY(SaysNothingFound(w->op1List, kNoZzz));
    // And back to Spanish with its button.
    w->vtEdit(21)->SetText(QStringLiteral("tuv"));
    OpFixture::Click(w->op1bnSearch(0));
    w->vtEdit(21)->setFocus();
    w->op1List->DeleteAllRows();
    QTest::keyClick(w->vtEdit(21), Qt::Key_Return);
    OpFixture::Settle();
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

// Forms typed without their accents find their verbs, as the conjugation
// page's go-to box finds "añadir" from "anadir"; the forms found letter for
// letter come first.
void SearchPageTest::accentsNeedNotBeTyped()
{
    WndMain* w = f.OpenSearch();
    QVERIFY(w);
    struct Case {
        const char* typed;
        const char* verb;
    };
    for (const Case& c : {Case{"sabia", "saber"}, Case{"eramos", "ser"}, Case{"oimos", "oír"}}) {
        w->vtEdit(21)->SetText(QString());
        OpFixture::Type(w->vtEdit(21), QString::fromUtf8(c.typed));
        QTest::keyClick(w->vtEdit(21), Qt::Key_Return);
        OpFixture::Settle();
        QVERIFY2(Column(w->op1List, 1).contains(QString::fromUtf8(c.verb)), c.typed);
    }
    OpFixture::SaveShot(w, QStringLiteral("search-accents-aside"));
    w->vtEdit(21)->SetText(QStringLiteral("esta"));
    OpFixture::Click(w->op1bnSearch(0));
    const QStringList rows = Column(w->op1List, 1);
    QCOMPARE(rows.value(0), QStringLiteral("estar"));
    w->vtEdit(21)->SetText(QStringLiteral("zzz"));
    OpFixture::Click(w->op1bnSearch(0));
    QVERIFY(SaysNothingFound(w->op1List, kNoZzz));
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
    QCOMPARE(w->ThisScreen, Screen::VerbSearch);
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
    QVERIFY(SaysNothingFound(w->op1List, QString::fromUtf8("No words found starting with 'coméis'.")));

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
    QCOMPARE(Column(w->op1List, 1), QStringList{QStringLiteral("comer")});
    OpFixture::Click(w->op1bnSearch(0));
    QVERIFY(SaysNothingFound(w->op1List, QString::fromUtf8("No words found starting with 'coméis'.")));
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

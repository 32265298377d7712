// A learner's walk through the custom-list pages: every button of the
// manager and the editor used to its end, a saved list practised in a verb
// test, a linked-verb test and a word game, the pages pictured at three
// window sizes and the largest text size, and a long seeded run of random
// acts on both pages. Nothing may print a Qt warning, and the lists must
// stay compact, sorted and within the table.

#include "QaWalk.h"

#include "generate/VerbTestData.h"
#include "ui/pages/customlists/CustomListStore.h"

#include <QRandomGenerator>

using namespace Preferences;

class CustomListsWalkTest : public QObject {
    Q_OBJECT
    QaFixture f;

    // The page's layout faults, less the one-pixel overlap of the move
    // buttons, which is how they are meant to stand.
    static QStringList Faults(WndMain* w) { return QaWalk::FaultsBesides(w, QStringLiteral("cl1bnMove")); }

    static void layoutSound(WndMain* w, const QString& where) { QaWalk::LayoutSound(Faults(w), where); }

    // The lists as the pages promise them: slots 0..n - 1 named, in name
    // order, every other slot free.
    static bool ListsSound()
    {
        if (nCustomLists < 0 || nCustomLists > CustomListSlots) return false;
        for (int s = 0; s < CustomListSlots; ++s) {
            const bool used = !CustomListStore::IsFree(CustomListNames[std::size_t(s)]);
            if (used != (s < nCustomLists)) return false;
            if (s > 0 && used && CustomListStore::CompareNames(CustomListNames[std::size_t(s - 1)], CustomListNames[std::size_t(s)]) > 0)
                return false;
        }
        return true;
    }

    // Pictures at 800 x 578, 1000 x 678 and 1400 x 1000, and at the largest
    // text size in the large window; the layout checked where it fits.
    void lookAt(WndMain* w, const QString& name)
    {
        QaFixture::GrabTwoSizes(w, name);
        layoutSound(w, name + QStringLiteral(" at 1000x678"));
        QaFixture::ResizeTo(w, 800, 578);
        layoutSound(w, name + QStringLiteral(" at 800x578"));
        QaFixture::ResizeTo(w, 1400, 1000);
        QaFixture::Grab(w, name + QStringLiteral("-1400"));
        layoutSound(w, name + QStringLiteral(" at 1400x1000"));
        const int font = MainFont;
        MainFont = 22;
        w->UpdatePages();
        QaFixture::Grab(w, name + QStringLiteral("-1400-font22"));
        layoutSound(w, name + QStringLiteral(" at text size 22"));
        MainFont = font;
        QaFixture::ResizeTo(w, 1000, 678);
    }

    // A list saved from the editor: the filter narrowed to common regular
    // -ar verbs without reflexives, all of them moved in.
    static void AddCommonRegularAr(WndMain* w, const QString& name)
    {
        QaFixture::Click(w->cl0bnTop(0));
        for (int box : {1, 2, 4, 5, 7, 8, 9, 11})
            if (w->cl1cbVerbTypes(box)->Value()) QaFixture::Click(w->cl1cbVerbTypes(box));
        for (int box : {0, 3, 6, 10})
            if (!w->cl1cbVerbTypes(box)->Value()) QaFixture::Click(w->cl1cbVerbTypes(box));
        QaFixture::Click(w->cl1bnMove(1));
        QaFixture::Type(w->vtEdit(23), name);
        QaFixture::Click(w->cl1bnSave);
    }

    // Practises the list in row listRow of the chooser from the setup page of
    // a top-bar area; every drawn verb must be one of the list.
    void practise(WndMain* w, int area, int kind, int screen, int listRow)
    {
        f.messages.clear();
        QaFixture::Click(w->TopBtn(area));
        if (area == 1 && !w->vt0cbLV(0)->Value()) QaFixture::Click(w->vt0cbLV(0));
        QaFixture::Click(w->vt0rbList(1));
        w->vt0pmCustomLists->SetListIndex(listRow);
        QaFixture::Settle();
        QaFixture::Click(w->vt0rbTest(kind));
        QaFixture::Click(w->vt0bnStart);
        QVERIFY2(w->ThisScreen == screen, qPrintable(f.messages.join(QStringLiteral(" // "))));
        for (int i = 0; i < VerbTestData::nVerbsInTest; ++i) {
            const int v = VerbTestData::Index[std::size_t(i)];
            QVERIFY2(CustomLists[std::size_t(listRow)][std::size_t(v)], qPrintable(VerbList::Infinitive[std::size_t(v)]));
        }
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void everyButtonUsedToItsEnd()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(5));
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        lookAt(w, QStringLiteral("customlists-empty"));

        // Add: every move button, the filter, a name typed with accents.
        QaFixture::Click(w->cl0bnTop(0));
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        lookAt(w, QStringLiteral("customlists-editor-new"));
        for (int row : {0, 3, 5}) {
            w->cl1lbVerbs(0)->SetListIndex(row);
            QaFixture::Click(w->cl1bnMove(0));
        }
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), 3);
        QaFixture::Click(w->cl1bnMove(1));
        QCOMPARE(w->cl1lbVerbs(0)->ListCount(), 0);
        QaFixture::Click(w->cl1bnMove(2));
        QaFixture::Click(w->cl1bnMove(3));
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), 0);
        w->cl1lbVerbs(0)->SetListIndex(1);
        QaFixture::Click(w->cl1bnMove(0));
        QaFixture::Type(w->vtEdit(23), QStringLiteral("verbos 'utiles"));
        QCOMPARE(w->vtEdit(23)->Text(), QStringLiteral("verbos útiles"));
        lookAt(w, QStringLiteral("customlists-editor-one-verb"));
        QaFixture::Click(w->cl1bnSave);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);

        AddCommonRegularAr(w, QStringLiteral("comunes"));
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(nCustomLists, 2);
        QCOMPARE(w->cl0lbLists->ListIndex(), 0);
        lookAt(w, QStringLiteral("customlists-two"));

        // Edit, Return with and without the question; Copy; Delete.
        QaFixture::Click(w->cl0bnTop(1));
        lookAt(w, QStringLiteral("customlists-editor-edit"));
        QaFixture::Click(w->cl1bnCancel);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QaFixture::Click(w->cl0bnTop(1));
        QaFixture::Click(w->cl1bnMove(3));
        f.answer = false;
        QaFixture::Click(w->cl1bnCancel);
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        f.answer = true;
        QaFixture::Click(w->cl1bnCancel);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QaFixture::Click(w->cl0bnTop(2));
        QaFixture::Type(w->vtEdit(23), QStringLiteral("copia"));
        QaFixture::Click(w->cl1bnSave);
        QCOMPARE(nCustomLists, 3);
        QaFixture::Click(w->cl0bnTop(3));
        QCOMPARE(nCustomLists, 2);
        QVERIFY(ListsSound());
        QCOMPARE(CustomListNames[0], QStringLiteral("comunes"));

        // The list in practice: a verb test, a linked test and a word game.
        practise(w, 0, 0, Screen::VerbTestOne, 0);
        practise(w, 0, 1, Screen::VerbTestGrid, 0);
        practise(w, 1, 0, Screen::LinkedOne, 0);
        practise(w, 4, 0, Screen::ScrambledWords, 0);
        QaFixture::Grab(w, QStringLiteral("customlists-wordgame-from-list"));
    }

    void randomActsOnTheListPages()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(5));
        QRandomGenerator rnd(20261218);
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1400, 1000}};
        const QString keys[] = {QStringLiteral("lista"), QStringLiteral("'a"), QStringLiteral("  "),
                                QStringLiteral("x"), QStringLiteral("Zeta 9"), QStringLiteral("\"u")};
        for (int step = 0; step < 600; ++step) {
            f.answer = rnd.bounded(4) != 0;
            const int what = int(rnd.bounded(100));
            if (what < 3) {
                const QSize s = sizes[rnd.bounded(3)];
                QaFixture::ResizeTo(w, s.width(), s.height());
                continue;
            }
            if (w->ThisScreen != Screen::CustomLists && w->ThisScreen != Screen::ListEditor) {
                QaFixture::Click(w->TopBtn(5));
                continue;
            }
            std::vector<QWidget*> live = QaFixture::LiveControls(w);
            if (what < 6) live.push_back(w->TopBtn(int(rnd.bounded(2)) ? 5 : 0));
            if (live.empty()) continue;
            QWidget* target = live[rnd.bounded(int(live.size()))];
            if (auto* box = qobject_cast<QLineEdit*>(target)) {
                if (rnd.bounded(4) == 0) box->clear();
                QaFixture::Type(box, keys[rnd.bounded(6)]);
                if (rnd.bounded(3) == 0) QTest::keyClick(box, Qt::Key_Return);
            } else if (auto* list = qobject_cast<QTableWidget*>(target)) {
                if (list->rowCount() > 0) {
                    const int row = int(rnd.bounded(list->rowCount()));
                    list->scrollTo(list->model()->index(row, 0));
                    const QRect r = list->visualRect(list->model()->index(row, 0));
                    const Qt::KeyboardModifiers mods = rnd.bounded(3) == 0 ? Qt::ControlModifier : Qt::NoModifier;
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
                }
            } else {
                QaFixture::ClickAnywhere(target, rnd);
            }
            QCoreApplication::processEvents();
            QVERIFY2(ListsSound(), qPrintable(QStringLiteral("step %1").arg(step)));
            if (w->ThisScreen == Screen::CustomLists && nCustomLists > 0)
                QVERIFY2(w->cl0lbLists->ListIndex() >= 0, qPrintable(QStringLiteral("step %1: no row selected").arg(step)));
            if (step % 40 == 0 && (w->ThisScreen == Screen::CustomLists || w->ThisScreen == Screen::ListEditor) && w->width() >= 1000) {
                const QStringList faults = Faults(w);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("step %1 screen %2: %3").arg(step).arg(w->ThisScreen).arg(faults.join("; "))));
            }
        }
        QaFixture::Grab(w, QStringLiteral("customlists-random-end"));
    }
};

QA_TEST_MAIN(CustomListsWalkTest)
#include "customlists_walk_test.moc"

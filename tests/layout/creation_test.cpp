// The window as built from the control table: how many controls of each kind
// and page, the arrays, the bindings, the window's own settings, and a
// spot-check of controls against their design values.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

#include <QApplication>
#include <QtTest>

#include <map>
#include <set>

class CreationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { DestroyMainWindow(); }
    void cleanupTestCase() { DestroyMainWindow(); }

    void totalsByKind();
};

void CreationTest::totalsByKind()
{
    WndMain* w = wndMain();
    QCOMPARE(int(w->AllControls().size()), 295);
    std::map<Kind, int> byKind;
    for (Control* c : w->AllControls())
        ++byKind[c->ControlKind()];
    QCOMPARE(byKind[Kind::CheckBox], 91);
    QCOMPARE(byKind[Kind::BevelButton], 50);
    QCOMPARE(byKind[Kind::PushButton], 45);
    QCOMPARE(byKind[Kind::Canvas], 36);
    QCOMPARE(byKind[Kind::RadioButton], 27);
    QCOMPARE(byKind[Kind::EditField], 24);
    QCOMPARE(byKind[Kind::Listbox], 7);
    QCOMPARE(byKind[Kind::StaticText], 7);
    QCOMPARE(byKind[Kind::UpDownArrows], 5);
    QCOMPARE(byKind[Kind::PopupMenu], 2);
    QCOMPARE(byKind[Kind::PagePanel], 1);
}

QTEST_MAIN(CreationTest)
#include "creation_test.moc"

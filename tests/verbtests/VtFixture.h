#pragma once
// The real main window in a temporary home folder, with the message dialogs
// answered by a hook that records them, and helpers that drive the verb
// test pages the way a learner does.

#include "../support/AllTensesWindow.h"

#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "ui/shell/Generation.h"

#include <memory>

// The home folder, the 1280 x 1000 screen, the recorded messages and the
// keys a learner types (Keys) come from WindowTestEnv; start() and stop()
// from AllTensesWindow.
struct VtFixture : AllTensesWindow {
    static int Verb(const QString& infinitive)
    {
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (VerbList::Infinitive[v] == infinitive) return v;
        return -1;
    }

    // A test made straight from a selection, as Start would make it, then
    // shown on its screen: verb tests (linked False) or linked verbs, one
    // question at a time (grid False) or the translation grid.
    bool makeTest(bool linked, bool grid, std::initializer_list<int> tenses)
    {
        w->VerbTests = !linked;
        w->LinkVerbs = linked;
        w->Crosswords = w->WordGames = false;
        SetupSelection& sel = CurrentSelection();
        sel = SetupSelection{};
        for (int t : tenses) sel.vt0cbTense(t).Value = true;
        for (int p = 0; p < sel.vt0cbPronoun.Count; ++p) sel.vt0cbPronoun(p).Value = p != 4;
        for (int i = 0; i < sel.vt0cbVerbTypes.Count; ++i) sel.vt0cbVerbTypes(i).Value = i != 4 && i != 5 && i != 11;
        sel.vt0cbLV(0).Value = true;
        sel.vt0cbLV(1).Value = true;
        sel.vt0rbTest(grid ? 1 : 0).Value = true;
        sel.VerbTests = !linked;
        sel.LinkVerbs = linked;
        w->vt0rbTest(grid ? 1 : 0)->SetValue(true);
        if (!Generation::SetUp() || !Generation::NewActivity()) return false;
        go(linked ? (grid ? Screen::LinkedGrid : Screen::LinkedOne) : (grid ? Screen::VerbTestGrid : Screen::VerbTestOne));
        return true;
    }

    void go(int screen)
    {
        w->ThisScreen = screen;
        w->Pages->SetValue(w->iPage[screen]);
        paint();
    }

    // Lets every pending event run: the refreshes and the paints.
    static void paint()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    static void type(QWidget* box, const QString& keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
    }

    static void grab(QWidget* widget, const QString& name)
    {
        if (ShotDir().isEmpty()) return;
        paint();
        SaveShot(widget, name);
    }

    // A point in the canvas's coordinates clicked as a learner does.
    static void click(QWidget* canvas, int x, int y)
    {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
};

#define VT_TEST_MAIN(TestClass) WINDOW_TEST_MAIN(TestClass)

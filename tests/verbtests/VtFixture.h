#pragma once
// The real main window in a temporary home folder, with the message dialogs
// answered by a hook that records them, and helpers that drive the verb
// test pages the way a learner does.

#include "engine/VerbList.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/AppInfo.h"
#include "ui/layout/WndMain.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

struct VtFixture {
    std::unique_ptr<QTemporaryDir> home;
    QStringList messages;   // "message|explanation" of every message shown
    WndMain* w = nullptr;

    // Starts the window on a pretend 1280 x 1000 screen, with settings that
    // skip the first-run overview, at the given window size.
    bool start(int width = 1000, int height = 700)
    {
        messages.clear();
        home = std::make_unique<QTemporaryDir>();
        Preferences::SetHomeFolder(home->path());
        Preferences::SetScreenAreaSource([] { return QRect(0, 0, 1280, 1000); });
        Preferences::SetMessageHook([this](const QString& m, const QString& e, bool) {
            messages << m + QLatin1Char('|') + e;
            return true;
        });
        Preferences::ProgramOK = false;
        Preferences::MainFont = 14;
        VerbList::ResetTable();
        Preferences::Init(QRect(0, 0, 1280, 1000));
        Preferences::ShowOverview = false;
        Preferences::TenseGroups = {true, true, true, true};
        Preferences::FormLeft = 20;
        Preferences::FormTop = 40;
        Preferences::FormWidth = width;
        Preferences::FormHeight = height;
        Preferences::SetWindowGeometrySource({});
        Preferences::ProgramOK = true;
        Preferences::WritePreferences();
        Preferences::ProgramOK = false;
        Preferences::MainFont = 14;
        VerbList::ResetTable();

        w = wndMain();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return false;
        QCoreApplication::processEvents();
        return true;
    }

    void stop()
    {
        DestroyMainWindow();
        w = nullptr;
        Preferences::SetMessageHook({});
        Preferences::SetMessageParent(nullptr);
        Preferences::SetHomeFolder(QString());
        home.reset();
    }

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
        for (int p = 0; p < 6; ++p) sel.vt0cbPronoun(p).Value = p != 4;
        for (int i = 0; i < 12; ++i) sel.vt0cbVerbTypes(i).Value = i != 4 && i != 5 && i != 11;
        sel.vt0cbLV(0).Value = true;
        sel.vt0cbLV(1).Value = true;
        sel.vt0rbTest(grid ? 1 : 0).Value = true;
        sel.VerbTests = !linked;
        sel.LinkVerbs = linked;
        w->vt0rbTest(grid ? 1 : 0)->SetValue(true);
        if (!VerbTestData::GetTestDataInit() || !VerbTestData::GetTestDataMain()) return false;
        go((linked ? 3 : 0) + (grid ? 2 : 1));
        return true;
    }

    void go(int screen)
    {
        w->ThisScreen = screen;
        w->Pages->SetValue(w->iPage[screen]);
        paint();
    }

    // Lets every pending paint run (paints place the controls).
    static void paint()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // The keys a learner types for an answer: an apostrophe before a vowel
    // or n for its accented form, a double quote before u for ü.
    static QString Keys(const QString& answer)
    {
        QString k;
        for (QChar c : answer) {
            switch (c.unicode()) {
            case 0xE1: k += "'a"; break;
            case 0xE9: k += "'e"; break;
            case 0xED: k += "'i"; break;
            case 0xF3: k += "'o"; break;
            case 0xFA: k += "'u"; break;
            case 0xF1: k += "'n"; break;
            case 0xFC: k += "\"u"; break;
            default: k += c;
            }
        }
        return k;
    }

    static void type(QWidget* box, const QString& keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
    }

    static void grab(QWidget* widget, const QString& name)
    {
        const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        paint();
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // A point in the canvas's coordinates clicked as a learner does.
    static void click(QWidget* canvas, int x, int y)
    {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
};

#define VT_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        AppInfo::ApplyLook(app);                                                                             \
        app.setQuitOnLastWindowClosed(false);                                                                \
        TestClass t;                                                                                         \
        return QTest::qExec(&t, argc, argv);                                                                 \
    }

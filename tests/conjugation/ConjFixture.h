#pragma once
// The real main window on the conjugation page: settings written as an
// earlier run left them (tense groups, vosotros, text size), the window
// opened at a given size and the Conjugate area chosen from the top bar.

#include "../support/WindowTestEnv.h"

#include "generate/VerbTestData.h"

#include <initializer_list>

struct ConjFixture : WindowTestEnv, WindowDriver<ConjFixture> {
    WndMain* w = nullptr;

    struct Options {
        std::array<bool, 4> groups{true, true, false, false};
        bool noVos = true;
        int font = 14;
        int width = 1000, height = 700;
        std::function<void()> more;
    };

    bool start(const Options& o)
    {
        setUp();
        writeSettings(false, 20, 40, o.width, o.height, [&o] {
            Preferences::TenseGroups = o.groups;
            Preferences::NoShowVOS = o.noVos;
            Preferences::MainFont = o.font;
            // No custom lists unless the test makes some.
            Preferences::nCustomLists = 0;
            Preferences::CustomListNames.fill(QString());
            Preferences::CustomListNo = -1;
            Preferences::CustomListSelected = false;
            if (o.more) o.more();
        });
        FreshProcess();
        w = OpenWindow();
        if (!w) return false;
        Click(w->TopBtn(2));
        return w->ThisScreen == Screen::Conjugation;
    }

    void stop()
    {
        tearDown();
        w = nullptr;
    }

    static int Verb(const QString& infinitive)
    {
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (VerbList::Infinitive[v] == infinitive) return v;
        return -1;
    }

    // Shows verb v by choosing its row in the list.
    bool show(int v)
    {
        for (int r = 0; r < w->cn0lbVerbs->ListCount(); ++r) {
            if (VerbTestData::VerbsInCnList[std::size_t(r)] == v) {
                w->cn0lbVerbs->SetListIndex(r);
                Settle();
                return w->cn0Idx == v;
            }
        }
        return false;
    }

    // A press on the table at canvas point (x, y).
    void press(int x, int y, bool right = false)
    {
        QTest::mouseClick(w->cn0Canvas, right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        Settle();
    }

    // The middle of tense column k (1-based, of `count` columns) of band b,
    // on row r (0 the header row).
    QPoint cell(int band, int count, int k, int r) const
    {
        const int w0 = (w->cn0Edges.colEnd[1] - w->cn0Edges.colStart[1]) / count;
        const int rows = Preferences::NoShowVOS ? 6 : 7;
        const int h = int((w->cn0Edges.rowEnd[std::size_t(band)] - w->cn0Edges.rowStart[std::size_t(band)]) / rows);
        return QPoint(w->cn0Edges.colStart[1] + (k - 1) * w0 + w0 / 2, int(w->cn0Edges.rowStart[std::size_t(band)]) + r * h + h / 2);
    }

    void shot(const QString& name) { SaveShot(w, name); }
};

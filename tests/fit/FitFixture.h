#pragma once
// The real window at one of the sizes a learner meets at the extremes, with
// every text it paints judged against its box: the window started from a
// settings file (window size, text size, vosotros shown or hidden, every
// tense group), a recorder of everything drawn, and a judge of one case
// that paints the whole window and reads its controls.

#include "../support/FitCheck.h"
#include "../support/WindowTestEnv.h"

#include "engine/VerbList.h"

#include <QtTest>

#include <map>
#include <memory>

namespace Fit {

// A window size, a text size and the vosotros choice.
struct Config {
    const char* name;
    int width;
    int height;
    int font;
    bool noVos;
};

// The two extremes, vosotros shown and hidden.
inline const Config Configs[] = {
    {"800x578-14-vos", 800, 578, 14, false},
    {"800x578-14", 800, 578, 14, true},
    {"1920x1080-22-vos", 1920, 1080, 22, false},
    {"1920x1080-22", 1920, 1080, 22, true},
};

// One row of a data-driven test for each configuration ("config": its index).
inline void AddConfigRows()
{
    QTest::addColumn<int>("config");
    for (int c = 0; c < int(std::size(Configs)); ++c) QTest::newRow(Configs[c].name) << c;
}

} // namespace Fit

struct FitFixture : WindowTestEnv, WindowDriver<FitFixture> {
    WndMain* w = nullptr;
    std::unique_ptr<FitCheck::Recorder> recorder;
    Fit::Config config{};
    QStringList faults; // every fault seen, "<case> | <surface>: <what>"
    int cases = 0;

    // The window at this size and text size, settings as an earlier run left
    // them; more sets any other setting before the file is written. With
    // overview the first-run overview is still to be taken.
    bool start(const Fit::Config& c, const std::function<void()>& more = {}, bool overview = false)
    {
        config = c;
        faults.clear();
        cases = 0;
        screen = QRect(0, 0, qMax(1280, c.width), qMax(1000, c.height + 24));
        setUp();
        recorder = std::make_unique<FitCheck::Recorder>();
        recorder->SetJudging(false);
        writeSettings(overview, 0, 24, c.width, c.height, [&c, &more] {
            Preferences::TenseGroups = {true, true, true, true};
            Preferences::NoShowVOS = c.noVos;
            Preferences::MainFont = c.font;
            Preferences::VerbTypes.fill(true);
            Preferences::CustomListSelected = false;
            if (more) more();
        });
        FreshProcess();
        w = OpenWindow();
        if (!w) return false;
        Settle();
        return w->width() == c.width && w->height() == c.height;
    }

    void stop()
    {
        tearDown();
        recorder.reset();
        w = nullptr;
    }

    // Paints the whole window as it stands and judges every text of it and
    // of its controls, under the name of the case.
    void judge(const QString& name)
    {
        Settle();
        const QString where = QStringLiteral("%1 %2").arg(QString::fromLatin1(config.name), name);
        recorder->SetCase(where);
        recorder->SetJudging(true);
        const QPixmap picture = w->grab();
        recorder->SetJudging(false);
        faults << recorder->Faults();
        recorder->Clear();
        faults << FitCheck::ControlFaults(w, where);
        SaveShot(picture, QStringLiteral("fit-%1").arg(where).replace(QLatin1Char(' '), QLatin1Char('-')));
        ++cases;
    }

    // Fails the running test on every fault seen, listing the first few of
    // each case and surface and how many more.
    void verdict()
    {
        std::map<QString, int> seen;
        for (const QString& f : faults) {
            const int n = ++seen[f.section(QLatin1Char(':'), 0, 0)];
            if (n <= 3) qWarning("%s", qPrintable(f));
        }
        for (const auto& [where, n] : seen)
            if (n > 3) qWarning("%s: %d more", qPrintable(where), n - 3);
        QVERIFY2(cases > 0, "nothing was judged");
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit their boxes (listed above)").arg(faults.size())));
    }

    static int Verb(const QString& infinitive)
    {
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (VerbList::Infinitive[v] == infinitive) return v;
        return -1;
    }
};

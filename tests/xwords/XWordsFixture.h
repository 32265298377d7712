#pragma once
// Shared set-up for the builder tests: scripted random draws, empty
// candidate lists, a small hand-made template in the spare slot 15.

#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "engine/VerbList.h"
#include "settings/Preferences.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>

class XWordsTest : public ::testing::Test {
public:
    void TearDown() override
    {
        Preferences::RndNum.ClearSource();
        XWords::SetWordDraw({});
        XWords::CrossGrid[0][15].clear();
    }

    // Every later draw takes the next scripted value (clamped to its range);
    // once the script is used up, draws return their lower bound.
    void Script(std::initializer_list<int> values)
    {
        script.assign(values.begin(), values.end());
        Preferences::RndNum.SetSource([this](int lo, int hi) {
            if (script.empty())
                return lo;
            int v = script.front();
            script.pop_front();
            return std::clamp(v, lo, std::max(lo, hi));
        });
    }

    static void EmptyLists()
    {
        const int saved = VerbList::nVerbs;
        VerbList::nVerbs = 0;
        XWords::FillXWordList();
        VerbList::nVerbs = saved;
    }

    // An 11 x 11 template in slot (0, 15): every cell black but the given ones.
    static void UseTemplate(const std::vector<std::tuple<int, int, QString>>& cells)
    {
        QStringList t;
        for (int k = 0; k < 121; ++k)
            t << QStringLiteral("B");
        for (const auto& [c, r, text] : cells)
            t[r * 11 + c] = text;
        XWords::CrossGrid[0][15] = "," + t.join(QLatin1Char(','));
        XWords::GetGridFromStr(0, 15);
    }

    std::deque<int> script;
};

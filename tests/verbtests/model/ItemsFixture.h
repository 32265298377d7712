#pragma once
// Test items written straight into the generation state, with a few verbs
// in the verb table, so the pages' scoring can be checked without a window.

#include "engine/VerbList.h"
#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"

#include <gtest/gtest.h>

class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VerbTestData::ResetState();
        for (auto& row : Boards().Show1) row.fill(QString());
        VerbList::Infinitive[0] = QStringLiteral("hablar");
        VerbList::EngInfLong[0] = QStringLiteral("to speak");
        VerbList::Reflexive[0] = false;
        VerbList::Infinitive[1] = QStringLiteral("levantarse");
        VerbList::EngInfLong[1] = QStringLiteral("to get up");
        VerbList::Reflexive[1] = true;
    }

    // n verb-test items, item i asking for answers[i % size].
    void VerbItems(int n, const QStringList& answers = {QStringLiteral("hablo")})
    {
        using namespace VerbTestData;
        nVerbsInTest = n;
        for (int i = 0; i < n; ++i) {
            Index[i] = i % 2;
            Answer[i] = answers[i % answers.size()];
            Infin[i].clear();
            Score[i] = Score2[i] = -1;
            TotalScore[i] = 0;
            for (auto& row : AnsShow) row[i] = false;
            Boards().Show1[0][i] = QStringLiteral(" ");
        }
        ThisTest = ShowTestNo = 0;
    }

    // n linked-verb items: "necesito " + "comer".
    void LinkedItems(int n)
    {
        VerbItems(n, {QStringLiteral("necesito ")});
        for (int i = 0; i < n; ++i) VerbTestData::Infin[i] = QStringLiteral("comer");
    }
};

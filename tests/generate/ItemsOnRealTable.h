#pragma once
// Items of the shipped verb list built as the item drawing builds them, for
// the tests of what counts as a right answer.

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"

#include <gtest/gtest.h>

class ItemsOnRealTable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        VerbList::ResetTable();
        VerbList::BuildTable();
    }
    void SetUp() override { VerbTestData::ResetState(); }

    static QString U(const char* s) { return QString::fromUtf8(s); }

    static int V(const char* infinitive)
    {
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (VerbList::Infinitive[v] == U(infinitive)) return v;
        return -1;
    }
    static QStringList Infinitives(const QList<int>& verbs)
    {
        QStringList out;
        for (int v : verbs) out << VerbList::Infinitive[v];
        return out;
    }

    // Item 0 built as the drawing of a verb-test item builds it.
    static void TenseItem(const char* verb, int tense, int person, bool positive = true)
    {
        using namespace VerbTestData;
        Index[0] = V(verb);
        Tense[0] = tense;
        Pronoun[0] = person;
        Positive[0] = positive;
        if (tense == 15) ImperativeCalc(0);
        else if (tense == 5 || tense == 6) ParticipleCalc(0);
        else if (tense == 16) InfinitiveCalc(0);
        else AllTenseCalc(0);
    }
    // Item 0 built as a linked-verb item.
    static void LinkedItem(const char* verb, int firstVerb, int person)
    {
        using namespace VerbTestData;
        Index[0] = V(verb);
        LinkVerb[0] = firstVerb;
        Pronoun[0] = person;
        LinkVerbsCalc(0);
    }
};

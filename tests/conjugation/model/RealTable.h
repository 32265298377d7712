/*
 * A test fixture that fills VerbList before its suite's first test and finds a verb's index by
 * scanning for its infinitive.
 */
#pragma once
// The shipped verb table, built once for the whole test program.

#include "engine/VerbList.h"

#include <gtest/gtest.h>

class RealTable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool built = false;
        if (!built) {
            VerbList::BuildTable();
            built = true;
        }
    }

    static int Verb(const char* infinitive)
    {
        const QString s = QString::fromUtf8(infinitive);
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (VerbList::Infinitive[v] == s) return v;
        // Marks the test failed without stopping it, so the caller still needs an index.
        ADD_FAILURE() << "no verb " << infinitive;
        return 0;
    }
};

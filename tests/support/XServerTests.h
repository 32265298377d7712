#pragma once
// What the GoogleTest programs that run the program on private X servers
// share: their cases' names and their main(). Header-only.

#include "XServer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The name of a case as GoogleTest takes it: its `name` with dashes made
// underscores.
struct XCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    }
};

// Runs the program's tests; where the X server is not installed there is
// nothing to run, and CTest reports the test as skipped.
inline int RunXServerTests(int argc, char** argv)
{
    if (!XServer::Available()) {
        std::puts("Xvfb is not installed: skipped");
        return 77;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

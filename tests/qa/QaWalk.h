#pragma once
// The close of every walk-through test: it fails on any Qt warning the test
// printed, and the window and hooks are taken down whatever happened.

#include "QaFixture.h"

namespace QaWalk {

// Fails the running test, listing them, when Qt warnings were seen.
inline void NoWarnings()
{
    QVERIFY2(QaWarnings::Seen().isEmpty(), qPrintable(QaWarnings::Seen().join(QStringLiteral("\n"))));
}

inline void Cleanup(QaFixture& f)
{
    NoWarnings();
    f.tearDown();
}

} // namespace QaWalk

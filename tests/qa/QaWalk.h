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

// The window's layout faults, less the overlaps among the controls whose
// names start with `group`: neighbours that share an edge by design.
inline QStringList FaultsBesides(WndMain* w, const QString& group)
{
    QStringList faults;
    for (const QString& s : QaFixture::LayoutFaults(w))
        if (!(s.startsWith(group) && s.contains(QStringLiteral("overlaps ") + group))) faults << s;
    return faults;
}

// Fails the running test, saying where, when there are layout faults.
inline void LayoutSound(const QStringList& faults, const QString& where)
{
    QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

inline void Cleanup(QaFixture& f)
{
    NoWarnings();
    f.tearDown();
}

} // namespace QaWalk

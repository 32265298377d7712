#pragma once
// GoogleTest's failure messages show a QString as its text, in quotes,
// rather than as a dump of its bytes. Every source file of a GoogleTest
// program has it (tests/CMakeLists.txt), so that all of a program's files
// print a QString alike.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

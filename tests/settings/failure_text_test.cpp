// A failed comparison of texts shows the texts, accents and all, not a
// dump of their bytes: so does every GoogleTest program.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

TEST(FailureText, ShowsAQStringAsItsText)
{
    EXPECT_EQ(::testing::PrintToString(QString::fromUtf8("año")), "\"año\"");
    EXPECT_EQ(::testing::PrintToString(QString()), "\"\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("a"), QString::fromUtf8("ñ")}), "{ \"a\", \"ñ\" }");
}

/*
 * Checks that the string helpers clamp counts and positions outside the text, and that ResetTable,
 * InitVerbs and FillVerbs, called in that order, give a verb count within its limits and a
 * HaberIdx that leads to haber.
 */
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

#include <gtest/gtest.h>

using namespace VerbList;

TEST(TextHelpers, ClampInsteadOfWrapping)
{
    const QString s = QString::fromUtf8("oír");
    EXPECT_EQ(Text::Left(s, -1), QString());
    EXPECT_EQ(Text::Left(s, 9), s);
    EXPECT_EQ(Text::Right(s, 2), QString::fromUtf8("ír"));
    EXPECT_EQ(Text::DropRight(s, 2), QStringLiteral("o"));
    EXPECT_EQ(Text::DropRight(s, 5), QString());
    EXPECT_EQ(Text::Mid(s, 2, 1), QString::fromUtf8("í"));
    EXPECT_EQ(Text::Mid(s, 4), QString());
    EXPECT_EQ(Text::NoAccents(QString::fromUtf8("pingüino añón")), QStringLiteral("pinguino anon"));
}

TEST(TableGate, ShippedListLoads)
{
    ResetTable();
    InitVerbs();
    EXPECT_GE(nVerbs, 11);
    EXPECT_LE(nVerbs, MaxVerbs);
    FillVerbs();
    EXPECT_EQ(Infinitive[HaberIdx], QStringLiteral("haber"));
}

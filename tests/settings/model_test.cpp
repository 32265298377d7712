// First-run defaults and the random generator.
#include "StartValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace Preferences;

TEST(SettingsDefaults, WindowAndTextSizeFollowTheScreen)
{
    struct Case {
        int w, h;
        int width, height, font;
    };
    const Case cases[] = {
        {1000, 700, 1000, 678, 16},
        {999, 1200, 900, 628, 15},
        {1280, 640, 800, 578, 14},
        {1024, 599, 800, 558, 14},
        {900, 650, 900, 628, 15},
        {800, 600, 800, 578, 14},
        {640, 480, 800, 558, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        ResetToStartValues();
        Init(QRect(0, 0, c.w, c.h));
        EXPECT_EQ(FormWidth, c.width);
        EXPECT_EQ(FormHeight, c.height);
        EXPECT_EQ(MainFont, c.font);
    }
}

TEST(SettingsDefaults, CentresInTheAvailableArea)
{
    ResetToStartValues();
    Init(QRect(0, 22, 1000, 700));
    EXPECT_EQ(FormTop, 33);
    EXPECT_EQ(FormLeft, 0);

    Init(QRect(100, 0, 1001, 701)); // odd halves towards zero
    EXPECT_EQ(FormTop, 11);
    EXPECT_EQ(FormLeft, 100);

    Init(QRect(0, 0, 640, 480)); // smaller than the window: off the area
    EXPECT_EQ(FormLeft, -80);
    EXPECT_EQ(FormTop, -39);

    SetScreenAreaSource([] { return QRect(50, 10, 1000, 700); });
    Init();
    EXPECT_EQ(FormLeft, 50);
    EXPECT_EQ(FormTop, 21);
    SetScreenAreaSource({});
}

// The store has no screen of its own: a test's pretend screen comes first,
// then the desktop's area that the window hands in, then 1024 x 768.
TEST(SettingsDefaults, ScreenAreaSources)
{
    ResetToStartValues();
    const QRect fallback(0, 0, 1024, 768);
    const QRect desktop(0, 30, 1920, 1050);
    const QRect pretend(0, 0, 1280, 1000);
    struct Case {
        const char* what;
        bool withDesktop;
        QRect desktop;
        QRect pretend; // null: no screen-area source
        QRect expected;
    } cases[] = {
        {"neither", false, QRect(), QRect(), fallback},
        {"the desktop's", true, desktop, QRect(), desktop},
        {"a desktop without a screen", true, QRect(), QRect(), fallback},
        {"the pretend screen over the desktop", true, desktop, pretend, pretend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withDesktop)
            SetDesktopAreaSource([r = c.desktop] { return r; });
        else
            SetDesktopAreaSource({});
        if (c.pretend.isNull())
            SetScreenAreaSource({});
        else
            SetScreenAreaSource([r = c.pretend] { return r; });
        EXPECT_EQ(ScreenArea(), c.expected);
    }
    SetDesktopAreaSource({});
    SetScreenAreaSource({});
}

TEST(SettingsDefaults, SetsSelectionsAndLeavesListsAlone)
{
    ResetToStartValues();
    PrintIdx = 6;
    CustomListNo = 3;
    CustomListSelected = true;
    CustomListNames[3] = QStringLiteral("lista");
    CustomLists[3][5] = true;
    EnterOptions = false;
    Init(QRect(0, 0, 1000, 700));

    EXPECT_TRUE(ShowOverview);
    EXPECT_TRUE(NoShowVOS);
    for (bool b : TenseGroups) EXPECT_FALSE(b);
    for (bool b : Pronouns) EXPECT_TRUE(b);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(VerbTypes[i], i != 4 && i != 5 && i != 11) << i;
    for (int i = 0; i < 17; ++i) EXPECT_EQ(Tenses[i], i == 16) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(LinkVerbs[i], i == 0) << i;
    EXPECT_EQ(VerbTestIdx, 0);
    EXPECT_EQ(XWordIdx, 0);
    EXPECT_EQ(WordGameIdx, 0);
    EXPECT_EQ(GridSizeIdx, 1);
    EXPECT_EQ(nFreeWords, 15);
    EXPECT_EQ(nSearchWords, 15);

    EXPECT_EQ(PrintIdx, 6);
    EXPECT_EQ(CustomListNo, 3);
    EXPECT_TRUE(CustomListSelected);
    EXPECT_EQ(CustomListNames[3], QStringLiteral("lista"));
    EXPECT_TRUE(CustomLists[3][5]);
    EXPECT_FALSE(EnterOptions);
    ResetToStartValues();
}

TEST(SettingsRandomGen, InclusiveBounds)
{
    RandomGen gen(1);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int r = gen.InRange(1, 6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        seen.insert(r);
        ASSERT_EQ(gen.InRange(3, 3), 3);
        ASSERT_EQ(gen.InRange(5, 2), 5); // high below low gives low
        const int wide = gen.InRange(INT_MIN, INT_MAX);
        (void)wide;
        const int neg = gen.InRange(-3, -1);
        ASSERT_TRUE(neg >= -3 && neg <= -1);
    }
    EXPECT_EQ(seen.size(), 6u);
}

// The same seed gives the same draws with any standard library: the
// bounded draw is ours, and the engine's output is fixed by the standard.
TEST(SettingsRandomGen, SeededSequenceIsFixed)
{
    RandomGen gen(5489); // the engine's default seed; first output 3499211612
    EXPECT_EQ(gen.InRange(INT_MIN, INT_MAX), static_cast<int>(3499211612LL - 2147483648LL));
    RandomGen a(99), b(99);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.InRange(0, 710), b.InRange(0, 710));
    std::vector<int> first;
    a.Seed(7);
    for (int i = 0; i < 20; ++i) first.push_back(a.InRange(1, 100));
    a.Seed(7);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.InRange(1, 100), first[i]);
}

// A run starts the generator from the system; with a start seed fixed (as
// window tests fix it), every start draws the same again, whatever came
// before it, a scripted source included.
TEST(SettingsRandomGen, AStartTakesTheFixedSeedOrTheSystems)
{
    const auto draws = [](RandomGen& g) {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(g.InRange(0, 1000000000));
        return out;
    };
    RandomGen plain(4242);
    const std::vector<int> seeded = draws(plain);

    RandomGen gen(1);
    gen.FixStartSeed(4242u);
    gen.SetSource([](int lo, int) { return lo; });
    gen.SeedAtStart();
    EXPECT_FALSE(gen.HasSource());
    EXPECT_EQ(draws(gen), seeded);
    draws(gen);
    gen.SeedAtStart();
    EXPECT_EQ(draws(gen), seeded);

    gen.FixStartSeed(std::nullopt);
    gen.SeedAtStart();
    const std::vector<int> first = draws(gen);
    gen.SeedAtStart();
    EXPECT_NE(draws(gen), first); // eight draws from 10^9 values each: never all equal
    EXPECT_NE(first, seeded);
}

TEST(SettingsRandomGen, ScriptedSourceReplacesTheDraws)
{
    std::vector<std::pair<int, int>> asked;
    int next = 0;
    RndNum.SetSource([&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return lo + next++;
    });
    EXPECT_TRUE(RndNum.HasSource());
    EXPECT_EQ(RndNum.InRange(1, 6), 1);
    EXPECT_EQ(RndNum.InRange(10, 20), 11);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 6}, {10, 20}}));
    RndNum.ClearSource();
    EXPECT_FALSE(RndNum.HasSource());
    const int r = RndNum.InRange(1, 6);
    EXPECT_TRUE(r >= 1 && r <= 6);
}

// Randomised checks of the codec: valid settings survive the round trip,
// and arbitrary bytes never crash it or yield a value out of bounds.
#include "settings/SettingsCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace Preferences;

namespace {

const QString Letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzñáéíóúüÑÁ 0123456789-");

QString randomName(std::mt19937& rng)
{
    QString name;
    const int n = static_cast<int>(rng() % 60);
    for (int i = 0; i < n; ++i)
        name += Letters[static_cast<int>(rng() % Letters.size())];
    return name;
}

int between(std::mt19937& rng, int lo, int hi)
{
    return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
}

template <std::size_t N>
void randomBools(std::mt19937& rng, std::array<bool, N>& a)
{
    for (bool& b : a)
        b = rng() & 1;
}

void randomSettings(std::mt19937& rng, SavedSettings& s)
{
    s.FormHeight = between(rng, 0, 32767);
    s.FormWidth = between(rng, 0, 32767);
    s.FormTop = between(rng, -32768, 32767);
    s.FormLeft = between(rng, -32768, 32767);
    s.ShowOverview = rng() & 1;
    s.NoShowVOS = rng() & 1;
    s.MainFont = between(rng, 14, 22);
    randomBools(rng, s.TenseGroups);
    randomBools(rng, s.Pronouns);
    randomBools(rng, s.VerbTypes);
    randomBools(rng, s.Tenses);
    randomBools(rng, s.LinkVerbs);
    s.VerbTestIdx = between(rng, 0, 1);
    s.XWordIdx = between(rng, 0, 3);
    s.WordGameIdx = between(rng, 0, 3);
    s.AutoCheck = rng() & 1;
    s.GridSizeIdx = between(rng, 1, 5);
    s.nFreeWords = between(rng, 10, 20);
    s.nSearchWords = between(rng, 10, 25);
    s.PrintIdx = between(rng, 0, 8);
    s.CustomListSelected = rng() & 1;
    s.CustomListNo = between(rng, -1, 100);
    for (int i = 0; i < CustomListSlots; ++i) {
        s.CustomListNames[i] = (rng() % 3 == 0) ? randomName(rng) : QString();
        for (bool& b : s.CustomLists[i])
            b = rng() % 5 == 0;
    }
}

void expectWithinBounds(const SavedSettings& s)
{
    EXPECT_GE(s.MainFont, 14);
    EXPECT_LE(s.MainFont, 22);
    EXPECT_GE(s.VerbTestIdx, 0);
    EXPECT_LE(s.VerbTestIdx, 1);
    EXPECT_GE(s.XWordIdx, 0);
    EXPECT_LE(s.XWordIdx, 3);
    EXPECT_GE(s.WordGameIdx, 0);
    EXPECT_LE(s.WordGameIdx, 3);
    EXPECT_GE(s.GridSizeIdx, 1);
    EXPECT_LE(s.GridSizeIdx, 5);
    EXPECT_GE(s.nFreeWords, 10);
    EXPECT_LE(s.nFreeWords, 20);
    EXPECT_GE(s.nSearchWords, 10);
    EXPECT_LE(s.nSearchWords, 25);
    EXPECT_GE(s.PrintIdx, 0);
    EXPECT_LE(s.PrintIdx, 8);
    EXPECT_GE(s.CustomListNo, -1);
    EXPECT_LE(s.CustomListNo, 100);
    for (const QString& name : s.CustomListNames)
        EXPECT_LE(name.toUtf8().size(), 255 * 3); // 255 bytes, invalid ones widened to U+FFFD
}

} // namespace

TEST(SettingsCodecRandom, ValidSettingsRoundTrip)
{
    std::mt19937 rng(20261213);
    auto s = std::make_unique<SavedSettings>();
    auto back = std::make_unique<SavedSettings>();
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        randomSettings(rng, *s);
        ASSERT_EQ(Decode(Encode(*s), *back), DecodeStatus::Ok);
        ASSERT_TRUE(*back == *s);
    }
}

// Garbage, and valid files with bytes flipped or cut off: never a crash,
// every decoded value within bounds, and what was decoded encodes to a
// file that reads back the same.
TEST(SettingsCodecRandom, ArbitraryBytesDecodeSafely)
{
    std::mt19937 rng(7);
    auto s = std::make_unique<SavedSettings>();
    auto back = std::make_unique<SavedSettings>();
    auto again = std::make_unique<SavedSettings>();
    int loaded = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes;
        switch (round % 3) {
        case 0: { // pure garbage, sometimes long enough to parse
            const int n = (rng() & 1) ? static_cast<int>(rng() % 200)
                                      : between(rng, 71000, 90000);
            bytes.resize(n);
            for (char& c : bytes)
                c = static_cast<char>(rng() % 3 == 0 ? rng() : rng() % 2);
            break;
        }
        case 1: { // a valid file with flipped bytes
            randomSettings(rng, *s);
            bytes = Encode(*s);
            const int flips = between(rng, 1, 40);
            for (int i = 0; i < flips; ++i)
                bytes[static_cast<int>(rng() % bytes.size())] = static_cast<char>(rng());
            break;
        }
        default: { // a valid file cut short or with a tail
            randomSettings(rng, *s);
            bytes = Encode(*s);
            if (rng() & 1)
                bytes.truncate(static_cast<int>(rng() % bytes.size()));
            else
                bytes.append(QByteArray(between(rng, 1, 3000), '\x01'));
            break;
        }
        }
        const DecodeStatus status = Decode(bytes, *back);
        expectWithinBounds(*back); // what a damaged input gave as well
        if (status == DecodeStatus::Damaged)
            continue;
        ++loaded;
        // Bytes that are not UTF-8 widen to U+FFFD and may then need cutting.
        for (QString& name : back->CustomListNames)
            name = QString::fromUtf8(Utf8Prefix(name, MaxNameBytes));
        ASSERT_EQ(Decode(Encode(*back), *again), DecodeStatus::Ok);
        ASSERT_TRUE(*again == *back);
    }
    EXPECT_GT(loaded, 50);
}

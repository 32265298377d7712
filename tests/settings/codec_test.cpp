// The settings file's byte layout: golden bytes, round trips, and damaged
// or foreign input.
#include "StartValues.h"
#include "settings/SettingsCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

using namespace Preferences;

namespace {

constexpr int EmptyNamesFileSize = FixedPartSize + CustomListSlots + MainListBlockSize; // 70,982
constexpr int FullEmptyNamesSize = EmptyNamesFileSize + ExtraListBlockSize;             // 71,992
constexpr int NamesOffset = FixedPartSize;
constexpr int ListsOffsetWhenNamesEmpty = FixedPartSize + CustomListSlots;

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

std::unique_ptr<SavedSettings> captured()
{
    auto s = std::make_unique<SavedSettings>();
    Capture(*s);
    return s;
}

std::unique_ptr<SavedSettings> decoded(const QByteArray& bytes, DecodeStatus expected)
{
    auto s = std::make_unique<SavedSettings>();
    EXPECT_EQ(Decode(bytes, *s), expected);
    return s;
}

int int16At(const QByteArray& b, int offset)
{
    return static_cast<qint16>((static_cast<unsigned char>(b[offset]) << 8)
                               | static_cast<unsigned char>(b[offset + 1]));
}

class SettingsCodec : public ::testing::Test {
protected:
    // A first run's values: the process-start values of the counts are out
    // of their bounds and would read back as defaults.
    void SetUp() override
    {
        ResetToStartValues();
        Init(QRect(0, 22, 1000, 700));
    }
};

} // namespace

// A first run on a 1000 x 700 area whose top is 22, every list empty.
TEST_F(SettingsCodec, GoldenBytesOfFirstRunFile)
{
    Init(QRect(0, 22, 1000, 700));
    const QByteArray bytes = Encode(*captured());

    const QByteArray fixed = bytesOf({
        0x02, 0xA6, 0x03, 0xE8, 0x00, 0x21, 0x00, 0x00,    // 678, 1000, 33, 0
        1, 1, 0x00, 0x10,                                  // overview, no vosotros, font 16
        0, 0, 0, 0,                                        // tense groups
        1, 1, 1, 1, 1, 1,                                  // pronouns
        1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0,                // verb types
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, // tenses
        1, 0, 0, 0, 0, 0, 0, 0, 0, 0,                      // first verbs
        0, 0, 0, 0, 0, 0,                                  // test, puzzle, game
        0,                                                 // auto check
        0, 1, 0, 15, 0, 15, 0, 0,                          // grid size, free, search, print
        0, 0, 0, 0,                                        // reserved, list chosen, list 0
    });
    ASSERT_EQ(fixed.size(), FixedPartSize);
    ASSERT_EQ(bytes.size(), FullEmptyNamesSize);
    EXPECT_EQ(bytes.left(FixedPartSize).toHex(' '), fixed.toHex(' '));
    EXPECT_EQ(bytes.mid(FixedPartSize), QByteArray(bytes.size() - FixedPartSize, '\0'));
}

TEST_F(SettingsCodec, NegativeValuesKeepTheirSign)
{
    Init(QRect(0, 0, 1280, 1024));
    FormLeft = -40;
    FormTop = -1;
    CustomListNo = -1;
    const QByteArray bytes = Encode(*captured());
    EXPECT_EQ(bytes.mid(4, 4).toHex(), QByteArray("ffffffd8"));
    EXPECT_EQ(bytes.mid(78, 2).toHex(), QByteArray("ffff"));

    auto back = decoded(bytes, DecodeStatus::Ok);
    EXPECT_EQ(back->FormLeft, -40);
    EXPECT_EQ(back->FormTop, -1);
    EXPECT_EQ(back->CustomListNo, -1);
}

TEST_F(SettingsCodec, Int32OutsideInt16IsClampedNotWrapped)
{
    FormWidth = 40000;        // would wrap to -25536
    FormLeft = -70000;        // would wrap to -4464
    FormHeight = 65536 + 600; // would wrap to 600
    const QByteArray bytes = Encode(*captured());
    EXPECT_EQ(int16At(bytes, 0), 32767);
    EXPECT_EQ(int16At(bytes, 2), 32767);
    EXPECT_EQ(int16At(bytes, 6), -32768);
}

TEST_F(SettingsCodec, NameIsStoredAsUtf8WithItsByteCount)
{
    const QString name = QString::fromUtf8("Lección añadida"); // 15 letters, 17 bytes
    CustomListNames[0] = name;
    CustomListNames[1] = QStringLiteral("   ");
    const QByteArray bytes = Encode(*captured());
    EXPECT_EQ(static_cast<unsigned char>(bytes[NamesOffset]), 17);
    EXPECT_EQ(bytes.mid(NamesOffset + 1, 17), name.toUtf8());
    EXPECT_EQ(static_cast<unsigned char>(bytes[NamesOffset + 18]), 3);
    EXPECT_EQ(bytes.size(), FullEmptyNamesSize + 17 + 3);

    auto back = decoded(bytes, DecodeStatus::Ok);
    EXPECT_EQ(back->CustomListNames[0], name);
    EXPECT_EQ(back->CustomListNames[1], QStringLiteral("   "));
    EXPECT_EQ(CountNamedLists(back->CustomListNames), 1);
}

// A name too long for its length byte is cut on a character boundary and
// leaves every later field where it belongs.
TEST_F(SettingsCodec, LongNameIsCutAtACharacterBoundary)
{
    struct Case {
        QString name;
        int storedBytes;
        QString readBack;
    };
    const QString enye = QString::fromUtf8("ñ");          // 2 bytes
    const QString clef = QString::fromUtf8("\U0001D11E"); // 4 bytes, a surrogate pair
    const Case cases[] = {
        {QString(255, QLatin1Char('a')), 255, QString(255, QLatin1Char('a'))},
        {QString(256, QLatin1Char('a')), 255, QString(255, QLatin1Char('a'))},
        {enye.repeated(200), 254, enye.repeated(127)},
        {QStringLiteral("a") + enye.repeated(200), 255, QStringLiteral("a") + enye.repeated(127)},
        {clef.repeated(70), 252, clef.repeated(63)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        CustomListNames.fill(QString());
        CustomListNames[3] = c.name;
        CustomListNames[4] = QStringLiteral("after");
        CustomLists[0][700] = true;
        CustomLists[100][710] = true;
        const QByteArray bytes = Encode(*captured());
        EXPECT_EQ(static_cast<unsigned char>(bytes[NamesOffset + 3]), c.storedBytes);

        auto back = decoded(bytes, DecodeStatus::Ok);
        EXPECT_EQ(back->CustomListNames[3], c.readBack);
        EXPECT_EQ(back->CustomListNames[4], QStringLiteral("after"));
        EXPECT_TRUE(back->CustomLists[0][700]);
        EXPECT_TRUE(back->CustomLists[100][710]);
    }
}

// Verbs 701..710 follow the main list block, list by list.
TEST_F(SettingsCodec, ListsAreListMajorWithTheWideBlockAppended)
{
    const auto ones = Encode(*captured()).count('\1');
    CustomLists[0][0] = true;
    CustomLists[1][700] = true;
    CustomLists[0][701] = true;
    CustomLists[2][710] = true;
    const QByteArray bytes = Encode(*captured());
    const int base = ListsOffsetWhenNamesEmpty;
    const int extra = base + MainListBlockSize;
    EXPECT_EQ(bytes[base + 0], 1);
    EXPECT_EQ(bytes[base + FileListWidth + 700], 1);
    EXPECT_EQ(bytes[extra + 0], 1);
    EXPECT_EQ(bytes[extra + 2 * ExtraListWidth + 9], 1);
    EXPECT_EQ(bytes.count('\1'), ones + 4);
}

TEST_F(SettingsCodec, FileWithoutTheWideBlockReadsFalseThere)
{
    CustomLists[5][10] = true;
    CustomLists[5][705] = true;
    QByteArray bytes = Encode(*captured());
    bytes.chop(ExtraListBlockSize);
    ASSERT_EQ(bytes.size(), EmptyNamesFileSize);

    auto back = decoded(bytes, DecodeStatus::Ok);
    EXPECT_TRUE(back->CustomLists[5][10]);
    EXPECT_FALSE(back->CustomLists[5][705]);
}

TEST_F(SettingsCodec, FullyPopulatedSettingsRoundTrip)
{
    Init(QRect(0, 0, 1920, 1080));
    FormHeight = 700;
    FormWidth = 1111;
    FormTop = -5;
    FormLeft = 1500;
    ShowOverview = false;
    NoShowVOS = false;
    MainFont = 22;
    TenseGroups = {true, false, true, true};
    Tenses.fill(true);
    Tenses[3] = false;
    Pronouns = {false, true, false, true, false, true};
    VerbTypes.fill(true);
    VerbTypes[0] = false;
    LinkVerbs.fill(true);
    LinkVerbs[9] = false;
    VerbTestIdx = 1;
    XWordIdx = 3;
    WordGameIdx = 2;
    AutoCheck = true;
    GridSizeIdx = 5;
    nFreeWords = 20;
    nSearchWords = 25;
    PrintIdx = 8;
    CustomListSelected = true;
    CustomListNo = 100;
    for (int i = 0; i < CustomListSlots; ++i) {
        CustomListNames[i] = QString::fromUtf8("Lista %1 de verbos según él").arg(i);
        for (int v = 0; v < CustomListWidth; ++v)
            CustomLists[i][v] = (v * 7 + i) % 3 == 0;
    }
    auto before = captured();
    auto back = decoded(Encode(*before), DecodeStatus::Ok);
    EXPECT_TRUE(*back == *before);

    // Applying and capturing again changes nothing.
    ResetToStartValues();
    Apply(*back);
    EXPECT_TRUE(*captured() == *before);
}

// Input cut short anywhere is damaged; what was read whole still comes out
// over the target's values, and a list comes out only when whole.
TEST_F(SettingsCodec, ShortInputGivesWhatWasReadWhole)
{
    CustomListNames[0] = QStringLiteral("Mis verbos");
    CustomLists[0][5] = true;
    PrintIdx = 3;
    const QByteArray full = Encode(*captured());
    const int namesEnd = FixedPartSize + 11 + 100;
    const int cuts[] = {0, 1, 2, 11, 60, 75, 76, 79, 80, 81, 85, namesEnd - 1, namesEnd,
                        namesEnd + 1, namesEnd + 700, namesEnd + 701, namesEnd + 35000,
                        namesEnd + MainListBlockSize - 1};
    for (int cut : cuts) {
        SCOPED_TRACE(cut);
        auto target = std::make_unique<SavedSettings>();
        target->PrintIdx = 7;
        target->CustomListNames[9] = QStringLiteral("gone");
        target->CustomLists[9][1] = true;
        DecodeReport report;
        EXPECT_EQ(Decode(full.left(cut), *target, &report), DecodeStatus::Damaged);
        EXPECT_EQ(target->PrintIdx, cut >= 76 ? 3 : 7);
        EXPECT_EQ(report.settingsWhole, cut >= FixedPartSize);
        EXPECT_EQ(report.namesWhole, cut >= namesEnd);
        const bool listWhole = cut >= namesEnd + 701;
        EXPECT_EQ(target->CustomListNames[0], listWhole ? QStringLiteral("Mis verbos") : QString());
        EXPECT_EQ(target->CustomLists[0][5], listWhole);
        EXPECT_EQ(report.listsKept, listWhole ? 1 : 0);
        EXPECT_EQ(report.listsLeftOut,
                  !listWhole && cut >= FixedPartSize + 11 ? QStringList{"Mis verbos"} : QStringList());
        EXPECT_TRUE(target->CustomListNames[9].isEmpty());
        EXPECT_FALSE(target->CustomLists[9][1]);
    }
    // A cut inside the block of verbs 701..710 keeps every list, with the
    // flags the block still holds.
    CustomLists[0][701] = true;
    CustomLists[100][710] = true;
    const QByteArray wide = Encode(*captured());
    auto back = decoded(wide.left(wide.size() - 500), DecodeStatus::Damaged);
    EXPECT_TRUE(back->CustomLists[0][701]);
    EXPECT_FALSE(back->CustomLists[100][710]);
    EXPECT_EQ(back->CustomListNames[0], QStringLiteral("Mis verbos"));
    EXPECT_EQ(back->PrintIdx, 3);
}

// Every value that indexes an array or a table is checked; one outside its
// bounds takes its default, the rest of the file still loads.
TEST_F(SettingsCodec, OutOfBoundsValuesTakeTheirDefaults)
{
    struct Case {
        const char* field;
        int offset;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"MainFont high", 10, bytesOf({0x00, 99})},
        {"MainFont zero", 10, bytesOf({0x00, 0x00})},
        {"VerbTestIdx", 61, bytesOf({0x00, 0x02})},
        {"XWordIdx", 63, bytesOf({0xFF, 0xFF})},
        {"WordGameIdx", 65, bytesOf({0x00, 0x04})},
        {"GridSizeIdx low", 68, bytesOf({0x00, 0x00})},
        {"GridSizeIdx high", 68, bytesOf({0x00, 0x06})},
        {"nFreeWords", 70, bytesOf({0x00, 21})},
        {"nSearchWords", 72, bytesOf({0x00, 9})},
        {"PrintIdx", 74, bytesOf({0x80, 0x00})},
        {"CustomListNo high", 78, bytesOf({0x00, 101})},
        {"CustomListNo low", 78, bytesOf({0xFF, 0xFE})},
        {"ShowOverview", 8, bytesOf({2})},
        {"Tenses(16)", 50, bytesOf({0xFF})},
        {"CustomListSelected", 77, bytesOf({7})},
    };
    SavedSettings defaults;
    // A file of all non-default but valid values.
    auto s = std::make_unique<SavedSettings>();
    s->MainFont = 20;
    s->VerbTestIdx = 1;
    s->XWordIdx = 2;
    s->WordGameIdx = 3;
    s->GridSizeIdx = 4;
    s->nFreeWords = 18;
    s->nSearchWords = 22;
    s->PrintIdx = 6;
    s->CustomListNo = 5;
    s->ShowOverview = false;
    s->Tenses[16] = false;
    s->CustomListSelected = true;
    s->CustomListNames[0] = QStringLiteral("x");
    const QByteArray good = Encode(*s);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QByteArray bad = good;
        bad.replace(c.offset, c.bytes.size(), c.bytes);
        auto back = decoded(bad, DecodeStatus::Repaired);
        // Only the damaged field differs from what was written.
        SavedSettings expected = *s;
        const QString f = QString::fromLatin1(c.field);
        if (f.startsWith(QLatin1String("MainFont"))) expected.MainFont = defaults.MainFont;
        if (f == QLatin1String("VerbTestIdx")) expected.VerbTestIdx = defaults.VerbTestIdx;
        if (f == QLatin1String("XWordIdx")) expected.XWordIdx = defaults.XWordIdx;
        if (f == QLatin1String("WordGameIdx")) expected.WordGameIdx = defaults.WordGameIdx;
        if (f.startsWith(QLatin1String("GridSizeIdx"))) expected.GridSizeIdx = 1;
        if (f == QLatin1String("nFreeWords")) expected.nFreeWords = 15;
        if (f == QLatin1String("nSearchWords")) expected.nSearchWords = 15;
        if (f == QLatin1String("PrintIdx")) expected.PrintIdx = 0;
        if (f.startsWith(QLatin1String("CustomListNo"))) expected.CustomListNo = -1;
        if (f == QLatin1String("ShowOverview")) expected.ShowOverview = true;
        if (f == QLatin1String("Tenses(16)")) expected.Tenses[16] = true;
        if (f == QLatin1String("CustomListSelected")) expected.CustomListSelected = false;
        EXPECT_TRUE(*back == expected);
    }
}

TEST_F(SettingsCodec, ReservedByteIsWrittenZeroAndIgnored)
{
    auto s = std::make_unique<SavedSettings>();
    QByteArray bytes = Encode(*s);
    EXPECT_EQ(bytes[76], '\0');
    bytes[76] = '\x5A';
    auto back = decoded(bytes, DecodeStatus::Ok);
    EXPECT_TRUE(*back == *s);
}

// A name that is not UTF-8, or holds a control character or the
// replacement character, is no list name. Where the names can still be
// walked (every length byte leads to the next, and the verbs fill the rest
// exactly), the list with that name is left out alone, shown as well as it
// can be; every other list loads. Any other name loads as it is, however
// long.
TEST_F(SettingsCodec, AListWhoseNameIsNoNameIsLeftOutAlone)
{
    const QString bad = QString(QChar::ReplacementCharacter);
    struct Case {
        const char* what;
        QByteArray name;
        QString shown; // "" for a name that loads
    };
    const Case cases[] = {
        {"lead byte before a letter", QByteArray("ab\xC3"
                                                 "cd"),
         "ab" + bad + "cd"},
        {"lone continuation byte", QByteArray("\x80"), bad},
        {"sequence cut at the end", QByteArray("ab\xC3"), "ab" + bad},
        {"overlong NUL", QByteArray("a\xC0\x80", 3), "a" + bad + bad},
        {"surrogate", QByteArray("\xED\xA0\x80"), bad + bad + bad},
        {"NUL", QByteArray("a\0b", 3), "a" + bad + "b"},
        {"tab", QByteArray("a\tb"), "a" + bad + "b"},
        {"carriage return", QByteArray("a\rb"), "a" + bad + "b"},
        {"DEL", QByteArray("a\x7F"), "a" + bad},
        {"C1 control", QByteArray("a\xC2\x85"), "a" + bad},
        {"replacement character", QByteArray("a\xEF\xBF\xBD"), "a" + bad},
        {"one byte 0xFF", QByteArray("B\xFF"
                                     "ena"),
         "B" + bad + "ena"},
        {"run of one letter", QByteArray(82, 'R'), ""},
        {"accents and \xC3\xB1", QByteArray("Ni\xC3\xB1"
                                            "os y acci\xC3\xB3n"),
         ""},
        {"four-byte character", QByteArray("a\xF0\x9F\x98\x80"), ""},
        {"spaces only", QByteArray("   "), ""},
    };
    auto s = std::make_unique<SavedSettings>();
    s->CustomListNames[0] = QStringLiteral("Buena");
    s->CustomListNames[1] = QStringLiteral("x");
    s->CustomListNames[2] = QStringLiteral("Otra");
    s->CustomLists[0][7] = true;
    s->CustomLists[1][8] = true;
    s->CustomLists[2][9] = s->CustomLists[2][705] = true;
    s->PrintIdx = 5;
    const QByteArray good = Encode(*s);
    const int slot1 = NamesOffset + 6; // the length byte of slot 1's name
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        bytes.replace(slot1, 2, char(c.name.size()) + c.name);
        ASSERT_TRUE(NamesWalk(bytes));
        auto back = std::make_unique<SavedSettings>();
        DecodeReport report;
        const DecodeStatus status = Decode(bytes, *back, &report);
        EXPECT_EQ(back->PrintIdx, 5) << "the settings before the names still load";
        EXPECT_TRUE(report.settingsWhole);
        EXPECT_TRUE(report.namesWhole);
        EXPECT_EQ(back->CustomListNames[0], QStringLiteral("Buena"));
        EXPECT_EQ(back->CustomListNames[2], QStringLiteral("Otra"));
        EXPECT_TRUE(back->CustomLists[0][7]);
        EXPECT_TRUE(back->CustomLists[2][9]);
        EXPECT_TRUE(back->CustomLists[2][705]) << "the wide block is still in its place";
        if (c.shown.isEmpty()) {
            EXPECT_EQ(status, DecodeStatus::Ok);
            EXPECT_EQ(back->CustomListNames[1], QString::fromUtf8(c.name));
            EXPECT_TRUE(back->CustomLists[1][8]);
            continue;
        }
        EXPECT_EQ(status, DecodeStatus::Damaged);
        EXPECT_EQ(report.listsKept, 2);
        EXPECT_EQ(report.listsLeftOut, QStringList{c.shown});
        EXPECT_TRUE(back->CustomListNames[1].isEmpty());
        EXPECT_FALSE(back->CustomLists[1][8]);
    }
}

// Where the names cannot be walked, a name that is no name ends the input
// there, as a cut would: the lengths that led to it cannot be trusted, and
// no list comes out (their verbs come after every name). The lists named
// before it could not be read whole.
TEST_F(SettingsCodec, WhereTheNamesCannotBeWalkedANameThatIsNoNameEndsTheInput)
{
    auto s = std::make_unique<SavedSettings>();
    const QStringList names{"uno", "dos", "tres", "cuatro", "cinco"};
    for (int k = 0; k < names.size(); ++k) {
        s->CustomListNames[std::size_t(k)] = names[k];
        s->CustomLists[std::size_t(k)][std::size_t(k)] = true;
    }
    const QByteArray good = Encode(*s);
    const int first = NamesOffset + 1; // the first byte of the first name
    const int third = NamesOffset + 4 + 4 + 1;
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
        bool walks;
        QStringList kept;
        QStringList leftOut;
    };
    const Case cases[] = {
        {"0xFF in the first name", [&](QByteArray& b) { b[first + 1] = '\xFF'; }, true, {"dos", "tres", "cuatro", "cinco"}, {"u\uFFFDo"}},
        {"and the last byte gone", [&](QByteArray& b) {
             b[first + 1] = '\xFF';
             b.chop(1);
         },
         false,
         {},
         {}},
        {"0xFF in the third name, a byte more at the end", [&](QByteArray& b) {
             b[third] = '\xFF';
             b.append('\0');
         },
         false,
         {},
         {"uno", "dos"}},
        {"a length byte one too long", [&](QByteArray& b) { b[NamesOffset] = 4; }, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        c.damage(bytes);
        EXPECT_EQ(NamesWalk(bytes), c.walks);
        auto back = std::make_unique<SavedSettings>();
        DecodeReport report;
        EXPECT_EQ(Decode(bytes, *back, &report), DecodeStatus::Damaged);
        QStringList kept;
        for (const QString& name : back->CustomListNames)
            if (!name.isEmpty()) kept << name;
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(report.listsKept, int(c.kept.size()));
        EXPECT_EQ(report.listsLeftOut, c.leftOut);
        EXPECT_EQ(report.namesWhole, c.walks);
    }
}

// A file whose settings are all 0 bytes (what a power cut can leave) holds
// no settings: they keep the values decoding started from, and the input is
// damaged. Lists in it, if any, are read as ever.
TEST_F(SettingsCodec, SettingsOfOnlyZerosAreNoSettings)
{
    auto withList = std::make_unique<SavedSettings>();
    withList->CustomListNames[0] = QStringLiteral("alpha");
    withList->CustomLists[0][3] = true;
    QByteArray zeroedSettings = Encode(*withList);
    zeroedSettings.replace(0, FixedPartSize, QByteArray(FixedPartSize, '\0'));
    // All 0xFF: what an erased block holds, a window of height and width -1.
    QByteArray erasedSettings = Encode(*withList);
    erasedSettings.replace(0, FixedPartSize, QByteArray(FixedPartSize, '\xFF'));
    struct Case {
        const char* what;
        QByteArray bytes;
        bool zero;
        bool noSettings;
        int lists;
    };
    const Case cases[] = {
        {"72 KB of zeros", QByteArray(72 * 1024, '\0'), true, true, 0},
        {"a whole file's length of zeros", QByteArray(FullEmptyNamesSize, '\0'), true, true, 0},
        {"the settings only", QByteArray(FixedPartSize, '\0'), true, true, 0},
        {"40 zeros", QByteArray(40, '\0'), true, true, 0},
        {"settings zeroed, a list after them", zeroedSettings, true, true, 1},
        {"settings all 0xFF, a list after them", erasedSettings, false, true, 1},
        {"the settings only, all 0xFF", QByteArray(FixedPartSize, '\xFF'), false, true, 0},
        {"empty", QByteArray(), false, false, 0},
    };
    auto start = std::make_unique<SavedSettings>();
    start->FormWidth = 1000;
    start->FormHeight = 678;
    start->MainFont = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto back = std::make_unique<SavedSettings>(*start);
        DecodeReport report;
        EXPECT_EQ(Decode(c.bytes, *back, &report), DecodeStatus::Damaged);
        EXPECT_EQ(report.settingsZero, c.zero);
        EXPECT_EQ(report.settingsInBounds, !c.noSettings);
        auto settingsOnly = std::make_unique<SavedSettings>(*back);
        settingsOnly->CustomListNames = start->CustomListNames;
        settingsOnly->CustomLists = start->CustomLists;
        EXPECT_TRUE(*settingsOnly == *start) << "no setting is taken from the zeros";
        EXPECT_EQ(report.listsKept, c.lists);
        EXPECT_EQ(back->CustomListNames[0], c.lists ? QStringLiteral("alpha") : QString());
    }
    // A window of size 0 alone is no damage: the choices are the learner's.
    auto s = std::make_unique<SavedSettings>();
    s->FormWidth = s->FormHeight = s->FormTop = s->FormLeft = 0;
    DecodeReport report;
    auto back = std::make_unique<SavedSettings>();
    EXPECT_EQ(Decode(Encode(*s), *back, &report), DecodeStatus::Ok);
    EXPECT_FALSE(report.settingsZero);
    // A height or width below 0 alone is out of bounds, and repaired.
    s->FormHeight = -1;
    s->FormWidth = -1;
    s->FormTop = -1;
    back = std::make_unique<SavedSettings>(*start);
    EXPECT_EQ(Decode(Encode(*s), *back, &report), DecodeStatus::Repaired);
    EXPECT_EQ(back->FormHeight, 678);
    EXPECT_EQ(back->FormWidth, 1000);
    EXPECT_EQ(back->FormTop, -1) << "a window may stand above the screen's top";
}

// A named list with a verb flag other than 0 or 1 is not a list this program
// wrote: it is left out and the input is damaged; the other lists load. In a
// free slot such a flag means nothing and is only repaired.
TEST_F(SettingsCodec, AListWithAFlagThatIsNoBooleanIsLeftOut)
{
    auto s = std::make_unique<SavedSettings>();
    s->CustomListNames[0] = QStringLiteral("alpha");
    s->CustomListNames[1] = QStringLiteral("beta");
    s->CustomLists[0][7] = true;
    s->CustomLists[1][8] = true;
    s->CustomLists[1][705] = true;
    const QByteArray good = Encode(*s);
    const int lists = NamesOffset + 6 + 5 + 99;
    const int wide = lists + MainListBlockSize;
    struct Case {
        const char* what;
        int offset;
        DecodeStatus status;
        QStringList kept;
    };
    const Case cases[] = {
        {"first list, first verb", lists, DecodeStatus::Damaged, {"beta"}},
        {"second list, last verb", lists + 2 * FileListWidth - 1, DecodeStatus::Damaged, {"alpha"}},
        {"second list, verb 705", wide + ExtraListWidth + 4, DecodeStatus::Damaged, {"alpha"}},
        {"a free slot", lists + 50 * FileListWidth, DecodeStatus::Repaired, {"alpha", "beta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        bytes[c.offset] = 'R';
        auto back = std::make_unique<SavedSettings>();
        DecodeReport report;
        EXPECT_EQ(Decode(bytes, *back, &report), c.status);
        QStringList kept;
        for (const QString& name : back->CustomListNames)
            if (!name.isEmpty()) kept << name;
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(report.listsKept, int(c.kept.size()));
        EXPECT_TRUE(report.namesWhole);
        if (c.status == DecodeStatus::Damaged) {
            EXPECT_EQ(report.listsLeftOut.size(), 1);
        }
    }
}

TEST_F(SettingsCodec, DecomposedNameIsReadAsNfc)
{
    auto s = std::make_unique<SavedSettings>();
    s->CustomListNames[0] = QString::fromUtf8("accio\xCC\x81n"); // o + combining acute
    auto back = decoded(Encode(*s), DecodeStatus::Ok);
    EXPECT_EQ(back->CustomListNames[0], QString::fromUtf8("acción"));
}

// The chosen list, by name, as every part of the settings code tells it:
// the chosen slot's list, trimmed; where that slot holds none (or none is
// chosen, or the number is out of range), no list is chosen, though the
// pages show the first list.
TEST_F(SettingsCodec, TheChosenListIsToldOneWay)
{
    struct Case {
        const char* what;
        int no;
        const char* chosen;
        const char* shown;
    };
    const Case cases[] = {
        {"the chosen slot's list, trimmed", 2, "beta", "beta"},
        {"none chosen", -1, "", "alpha"},
        {"a free slot chosen", 1, "", "alpha"},
        {"a slot past the last", CustomListSlots, "", "alpha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<SavedSettings>();
        s->CustomListNames[0] = QStringLiteral(" alpha ");
        s->CustomListNames[2] = QStringLiteral("beta  ");
        s->CustomListNo = c.no;
        EXPECT_EQ(ChosenListName(*s), QString::fromUtf8(c.chosen));
        EXPECT_EQ(ChosenListName(s->CustomListNames, c.no), QString::fromUtf8(c.chosen));
        EXPECT_EQ(ShownListName(*s), QString::fromUtf8(c.shown));
    }
    auto none = std::make_unique<SavedSettings>();
    EXPECT_TRUE(ShownListName(*none).isEmpty()) << "no list at all";
}

// Property blocks: exact bytes, decoding, round trips and malformed input.

#include "ui/layout/CommonSettings.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/MemberOf.h"
#include "ui/layout/PropertyBlock.h"

#include <QtTest>

#include <climits>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the literals may contain
// spaces.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

const ControlRow& Row(const char* name, int index)
{
    const ControlRow* r = FindRow(QString::fromLatin1(name), index);
    // A missing row stops the run with its name and index instead of dereferencing a null pointer.
    if (!r)
        qFatal("no row %s %d", name, index);
    return *r;
}

} // namespace

// A record is a property name, one space and the value, with no type written down. That is why
// DecodeBlock is given the Kind: it settles how the bytes after a name are read.
class CodecTest : public QObject {
    Q_OBJECT
private slots:
    void pagesBlockBytes();
    void pagesBlockDecodes();
    void captionRecordCountsBytes();
    void valueTypeFollowsKind();
    void windowBlock();
    void roundTripOfEveryType();
    void everyRowBlockRoundTrips();
    void rowDifferenceMustNameARecordOfItsKind();
    void malformedBlocks_data();
    void malformedBlocks();
};

void CodecTest::pagesBlockBytes()
{
    QString error;
    const QByteArray block = RowBlock(Row("Pages", kNoIndex), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(block.size(), 224);
    // Strings carry a four-byte count, high byte first, and nothing separates a value from the
    // next name: the 5 before "Pages" is the sole sign of where the name Index begins. Left, 13,
    // is written as 0000000D.
    const QByteArray head = Hex("4E616D6520"
                                "0000000550616765 73"
                                "496E64657820"
                                "80000000"
                                "4C65667420"
                                "0000000D");
    QCOMPARE(block.left(head.size()).toHex(' '), head.toHex(' '));
    const QByteArray tail = Hex("456E61626C656420"
                                "01"
                                "496E697469616C506172656E7420"
                                "00000000");
    QCOMPARE(block.right(tail.size()).toHex(' '), tail.toHex(' '));
}

void CodecTest::pagesBlockDecodes()
{
    const std::optional<PropertyList> recs = DecodeBlock(RowBlock(Row("Pages", kNoIndex)), Kind::PagePanel);
    QVERIFY(recs);
    const PropertyList expected = {
        {"Name", PropValue("Pages")},
        {"Index", PropValue(INT_MIN)},
        {"Left", PropValue(13)},
        {"Top", PropValue(56)},
        {"Width", PropValue(767)},
        {"Height", PropValue(509)},
        {"LockLeft", PropValue(false)},
        {"LockTop", PropValue(false)},
        {"LockRight", PropValue(false)},
        {"LockBottom", PropValue(false)},
        {"TabPanelIndex", PropValue(0)},
        {"TabIndex", PropValue(1)},
        {"PanelCount", PropValue(14)},
        {"Value", PropValue(0)},
        {"Visible", PropValue(true)},
        {"HelpTag", PropValue("")},
        {"AutoDeactivate", PropValue(true)},
        {"Enabled", PropValue(true)},
        {"InitialParent", PropValue("")},
    };
    // Checked before the loop, which indexes recs by the positions of the expected list. Order
    // counts as well as content.
    QCOMPARE(int(recs->size()), 19);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE((*recs)[i].name, expected[i].name);
        QVERIFY2((*recs)[i].value == expected[i].value, expected[i].name.constData());
    }
}

void CodecTest::captionRecordCountsBytes()
{
    // " tú": three characters, four bytes.
    const QByteArray block = RowBlock(Row("vt0cbPronoun", 1));
    // The count is in UTF-8 bytes: one for the space, one for "t" and two for "ú" (C3 BA) make 4.
    const QByteArray record = QByteArray("Caption ") + Hex("00000004") + Hex("2074C3BA");
    QVERIFY2(block.contains(record), block.toHex(' ').constData());
    const std::optional<PropertyList> recs = DecodeBlock(block, Kind::CheckBox);
    QVERIFY(recs);
    // Position 12 is the first after the twelve records from Name to TabIndex, which the page
    // panel's block begins with as well.
    QCOMPARE((*recs)[12].name, QByteArray("Caption"));
    QCOMPARE((*recs)[12].value.Str(), QString::fromUtf8(" tú"));
    QCOMPARE((*recs)[12].value.Str().size(), 3);
}

void CodecTest::valueTypeFollowsKind()
{
    // The same name has a different type by kind: a page number for the page panel, a yes or no
    // for the buttons. A push button has no Value.
    QCOMPARE(PropertyType(Kind::PagePanel, "Value"), std::optional<PropType>(PropType::Int32));
    for (Kind k : {Kind::CheckBox, Kind::RadioButton, Kind::BevelButton})
        QCOMPARE(PropertyType(k, "Value"), std::optional<PropType>(PropType::Boolean));
    QVERIFY(!PropertyType(Kind::PushButton, "Value"));
    // The one name whose letter case differs between kinds.
    QVERIFY(PropertyType(Kind::Listbox, "ScrollBarVertical"));
    QVERIFY(!PropertyType(Kind::Listbox, "ScrollbarVertical"));
    QVERIFY(PropertyType(Kind::EditField, "ScrollbarVertical"));
    // Value is 4 bytes in the page panel's block and 1 in a check box's.
    QVERIFY(RowBlock(Row("Pages", kNoIndex)).contains(QByteArray("Value ") + Hex("00000000") + "Visible"));
    // Including the next record's name in the search pins the width: with four bytes for Value,
    // DataSource could not follow the single 00.
    QVERIFY(RowBlock(Row("vt0cbTense", 0)).contains(QByteArray("Value ") + Hex("00") + "DataSource"));
}

void CodecTest::windowBlock()
{
    const std::optional<PropertyList> recs = DecodeBlock(EncodeBlock(WindowRecords()), Kind::Window);
    QVERIFY(recs);
    QCOMPARE(int(recs->size()), 22);
    for (const PropRecord& r : *recs) {
        // Control blocks begin with Name and Index; the window's block must have neither.
        QVERIFY(r.name != "Name" && r.name != "Index");
        if (r.name == "Title")
            QCOMPARE(r.value.Str(), QStringLiteral("Quorel Spanish"));
        if (r.name == "BackColor")
            QCOMPARE(r.value.ColorValue().value, quint32(0xF2F2F2));
    }
    // A colour takes three bytes and no padding, where an integer takes four.
    QVERIFY(EncodeBlock(WindowRecords()).contains(QByteArray("BackColor ") + Hex("F2F2F2")));
}

void CodecTest::roundTripOfEveryType()
{
    // Covers both ends of the integer range, a negative number, both booleans, colours, text
    // beyond ASCII and an empty string. The block holds just some of an edit field's properties,
    // so decoding must not insist on a complete set.
    const PropertyList recs = {
        {"Name", PropValue("vtEdit")},
        {"Index", PropValue(INT_MIN)},
        {"Left", PropValue(-1)},
        {"Top", PropValue(INT_MAX)},
        {"Border", PropValue(true)},
        {"ReadOnly", PropValue(false)},
        {"BackColor", PropValue(Rgb{0xD1FDFE})},
        {"TextColor", PropValue(Rgb{0x000000})},
        {"Text", PropValue(QString::fromUtf8("ñandú ü ¨"))},
        {"Mask", PropValue("")},
        {"LimitText", PropValue(25)},
    };
    const QByteArray block = EncodeBlock(recs);
    const std::optional<PropertyList> back = DecodeBlock(block, Kind::EditField);
    QVERIFY(back);
    QVERIFY(*back == recs);
    // Negative numbers are written in two's complement, -1 as four FF bytes.
    QVERIFY(block.contains(QByteArray("Left ") + Hex("FFFFFFFF")));
    QVERIFY(block.contains(QByteArray("Mask ") + Hex("00000000")));
}

void CodecTest::everyRowBlockRoundTrips()
{
    for (const ControlRow* row : AllRows()) {
        QString error;
        const PropertyList recs = RowRecords(*row, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Decoded with the row's own kind, as the value types depend on it.
        const std::optional<PropertyList> back = DecodeBlock(EncodeBlock(recs), row->member.kind, &error);
        QVERIFY2(back, qPrintable(error));
        QVERIFY(*back == recs);
        QCOMPARE((*back)[0].name, QByteArray("Name"));
        // Holds for controls outside an array too: their index is kNoIndex, written out like any
        // other number.
        QCOMPARE((*back)[1].value.Int(), row->index);
    }
}

void CodecTest::rowDifferenceMustNameARecordOfItsKind()
{
    // Rows for a push button.
    constexpr ControlMember button = Member<&WndMain::vt0bnStart>;
    // A row made by hand whose difference names Value, which push buttons lack. The error has to
    // name the property.
    const ControlRow unknown{button, kNoIndex, {0, 0}, 1, 2, 3, 4, 1, 0, "x", {{"Value", true}}, {}};
    QString error;
    RowRecords(unknown, &error);
    QVERIFY(error.contains(QStringLiteral("Value")));
    // Default does belong to push buttons but is a Boolean. Written as 1 instead of true the value
    // becomes an integer and is refused, not converted.
    const ControlRow wrongType{button, kNoIndex, {0, 0}, 1, 2, 3, 4, 1, 0, "x", {{"Default", 1}}, {}};
    error.clear();
    RowRecords(wrongType, &error);
    QVERIFY(error.contains(QStringLiteral("wrong type")));
    const ControlRow fine{button, kNoIndex, {0, 0}, 1, 2, 3, 4, 1, 0, "x", {{"Default", true}}, {}};
    // Emptied before each call, so that the message of the call before cannot decide the next
    // check.
    error.clear();
    const PropertyList recs = RowRecords(fine, &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(int(recs.size()), 12 + 13);
}

void CodecTest::malformedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("kind");
    // The kind travels through the test table as an int, and malformedBlocks turns it back into a
    // Kind.
    const int cb = int(Kind::CheckBox);
    QTest::newRow("no space after the name") << QByteArray("Visible") << cb;
    QTest::newRow("name the kind lacks") << (QByteArray("PanelCount ") + Hex("0000000E")) << cb;
    QTest::newRow("name starting with a digit") << (QByteArray("1Visible ") + Hex("01")) << cb;
    QTest::newRow("empty name") << (QByteArray(" ") + Hex("01")) << cb;
    QTest::newRow("Int32 cut short") << (QByteArray("Left ") + Hex("000000")) << cb;
    QTest::newRow("Boolean missing") << QByteArray("Visible ") << cb;
    // A Boolean byte has to be 0 or 1; other values are malformed, not taken as true.
    QTest::newRow("Boolean byte 2") << (QByteArray("Visible ") + Hex("02")) << cb;
    QTest::newRow("String count past the end") << (QByteArray("Caption ") + Hex("00000005") + "abc") << cb;
    // Read as signed this count is -1, and as unsigned it is far beyond the three bytes that
    // follow. Added to a 32-bit position it could wrap round, so the bound check has to withstand
    // both.
    QTest::newRow("String count huge") << (QByteArray("Caption ") + Hex("FFFFFFFF") + "abc") << cb;
    // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. The count of 2 is right, so
    // the text itself is what fails.
    QTest::newRow("String not UTF-8") << (QByteArray("Caption ") + Hex("00000002") + Hex("C328")) << cb;
    // Uses the edit field, which has a BackColor, so that the missing third byte is the cause of
    // the failure and not the name.
    QTest::newRow("Color cut short") << (QByteArray("BackColor ") + Hex("F2F2")) << int(Kind::EditField);
    // One bad record rejects the whole block, even after a good one.
    QTest::newRow("good record then junk") << (QByteArray("Visible ") + Hex("01") + "Ena") << cb;
}

void CodecTest::malformedBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(int, kind);
    QString error;
    // A failure must show in both ways: no list is returned, and error holds a message.
    QVERIFY(!DecodeBlock(block, Kind(kind), &error));
    QVERIFY(!error.isEmpty());
}

// Runs without an application object, as the tests work on tables and byte arrays and create no
// window.
QTEST_APPLESS_MAIN(CodecTest)
#include "codec_test.moc"

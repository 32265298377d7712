// The typing rules of the text boxes: the accent rewrite, the key filter and
// the go-to-verb box's type-ahead, as plain functions; and the keys a text
// box control hands its handler.

#include "KeyModel.h"
#include "ui/layout/Controls.h"
#include "ui/shell/KeyFilter.h"
#include "ui/shell/TextRewrite.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

using namespace TextRewrite;

class TextRulesTest : public QObject {
    Q_OBJECT
private slots:
    void keySequences_data();
    void keySequences();
    void pastedText_data();
    void pastedText();
    void programWritesKeepLeadingSpace();
    void learnerChangesOnlyTheirPart();
    void keyFilter_data();
    void keyFilter();
    void keyStrings_data();
    void keyStrings();
    void heldReturnActsOnce();
    void typeAhead_data();
    void typeAhead();
    void typeAheadEmptyList();
};

void TextRulesTest::keySequences_data()
{
    AddKeyCaseRows();
}

void TextRulesTest::keySequences()
{
    QFETCH(QString, initial);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, box);
    ModelBox model(box);
    model.write(initial);
    for (QChar k : keys) model.key(QString(k));
    QCOMPARE(model.text, text);
    QCOMPARE(model.caret, caret);
}

void TextRulesTest::pastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("caret"); // after the paste
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("newCaret");
    QTest::newRow("accent sequence") << "ma'nana" << 7 << QString::fromUtf8("mañana") << 6;
    QTest::newRow("two leading spaces") << "  hablo" << 7 << "hablo" << 5;
    QTest::newRow("inner double spaces") << "yo   hablo" << 10 << "yo hablo" << 8;
    QTest::newRow("digits dropped, capitals folded") << "Yo 2 HABLÓ" << 10 << QString::fromUtf8("yo habló") << 8;
    // Composed input in decomposed form arrives as the precomposed letter.
    QTest::newRow("decomposed") << QString::fromUtf8("come\u0301") << 5 << QString::fromUtf8("comé") << 4;
    QTest::newRow("tab and newline") << "ir\ta\nb" << 6 << "irab" << 4;
    // Only the capitals of the letters the boxes take are folded: a capital
    // of another letter is dropped, never made into one of them.
    QTest::newRow("dotted capital I dropped") << QString::fromUtf8("\u0130r") << 2 << "r" << 1;
    QTest::newRow("other capitals dropped") << QString::fromUtf8("ÀΩÇa") << 4 << "a" << 1;
}

void TextRulesTest::pastedText()
{
    QFETCH(QString, pasted);
    QFETCH(int, caret);
    QFETCH(QString, text);
    QFETCH(int, newCaret);
    const Edit e = Rewrite(pasted, caret, true);
    QCOMPARE(e.text, text);
    QCOMPARE(e.caret, newCaret);
    QCOMPARE(e.changed, true);
}

void TextRulesTest::programWritesKeepLeadingSpace()
{
    // The test page writes " comer" so that the first verb goes in front.
    Edit e = Rewrite(QStringLiteral(" comer"), 0, false);
    QCOMPARE(e.text, QStringLiteral(" comer"));
    QCOMPARE(e.changed, false);
    // The accent rule still applies to what the program writes.
    e = Rewrite(QStringLiteral("ma'nana"), 7, false);
    QCOMPARE(e.text, QString::fromUtf8("mañana"));
    // A single pass removes one leading space only; the chain removes them all.
    e = RewriteOnce(QStringLiteral("  x"), 3, true);
    QCOMPARE(e.text, QStringLiteral(" x"));
    QCOMPARE(Rewrite(QStringLiteral("  x"), 3, true).text, QStringLiteral("x"));
    // Nothing to do: the text and caret come back unchanged.
    e = Rewrite(QStringLiteral("hablo"), 2, true);
    QCOMPARE(e.changed, false);
    QCOMPARE(e.caret, 2);
}

void TextRulesTest::learnerChangesOnlyTheirPart()
{
    // A name the program wrote keeps its capitals and digits around what the
    // learner puts in; what the learner puts in is filtered.
    const QString name = QStringLiteral("Mi Lista 2");
    Edit e = Rewrite(QStringLiteral("Mi Lista 2s"), 11, true, name);
    QCOMPARE(e.text, QStringLiteral("Mi Lista 2s"));
    QCOMPARE(e.changed, false);
    e = Rewrite(QStringLiteral("Mi9? Lista 2"), 4, true, name); // pasted "9?" after "Mi"
    QCOMPARE(e.text, name);
    QCOMPARE(e.caret, 2);
    e = Rewrite(QStringLiteral("Mi ma'nanaLista 2"), 10, true, name);
    QCOMPARE(e.text, QString::fromUtf8("Mi mañanaLista 2"));
    QCOMPARE(e.caret, 9);
    // Deleting keeps everything else as it was.
    e = Rewrite(QStringLiteral("Mi Lita 2"), 5, true, name);
    QCOMPARE(e.text, QStringLiteral("Mi Lita 2"));
    QCOMPARE(e.changed, false);
    // The same letter typed twice: the new part is found all the same.
    e = Rewrite(QStringLiteral("Lisssta"), 4, true, QStringLiteral("Lissta"));
    QCOMPARE(e.text, QStringLiteral("Lisssta"));
    QCOMPARE(e.caret, 4);
}

void TextRulesTest::keyFilter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("passes");
    for (const char* k : {"'", "\"", "a", "m", "z", " ", "\b", "\t", "\r", "\x7f", "\x1c", "\x1d"})
        QTest::addRow("passes %d", int(uchar(k[0]))) << QString::fromLatin1(k) << true;
    for (char16_t u : {u'á', u'é', u'í', u'ó', u'ú', u'ñ', u'ü', u'\u00b4', u'\u02dc', u'\u00a8'})
        QTest::addRow("passes U+%04X", unsigned(u)) << QString(QChar(u)) << true;
    for (const char* k : {"A", "Z", "0", "9", "?", ".", "-", "\x1e", "\x1f", "\x1b", "{", "`"})
        QTest::addRow("dropped %d", int(uchar(k[0]))) << QString::fromLatin1(k) << false;
    QTest::newRow("capital accented") << QString::fromUtf8("Á") << false;
    QTest::newRow("no key") << QString() << false;
}

void TextRulesTest::keyFilter()
{
    QFETCH(QString, key);
    QFETCH(bool, passes);
    QCOMPARE(KeyFilter::Passes(key), passes);
}

void TextRulesTest::keyStrings_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("handed");
    namespace Code = KeyFilter::Code;
    using KeyFilter::KeyOf;
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    // clang-format off
    QTest::newRow("Return")          << int(Qt::Key_Return) << none << "\r" << KeyFilter::Return;
    QTest::newRow("keypad Enter")    << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << KeyFilter::Return;
    QTest::newRow("up")              << int(Qt::Key_Up) << none << "" << KeyFilter::UpArrow;
    QTest::newRow("down")            << int(Qt::Key_Down) << none << "" << KeyFilter::DownArrow;
    QTest::newRow("left")            << int(Qt::Key_Left) << none << "" << KeyOf(Code::Left);
    QTest::newRow("right")           << int(Qt::Key_Right) << none << "" << KeyOf(Code::Right);
    QTest::newRow("backspace")       << int(Qt::Key_Backspace) << none << "\b" << KeyOf(Code::Backspace);
    QTest::newRow("delete")          << int(Qt::Key_Delete) << none << "" << KeyOf(Code::Delete);
    QTest::newRow("tab")             << int(Qt::Key_Tab) << none << "\t" << KeyOf(Code::Tab);
    QTest::newRow("shift tab")       << int(Qt::Key_Backtab) << shift << "" << KeyOf(Code::Tab);
    QTest::newRow("escape")          << int(Qt::Key_Escape) << none << "\x1b" << KeyOf(Code::Escape);
    QTest::newRow("home")            << int(Qt::Key_Home) << none << "" << KeyOf(Code::Home);
    QTest::newRow("end")             << int(Qt::Key_End) << none << "" << KeyOf(Code::End);
    QTest::newRow("page up")         << int(Qt::Key_PageUp) << none << "" << KeyOf(Code::PageUp);
    QTest::newRow("page down")       << int(Qt::Key_PageDown) << none << "" << KeyOf(Code::PageDown);
    // Ctrl+I would otherwise arrive as a Tab character.
    QTest::newRow("ctrl i")          << int(Qt::Key_I) << ctrl << "\t" << "i";
    QTest::newRow("ctrl x")          << int(Qt::Key_X) << ctrl << QString(QChar(24)) << "x";
    // Shift or Caps Lock: capitals reach the filter as small letters.
    QTest::newRow("capital")         << int(Qt::Key_A) << shift << "A" << "a";
    QTest::newRow("capital n tilde") << int(Qt::Key_N) << none << QString::fromUtf8("Ñ") << QString::fromUtf8("ñ");
    QTest::newRow("capital u diaeresis") << int(Qt::Key_U) << none << QString::fromUtf8("Ü") << QString::fromUtf8("ü");
    QTest::newRow("capital o acute") << int(Qt::Key_O) << shift << QString::fromUtf8("Ó") << QString::fromUtf8("ó");
    // A capital of a letter the boxes do not take stays as it is.
    QTest::newRow("capital omega")   << int(Qt::Key_unknown) << shift << QString::fromUtf8("Ω") << QString::fromUtf8("Ω");
    QTest::newRow("dotted capital I") << int(Qt::Key_unknown) << shift << QString::fromUtf8("\u0130") << QString::fromUtf8("\u0130");
    QTest::newRow("capital a grave") << int(Qt::Key_unknown) << shift << QString::fromUtf8("À") << QString::fromUtf8("À");
    // A letter and its accent mark sent apart are the one accented letter.
    QTest::newRow("a and its accent") << int(Qt::Key_A) << none << QString::fromUtf8("a\u0301") << QString::fromUtf8("á");
    QTest::newRow("N and its tilde") << int(Qt::Key_N) << shift << QString::fromUtf8("N\u0303") << QString::fromUtf8("ñ");
    QTest::newRow("two characters")  << int(Qt::Key_A) << none << "ab" << "a";
    QTest::newRow("beyond 16 bits")  << int(Qt::Key_unknown) << none << QString::fromUcs4(U"\U0001D49Cx") << QString::fromUcs4(U"\U0001D49C");
    QTest::newRow("shift alone")     << int(Qt::Key_Shift) << shift << "" << "";
    QTest::newRow("F1")              << int(Qt::Key_F1) << none << "" << "";
    // clang-format on
}

// The mapping itself, and the same key sent as an event to a text box
// control: what its KeyDown handler is handed.
void TextRulesTest::keyStrings()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, handed);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QCOMPARE(KeyFilter::KeyString(key, mods, text), handed);

    EditField box;
    QStringList received;
    box.Hooks.keyDown = [&received](const QString& k) {
        received << k;
        return true;
    };
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&box, &press);
    QCOMPARE(received, handed.isEmpty() ? QStringList() : QStringList{handed});
}

// Return held down reaches the handlers once, Enter on the keypad too;
// other keys repeat as the keyboard sends them. Each box tells its own
// Return's repeats.
void TextRulesTest::heldReturnActsOnce()
{
    EditField box;
    QStringList received;
    box.Hooks.keyDown = [&received](const QString& k) {
        received << k;
        return true;
    };
    auto send = [&box](int key, const QString& text, bool repeat) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(&box, &press);
    };
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        for (const bool repeat : {false, true, true}) send(key, QStringLiteral("\r"), repeat);
    QCOMPARE(received, (QStringList{KeyFilter::Return, KeyFilter::Return}));
    received.clear();
    // The keyboard's repeat as the toolkit may hand it on: a release and a
    // press at one time, unmarked. A press at a later time is a new one.
    auto at = [&box](QEvent::Type type, quint64 time) {
        QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        e.setTimestamp(time);
        QApplication::sendEvent(&box, &e);
    };
    at(QEvent::KeyPress, 1000);
    for (const quint64 time : {1500, 1540, 1580}) {
        at(QEvent::KeyRelease, time);
        at(QEvent::KeyPress, time);
    }
    at(QEvent::KeyRelease, 1600);
    at(QEvent::KeyPress, 1750);
    QCOMPARE(received, (QStringList{KeyFilter::Return, KeyFilter::Return}));
    received.clear();
    for (const bool repeat : {false, true, true}) send(Qt::Key_A, QStringLiteral("a"), repeat);
    send(Qt::Key_Backspace, QStringLiteral("\b"), true);
    QCOMPARE(received, (QStringList{"a", "a", "a", KeyFilter::KeyOf(KeyFilter::Code::Backspace)}));
    received.clear();

    // A release is the box's own that saw it: a press at that time in
    // another box is a new one there.
    EditField other;
    other.Hooks.keyDown = box.Hooks.keyDown;
    at(QEvent::KeyRelease, 2000);
    QKeyEvent elsewhere(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    elsewhere.setTimestamp(2000);
    QApplication::sendEvent(&other, &elsewhere);
    at(QEvent::KeyPress, 2000);
    QCOMPARE(received, QStringList{KeyFilter::Return});
}

void TextRulesTest::typeAhead_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    const QStringList six = {"bailar", "buscar", "comer", "decidir", "decir", "dormir"};
    // clang-format off
    QTest::newRow("prefix") << six << "de" << "de" << 3;
    QTest::newRow("space ignored") << six << "d e" << "de" << 3;
    QTest::newRow("capitals") << six << "DE" << "de" << 3;
    QTest::newRow("accent typed, none in the name") << six << QString::fromUtf8("dé") << QString::fromUtf8("dé") << 3;
    QTest::newRow("empty") << six << "" << "" << 0;
    QTest::newRow("only punctuation") << six << "'1" << "" << 0;
    // A key no name begins with finds nothing: never a row that merely
    // sorts near it.
    QTest::newRow("typo") << six << "dex" << "dex" << -1;
    QTest::newRow("before every row") << six << "aa" << "aa" << -1;
    QTest::newRow("after every row") << six << "zz" << "zz" << -1;
    // Rows in the order of use, not alphabetical; reflexive names with "se".
    const QStringList used = {"habitar", "lamentar", "lavar", "lavarse", "levantar", "levantarse",
                              "ir", "irse", "acontecer", "acostumbrarse"};
    QTest::newRow("lavarse") << used << "lavarse" << "lavarse" << 3;
    QTest::newRow("levantarse") << used << "levantarse" << "levantarse" << 5;
    QTest::newRow("irse") << used << "irse" << "irse" << 7;
    QTest::newRow("ir") << used << "ir" << "ir" << 6;
    QTest::newRow("acostumbrarse") << used << "acostumbrarse" << "acostumbrarse" << 9;
    QTest::newRow("without its se") << used << "acostumbrar" << "acostumbrar" << 9;
    QTest::newRow("past the se") << used << "lavarsex" << "lavarsex" << -1;
    QTest::newRow("hablx") << used << "hablx" << "hablx" << -1;
    // Accents: the name as written first, then with the accents set aside.
    const QStringList enye = {"anunciar", QString::fromUtf8("añadir"), "apagar"};
    QTest::newRow("enye") << enye << QString::fromUtf8("añ") << QString::fromUtf8("añ") << 1;
    QTest::newRow("n") << enye << "an" << "an" << 0;
    QTest::newRow("enye typed as n") << enye << "anad" << "anad" << 1;
    const QStringList reir = {QString::fromUtf8("reír"), QString::fromUtf8("reírse")};
    QTest::newRow("reirse") << reir << "reirse" << "reirse" << 1;
    QTest::newRow("reír") << reir << QString::fromUtf8("reír") << QString::fromUtf8("reír") << 0;
    // The whole name before a longer one that comes first in the list.
    const QStringList both = {"divertirse", "divertir", QString::fromUtf8("reírse"), QString::fromUtf8("reír")};
    QTest::newRow("whole name") << both << "divertir" << "divertir" << 1;
    QTest::newRow("beginning") << both << "diver" << "diver" << 0;
    QTest::newRow("into the se") << both << "divertirs" << "divertirs" << 0;
    QTest::newRow("whole name without accent") << both << "reir" << "reir" << 3;
    QTest::newRow("beginning without accent") << both << "rei" << "rei" << 2;
    QTest::newRow("diaeresis") << QStringList{"averiguar"} << QString::fromUtf8("averigü") << QString::fromUtf8("averigü") << 0;
    // clang-format on
}

void TextRulesTest::typeAhead()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(int, row);
    QCOMPARE(TypeAheadKey(typed), key);
    QCOMPARE(TypeAheadRow(key, int(rows.size()), [&](int r) { return rows.at(r); }), row);
}

void TextRulesTest::typeAheadEmptyList()
{
    QCOMPARE(TypeAheadRow(QStringLiteral("de"), 0, [](int) { return QString(); }), -1);
    QCOMPARE(TypeAheadRow(QString(), 0, [](int) { return QString(); }), 0);
}

QTEST_MAIN(TextRulesTest)
#include "textrules_test.moc"

// The window's text boxes driven by real keys: the accent rewrite, the key
// filter, pasting, the go-to-verb box, and Return checking test answers.

#include "KeyModel.h"
#include "ShellFixture.h"

#include "generate/VerbTestData.h"
#include "ui/pages/verbtests/OneAtATime.h"

#include <QClipboard>

namespace {
void Switch(WndMain* w, int screen)
{
    w->ThisScreen = screen;
    w->Pages->SetValue(w->iPage[screen]);
}

int VerbIndex(const QString& infinitive)
{
    for (int v = 0; v < VerbList::nVerbs; ++v)
        if (VerbList::Infinitive[v] == infinitive) return v;
    return -1;
}

// Types one key of the key-sequence table into a widget.
void TypeKey(QWidget* box, QChar k)
{
    switch (k.unicode()) {
    case 8: QTest::keyClick(box, Qt::Key_Backspace); return;
    case 9: QTest::keyClick(box, Qt::Key_Tab); return;
    case 28: QTest::keyClick(box, Qt::Key_Left); return;
    case 29: QTest::keyClick(box, Qt::Key_Right); return;
    case 30: QTest::keyClick(box, Qt::Key_Up); return;
    case 31: QTest::keyClick(box, Qt::Key_Down); return;
    case 127: QTest::keyClick(box, Qt::Key_Delete); return;
    default: break;
    }
    const QString text(k);
    const int key = (k >= QLatin1Char('a') && k <= QLatin1Char('z')) ? Qt::Key_A + (k.unicode() - 'a')
        : (k >= QLatin1Char('A') && k <= QLatin1Char('Z'))           ? Qt::Key_A + (k.unicode() - 'A')
                                                                     : Qt::Key_unknown;
    const Qt::KeyboardModifiers mods = k.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

void ResetItems()
{
    for (int i = 0; i < int(VerbTestData::Score.size()); ++i) {
        VerbTestData::Score[i] = -1;
        VerbTestData::Score2[i] = -1;
        VerbTestData::TotalScore[i] = 0;
        VerbTestData::AnsShow[0][i] = false;
    }
}
} // namespace

class TextBoxesTest : public QObject {
    Q_OBJECT
    ShellFixture f;
    WndMain* w = nullptr;
private slots:
    void init()
    {
        f.setUp();
        f.writeSettings(false, 100, 80, 900, 628);
        w = ShellFixture::Start();
        QVERIFY(w);
    }
    void cleanup() { f.tearDown(); }

    void keySequences_data();
    void keySequences();
    void pasteGoesThroughTheRules();
    void droppedKeysLeaveEverything();
    void keyEventsReachTheHandler_data();
    void keyEventsReachTheHandler();
    void clickAndKeysRecordTheBox();
    void helpTagFollowsTheAnswer();
    void goToVerbTypeAhead();
    void goToVerbArrowsAndClear();
    void listNameEnablesSave();
    void gridReturnHintsThenScores();
    void gridCtrlIReveals();
    void gridLinkedVerbsNeverHint();
    void oneAtATimeCheck();
    void oneAtATimeLinkedPartCredit();
    void linkedFirstVerbTypedBeforeTheInfinitive_data();
    void linkedFirstVerbTypedBeforeTheInfinitive();
};

void TextBoxesTest::keySequences_data()
{
    AddKeyCaseRows();
}

void TextBoxesTest::keySequences()
{
    QFETCH(QString, initial);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, box);
    // The verb search box and the list name add nothing of their own; the
    // one-at-a-time answer box repaints its mark.
    const int screen = box == TextBox::Answer ? Screen::VerbTestOne
        : box == TextBox::ListName            ? Screen::ListEditor
                                              : Screen::VerbSearch;
    Switch(w, screen);
    EditField* field = w->vtEdit(box);
    field->SetText(initial);
    field->setCursorPosition(0);
    field->setFocus();
    for (QChar k : keys) TypeKey(field, k);
    QCOMPARE(field->Text(), text);
    QCOMPARE(field->cursorPosition(), caret);
}

void TextBoxesTest::pasteGoesThroughTheRules()
{
    Switch(w, Screen::ListEditor);
    EditField* box = w->vtEdit(23);
    box->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("  Espa'nol 2"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The name keeps its capitals; digits go.
    QCOMPARE(box->Text(), QString::fromUtf8("Español "));
    // An answer box folds them.
    Switch(w, Screen::VerbTestOne);
    EditField* answer = w->vtEdit(TextBox::Answer);
    answer->SetText(QString());
    answer->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ma'NANA"));
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(answer->Text(), QString::fromUtf8("mañana"));
    // What the program writes keeps its leading space, and the learner then
    // types in front of it.
    Switch(w, Screen::VerbSearch);
    EditField* search = w->vtEdit(21);
    search->SetText(QStringLiteral(" comer"));
    QCOMPARE(search->Text(), QStringLiteral(" comer"));
    search->setCursorPosition(0);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("quiero"));
    QCOMPARE(search->Text(), QStringLiteral("quiero comer"));
    // Code writes run the accent rule too.
    search->SetText(QStringLiteral("ma'nana"));
    QCOMPARE(search->Text(), QString::fromUtf8("mañana"));
}

void TextBoxesTest::droppedKeysLeaveEverything()
{
    Switch(w, Screen::VerbSearch);
    EditField* box = w->vtEdit(21);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab"));
    w->SelectedVTRow = 5;
    QTest::keyClick(box, '7');
    QTest::keyClick(box, '?');
    QCOMPARE(box->Text(), QStringLiteral("ab"));
    QCOMPARE(w->SelectedVTRow, 5);
    // Return in the search box is taken and does nothing more.
    QCOMPARE(w->vtEdit_KeyDown(21, QStringLiteral("\r")), true);
    QCOMPARE(w->ThisScreen, Screen::VerbSearch);
    QCOMPARE(w->SelectedVTRow, 21);
    // Tab passes: the box does not take it, the focus moves on.
    QCOMPARE(w->vtEdit_KeyDown(21, QStringLiteral("\t")), false);
}

void TextBoxesTest::keyEventsReachTheHandler_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("handed"); // what the window's key handler is handed
    QTest::addColumn<QString>("after");  // the box's text afterwards
    const int none = Qt::NoModifier;
    const QString ret = KeyFilter::Return;
    // clang-format off
    QTest::newRow("Return")           << int(Qt::Key_Return) << none << "\r" << ret << "ab";
    QTest::newRow("keypad Enter")     << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << ret << "ab";
    // The search box keeps a capital; the handler is handed its small letter.
    QTest::newRow("capital")          << int(Qt::Key_C) << int(Qt::ShiftModifier) << "C" << "c" << "abC";
    QTest::newRow("a and its accent") << int(Qt::Key_A) << none << QString::fromUtf8("a\u0301") << QString::fromUtf8("á") << QString::fromUtf8("abá");
    QTest::newRow("home is dropped")  << int(Qt::Key_Home) << none << "" << KeyFilter::KeyOf(KeyFilter::Code::Home) << "ab";
    QTest::newRow("escape is dropped") << int(Qt::Key_Escape) << none << "\x1b" << KeyFilter::KeyOf(KeyFilter::Code::Escape) << "ab";
    QTest::newRow("a digit is dropped") << int(Qt::Key_7) << none << "7" << "7" << "ab";
    // clang-format on
}

// A key event sent to a real text box of the window: the one string its
// handler is handed, and what the box then holds.
void TextBoxesTest::keyEventsReachTheHandler()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, handed);
    QFETCH(QString, after);
    Switch(w, Screen::VerbSearch);
    EditField* box = w->vtEdit(TextBox::Search);
    QStringList received;
    const auto handler = box->Hooks.keyDown;
    box->Hooks.keyDown = [&received, handler](const QString& k) {
        received << k;
        return handler(k);
    };
    box->SetText(QStringLiteral("ab"));
    box->setCursorPosition(2);
    box->setFocus();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    box->Hooks.keyDown = handler;
    QCOMPARE(received, QStringList{handed});
    QCOMPARE(box->Text(), after);
    QCOMPARE(box->cursorPosition(), int(after.size()));
}

void TextBoxesTest::clickAndKeysRecordTheBox()
{
    Switch(w, Screen::Conjugation);
    QTest::mouseClick(w->vtEdit(22), Qt::LeftButton);
    QCOMPARE(w->SelectedVTRow, 22);
    Switch(w, Screen::VerbTestGrid);
    QTest::mouseClick(w->vtEdit(6), Qt::LeftButton);
    QCOMPARE(w->SelectedVTRow, 6);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vtEdit(6)));
}

void TextBoxesTest::helpTagFollowsTheAnswer()
{
    ResetItems();
    Switch(w, Screen::VerbTestGrid);
    w->vtEdit(3)->setFocus();
    QTest::keyClicks(w->vtEdit(3), QStringLiteral("com'i"));
    QCOMPARE(w->vtEdit(3)->HelpTag(), QString::fromUtf8("comí"));
    // Once the answer is shown, the tag keeps the learner's last text.
    VerbTestData::AnsShow[0][3] = true;
    w->vtEdit(3)->SetText(QStringLiteral("comieron"));
    QCOMPARE(w->vtEdit(3)->HelpTag(), QString::fromUtf8("comí"));
}

void TextBoxesTest::goToVerbTypeAhead()
{
    Switch(w, Screen::Conjugation);
    const QStringList verbs = {"bailar", "buscar", "comer", "decidir", "decir", "dormir"};
    w->cn0lbVerbs->DeleteAllRows();
    for (int r = 0; r < verbs.size(); ++r) {
        const int v = VerbIndex(verbs[r]);
        QVERIFY2(v >= 0, qPrintable(verbs[r]));
        VerbTestData::VerbsInCnList[r] = v;
        w->cn0lbVerbs->AddRow(verbs[r]);
    }
    EditField* box = w->vtEdit(22);
    box->SetText(QString());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("de"));
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 3);
    // No verb begins with "dex": the selection stays where it was.
    QTest::keyClick(box, 'x');
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 3);
    box->SetText(QStringLiteral("d e"));
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 3);
    box->SetText(QStringLiteral("dor"));
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 5);
    box->SetText(QStringLiteral("aa"));
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 5);
    // An open information box closes on any change.
    w->ConjMode = 2;
    box->SetText(QString());
    QCOMPARE(w->ConjMode, 0);
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);
}

void TextBoxesTest::goToVerbArrowsAndClear()
{
    Switch(w, Screen::Conjugation);
    w->cn0lbVerbs->DeleteAllRows();
    for (int r = 0; r < 3; ++r) {
        VerbTestData::VerbsInCnList[r] = r;
        w->cn0lbVerbs->AddRow(VerbList::Infinitive[r]);
    }
    w->cn0lbVerbs->SetListIndex(-1);
    EditField* box = w->vtEdit(22);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cn0lbVerbs));
    QCOMPARE(box->Text(), QString());
    QCOMPARE(w->vtEdit_KeyDown(22, QString(QChar(30))), true); // up on the first row
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);
    w->vtEdit_KeyDown(22, QString(QChar(31)));
    w->vtEdit_KeyDown(22, QString(QChar(31)));
    w->vtEdit_KeyDown(22, QString(QChar(31))); // down on the last row
    QCOMPARE(w->cn0lbVerbs->ListIndex(), 2);
    // Ctrl+x empties the box and is not consumed.
    box->SetText(QStringLiteral("abc"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->Text(), QString());
}

void TextBoxesTest::listNameEnablesSave()
{
    Switch(w, Screen::ListEditor);
    EditField* box = w->vtEdit(23);
    box->setFocus();
    for (auto key : {Qt::Key_7, Qt::Key_Return, Qt::Key_A}) {
        w->cl1bnSave->SetEnabled(false);
        Preferences::CustomChanges = false;
        QTest::keyClick(box, key);
        QVERIFY(w->cl1bnSave->Enabled());
        QVERIFY(!Preferences::CustomChanges);
    }
    QCOMPARE(box->Text(), QStringLiteral("a"));
}

void TextBoxesTest::gridReturnHintsThenScores()
{
    ResetItems();
    const int hablar = VerbIndex(QStringLiteral("hablar"));
    QVERIFY(hablar >= 0);
    Switch(w, Screen::VerbTestGrid);
    for (int r = 0; r < 20; ++r) {
        VerbTestData::Index[r] = hablar;
        VerbTestData::Answer[r] = QStringLiteral("hablo");
        w->Show1[0][r].clear();
    }
    EditField* row = w->vtEdit(4);
    row->setFocus();
    QTest::keyClicks(row, QStringLiteral("x"));
    QTest::keyClick(row, Qt::Key_Return);
    // Wrong first letter: the infinitive is shown, nothing scored, focus stays.
    QCOMPARE(w->Show1[0][4], QStringLiteral("hablar"));
    QCOMPARE(VerbTestData::Score[4], -1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(row));
    QTest::keyClick(row, Qt::Key_Backspace);
    QTest::keyClicks(row, QStringLiteral("hablo "));
    QTest::keyClick(row, Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[4], 1);
    QCOMPARE(VerbTestData::TotalScore[0], 1);
    QCOMPARE(VerbTestData::TotalScore[1], 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vtEdit(5)));
    // A scored row is never scored again; Return only moves on.
    row->setFocus();
    QTest::keyClick(row, Qt::Key_Return);
    QCOMPARE(VerbTestData::TotalScore[1], 1);
    // Return on the last row goes round to the first; an empty row scores nothing.
    w->vtEdit(19)->setFocus();
    QTest::keyClick(w->vtEdit(19), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vtEdit(0)));
    QCOMPARE(VerbTestData::Score[19], -1);
    // A wrong answer with the right first letter scores 0 at once.
    QTest::keyClicks(w->vtEdit(0), QStringLiteral("habla"));
    QTest::keyClick(w->vtEdit(0), Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[0], 0);
    QCOMPARE(VerbTestData::TotalScore[1], 2);
}

void TextBoxesTest::gridCtrlIReveals()
{
    ResetItems();
    const int comer = VerbIndex(QStringLiteral("comer"));
    Switch(w, Screen::VerbTestGrid);
    VerbTestData::Index[2] = comer;
    VerbTestData::Answer[2] = QStringLiteral("como");
    w->Show1[0][2].clear();
    EditField* row = w->vtEdit(2);
    row->setFocus();
    w->SelectedVTRow = 9;
    QTest::keyClick(row, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(w->Show1[0][2], QStringLiteral("comer"));
    QCOMPARE(row->Text(), QString());
    QCOMPARE(w->SelectedVTRow, 9);
    // A revealed row gets no hint: a wrong first letter is scored at once.
    QTest::keyClicks(row, QStringLiteral("x"));
    QTest::keyClick(row, Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[2], 0);
    // In the one-at-a-time box Ctrl+i is a plain "i".
    QVERIFY(!w->vtEdit_KeyDown(20, QStringLiteral("i")));
}

void TextBoxesTest::gridLinkedVerbsNeverHint()
{
    ResetItems();
    w->TopBtn_MouseDown(1, 0, 0); // linked verbs
    Switch(w, Screen::LinkedGrid);
    VerbTestData::Index[0] = VerbIndex(QStringLiteral("comer"));
    VerbTestData::Answer[0] = QStringLiteral("quiero ");
    VerbTestData::Infin[0] = QStringLiteral("comer");
    w->Show1[0][0].clear();
    w->vtEdit(0)->setFocus();
    QTest::keyClicks(w->vtEdit(0), QStringLiteral("x"));
    QTest::keyClick(w->vtEdit(0), Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[0], 0);
    QCOMPARE(w->Show1[0][0], QString());
    QTest::keyClicks(w->vtEdit(1), QStringLiteral("quiero comer"));
    VerbTestData::Answer[1] = QStringLiteral("quiero ");
    VerbTestData::Infin[1] = QStringLiteral("comer");
    QTest::keyClick(w->vtEdit(1), Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[1], 1);
}

void TextBoxesTest::oneAtATimeCheck()
{
    ResetItems();
    Switch(w, Screen::VerbTestOne);
    VerbTestData::nVerbsInTest = 2;
    VerbTestData::ShowTestNo = 0;
    VerbTestData::ThisTest = 0;
    VerbTestData::Answer[0] = QStringLiteral("como");
    VerbTestData::Answer[1] = QString::fromUtf8("comí");
    EditField* box = w->vtEdit(20);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("comi"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[0], 0);
    QCOMPARE(VerbTestData::ShowTestNo, 0);
    QCOMPARE(box->Text(), QStringLiteral("comi"));
    // Corrected, it moves on without a point.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, 'o');
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(VerbTestData::ShowTestNo, 1);
    QCOMPARE(VerbTestData::ThisTest, 1);
    QCOMPARE(VerbTestData::TotalScore[1], 0);
    QVERIFY(w->vt1bn(4)->Enabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    // The last right answer shows the score and returns to the setup page.
    box->SetText(QString());
    QTest::keyClicks(box, QStringLiteral("com'i"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[1], 1);
    QCOMPARE(f.messages, QStringList{QStringLiteral("Your score is 1 out of 20|")});
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QCOMPARE(w->Pages->Value(), 0);
}

void TextBoxesTest::oneAtATimeLinkedPartCredit()
{
    ResetItems();
    w->TopBtn_MouseDown(1, 0, 0);
    Switch(w, Screen::LinkedOne);
    VerbTestData::nVerbsInTest = 10;
    VerbTestData::ShowTestNo = 0;
    VerbTestData::ThisTest = 0;
    VerbTestData::Answer[0] = QStringLiteral("quiero ");
    VerbTestData::Infin[0] = QStringLiteral("comer");
    EditField* box = w->vtEdit(20);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("quieres comer"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(VerbTestData::Score[0], 0);
    QCOMPARE(VerbTestData::Score2[0], 1);
    QCOMPARE(VerbTestData::TotalScore[0], 1);
    // Later Returns on the question change neither score.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(VerbTestData::TotalScore[0], 1);
    // The "Check and continue" button runs the same check.
    box->SetText(QStringLiteral("quiero comer"));
    w->vt1bn_Action(7);
    QCOMPARE(VerbTestData::ShowTestNo, 1);
    QCOMPARE(VerbTestData::TotalScore[1], 1);
}

// "Add infinitive" puts a space and the infinitive in the box with the
// caret in front; the learner types the first verb there, one word or
// several, with or without its last space: every word keeps one space on
// each side, and the phrase checked is right.
void TextBoxesTest::linkedFirstVerbTypedBeforeTheInfinitive_data()
{
    QTest::addColumn<QString>("firstVerb"); // as the item has it
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<bool>("withItsSpace"); // the learner types the first verb's last space
    const char* const firstVerbs[] = {"necesita ", "quiere ", "va a ", "puede ", "le gusta ",
                                      "tiene que ", "debe ", "empieza a ", "prefiere ", "trata de "};
    // As a learner types it: the box already shows the space before the
    // infinitive.
    for (const char* fv : firstVerbs)
        QTest::newRow(fv) << QString::fromUtf8(fv) << QString::fromUtf8("a\u00f1adir") << false;
    QTest::newRow("tener que, reflexive") << QStringLiteral("tiene que ") << QStringLiteral("irse") << false;
    QTest::newRow("necesitamos") << QStringLiteral("necesitamos ") << QStringLiteral("levantar") << false;
    // The last space typed all the same: the doubled space goes at the check.
    QTest::newRow("va a, its space typed") << QStringLiteral("va a ") << QStringLiteral("abrir") << true;
    QTest::newRow("tratamos de, its space typed") << QStringLiteral("tratamos de ") << QStringLiteral("abrir") << true;
    QTest::newRow("necesitamos, its space typed") << QStringLiteral("necesitamos ") << QStringLiteral("levantar") << true;
}

void TextBoxesTest::linkedFirstVerbTypedBeforeTheInfinitive()
{
    QFETCH(QString, firstVerb);
    QFETCH(QString, infinitive);
    QFETCH(bool, withItsSpace);
    ResetItems();
    w->TopBtn_MouseDown(1, 0, 0);
    Switch(w, Screen::LinkedOne);
    VerbTestData::nVerbsInTest = 10;
    VerbTestData::ShowTestNo = 0;
    VerbTestData::ThisTest = 0;
    VerbTestData::Index[0] = VerbIndex(infinitive);
    VerbTestData::Answer[0] = firstVerb;
    VerbTestData::Infin[0] = infinitive;
    EditField* box = w->vtEdit(20);
    box->SetText(QString());
    box->setFocus();
    w->vt1bnAdd_Action(1);
    QCOMPARE(box->Text(), QStringLiteral(" ") + infinitive);
    QCOMPARE(box->cursorPosition(), 0);
    const QString typed = withItsSpace ? firstVerb : firstVerb.chopped(1);
    for (QChar k : typed) TypeKey(box, k);
    // While the caret stands after a typed last space, the box shows both.
    QCOMPARE(box->Text(), typed + QStringLiteral(" ") + infinitive);
    QCOMPARE(box->cursorPosition(), int(typed.size()));
    // "Check the answer" checks, and leaves, the text with one space: the
    // first verb scores, both parts are marked right (the infinitive, added
    // by its button, scores nothing).
    w->vt1bn_Action(3);
    QCOMPARE(box->Text(), firstVerb + infinitive);
    QCOMPARE(VerbTestData::Score[0], 1);
    QCOMPARE(VerbTestData::Score2[0], 0);
    const OneAtATime::Marks marks = OneAtATime::MarksFor(0, box->Text(), true);
    QCOMPARE(int(marks.first), int(OneAtATime::Mark::Tick));
    QCOMPARE(int(marks.second), int(OneAtATime::Mark::Tick));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(VerbTestData::ShowTestNo, 1);
}

SHELL_TEST_MAIN(TextBoxesTest)
#include "textboxes_test.moc"

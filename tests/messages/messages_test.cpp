// The two message helpers on real dialogs, driven offscreen.
#include "../support/TestTime.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Preferences;

namespace {

QMessageBox* shownBox(const QMessageBox* besides = nullptr)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box != besides && box->isVisible())
            return box;
    }
    return nullptr;
}

// Runs act on the dialog once it shows (the helpers block until it closes);
// a dialog opened over `besides` while that one stays shown.
void whenShown(std::function<void(QMessageBox*)> act, const QMessageBox* besides = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, besides] {
        if (QMessageBox* box = shownBox(besides)) {
            timer->stop();
            timer->deleteLater();
            act(box);
        }
    });
    timer->start();
}

QPushButton* buttonCaptioned(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == caption)
            return qobject_cast<QPushButton*>(b);
    }
    return nullptr;
}

QLabel* label(QMessageBox* box, const char* name)
{
    return box->findChild<QLabel*>(QLatin1String(name));
}

void saveShot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        SetMessageHook({});
        SetMessageParent(nullptr);
    }

    void buttonsAndCaption()
    {
        QStringList captions;
        bool hasCancel = true;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title = QStringLiteral("?");
        whenShown([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            hasCancel = box->button(QMessageBox::Cancel) != nullptr;
            icon = box->icon();
            title = box->windowTitle();
            saveShot(box, QStringLiteral("message_ok_only"));
            buttonCaptioned(box, QStringLiteral("O.K."))->click();
        });
        QVERIFY(OKCancelModal(QStringLiteral("There are no verb tenses selected"),
                              QStringLiteral("At least one tense must be selected"), false));
        QCOMPARE(captions, QStringList{QStringLiteral("O.K.")});
        QVERIFY(!hasCancel);
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(title.isEmpty());
    }

    void result_data()
    {
        QTest::addColumn<bool>("showCancel");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("O.K. alone") << false << "ok" << true;
        QTest::newRow("Escape, O.K. alone") << false << "escape" << true;
        QTest::newRow("closed, O.K. alone") << false << "close" << true;
        QTest::newRow("O.K. beside Cancel") << true << "ok" << true;
        QTest::newRow("Cancel") << true << "cancel" << false;
        QTest::newRow("Escape with Cancel") << true << "escape" << false;
        QTest::newRow("closed with Cancel") << true << "close" << false;
        QTest::newRow("Return with Cancel") << true << "return" << true;
        // Ended with no button pressed, as when the program is told to end
        // while the question waits: no question is answered O.K. so.
        QTest::newRow("ended, O.K. alone") << false << "ended" << true;
        QTest::newRow("ended with Cancel") << true << "ended" << false;
    }
    void result()
    {
        QFETCH(bool, showCancel);
        QFETCH(QString, how);
        QFETCH(bool, expected);
        int buttons = 0;
        whenShown([&](QMessageBox* box) {
            buttons = static_cast<int>(box->buttons().size());
            if (how == QLatin1String("ok"))
                buttonCaptioned(box, QStringLiteral("O.K."))->click();
            else if (how == QLatin1String("cancel"))
                box->button(QMessageBox::Cancel)->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == QLatin1String("ended"))
                box->done(QDialog::Rejected);
            else
                box->close();
        });
        QCOMPARE(OKCancelModal(QStringLiteral("Confirmation : Delete list"),
                               QStringLiteral("Are you sure?"), showCancel),
                 expected);
        QCOMPARE(buttons, showCancel ? 2 : 1);
    }

    // A key held down answers no message: its repeats, marked or given as a
    // release and a press at one time, and any press of a key that was down
    // when the message opened, are not the learner's answer; but a key
    // counts as held only while the program has the keyboard. Events: r a
    // press marked as a repeat, p a press, u a release, q a press at the
    // time of the release before it, d the program losing the keyboard to
    // another program (a release there is never seen), a it getting the
    // keyboard back.
    void heldKeyNeverAnswers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("heldBefore");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("answeredAt"); // index of the event that answers
        QTest::addColumn<bool>("result");
        const int ret = Qt::Key_Return;
        QTest::newRow("Return held: its repeats") << ret << true << "rrrup" << 4 << true;
        QTest::newRow("Return held: presses unmarked") << ret << true << "ppup" << 3 << true;
        QTest::newRow("Return held: release and press at one time") << ret << true << "uqup" << 3 << true;
        QTest::newRow("keypad Enter held") << int(Qt::Key_Enter) << true << "rup" << 2 << true;
        QTest::newRow("a fresh Return answers at once") << ret << false << "p" << 0 << true;
        QTest::newRow("a repeat alone never answers") << ret << false << "rr" << -1 << true;
        QTest::newRow("Escape held with Cancel") << int(Qt::Key_Escape) << true << "rpup" << 3 << false;
        QTest::newRow("Return held: released in another program") << ret << true << "rdap" << 3 << true;
        QTest::newRow("Return held through another program and back") << ret << true << "rdarup" << 5 << true;
    }
    void heldKeyNeverAnswers()
    {
        QFETCH(int, key);
        QFETCH(bool, heldBefore);
        QFETCH(QString, events);
        QFETCH(int, answeredAt);
        QFETCH(bool, result);
        const QString text = key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r");
        auto send = [&](QObject* to, QEvent::Type type, bool repeat, quint64 time) {
            QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
            e.setTimestamp(time);
            QApplication::sendEvent(to, &e);
        };
        // The key goes down in the window the learner was typing in, and the
        // message opens while it is held.
        QWidget field;
        field.show();
        if (heldBefore) send(&field, QEvent::KeyPress, false, 1000);
        int answered = -1;
        whenShown([&](QMessageBox* box) {
            quint64 time = 2000;
            for (int i = 0; i < events.size() && box->isVisible(); ++i) {
                const QChar ev = events.at(i);
                if (ev == QLatin1Char('d') || ev == QLatin1Char('a')) {
                    // As the toolkit tells the whole program.
                    QEvent change(ev == QLatin1Char('d') ? QEvent::ApplicationDeactivate
                                                         : QEvent::ApplicationActivate);
                    QApplication::sendEvent(qApp, &change);
                    continue;
                }
                if (ev != QLatin1Char('q')) time += 30;
                if (ev == QLatin1Char('u')) send(box, QEvent::KeyRelease, false, time);
                else send(box, QEvent::KeyPress, ev == QLatin1Char('r'), time);
                if (!box->isVisible()) answered = i;
            }
            if (box->isVisible()) {
                if (box->button(QMessageBox::Cancel)) box->button(QMessageBox::Cancel)->click();
                else buttonCaptioned(box, QStringLiteral("O.K."))->click();
            }
        });
        const bool got = OKCancelModal(QStringLiteral("Your score is 17 out of 20"), QString(),
                                       key == Qt::Key_Escape);
        send(&field, QEvent::KeyRelease, false, 9000); // nothing stays held for the next row
        QCOMPARE(answered, answeredAt);
        if (answeredAt >= 0) QCOMPARE(got, result);
    }

    // A key held when a message opened and released while a second message
    // stood over it is no longer held: its next press answers the first.
    void keyReleasedUnderInnerMessageAnswersOuter()
    {
        const int key = Qt::Key_Return;
        auto send = [&](QObject* to, QEvent::Type type, quint64 time) {
            QKeyEvent e(type, key, Qt::NoModifier, QStringLiteral("\r"));
            e.setTimestamp(time);
            QApplication::sendEvent(to, &e);
        };
        QWidget field;
        field.show();
        send(&field, QEvent::KeyPress, 1000);
        bool innerShown = false;
        bool answered = false;
        whenShown([&](QMessageBox* outer) {
            whenShown(
                [&](QMessageBox* inner) {
                    innerShown = true;
                    send(inner, QEvent::KeyRelease, 2000);
                    buttonCaptioned(inner, QStringLiteral("O.K."))->click();
                },
                outer);
            OKCancelModal(QStringLiteral("Copy the list?"), QString(), false);
            send(outer, QEvent::KeyPress, 3000);
            answered = !outer->isVisible();
            if (outer->isVisible()) outer->button(QMessageBox::Cancel)->click();
            send(outer, QEvent::KeyRelease, 3100);
        });
        const bool got = OKCancelModal(QStringLiteral("Your score is 17 out of 20"), QString(), true);
        send(&field, QEvent::KeyRelease, 9000); // nothing stays held for the next test
        QVERIFY(innerShown);
        QVERIFY(answered);
        QVERIFY(got);
    }

    // A press that answered a message acts once: while its key stays down,
    // neither its repeats nor their releases reach a control, the button
    // under the message that opened it included (which a repeat would press
    // again, opening the message anew); its first fresh press after the
    // release does. Events: p a fresh press, r a repeat marked as one (a
    // marked release and a marked press), u a release unmarked and q a
    // press at its time (a repeat as the X server gives it), U the key's
    // last release, P a fresh press and its release. Return and keypad Enter answer on their press,
    // Space on the O.K. button's release (a repeat's, when its mark is
    // missing).
    void aPressThatAnsweredActsOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("answeredAt"); // index of the event that answers
        const struct {
            const char* name;
            int key;
        } keys[] = {{"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"keypad Enter", Qt::Key_Enter}};
        for (const auto& k : keys)
            for (const bool withCancel : {false, true}) {
                const char* message = withCancel ? "O.K. beside Cancel" : "O.K. alone";
                const bool space = k.key == Qt::Key_Space;
                // Space held: the message closes on the release of the
                // first repeat whose mark is missing, or on the last.
                QTest::addRow("%s held, %s, marked repeats", k.name, message)
                    << k.key << withCancel << QStringLiteral("prrrUP") << (space ? 4 : 0);
                QTest::addRow("%s held, %s, unmarked repeats", k.name, message)
                    << k.key << withCancel << QStringLiteral("puququqUP") << (space ? 1 : 0);
            }
    }
    void aPressThatAnsweredActsOnce()
    {
        QFETCH(int, key);
        QFETCH(bool, withCancel);
        QFETCH(QString, events);
        QFETCH(int, answeredAt);
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        quint64 time = 1000;
        auto send = [&](QObject* to, QEvent::Type type, bool repeat) {
            QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
            e.setTimestamp(time);
            QApplication::sendEvent(to, &e);
        };
        // The button that opened the message, with the keyboard under it:
        // what reaches it is counted after every filter of the program's.
        QWidget window;
        QPushButton opener(QStringLiteral("Continue"), &window);
        window.show();
        opener.setFocus();
        struct Reached : QObject {
            QStringList seen;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress) seen << QStringLiteral("press");
                if (e->type() == QEvent::KeyRelease) seen << QStringLiteral("release");
                return false;
            }
        } reached;
        opener.installEventFilter(&reached);
        int clicks = 0;
        QObject::connect(&opener, &QPushButton::clicked, [&] { ++clicks; });

        // One event of the script, to the message's button with the
        // keyboard while it shows, else to the opener.
        auto play = [&](QChar ev, QWidget* to) {
            if (ev != QLatin1Char('q')) time += 30;
            if (ev == QLatin1Char('p') || ev == QLatin1Char('q')) send(to, QEvent::KeyPress, false);
            if (ev == QLatin1Char('r')) {
                send(to, QEvent::KeyRelease, true);
                send(to, QEvent::KeyPress, true);
            }
            if (ev == QLatin1Char('u') || ev == QLatin1Char('U')) send(to, QEvent::KeyRelease, false);
            if (ev == QLatin1Char('P')) {
                send(to, QEvent::KeyPress, false);
                time += 30;
                send(to, QEvent::KeyRelease, false);
            }
        };
        int answered = -1;
        bool keyboardThere = false;
        whenShown([&](QMessageBox* box) {
            // The keys go where the keyboard is: on the message's button
            // once the message is the active window (late on a busy
            // machine), and Space presses only the button it is on.
            keyboardThere = QTest::qWaitFor(
                [box] {
                    QWidget* focus = QApplication::focusWidget();
                    return focus && box->isAncestorOf(focus);
                },
                TestTime::Ms(5000));
            for (int i = 0; i < events.size() && box->isVisible(); ++i) {
                QWidget* focus = QApplication::focusWidget();
                play(events.at(i), focus && box->isAncestorOf(focus) ? focus : box);
                if (!box->isVisible()) answered = i;
            }
            if (box->isVisible()) box->buttons().first()->click();
        });
        OKCancelModal(QStringLiteral("There are no verb tenses selected"), QString(), withCancel);
        QVERIFY2(keyboardThere, "the message never had the keyboard");
        QCOMPARE(answered, answeredAt);
        // The rest as the X server gives it once the message is gone.
        for (int i = answered + 1; i < events.size(); ++i) {
            if (events.at(i) == QLatin1Char('P'))
                QVERIFY2(reached.seen.isEmpty() && clicks == 0,
                         qPrintable(QStringLiteral("before the release the opener saw %1, clicked %2 times")
                                        .arg(reached.seen.join(QLatin1Char(' ')))
                                        .arg(clicks)));
            play(events.at(i), &opener);
        }
        // The next press is the learner's.
        QCOMPARE(reached.seen, (QStringList{QStringLiteral("press"), QStringLiteral("release")}));
        QCOMPARE(clicks, key == Qt::Key_Space ? 1 : 0);
    }

    // A key held down before a message opened and still down as the
    // learner answers it another way (a click on O.K.) acts nowhere after
    // the message: its repeats and its release reach no control, the
    // button under the message included; its next fresh press does.
    void aKeyHeldAcrossAMessageActsNowhereAfterIt()
    {
        const int key = Qt::Key_Return;
        quint64 time = 1000;
        QWidget window;
        QPushButton opener(QStringLiteral("Continue"), &window);
        window.show();
        opener.setFocus();
        auto send = [&](QEvent::Type type, bool repeat) {
            time += 30;
            QKeyEvent e(type, key, Qt::NoModifier, QStringLiteral("\r"), repeat);
            e.setTimestamp(time);
            QApplication::sendEvent(&opener, &e);
        };
        struct Reached : QObject {
            QStringList seen;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress) seen << QStringLiteral("press");
                if (e->type() == QEvent::KeyRelease) seen << QStringLiteral("release");
                return false;
            }
        } reached;
        opener.installEventFilter(&reached);
        send(QEvent::KeyPress, false); // down as the message opens
        whenShown([](QMessageBox* box) { buttonCaptioned(box, QStringLiteral("O.K."))->click(); });
        OKCancelModal(QStringLiteral("Your score is 17 out of 20"), QString(), false);
        reached.seen.clear();
        // Still held: two repeats, then its release.
        for (int i = 0; i < 2; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QVERIFY2(reached.seen.isEmpty(), qPrintable(reached.seen.join(QLatin1Char(' '))));
        // The next press is the learner's.
        send(QEvent::KeyPress, false);
        send(QEvent::KeyRelease, false);
        QCOMPARE(reached.seen, (QStringList{QStringLiteral("press"), QStringLiteral("release")}));
    }

    void textsArePlainWithLineBreaks()
    {
        QString text, informative;
        Qt::TextFormat textFormat = Qt::RichText, infoFormat = Qt::RichText;
        whenShown([&](QMessageBox* box) {
            text = label(box, "qt_msgbox_label")->text();
            textFormat = label(box, "qt_msgbox_label")->textFormat();
            informative = label(box, "qt_msgbox_informativelabel")->text();
            infoFormat = label(box, "qt_msgbox_informativelabel")->textFormat();
            saveShot(box, QStringLiteral("message_line_breaks"));
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!OKCancelModal(QStringLiteral("Only 3 verbs\rsatisfy <b>these</b> options"),
                               QStringLiteral("Continue\r\nwith fewer?"), true));
        QCOMPARE(text, QStringLiteral("Only 3 verbs\nsatisfy <b>these</b> options"));
        QCOMPARE(informative, QStringLiteral("Continue\nwith fewer?"));
        QCOMPARE(textFormat, Qt::PlainText);
        QCOMPARE(infoFormat, Qt::PlainText);
    }

    // A short message over a one-sentence explanation keeps the sentence on
    // one line; a long explanation still wraps at a readable width.
    void shortMessageKeepsItsExplanationOnOneLine_data()
    {
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("one sentence") << QStringLiteral("Please enter a name for this list.") << true;
        QTest::newRow("paragraph") << QStringLiteral("There is no room for another custom list. Please delete a list "
                                                     "first, then save this list again under its name.")
                                   << false;
    }
    void shortMessageKeepsItsExplanationOnOneLine()
    {
        QFETCH(QString, explanation);
        QFETCH(bool, oneLine);
        int needed = 0, width = 0;
        whenShown([&](QMessageBox* box) {
            QLabel* info = label(box, "qt_msgbox_informativelabel");
            needed = info->fontMetrics().horizontalAdvance(explanation);
            width = info->contentsRect().width();
            saveShot(box, QStringLiteral("message_short_title"));
            box->buttons().first()->click();
        });
        OKCancelModal(QStringLiteral("Error - No list name"), explanation, false);
        if (oneLine)
            QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px for %2 px of text").arg(width).arg(needed)));
        else
            QVERIFY(width < needed && width >= 400 && width <= 460);
    }

    void emptyExplanationShowsTheMessageAlone()
    {
        bool infoShown = true;
        whenShown([&](QMessageBox* box) {
            QLabel* info = label(box, "qt_msgbox_informativelabel");
            infoShown = info && info->isVisible() && !info->text().isEmpty();
            box->buttons().first()->click();
        });
        QVERIFY(OKCancelModal(QStringLiteral("Error creating word search puzzle"), QString(), false));
        QVERIFY(!infoShown);
    }

    void messageIsAttachedToTheMainWindow()
    {
        QWidget main;
        main.resize(800, 578);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main, TestTime::Ms(5000)));
        SetMessageParent(&main);

        QWidget* parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        auto inspect = [&](QMessageBox* box) {
            parent = box->parentWidget();
            modality = box->windowModality();
            box->buttons().first()->click();
        };
        whenShown(inspect);
        QVERIFY(OKCancelMessage(QStringLiteral("Error - No custom list"),
                                QStringLiteral("There is no custom list selected"), false));
        QCOMPARE(parent, &main);
        QCOMPARE(modality, Qt::WindowModal);

        whenShown(inspect);
        QVERIFY(OKCancelModal(QStringLiteral("Overview"), QString(), false));
        QCOMPARE(parent, nullptr);
        QCOMPARE(modality, Qt::ApplicationModal);
        SetMessageParent(nullptr);
    }

    void hookRecordsInsteadOfShowing()
    {
        QStringList seen;
        SetMessageHook([&](const QString& msg, const QString& expl, bool cancel) {
            seen << msg << expl << (cancel ? QStringLiteral("cancel") : QStringLiteral("ok"));
            return !cancel;
        });
        QVERIFY(OKCancelMessage(QStringLiteral("a"), QStringLiteral("b"), false));
        QVERIFY(!OKCancelModal(QStringLiteral("c"), QString(), true));
        QCOMPARE(seen, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ok"), QStringLiteral("c"), QString(), QStringLiteral("cancel")}));
        QVERIFY(shownBox() == nullptr);
        SetMessageHook({});
    }
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"

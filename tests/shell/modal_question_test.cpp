// A question the window asks keeps the keyboard while it shows: when the
// blocked window is activated (a click on it, which some window managers
// answer by focusing it), the activation goes back to the question, so
// Return and Escape still answer it.
#include "../support/WindowTestEnv.h"

#include <QMessageBox>
#include <QTimer>

class ModalQuestionTest : public QObject {
    Q_OBJECT
    WindowTestEnv env;

private slots:
    void init() { env.setUp(); }
    void cleanup() { env.tearDown(); }

    void activatingTheBlockedWindowHandsTheKeyboardBack()
    {
        WindowTestEnv::FreshProcess();
        WndMain* w = WindowTestEnv::OpenWindow();
        QVERIFY(w);
        Preferences::SetMessageHook({}); // a real dialog this time

        bool windowActiveAfterClick = true, questionActiveAfterClick = false;
        bool boxShown = false;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            boxShown = box != nullptr;
            if (!box) return;
            w->activateWindow(); // the learner clicks the blocked window
            QTest::qWait(100);
            QWidget* active = QApplication::activeWindow();
            windowActiveAfterClick = active == w;
            questionActiveAfterClick = active == box;
            // Escape, sent where the keyboard now is, answers Cancel.
            if (active) QTest::keyClick(active, Qt::Key_Escape);
            if (box->isVisible()) box->reject();
        });
        const bool ok = Preferences::OKCancelMessage(QStringLiteral("Confirmation : Move screen ?"),
                                                     QStringLiteral("Press 'Cancel' to stay."), true);
        QVERIFY(boxShown);
        QVERIFY(!windowActiveAfterClick);
        QVERIFY(questionActiveAfterClick);
        QVERIFY(!ok);
    }
};

QTEST_MAIN(ModalQuestionTest)
#include "modal_question_test.moc"

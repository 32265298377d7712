// A question the window asks keeps the keyboard while it shows: when the
// blocked window is activated (a click on it, which some window managers
// answer by focusing it), the activation goes back to the question, so
// Return and Escape still answer it.
#include "../support/WindowTestEnv.h"

#include <QDeadlineTimer>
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

        // Each activation the window gets.
        struct Activations : QObject {
            QWidget* window = nullptr;
            int count = 0;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (o == window && e->type() == QEvent::ActivationChange && window->isActiveWindow()) ++count;
                return false;
            }
        } activations;
        activations.window = w;
        w->installEventFilter(&activations);

        // The question runs its own event loop: looked for from inside it
        // until it shows, and answered (or, once the limit has passed
        // without it, every message box closed) so that the test goes on.
        bool boxShown = false, windowActiveAfterClick = true, questionActiveAfterClick = false;
        bool escapeClosedIt = false;
        const QDeadlineTimer limit(TestTime::Ms(5000));
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, this, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible()) {
                if (!limit.hasExpired()) return;
                look.stop();
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible()) b->reject();
                return;
            }
            look.stop();
            boxShown = true;
            const int before = activations.count;
            w->activateWindow(); // the learner clicks the blocked window
            // The window is activated, then hands the activation back.
            TestTime::WaitFor(
                [&] { return activations.count > before && QApplication::activeWindow() == shown; });
            QWidget* active = QApplication::activeWindow();
            windowActiveAfterClick = active == w;
            questionActiveAfterClick = active == shown;
            // Escape, sent where the keyboard now is, answers Cancel. Closed
            // here only where it did not, so that the test goes on.
            if (active) QTest::keyClick(active, Qt::Key_Escape);
            escapeClosedIt = TestTime::WaitFor([&] { return !shown->isVisible(); }, 1000);
            if (shown->isVisible()) shown->reject();
        });
        look.start();
        const bool ok = Preferences::OKCancelMessage(QStringLiteral("Confirmation : Move screen ?"),
                                                     QStringLiteral("Press 'Cancel' to stay."), true);
        w->removeEventFilter(&activations);
        QVERIFY2(boxShown, "the question never showed");
        QVERIFY2(activations.count > 0, "the blocked window was never activated");
        QVERIFY(!windowActiveAfterClick);
        QVERIFY(questionActiveAfterClick);
        QVERIFY2(escapeClosedIt, "Escape left the question open");
        QVERIFY2(!ok, "Escape answered O.K.");
    }
};

WINDOW_TEST_MAIN(ModalQuestionTest)
#include "modal_question_test.moc"

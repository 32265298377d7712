// Print → Properties: the page setup the print dialog opens draws its page
// preview from the application's default font, scaled by its point size.
// The program's font must have one: no warning of a point size <= 0 is
// printed while the dialog opens and paints, the sample text the preview
// paints is drawn at a quarter of the text size, as the toolkit means it to
// be, and the program's own text keeps its 14 pixels. On a small screen the
// page setup stays within the work area with its buttons in reach.

#include "../support/PaintRecorder.h"
#include "../support/WindowTestEnv.h"
#include "ShownPrintDialog.h"

#include "print/PagedPrintDialog.h"
#include "ui/shell/WindowOnScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QStringList& Warnings()
{
    static QStringList seen;
    return seen;
}

QtMessageHandler previousHandler = nullptr;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The offscreen platform's own notice on windows sized from their hints
    // is no warning of the program's.
    const bool platformNotice = text.startsWith(QStringLiteral("This plugin does not support"));
    if (type != QtDebugMsg && type != QtInfoMsg && !platformNotice) Warnings() << text;
    if (previousHandler) previousHandler(type, context, text);
}

} // namespace

class PageSetupTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Warnings().clear();
        previousHandler = qInstallMessageHandler(Record);
    }
    void cleanup()
    {
        qInstallMessageHandler(previousHandler);
        Preferences::SetScreenAreaSource({});
    }

    // The font a dialog of the toolkit makes with QFont() has a point size,
    // and it draws the program's 14 pixels on the screen.
    void theDefaultFontHasAPointSizeOfFourteenPixels()
    {
        const QFont f;
        QVERIFY2(f.pointSizeF() > 0, qPrintable(f.toString()));
        QCOMPARE(f.family(), QStringLiteral("DejaVu Sans"));
        QLabel label(QStringLiteral("Quorel"));
        QCOMPARE(QFontInfo(label.font()).pixelSize(), 14);
        // The font the preview makes for its sample text: a quarter of that.
        QFont sample;
        sample.setPointSizeF(sample.pointSizeF() * 0.25);
        QVERIFY(QFontInfo(sample).pixelSize() <= 4);
        QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join(QLatin1Char('\n'))));
    }

    void propertiesOpensWithoutAWarning()
    {
        ShownPrintDialog shown;
        PagedPrintDialog& dialog = shown.Dialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
        QVERIFY(properties);
        QVERIFY(properties->isEnabled());

        // The page setup is modal: it is looked at and closed from inside
        // its own event loop, once it has been shown and painted.
        bool seen = false, closed = false;
        QList<QFont> sampleFonts; // of the preview's sample text
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!setup || setup == &dialog || !setup->isVisible()) return;
            const QPixmap picture = setup->grab(); // every child painted, the preview too
            WindowTestEnv::SaveShot(picture, QStringLiteral("page-setup"));
            // The same painting, with the font of every string it draws.
            PaintRecorder::Device recorder(setup->width(), setup->height());
            setup->render(&recorder);
            for (const PaintRecorder::Text& t : recorder.Texts()) {
                if (t.text.startsWith(QStringLiteral("Lorem ipsum"))) sampleFonts << t.font;
            }
            seen = true;
            setup->reject();
            closed = true;
            poll.stop();
        });
        poll.start(20);
        // A page setup that never came to be looked at is closed all the same.
        QTimer::singleShot(TestTime::Ms(10000), [&] {
            if (auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget()); setup && setup != &dialog) {
                setup->reject();
                closed = true;
            }
        });
        QTimer::singleShot(0, properties, &QPushButton::click);
        QTRY_VERIFY(closed);
        QVERIFY(seen);
        QVERIFY(!sampleFonts.isEmpty());
        for (const QFont& f : sampleFonts) {
            QVERIFY2(f.pointSizeF() > 0, qPrintable(f.toString()));
            QCOMPARE(f.pointSizeF(), QFont().pointSizeF() * 0.25);
            QVERIFY2(QFontInfo(f).pixelSize() <= 4, qPrintable(f.toString())); // a quarter of 14 pixels
        }
        dialog.reject();
        QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join(QLatin1Char('\n'))));
    }

    // The page setup under Properties on work areas that cannot hold it as
    // the toolkit sizes it (some 600 pixels): it stands within the area,
    // its O.K. and Cancel in view.
    void theDialogsStayWithinASmallWorkArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("800 x 400") << QRect(0, 0, 800, 400);
        QTest::newRow("800 x 578, a panel above") << QRect(0, 30, 800, 548);
    }
    void theDialogsStayWithinASmallWorkArea()
    {
        QFETCH(QRect, area);
        Preferences::SetScreenAreaSource([area] { return area; });
        ShownPrintDialog shown;
        PagedPrintDialog& dialog = shown.Dialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Within the area: the window where it stands on the screen no
        // larger than the area and starting within it (the offscreen
        // platform's notional frame may shift it a few pixels, which a
        // window manager's real one does not), and its buttons wholly in
        // view inside it.
        const auto within = [&area](QWidget* window) {
            auto* box = window->findChild<QDialogButtonBox*>();
            const QRect at = StandsAt(window);
            const QRect boxAt(box ? box->mapTo(window, QPoint(0, 0)) : QPoint(), box ? box->size() : QSize());
            return at.width() <= area.width() && at.height() <= area.height() && area.contains(at.topLeft()) && box
                && window->rect().contains(boxAt) && box->visibleRegion() == QRegion(box->rect());
        };
        auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
        QVERIFY(properties);
        QString where;
        bool closed = false, gaveUp = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!setup || setup == &dialog || !setup->isVisible()) return;
            const QRect at = StandsAt(setup);
            where = QStringLiteral("page setup at %1,%2 %3 x %4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
            if (!within(setup)) return;
            WindowTestEnv::SaveShot(setup->grab(), QStringLiteral("page-setup-small-area"));
            setup->reject();
            closed = true;
            poll.stop();
        });
        poll.start(20);
        // A page setup that never comes within the area is closed all the
        // same, and the test fails saying where it stood.
        QTimer::singleShot(TestTime::Ms(5000), [&] {
            gaveUp = true;
            if (auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget()); setup && setup != &dialog)
                setup->reject();
        });
        QTimer::singleShot(0, properties, &QPushButton::click);
        QTRY_VERIFY_WITH_TIMEOUT(closed || gaveUp, TestTime::Ms(8000));
        QVERIFY2(closed, qPrintable(where));
        dialog.reject();
    }
};

WINDOW_TEST_MAIN(PageSetupTest)
#include "page_setup_test.moc"

// Print → Properties: the page setup the print dialog opens draws its page
// preview from the application's default font, scaled by its point size.
// The program's font must have one: no warning of a point size <= 0 is
// printed while the dialog opens and paints, the sample text the preview
// paints is drawn at a quarter of the text size, as the toolkit means it to
// be, and the program's own text keeps its 14 pixels.

#include "../support/PaintRecorder.h"
#include "../support/WindowTestEnv.h"

#include "print/PagedPrintDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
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
    void cleanup() { qInstallMessageHandler(previousHandler); }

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
        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("page.pdf")));
        PagedPrintDialog dialog(printer, [](const QPrinter&) { return 3; });
        dialog.show();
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
};

WINDOW_TEST_MAIN(PageSetupTest)
#include "page_setup_test.moc"

// Every page's controls at their design positions, with the page handlers
// standing aside. With SCREENSHOT_DIR set, each page is saved there as a PNG.

#include "../support/TestTime.h"
#include "RecordingWnd.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

class ScreensTest : public QObject {
    Q_OBJECT
private slots:
    void everyPage();
    void cleanupTestCase() { DestroyMainWindow(); }
};

void ScreensTest::everyPage()
{
    DestroyMainWindow();
    auto* w = new RecordingWnd;
    // Show the top bar too, at its design place.
    for (int k = 0; k < w->TopBtn.Count; ++k)
        w->TopBtn(k)->SetVisible(true);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, TestTime::Ms(5000)));
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    for (int page = 0; page < w->Pages->PanelCount(); ++page) {
        if (page == 12)
            continue; // no controls
        w->Pages->setCurrentIndex(page);
        QApplication::processEvents();
        const QPixmap shot = w->grab();
        QCOMPARE(shot.deviceIndependentSize().toSize(), QSize(800, 578));
        // Something besides the background is drawn on every page.
        const QImage img = shot.toImage();
        bool drawn = false;
        for (int y = 60; y < img.height() && !drawn; y += 3)
            for (int x = 15; x < img.width() && !drawn; x += 3)
                drawn = img.pixelColor(x, y) != QColor(0xF2, 0xF2, 0xF2);
        QVERIFY2(drawn, qPrintable(QString::number(page)));
        if (!dir.isEmpty())
            QVERIFY(shot.save(QStringLiteral("%1/layout-page-%2.png").arg(dir).arg(page, 2, 10, QLatin1Char('0'))));
    }
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"

// Text measured with one resized font engine gives QFontMetrics' figures
// for the program's text font at every size the window fits and the pages
// shrink their text to, for the texts that decide those sizes.

#include "ui/shell/AppInfo.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/TextSizes.h"
#include "ui/shell/WindowFit.h"

#include <QFontMetrics>
#include <QtTest>

class TextSizesTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheFontMetrics_data();
    void sameAsTheFontMetrics();
    void sameFitAsTheFontMetrics();
};

void TextSizesTest::sameAsTheFontMetrics_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the window's sample line") << QString::fromLatin1(WindowFit::SampleLine);
    QTest::newRow("the overview's heading") << QStringLiteral("Step 2 - Select the pronouns to be included in the test");
    QTest::newRow("accents and spaces") << QStringLiteral("  él, ella, usted / vosotros/as: pingüino, añón ");
    QTest::newRow("a sentence of the overview")
        << QStringLiteral("The power of this program is that it allows you to select exactly what you want to practice.");
    QTest::newRow("kerned pairs") << QStringLiteral("AVAVA Ty Wo ff fi");
    QTest::newRow("nothing") << QString();
}

void TextSizesTest::sameAsTheFontMetrics()
{
    QFETCH(QString, text);
    // From the smallest text a page shrinks to up to twice the largest size
    // the window offers; the first size asked for is not the smallest.
    for (int size : {WindowFit::LargestFont, 5, 6, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 30, 44}) {
        const QFontMetrics fm(TextFont(size));
        QCOMPARE(TextSizes::Height(size), fm.height());
        QCOMPARE(TextSizes::Width(size, text), fm.horizontalAdvance(text));
    }
}

void TextSizesTest::sameFitAsTheFontMetrics()
{
    // The window fit over a range of window sizes, measured both ways.
    const QString sample = QString::fromLatin1(WindowFit::SampleLine);
    for (int width = 800; width <= 2000; width += 37) {
        for (int height = 578; height <= 1200; height += 41) {
            const int pages = height - 60;
            const int fast = WindowFit::FontMax([&](int s) { return TextSizes::Width(s, sample); }, TextSizes::Height,
                                                width / 2, pages);
            const int slow = WindowFit::FontMax(
                [&](int s) { return QFontMetrics(TextFont(s)).horizontalAdvance(sample); },
                [](int s) { return QFontMetrics(TextFont(s)).height(); }, width / 2, pages);
            QCOMPARE(fast, slow);
        }
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    TextSizesTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "textsizes_test.moc"

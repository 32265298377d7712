// The print dialog within the work area: as it opens, with its options
// shown ("Options >>", which makes it about twice as tall) and hidden
// again, it stands within the area with Print, Cancel and the Options
// button in view, its options scrolling where the area cannot show them
// whole; hidden again, it shows whole and is no taller than it opened.
// Where the area holds it, it stands and is sized as the toolkit's own
// print dialog.

#include "../support/WindowTestEnv.h"
#include "ShownPrintDialog.h"

#include "print/PagedPrintDialog.h"
#include "ui/shell/WindowOnScreen.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The dialog's row of buttons: Print, Cancel and the Options button.
QDialogButtonBox* Buttons(QWidget* dialog) { return dialog->findChild<QDialogButtonBox*>(); }

QPushButton* OptionsButton(QWidget* dialog)
{
    QDialogButtonBox* box = Buttons(dialog);
    for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*>())
        if (box->buttonRole(b) == QDialogButtonBox::ResetRole) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

bool OptionsShown(QWidget* dialog) { return OptionsButton(dialog)->text().contains(QStringLiteral("<<")); }

QString Describe(const QRect& r) { return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Empty where the dialog stands within `area` with its row of buttons
// wholly in view, and every option in view or scrolled to upwards and
// downwards; else where it stands. Within the area: no larger than the area
// and lying in it but for the offscreen platform's notional frame, which
// may shift it 2 pixels (a window manager's real one does not). `fits`: the
// dialog's content has room in the area, and shows whole, with no scroll
// bar.
QString Misplaced(QWidget* dialog, const QRect& area, bool fits)
{
    const QRect at = StandsAt(dialog);
    QDialogButtonBox* box = Buttons(dialog);
    const QRect boxAt(box->mapTo(dialog, QPoint(0, 0)), box->size());
    QString wrong;
    if (at.width() > area.width() || at.height() > area.height() || !area.adjusted(-2, -2, 2, 2).contains(at))
        wrong = QStringLiteral("off the area");
    else if (!dialog->rect().contains(boxAt) || box->visibleRegion() != QRegion(box->rect()))
        wrong = QStringLiteral("buttons out of view");
    for (QScrollBar* bar : dialog->findChildren<QScrollBar*>())
        if (bar->isVisible() && (fits || bar->orientation() == Qt::Horizontal))
            wrong = QStringLiteral("a scroll bar shows");
    if (wrong.isEmpty()) return {};
    return QStringLiteral("%1: dialog at %2, its buttons at %3 inside it, in an area %4").arg(wrong, Describe(at), Describe(boxAt), Describe(area));
}

} // namespace

class PrintDialogAreaTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Preferences::SetScreenAreaSource({}); }

    void theDialogStaysWithinASmallWorkArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("low"); // moved to the foot of the area before its options are shown
        const QList<std::pair<const char*, QRect>> areas = {
            {"800 x 400", QRect(0, 0, 800, 400)},
            {"800 x 400, a panel below: the options scroll", QRect(0, 0, 800, 370)},
            {"800 x 578, a panel above", QRect(0, 30, 800, 548)},
            {"800 x 578", QRect(0, 0, 800, 578)},
            {"1024 x 600, a panel below", QRect(0, 0, 1024, 570)},
        };
        for (const auto& [name, area] : areas) {
            QTest::newRow(name) << area << false;
            QTest::addRow("%s, moved low", name) << area << true;
        }
    }
    void theDialogStaysWithinASmallWorkArea()
    {
        QFETCH(QRect, area);
        QFETCH(bool, low);
        Preferences::SetScreenAreaSource([area] { return area; });
        ShownPrintDialog shown;
        PagedPrintDialog& dialog = shown.Dialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(OptionsButton(&dialog));
        // Placed once the events at hand are done with, and left so.
        const auto placed = [&](bool fits) {
            QTRY_VERIFY2(Misplaced(&dialog, area, fits).isEmpty(), qPrintable(Misplaced(&dialog, area, fits)));
            TestTime::Settle();
            QVERIFY2(Misplaced(&dialog, area, fits).isEmpty(), qPrintable(Misplaced(&dialog, area, fits)));
        };
        placed(true);
        if (QTest::currentTestFailed()) return;
        const QSize opened = dialog.size();
        if (low) {
            // Where the learner may have moved it: its options shown, it
            // grows downwards past the area unless it is moved up.
            dialog.move(area.left() + 8, area.bottom() - dialog.height() - 8);
            placed(true);
            if (QTest::currentTestFailed()) return;
        }

        OptionsButton(&dialog)->click();
        QVERIFY(OptionsShown(&dialog));
        placed(false);
        if (QTest::currentTestFailed()) return;
        WindowTestEnv::SaveShot(&dialog, QStringLiteral("print-dialog-options-%1x%2").arg(area.width()).arg(area.height()));
        auto* options = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"));
        QVERIFY(options);
        QVERIFY(options->isVisible());

        // Hidden again: as it opened, no taller.
        OptionsButton(&dialog)->click();
        QVERIFY(!OptionsShown(&dialog));
        placed(true);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(dialog.height() <= opened.height(), qPrintable(QStringLiteral("%1 high, opened %2").arg(dialog.height()).arg(opened.height())));
        WindowTestEnv::SaveShot(&dialog, QStringLiteral("print-dialog-%1x%2").arg(area.width()).arg(area.height()));
        dialog.reject();
    }

    // On a large screen nothing is changed: with its options shown and
    // hidden again the dialog has the size and place of the toolkit's own.
    void aLargeScreenLeavesTheDialogAsTheToolkitMadeIt()
    {
        Preferences::SetScreenAreaSource([] { return QRect(0, 0, 1920, 1080); });
        ShownPrintDialog shown;
        PagedPrintDialog& dialog = shown.Dialog();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QPrintDialog plain(&printer);
        plain.setOptions(dialog.options());
        plain.setMinMax(1, 3);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        for (int clicks = 0; clicks < 3; ++clicks) {
            if (clicks > 0) {
                OptionsButton(&dialog)->click();
                OptionsButton(&plain)->click();
            }
            // Whatever the program would do is done once the events at
            // hand are.
            TestTime::Settle();
            QCOMPARE(StandsAt(&dialog), StandsAt(&plain));
            QVERIFY(!dialog.findChild<QScrollArea*>());
        }
        QVERIFY(!OptionsShown(&dialog));
        dialog.reject();
        plain.reject();
    }
};

WINDOW_TEST_MAIN(PrintDialogAreaTest)
#include "print_dialog_area_test.moc"

#pragma once
// The real main window with a word game started from the setup page, and a
// learner's clicks on the cells of the boards, found from the edges the page's
// placement kept.

#include "../verbtests/VtFixture.h"
#include "WgPlay.h"

// The window, its start and stop and the paint helper are the verb-test
// pages' fixture's: settings that skip the overview, every tense group.
struct WgFixture : VtFixture {
    // Word games from the top bar, the present tense and the game chosen
    // (0 scrambled, 1 match, 2 code words, 3 select letters), Start.
    void startGame(int game, quint32 seed = 17)
    {
        QTest::mouseClick(w->TopBtn(4), Qt::LeftButton);
        paint();
        // A game left half-done comes back with the top bar: on to the
        // setup page past it (Start then replaces it).
        if (w->ThisScreen != Screen::WordGameSetup) {
            w->ShowScreen(Screen::WordGameSetup);
            paint();
        }
        if (!w->vt0cbTense(0)->Value()) QTest::mouseClick(w->vt0cbTense(0), Qt::LeftButton);
        QTest::mouseClick(w->vt0rbTest(game), Qt::LeftButton);
        Preferences::RndNum.Seed(seed);
        QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
        paint();
    }

    QWidget* canvas() const { return w->ThisWordGame == 1 ? w->wg2Canvas : w->wg1Canvas; }
    // Page button i of the game shown ("Change options", "New puzzle", "Fill", "Check").
    QWidget* pageButton(int i) const
    {
        return w->ThisWordGame == 1 ? static_cast<QWidget*>(w->wg2bn(i)) : static_cast<QWidget*>(w->wg1bn(i));
    }

    void clickAt(int x, int y)
    {
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        paint();
    }

    void click(const QPoint& p) { clickAt(p.x(), p.y()); }
    QPoint cell(int r, int c) const { return WgPlay::Cell(w, r, c); }
    void clickCell(int r, int c) { click(cell(r, c)); }
    QPoint alphabet(const QString& letter) const { return WgPlay::Alphabet(w, letter); }
    QPoint code(int k) const { return WgPlay::Code(w, k); }
    QPoint matchCell(int c, int r) const { return WgPlay::MatchCell(w, c, r); }
    auto clicker()
    {
        return [this](const QPoint& p) { click(p); };
    }

    QColor pixel(const QPoint& p) const { return canvas()->grab().toImage().pixelColor(p); }
};

#pragma once
// The real main window with a word game started from the setup page, and a
// learner's clicks on the cells of the boards, found from the edges the last
// paint stored.

#include "../support/WindowTestEnv.h"

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "ui/pages/wordgames/WordGameRules.h"

struct WgFixture : WindowTestEnv {
    WndMain* w = nullptr;

    // The window on the pretend screen at the given size, the overview
    // already seen, every tense group chosen.
    bool start(int width = 1000, int height = 700)
    {
        setUp();
        writeSettings(false, 20, 40, width, height,
                      [] { Preferences::TenseGroups = {true, true, true, true}; });
        FreshProcess();
        w = OpenWindow();
        return w != nullptr;
    }

    void stop()
    {
        tearDown();
        w = nullptr;
    }

    static void paint()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Word games from the top bar, the present tense and the game chosen
    // (0 scrambled, 1 match, 2 code words, 3 select letters), Start.
    void startGame(int game, quint32 seed = 17)
    {
        QTest::mouseClick(w->TopBtn(4), Qt::LeftButton);
        paint();
        if (!w->vt0cbTense(0)->Value()) QTest::mouseClick(w->vt0cbTense(0), Qt::LeftButton);
        QTest::mouseClick(w->vt0rbTest(game), Qt::LeftButton);
        Preferences::RndNum.Seed(seed);
        QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
        paint();
    }

    QWidget* canvas() const { return w->ThisWordGame == 1 ? w->wg2Canvas : w->wg1Canvas; }

    void clickAt(int x, int y)
    {
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        paint();
    }

    // The middle of click row r and letter column c of the six-word page.
    QPoint cell(int r, int c) const
    {
        const int x = (w->ColStartPos[std::size_t(c)] + w->ColStartPos[std::size_t(c) + 1]) / 2;
        const int y = int((w->RowStartPos[std::size_t(r)] + w->RowEndPos[std::size_t(r)]) / 2);
        return {x, y};
    }
    void clickCell(int r, int c)
    {
        const QPoint p = cell(r, c);
        clickAt(p.x(), p.y());
    }

    // Code words: the alphabet cell of a letter, and a legend code.
    QPoint alphabet(const QString& letter) const
    {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c)
                if (w->Show3[std::size_t(r)][std::size_t(c)].right(1) == letter)
                    return {(w->ColStartPos[std::size_t(c)] + w->ColStartPos[std::size_t(c) + 1]) / 2,
                            int((w->RowStartPos[std::size_t(r)] + w->RowStartPos[std::size_t(r) + 1]) / 2)};
        return {-1, -1};
    }
    QPoint code(int k) const
    {
        const int R = WordGameRules::LegendRows(VerbTestData::nCodes);
        const int pair = (k - 1) / R, row = (k - 1) % R;
        const int x = (w->ColStartPos[std::size_t(10 + pair)] + w->ColStartPos[std::size_t(11 + pair)]) / 2;
        return {x, int((w->RowStartPos[std::size_t(10 + row)] + w->RowStartPos[std::size_t(11 + row)]) / 2)};
    }

    // Match words: the middle of a cell of column c (0..2), row r.
    QPoint matchCell(int c, int r) const
    {
        return {(w->ColStartPos[std::size_t(c)] + w->ColEndPos[std::size_t(c)]) / 2,
                int((w->RowStartPos[std::size_t(r)] + w->RowStartPos[std::size_t(r) + 1]) / 2)};
    }

    QColor pixel(const QPoint& p) const { return canvas()->grab().toImage().pixelColor(p); }

    static void grab(QWidget* widget, const QString& name) { SaveShot(widget, name); }
};

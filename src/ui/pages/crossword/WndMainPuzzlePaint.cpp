// Painting the puzzle page: the clue lists into the background picture, the
// picture and the live grid, the verb details of the selected word, and the
// button band with its boxes and labels.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"
#include "ui/pages/crossword/PuzzlePage.h"
#include "ui/pages/wordgames/WordGameLayout.h"
#include "ui/pages/wordgames/WordGamePage.h"
#include "ui/shell/Graphics.h"

#include <algorithm>

using namespace XWords;
using namespace PuzzlePage;

namespace {

bool ValidItem(int k) { return k >= 0 && k < int(VerbTestData::EngTrans.size()); }

// The three texts of the details band for item k (-1: the bare labels).
std::array<QString, 3> Details(int k)
{
    if (ValidItem(k)) return WordGamePage::DetailsTexts(k);
    return {QStringLiteral("English infinitive : "), QStringLiteral("Tense : "), QStringLiteral("Pronoun : ")};
}

} // namespace

void WndMain::cw1Canvas_Paint(Graphics& g)
{
    cw1Canvas->SetBounds(Pages->Left(), Pages->Top(), Pages->Width(), Pages->Height());
    const int width = cw1Canvas->Width();
    const int height = cw1Canvas->Height();
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, width, height);
    g.SetForeColor(Colour::Black);
    g.SetTextSize(Preferences::MainFont);

    QImage& back = CWBack;
    if (!CWBackG || back.isNull()) return;   // no puzzle laid out yet
    Graphics& bg = *CWBackG;
    const int N = std::clamp(ThisGridSize, 1, MaxSearchSide);
    const int lines = std::clamp(nClueLines, 0, MaxClueLines);
    const auto edge = [&](int i) { return RowStartPos[std::size_t(std::clamp(i, 0, 60))]; };
    const int L = int(edge(N + 2) - edge(N + 1));

    // The clue lists, one column string each, drawn into the picture.
    auto column = [&](int c, const std::function<QString(int)>& text, int top, int h) {
        QString cells;
        for (int i = 0; i < lines; ++i) cells += text(i) + QLatin1Char('>');
        DrawAll(bg, 0, 0, cells, 0, 1, lines, top, CWLeft[std::size_t(c)], h, CWWidth[std::size_t(c)]);
    };
    const QRect listArea(CWLeft[2], CWTop[2], width - CWLeft[2], CWHeight[2] + 1);
    if (!WordSearch) {
        if (lines > 0) {
            const int top = CWTop[2] + HeadHeight;
            const int h = CWHeight[2] - HeadHeight;
            for (int d = 0; d < 2; ++d) {
                for (int i = 0; i < lines; ++i)
                    GridColors[std::size_t(i)] = (SelectedClueCol == d && SelectedClueRow == i) ? Colour::Chosen
                                               : ClueFilled[d][i]                               ? Colour::Done
                                                                                                : Colour::Plain;
                const auto number = [&](int i) {
                    const int k = CluesIdx[d][i];
                    return ValidItem(k) ? QString::number(VerbTestData::ClueNo[k]) : QStringLiteral(" ");
                };
                const auto clue = [&](int i) {
                    const int k = CluesIdx[d][i];
                    return ValidItem(k) ? VerbTestData::EngTrans[k] : QStringLiteral(" ");
                };
                column(2 + 2 * d, number, top, h);
                column(3 + 2 * d, clue, top, h);
            }
        }
        g.DrawPicture(back, 0, 0);
        DrawGrid(g, CWTop[2], CWLeft[1], CWWidth[1], false);
    } else {
        if (lines > 0) {
            for (int i = 0; i < lines; ++i) GridColors[std::size_t(i)] = ShowClue[i] ? Colour::Done : Colour::White;
            column(2, [&](int i) {
                const int k = CluesIdx[0][i];
                return ValidItem(k) && ShowSpanish[i] ? VerbTestData::Answer[k] : QStringLiteral(" ");
            }, CWTop[2], CWHeight[2]);
            column(3, [&](int i) {
                const int k = CluesIdx[0][i];
                return ValidItem(k) ? VerbTestData::EngTrans[k] : QStringLiteral(" ");
            }, CWTop[2], CWHeight[2]);
            for (int i = 0; i < lines; ++i)
                GridColors[std::size_t(i)] = (SelectedClueCol == 2 && SelectedClueRow == i) ? Colour::Chosen : Colour::White;
            column(4, [](int) { return QStringLiteral(" "); }, CWTop[2], CWHeight[2]);
            PuzzlePage::ClearWhite(back, listArea);
        }
        DrawGrid(g, CWTop[2], CWLeft[1], CWWidth[1], false);
        g.DrawPicture(back, 0, 0);
        if (SelectedClueRow >= 0 && SelectedClueRow < lines) {
            const int i = SelectedClueRow;
            const int k = CluesIdx[0][i];
            const int y = int(edge(N + 1 + i));
            // At the size of the list it stands in, which its line holds.
            g.SetTextSize(CWClueFont);
            DrawAll(g, 0, 0, ValidItem(k) ? VerbTestData::EngTrans[k] : QStringLiteral(" "), Colour::Chosen, 1, 1, y,
                    CWLeft[3], L, CWWidth[3]);
            g.SetTextSize(Preferences::MainFont);
            if (SelectedClueCol == 2) {
                g.SetForeColor(Colour::Band);
                g.FillRect(CWLeft[4] + 1, int(edge(N + 1 + i) + 1), CWWidth[4] - 2, L - 2);
            }
        }
        DrawWordSearch(g, CWTop[2], CWLeft[1], CWWidth[1]);
    }

    // The verb details of the selected word.
    g.SetPenWidth(1);
    g.SetForeColor(Colour::Black);
    g.SetTextSize(Preferences::MainFont);
    int item = -1;
    if (SelectedClueRow >= 0 && SelectedClueRow < MaxClueLines) {
        if (WordSearch) item = SelectedClueRow < lines ? SelectedClueRow : -1;
        else if (SelectedClueCol == 0 || SelectedClueCol == 1) item = CluesIdx[SelectedClueCol][SelectedClueRow];
    }
    const std::array<QString, 3> texts = Details(item);
    std::array<int, 3> measured{};
    for (int j = 0; j < 3; ++j)
        measured[std::size_t(j)] = g.StringWidth(texts[std::size_t(j)] + QStringLiteral("xxxx"));
    const WordGameLayout::InfoBoxes boxes = WordGameLayout::DetailsRow(width, measured);
    for (int j = 0; j < 3; ++j)
        DrawAll(g, 0, 0, texts[std::size_t(j)], Colour::Chosen, 1, 1, CWTop[3], boxes.left[std::size_t(j)],
                CWHeight[3], boxes.width[std::size_t(j)]);

    // The rows of the button band.
    const int h = cw1bn(0)->Height();
    const int hb = cw1bn1(0)->Height();
    const double s = (CWHeight[4] - 2 * (h + 2)) / 3.0;
    int y1, y2;
    if (s > 12) {
        y1 = int(CWTop[4] + (CWHeight[4] - 2 * hb - 12) / 2.0);
        y2 = y1 + h + 12;
    } else {
        y1 = int(CWTop[4] + s);
        y2 = int(y1 + h + s);
    }
    const int left = cw1Canvas->Left();
    const int top = cw1Canvas->Top();
    cw1bn(0)->SetTop(top + y1);
    cw1bn(2)->SetTop(top + y1);
    cw1bn(1)->SetTop(top + y2);
    cw1bn(3)->SetTop(top + y2);

    if (WordSearch) {
        cw1bn(4)->SetTop(top + y1);
        cw1bn(5)->SetTop(top + y2);
        const QString A = QStringLiteral("Click the first column to show the spanish word");
        const QString B = QStringLiteral("Click the last column for a clue to the word position");
        const int wb = g.StringWidth(B + QStringLiteral("xxxxx"));
        const double gp = (width - cw1bn(0)->Width() - cw1bn(2)->Width() - cw1bn(4)->Width() - wb) / 5.0;
        cw1bn(0)->SetLeft(int(left + gp));
        cw1bn(1)->SetLeft(int(left + gp));
        const int l4 = int(cw1bn(0)->Left() + cw1bn(0)->Width() + gp);
        cw1bn(4)->SetLeft(l4);
        cw1bn(5)->SetLeft(l4);
        const int l2 = int(l4 + cw1bn(4)->Width() + gp);
        cw1bn(2)->SetLeft(l2);
        cw1bn(3)->SetLeft(l2);
        const int xb = int(l2 + cw1bn(2)->Width() + gp - left);
        const int hbox = cw1bn(1)->Top() + cw1bn(1)->Height() - cw1bn(0)->Top();
        g.SetForeColor(Colour::Band);
        g.FillRect(xb, y1, wb, hbox);
        g.SetForeColor(Colour::Black);
        g.DrawRect(xb, y1, wb, hbox);
        const int th = g.TextHeight();
        const double t = ((cw1bn(5)->Top() + cw1bn(5)->Height() - cw1bn(4)->Top()) - 2 * th) / 3.0;
        g.DrawString(A, int(xb + (wb - g.StringWidth(A)) / 2.0), int(y1 + t - 2 + th), wb);
        g.DrawString(B, int(xb + (wb - g.StringWidth(B)) / 2.0), int(y1 + 2 * t - 2 + 2 * th), wb);
        return;
    }

    const int bw = cw1bn1(0)->Width();
    const double gp = (width - cw1bn(0)->Width() - 9 * bw - cw1bn(2)->Width()) / 6.0;
    std::array<int, 6> x{};
    x[1] = int(gp);
    x[2] = int(x[1] + 3 * bw + gp);
    x[3] = int(x[2] + 3 * bw + gp);
    x[4] = int(x[3] + 3 * bw + gp);
    x[5] = int(x[4] + cw1bn(0)->Width() + gp);
    for (int group = 1; group <= 3; ++group) {
        int l = left + x[std::size_t(group)];
        for (int k = 0; k < 3; ++k) {
            cw1bn1(3 * group - 3 + k)->SetLeft(l);
            l += bw - 1;
        }
    }
    cw1bn(0)->SetLeft(left + x[4]);
    cw1bn(1)->SetLeft(left + x[4]);
    cw1bn(2)->SetLeft(left + x[5]);
    cw1bn(3)->SetLeft(left + x[5]);
    const int H = cw1bn(1)->Top() + cw1bn(1)->Height() - cw1bn(0)->Top() + 1;
    g.SetTextSize(cw1bn(2)->TextSize());
    g.SetForeColor(Colour::Band);
    for (int group = 1; group <= 3; ++group) g.FillRect(x[std::size_t(group)] - 1, y1, 3 * bw, H);
    g.SetForeColor(Colour::Black);
    for (int group = 1; group <= 3; ++group) g.DrawRect(x[std::size_t(group)] - 1, y1, 3 * bw, H);
    for (int i = 0; i < 9; ++i) cw1bn1(i)->SetTop(top + y1 + H - cw1bn1(i)->Height() - 1);
    const std::array<QString, 3> labels = {QStringLiteral("Clear"), QStringLiteral("Fill"), QStringLiteral("Check")};
    const int th = g.TextHeight();
    for (int group = 1; group <= 3; ++group) {
        const QString& label = labels[std::size_t(group - 1)];
        g.DrawString(label, int(x[std::size_t(group)] + (3 * bw - g.StringWidth(label)) / 2.0),
                     int((y1 + th - 4) + (H - hb - th) / 2.0));
    }
    g.SetTextSize(Preferences::MainFont);
}

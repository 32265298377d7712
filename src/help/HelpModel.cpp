/*
 * Loads a help page into the model, steps between page indexes and joins the model's lines into
 * one text. GetHintText sets nRows and HintsText reads no further, so lines left from a longer
 * page do not show.
 */
#include "help/HelpModel.h"

#include "help/HelpPageTexts.h"
#include "ui/shell/Screen.h"

namespace HelpModel {

bool GetHintText(PageModel& model)
{
    const HelpTexts::Page* page = HelpTexts::PageFor(model.ThisHintsIdx);
    if (!page) return false;
    // Lines has 41 entries and entry 0 is unused, so at most 40 lines are taken.
    const int n = std::min<int>(int(page->lines.size()), int(model.Lines.size()) - 1);
    model.ThisCaption = QString::fromUtf8(page->caption);
    for (int i = 1; i <= n; ++i) model.Lines[i] = QString::fromUtf8(page->lines[i - 1]);
    model.nRows = n;
    return true;
}

int NextPage(int i)
{
    i += 1;
    if (i > AccentsPage) i = Screen::VerbTestSetup;
    // The two crossword indexes share one page, so NextPage passes over one and PrevPage over the
    // other; otherwise it would come up twice in a row.
    if (i == Screen::StandardCrossword) i = Screen::WordSearch;
    if (i > Screen::VerbSearch && i < AccentsPage) i = AccentsPage;
    return i;
}

int PrevPage(int i)
{
    i -= 1;
    if (i < Screen::VerbTestSetup) i = AccentsPage;
    if (i == Screen::FreeCrossword) i = Screen::CrosswordSetup;
    if (i > Screen::VerbSearch && i < AccentsPage) i = Screen::VerbSearch;
    return i;
}

QString HintsText(const PageModel& model)
{
    const QChar lineBreak(u'\n');
    QString text;
    const int n = std::min<int>(model.nRows, int(model.Lines.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const QString& line = model.Lines[i];
        const QString trimmed = line.trimmed();
        if (trimmed == QLatin1String(">")) {
            text += lineBreak;
        } else if (line.startsWith(QLatin1String("++"))) {
            // No break is added here, so an item starts on its own line only after a ">" or blank
            // line.
            text += QLatin1String("     ") + line.mid(2);
        } else {
            text += trimmed + QLatin1Char(' ');
        }
        if (trimmed.isEmpty()) {
            text += lineBreak;
            text += lineBreak;
        }
    }
    return text;
}

} // namespace HelpModel

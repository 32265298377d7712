#pragma once
// Printing through the real window into a PDF file: a new printer starts
// on the test's paper (A4 with 10 mm margins unless the test sets another),
// and the print dialog is replaced by a chooser that picks a file of the
// test's own (and, when the test says so, another paper, as the dialog's
// Properties would), or cancels; poppler's tools read the file back.

#include "../support/PdfOutput.h"
#include "../support/WindowTestEnv.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/ConjugationPages.h"
#include "print/PrintJob.h"

#include <QMarginsF>
#include <QPageSize>
#include <optional>
#include <utility>
#include <vector>

struct PrintFixture : WindowTestEnv, WindowDriver<PrintFixture> {
    QTemporaryDir out;
    int jobs = 0;                          // jobs the chooser was asked for
    bool cancel = false;                   // the learner cancels the dialog
    QString file;                          // where the next job goes
    QPageLayout layout;                    // the paper a new printer starts on
    std::optional<QPageLayout> otherPaper; // the paper chosen in the dialog instead
    int from = 0, to = 0;                  // the pages the learner chooses (0: all)
    int copies = 1;                        // copies, collated or not, and last page first
    bool collate = true;
    bool reverse = false;
    int offered = 0; // the last page the dialog offered to the last job

    // A fresh home, the window open on a settings file of an earlier run,
    // and the chooser in place of the dialog.
    WndMain* open(const std::function<void()>& more = {})
    {
        setUp();
        jobs = 0;
        cancel = false;
        from = to = offered = 0;
        copies = 1;
        collate = true;
        reverse = false;
        otherPaper.reset();
        layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
        PrintJobs::SetStartingPaper([this] { return layout; });
        writeSettings(false, 20, 20, 1000, 700, more);
        FreshProcess();
        WndMain* w = OpenWindow();
        PrintJobs::SetChooser([this](QPrinter& p) {
            ++jobs;
            offered = p.fromPage() == 1 ? p.toPage() : -1;
            if (cancel) return false;
            PdfOutput::ToFile(p, file, otherPaper.value_or(p.pageLayout()));
            if (from > 0) {
                p.setPrintRange(QPrinter::PageRange);
                p.setFromTo(from, to);
            }
            p.setCopyCount(copies);
            p.setCollateCopies(collate);
            p.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
            return true;
        });
        return w;
    }

    void close()
    {
        PrintJobs::SetChooser({});
        PrintJobs::SetStartingPaper({});
        tearDown();
    }

    // The conjugation layouts' paper for a page layout, measured as a job
    // measures it.
    static ConjugationSheet::Paper PaperOf(const QPageLayout& layout)
    {
        QPrinter p(QPrinter::HighResolution);
        p.setPageLayout(layout);
        return PrintJobs::ConjugationPaper(p);
    }
    // The pages the verbs to print take in a layout on the paper a new job
    // starts on.
    int PagesOf(int printIdx) const
    {
        return ConjugationSheet::PageCount(ConjugationSheet::VerbsToPrint(), printIdx, PaperOf(layout),
                                           !Preferences::NoShowVOS);
    }

    // The file of the next job, named for the test; any old one removed.
    QString next(const QString& name)
    {
        file = out.filePath(name + QStringLiteral(".pdf"));
        QFile::remove(file);
        return file;
    }

    static int VerbIndex(const char* infinitive)
    {
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (VerbList::Infinitive[v] == QString::fromUtf8(infinitive)) return v;
        return -1;
    }

    // The print-selection page with every verb type ticked and no verb chosen.
    static void OpenPrintPage(WndMain* w)
    {
        for (int v = 0; v < VerbList::MaxVerbs; ++v) VerbList::InThis2[v] = false;
        w->cn0bnPrint_Action();
        Settle();
        for (int i = 0; i < w->cn1cbVerbTypes.Count; ++i)
            if (!w->cn1cbVerbTypes(i)->Value()) Click(w->cn1cbVerbTypes(i));
    }

    // Moves these verbs into the verbs to print.
    static void Choose(WndMain* w, std::initializer_list<const char*> verbs)
    {
        Listbox* lb = w->cn1lbVerbs(0);
        lb->SetListIndex(-1);
        for (const char* name : verbs) {
            const int v = VerbIndex(name);
            for (int r = 0; r < lb->ListCount(); ++r)
                if (lb->RowTag(r).toInt() == v) lb->SetSelected(r, true);
        }
        Click(w->cn1bnMove(0));
    }

    // A crossword of a side-cell grid (every third cell black) with `lines`
    // clue lines, across and down, whose clues take turns from `clues`; or
    // a word search of a side-cell grid of letters with `lines` clues.
    static void Crossword(WndMain* w, int side, int lines, const QStringList& clues, bool wordSearch = false)
    {
        using namespace XWords;
        ThisGridSize = side;
        for (int c = 0; c < MaxSearchSide; ++c)
            for (int r = 0; r < MaxSearchSide; ++r) {
                GridColor[c][r] = !wordSearch && (c + r) % 3 == 0 ? 1 : 0;
                LetterActual[c][r] = QStringLiteral("a");
                LetterTyped[c][r].clear();
            }
        for (auto& col : ClueNo) col.fill(0);
        for (auto& l : CluesIdx) l.fill(-1);
        ShowClue.fill(false);
        nClueLines = lines;
        for (int j = 0; j < lines; ++j)
            for (int d = 0; d < (wordSearch ? 1 : 2); ++d) {
                const int item = (2 * j + d) % 60; // the item arrays hold 61
                CluesIdx[d][j] = item;
                VerbTestData::EngTrans[item] = clues[item % clues.size()];
                VerbTestData::ClueNo[item] = item + 1;
            }
        w->WordSearch = wordSearch;
        w->SelectedRow = w->SelectedCol = -1;
    }

    // Whether a test's data row is this run's: QUOREL_TEST_SHARD=k/n runs
    // every n-th row from the k-th, so the long paper tests run in parts
    // side by side; every row without it.
    static bool InShard(int row)
    {
        const QStringList shard = qEnvironmentVariable("QUOREL_TEST_SHARD").split(QLatin1Char('/'));
        const int k = shard.value(0).toInt(), n = shard.value(1).toInt();
        return k < 1 || n < 1 || row % n == k - 1;
    }

    // Papers of the print dialog, A3 to C5, with the names the tests' rows
    // carry.
    static std::vector<std::pair<QPageSize::PageSizeId, const char*>> DialogPapers()
    {
        // clang-format off
        return {
            {QPageSize::A3, "A3"}, {QPageSize::A4, "A4"}, {QPageSize::A5, "A5"}, {QPageSize::A6, "A6"},
            {QPageSize::B5, "B5"}, {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"},
            {QPageSize::Executive, "Executive"}, {QPageSize::Tabloid, "Tabloid"}, {QPageSize::DLE, "DL"},
            {QPageSize::C5E, "C5"}};
        // clang-format on
    }

    static int Pages(const QString& pdf) { return PdfOutput::Pages(pdf); }
    static QString Text(const QString& pdf, int page = 0) { return PdfOutput::Text(pdf, page); }
    static bool HasBoldFont(const QString& pdf) { return PdfOutput::HasBoldFont(pdf); }
    // Page 1 as a picture when SCREENSHOT_DIR is set.
    static void Picture(const QString& pdf, const QString& name) { PdfOutput::Picture(pdf, ShotDir(), name); }
};

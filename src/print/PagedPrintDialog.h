#pragma once
// The print dialog of a job, its page range following the paper: the
// learner can choose another paper or printer inside the dialog (under
// Properties), and the dialog then counts the job's pages on that paper and
// offers exactly those.
//
// The dialog writes what it shows into the printer only when it is
// accepted; to read the paper chosen so far it is accepted while it stays
// open (the real O.K. writes the choices again), and its range boxes are
// given the new last page.
//
// The dialog stays within the work area as it opens and as its options
// ("Options >>") are shown and hidden, and so does the page setup under
// Properties as it opens, their buttons in reach (`KeepDialogOnScreen`).

#include <QPrintDialog>

#include <functional>

class QPrinter;

class PagedPrintDialog : public QPrintDialog {
public:
    // Counts the job's pages on the paper a printer is set to (at least 1).
    using PageCounter = std::function<int(const QPrinter& printer)>;

    // A range from 1 to the count on the printer's paper, copies and
    // collation, the page size and printing to a file; no selection and no
    // current page, which a job cannot print. No parent window.
    PagedPrintDialog(QPrinter& printer, PageCounter pages);

protected:
    void showEvent(QShowEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void done(int result) override;

private:
    // Counts the pages on the paper chosen so far and offers them.
    void followPaper();

    PageCounter pages_;
    bool reading_ = false; // accepted only to read the choices
    bool watching_ = false;
};

/*
 * Words the messages about reading, merging and saving the settings file. The functions keep no
 * state: each builds its text from its arguments, and most return a Notice made of a title and a
 * body, while a few return a bare string. Small helpers quote list names, close a reason with a
 * full stop, tell what a damaged file yielded and turn a system error number into advice. The
 * decode and merge reports and the failures come in ready-made, so nothing here touches the disk.
 * The wording does depend on how the reports are filled in, for instance on two lists of a
 * MergeReport running side by side.
 */
#include "settings/SettingsNotices.h"

#include <QStringList>

#include <cerrno>

namespace Preferences::Notices {

namespace {

// The line break inside a notice's text; two in a row leave an empty line between paragraphs.
// LostAtEnd, which returns no Notice, breaks its lines with a line feed of its own.
const QChar CR(13);

// A list name as a message shows it: quoted, and cut with an ellipsis
// beyond the 25 characters the list editor takes, so that a long name read
// from a file cannot run off the dialog.
QString quoted(const QString& name)
{
    // Counted after trimming: a name of 25 characters is shown whole, one of 26 as its first 25
    // and the ellipsis.
    constexpr int Longest = 25;
    QString shown = name.trimmed();
    if (shown.size() > Longest)
        shown = shown.left(Longest) + QChar(0x2026);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Names the first lists and counts the rest, so that a message stays short however many lists
// there are: seven names give five quoted ones and " and 2 more". Five names or fewer are all
// shown, and an empty list gives an empty string, so callers test for that before they build a
// sentence around it.
QString quotedNames(const QStringList& names)
{
    constexpr int Shown = 5;
    QStringList quotedList;
    for (const QString& name : names.mid(0, Shown))
        quotedList << quoted(name);
    QString text = quotedList.join(QStringLiteral(", "));
    if (names.size() > Shown)
        text += QStringLiteral(" and %1 more").arg(names.size() - Shown);
    return text;
}

// "Reason: ..." ending with a full stop.
QString reasonLine(const QString& reason)
{
    QString text = reason.trimmed();
    // An empty reason still gives a whole line, "Reason: unknown.", so callers need not test for
    // one.
    if (text.isEmpty())
        text = QStringLiteral("unknown");
    // Reasons come with and without a final stop (BrokenLink and NotAFile give none), so one is
    // added only where it is missing.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return QStringLiteral("Reason: ") + text;
}

// What the learner may do about a write the disk failed, going by the
// system's error number: make room where the disk is full, get the right to
// write where it is refused, else nothing but note the lists. A limit on
// the size of files (ulimit -f) is the running program's own: nothing done
// outside it reaches it, so none is advised.
QString mendFor(const Failure& failure)
{
    // Each advice begins with "to", because callers set it after "for example". An empty result
    // means there is nothing to advise, and callers choose a sentence without the example then; a
    // new case has to keep to both rules.
    switch (failure.error) {
    // A used-up quota is mended the same way as a full disk, by freeing space.
    case ENOSPC:
    case EDQUOT: return QStringLiteral("to free some disk space");
    case EACCES:
    case EPERM: return QStringLiteral("to make the settings folder and file writable for you");
    case EROFS: return QStringLiteral("to make the disk that holds the settings file writable");
    // EFBIG, the error a file size limit gives, ends here along with every error not listed above.
    default: return QString();
    }
}

// What a run that saves nothing loses: its settings and its lists.
QString lostWhat(const QStringList& lists)
{
    // The parentheses make arg() work on whichever of the two list wordings is chosen; the wording
    // for no lists stands outside them, as it has no place for names.
    return lists.isEmpty() ? QStringLiteral("your settings")
                           : (lists.size() == 1 ? QStringLiteral("your settings and the custom list %1")
                                                : QStringLiteral("your settings and the custom lists %1"))
                                 .arg(quotedNames(lists));
}

// What a close that saves nothing loses.
QString lostLine(const QStringList& lists)
{
    return QStringLiteral("If the program closes without saving, what was made in this run is lost: %1.")
        .arg(lostWhat(lists));
}

// Closing unsaved: the custom lists are named only where the run made some.
QString closeUnsavedLine(const QStringList& lists)
{
    return lists.isEmpty()
        ? QStringLiteral("Press 'O.K.' to close the program without saving your settings.")
        : QStringLiteral("Press 'O.K.' to close the program without saving your settings and custom lists.");
}

// Going back to the program, with what might mend the failure, and, where
// the run made custom lists, noting them.
QString backLine(const Failure& failure, const QStringList& lists)
{
    const QString mend = mendFor(failure);
    // There are four wordings, by whether the failure can be mended and whether there are lists.
    // Noting the lists is advised wherever there are some, after the mend if there is one; with
    // neither, the sentence has no "for example".
    if (lists.isEmpty())
        return mend.isEmpty() ? QStringLiteral("Press 'Cancel' to go back to the program.")
                              : QStringLiteral("Press 'Cancel' to go back to the program, for example %1.").arg(mend);
    return mend.isEmpty()
        ? QStringLiteral("Press 'Cancel' to go back to the program, for example to note your lists.")
        : QStringLiteral("Press 'Cancel' to go back to the program, for example %1 or to note your lists.").arg(mend);
}

// Nothing of the file could be taken for settings of this program, nor any
// list kept: its fragments are no list names to tell.
bool NotSettings(const DecodeReport& found)
{
    // Both halves are needed: a file whose settings are unreadable but which gave even one list is
    // still treated as a settings file, and its lost lists are named. Where this is true,
    // settingsLine says the file is none of this program's and listLines says nothing of lists.
    return !found.settingsInBounds && found.listsKept == 0;
}

// Chooses one sentence, and the order of the tests matters. A file of zeros comes first, to get
// its own wording whatever the other flags say. NotSettings comes before the plain bounds test
// because it implies it and would never be reached after it. Whether the settings are whole is
// asked last, once they are known to be in bounds.
QString settingsLine(const DecodeReport& found)
{
    if (found.settingsZero)
        return QStringLiteral("The file holds only zeros where your settings should be; they are back to their "
                              "first-run values.");
    if (NotSettings(found))
        return QStringLiteral("The file is not a settings file of this program; your settings are back to their "
                              "first-run values.");
    if (!found.settingsInBounds)
        return QStringLiteral("Your settings could not be read; they are back to their first-run values.");
    if (!found.settingsWhole)
        return QStringLiteral("Your settings could not all be read; the rest are back to their first-run values.");
    return QStringLiteral("Your settings were read and kept.");
}

// What was kept of the lists, and what was left out.
void listLines(const DecodeReport& found, QStringList& lines)
{
    // No list kept gives no line at all, rather than a line saying "0 custom lists".
    if (found.listsKept == 1)
        lines << QStringLiteral("1 custom list was kept.");
    else if (found.listsKept > 1)
        lines << QStringLiteral("%1 custom lists were kept.").arg(found.listsKept);
    // Counting the lost lists as none for a file that is not a settings file keeps its fragments
    // from being shown as list names.
    const int lost = NotSettings(found) ? 0 : int(found.listsLeftOut.size());
    if (lost > 0)
        lines << (lost == 1 ? QStringLiteral("The custom list %1 could not be read whole and was left out.")
                            : QStringLiteral("The custom lists %1 could not be read whole and were left out."))
                     .arg(quotedNames(found.listsLeftOut));
    // When the names themselves broke off, there may be further lists nobody can name. "After
    // these" points back to the names in the line just added, so it is used only if that line is
    // there.
    if (!found.namesWhole && !NotSettings(found))
        lines << (lost > 0 ? QStringLiteral("Any custom lists after these could not be read.")
                           : QStringLiteral("Any custom lists in it could not be read."));
}

// A file larger than any settings file: only its beginning was read.
QString tooLargeLine()
{
    return QStringLiteral("The file is far larger than any settings file, so only its beginning was read.");
}

// Needs a path that is not empty. Damaged tests for one before it calls this; Joined does not, so
// its caller must pass a copy that was really made.
QString copyLine(const Copy& copy)
{
    return QStringLiteral("A copy of the damaged file was kept as:") + CR + copy.path;
}

} // namespace

// Tells what was read first and what became of the file after it. `writeFailure` is empty unless
// saving what was kept failed, and an empty `copy.path` means no copy was made, with
// `copy.failure` as the reason. The two are independent, so a message can hold both reasons, each
// under the sentence it belongs to.
Notice Damaged(const DecodeReport& found, const Copy& copy, const QString& writeFailure, bool tooLarge)
{
    QStringList lines;
    if (tooLarge) lines << tooLargeLine();
    lines << settingsLine(found);
    listLines(found, lines);
    if (!writeFailure.isEmpty())
        lines << QStringLiteral("What was kept could not be saved yet, and the damaged file is still in its place.")
                + CR + reasonLine(writeFailure);
    if (copy.path.isEmpty())
        lines << QStringLiteral("No copy of the damaged file could be kept.") + CR + reasonLine(copy.failure) + CR
                + QStringLiteral("So that nothing in it is lost, it is not written over until a copy can be made; "
                                 "the program tries again each time it saves your settings.");
    else
        lines << copyLine(copy);
    return {QStringLiteral("The settings file was damaged"), lines.join(CR)};
}

// For a damaged file that was merged with a running program's changes. Unlike Damaged it leaves
// out settingsLine, whose sentences speak of settings going back to first-run values, and tells
// only what became of the lists and where the copy is.
Notice Joined(const DecodeReport& found, const Copy& copy, bool readableAgain, bool tooLarge)
{
    QStringList lines;
    lines << (readableAgain ? QStringLiteral("The settings file can be read again, but it was damaged.")
                            : QStringLiteral("The settings file was changed outside this window, and it was damaged."))
            + QStringLiteral(" What you changed in this run was added to what could be read of it.");
    if (tooLarge) lines << tooLargeLine();
    listLines(found, lines);
    lines << copyLine(copy);
    return {QStringLiteral("The settings file was damaged"), lines.join(CR)};
}

// Builds one sentence from the parts of the report that are not empty; with none of them, the
// opening clause stands alone. The report's conflicts are not told here.
Notice Merged(const MergeReport& report, bool readableAgain)
{
    QStringList parts;
    auto lists = [](const QStringList& names, const char* one, const char* many) {
        // Both wordings must hold a %1 for the names. The count chooses between them, so one list
        // reads "its custom list" and several read "its custom lists".
        return (names.size() == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many)).arg(quotedNames(names));
    };
    // The window shows the file's settings now: said, so that none of them
    // changes unseen.
    if (report.settingsFromFile)
        parts << QStringLiteral("the other settings as it has them (the window shows them so)");
    if (!report.fromFile.isEmpty())
        parts << lists(report.fromFile, "its custom list %1 kept", "its custom lists %1 kept");
    if (!report.removed.isEmpty())
        parts << lists(report.removed, "the custom list %1, deleted there, gone", "the custom lists %1, deleted there, gone");
    // The two lists are read by the same index: MergeWithFile adds to both in one step, so entry i
    // of `secondNames` is the name given to the file's version of entry i of `keptTwice`. A list
    // "Verbs" changed on both sides is told with "Verbs (2)" as the file's, if that name was free.
    // Both names go into one arg() call, so a "%2" inside a list's name is not taken for a
    // placeholder.
    for (int i = 0; i < report.keptTwice.size(); ++i)
        parts << QStringLiteral("the custom list %1, changed both here and there, kept twice, the file's as %2")
                     .arg(quoted(report.keptTwice[i]), quoted(report.secondNames[i]));
    QString sentence = readableAgain
        ? QStringLiteral("The settings file can be read again, so what you changed in this run was added to what it "
                         "holds")
        : QStringLiteral("The settings file was changed outside this window (by another copy of the program, or a "
                         "file put back), so what you changed here since your settings were last saved was added to "
                         "what it holds");
    if (!parts.isEmpty()) {
        // The last part is taken off before the others are joined, so that it can follow "and"
        // instead of a comma. Parts A, B and C give ", with A, B and C"; a single part leaves
        // `parts` empty and stands by itself.
        const QString last = parts.takeLast();
        sentence += QStringLiteral(", with ") + (parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
    }
    return {QStringLiteral("Your settings were joined with the settings file"), sentence + QLatin1Char('.')};
}

namespace {
// A setting named for the learner, with its value where the value means
// something without its page (a number of words, a text size, a list, a
// grid size as the setup page shows it).
QString settingNamed(Setting setting, const QString& value)
{
    // Values arrive as text: numbers as Pick wrote them, or a list's name for ChosenList. A kind
    // of test, puzzle, game or print is only an index, which would tell the learner nothing, so it
    // is named without its value.
    switch (setting) {
    case Setting::TextSize: return QStringLiteral("the text size %1").arg(value);
    case Setting::FreeWords: return QStringLiteral("%1 words in a free format crossword").arg(value);
    case Setting::SearchWords: return QStringLiteral("%1 words in a word search").arg(value);
    case Setting::ChosenList: return QStringLiteral("the custom list %1 chosen").arg(quoted(value));
    case Setting::GridSize: return QStringLiteral("grid size %1").arg(GridSizeCaption(value.toInt()));
    case Setting::VerbTest: return QStringLiteral("the kind of verb test chosen then");
    case Setting::Puzzle: return QStringLiteral("the kind of puzzle chosen then");
    case Setting::WordGame: return QStringLiteral("the word game chosen then");
    case Setting::Print: return QStringLiteral("what to print chosen then");
    // Pick never records a conflict for the window's place. The case stands here so that the
    // switch names each setting and a compiler that checks switches can point out a new one.
    case Setting::Window:
    case Setting::Other: break;
    }
    return QStringLiteral("a setting changed then");
}

// Settings that run changed which the settings file holds other values
// of: that run's was kept, the file's was not, each named.
QString conflictLines(const QList<Conflict>& conflicts)
{
    QStringList lines;
    for (const Conflict& c : conflicts) {
        // These must be the settings whose value settingNamed shows. Text sizes 12 and 14 give
        // "Kept: the text size 12. Not kept: the text size 14, ...", but a kind of puzzle would
        // give the same words on both sides, so the file's value is then only called its other
        // choice. A setting given a value in settingNamed has to be added here too.
        const bool valued = c.setting == Setting::TextSize || c.setting == Setting::FreeWords
            || c.setting == Setting::SearchWords || c.setting == Setting::ChosenList || c.setting == Setting::GridSize;
        lines << (valued ? QStringLiteral("Kept: %1. Not kept: %2, which the settings file held.")
                               .arg(settingNamed(c.setting, c.kept), settingNamed(c.setting, c.notKept))
                         : QStringLiteral("Kept: %1. Not kept: the settings file's other choice there.")
                               .arg(settingNamed(c.setting, c.kept)));
    }
    return QStringLiteral("Where the settings file held other values, what you changed then was kept:")
        + CR + lines.join(CR);
}
} // namespace

// Tells that changes kept in a new file are back: settings alone, lists alone or both. `settings`
// matters only when there are lists; without lists the text always speaks of settings, so a caller
// with neither should not show this.
Notice NewFileJoined(const QString& file, const QStringList& lists, bool settings, const QList<Conflict>& conflicts)
{
    // Stands in the middle of each sentence below. Where names go in as well, one arg() call sets
    // both, so that a "%2" in a list's name stays as it is.
    const QString when = QStringLiteral("in a new file when your settings could not be saved as the program closed or "
                                        "was ended");
    QString what;
    if (lists.isEmpty())
        what = QStringLiteral("What you changed in your settings then was kept %1, and is back:").arg(when);
    else if (settings)
        what = (lists.size() == 1 ? QStringLiteral("What you changed in your settings then and the custom list %1 were "
                                                   "kept %2, and are back:")
                                  : QStringLiteral("What you changed in your settings then and the custom lists %1 "
                                                   "were kept %2, and are back:"))
                   .arg(quotedNames(lists), when);
    else
        what = (lists.size() == 1 ? QStringLiteral("The custom list %1 was kept %2, and is back among your lists:")
                                  : QStringLiteral("The custom lists %1 were kept %2, and are back among your lists:"))
                   .arg(quotedNames(lists), when);
    const QString title = lists.isEmpty() ? QStringLiteral("Settings kept in a new file are back")
                                          : QStringLiteral("Custom lists kept in a new file were added");
    QString text = what + CR + file;
    // conflictLines begins with a heading, so it is called only when there is a conflict to put
    // under it. The empty line parts it from the file's path.
    if (!conflicts.isEmpty()) text += QString(CR) + CR + conflictLines(conflicts);
    return {title, text};
}

// The three causes differ in what the learner can do: an unreadable file and one with too many
// lists may still be taken in at a later start, while a damaged one is only to be deleted.
// `reason` is used for the unreadable file alone.
Notice NewFileLeft(const QString& file, NewFileUnused why, const QString& reason)
{
    QString told;
    switch (why) {
    case NewFileUnused::Unreadable:
        told = QStringLiteral("It could not be read, so nothing was taken from it.") + CR + reasonLine(reason) + CR
            + QStringLiteral("Once it can be read, what it holds comes back when the program next starts.");
        break;
    case NewFileUnused::Damaged:
        told = QStringLiteral("It is damaged (cut short, or changed by another program), so nothing was taken "
                              "from it. Delete it once you no longer need what it holds.");
        break;
    case NewFileUnused::TooManyLists:
        // The number shown is the count of slots Place has to fit the lists into, so message and
        // merge keep to the same limit.
        told = QStringLiteral("Its custom lists and yours are more than the %1 the settings file holds, so "
                              "nothing was taken from it. Delete custom lists you no longer need: what it holds "
                              "comes back when the program next starts.")
                   .arg(CustomListSlots);
        break;
    }
    return {QStringLiteral("Settings kept in a new file could not be added"),
            QStringLiteral("A new file was kept when your settings could not be saved as the program closed or was "
                           "ended. It stays as it is, and is told at each start until it can be added:")
                + CR + file + CR + told};
}

Notice CopyKeptLater(const QString& copy)
{
    return {QStringLiteral("A copy of the damaged settings file was kept"),
            QStringLiteral("The damaged settings file could now be copied, before your settings were saved over "
                           "it. The copy is:")
                + CR + copy};
}

// For a run that begins with first-run settings and shows the overview; UnreadableFromNewFiles
// tells the same failure where the run begins from settings kept in a new file.
Notice Unreadable(const QString& path, const QString& reason)
{
    return {QStringLiteral("The settings file could not be read"),
            path + CR + reasonLine(reason) + CR + CR
                + QStringLiteral("The file was left as it is, and the program starts with its first-run settings. "
                                 "So that nothing in the file is lost, the program does not save over it while "
                                 "it cannot be read. Each time your settings are saved, the program tries to read "
                                 "it again; once it can, what you change in this run is added to it, and "
                                 "everything else in it is kept. What you choose in the overview that follows is "
                                 "for this run only: the file keeps its own choices.")};
}

Notice UnreadableFromNewFiles(const QString& path, const QString& reason, bool overviewFollows)
{
    QString text = QStringLiteral("The file was left as it is. So that nothing in the file is lost, the program does not "
                                  "save over it while it cannot be read. Each time your settings are saved, the program "
                                  "tries to read it again; once it can, what you change in this run is added to it, and "
                                  "everything else in it is kept. This run starts from your settings kept in a new file.");
    // Added only when an overview is really shown. The sentence begins with a space because it
    // continues the paragraph above.
    if (overviewFollows)
        text += QStringLiteral(" What you choose in the overview that follows is for this run only: the file keeps its "
                               "own choices.");
    return {QStringLiteral("The settings file could not be read"), path + CR + reasonLine(reason) + CR + CR + text};
}

// Returned without a full stop, as a phrase that reasonLine can close.
QString BrokenLink(const QString& target)
{
    return QStringLiteral("It is a link to %1, which is not there").arg(target);
}

// `kind` is set straight after "It is", so it has to bring its own article, as in "a folder".
QString NotAFile(const QString& kind)
{
    return QStringLiteral("It is %1, not a settings file, so nothing was read from it").arg(kind);
}

// Here the settings were written, so the text offers no advice from mendFor and speaks of no loss;
// only the failure's reason is shown, not its error number.
Notice NotConfirmed(const QString& path, const Failure& failure)
{
    return {QStringLiteral("Your settings were saved, but the disk did not confirm it"),
            QStringLiteral("Your settings are in the settings file:") + CR + path + CR
                + QStringLiteral("but the disk did not confirm that its folder keeps the file as it now is.") + CR
                + reasonLine(failure.reason) + CR + CR
                + QStringLiteral("Nothing is lost while the computer runs. If it stops before the disk has written "
                                 "the folder, the file may hold your earlier settings at the next start. The "
                                 "program confirms again each time it saves your settings; if this message comes "
                                 "back, have the disk that holds your home folder checked.")};
}

Notice FolderInPlace(const QString& path)
{
    return {QStringLiteral("The settings file could not be read"),
            QStringLiteral("There is a folder where the settings file should be:") + CR + path + CR + CR
                + QStringLiteral("The program starts with its first-run settings. They can be saved once the "
                                 "folder is moved or renamed.")};
}

// `noNewFile` is empty unless making a new file beside the settings file failed as well. Only a
// closing program has something to lose and a choice to offer, so `lists` and the lines about
// 'O.K.' and 'Cancel' are used only then; otherwise the program goes on and the text says when it
// tries again.
Notice SaveFailed(const QString& path, const Failure& failure, bool closing, const QStringList& lists,
                  const Failure& noNewFile)
{
    QString what = QStringLiteral("The settings file could not be written:") + CR + path + CR
        + reasonLine(failure.reason) + CR + CR;
    if (!noNewFile.isEmpty())
        what += QStringLiteral("No new file can be made beside it either:") + CR + path + QStringLiteral(".new") + CR
            + reasonLine(noNewFile.reason) + CR + CR;
    // The advice comes from the settings file's failure if that one can be mended, else from the
    // new file's. If the first is a size limit and the second a full disk, the learner is told to
    // free space. If neither can be mended, backLine does without a mend. The reference is to one
    // of the two parameters, so it holds for the whole call.
    const Failure& mended = mendFor(failure).isEmpty() ? noNewFile : failure;
    if (closing)
        return {QStringLiteral("Error - Your settings could not be saved"),
                what + lostLine(lists) + CR + CR + closeUnsavedLine(lists) + CR + CR + backLine(mended, lists)};
    return {QStringLiteral("Error - Your settings could not be saved"),
            what
                + QStringLiteral("Your custom lists and settings stay as they are while the program runs. The "
                                 "program tries to save them again when you next save or delete a list, and when "
                                 "you close the program.")};
}

// Comes when writing to the new file failed too, so the loss is certain if the program closes.
// `failure` is the new file's, and the advice for going back follows it.
Notice NewFileFailed(const QString& newFile, const Failure& failure, const QStringList& lists)
{
    return {QStringLiteral("Error - Your settings could not be saved"),
            QStringLiteral("The new file could not be written either:") + CR + newFile + CR
                + reasonLine(failure.reason) + CR + CR
                + QStringLiteral("The settings file was left as it was, and nothing was kept in a new file.") + CR
                + lostLine(lists) + CR + CR + closeUnsavedLine(lists) + CR + CR + backLine(failure, lists)};
}

Notice KeepInNewFile(const QString& path, const Failure& failure, const QStringList& lists, const QString& newFile,
                     Refusal refusal)
{
    QString mend;
    // When the program itself declined to write, the refusal tells what would help, and the error
    // number is not looked at. Only for None, where no such refusal stands, does the advice come
    // from the error.
    switch (refusal) {
    case Refusal::NoCopy: mend = QStringLiteral("to make room on the disk for a copy of the damaged file"); break;
    case Refusal::TooManyLists: mend = QStringLiteral("to delete custom lists you no longer need"); break;
    case Refusal::BrokenLink: mend = QStringLiteral("to put back the file that the link leads to"); break;
    case Refusal::Unreadable: mend = QStringLiteral("to make the settings file readable again"); break;
    case Refusal::None:
        // Noting the lists is only the fallback here, where backLine offers it beside the mend: a
        // full disk gives the advice to free space alone. With no mend and no lists, `mend` stays
        // empty and the last line has no example.
        mend = mendFor(failure).isEmpty() && !lists.isEmpty() ? QStringLiteral("to note your custom lists")
                                                              : mendFor(failure);
        break;
    }
    return {QStringLiteral("Error - Your settings could not be saved"),
            QStringLiteral("The settings file could not be written:") + CR + path + CR + reasonLine(failure.reason)
                + CR + CR + lostLine(lists) + CR + CR + QStringLiteral("Press 'O.K.' to keep it in a new file beside the old one, and close "
                                                                       "the program:")
                + CR + newFile + CR + CR
                + (mend.isEmpty() ? QStringLiteral("Press 'Cancel' to go back to the program.")
                                  : QStringLiteral("Press 'Cancel' to go back to the program, for example %1.").arg(mend))};
}

// Trimmed because the reason stands within parentheses in mid-sentence, where a line break at its
// end would show.
QString NotWrittenOver(const QString& readFailure)
{
    return QStringLiteral("The file cannot be read (%1), so it is not written over").arg(readFailure.trimmed());
}

QString LinkNotWrittenOver(const QString& target)
{
    return QStringLiteral("The file is a link to %1, which is not there, so it is not written over").arg(target);
}

QString NoCopyOfDamaged(const QString& copyFailure)
{
    return QStringLiteral("The file is damaged and no copy of it could be kept (%1), so it is not written over")
        .arg(copyFailure.trimmed());
}

QString TooManyLists()
{
    return QStringLiteral("The custom lists in the file and those of this run are more than the %1 the file holds, "
                          "so it is not written over")
        .arg(CustomListSlots);
}

QString NoHomeFolder(const QString& folder)
{
    return QStringLiteral("The home folder %1 does not exist").arg(folder);
}

// A file standing in the folder's place is itself the cause, so `makeFailure` is left out then.
// Otherwise the reason is added in parentheses, and only if there is one, to avoid an empty pair.
QString NoFolder(const QString& folder, bool fileThere, const QString& makeFailure)
{
    if (fileThere)
        return QStringLiteral("There is a file where the folder %1 should be").arg(folder);
    return makeFailure.trimmed().isEmpty()
        ? QStringLiteral("The folder %1 could not be made").arg(folder)
        : QStringLiteral("The folder %1 could not be made (%2)").arg(folder, makeFailure.trimmed());
}

// The program is already ending, so this offers no choice and no advice, only what failed and what
// is lost. An empty `newFile` means none could be made, any other that writing to it failed;
// `newFailure` gives the reason either way.
QString LostAtEnd(const QString& path, const Failure& failure, const QString& newFile, const Failure& newFailure,
                  const QStringList& lists)
{
    const QChar LF(10);
    QString text = QStringLiteral("Your settings could not be saved as the program ended.") + LF
        + QStringLiteral("The settings file could not be written:") + LF + path + LF + reasonLine(failure.reason) + LF;
    text += newFile.isEmpty() ? QStringLiteral("No new file could be made beside it either.") + LF
                              : QStringLiteral("The new file could not be written either:") + LF + newFile + LF;
    // Lists are named as in the notices, at most five and then a count, and the text ends with a
    // line feed.
    text += reasonLine(newFailure.reason) + LF
        + QStringLiteral("What was made in this run is lost: %1.").arg(lostWhat(lists)) + LF;
    return text;
}

} // namespace Preferences::Notices

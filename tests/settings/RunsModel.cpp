#include "RunsModel.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace RunsModel {

using namespace Preferences;

namespace {

// What a chain's runs did to lists that the next ones may undo.
struct ChainLists {
    // The lists runs of the chain that read no file made as the file holds
    // them (name and verbs): theirs, not the file's, to change.
    QList<List> madeAsTheFiles;
    // The versions runs of the chain deleted or changed that the file did
    // not hold: one made again later in the chain undoes that, and the
    // file stays as it is.
    QList<List> goneUnheld;
};
void applyOne(FileModel& file, const SavedSettings& shown, const SavedSettings& left, bool readNoFile,
              ChainLists& chainLists);

// Each saved setting but the window's place, by the same rule: the run's
// value where it changed it.
template <typename F>
void eachSetting(SavedSettings& file, const SavedSettings& shown, const SavedSettings& left, F&& one)
{
    one("ShowOverview", file.ShowOverview, shown.ShowOverview, left.ShowOverview);
    one("NoShowVOS", file.NoShowVOS, shown.NoShowVOS, left.NoShowVOS);
    one("MainFont", file.MainFont, shown.MainFont, left.MainFont);
    one("VerbTestIdx", file.VerbTestIdx, shown.VerbTestIdx, left.VerbTestIdx);
    one("XWordIdx", file.XWordIdx, shown.XWordIdx, left.XWordIdx);
    one("WordGameIdx", file.WordGameIdx, shown.WordGameIdx, left.WordGameIdx);
    one("AutoCheck", file.AutoCheck, shown.AutoCheck, left.AutoCheck);
    one("GridSizeIdx", file.GridSizeIdx, shown.GridSizeIdx, left.GridSizeIdx);
    one("nFreeWords", file.nFreeWords, shown.nFreeWords, left.nFreeWords);
    one("nSearchWords", file.nSearchWords, shown.nSearchWords, left.nSearchWords);
    one("PrintIdx", file.PrintIdx, shown.PrintIdx, left.PrintIdx);
    one("CustomListSelected", file.CustomListSelected, shown.CustomListSelected, left.CustomListSelected);
}

template <typename F>
void eachSelection(SavedSettings& file, const SavedSettings& shown, const SavedSettings& left, F&& one)
{
    one("TenseGroups", file.TenseGroups, shown.TenseGroups, left.TenseGroups);
    one("Pronouns", file.Pronouns, shown.Pronouns, left.Pronouns);
    one("VerbTypes", file.VerbTypes, shown.VerbTypes, left.VerbTypes);
    one("Tenses", file.Tenses, shown.Tenses, left.Tenses);
    one("LinkVerbs", file.LinkVerbs, shown.LinkVerbs, left.LinkVerbs);
}

QMap<QString, Flags> listsByName(const SavedSettings& s)
{
    QMap<QString, Flags> lists;
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (!s.CustomListNames[k].trimmed().isEmpty()) lists.insert(s.CustomListNames[k].trimmed(), s.CustomLists[k]);
    return lists;
}

// The list in the chosen slot, "" where it holds none.
QString chosenSlot(const SavedSettings& s)
{
    const int no = s.CustomListNo;
    return no >= 0 && no < CustomListSlots ? s.CustomListNames[std::size_t(no)].trimmed() : QString();
}

// The list the pages show chosen: the chosen slot's, else the first.
QString shownChosen(const SavedSettings& s)
{
    if (const QString chosen = chosenSlot(s); !chosen.isEmpty()) return chosen;
    for (const QString& name : s.CustomListNames)
        if (!name.trimmed().isEmpty()) return name.trimmed();
    return QString();
}

QString flagsText(const Flags& flags)
{
    QStringList verbs;
    for (std::size_t v = 0; v < flags.size(); ++v)
        if (flags[v]) verbs << QString::number(v);
    return QLatin1Char('{') + verbs.join(QLatin1Char(',')) + QLatin1Char('}');
}

QStringList listsText(QList<List> lists)
{
    std::sort(lists.begin(), lists.end(), [](const List& a, const List& b) {
        return a.base != b.base ? a.base < b.base : flagsText(a.flags) < flagsText(b.flags);
    });
    QStringList text;
    for (const List& l : lists)
        text << l.base + flagsText(l.flags);
    return text;
}

} // namespace

QString BaseName(const QString& name)
{
    static const QRegularExpression ending(QStringLiteral(" \\(\\d+\\)$"));
    QString base = name.trimmed();
    for (;;) {
        const QString shorter = QString(base).remove(ending);
        if (shorter == base) return base;
        base = shorter;
    }
}

FileModel ModelOf(const SavedSettings& s)
{
    FileModel m;
    *m.settings = s;
    const QMap<QString, Flags> lists = listsByName(s);
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        m.lists.append({BaseName(it.key()), it.value()});
    m.chosen = BaseName(chosenSlot(s));
    return m;
}

void Apply(FileModel& file, const SavedSettings& shown, const SavedSettings& left, bool readNoFile)
{
    ApplyChain(file, {Step{&shown, &left, readNoFile}});
}

void ApplyChain(FileModel& file, const QList<Step>& steps)
{
    if (steps.isEmpty()) return;
    const auto before = std::make_unique<SavedSettings>(*file.settings);
    ChainLists chainLists;
    for (const Step& step : steps) {
        // A run that read the file showed the file's list and theirs as one.
        if (!step.readNoFile) chainLists.madeAsTheFiles.clear();
        applyOne(file, *step.shown, *step.left, step.readNoFile, chainLists);
    }
    // A selection with nothing to practise that the learner did not leave
    // so (the file had a box ticked, and so did the last run): the last
    // run's whole, as it left it.
    const SavedSettings& last = *steps.back().left;
    SavedSettings& f = *file.settings;
    auto was = std::make_unique<SavedSettings>(*before);
    eachSelection(f, *was, last, [](const char*, auto& boxes, const auto& fileBefore, const auto& after) {
        const auto any = [](const auto& a) { return std::find(a.begin(), a.end(), true) != a.end(); };
        if (!any(boxes) && any(after) && any(fileBefore)) boxes = after;
    });
}

namespace {
void applyOne(FileModel& file, const SavedSettings& shown, const SavedSettings& left, bool readNoFile,
              ChainLists& chainLists)
{
    QList<List>& madeAsTheFiles = chainLists.madeAsTheFiles;
    QList<List> goneUnheld;
    SavedSettings& f = *file.settings;
    eachSetting(f, shown, left, [](const char*, auto& value, const auto& before, const auto& after) {
        if (after != before) value = after;
    });
    eachSelection(f, shown, left, [](const char*, auto& boxes, const auto& before, const auto& after) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (after[i] != before[i]) boxes[i] = after[i];
    });

    const QMap<QString, Flags> before = listsByName(shown);
    const QMap<QString, Flags> after = listsByName(left);
    // The file's chosen list, as the run showed it chosen in its slot.
    const QString wasChosen = chosenSlot(shown);
    const bool showedTheChosenList = !wasChosen.isEmpty() && BaseName(wasChosen) == file.chosen
        && file.lists.contains(List{BaseName(wasChosen), shown.CustomLists[std::size_t(shown.CustomListNo)]});
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    // Deleted or changed: the version the run had goes, unless another
    // came in meanwhile (all of them first: a list renamed to the name of
    // one deleted is no version of that one).
    QStringList gone; // the lists of the run's that went from the file
    for (const QString& name : std::as_const(names)) {
        const bool was = before.contains(name);
        const bool is = after.contains(name);
        if (!was || (is && before.value(name) == after.value(name))) continue;
        // A list an earlier run that read no file made as the file holds it
        // goes or changes alone: the learner never saw the file's.
        if (readNoFile && madeAsTheFiles.removeOne(List{BaseName(name), before.value(name)})) continue;
        if (file.lists.removeOne(List{BaseName(name), before.value(name)})) gone << name;
        else goneUnheld.append({BaseName(name), before.value(name)});
    }
    for (const QString& name : std::as_const(names)) {
        const bool was = before.contains(name);
        const bool is = after.contains(name);
        if (was && is && before.value(name) == after.value(name)) continue;
        const QString base = BaseName(name);
        // Made or changed: kept, beside any other version (but the one
        // the file holds already; where the run itself holds it twice,
        // under two names, twice).
        const auto sameNamed = std::count_if(after.keyBegin(), after.keyEnd(), [&](const QString& other) {
            return BaseName(other) == base && after.value(other) == after.value(name);
        });
        if (is && chainLists.goneUnheld.removeOne(List{base, after.value(name)})) continue;
        if (is && file.lists.count(List{base, after.value(name)}) < sameNamed) {
            const bool twin = std::any_of(file.lists.begin(), file.lists.end(), [&base](const List& l) { return l.base == base; });
            if (twin && base == file.chosen) file.chosenUnsure = true;
            file.lists.append({base, after.value(name)});
        } else if (is && readNoFile) {
            madeAsTheFiles.append({base, after.value(name)});
        }
    }
    chainLists.goneUnheld += goneUnheld;
    // A choice of a list that is gone (deleted elsewhere meanwhile, or
    // renamed there: no rename is followed) leaves the file's. Another
    // version of it (changed elsewhere) is the one of its name.
    const QString chosen = chosenSlot(left);
    QString chosenBase = BaseName(chosen);
    const auto named = [&chosenBase](const List& l) { return l.base == chosenBase; };
    if (!chosen.isEmpty() && std::none_of(file.lists.begin(), file.lists.end(), named)) chosenBase.clear();
    const bool there = !chosenBase.isEmpty();
    if (!chosen.isEmpty() && chosen != shownChosen(shown) && there) {
        file.chosen = chosenBase;
        file.chosenUnsure = readNoFile;
    }
    // The learner chose another list and then deleted it (under its name
    // or one a rename gave it): that choice undid the earlier one, and the
    // list it chose is gone, so no list is the learner's choice any more.
    // (Only a choice moves the chosen slot within a run.) Nor where the
    // learner deleted the file's chosen list that the run showed in its
    // slot, even where another list took its name since (renamed to it):
    // the learner never chose that one. Either way the chosen list is not
    // checked (nor changed here): what the merge keeps of the choices before
    // is no change of the learner's, and a run that changed nothing else
    // writes nothing.
    if (chosen.isEmpty() && (left.CustomListNo != shown.CustomListNo || showedTheChosenList)) file.chosenUnsure = true;
    if (readNoFile && !chosen.isEmpty()) file.chosenUnsure = true;
    // The chosen list deleted (its slot emptied, the choice left on it, and
    // the list gone from the file: not changed elsewhere meanwhile): chosen
    // no more, whatever list takes its name later in the run (a rename, a
    // list made).
    if (const QString was = chosenSlot(shown); !was.isEmpty() && chosen.isEmpty() && left.CustomListNo == shown.CustomListNo
        && BaseName(was) == file.chosen && gone.contains(was)) {
        file.chosen.clear();
        file.chosenUnsure = false;
    }
    // Two lists of the chosen name: the choice is of one by its full name.
    if (std::count_if(file.lists.begin(), file.lists.end(), [&file](const List& l) { return l.base == file.chosen; }) > 1)
        file.chosenUnsure = true;
    // A chosen list deleted is chosen no more.
    if (std::none_of(file.lists.begin(), file.lists.end(), [&file](const List& l) { return l.base == file.chosen; })) {
        file.chosen.clear();
        file.chosenUnsure = false;
    }
}
} // namespace

std::unique_ptr<SavedSettings> OverviewShown(const SavedSettings& before, const SavedSettings& after, const QList<Step>& joined)
{
    auto shown = std::make_unique<SavedSettings>(after);
    auto from = std::make_unique<SavedSettings>(before);
    // The value of the setting named `name` in `before`.
    const auto takeBefores = [&from](const char* name, auto& value) {
        eachSetting(*from, *from, *from, [name, &value](const char* other, auto& beforeValue, const auto&, const auto&) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::decay_t<decltype(beforeValue)>>)
                if (std::strcmp(name, other) == 0) value = beforeValue;
        });
    };
    qsizetype first = 0;
    for (qsizetype i = 0; i < joined.size(); ++i)
        if (joined[i].read) first = i;
    for (qsizetype i = first; i < joined.size(); ++i) {
        const Step& step = joined[i];
        const SavedSettings& measuredFrom = step.read ? *step.read : *step.shown;
        eachSetting(*shown, measuredFrom, *step.left, [&takeBefores](const char* name, auto& value, const auto& was, const auto& is) {
            if (was != is) takeBefores(name, value);
        });
        eachSelection(*shown, measuredFrom, *step.left, [&from](const char* name, auto& boxes, const auto& was, const auto& is) {
            // The overview ticks tense groups, not tenses: a tense a group
            // ticked there is no choice of the learner's.
            if (std::strcmp(name, "Tenses") == 0) return;
            eachSelection(*from, *from, *from, [name, &boxes, &was, &is](const char* other, auto& beforeBoxes, const auto&, const auto&) {
                if constexpr (std::is_same_v<std::decay_t<decltype(boxes)>, std::decay_t<decltype(beforeBoxes)>>)
                    if (std::strcmp(name, other) == 0)
                        for (std::size_t i = 0; i < boxes.size(); ++i)
                            if (was[i] != is[i]) boxes[i] = beforeBoxes[i];
            });
        });
    }
    return shown;
}

QStringList Differences(const FileModel& expected, const SavedSettings& onDisk)
{
    QStringList lines;
    SavedSettings disk = onDisk;
    eachSetting(disk, *expected.settings, *expected.settings,
                [&lines, &onDisk](const char* name, auto& value, const auto& want, const auto&) {
                    if (value != want)
                        lines << QStringLiteral("%1: the file holds %2, the oracle %3")
                                     .arg(QLatin1String(name))
                                     .arg(qint64(value))
                                     .arg(qint64(want));
                    (void)onDisk;
                });
    eachSelection(disk, *expected.settings, *expected.settings, [&lines](const char* name, auto& boxes, const auto& want, const auto&) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] != want[i])
                lines << QStringLiteral("%1[%2]: the file holds %3, the oracle %4")
                             .arg(QLatin1String(name))
                             .arg(i)
                             .arg(boxes[i])
                             .arg(want[i]);
    });
    const FileModel found = ModelOf(onDisk);
    const QStringList want = listsText(expected.lists);
    const QStringList have = listsText(found.lists);
    if (want != have)
        lines << QStringLiteral("lists: the file holds %1, the oracle %2").arg(have.join(QLatin1Char(' ')), want.join(QLatin1Char(' ')));
    // The chosen list, where the oracle's is one list of the file.
    const auto versions = std::count_if(expected.lists.begin(), expected.lists.end(),
                                        [&expected](const List& l) { return l.base == expected.chosen; });
    if (!expected.chosen.isEmpty() && !expected.chosenUnsure && versions == 1 && found.chosen != expected.chosen)
        lines << QStringLiteral("chosen list: the file holds \"%1\", the oracle \"%2\"").arg(found.chosen, expected.chosen);
    return lines;
}

QString ListsText(const FileModel& model)
{
    return listsText(model.lists).join(QLatin1Char(' ')) + QStringLiteral(" chosen \"%1\"").arg(model.chosen);
}

} // namespace RunsModel

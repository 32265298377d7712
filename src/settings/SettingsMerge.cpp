#include "settings/SettingsMerge.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace Preferences {

namespace {

using Flags = std::array<bool, CustomListWidth>;

// The lists of one side by name: a list's key is its trimmed name, and a
// second list of the same name (a file no editor wrote) a key of its own.
struct Lists {
    explicit Lists(const SavedSettings& s) : settings(s)
    {
        QHash<QString, int> seen;
        for (int k = 0; k < CustomListSlots; ++k) {
            const QString name = s.CustomListNames[std::size_t(k)].trimmed();
            if (name.isEmpty()) continue;
            const int n = seen[name]++;
            const QString key = n == 0 ? name : name + QChar(0) + QString::number(n);
            keyOf[std::size_t(k)] = key;
            slotOf.insert(key, k);
            order.push_back(key);
        }
    }
    bool Has(const QString& key) const { return slotOf.contains(key); }
    const Flags& FlagsOf(const QString& key) const { return settings.CustomLists[std::size_t(slotOf.value(key))]; }
    const QString& NameOf(const QString& key) const { return settings.CustomListNames[std::size_t(slotOf.value(key))]; }
    bool Same(const QString& key, const Lists& other) const
    {
        return Has(key) == other.Has(key) && (!Has(key) || FlagsOf(key) == other.FlagsOf(key));
    }
    // The list the settings choose: the one in the chosen slot, else the
    // first list (what the pages show chosen), "" when there is none.
    QString Chosen() const
    {
        const int no = settings.CustomListNo;
        if (no >= 0 && no < CustomListSlots && !keyOf[std::size_t(no)].isEmpty()) return keyOf[std::size_t(no)];
        return order.empty() ? QString() : order.front();
    }
    // The list the chosen slot holds, "" where it holds none: the first
    // list the pages then show chosen is no list a learner chose.
    QString Explicit() const
    {
        const int no = settings.CustomListNo;
        return no >= 0 && no < CustomListSlots ? keyOf[std::size_t(no)] : QString();
    }

    const SavedSettings& settings;
    std::array<QString, CustomListSlots> keyOf;
    QHash<QString, int> slotOf;
    std::vector<QString> order; // slot order
};

// One setting: this run's value where it changed it, else the file's.
// Where both sides changed it, this run's wins, and the file's value that
// gave way is noted in `conflicts` (the window's place aside).
template <typename T>
void Pick(const T& since, const T& now, const T& file, T& out, bool& fromFile, Setting setting,
          QList<Conflict>* conflicts, bool)
{
    out = now == since ? file : now;
    fromFile = fromFile || out != now;
    if (conflicts && setting != Setting::Window && now != since && file != since && file != now)
        conflicts->append({setting, QString::number(now), QString::number(file)});
}

// A selection of several boxes (tense groups, tenses, pronouns, verb types,
// first verbs) is merged box by box: each box this run ticked or unticked
// takes this run's state, every other box the file's. A box both sides
// changed went the same way on both (a box has two states). Where that
// would leave no box ticked while each side has one ticked (each side
// unticked one of two), this run's selection is kept whole: a selection
// neither side chose, with nothing to practise, is no merge of theirs
// (`practised`: the merge gives a selection to practise, not a base).
template <std::size_t N>
bool anyTicked(const std::array<bool, N>& boxes)
{
    return std::find(boxes.begin(), boxes.end(), true) != boxes.end();
}

template <std::size_t N>
void Pick(const std::array<bool, N>& since, const std::array<bool, N>& now, const std::array<bool, N>& file,
          std::array<bool, N>& out, bool& fromFile, Setting, QList<Conflict>*, bool practised)
{
    std::array<bool, N> merged{};
    for (std::size_t i = 0; i < N; ++i)
        merged[i] = now[i] != since[i] ? now[i] : file[i];
    if (practised && !anyTicked(merged) && anyTicked(now) && anyTicked(file)) merged = now;
    out = merged;
    fromFile = fromFile || out != now;
}

// The one list of the settings: `f(a.x, b.x, c.x, into.x, setting)` for
// each, the lists and the chosen list aside.
template <typename F>
void EachSetting(const SavedSettings& a, const SavedSettings& b, const SavedSettings& c, SavedSettings& into, F&& f)
{
#define QUOREL_EACH(field, setting) f(a.field, b.field, c.field, into.field, Setting::setting)
    QUOREL_EACH(FormHeight, Window);
    QUOREL_EACH(FormWidth, Window);
    QUOREL_EACH(FormTop, Window);
    QUOREL_EACH(FormLeft, Window);
    QUOREL_EACH(ShowOverview, Other);
    QUOREL_EACH(NoShowVOS, Other);
    QUOREL_EACH(MainFont, TextSize);
    QUOREL_EACH(TenseGroups, Other);
    QUOREL_EACH(Pronouns, Other);
    QUOREL_EACH(VerbTypes, Other);
    QUOREL_EACH(Tenses, Other);
    QUOREL_EACH(LinkVerbs, Other);
    QUOREL_EACH(VerbTestIdx, VerbTest);
    QUOREL_EACH(XWordIdx, Puzzle);
    QUOREL_EACH(WordGameIdx, WordGame);
    QUOREL_EACH(AutoCheck, Other);
    QUOREL_EACH(GridSizeIdx, GridSize);
    QUOREL_EACH(nFreeWords, FreeWords);
    QUOREL_EACH(nSearchWords, SearchWords);
    QUOREL_EACH(PrintIdx, Print);
    QUOREL_EACH(CustomListSelected, Other);
#undef QUOREL_EACH
}

// Every setting by the same rule (see Pick). `ff`: a setting took the
// file's value; `wf`: the window's place did, which is where the window
// stands, no choice to tell. `practised`: `o` is a selection to practise
// (see Pick), not a base.
void PickSettings(const SavedSettings& s, const SavedSettings& n, const SavedSettings& f, SavedSettings& o, bool& ff,
                  bool& wf, QList<Conflict>* conflicts = nullptr, bool practised = true)
{
    EachSetting(s, n, f, o, [&](const auto& since, const auto& now, const auto& file, auto& out, Setting setting) {
        Pick(since, now, file, out, setting == Setting::Window ? wf : ff, setting, conflicts, practised);
    });
}

template <typename T>
void TakeMiddle(const T& first, const T& mid, const T& last, T& into)
{
    if (first != mid && mid != last) into = mid;
}

template <std::size_t N>
void TakeMiddle(const std::array<bool, N>& first, const std::array<bool, N>& mid, const std::array<bool, N>& last,
                std::array<bool, N>& into)
{
    for (std::size_t i = 0; i < N; ++i)
        TakeMiddle(first[i], mid[i], last[i], into[i]);
}

QSet<QString> NamesIn(const SavedSettings& s)
{
    QSet<QString> names;
    for (const QString& name : s.CustomListNames)
        if (!name.trimmed().isEmpty()) names.insert(name.trimmed());
    return names;
}

std::vector<std::size_t> FreeSlots(const SavedSettings& s)
{
    std::vector<std::size_t> free;
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (s.CustomListNames[k].trimmed().isEmpty()) free.push_back(k);
    return free;
}

struct Incoming {
    QString name;
    const Flags* flags;
};

// Puts the lists in free slots, in order; false when they do not fit.
bool Place(const std::vector<Incoming>& lists, SavedSettings& into)
{
    const std::vector<std::size_t> free = FreeSlots(into);
    if (lists.size() > free.size()) return false;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        into.CustomListNames[free[i]] = lists[i].name;
        into.CustomLists[free[i]] = *lists[i].flags;
    }
    return true;
}

} // namespace

bool MergeWithFile(const SavedSettings& since, const SavedSettings& now, const SavedSettings& file, FileIs fileIs,
                   SavedSettings& out, MergeReport& report, const QString& shownChosen)
{
    report = MergeReport();
    out = now;
    bool windowFromFile = false;
    PickSettings(since, now, file, out, report.settingsFromFile, windowFromFile, &report.conflicts);
    const bool fileWhole = fileIs == FileIs::Whole;

    const Lists s(since), n(now), f(file);
    // A list cut off a damaged file is no list the file deleted.
    auto inFile = [&](const QString& key) { return f.Has(key) || (!fileWhole && s.Has(key)); };
    auto fileFlags = [&](const QString& key) -> const Flags& { return f.Has(key) ? f.FlagsOf(key) : s.FlagsOf(key); };
    auto fileName = [&](const QString& key) -> const QString& { return f.Has(key) ? f.NameOf(key) : s.NameOf(key); };
    auto fileSame = [&](const QString& key) {
        return inFile(key) == s.Has(key) && (!s.Has(key) || fileFlags(key) == s.FlagsOf(key));
    };

    // This run's lists, in their slots.
    std::vector<QString> twice;
    for (const QString& key : n.order) {
        const std::size_t slot = std::size_t(n.slotOf.value(key));
        if (!n.Same(key, s)) {
            // Changed here: kept; where the file changed it too, the
            // file's comes in beside it.
            if (!fileSame(key) && inFile(key) && fileFlags(key) != n.FlagsOf(key)) twice.push_back(key);
        } else if (!inFile(key)) {
            report.removed << n.NameOf(key).trimmed();
            out.CustomListNames[slot].clear();
            out.CustomLists[slot].fill(false);
        } else if (fileFlags(key) != n.FlagsOf(key)) {
            report.fromFile << n.NameOf(key).trimmed();
            out.CustomListNames[slot] = fileName(key);
            out.CustomLists[slot] = fileFlags(key);
        }
    }
    // The file's lists this run does not hold: new in the file, or deleted
    // here but changed in the file since.
    std::vector<Incoming> incoming;
    for (const QString& key : f.order) {
        if (n.Has(key)) continue;
        const bool deletedHere = s.Has(key);
        if (deletedHere && fileSame(key)) continue;
        incoming.push_back({f.NameOf(key), &f.FlagsOf(key)});
        report.fromFile << f.NameOf(key).trimmed();
    }
    QSet<QString> taken = NamesIn(out);
    for (const Incoming& list : incoming)
        taken.insert(list.name.trimmed());
    for (const QString& key : twice) {
        const QString second = SecondName(n.NameOf(key), taken);
        taken.insert(second);
        incoming.push_back({second, &fileFlags(key)});
        report.keptTwice << n.NameOf(key).trimmed();
        report.secondNames << second;
    }
    if (!Place(incoming, out)) return false;

    // The chosen list, by name: this run's where it chose another list
    // than it had (its chosen slot holds that list: a first list shown
    // chosen because none is, is no choice) and the list is still there, in
    // its slot; else the file's.
    const int runNo = now.CustomListNo;
    const QString runChose = n.Explicit();
    const bool runStillThere = !runChose.isEmpty() && out.CustomListNames[std::size_t(runNo)].trimmed() == n.NameOf(runChose).trimmed();
    const int fileNo = file.CustomListNo;
    const bool fileChoseAList = fileNo >= 0 && fileNo < CustomListSlots && !f.keyOf[std::size_t(fileNo)].isEmpty();
    const bool choseAnother = runChose != s.Chosen() || (!shownChosen.isEmpty() && runChose != shownChosen);
    if (runStillThere && choseAnother) {
        out.CustomListNo = runNo;
        if (f.Chosen() != s.Chosen() && f.Chosen() != runChose && !f.Chosen().isEmpty())
            report.conflicts.append({Setting::ChosenList, n.NameOf(runChose).trimmed(), f.NameOf(f.Chosen()).trimmed()});
    } else {
        const Lists o(out);
        if (fileChoseAList) {
            out.CustomListNo = o.slotOf.value(f.keyOf[std::size_t(fileNo)], -1);
        } else {
            // A file that chose no list: none is chosen, whatever list of
            // this run's stands in the slot the file's number names.
            const bool slotHoldsAList = fileNo >= 0 && fileNo < CustomListSlots && !o.keyOf[std::size_t(fileNo)].isEmpty();
            out.CustomListNo = slotHoldsAList ? -1 : fileNo;
        }
        report.settingsFromFile = report.settingsFromFile || Lists(out).Chosen() != n.Chosen();
    }
    return true;
}

void TakeChangedSettings(const SavedSettings& before, const SavedSettings& after, SavedSettings& into)
{
    const auto was = std::make_unique<SavedSettings>(into);
    bool fromWas = false;
    bool windowFromWas = false;
    PickSettings(before, after, *was, into, fromWas, windowFromWas, nullptr, false);
}

void TakeChangedTwice(const SavedSettings& first, const SavedSettings& mid, const SavedSettings& last, SavedSettings& into)
{
    EachSetting(first, mid, last, into, [](const auto& a, const auto& b, const auto& c, auto& o, Setting setting) {
        if (setting != Setting::Window) TakeMiddle(a, b, c, o);
    });
}

QString SecondName(const QString& name, const QSet<QString>& taken)
{
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        const QString base = QString::fromUtf8(Utf8Prefix(name.trimmed(), MaxNameBytes - int(suffix.toUtf8().size())));
        const QString candidate = base + suffix;
        if (!taken.contains(candidate)) return candidate;
    }
}

bool SameChoices(const SavedSettings& a, const SavedSettings& b)
{
    const Lists la(a), lb(b);
    if (la.order.size() != lb.order.size() || la.Chosen() != lb.Chosen()) return false;
    for (const QString& key : la.order)
        if (!la.Same(key, lb)) return false;
    // Picking between a and b as if a were unchanged takes b's value, and
    // says so, wherever it differs (the window's place too).
    bool differs = false;
    bool windowDiffers = false;
    auto scratch = std::make_unique<SavedSettings>();
    PickSettings(a, a, b, *scratch, differs, windowDiffers);
    return !differs && !windowDiffers;
}

} // namespace Preferences

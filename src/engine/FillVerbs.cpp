// Loading the verb records and building the table, verb by verb: each verb
// on its own, several at a time on a machine with the cores for it.
#include "engine/Orthography.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

#include <QResource>

#include <algorithm>
#include <vector>

namespace VerbList {

void InitVerbs(const QStringList& records)
{
    const int n = static_cast<int>(std::min<qsizetype>(records.size(), MaxVerbs));
    for (int k = 0; k < n; ++k) VerbStrs[k] = Text::Nfc(records[k]);
    nVerbs = n;
}

void InitVerbs()
{
    // Read as a resource, not through a file object: this may run on a
    // worker thread before the application exists.
    QStringList records;
    const QResource f(QStringLiteral(":/verbs.txt"));
    if (f.isValid()) {
        const QString all = QString::fromUtf8(f.uncompressedData());
        for (QString line : all.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            if (!line.isEmpty()) records << line;
        }
    }
    InitVerbs(records);
}

namespace {

// The tenses' rules write a form of one syllable with the accent of the
// spelling before 2010 (rió, huí, riáis); the table shows every form as it
// is written today (rio, hui, riais).
void ToCurrentSpelling(int v)
{
    for (PersonTable* t : {&Present, &Preterite, &Imperfect, &Future, &Conditional, &PresentSubj, &PastSubj})
        for (QString& f : (*t)[v]) f = Orthography::CurrentSpelling(f);
    for (QString& f : Imperative[v]) f = Orthography::CurrentSpelling(f);
    PresentPart[v] = Orthography::CurrentSpelling(PresentPart[v]);
    PastPart[v] = Orthography::CurrentSpelling(PastPart[v]);
}

// Reads verb v's record into its fields and builds every form of it. Reads
// and writes nothing of any other verb, so verbs can be built side by side.
// True when v is haber.
bool FillVerb(int v)
{
    static const QString stemCodes[7] = {"oue", "eie", "eye", "ei", "iie", "uue", "ohue"};
    QStringList f = VerbStrs[v].split(QLatin1Char('>'));
    // A short record is a fault of the verb list; missing fields read as "".
    while (f.size() < 10) f << QString();

    Special[v] = false;
    Reflexive[v] = false;
    if (f[0] == QLatin1String("G")) Special[v] = true;
    else if (f[0] == QLatin1String("R")) Reflexive[v] = true;

    ThisIrreg[v] = false;
    ThisRules[v] = false;
    StemChange[v] = 0;
    for (int i = 0; i < 7; ++i) {
        if (f[1] == stemCodes[i]) {
            StemChange[v] = i + 1;
            break;
        }
    }
    AccentChange[v] = f[2] == QLatin1String("T");
    CommonVerb[v] = f[3].toInt();
    Infinitive[v] = f[4];
    if (Reflexive[v]) Infinitive[v] = Text::DropRight(Infinitive[v], 2);
    InfinNoAccent[v] = Text::NoAccents(Infinitive[v]);

    const QString& inf = Infinitive[v];
    if (inf == QLatin1String("helar") || inf == QLatin1String("llover") || inf == QLatin1String("nevar"))
        ThirdPerson[v] = 1;
    else if (inf == QLatin1String("ocurrir") || inf == QLatin1String("costar") || inf == QLatin1String("acontecer"))
        ThirdPerson[v] = 2;
    else
        ThirdPerson[v] = 0;
    const bool haber = inf == QLatin1String("haber");

    EngInfLong[v] = f[5];
    EngInfShort[v] = f[6];
    EngPast[v] = f[7];
    EngPastPart[v] = f[8];
    EngPresentPart[v] = f[9];

    Stem[v] = Text::DropRight(inf, 2);
    const QStringView end = QStringView(inf).right(2);
    if (end == QLatin1String("ar")) Ending[v] = 0;
    else if (end == QLatin1String("er")) Ending[v] = 1;
    else if (end == QLatin1String("ir")) Ending[v] = 2;
    else if (end == u"ír") Ending[v] = 3;

    CalcPresentTense(v);
    CalcPreteriteTense(v);
    CalcImperfectTense(v);
    CalcFutureCondTense(v);
    CalcPresentSubjTense(v);
    CalcPastSubjTense(v);
    CalcPresentPart(v);
    CalcPastPart(v);
    CalcImperativeTense(v);
    ToCurrentSpelling(v);

    if (Reflexive[v]) Infinitive[v] += QStringLiteral("se");
    return haber;
}

} // namespace

void FillVerbs(int threads)
{
    const int n = nVerbs;
    std::vector<char> haber(std::size_t(std::max(n, 0)), 0);
    TableGate::ForEach(n, threads, [&haber](int v) { haber[std::size_t(v)] = FillVerb(v); });
    // The last haber of the list, as when the verbs are built in order.
    for (int v = 0; v < n; ++v) {
        if (haber[std::size_t(v)]) HaberIdx = v;
    }
}

} // namespace VerbList

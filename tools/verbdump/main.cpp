// verbdump: builds the verb table and writes every form, English gloss and
// change mark of every verb to a text file, for reading the list through.
//
//   verbdump [--records FILE] OUTPUT
//
// Without --records the shipped list is used; with it, the records of FILE
// (one a line, UTF-8) are built instead, so a draft can be read before it
// is compiled in.
//
// A mark is written after its form as {S n}, {R n} or {I n}: stem change,
// spelling rule or irregular, n being the number of the explanation text.
#include "engine/VerbList.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstring>

using namespace VerbList;

namespace {

QString marked(const QString& form, const int* marks)
{
    QString s = form.isEmpty() ? QStringLiteral("-") : form;
    static const char* tags[4] = {"", "S", "R", "I"};
    for (int c = 1; c <= 3; ++c) {
        if (marks[c] > 0) s += QStringLiteral("{%1%2}").arg(QLatin1String(tags[c])).arg(marks[c]);
    }
    return s;
}

template <typename Marks>
void personTense(QTextStream& out, const char* name, const std::array<QString, 6>& forms,
                 const std::array<QString, 6>& eng, const Marks& marks)
{
    QStringList f, e;
    for (int p = 0; p < 6; ++p) {
        f << marked(forms[p], marks[p].data());
        e << eng[p];
    }
    QString summary;
    for (int c = 0; c <= 3; ++c) summary += QString::number(marks[6][c]);
    out << "  " << name << ": " << f.join(QStringLiteral(", ")) << "  [" << summary << "]\n";
    out << "  " << QString(static_cast<qsizetype>(std::strlen(name)), QLatin1Char(' ')) << "  " << e.join(QStringLiteral(" | "))
        << "\n";
}

void dumpVerb(QTextStream& out, int v)
{
    out << "#" << v << " " << Infinitive[v] << "  [" << VerbStrs[v] << "]\n";
    out << "  class: ending " << Ending[v] << ", stem " << StemChange[v] << ", accent "
        << (AccentChange[v] ? 1 : 0) << ", reflexive " << (Reflexive[v] ? 1 : 0) << ", special "
        << (Special[v] ? 1 : 0) << ", common " << CommonVerb[v] << ", third " << ThirdPerson[v]
        << ", rules " << (ThisRules[v] ? 1 : 0) << ", irreg " << (ThisIrreg[v] ? 1 : 0) << ", noaccent "
        << InfinNoAccent[v] << "\n";
    personTense(out, "pres", Present[v], PresentEng[v], PresentIrreg[v]);
    personTense(out, "pret", Preterite[v], PreteriteEng[v], PreteriteIrreg[v]);
    personTense(out, "impf", Imperfect[v], ImperfectEng[v], ImperfectIrreg[v]);
    personTense(out, "fut", Future[v], FutureEng[v], FutureIrreg[v]);
    personTense(out, "cond", Conditional[v], ConditionalEng[v], ConditionalIrreg[v]);
    personTense(out, "psubj", PresentSubj[v], PresentSubjEng[v], PresentSubjIrreg[v]);
    personTense(out, "isubj", PastSubj[v], PastSubjEng[v], PastSubjIrreg[v]);
    QStringList imp;
    for (int q = 0; q < 10; ++q) imp << marked(Imperative[v][q], ImperativeIrreg[v][q].data());
    QString summary;
    for (int c = 0; c <= 3; ++c) summary += QString::number(ImperativeIrreg[v][10][c]);
    out << "  impv: " << imp.mid(0, 5).join(QStringLiteral(", ")) << " / " << imp.mid(5).join(QStringLiteral(", "))
        << "  [" << summary << "]  (" << ImperativeEng[v] << ")\n";
    out << "  gerund: " << marked(PresentPart[v], PresentPartIrreg[v].data()) << " [" << PresentPartIrreg[v][0]
        << "] (" << EngPresentPart[v] << ")   pp: " << marked(PastPart[v], PastPartIrreg[v].data()) << " ["
        << PastPartIrreg[v][0] << "] (" << EngPastPart[v] << ")\n";
}

const char* const kUsage = "usage: verbdump [--records FILE] OUTPUT\n"
                           "\n"
                           "Builds the verb table and writes every form, English gloss and change mark\n"
                           "of every verb to OUTPUT.\n"
                           "\n"
                           "  --records FILE  build the records of FILE (one a line, UTF-8) instead of\n"
                           "                  the shipped list\n"
                           "  -h, --help      show this text and exit\n"
                           "\n"
                           "A mark follows its form as {S n}, {R n} or {I n}: stem change, spelling rule\n"
                           "or irregular, n being the number of the explanation text.\n";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QString recordsPath;
    if (args.size() >= 2 && args[0] == QLatin1String("--records")) {
        recordsPath = args[1];
        args = args.mid(2);
    }
    // An output name that looks like an option is a mistake, not a file to create.
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    ResetTable();
    if (recordsPath.isEmpty()) {
        InitVerbs();
    } else {
        QFile in(recordsPath);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(recordsPath));
            return 1;
        }
        QStringList records;
        for (QString line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            if (!line.isEmpty()) records << line;
        }
        InitVerbs(records);
    }
    FillVerbs();
    Del3rdPerson();
    InitRegStrs();

    QFile file(args[0]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    QTextStream out(&file);
    out << nVerbs << " verbs; haber is #" << HaberIdx << "\n\n";
    for (int v = 0; v < nVerbs; ++v) {
        dumpVerb(out, v);
        out << "\n";
    }
    return 0;
}

// Checks of the shipped verb list itself: the record format, the class
// fields, the English forms and the verbs the conjugation rules name.
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Loads the verb list from the resource :/verbs.txt, cuts it into records, and holds each record
// to the rules the conjugation and the English glosses depend on. rawFile() decodes the text and
// records() splits it by line and then by field, once; the tests share that list and only read it,
// so they need no order among themselves. When the file cannot be read the list is empty and loops
// over it check nothing, so the first test is the one that names the cause.
struct Record {
    int line = 0;
    QString text;
    // Counted from zero here, while some comments and messages count from one: in
    // "V>N>F>1>haber>to have (auxiliary)>have>had>had>having", f[0] is "V", f[4] is "haber" and
    // f[9] is "having".
    QStringList f; // the ten fields
    // value() gives an empty string when the record has too few fields, where operator[] would be
    // out of range.
    QString inf() const { return f.value(4); }
    // The infinitive as the conjugation rules see it: without a reflexive "se".
    QString bare() const { return f.value(0) == QLatin1String("R") ? inf().chopped(2) : inf(); }
};

// Returns the whole list as text, or an empty string both when the file will not open and when its
// bytes are not valid UTF-8; callers cannot tell the two apart.
QString rawFile()
{
    // The ":/" prefix is Qt's resource system, so the list has to be built into the test program
    // and the working directory does not matter.
    QFile file(QStringLiteral(":/verbs.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder dec(QStringDecoder::Utf8);
    // The decoding runs as the result is turned into a QString, so hasError() has a meaning only
    // after this line.
    QString text = dec(bytes);
    if (dec.hasError()) return {};
    return text;
}

// The list is built on the first call and never changed afterwards, so references and pointers to
// its records stay valid for the whole run.
const QList<Record>& records()
{
    static const QList<Record> recs = [] {
        QList<Record> out;
        // Empty parts are kept: a blank line in the middle becomes a record that fails the field
        // count, and the line numbers after it stay right.
        const QStringList lines = rawFile().split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            // "a\nb\n" splits into "a", "b" and "", and only that last empty piece is dropped.
            // Kept, it would count as one more record with a single empty field.
            if (lines[i].isEmpty() && i == lines.size() - 1) break; // final newline
            Record r;
            r.line = i + 1;
            r.text = lines[i];
            // Empty fields are kept as well: "V>>F" gives three fields with an empty middle one,
            // so a missing value is reported in its place and does not shift the fields after it.
            r.f = lines[i].split(QLatin1Char('>'));
            out << r;
        }
        return out;
    }();
    return recs;
}

std::string where(const Record& r) { return "line " + std::to_string(r.line) + ": " + r.text.toStdString(); }

// Even an empty string splits into one (empty) word, so callers can take word 0 without asking for
// the size.
QStringList words(const QString& s) { return s.split(QLatin1Char(' ')); }

} // namespace

TEST(VerbRecords, FileIsUtf8NfcWith702Lines)
{
    const QString text = rawFile();
    ASSERT_FALSE(text.isEmpty()) << "verbs.txt missing or not valid UTF-8";
    // In NFC an accented letter such as é is one character, not e plus a combining accent. The
    // letter checks go character by character and the comparisons use composed literals, so both
    // depend on this.
    EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
    // Lines are cut at the newline alone, so a carriage return would stay on the end of the tenth
    // field.
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    // An exact count: adding or removing a verb means changing it here and in the table test,
    // which expects the same number of verbs.
    EXPECT_EQ(records().size(), 702);
}

TEST(VerbRecords, TenFieldsWithAllowedValues)
{
    static const QSet<QString> kinds{"V", "R", "G"};
    // Verbs checked further down show the codes in use: dormir has oue, entender eie, errar eye,
    // decir ei, adquirir iie, jugar uue, oler ohue, and ser has N.
    static const QSet<QString> codes{"N", "oue", "eie", "eye", "ei", "iie", "uue", "ohue"};
    static const QSet<QString> freqs{"0", "1", "2"};
    for (const Record& r : records()) {
        // Stops the test at the first record of the wrong length, because the checks below index
        // the fields directly.
        ASSERT_EQ(r.f.size(), 10) << where(r);
        for (const QString& field : r.f) {
            EXPECT_FALSE(field.isEmpty()) << where(r);
            EXPECT_EQ(field, field.trimmed()) << where(r);
            EXPECT_FALSE(field.contains(QStringLiteral("  "))) << where(r);
        }
        EXPECT_TRUE(kinds.contains(r.f[0])) << where(r);
        EXPECT_TRUE(codes.contains(r.f[1])) << where(r);
        EXPECT_TRUE(r.f[2] == QLatin1String("T") || r.f[2] == QLatin1String("F")) << where(r);
        EXPECT_TRUE(freqs.contains(r.f[3])) << where(r);
    }
}

TEST(VerbRecords, InfinitivesAreWellFormedAndUnique)
{
    static const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzáéíóúñü");
    QSet<QString> seen;
    for (const Record& r : records()) {
        const QString inf = r.inf();
        for (QChar c : inf) EXPECT_TRUE(letters.contains(c)) << where(r);
        // The whole infinitive is compared, pronoun included, so ir and irse count as two
        // different verbs.
        EXPECT_FALSE(seen.contains(inf)) << "duplicate " << where(r);
        seen.insert(inf);
        // Reflexive verbs, and only they, carry "se".
        EXPECT_EQ(r.f[0] == QLatin1String("R"), inf.endsWith(QLatin1String("se"))) << where(r);
        // For lavarse this is "lavar", so the ending tested is "ar" and not "se".
        const QString bare = r.bare();
        const QString end = bare.right(2);
        EXPECT_TRUE(end == QLatin1String("ar") || end == QLatin1String("er") || end == QLatin1String("ir") || end == QString::fromUtf8("ír"))
            << where(r);
        // An -ír verb is written with its accent: oír, reír, freír.
        if (bare.endsWith(QLatin1String("eir")) || bare.endsWith(QLatin1String("oir")))
            ADD_FAILURE() << "-ír verb written without its accent, " << where(r);
        // The written accent on i or u belongs to -iar and -uar verbs only.
        if (r.f[2] == QLatin1String("T")) {
            EXPECT_TRUE(bare.endsWith(QLatin1String("iar")) || bare.endsWith(QLatin1String("uar"))) << where(r);
        }
    }
    // These end in -iar or -uar too but must say F: the ending allows the accent without deciding
    // it, so the field cannot be worked out from the infinitive.
    const QStringList noAccent{"estudiar", "cambiar", "averiguar", "limpiar", "copiar", "anunciar", "odiar"};
    for (const Record& r : records()) {
        if (noAccent.contains(r.inf())) {
            EXPECT_EQ(r.f[2], QStringLiteral("F")) << where(r);
        }
    }
}

TEST(VerbRecords, KindsAndFrequenciesAreSpread)
{
    int reflexive = 0, special = 0;
    int freq[3] = {0, 0, 0};
    for (const Record& r : records()) {
        if (r.f[0] == QLatin1String("R")) ++reflexive;
        if (r.f[0] == QLatin1String("G")) ++special;
        freq[r.f[3].toInt()]++;
    }
    // Reflexive verbs roughly a tenth of the list; a handful of gustar-like verbs.
    EXPECT_GE(reflexive, 55);
    // Of 702 verbs, 55 to 95 is about 8 to 14 percent, which leaves room to edit the list without
    // touching the test.
    EXPECT_LE(reflexive, 95);
    EXPECT_GE(special, 7);
    // Roughly a third each, weighted to the common verbs.
    for (int f = 0; f < 3; ++f) {
        EXPECT_GE(freq[f], 150) << "frequency " << f;
        EXPECT_LE(freq[f], 320) << "frequency " << f;
    }
    // Only the two ends are compared; frequency 1 may be larger or smaller than either.
    EXPECT_GE(freq[0], freq[2]);
}

TEST(VerbRecords, EnglishFieldsFitTheGlossRules)
{
    for (const Record& r : records()) {
        const QString& lng = r.f[5];
        // For buscar this is "look" and "for". Only "look" is inflected, and "to look" must open
        // the full meaning "to look for".
        const QStringList base = words(r.f[6]);
        // Field 6 is "to " and the verb of field 7, possibly with other meanings.
        EXPECT_TRUE(lng.startsWith(QLatin1String("to ") + base[0])) << where(r);
        EXPECT_FALSE(r.f[6].startsWith(QLatin1String("to "))) << where(r);
        // The glosses put pronouns in front of field 7 as it stands.
        EXPECT_FALSE(r.f[6].contains(QLatin1String("oneself"))) << where(r);
        // Several meanings belong in the full English field alone: preguntar has "to ask,
        // question" there but plain "ask" here.
        EXPECT_FALSE(r.f[6].contains(QLatin1Char(','))) << where(r);
        EXPECT_NE(base[0], QStringLiteral("lay")) << where(r);        // the rules would say "lies"
        EXPECT_FALSE(base[0].endsWith(QLatin1Char('z'))) << where(r); // no "buzzs"
        // Past, past participle and -ing form inflect only the first word.
        for (int k = 7; k <= 9; ++k) {
            const QStringList w = words(r.f[k]);
            // "look for" and "looked for" both leave "for" after the first word; "sleep" and
            // "slept" both leave nothing.
            EXPECT_EQ(w.mid(1), base.mid(1)) << "field " << k + 1 << ", " << where(r);
        }
        EXPECT_TRUE(words(r.f[9])[0].endsWith(QLatin1String("ing"))) << where(r);
        for (int k = 5; k <= 9; ++k) {
            for (QChar c : r.f[k]) {
                // Plain letters only: the English search keys are typed through the key filter.
                EXPECT_TRUE((c >= u'a' && c <= u'z') || c == u' ' || c == u',' || c == u'(' || c == u')' || c == u'\'')
                    << where(r);
            }
        }
    }
}

TEST(VerbRecords, HaberOnceWithItsEnglish)
{
    int count = 0;
    for (const Record& r : records()) {
        if (r.inf() != QLatin1String("haber")) continue;
        ++count;
        // The whole line is compared, so a change to any one of the ten fields shows up here.
        EXPECT_EQ(r.text, QStringLiteral("V>N>F>1>haber>to have (auxiliary)>have>had>had>having"));
    }
    EXPECT_EQ(count, 1);
}

TEST(VerbRecords, SampleRecordsAreKeptAsGiven)
{
    const QStringList samples{
        "V>N>F>0>bailar>to dance>dance>danced>danced>dancing",
        "V>N>F>0>buscar>to look for>look for>looked for>looked for>looking for",
        "V>N>F>0>comer>to eat>eat>ate>eaten>eating",
        "V>N>F>0>decidir>to decide>decide>decided>decided>deciding",
        "V>ei>F>0>decir>to say, tell>say>said>said>saying",
        "V>oue>F>0>dormir>to sleep>sleep>slept>slept>sleeping",
        "V>eie>F>0>entender>to understand>understand>understood>understood>understanding",
        "V>N>F>1>haber>to have (auxiliary)>have>had>had>having",
        "V>N>F>0>necesitar>to need>need>needed>needed>needing",
        "V>N>F>0>pagar>to pay>pay>paid>paid>paying",
        "V>N>F>0>preguntar>to ask, question>ask>asked>asked>asking",
    };
    QStringList lines;
    for (const Record& r : records()) lines << r.text;
    for (const QString& s : samples) EXPECT_TRUE(lines.contains(s)) << s.toStdString();
}

TEST(VerbRecords, EveryVerbTheRulesNameIsPresent)
{
    // Named by whole infinitive, or the root of an ending the rules match.
    const QStringList named{
        "ser", "estar", "haber", "ir", "oír", "prever", "dar", "ver", "saber", "caber", "salir", "asir", "valer",
        "cocer", "poner", "tener", "decir", "hacer", "venir", "prohibir", "andar", "poder", "querer", "traer",
        "conducir", "bendecir", "maldecir", "predecir", "satisfacer", "abrir", "cubrir", "escribir", "morir",
        "romper", "resolver", "volver", "freír", "pudrir", "reír", "sonreír", "helar", "llover", "nevar", "ocurrir",
        "costar", "averiguar", "bullir", "gruñir", "teñir", "delinquir", "construir", "huir", "leer", "caer",
        "seguir", "distinguir", "elegir", "coger", "conocer", "vencer", "esparcir", "torcer", "errar", "erguir",
        "oler", "jugar", "adquirir", "enviar", "continuar", "irse", "ponerse", "levantarse", "lavarse", "acostarse",
        "despertarse", "vestirse", "sentarse", "llamarse", "gustar", "encantar", "interesar", "importar", "doler",
        "faltar", "molestar", "parecer", "quedar"};
    // Holds pointers into the list kept by records(), which outlives this test.
    QHash<QString, const Record*> byInf;
    for (const Record& r : records()) byInf.insert(r.inf(), &r);
    for (const QString& n : named) EXPECT_TRUE(byInf.contains(n)) << n.toStdString();

    // Their class fields.
    const QList<std::pair<const char*, const char*>> codes{
        {"tener", "eie"}, {"venir", "eie"}, {"decir", "ei"}, {"bendecir", "ei"}, {"maldecir", "ei"}, {"predecir", "ei"}, {"poder", "oue"}, {"querer", "eie"}, {"seguir", "ei"}, {"reír", "ei"}, {"sonreír", "ei"}, {"freír", "ei"}, {"cocer", "oue"}, {"jugar", "uue"}, {"oler", "ohue"}, {"errar", "eye"}, {"erguir", "eye"}, {"adquirir", "iie"}, {"dormir", "oue"}, {"morir", "oue"}, {"helar", "eie"}, {"nevar", "eie"}, {"llover", "oue"}, {"costar", "oue"}, {"torcer", "oue"}, {"teñir", "ei"}, {"elegir", "ei"}, {"volver", "oue"}, {"resolver", "oue"}, {"ser", "N"}, {"hacer", "N"}, {"poner", "N"}, {"salir", "N"}, {"oír", "N"}, {"averiguar", "N"}};
    for (const auto& [inf, code] : codes) {
        const Record* r = byInf.value(QString::fromUtf8(inf));
        // A verb missing from the map gives a null pointer, so the test has to stop before the
        // next line reads through it.
        ASSERT_NE(r, nullptr) << inf;
        EXPECT_EQ(r->f[1], QString::fromUtf8(code)) << where(*r);
    }
    for (const char* t : {"enviar", "continuar"}) EXPECT_EQ(byInf.value(QLatin1String(t))->f[2], QStringLiteral("T"));
    for (const char* g : {"gustar", "encantar", "interesar", "importar", "doler", "faltar", "molestar"})
        EXPECT_EQ(byInf.value(QLatin1String(g))->f[0], QStringLiteral("G")) << g;
    // Kind V holds even for verbs conjugated in the third person only, such as llover and costar:
    // the table recognises those by infinitive, not by this field.
    for (const char* v : {"parecer", "quedar", "ocurrir", "costar", "llover"})
        EXPECT_EQ(byInf.value(QLatin1String(v))->f[0], QStringLiteral("V")) << v;
}

TEST(VerbRecords, VerbsTheRulesCannotConjugateAreLeftOut)
{
    // The rules miss the written accent of reúno, aíslo, rehúso and ahúmo and
    // the y of arguyo, so these verbs stay out of the list.
    const QStringList left{"reunir", "aislar", "rehusar", "ahumar", "argüir"};
    // Compared without the pronoun, so a reflexive such as aislarse is kept out along with aislar.
    for (const Record& r : records()) EXPECT_FALSE(left.contains(r.bare())) << where(r);
}

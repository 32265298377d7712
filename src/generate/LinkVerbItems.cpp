// Linked-verb items: a conjugated first verb phrase followed by the
// infinitive of the drawn verb ("necesito comer", "I need to eat").
#include "generate/VerbTestData.h"

#include "engine/VerbList.h"
#include "generate/AcceptedAnswers.h"

#include <QStringList>

namespace VerbTestData {

namespace {

// Present forms of the first verbs for persons 0..5, then the English word.
const char* const kFirstVerbs[10] = {
    "necesito>necesitas>necesita>necesitamos>necesitáis>necesitan>need",
    "quiero>quieres>quiere>queremos>queréis>quieren>want",
    "voy a>vas a>va a>vamos a>vais a>van a>going",
    "puedo>puedes>puede>podemos>podéis>pueden>able",
    "me gusta>te gusta>le gusta>nos gusta>os gusta>les gusta>like",
    "tengo que>tienes que>tiene que>tenemos que>tenéis que>tienen que>have",
    "debo>debes>debe>debemos>debéis>deben>ought",
    "empiezo a>empiezas a>empieza a>empezamos a>empezáis a>empiezan a>starting",
    "prefiero>prefieres>prefiere>preferimos>preferís>prefieren>prefer",
    "trato de>tratas de>trata de>tratamos de>tratáis de>tratan de>trying",
};

const char* const kSubject[6] = {"I ", "you ", "he ", "we ", "you (plural) ", "they "};
const char* const kPersonLabel[6] = {"yo", "tú", "él", "nosotros", "vosotros", "ellos"};

} // namespace

void LinkVerbsCalc(int item)
{
    const int p = Pronoun[item];
    const int v = Index[item];
    const int lv = LinkVerb[item];
    // An item outside the tables returns before anything is written, so its strings keep their
    // former values.
    if (p < 0 || p > 5 || lv < 0 || lv > 9)
        return;
    // Gives seven fields: 0..5 are the Spanish forms by person, 6 is the English word.
    const QStringList fields = QString::fromUtf8(kFirstVerbs[lv]).split(QLatin1Char('>'));

    // The closing space separates the verb from an infinitive put after it; JudgePhrase splits on
    // white space, so it does not affect judging.
    Answer[item] = fields[p] + " ";

    Infin[item] = LinkedInfinitive(v, p);

    QString word = fields[6];
    // "going", "able", "starting" and "trying" need a form of "to be": person 0 takes "am", 2
    // takes "is", the rest "are".
    if (lv == 2 || lv == 3 || lv == 7 || lv == 9) {
        word = (p == 0 ? QStringLiteral("am ") : (p == 2 ? QStringLiteral("is ") : QStringLiteral("are "))) + word;
    } else if (p == 2) {
        // Only "he" changes the other verbs: need, want, like and prefer add "s", "have" becomes
        // "has", and "ought" (6) stays as it is.
        if (lv == 0 || lv == 1 || lv == 4 || lv == 8)
            word += QLatin1Char('s');
        else if (lv == 5)
            word = QStringLiteral("has");
    }
    // Person 2 with first verb 5 gives "he has to " and then the drawn verb's short English
    // infinitive.
    EngTrans[item] = QString::fromUtf8(kSubject[p]) + word + " to " + VerbList::EngInfShort[v];
    PronounStr[item] = QString::fromUtf8(kPersonLabel[p]);
}

} // namespace VerbTestData

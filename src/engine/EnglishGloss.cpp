#include "engine/EnglishGloss.h"

#include "engine/TextUtil.h"

using namespace Qt::StringLiterals;

namespace English {

QString Subject(int p, const QString& thirdPronoun)
{
    switch (p) {
    case 0: return u"I "_s;
    case 1: return u"you "_s;
    case 2: return thirdPronoun;
    case 3: return u"we "_s;
    case 4: return u"you (plural) "_s;
    default: return u"they "_s;
    }
}

QString ThirdSingular(const QString& word)
{
    if (word == u"be"_s) return u"is"_s;
    if (word == u"have"_s) return u"has"_s;
    if (word == u"lay"_s) return u"lies"_s;

    const QString last = Text::Right(word, 1);
    const QString last2 = Text::Right(word, 2);
    // A double o just takes s: tattoo, shampoo, moo.
    if (last2 == u"oo"_s) return word + u"s"_s;
    // Sibilant endings and a final o take es: fixes, kisses, buzzes, washes,
    // watches, goes.
    if (last == u"x"_s || last == u"s"_s || last == u"z"_s || last == u"o"_s
        || last2 == u"sh"_s || last2 == u"ch"_s)
        return word + u"es"_s;
    if (last2 == u"ay"_s || last2 == u"ey"_s || last2 == u"iy"_s || last2 == u"oy"_s
        || last2 == u"uy"_s)
        return word + u"s"_s;
    if (last != u"y"_s) return word + u"s"_s;
    // A y after a consonant: study -> studies.
    return Text::DropRight(word, 1) + u"ies"_s;
}

} // namespace English

#pragma once
// The tense codes a test item and the setup page's tense boxes share: the
// index of the tense's box on the setup page (vt0cbTense). The printed
// tables number their columns otherwise (ConjugationSheet's PrintKind). Conjugated tenses have six persons; the participles, the
// imperative and the infinitive do not.

namespace TenseCode {

constexpr int Present = 0;
constexpr int Preterite = 1;
constexpr int Imperfect = 2;
constexpr int Future = 3;
constexpr int Conditional = 4;
constexpr int PresentParticiple = 5;
constexpr int PastParticiple = 6;
constexpr int PresentPerfect = 7;
constexpr int PresentSubjunctive = 8;
constexpr int PastSubjunctive = 9;
constexpr int PastPerfect = 10;
constexpr int FuturePerfect = 11;
constexpr int ConditionalPerfect = 12;
constexpr int PresentPerfectSubjunctive = 13;
constexpr int PluperfectSubjunctive = 14;
constexpr int Imperative = 15;
constexpr int Infinitive = 16;

// The number of codes: 0 .. Count - 1.
constexpr int Count = 17;

// A tense conjugated in six persons (the simple and compound tenses).
constexpr bool IsConjugated(int tense)
{
    return (tense >= Present && tense <= Conditional) || (tense >= PresentPerfect && tense <= PluperfectSubjunctive);
}

} // namespace TenseCode

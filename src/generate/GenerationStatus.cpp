/*
 * Builds refusal and question results, and remembers accepted questions as bits of one number.
 */
#include "generate/GenerationStatus.h"

namespace VerbTestData {

namespace {
// None gives 1, FewVerbs 2 and FewerWords 4, so answers combine without overwriting each other.
unsigned Bit(Question question) { return 1u << static_cast<unsigned>(question); }
} // namespace

Status Status::Refusal(const QString& message, const QString& explanation)
{
    return Status{Kind::Refused, message, explanation, Question::None};
}

Status Status::Ask(Question question, const QString& message, const QString& explanation)
{
    return Status{Kind::Asks, message, explanation, question};
}

void Answers::Accept(Question question) { accepted_ |= Bit(question); }

bool Answers::Accepted(Question question) const { return (accepted_ & Bit(question)) != 0; }

} // namespace VerbTestData

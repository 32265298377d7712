#pragma once
// What test set-up and generation give back instead of showing a message:
// the new activity is ready, a refusal that the page tells with "O.K."
// alone, or a question that the page asks with "O.K." and Cancel. After an
// O.K. the page runs set-up again with the answer among its Answers, and
// set-up goes on past that question; after Cancel the page stops there.

#include <QString>

namespace VerbTestData {

// The questions set-up asks, in the order it asks them.
enum class Question {
    None,
    FewVerbs,  // fewer than ten verbs for a verb test or linked verbs: go on?
    FewerWords // fewer verbs than the puzzle's words: go on with fewer words?
};

struct Status {
    enum class Kind {
        Ready,
        Refused,
        Asks
    };
    Kind kind = Kind::Ready;
    QString message;
    QString explanation;
    Question question = Question::None; // the question asked, when Asks

    bool Ready() const { return kind == Kind::Ready; }
    static Status Refusal(const QString& message, const QString& explanation);
    static Status Ask(Question question, const QString& message, const QString& explanation);
};

// The questions the learner has answered with O.K.
class Answers {
public:
    void Accept(Question question);
    bool Accepted(Question question) const;

private:
    unsigned accepted_ = 0;
};

} // namespace VerbTestData

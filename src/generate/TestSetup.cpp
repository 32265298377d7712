// Test set-up: the first step of Start. Checks the selection, fixes the item
// count and the tense, first-verb and person counts, filters the verbs and
// asks the learner what happens when too few of them pass.
#include "generate/VerbTestData.h"

#include "generate/SetupSelection.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"

namespace VerbTestData {

namespace {

const QChar CR(13);

Status Refuse(const char* message, const char* explanation)
{
    return Status::Refusal(QString::fromUtf8(message), QString::fromUtf8(explanation));
}

const char* const kPronounMessage = "At least one pronoun must be selected";
const char* const kPronounExplanation = "Please select a pronoun by checking one of the boxes at the bottom left of the screen";

} // namespace

Status GetTestDataInit(const Answers& answers)
{
    const SetupSelection& sel = CurrentSelection();
    const auto& tense = sel.vt0cbTense;

    // 1. Selection check.
    if (Status checked = CheckAll(); !checked.Ready())
        return checked;

    // 2. Item count.
    if (sel.VerbTests || sel.LinkVerbs || sel.WordGames) {
        nVerbsInTest = 20;
        if (sel.LinkVerbs && sel.vt0rbTest(0).Value)
            nVerbsInTest = 10;
        else if (sel.WordGames)
            nVerbsInTest = sel.vt0rbTest(1).Value ? 16 : 6;
    }

    if (sel.LinkVerbs) {
        // 4. First-verb count.
        nLinkVerbs = 0;
        for (int k = 0; k < sel.vt0cbLV.Count; ++k)
            if (sel.vt0cbLV(k).Value)
                ++nLinkVerbs;
        if (nLinkVerbs == 0)
            return Refuse("There are no 'First' conjugated verbs selected",
                          "Please select a verb by checking one of the boxes on the left of the screen");
    } else {
        // 3. Tense count, and a standard crossword needs a fully conjugated tense.
        nTenses = 0;
        for (int k = 0; k <= 15; ++k)
            if (tense(k).Value)
                ++nTenses;
        if (sel.Crosswords && sel.vt0rbXWord(1).Value && nTenses <= 2) {
            const bool refuse = nTenses == 0
                || (nTenses == 1 && (tense(5).Value || tense(6).Value))
                || (nTenses == 2 && tense(5).Value && tense(6).Value);
            if (refuse)
                return Refuse("At least one fully conjugated tense must be selected for a standard crossword.",
                              "Please select a tense (other than the infinitive / present participle / past "
                              "participle) by checking one of the boxes on the left of the screen");
        }
    }

    // 5. Person counts, by the same rule as the person draw: vosotros never
    // counts while it is never shown.
    nPronouns = 0;
    nPronounsImp = 0;
    if (sel.VerbTests || sel.LinkVerbs) {
        for (int b = 0; b < sel.vt0cbPronoun.Count; ++b) {
            if (!sel.vt0cbPronoun(b).Value || (Preferences::NoShowVOS && b == 4))
                continue;
            ++nPronouns;
            if (b != 0)
                ++nPronounsImp;
        }
    } else {
        nPronouns = Preferences::NoShowVOS ? 5 : 6;
        nPronounsImp = Preferences::NoShowVOS ? 4 : 5;
    }

    // Every linked-verb item and every verb-test tense but the participles
    // draws a person: refuse a selection that leaves none to draw.
    if (sel.LinkVerbs && nPronouns == 0)
        return Refuse(kPronounMessage, kPronounExplanation);
    if (sel.VerbTests && nPronouns == 0) {
        for (int k = 0; k <= 15; ++k)
            if (tense(k).Value && k != 5 && k != 6)
                return Refuse(kPronounMessage, kPronounExplanation);
    }

    // 6. The imperative needs a person other than yo (whether or not other
    // tenses are ticked: its person is drawn from tú .. ustedes only).
    if (sel.VerbTests && nPronounsImp == 0 && tense(15).Value)
        return Refuse("At least one pronoun other than yo must be selected for Imperative", kPronounExplanation);

    // 7. Verb filter and verb count.
    GetVerbList();
    const int n = nVerbsInList;
    const bool tooFew = sel.WordGames ? n < nVerbsInTest : n <= 9;
    if (tooFew) {
        const QString note = VerbsOmitted
            ? QStringLiteral("Note - some verbs in your selection may have been omitted as they are not "
                             "fully conjugated verbs e.g. verbs like gustar")
            : QString();
        if (n <= 0)
            return Status::Refusal(QStringLiteral("There are no verbs which satisfy the selected options"), note);
        const QString count = n == 1
            ? QStringLiteral("There is only 1 verb which satisfies the selected options.")
            : QStringLiteral("There are only %1 verbs which satisfy the selected options.").arg(n);
        if ((sel.Crosswords && n <= 5) || sel.WordGames)
            return Status::Refusal(count + QStringLiteral("  Please expand the selection."), note);
        if ((sel.VerbTests || sel.LinkVerbs) && !answers.Accepted(Question::FewVerbs)) {
            const QString question = count + CR + CR + QStringLiteral("Press 'O.K.' to continue") + CR
                + QStringLiteral("Press 'Cancel' to cancel the request:");
            return Status::Ask(Question::FewVerbs, question, note);
        }
    }

    // 8. Puzzle preparation.
    if (!sel.Crosswords)
        return {};
    if (sel.vt0rbXWord(1).Value) {
        XWords::FillXWordList();
        return {};
    }
    // The counts outside their ranges take their defaults, as the setup page does.
    if (sel.vt0rbXWord(0).Value)
        nVerbsInTest = sel.nFreeWords >= 10 && sel.nFreeWords <= 20 ? sel.nFreeWords : 15;
    if (sel.WordSearch)
        nVerbsInTest = sel.nSearchWords >= 10 && sel.nSearchWords <= 25 ? sel.nSearchWords : 15;
    if (n >= nVerbsInTest)
        return {};
    if (!answers.Accepted(Question::FewerWords)) {
        const QString offer = QStringLiteral("You have requested %1 words in the puzzle.").arg(nVerbsInTest) + CR
            + QStringLiteral("There are only %1 verbs which satisfy the selected options.").arg(n) + CR + CR
            + QStringLiteral("Press 'O.K.' to continue using %1 words").arg(n) + CR
            + QStringLiteral("Press 'Cancel' to cancel the request:");
        return Status::Ask(Question::FewerWords, offer, QString());
    }
    nVerbsInTest = n;
    return {};
}

Status SetUpAsking(const std::function<bool(const Status& question)>& ask)
{
    Answers answers;
    for (;;) {
        Status status = GetTestDataInit(answers);
        // A question asked again after its O.K. ends set-up as a Cancel would.
        if (status.kind != Status::Kind::Asks || answers.Accepted(status.question) || !ask(status))
            return status;
        answers.Accept(status.question);
    }
}

} // namespace VerbTestData

#include "ui/shell/Generation.h"

#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"

namespace Generation {

namespace {

using VerbTestData::Status;

// True when the status is Ready; a refusal is told first. A question left
// at the end was answered with Cancel.
bool Told(const Status& status)
{
    if (status.kind == Status::Kind::Refused)
        Preferences::MsgResult = Preferences::OKCancelMessage(status.message, status.explanation, false);
    return status.Ready();
}

} // namespace

bool SetUp()
{
    return Told(VerbTestData::SetUpAsking([](const Status& question) {
        return Preferences::OKCancelMessage(question.message, question.explanation, true);
    }));
}

bool NewActivity() { return Told(VerbTestData::GetTestDataMain()); }

} // namespace Generation

#include "ui/shell/StartupBuild.h"

#include "engine/VerbList.h"
#include "generate/xwords/XWords.h"

#include <QThread>

namespace StartupBuild {

void StartBuilding(VerbList::TableGate::Where where)
{
    namespace Build = VerbList::TableGate;
    if (Build::Pending() || Build::Finished()) return;
    // Qt takes the first thread that asks for its thread data as the main
    // thread: let that be this one, whatever the worker touches.
    QThread::currentThread();
    Build::Start(
        [] {
            // The order the table's steps rely on: the records, every form,
            // the persons of third-person-only verbs, the rule texts.
            XWords::Init();
            VerbList::BuildTable();
        },
        where);
}

void BuildOnWorker()
{
    VerbList::TableGate::RunOnWorker();
}

void Ensure()
{
    VerbList::TableGate::Wait();
}

bool IsReady()
{
    return VerbList::TableGate::Finished();
}

} // namespace StartupBuild

#include "ui/shell/TableReady.h"

#include "engine/VerbList.h"
#include "generate/xwords/XWords.h"

#include <QThread>

namespace TableReady {

void StartBuilding(VerbList::TableBuild::Where where)
{
    namespace Build = VerbList::TableBuild;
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
    VerbList::TableBuild::RunOnWorker();
}

void Ensure()
{
    VerbList::TableBuild::Wait();
}

bool IsReady()
{
    return VerbList::TableBuild::Finished();
}

} // namespace TableReady

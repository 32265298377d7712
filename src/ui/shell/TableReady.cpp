#include "ui/shell/TableReady.h"

#include "engine/VerbList.h"
#include "generate/xwords/XWords.h"

#include "ui/shell/AfterFirstPaint.h"

namespace TableReady {
namespace {

enum class State { Idle, Wanted, Building, Ready };
State state = State::Idle;

} // namespace

void BuildAfterFirstPaint(QWidget* window)
{
    state = State::Wanted;
    RunAfterFirstPaint(window, [] { Ensure(); });
}

void Ensure()
{
    if (state != State::Wanted) return;
    state = State::Building;
    // The order the table's steps rely on: the records, every form, the
    // persons of third-person-only verbs, the rule texts.
    XWords::Init();
    VerbList::InitVerbs();
    VerbList::FillVerbs();
    VerbList::Del3rdPerson();
    VerbList::InitRegStrs();
    state = State::Ready;
}

bool IsReady()
{
    return state == State::Ready;
}

} // namespace TableReady

/*
 * Copies the live activity and set-up globals into a private Data object and writes them back on
 * request. Take and Restore run the same list in Each with opposite lambdas, while the generated
 * activity and the InThis flags are copied beside it.
 */
#include "generate/ActivitySnapshot.h"

#include "engine/VerbList.h"
#include "generate/GenerationState.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"

namespace VerbTestData {

struct ActivitySnapshot::Data {
    GenerationState generated;
    SetupSelection selection;
    VerbList::PerVerb<bool> inThis{};
    int nVerbsInTest = 0, nVerbsInList = 0, nTensesSelected = 0, nTenses = 0, nLinkVerbs = 0;
    int nPronouns = 0, nPronounsImp = 0, lastTestIdx = 0, lastGridIdx = 0;
    bool verbsOmitted = false;
    decltype(XWords::XWordList) xWordList;
    decltype(XWords::XWordListSpanish) xWordListSpanish;
    decltype(XWords::nInList) nInList{};
};

ActivitySnapshot::ActivitySnapshot() : d(std::make_unique<Data>()) { }
// Defined here, where Data is complete, because unique_ptr cannot delete an incomplete type.
ActivitySnapshot::~ActivitySnapshot() = default;

namespace {

// Everything besides the generated activity, listed once and copied either way.
template <typename D, typename Copy>
void Each(D& d, Copy copy)
{
    // The saved side comes first in each pair. A field added to Data needs a line here, or neither
    // direction copies it.
    copy(d.selection, CurrentSelection());
    copy(d.nVerbsInTest, nVerbsInTest);
    copy(d.nVerbsInList, nVerbsInList);
    copy(d.nTensesSelected, nTensesSelected);
    copy(d.nTenses, nTenses);
    copy(d.nLinkVerbs, nLinkVerbs);
    copy(d.nPronouns, nPronouns);
    copy(d.nPronounsImp, nPronounsImp);
    copy(d.lastTestIdx, LastTestIdx);
    copy(d.lastGridIdx, XWords::LastGridIdx);
    copy(d.verbsOmitted, VerbsOmitted);
    copy(d.xWordList, XWords::XWordList);
    copy(d.xWordListSpanish, XWords::XWordListSpanish);
    copy(d.nInList, XWords::nInList);
}

} // namespace

void ActivitySnapshot::Take()
{
    d->generated.Take();
    d->inThis = VerbList::InThis;
    Each(*d, [](auto& saved, const auto& live) { saved = live; });
}

void ActivitySnapshot::Restore() const
{
    // Take must have run first; otherwise Data's initial values, such as zero counts, overwrite
    // the live ones.
    d->generated.Restore();
    VerbList::InThis = d->inThis;
    Each(*d, [](const auto& saved, auto& live) { live = saved; });
}

} // namespace VerbTestData

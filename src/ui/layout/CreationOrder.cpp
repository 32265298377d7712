// The order in which the window creates its controls, in seven batches.
// Later controls lie above earlier ones where they overlap, so each page's
// canvas comes before the other controls of its page, and the top bar last.

#include "ui/layout/ControlTable.h"

#include <initializer_list>

namespace {

// Builds one batch as a list of keys, appended in call order. The appending calls return the
// object itself, so a whole batch reads as one chained expression that Done() closes. Nothing
// sorts the keys or drops duplicates: the order written is the order kept, and a key listed twice
// would stand in the list twice.
class Batch {
public:
    Batch& One(const char* name)
    {
        // kNoIndex marks a control outside any array. An array with a single element listed still
        // needs Els(name, {0}), because index 0 and kNoIndex make different keys.
        keys_.push_back({name, kNoIndex});
        return *this;
    }
    // Elements of an array in the order listed.
    Batch& Els(const char* name, std::initializer_list<int> indices)
    {
        // Used where creation does not follow the index: {6, 0, 7, 1} appends element 6 first,
        // then 0, 7 and 1.
        for (int i : indices)
            keys_.push_back({name, i});
        return *this;
    }
    // Elements first..last of an array, ascending.
    Batch& Run(const char* name, int first, int last)
    {
        // Both ends are included, so Run("op0cbTenseGroups", 0, 3) appends four keys, 0 to 3. With
        // first greater than last nothing is appended.
        for (int i = first; i <= last; ++i)
            keys_.push_back({name, i});
        return *this;
    }
    // Returns a copy, so the batch outlives the temporary Batch it was chained on.
    std::vector<RowKey> Done() const { return keys_; }

private:
    std::vector<RowKey> keys_;
};

} // namespace

// clang-format off
const std::array<std::vector<RowKey>, 7>& CreationBatches()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. An array may be spread over several batches: vtEdit has 0 to 15 in the second, 16 to
    // 19 in the third, 20 in the fourth, 21 to 23 in the sixth. Moving an entry changes which
    // control lies on top where two overlap. The array type fixes the count at seven; an eighth
    // batch needs the type changed here and in the declaration.
    static const std::array<std::vector<RowKey>, 7> batches = {
        Batch()
            .One("TopCanvas").One("Pages").One("cl1Canvas").Els("cl1cbVerbTypes", {0})
            .One("op0Canvas").Run("op0cbTenseGroups", 0, 3).One("op0cbNotVos").Run("op0rbScreen", 0, 2)
            .One("op0cbOverview").One("cn0Canvas").Run("cn0cbVerbTypes", 0, 5).Run("cn0cbShow", 0, 1)
            .One("vt0Canvas").Els("vt0cbTense", {0}).Els("vt0cbPronoun", {0}).Run("vt0cbTense", 1, 15)
            .Run("vt0cbPronoun", 1, 5).Els("vt0cbVerbTypes", {6, 0, 7, 1})
            .Done(),
        Batch()
            .Els("vt0cbVerbTypes", {8, 2, 9, 3, 10, 4, 11, 5}).One("vt0gbTest").Run("vt0rbTest", 0, 3)
            .Els("vt0cbTense", {16}).Els("SpinCanvas", {0}).Els("Spinner", {0}).Els("SpinCanvas", {1})
            .Els("Spinner", {1}).Els("SpinCanvas", {2}).Els("Spinner", {2}).Run("vt0cbLV", 0, 9)
            .One("vt1Canvas").One("vt2Canvas").Run("vtEdit", 0, 15)
            .Done(),
        Batch()
            .Run("vtEdit", 16, 19).Els("SpinCanvas", {3}).Els("Spinner", {3}).One("cw1Canvas")
            .Run("cw1bn1", 0, 8).One("wg1Canvas").Run("wg1bnShowEng", 0, 5).Run("wg1bnDetails", 0, 5)
            .Run("wg1bnClue", 0, 5).Run("wg1bnFill", 0, 5).Run("wg1bnCheck", 0, 5).One("wg2Canvas")
            .Run("vt0rbXWord", 0, 1)
            .Done(),
        Batch()
            .Run("vt0rbXWord", 2, 3).One("vt1CanvasAns").Els("vtEdit", {20}).One("cn0lbVerbs")
            .One("cn0lbPerfect").Run("cn0cbVerbTypes", 6, 7).One("ovCanvas").Run("ovcb", 0, 4)
            .Els("SpinCanvas", {4}).Els("Spinner", {4}).Run("ovrb", 0, 2).Els("ovcb", {5})
            .One("cn0bnClear").One("opFontCanvas").One("vt0bnStart").One("ovbnContinue")
            .Run("vt1bn", 0, 7).Run("vt1bnAdd", 0, 1).Run("vt2bn", 3, 5).Run("vt2bn", 0, 2)
            .Run("cw1bn", 0, 5).Els("wg1bn", {0})
            .Done(),
        Batch()
            .Run("wg1bn", 1, 3).Run("wg2bn", 0, 3).One("cn1Canvas")
            .Els("cn1cbVerbTypes", {6, 0, 7, 1, 8, 2, 9, 3, 10, 4, 11, 5}).One("cn1bnPrint")
            .One("cn1bnReturn").Run("cn1lbVerbs", 0, 1).Run("cn1CanvasHeader", 0, 1).Run("cn1Text", 0, 1)
            .One("cn0bnPrint").Run("cn1rbTense", 0, 8).Els("cn1bnMove", {0, 1, 3, 2}).One("cn0bnClose")
            .Done(),
        Batch()
            .One("op1Canvas").Els("vtEdit", {21}).Run("op1bnSearch", 0, 1).One("cl0Canvas")
            .Run("cl0bnTop", 0, 3).One("cl0lbLists").One("op1bnReturn").One("op1List")
            .One("op1CanvasHeader").One("op1bnClear").One("op0bnSearch").One("op1Text")
            .Run("vt0rbList", 0, 1).Els("cl1cbVerbTypes", {2, 1, 5, 4, 3, 9, 8, 7, 6, 11, 10})
            .Els("cl1lbVerbs", {1, 0}).Els("cl1CanvasHeader", {1, 0}).Els("cl1bnMove", {1, 3, 2})
            .Els("cl1Text", {1}).Els("cl1bnMove", {0}).Els("cl1Text", {0}).One("cl1bnSave")
            .One("cl1bnCancel").One("cl1lblName").One("vt0pmCustomLists").Run("vtEdit", 22, 23)
            .One("cn0pmCustomLists").Run("cn0rbList", 0, 1).Run("TopBtn", 0, 1)
            .Done(),
        Batch().Run("TopBtn", 2, 8).Done(),
    };
    return batches;
}
// clang-format on

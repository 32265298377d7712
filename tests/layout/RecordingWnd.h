/*
 * The macro-made overrides all end in rec, which appends one HandlerCall to calls, so that vector
 * holds the order in which the controls fired. A test acts on a control, then reads calls directly
 * or through Names and NonPaint, which leave out the repaints that a click or page change may
 * bring along. Nothing here empties calls, and the result settings keep their last value, so a
 * test has to reset both before it relies on them. The macros stand for the handler signatures and
 * are undefined again at the end of the class.
 */
#pragma once
// A main window whose every control handler records its call (handler name,
// element index, key) instead of acting, with configurable results for the
// handlers that return one.

#include "ui/layout/WndMain.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// For a handler without an element index, index holds kNoIndex; for one that takes no key, key
// stays empty. Mouse positions are not kept.
struct HandlerCall {
    QString handler;
    int index;
    QString key;
    bool contextual = false; // a MouseDown for a contextual click
};

class RecordingWnd : public WndMain {
public:
    std::vector<HandlerCall> calls;
    // Returned by the MouseDown handlers. On the crossword canvas true means that the press is
    // taken, and drags and the release are then reported too.
    bool mouseResult = false;
    bool keyResult = false;
    // When set, decides each KeyDown result instead of keyResult.
    std::function<bool(const QString&)> keyFilter;

    // The calls recorded, paints left out unless asked for.
    QStringList Names(bool withPaint = false) const
    {
        QStringList out;
        // The test is on the end of the name, so indexed paint handlers such as SpinCanvas_Paint
        // are left out as well.
        for (const HandlerCall& c : calls)
            if (withPaint || !c.handler.endsWith(QLatin1String("_Paint")))
                out << c.handler;
        return out;
    }
    // Returns copies that keep index, key and contextual, which Names drops, and that outlive a
    // later calls.clear().
    std::vector<HandlerCall> NonPaint() const
    {
        std::vector<HandlerCall> out;
        for (const HandlerCall& c : calls)
            if (!c.handler.endsWith(QLatin1String("_Paint")))
                out.push_back(c);
        return out;
    }

private:
    void rec(const char* name, int index, const QString& key = QString())
    {
        // IsContextualClick() has to be read here, while the handler runs, because it is false
        // again once the click is over.
        calls.push_back({QString::fromLatin1(name), index, key, IsContextualClick()});
    }

// clang-format off
#define REC_0(n) void n() override { rec(#n, kNoIndex); }
#define REC_I(n) void n(int i) override { rec(#n, i); }
#define REC_P(n) void n(Graphics&) override { rec(#n, kNoIndex); }
#define REC_PI(n) void n(int i, Graphics&) override { rec(#n, i); }
// The press is recorded before the result is returned, so a refused press is in calls as well.
#define REC_M(n) bool n(int, int) override { rec(#n, kNoIndex); return mouseResult; }
#define REC_MI(n) bool n(int i, int, int) override { rec(#n, i); return mouseResult; }
// A set keyFilter wins over keyResult: with keyResult true and a filter that answers false, the
// handler returns false. Consumed keys are recorded too.
#define REC_K(n) bool n(const QString& k) override { rec(#n, kNoIndex, k); return keyFilter ? keyFilter(k) : keyResult; }
#define REC_KI(n) bool n(int i, const QString& k) override { rec(#n, i, k); return keyFilter ? keyFilter(k) : keyResult; }
#define REC_XY(n) void n(int, int) override { rec(#n, kNoIndex); }
    REC_P(TopCanvas_Paint)
    REC_0(Pages_Open)
    REC_0(Pages_Change)
    REC_P(cl1Canvas_Paint)
    REC_I(cl1cbVerbTypes_Action)
    REC_P(op0Canvas_Paint)
    REC_I(op0cbTenseGroups_Action)
    REC_0(op0cbNotVos_Action)
    REC_I(op0rbScreen_Action)
    REC_0(op0cbOverview_Action)
    REC_P(cn0Canvas_Paint)
    REC_M(cn0Canvas_MouseDown)
    REC_I(cn0cbVerbTypes_Action)
    REC_I(cn0cbShow_Action)
    REC_P(vt0Canvas_Paint)
    REC_I(vt0cbTense_Action)
    REC_I(vt0cbPronoun_Action)
    REC_I(vt0cbVerbTypes_Action)
    REC_I(vt0rbTest_Action)
    REC_PI(SpinCanvas_Paint)
    REC_I(Spinner_Down)
    REC_I(Spinner_Up)
    REC_I(vt0cbLV_Action)
    REC_P(vt1Canvas_Paint)
    REC_M(vt1Canvas_MouseDown)
    REC_P(vt2Canvas_Paint)
    REC_M(vt2Canvas_MouseDown)
    REC_I(vtEdit_TextChange)
    REC_KI(vtEdit_KeyDown)
    REC_MI(vtEdit_MouseDown)
    REC_P(cw1Canvas_Paint)
    REC_M(cw1Canvas_MouseDown)
    REC_K(cw1Canvas_KeyDown)
    REC_XY(cw1Canvas_MouseUp)
    REC_XY(cw1Canvas_MouseDrag)
    REC_I(cw1bn1_Action)
    REC_P(wg1Canvas_Paint)
    REC_M(wg1Canvas_MouseDown)
    REC_I(wg1bnShowEng_Action)
    REC_I(wg1bnDetails_Action)
    REC_I(wg1bnClue_Action)
    REC_I(wg1bnFill_Action)
    REC_I(wg1bnCheck_Action)
    REC_P(wg2Canvas_Paint)
    REC_M(wg2Canvas_MouseDown)
    REC_I(vt0rbXWord_Action)
    REC_P(vt1CanvasAns_Paint)
    REC_0(cn0lbVerbs_Change)
    REC_K(cn0lbVerbs_KeyDown)
    REC_P(ovCanvas_Paint)
    REC_I(ovcb_Action)
    REC_I(ovrb_Action)
    REC_0(cn0bnClear_Action)
    REC_0(vt0bnStart_Action)
    REC_0(ovbnContinue_Action)
    REC_I(vt1bn_Action)
    REC_I(vt1bnAdd_Action)
    REC_I(vt2bn_Action)
    REC_I(cw1bn_Action)
    REC_I(wg1bn_Action)
    REC_I(wg2bn_Action)
    REC_P(cn1Canvas_Paint)
    REC_I(cn1cbVerbTypes_Action)
    REC_0(cn1bnPrint_Action)
    REC_0(cn1bnReturn_Action)
    REC_I(cn1lbVerbs_GotFocus)
    REC_0(cn0bnPrint_Action)
    REC_I(cn1rbTense_Action)
    REC_I(cn1bnMove_Action)
    REC_0(cn0bnClose_Action)
    REC_P(op1Canvas_Paint)
    REC_I(op1bnSearch_Action)
    REC_P(cl0Canvas_Paint)
    REC_I(cl0bnTop_Action)
    REC_0(cl0lbLists_Change)
    REC_0(op1bnReturn_Action)
    REC_P(op1CanvasHeader_Paint)
    REC_0(op1bnClear_Action)
    REC_0(op0bnSearch_Action)
    REC_I(vt0rbList_Action)
    REC_I(cl1lbVerbs_GotFocus)
    REC_I(cl1bnMove_Action)
    REC_0(cl1bnSave_Action)
    REC_0(cl1bnCancel_Action)
    REC_0(vt0pmCustomLists_Change)
    REC_0(cn0pmCustomLists_Change)
    REC_I(cn0rbList_Action)
    REC_PI(TopBtn_Paint)
    REC_MI(TopBtn_MouseDown)
    // The window's own events do nothing here.
    void Event_Open() override {}
    // Unlike the handlers above, these add nothing to calls, so activating or resizing the window
    // leaves no entry.
    void Event_Activate() override {}
    void Event_Resized() override {}
#undef REC_0
#undef REC_I
#undef REC_P
#undef REC_PI
#undef REC_M
#undef REC_MI
#undef REC_K
#undef REC_KI
#undef REC_XY
    // clang-format on
};

#pragma once
// The program's one main window: its operations, the state the pages share
// and every control and control array, each under its own name.
//
// Reach it only through wndMain(). Controls are members: single controls as
// pointers (wndMain()->vt0bnStart->Caption()), arrays as ControlArray
// (wndMain()->vt0cbTense(16)->Value()).
//
// Handlers: a handler of a control array receives the index of the element
// that raised the event first, then the event's own arguments
// (vt0cbTense_Action(int index), vtEdit_KeyDown(int index, const QString& key)).
// A handler of a single control receives only the event's arguments. Paint
// handlers receive the canvas's Graphics; MouseDown and KeyDown return True
// to take the press or consume the key.
//
// The bodies live with the work they do: building the window in
// src/ui/layout; the window's own events, the top bar and the drawing the
// pages share in src/ui/window; each page's in its folder under
// src/ui/pages; printing in src/print. Every event handler and every
// operation declared virtual can be stood in for by a test
// (tests/layout/RecordingWnd.h records every handler, tests/shell/screens_test
// the pages' refreshes). The look-ups (FindControl, AllControls) and the
// operations declared without virtual cannot: a test reaches them through the
// window as it is. Among them are the three steps of building the window
// (Layout, CreateControls, AddMenuHandlers): the constructor runs them, where
// a test's own version would never be called.

#include "ui/layout/ClickEdges.h"
#include "ui/layout/ControlArray.h"
#include "ui/layout/Controls.h"
#include "ui/layout/TextBoxNumbers.h"
#include "ui/shell/LearnersWindow.h"
#include "ui/shell/OnceSoon.h"
#include "ui/shell/Screen.h"
#include "ui/shell/WorkStage.h"

#include "generate/GameBoards.h"
#include "generate/xwords/XWords.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

class Graphics;
class QButtonGroup;
namespace Preferences {
struct ListForTheFile;
}
struct ControlRow;
namespace GridLettering {
struct Lettering;
}

class WndMain : public QWidget {
    Q_OBJECT
public:
    WndMain();
    ~WndMain() override;

    // --- Building the window ----------------------------------------------------
    // Applies the window's own settings.
    void Layout();
    // Creates every control, batch by batch in the creation order.
    void CreateControls();

    // The registered control with this name and index (kNoIndex for a single
    // control), or nullptr. Like the members, both create the controls still
    // waiting first when they need them.
    Control* FindControl(const QString& name, int index = kNoIndex) const;
    // Every control in creation order.
    const std::vector<Control*>& AllControls() const
    {
        ControlsReady::Ensure();
        return created_;
    }

    // --- Event handlers -----------------------------------------------------------
    virtual void TopCanvas_Paint(Graphics& g);
    virtual void Pages_Open();
    virtual void Pages_Change();
    virtual void cl1Canvas_Paint(Graphics& g);
    virtual void cl1cbVerbTypes_Action(int index);
    virtual void op0Canvas_Paint(Graphics& g);
    virtual void op0cbTenseGroups_Action(int index);
    virtual void op0cbNotVos_Action();
    virtual void op0rbScreen_Action(int index);
    virtual void op0cbOverview_Action();
    virtual void cn0Canvas_Paint(Graphics& g);
    virtual bool cn0Canvas_MouseDown(int x, int y);
    virtual void cn0cbVerbTypes_Action(int index);
    virtual void cn0cbShow_Action(int index);
    virtual void vt0Canvas_Paint(Graphics& g);
    virtual void vt0cbTense_Action(int index);
    virtual void vt0cbPronoun_Action(int index);
    virtual void vt0cbVerbTypes_Action(int index);
    virtual void vt0rbTest_Action(int index);
    virtual void SpinCanvas_Paint(int index, Graphics& g);
    virtual void Spinner_Down(int index);
    virtual void Spinner_Up(int index);
    virtual void vt0cbLV_Action(int index);
    virtual void vt1Canvas_Paint(Graphics& g);
    virtual bool vt1Canvas_MouseDown(int x, int y);
    virtual void vt2Canvas_Paint(Graphics& g);
    virtual bool vt2Canvas_MouseDown(int x, int y);
    virtual void vtEdit_TextChange(int index);
    virtual bool vtEdit_KeyDown(int index, const QString& key);
    virtual bool vtEdit_MouseDown(int index, int x, int y);
    virtual void cw1Canvas_Paint(Graphics& g);
    virtual bool cw1Canvas_MouseDown(int x, int y);
    virtual bool cw1Canvas_KeyDown(const QString& key);
    virtual void cw1Canvas_MouseUp(int x, int y);
    virtual void cw1Canvas_MouseDrag(int x, int y);
    virtual void cw1bn1_Action(int index);
    virtual void wg1Canvas_Paint(Graphics& g);
    virtual bool wg1Canvas_MouseDown(int x, int y);
    virtual void wg1bnShowEng_Action(int index);
    virtual void wg1bnDetails_Action(int index);
    virtual void wg1bnClue_Action(int index);
    virtual void wg1bnFill_Action(int index);
    virtual void wg1bnCheck_Action(int index);
    virtual void wg2Canvas_Paint(Graphics& g);
    virtual bool wg2Canvas_MouseDown(int x, int y);
    virtual void vt0rbXWord_Action(int index);
    virtual void vt1CanvasAns_Paint(Graphics& g);
    virtual void cn0lbVerbs_Change();
    virtual bool cn0lbVerbs_KeyDown(const QString& key);
    virtual void ovCanvas_Paint(Graphics& g);
    virtual void ovcb_Action(int index);
    virtual void ovrb_Action(int index);
    virtual void cn0bnClear_Action();
    virtual void vt0bnStart_Action();
    virtual void ovbnContinue_Action();
    virtual void vt1bn_Action(int index);
    virtual void vt1bnAdd_Action(int index);
    virtual void vt2bn_Action(int index);
    virtual void cw1bn_Action(int index);
    virtual void wg1bn_Action(int index);
    virtual void wg2bn_Action(int index);
    virtual void cn1Canvas_Paint(Graphics& g);
    virtual void cn1cbVerbTypes_Action(int index);
    virtual void cn1bnPrint_Action();
    virtual void cn1bnReturn_Action();
    virtual void cn1lbVerbs_GotFocus(int index);
    virtual void cn0bnPrint_Action();
    virtual void cn1rbTense_Action(int index);
    virtual void cn1bnMove_Action(int index);
    virtual void cn0bnClose_Action();
    virtual void op1Canvas_Paint(Graphics& g);
    virtual void op1bnSearch_Action(int index);
    virtual void cl0Canvas_Paint(Graphics& g);
    virtual void cl0bnTop_Action(int index);
    virtual void cl0lbLists_Change();
    virtual void op1bnReturn_Action();
    virtual void op1CanvasHeader_Paint(Graphics& g);
    virtual void op1bnClear_Action();
    virtual void op0bnSearch_Action();
    virtual void vt0rbList_Action(int index);
    virtual void cl1lbVerbs_GotFocus(int index);
    virtual void cl1bnMove_Action(int index);
    virtual void cl1bnSave_Action();
    virtual void cl1bnCancel_Action();
    // As the program must end with no question answered: the list being
    // edited and not saved joins the lists (see CustomListStore::KeepUnsaved)
    // for the settings to keep. "" where there was none, or it was kept;
    // else what the learner loses, for the error output. The list chosen
    // as the editor opened is chosen again (see GiveChoiceBackFromEditor).
    QString KeepListBeingEdited();
    // The list being edited and not saved, as KeepListBeingEdited would
    // keep it (its name and verbs), for the settings file alone: false
    // where there is none. The editor stays as it is.
    bool ListBeingEdited(Preferences::ListForTheFile& list);
    // What the learner loses where the list being edited finds no slot.
    QString ListBeingEditedLost();
    // Where the list editor is open on a new list or a copy (edited with no
    // list chosen), the list chosen as it opened is chosen again (see
    // CustomListStore::GiveChoiceBack). The editor stays as it stands.
    void GiveChoiceBackFromEditor();
    virtual void vt0pmCustomLists_Change();
    virtual void cn0pmCustomLists_Change();
    virtual void cn0rbList_Action(int index);
    virtual void TopBtn_Paint(int index, Graphics& g);
    virtual bool TopBtn_MouseDown(int index, int x, int y);

    // --- The window's own events and operations ------------------------------------
    void AddMenuHandlers(QWidget* w);
    virtual void Event_Resized();
    virtual void Event_Open();
    virtual void Event_Activate();
    virtual void Event_Close();
    // True keeps the window open.
    virtual bool Event_CancelClose(bool appQuitting);
    virtual void DrawAll(Graphics& g, int leftAlign, int offset, const QString& cells, Color colour, int cols,
                         int rows, int top, int left, int height, int width);
    virtual void FillVerbSelectBox();
    virtual void UpdateCNScreen();
    virtual void UpdateMainScreen();
    virtual void UpdateOPScreen();
    virtual void UpdateTest1Screen();
    virtual void UpdateTest2Screen();
    virtual void UpdatePages();
    // Makes `screen` the current screen and turns the page panel to its page,
    // whose change handling lays the page out.
    void ShowScreen(int screen);
    virtual void UpdateCWScreen();
    // `printed`: the letters and numbers of a printed grid, in place of the
    // sizes fitted to the screen's cells.
    virtual void DrawGrid(Graphics& g, int top, int left, int cellSize, bool printing,
                          const GridLettering::Lettering* printed = nullptr);
    virtual void UpdateWG1Screen(bool newGame);
    virtual void UpdateWG2Screen();
    virtual void DrawWordSearch(Graphics& g, int top, int left, int cellSize);
    virtual void UpdateOVScreen();
    virtual void PrintCW(bool answers);
    virtual void PrintVT();
    virtual void CheckCW();
    virtual void CreateCWBack();
    virtual void CheckClue();
    virtual void CheckResize();
    virtual void DrawBox(Graphics& g, int x, int y, int w, int h, Color border, Color fill, const QString& title,
                         int titleHeight);
    virtual void UpdateCLScreen();
    virtual void FillPrintList();
    virtual void PrintCJ1();
    virtual void GetPrintData(int verb, int printKind);
    virtual void PrintCJ2();
    virtual void PrintCJ3();
    virtual void DrawConj(Graphics& g, const QString& title, const QString& text, int n, int top, int left,
                          int height, int width);
    virtual void ResetConj();
    virtual void SetTheFocus();
    virtual void UpdateOP1Screen();
    virtual void RefillSearchList(bool spanish);
    virtual void UpdateCNPrintScreen();
    virtual void UpdateCL1Screen();
    virtual void FillCustomList();
    virtual void SortCustomLists();
    // Lays out the top bar and the place of Pages below it.
    void ResizeTop();
    // What the pages do with their own text boxes, for the window's text-box
    // handlers: the conjugation page's go-to box changed; Return (or the
    // keypad's Enter) in the translation grid's answer box r, 0..19: the verb
    // hint or the row's scoring, the focus to the next box unless the hint
    // applied; Ctrl+i there: the row's Spanish cell shows its infinitive.
    void GoToBoxTyped();
    void ReturnInGridRow(int r);
    void RevealGridRow(int r);
    // How far the work on `screen` has come (WorkStage): begun once the
    // learner typed, chose or moved something in it; finished once every
    // answer is given and marked, every letter cell filled, every word
    // found, the board full. Only work begun and not finished is asked about
    // before it goes.
    WorkStage VerbTestStage(int screen) const;
    WorkStage PuzzleStage(int screen) const;
    WorkStage WordGameStage(int screen) const;

    // --- Properties: state the pages share -------------------------------------------
    std::array<Color, 61> GridColors{};
    int cn0Idx = 0;
    int HeadHeight = 20;
    int ThisScreen = Screen::VerbTestSetup; // one of the screens named in Screen
    std::array<int, 31> iPage{};
    bool VerbTests = false;
    bool LinkVerbs = false;
    bool Crosswords = false;
    bool WordGames = false;
    bool FirstTime = true;
    std::array<int, 11> ColWidths{};
    int CalcFont = 0;
    std::array<QString, 2> MaxText;
    std::array<int, 2>& MaxLen = Boards().MaxLen;
    // Each page's click edges, kept by its placement for its own clicks.
    ClickEdges vt1Edges, vt2Edges, cn0Edges, cw1Edges, wg1Edges, wg2Edges;
    int nRows = 0;
    std::array<std::array<QString, 41>, 6>& Show1 = Boards().Show1;
    std::array<std::array<QString, 31>, 6>& Show2 = Boards().Show2;
    int& FromRow = Boards().FromRow;
    int& FromCol = Boards().FromCol;
    int& SelectedClueCol = XWords::Selection().SelectedClueCol;
    int& SelectedClueRow = XWords::Selection().SelectedClueRow;
    int& SelectedCol = XWords::Selection().SelectedCol;
    int& SelectedRow = XWords::Selection().SelectedRow;
    bool& SelectedAcross = XWords::Selection().SelectedAcross;
    bool WordSearch = false;
    std::array<bool, 6>& CheckIt = Boards().CheckIt;
    int OverviewNo = 0;
    bool HintsShowing = false;
    int ThisWordGame = 0;
    std::array<std::array<QString, 7>, 5>& Show3 = Boards().Show3;
    std::array<QString, 34>& Show4 = Boards().Show4;
    int FontMax = 0;
    std::array<int, 8> Longest{};
    QString Vt1ThisTyped;
    std::array<int, 5> CWHeight{};
    std::array<int, 5> CWTop{};
    int CWClueFont = 0;
    std::array<int, 6> CWWidth{};
    std::array<int, 6> CWLeft{};
    QImage CWBack;
    std::shared_ptr<Graphics> CWBackG;
    int MidX = 0;
    int MidY = 0;
    int FinalCol = 0;
    int FinalRow = 0;
    // The learner's own window: what opening and closing help, a screen
    // change and a restore ask the window to be is derived from it.
    LearnersWindow learners;
    // The window size preset last chosen on the options or overview page, -1 none.
    int ChosenPreset = -1;
    int ThisBtn = 0;
    int nVerbsToPrint = 0;
    std::array<QString, 6> PrintData;
    int ListIdx = 0;
    bool CNFirstTime = false;
    int ConjMode = 0;
    std::array<QString, 4> ConjMsg;
    int nConj = 0;
    QString TenseMsg;
    std::array<QString, 6> ReflexPronouns;
    int ThisTenseIdx = 0;
    int SelectedVTRow = 0;
    Color ColorBox = 0;
    bool CLFirstTime = false;
    // The verb search last run was the Spanish one: Return in the search box runs it.
    bool SearchedSpanish = true;

    // --- Controls, in the order their first element is created -------------------------
    ControlRef<Canvas> TopCanvas;
    ControlRef<PagePanel> Pages;
    ControlRef<Canvas> cl1Canvas;
    ControlArray<CheckBox, 12> cl1cbVerbTypes;
    ControlRef<Canvas> op0Canvas;
    ControlArray<CheckBox, 4> op0cbTenseGroups;
    ControlRef<CheckBox> op0cbNotVos;
    ControlArray<RadioButton, 3> op0rbScreen;
    ControlRef<CheckBox> op0cbOverview;
    ControlRef<Canvas> cn0Canvas;
    ControlArray<CheckBox, 8> cn0cbVerbTypes;
    ControlArray<CheckBox, 2> cn0cbShow;
    ControlRef<Canvas> vt0Canvas;
    ControlArray<CheckBox, 17> vt0cbTense;
    ControlArray<CheckBox, 6> vt0cbPronoun;
    ControlArray<CheckBox, 12> vt0cbVerbTypes;
    ControlRef<Canvas> vt0gbTest;
    ControlArray<RadioButton, 4> vt0rbTest;
    ControlArray<Canvas, 5> SpinCanvas;
    ControlArray<UpDownArrows, 5> Spinner;
    ControlArray<CheckBox, 10> vt0cbLV;
    ControlRef<Canvas> vt1Canvas;
    ControlRef<Canvas> vt2Canvas;
    ControlArray<EditField, TextBox::Count> vtEdit;
    ControlRef<Canvas> cw1Canvas;
    ControlArray<BevelButton, 9> cw1bn1;
    ControlRef<Canvas> wg1Canvas;
    ControlArray<BevelButton, 6> wg1bnShowEng;
    ControlArray<BevelButton, 6> wg1bnDetails;
    ControlArray<BevelButton, 6> wg1bnClue;
    ControlArray<BevelButton, 6> wg1bnFill;
    ControlArray<BevelButton, 6> wg1bnCheck;
    ControlRef<Canvas> wg2Canvas;
    ControlArray<RadioButton, 4> vt0rbXWord;
    ControlRef<Canvas> vt1CanvasAns;
    ControlRef<Listbox> cn0lbVerbs;
    ControlRef<StaticText> cn0lbPerfect;
    ControlRef<Canvas> ovCanvas;
    ControlArray<CheckBox, 6> ovcb;
    ControlArray<RadioButton, 3> ovrb;
    ControlRef<BevelButton> cn0bnClear;
    ControlRef<Canvas> opFontCanvas;
    ControlRef<PushButton> vt0bnStart;
    ControlRef<PushButton> ovbnContinue;
    ControlArray<PushButton, 8> vt1bn;
    ControlArray<PushButton, 2> vt1bnAdd;
    ControlArray<PushButton, 6> vt2bn;
    ControlArray<PushButton, 6> cw1bn;
    ControlArray<PushButton, 4> wg1bn;
    ControlArray<PushButton, 4> wg2bn;
    ControlRef<Canvas> cn1Canvas;
    ControlArray<CheckBox, 12> cn1cbVerbTypes;
    ControlRef<PushButton> cn1bnPrint;
    ControlRef<PushButton> cn1bnReturn;
    ControlArray<Listbox, 2> cn1lbVerbs;
    ControlArray<Canvas, 2> cn1CanvasHeader;
    ControlArray<StaticText, 2> cn1Text;
    ControlRef<PushButton> cn0bnPrint;
    ControlArray<RadioButton, 9> cn1rbTense;
    ControlArray<BevelButton, 4> cn1bnMove;
    ControlRef<BevelButton> cn0bnClose;
    ControlRef<Canvas> op1Canvas;
    ControlArray<PushButton, 2> op1bnSearch;
    ControlRef<Canvas> cl0Canvas;
    ControlArray<PushButton, 4> cl0bnTop;
    ControlRef<Listbox> cl0lbLists;
    ControlRef<PushButton> op1bnReturn;
    ControlRef<Listbox> op1List;
    ControlRef<Canvas> op1CanvasHeader;
    ControlRef<BevelButton> op1bnClear;
    ControlRef<PushButton> op0bnSearch;
    ControlRef<StaticText> op1Text;
    ControlArray<RadioButton, 2> vt0rbList;
    ControlArray<Listbox, 2> cl1lbVerbs;
    ControlArray<Canvas, 2> cl1CanvasHeader;
    ControlArray<BevelButton, 4> cl1bnMove;
    ControlArray<StaticText, 2> cl1Text;
    ControlRef<PushButton> cl1bnSave;
    ControlRef<PushButton> cl1bnCancel;
    ControlRef<StaticText> cl1lblName;
    ControlRef<PopupMenu> vt0pmCustomLists;
    ControlRef<PopupMenu> cn0pmCustomLists;
    ControlArray<RadioButton, 2> cn0rbList;
    ControlArray<Canvas, 9> TopBtn;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Which controls a pass over the creation order creates: all of them,
    // those of the pages shown at start, or those of some of the others.
    enum class Pass {
        All,
        StartPages,
        Rest
    };
    // Creates the controls the pass names, in the creation order (with Rest,
    // those on the given pages).
    void createRows(Pass pass, const std::vector<int>& pages = {});
    // Creates the controls of pages left for after the first paint and
    // finishes the window as if they had been created with the rest.
    void createDeferred(const std::vector<int>& pages);
    // Creates controls of a page left for later, in the creation order, until
    // the time given has come (at least one); true once the page has them all.
    bool createSome(int page, std::chrono::steady_clock::time_point until);
    // Moves hidden pages being filled to where the table's positions expect
    // them, or back (see createDeferred).
    std::vector<std::pair<QWidget*, QPoint>> shiftForFilling(const std::vector<int>& pages);
    void finishCreation();
    Control* createOne(const ControlRow& row);
    QWidget* resolveParent(const QString& name, int tabPanelIndex) const;
    void finishKeyboardOrder();
    // Tells the learner's changes of the text boxes created so far apart
    // from the program's (TextBoxes).
    void WatchTextBoxes();

    std::vector<Control*> created_;
    QHash<std::pair<QString, int>, Control*> registry_;
    // The rows made so far, for the slices that make the late pages.
    std::unordered_set<const ControlRow*> madeRows_;
    std::map<QString, QButtonGroup*> radioGroups_;
    bool opened_ = false;
    Pass pass_ = Pass::All;
    // A move, a resize or a change of state of the window: what the window
    // system made (`bySystem`) is followed once the events that came with
    // it are in (followSoon_), the program's own at once, unless the
    // program is putting the window where it asks (LearnersWindow::Asking).
    void FollowAChange(bool bySystem);
    // Where the window stands on the window system, followed once the
    // events that came with a move, a resize or a change of state are in.
    void FollowTheWindowNow();
    OnceSoon followSoon_{this, [this] { FollowTheWindowNow(); }};
    // The window standing at `now`, as the record judges it
    // (LearnersWindow::Follow, LearnersWindow::Stands): the learner's move
    // or resize taken into the record and left where the learner put it; a
    // late answer to an earlier ask met by asking again; the learner's
    // maximise and restore followed, a restore asking for the record's
    // window once the window manager has finished it.
    void FollowTheWindow(const QRect& now);
    // The window standing at `now` kept on the work area, frame and all:
    // the learner's window (with help open, the window as it stands, which
    // help placed for the learner's) asked for as the area holds it.
    // CheckResize does this for the window where the X server has it.
    void KeepOnTheScreen(const QRect& now);
    // The window's least size lowered to the smallest the work area holds
    // with the frame the window has now, before help or the program asks
    // for a window on it: a shorter area's, or a frame grown taller (a
    // restored window given its borders back), would keep the window too
    // tall. Lowering it moves nothing; it is raised again once the window
    // stands as asked.
    void LowerTheLeastSize();
};

// The one main window, created on first use.
WndMain* wndMain();

// Destroys the main window (tests); the next wndMain() creates a new one.
void DestroyMainWindow();
// The window where there is one, else nullptr (none is made).
WndMain* ExistingMainWindow();

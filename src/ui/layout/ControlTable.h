#pragma once
// The control table: one row per control of the main window, with the
// window member that holds it (and so its name and kind), its index, its
// place in the creation order, its design rectangle, page and keyboard
// position, its caption or text, the settings in which it differs from its
// kind's common settings, and its event bindings to the window's handlers.
//
// The rows stand in one table per page group. The window creates its
// controls in seven batches that interleave the pages; each row says in
// which batch, and at which step of that batch, its control is made.

#include "ui/layout/Kinds.h"
#include "ui/layout/PropertyBlock.h"

#include <QString>

#include <variant>
#include <vector>

class WndMain;
class Graphics;
class Control;
class QWidget;

namespace bind {
using Plain = void (WndMain::*)();
using PlainIdx = void (WndMain::*)(int);
using PaintFn = void (WndMain::*)(Graphics&);
using PaintIdx = void (WndMain::*)(int, Graphics&);
using MouseFn = bool (WndMain::*)(int, int);
using MouseIdx = bool (WndMain::*)(int, int, int);
using KeyFn = bool (WndMain::*)(const QString&);
using KeyIdx = bool (WndMain::*)(int, const QString&);
using PointFn = void (WndMain::*)(int, int);
} // namespace bind

// One event of one control joined to one window handler. The handler's type
// is checked against the event when the row is written: binding a paint
// handler as an Action does not compile.
struct Binding {
    Event event;
    std::variant<bind::Plain, bind::PlainIdx, bind::PaintFn, bind::PaintIdx, bind::MouseFn, bind::MouseIdx,
                 bind::KeyFn, bind::KeyIdx, bind::PointFn>
        handler;
    // The handler takes the element's index (a handler of a control array).
    bool TakesIndex() const;
};

namespace bind {
inline Binding Action(Plain h) { return {Event::Action, h}; }
inline Binding Action(PlainIdx h) { return {Event::Action, h}; }
inline Binding TextChange(PlainIdx h) { return {Event::TextChange, h}; }
inline Binding Change(Plain h) { return {Event::Change, h}; }
inline Binding Down(PlainIdx h) { return {Event::Down, h}; }
inline Binding Up(PlainIdx h) { return {Event::Up, h}; }
inline Binding GotFocus(PlainIdx h) { return {Event::GotFocus, h}; }
inline Binding Open(Plain h) { return {Event::Open, h}; }
inline Binding Paint(PaintFn h) { return {Event::Paint, h}; }
inline Binding Paint(PaintIdx h) { return {Event::Paint, h}; }
inline Binding MouseDown(MouseFn h) { return {Event::MouseDown, h}; }
inline Binding MouseDown(MouseIdx h) { return {Event::MouseDown, h}; }
inline Binding KeyDown(KeyFn h) { return {Event::KeyDown, h}; }
inline Binding KeyDown(KeyIdx h) { return {Event::KeyDown, h}; }
inline Binding MouseUp(PointFn h) { return {Event::MouseUp, h}; }
inline Binding MouseDrag(PointFn h) { return {Event::MouseDrag, h}; }
} // namespace bind

// A picture set on a move button in code, before its block is applied.
enum class RowPicture {
    None,
    ArrowRight,
    ArrowLeft
};

// A setting in which a control differs from its kind's common settings.
struct Setting {
    const char* name;
    PropValue value;
};

// The window member a row's control goes into, and what follows from it: the
// control's name (the member's own), its kind (the member's element type)
// and, for a control array, how many elements it has. A row writes it as
// Member<&WndMain::vt0cbTense> (ui/layout/MemberOf.h), so a row cannot name a
// control the window lacks, nor give it a name or kind its member does not
// have.
struct ControlMember {
    const char* name;
    Kind kind;
    int elements; // of a control array; 0 for a single control
    // Makes the control (element `index` of an array) inside `parent` and
    // puts it in the window's member.
    Control* (*create)(WndMain& w, int index, QWidget* parent);
    // What the member holds now (element `index`), creating nothing.
    Control* (*held)(const WndMain& w, int index);
};

// Where a control falls in the window's creation order: in which of the
// seven batches, and at which step of that batch. Within one step the rows
// are made in their table's order. The steps interleave the pages as the
// window was designed; a new control takes the step of the control it is to
// follow.
struct Creation {
    int batch;
    int step;
};

struct ControlRow {
    ControlMember member;
    int index; // kNoIndex for a single control
    Creation creation;
    int left, top, width, height;
    int tabPanelIndex; // the page counted from 1 (Panel::TabPanelIndex), 0 on the window itself
    int tabIndex;
    const char* caption; // Caption or Text (UTF-8); nullptr for kinds without one
    std::vector<Setting> differs;
    std::vector<Binding> bindings;
    RowPicture picture = RowPicture::None;
};

// The page tables, by the pages (PagePanels.h) they fill.
const std::vector<ControlRow>& WindowRows();      // TopCanvas, Pages, TopBtn
const std::vector<ControlRow>& SetupPageRows();   // Setup
const std::vector<ControlRow>& VerbTestRows();    // OneAtATime, Grid; vtEdit 0..20
const std::vector<ControlRow>& ConjugationRows(); // Conjugation, PrintSelection; vtEdit 22
const std::vector<ControlRow>& PuzzleRows();      // Puzzle, SixWords, MatchWords
const std::vector<ControlRow>& CustomListRows();  // CustomLists, ListEditor; vtEdit 23
const std::vector<ControlRow>& OptionsRows();     // Options, VerbSearch, Overview; vtEdit 21

// The three events every text box of vtEdit binds, on every page.
std::vector<Binding> TextBoxBindings();

// Every row of every page table, table by table.
std::vector<const ControlRow*> AllRows();
// Every row in the order the window creates the controls: batch by batch,
// step by step, and within a step in its table's order.
const std::vector<const ControlRow*>& CreationOrder();
// The row of this control, or nullptr.
const ControlRow* FindRow(const QString& name, int index);

// The full block of a row: the head records, then the kind's common records
// with the row's caption and differences in place. A difference that names
// no record of the kind sets *error.
PropertyList RowRecords(const ControlRow& row, QString* error = nullptr);
QByteArray RowBlock(const ControlRow& row, QString* error = nullptr);

/*
 * Wraps Qt widgets as the window's controls: a kind derives from a Qt widget class and from
 * Control, and hands Control a pointer to itself. Settings arrive as property records through
 * Control::ApplyRecord, which handles the shared names and passes the rest to the kind's ApplyOwn;
 * false from either means the record was not taken. Qt signals and event overrides run the
 * callbacks in Hooks, which are tested before use because they may be unset. Positions are given
 * in window coordinates and converted to the parent's when a widget is placed.
 */
#include "ui/layout/Controls.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QScrollBar>

namespace {

// Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 gives 255, 128, 0. Higher
// bits are masked off.
QColor ToColor(Color c)
{
    return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}

// The inverse of ToColor; the alpha of the QColor is dropped.
Color FromColor(const QColor& c)
{
    return (Color(c.red()) << 16) | (Color(c.green()) << 8) | Color(c.blue());
}

// Codes other than 2 and 3, such as the 0 that StaticText starts with, mean left. The text is
// centred vertically in all cases.
Qt::Alignment AlignmentFor(int code)
{
    switch (code) {
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Names every kind accepts and that change nothing on this toolkit.
bool Ignored(const QByteArray& n)
{
    // ApplyRecord tests this list before it calls ApplyOwn, so a name added here no longer reaches
    // any kind.
    return n == "AutoDeactivate" || n == "TextFont" || n == "DataSource" || n == "DataField"
        || n == "LockLeft" || n == "LockTop" || n == "LockRight" || n == "LockBottom"
        || n == "UseFocusRing";
}

// Read by IsContextualClick; true only while a PressScope for a contextual press is alive.
bool contextualPress = false;

// Marks the press a MouseDown handler is running for.
class PressScope {
public:
    // A right press counts as contextual, and so does a left press with Meta, which is the Control
    // key on macOS.
    explicit PressScope(const QMouseEvent* e)
    {
        contextualPress = e->button() == Qt::RightButton
            || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
    }
    ~PressScope() { contextualPress = false; }
};

} // namespace

bool IsContextualClick() { return contextualPress; }

// Turns a key event into the string the keyDown callbacks receive. Navigation and editing keys
// become single control characters, since text() is empty for many of them; other keys give their
// typed text. Return (13) and the keypad's Enter (3) stay distinct. A bare modifier key gives an
// empty string, so callers test for that before they run the callback.
QString KeyString(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    default: break;
    }
    // text() for Control with a letter is usually a control character, and for Control+C that is
    // 3, the same as Enter above. Returning the plain letter avoids the clash. The letter is lower
    // case even with Shift held: Key_C gives 'a' + 2, which is "c".
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return QString(QChar('a' + (e->key() - Qt::Key_A)));
    return e->text();
}

// --- Control -----------------------------------------------------------------

Control::Control(QWidget* self, Kind kind, int index)
    : Index(index), self_(self), kind_(kind)
{
}

// The position within the window, not within the parent: a control at x 5 in a page that starts at
// window x 10 reports 15. A widget without a parent reports its own x.
int Control::Left() const
{
    const QWidget* p = self_->parentWidget();
    return p ? p->mapTo(self_->window(), self_->pos()).x() : self_->x();
}

int Control::Top() const
{
    const QWidget* p = self_->parentWidget();
    return p ? p->mapTo(self_->window(), self_->pos()).y() : self_->y();
}

int Control::Width() const { return self_->width(); }
int Control::Height() const { return self_->height(); }

// The four single setters read the other three values back and go through SetBounds, so they share
// its clamping and its window coordinates.
void Control::SetLeft(int x) { SetBounds(x, Top(), Width(), Height()); }
void Control::SetTop(int y) { SetBounds(Left(), y, Width(), Height()); }
void Control::SetWidth(int w) { SetBounds(Left(), Top(), w, Height()); }
void Control::SetHeight(int h) { SetBounds(Left(), Top(), Width(), h); }

void Control::SetBounds(int x, int y, int w, int h)
{
    // Negative sizes become 0, so a computed width of -5 gives an empty control.
    place(QRect(x, y, qMax(0, w), qMax(0, h)));
}

// Takes a rectangle in window coordinates and moves it into the parent's system, the reverse of
// Left and Top. The result depends on the current parent, so after a change of parent the control
// has to be placed again.
void Control::place(const QRect& r)
{
    QPoint local = r.topLeft();
    if (QWidget* p = self_->parentWidget())
        local = p->mapFrom(self_->window(), r.topLeft());
    const QRect g(local, r.size());
    // Setting an unchanged geometry is skipped, so repeated placing during painting starts no new
    // layout or paint work.
    if (self_->geometry() != g)
        self_->setGeometry(g);
}

// Tests the widget's own hidden flag, not whether it can be seen: a control on a page that is not
// showing can still count as visible.
bool Control::Visible() const { return !self_->isHidden(); }

void Control::SetVisible(bool on)
{
    if (on == Visible())
        return;
    self_->setVisible(on);
}

// Reads the flag that setEnabled(false) sets on this widget itself. A control that is grey only
// because its parent is disabled still counts as enabled, which keeps the comparison in SetEnabled
// right.
bool Control::Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }

void Control::SetEnabled(bool on)
{
    if (on != Enabled())
        self_->setEnabled(on);
}

void Control::SetTextSize(int pixels)
{
    if (pixels == textSize_)
        return;
    textSize_ = pixels;
    applyFont();
}

void Control::SetBold(bool on)
{
    if (on == bold_)
        return;
    bold_ = on;
    applyFont();
}

void Control::SetItalic(bool on)
{
    if (on == italic_)
        return;
    italic_ = on;
    applyFont();
}

void Control::SetUnderline(bool on)
{
    if (on == underline_)
        return;
    underline_ = on;
    applyFont();
}

// Builds the font afresh from the stored attributes instead of editing the current one. An
// attribute left unset here is taken from the parent's font, so switching bold off returns to the
// inherited weight, and a text size of 0 or less means the inherited size.
void Control::applyFont()
{
    // Only the attributes set here override the inherited font.
    QFont f;
    if (textSize_ > 0)
        f.setPixelSize(textSize_);
    if (bold_)
        f.setBold(true);
    if (italic_)
        f.setItalic(true);
    if (underline_)
        f.setUnderline(true);
    self_->setFont(f);
}

QString Control::HelpTag() const { return self_->toolTip(); }
void Control::SetHelpTag(const QString& s) { self_->setToolTip(s); }

void Control::Refresh() { self_->update(); }

// Applies one record and returns whether it was taken. Records work one at a time on the state
// left by earlier ones, so their order matters: TabPanelIndex has to come before InitialParent,
// which uses it to find the page. The caller supplies resolveParent to turn a parent's name and
// page into a widget.
bool Control::ApplyRecord(const PropRecord& r,
                          const std::function<QWidget*(const QString&, int)>& resolveParent)
{
    const QByteArray& n = r.name;
    const PropValue& v = r.value;
    if (n == "Name") {
        Name = v.Str();
    } else if (n == "Index") {
        // The index is fixed at construction; the record only confirms it, and a different number
        // is refused.
        if (v.Int() != Index)
            return false;
    } else if (n == "Left") {
        // design_ gathers the rectangle over four separate records, and the control is placed
        // after each. Its numbers are window coordinates whatever the parent is.
        design_.moveLeft(v.Int());
        place(design_);
    } else if (n == "Top") {
        design_.moveTop(v.Int());
        place(design_);
    } else if (n == "Width") {
        design_.setWidth(v.Int());
        place(design_);
    } else if (n == "Height") {
        design_.setHeight(v.Int());
        place(design_);
    } else if (n == "TabPanelIndex") {
        TabPanelIndex = v.Int();
    } else if (n == "TabIndex") {
        TabIndex = v.Int();
    } else if (n == "Visible") {
        self_->setVisible(v.Bool());
    } else if (n == "Enabled") {
        SetEnabled(v.Bool());
    } else if (n == "HelpTag") {
        SetHelpTag(v.Str());
    } else if (n == "TextSize") {
        SetTextSize(v.Int());
    } else if (n == "Bold") {
        SetBold(v.Bool());
    } else if (n == "Italic") {
        SetItalic(v.Bool());
    } else if (n == "Underline") {
        SetUnderline(v.Bool());
    } else if (n == "InitialParent") {
        QWidget* parent = resolveParent(v.Str(), TabPanelIndex);
        // An unknown parent leaves the control where it was.
        if (!parent)
            return false;
        if (parent != self_->parentWidget()) {
            // Keep the window position and the control's own visibility
            // across the move (reparenting hides a widget).
            const QRect windowRect(Left(), Top(), Width(), Height());
            const bool visible = Visible();
            self_->setParent(parent);
            // Placed after setParent because place converts to the new parent's coordinates. With
            // the window rectangle at x 15 and the new parent at window x 10, the local x becomes
            // 5.
            place(windowRect);
            self_->setVisible(visible);
        }
    } else if (Ignored(n)) {
        // no counterpart here
    } else {
        return ApplyOwn(n, v);
    }
    return true;
}

// The fallback for kinds without settings of their own: the name is unknown, so the record is
// refused.
bool Control::ApplyOwn(const QByteArray&, const PropValue&) { return false; }

// --- CheckBox ----------------------------------------------------------------

CheckBox::CheckBox(int index, QWidget* parent) : QCheckBox(parent), Control(this, Kind::CheckBox, index)
{
    // clicked comes from a user's click or a call to click(), not from setChecked, so a change of
    // state made that way does not run the action.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Hooks.action)
            Hooks.action();
    });
}

bool CheckBox::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Caption")
        SetCaption(v.Str());
    else if (n == "Value")
        SetValue(v.Bool());
    else
        return false;
    return true;
}

// --- RadioButton -------------------------------------------------------------

RadioButton::RadioButton(int index, QWidget* parent)
    : QRadioButton(parent), Control(this, Kind::RadioButton, index)
{
    // Qt sends clicked even when the chosen button is clicked again. The action runs only when the
    // click turned the button on: from off, wasChecked_ is false and isChecked() true, so it runs;
    // a second click finds both true and does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!wasChecked_ && isChecked() && Hooks.action)
            Hooks.action();
        wasChecked_ = isChecked();
    });
}

// Qt calls this during a click, before clicked is sent, which makes it the last point where the
// old state can be read. It also refreshes wasChecked_ after changes made through SetValue.
void RadioButton::nextCheckState()
{
    wasChecked_ = isChecked();
    QRadioButton::nextCheckState();
}

void RadioButton::SetValue(bool on)
{
    if (on == isChecked())
        return;
    if (on) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its chosen button.
    if (QButtonGroup* g = group(); g && g->exclusive()) {
        g->setExclusive(false);
        setChecked(false);
        g->setExclusive(true);
    } else {
        // Without a group, auto-exclusive siblings under the same parent hold on to the chosen
        // button in the same way, so that rule is lifted for the change and then put back as it
        // was.
        const bool autoEx = autoExclusive();
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(autoEx);
    }
}

bool RadioButton::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Caption")
        SetCaption(v.Str());
    else if (n == "Value")
        SetValue(v.Bool());
    else
        return false;
    return true;
}

// --- PushButton --------------------------------------------------------------

PushButton::PushButton(int index, QWidget* parent)
    : QPushButton(parent), Control(this, Kind::PushButton, index)
{
    // In a dialog, a push button is auto-default unless told otherwise and would answer Return
    // whenever it has the focus. Only the Default record should decide that.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Hooks.action)
            Hooks.action();
    });
}

bool PushButton::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Caption")
        SetCaption(v.Str());
    else if (n == "Default")
        SetDefault(v.Bool());
    else if (n == "Cancel")
        SetCancel(v.Bool());
    else
        return false;
    return true;
}

// --- BevelButton -------------------------------------------------------------

BevelButton::BevelButton(int index, QWidget* parent)
    : QToolButton(parent), Control(this, Kind::BevelButton, index)
{
    // Clicking a bevel button leaves the focus where it was, for instance in a text box, unless an
    // AcceptFocus record says otherwise.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Hooks.action)
            Hooks.action();
    });
}

// Stores the picture and shows it. icon_ is kept because the CaptionPlacement record later asks
// whether there is a picture.
void BevelButton::SetIcon(const QPixmap& p)
{
    icon_ = p;
    setIcon(QIcon(p));
    // The size is in logical pixels: a 32 by 32 pixmap with a device pixel ratio of 2 gives a 16
    // by 16 icon.
    if (!p.isNull())
        setIconSize(p.deviceIndependentSize().toSize());
    // A text-only button would not draw its icon. A style that already shows the icon, such as the
    // caption below it, is left alone.
    if (toolButtonStyle() == Qt::ToolButtonTextOnly && !p.isNull())
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

bool BevelButton::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Caption") {
        SetCaption(v.Str());
    } else if (n == "CaptionPlacement") {
        // 4 puts the caption below the picture; otherwise beside it.
        if (v.Int() == 4)
            setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        else
            setToolButtonStyle(icon_.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    } else if (n == "ButtonType") {
        // 0 a plain button; the others keep their pressed state.
        setCheckable(v.Int() != 0);
    } else if (n == "Value") {
        // Depends on ButtonType having been applied first, since that makes the button checkable.
        // A plain button has no state to hold, so it accepts false and refuses true.
        if (isCheckable())
            SetValue(v.Bool());
        else if (v.Bool())
            return false;
    } else if (n == "AcceptFocus") {
        setFocusPolicy(v.Bool() ? Qt::StrongFocus : Qt::NoFocus);
    } else if (n == "CaptionAlign" || n == "CaptionDelta" || n == "IconAlign" || n == "IconDX"
               || n == "IconDY" || n == "Bevel" || n == "HasMenu" || n == "MenuValue") {
        // appearance codes without a counterpart here
    } else {
        return false;
    }
    return true;
}

// --- Canvas ------------------------------------------------------------------

Canvas::Canvas(int index, QWidget* parent) : QWidget(parent), Control(this, Kind::Canvas, index)
{
    // A canvas takes no focus, and so no keys, until an AcceptFocus record allows it.
    setFocusPolicy(Qt::NoFocus);
}

bool Canvas::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "AcceptFocus") {
        acceptFocus_ = v.Bool();
        setFocusPolicy(acceptFocus_ ? Qt::StrongFocus : Qt::NoFocus);
    } else if (n == "AcceptTabs") {
        acceptTabs_ = v.Bool();
    } else if (n == "EraseBackground") {
        // the parent always shows through before the paint handler draws
    } else {
        return false;
    }
    return true;
}

bool Canvas::event(QEvent* e)
{
    // QWidget::event uses Tab to move the focus before keyPressEvent would see it, so the key has
    // to be caught here.
    if (acceptTabs_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The key is the canvas's, whatever its handler answers: Tab
            // never moves the focus away from a canvas that takes tabs.
            keyPressEvent(k);
            // keyPressEvent hands an untaken key to QWidget, which marks it ignored; accepting it
            // again keeps it from travelling on to the parent.
            k->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (Hooks.paint)
        Hooks.paint();
}

// The answer of the mouseDown callback decides whether the rest of the gesture is followed: drag
// and release are reported only after it returned true. Without a callback nothing is tracked. The
// scope lets the callback ask IsContextualClick.
void Canvas::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    PressScope scope(e);
    tracking_ = Hooks.mouseDown ? Hooks.mouseDown(p.x(), p.y()) : false;
    e->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent* e)
{
    if (tracking_ && Hooks.mouseDrag) {
        const QPoint p = e->position().toPoint();
        Hooks.mouseDrag(p.x(), p.y());
    }
    e->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (tracking_) {
        // Cleared before the callback runs, so code inside mouseUp already finds the gesture over.
        tracking_ = false;
        if (Hooks.mouseUp) {
            const QPoint p = e->position().toPoint();
            Hooks.mouseUp(p.x(), p.y());
        }
    }
    e->accept();
}

void Canvas::keyPressEvent(QKeyEvent* e)
{
    const QString key = KeyString(e);
    if (!key.isEmpty() && Hooks.keyDown && Hooks.keyDown(key)) {
        e->accept();
        return;
    }
    // A key the callback does not take goes on to the parent widget through QWidget's default
    // handling.
    QWidget::keyPressEvent(e);
}

// --- Listbox -----------------------------------------------------------------

Listbox::Listbox(int index, QWidget* parent) : QTableWidget(parent), Control(this, Kind::Listbox, index)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    // Tab leaves the list instead of stepping through its cells.
    setTabKeyNavigation(false);
    // Two columns until a ColumnCount record changes it.
    setColumnCount(2);
    // This signal also follows selection changes made from code, so SetListIndex and SetSelected
    // can run the change callback.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (Hooks.change)
            Hooks.change();
    });
}

void Listbox::SetColumnCount(int n) { setColumnCount(qMax(1, n)); }

void Listbox::AddRow(const QString& text) { AddRow(QStringList{text}); }

// Appends a row and fills every column. With two columns, a single cell "a" gives "a" and an empty
// cell, while a third cell would be dropped.
void Listbox::AddRow(const QStringList& cells)
{
    const int row = rowCount();
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c)
        SetCell(row, c, c < cells.size() ? cells[c] : QString());
}

void Listbox::RemoveRow(int row)
{
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

void Listbox::DeleteAllRows() { setRowCount(0); }

// A cell without an item reads as empty text.
QString Listbox::Cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

// Creates the item on first use and changes its text afterwards, which keeps a tag stored on it.
// The table owns the items it is given. The flags leave out editing, so the cell can be selected
// but not typed into.
void Listbox::SetCell(int row, int column, const QString& text)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem(text);
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(row, column, it);
    } else {
        it->setText(text);
    }
}

// A row's tag lives in the item of column 0, so it goes away when the row is removed. A row
// without that item gives an invalid QVariant.
QVariant Listbox::RowTag(int row) const
{
    const QTableWidgetItem* it = item(row, 0);
    return it ? it->data(Qt::UserRole) : QVariant();
}

void Listbox::SetRowTag(int row, const QVariant& tag)
{
    if (row < 0 || row >= rowCount())
        return;
    // The tag needs an item to sit on, so an empty one is made if column 0 has none.
    if (!item(row, 0))
        SetCell(row, 0, QString());
    item(row, 0)->setData(Qt::UserRole, tag);
}

// The topmost selected row, or -1 for none. The selection model promises no order, so the smallest
// is searched for: with rows 7 and 3 selected the result is 3.
int Listbox::ListIndex() const
{
    int best = -1;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        if (best < 0 || i.row() < best)
            best = i.row();
    return best;
}

// Makes one row the whole selection and scrolls to it; a row out of range, such as -1, clears the
// selection.
void Listbox::SetListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex idx = model()->index(row, 0);
    // Moves the current cell without touching the selection, so keyboard movement continues from
    // this row. The next call then does the selecting.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

bool Listbox::Selected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

// Adds or removes one row and leaves the other selected rows as they are, unlike SetListIndex. A
// row out of range or already in the wanted state is skipped.
void Listbox::SetSelected(int row, bool on)
{
    if (row < 0 || row >= rowCount() || Selected(row) == on)
        return;
    selectionModel()->select(model()->index(row, 0),
                             (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                 | QItemSelectionModel::Rows);
}

int Listbox::SelectedCount() const { return int(selectionModel()->selectedRows().size()); }

int Listbox::ScrollPosition() const { return verticalScrollBar()->value(); }

void Listbox::SetScrollPosition(int row) { verticalScrollBar()->setValue(row); }

// ColumnCount has to come before ColumnWidths and InitialValue, as both work within the columns
// that exist at that moment.
bool Listbox::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "ColumnCount") {
        SetColumnCount(v.Int());
    } else if (n == "ColumnWidths") {
        const QStringList parts = v.Str().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // "120, 60" sets the first two columns to 120 and 60; widths beyond the last column are
        // ignored.
        for (int c = 0; c < parts.size() && c < columnCount(); ++c)
            setColumnWidth(c, parts[c].trimmed().toInt());
    } else if (n == "HasHeading") {
        horizontalHeader()->setVisible(v.Bool());
    } else if (n == "InitialValue") {
        // Rows are separated by carriage returns and cells by tabs: "a\tb\rc" adds the row a, b
        // and the row c with an empty second cell. Empty rows are left out.
        for (const QString& row : v.Str().split(QLatin1Char('\r'), Qt::SkipEmptyParts))
            AddRow(row.split(QLatin1Char('\t')));
    } else if (n == "HeadingIndex") {
        headingIndex_ = v.Int();
    } else if (n == "ScrollbarHorizontal") {
        setHorizontalScrollBarPolicy(v.Bool() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    } else if (n == "ScrollBarVertical") {
        setVerticalScrollBarPolicy(v.Bool() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    } else if (n == "GridLinesHorizontal") {
        gridH_ = v.Int();
        applyGrid();
    } else if (n == "GridLinesVertical") {
        gridV_ = v.Int();
        applyGrid();
    } else if (n == "DefaultRowHeight") {
        // A height of 0 or less keeps the header's own default.
        if (v.Int() > 0)
            verticalHeader()->setDefaultSectionSize(v.Int());
    } else if (n == "RequiresSelection") {
        requiresSelection_ = v.Bool();
    } else if (n == "SelectionType") {
        selectionType_ = v.Int();
        setSelectionMode(selectionType_ == 0 ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    } else if (n == "AutoHideScrollbars") {
        // True replaces the policy a ScrollBarVertical record set earlier; false leaves it alone.
        // Whichever record comes last wins.
        if (v.Bool())
            setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else if (n == "_ScrollWidth" || n == "_ScrollOffset" || n == "Hierarchical" || n == "EnableDrag"
               || n == "EnableDragReorder" || n == "ColumnsResizable") {
        // not used by the program
    } else {
        return false;
    }
    return true;
}

void Listbox::applyGrid()
{
    // Lines between the rows; the column lines follow them.
    setShowGrid(gridH_ != 0);
}

void Listbox::focusInEvent(QFocusEvent* e)
{
    QTableWidget::focusInEvent(e);
    if (Hooks.gotFocus)
        Hooks.gotFocus();
}

// The callback sees the key first; when it takes it, the table neither moves the selection nor
// searches for typed text.
void Listbox::keyPressEvent(QKeyEvent* e)
{
    const QString key = KeyString(e);
    if (!key.isEmpty() && Hooks.keyDown && Hooks.keyDown(key)) {
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

// Qt asks this for the selection change that a mouse or key event should cause, so the rule below
// binds the user's input. Calls from code, such as SetListIndex(-1), go straight to the selection
// model and can still clear the list.
QItemSelectionModel::SelectionFlags Listbox::selectionCommand(const QModelIndex& index, const QEvent* e) const
{
    QItemSelectionModel::SelectionFlags f = QTableWidget::selectionCommand(index, e);
    if (!requiresSelection_)
        return f;
    // A list that requires a selection keeps one row selected once one is.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    // Control-clicking a selected row would normally deselect it. Here it becomes the single
    // selected row instead: with rows 2 and 4 selected, a Control-click on 4 leaves just 4.
    if (f & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return f;
}

// --- EditField ---------------------------------------------------------------

EditField::EditField(int index, QWidget* parent) : QLineEdit(parent), Control(this, Kind::EditField, index)
{
    setAlignment(AlignmentFor(alignment_));
    // textChanged is sent for text set from code as well as for typing, so the callback must cope
    // with both.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Hooks.textChange)
            Hooks.textChange();
    });
}

// 0 or less means no limit of its own; 32767 is QLineEdit's default maximum. Text already longer
// than a new limit is cut by Qt.
void EditField::SetLimitText(int n)
{
    limit_ = qMax(0, n);
    setMaxLength(limit_ > 0 ? limit_ : 32767);
}

Color EditField::BackColor() const { return FromColor(palette().color(QPalette::Base)); }

void EditField::SetBackColor(Color c)
{
    // Copies the whole palette and changes one role, so the text colour set by SetTextColor
    // survives.
    QPalette p = palette();
    p.setColor(QPalette::Base, ToColor(c));
    setPalette(p);
}

Color EditField::TextColor() const { return FromColor(palette().color(QPalette::Text)); }

void EditField::SetTextColor(Color c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, ToColor(c));
    setPalette(p);
}

bool EditField::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Border") {
        setFrame(v.Bool());
    } else if (n == "Password") {
        setEchoMode(v.Bool() ? QLineEdit::Password : QLineEdit::Normal);
    } else if (n == "TextColor") {
        SetTextColor(v.ColorValue().value);
    } else if (n == "BackColor") {
        SetBackColor(v.ColorValue().value);
    } else if (n == "Text") {
        SetText(v.Str());
    } else if (n == "ReadOnly") {
        SetReadOnly(v.Bool());
    } else if (n == "LimitText") {
        SetLimitText(v.Int());
    } else if (n == "Alignment") {
        alignment_ = v.Int();
        setAlignment(AlignmentFor(alignment_));
    } else if (n == "Mask") {
        setInputMask(v.Str());
    } else if (n == "Multiline" || n == "ScrollbarHorizontal" || n == "ScrollbarVertical" || n == "Styled"
               || n == "Format" || n == "AcceptTabs") {
        // a single-line, unstyled box; Tab always leaves it
    } else {
        return false;
    }
    return true;
}

// A Tab the callback takes stops here and the focus stays; otherwise QLineEdit handles it and the
// focus moves as usual.
bool EditField::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab moves the focus before a key handler would see it: offer it first.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Hooks.keyDown
            && Hooks.keyDown(KeyString(k)))
            return true;
    }
    return QLineEdit::event(e);
}

void EditField::keyPressEvent(QKeyEvent* e)
{
    const QString key = KeyString(e);
    if (!key.isEmpty() && Hooks.keyDown && Hooks.keyDown(key)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// When the callback takes the press, QLineEdit never sees it, so the cursor and the selection stay
// as they were.
void EditField::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    PressScope scope(e);
    if (Hooks.mouseDown && Hooks.mouseDown(p.x(), p.y())) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

// Text from an input method does not arrive through keyPressEvent, so without this override it
// would get past the keyDown callback. Events that commit nothing, such as a composition in
// progress, go through unchanged.
void EditField::inputMethodEvent(QInputMethodEvent* e)
{
    if (!Hooks.keyDown || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Committed text passes the same key handler as typed keys.
    QString accepted;
    // True from the callback means it has dealt with the character, so only the declined ones are
    // inserted: for "ab" with "a" taken, the box receives "b".
    for (const QChar ch : e->commitString())
        if (!Hooks.keyDown(QString(ch)))
            accepted += ch;
    // The event is passed on even if nothing is left to insert, so that the box still updates its
    // composition text and replaces the range the input method named.
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(accepted, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

// --- PopupMenu ---------------------------------------------------------------

PopupMenu::PopupMenu(int index, QWidget* parent) : QComboBox(parent), Control(this, Kind::PopupMenu, index)
{
    // Sent for changes made from code too, including the moment the first item added to an empty
    // menu becomes the current one.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (Hooks.change)
            Hooks.change();
    });
}

bool PopupMenu::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "InitialValue") {
        for (const QString& row : v.Str().split(QLatin1Char('\r'), Qt::SkipEmptyParts))
            addItem(row);
    } else if (n == "ListIndex") {
        // Needs the items from InitialValue to be in place. An index past the end is skipped but
        // the record still counts as taken; -1 leaves nothing chosen.
        if (v.Int() < count())
            setCurrentIndex(v.Int());
    } else {
        return false;
    }
    return true;
}

// --- StaticText --------------------------------------------------------------

StaticText::StaticText(int index, QWidget* parent) : QLabel(parent), Control(this, Kind::StaticText, index)
{
    // By default a label guesses whether its text is rich text; plain text makes characters such
    // as "<" appear as written.
    setTextFormat(Qt::PlainText);
    setAlignment(AlignmentFor(0));
}

void StaticText::SetTextColor(Color c)
{
    textColor_ = c;
    QPalette p = palette();
    // A label draws its text in the WindowText role, not in the Text role an edit field uses.
    p.setColor(QPalette::WindowText, ToColor(c));
    setPalette(p);
}

bool StaticText::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Text")
        SetText(v.Str());
    else if (n == "TextAlign")
        setAlignment(AlignmentFor(v.Int()));
    else if (n == "TextColor")
        SetTextColor(v.ColorValue().value);
    else if (n == "Multiline")
        setWordWrap(v.Bool());
    else
        return false;
    return true;
}

// --- UpDownArrows ------------------------------------------------------------

UpDownArrows::UpDownArrows(int index, QWidget* parent)
    : QWidget(parent), Control(this, Kind::UpDownArrows, index), up_(new QToolButton(this)),
      down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // The arrows never take the focus by a click, so it stays in the field they adjust.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 7));
    }
    connect(up_, &QToolButton::clicked, this, [this] {
        if (Hooks.up)
            Hooks.up();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        if (Hooks.down)
            Hooks.down();
    });
}

bool UpDownArrows::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n != "AcceptFocus")
        return false;
    setFocusPolicy(v.Bool() ? Qt::StrongFocus : Qt::NoFocus);
    return true;
}

// Splits the height between the two buttons and gives an odd pixel to the lower one: a height of
// 25 becomes 12 and 13.
void UpDownArrows::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// --- PagePanel ---------------------------------------------------------------

PagePanel::PagePanel(int index, QWidget* parent)
    : QStackedWidget(parent), Control(this, Kind::PagePanel, index)
{
    setFrameShape(QFrame::NoFrame);
}

// Runs the change callback on every call, even when the page is already showing or the number is
// out of range and the page stays. The Value record in ApplyOwn switches pages without running it.
void PagePanel::SetValue(int v)
{
    if (v >= 0 && v < count())
        setCurrentIndex(v);
    if (Hooks.change)
        Hooks.change();
}

void PagePanel::RaiseOpen()
{
    if (opened_)
        return;
    // Set before the callback runs, so a call to RaiseOpen from inside it does not open the panel
    // twice.
    opened_ = true;
    if (Hooks.open)
        Hooks.open();
}

bool PagePanel::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "PanelCount") {
        // Pages are only added, never removed, so a smaller count changes nothing. Their names
        // count from 0: a count of 3 on an empty panel makes page0, page1 and page2. The stack
        // takes ownership of each.
        while (count() < v.Int()) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(count()));
            addWidget(page);
        }
    } else if (n == "Value") {
        // PanelCount has to come first, since a page that does not exist yet is refused.
        if (v.Int() < 0 || v.Int() >= count())
            return false;
        setCurrentIndex(v.Int());
    } else {
        return false;
    }
    return true;
}

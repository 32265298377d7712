/*
 * Puts a row-based list on top of a Qt table and a pop-up menu on top of a Qt combo box. Property
 * records reach both through ApplyOwn, which turns them into widget settings and initial rows;
 * records that depend on columns or rows must come after those that create them. Selection
 * changes, by the user or by code, come back through Qt's signals and run the change hook. In the
 * list, keys go to the key hook first and reach the table only when it does not take them.
 */
#include "ui/layout/ControlSupport.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

using namespace ControlSupport;

// --- Listbox -----------------------------------------------------------------

Listbox::Listbox(int index, QWidget* parent) : QTableWidget(parent), Control(this, Kind::Listbox, index)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The last column fills the remaining width, whatever width is set for it.
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Matches the initial selectionType_ of 1; the two must change together.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    // Tab leaves the list instead of stepping through its cells.
    setTabKeyNavigation(false);
    setColumnCount(2);
    // The hook is looked up when the signal arrives, so it can be filled in after construction.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (Hooks.change)
            Hooks.change();
    });
}

// At least one column must remain: row tags live in column 0, and rows are selected through it.
void Listbox::SetColumnCount(int n) { setColumnCount(qMax(1, n)); }

void Listbox::AddRow(const QString& text) { AddRow(QStringList{text}); }

void Listbox::AddRow(const QStringList& cells)
{
    const int row = rowCount();
    insertRow(row);
    // Every column gets an item. With two columns, a single text leaves the second cell empty, and
    // a third text is dropped.
    for (int c = 0; c < columnCount(); ++c)
        SetCell(row, c, c < cells.size() ? cells[c] : QString());
}

// Removes the rows with their tags but keeps the columns and the heading.
void Listbox::DeleteAllRows() { setRowCount(0); }

QString Listbox::Cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    // A cell without an item, or one outside the table, reads as an empty string.
    return it ? it->text() : QString();
}

void Listbox::SetCell(int row, int column, const QString& text)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem(text);
        // Leaves out the editable flag, so the cell stays read-only. The table owns the item once
        // it is set.
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(row, column, it);
    } else {
        // Changes only the text; a tag stored on the item survives.
        it->setText(text);
    }
}

QVariant Listbox::RowTag(int row) const
{
    // The tag is kept in the user data of the row's first cell, so it goes when the row is
    // deleted. Without that cell the result is an invalid QVariant.
    const QTableWidgetItem* it = item(row, 0);
    return it ? it->data(Qt::UserRole) : QVariant();
}

void Listbox::SetRowTag(int row, const QVariant& tag)
{
    if (row < 0 || row >= rowCount())
        return;
    // The tag needs an item to sit on, so an empty first cell is created if there is none.
    if (!item(row, 0))
        SetCell(row, 0, QString());
    item(row, 0)->setData(Qt::UserRole, tag);
}

int Listbox::ListIndex() const
{
    // The selected rows come in no promised order, so the smallest is searched for: 5, 2, 9 gives
    // 2.
    int best = -1;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        if (best < 0 || i.row() < best)
            best = i.row();
    return best;
}

void Listbox::SetListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex idx = model()->index(row, 0);
    // Moves the current row without touching the selection, so that arrow keys continue from here.
    // The selection then changes in one step below, and the change hook does not see a cleared
    // list in between.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

bool Listbox::Selected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void Listbox::SetSelected(int row, bool on)
{
    // Stops when the row already has the wanted state. Otherwise only this row changes; the other
    // selected rows stay as they are.
    if (row < 0 || row >= rowCount() || Selected(row) == on)
        return;
    selectionModel()->select(model()->index(row, 0),
                             (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                 | QItemSelectionModel::Rows);
}

int Listbox::SelectedCount() const { return int(selectionModel()->selectedRows().size()); }

// The scroll bar counts rows only while the view scrolls per item; in per-pixel mode this would be
// a pixel offset.
int Listbox::ScrollPosition() const { return verticalScrollBar()->value(); }

void Listbox::SetScrollPosition(int row) { verticalScrollBar()->setValue(row); }

// Records act at once, so their order matters: ColumnCount has to precede ColumnWidths and
// InitialValue, which use the columns present at that moment. A false result means the name is
// unknown here.
bool Listbox::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "ColumnCount") {
        SetColumnCount(v.Int());
    } else if (n == "ColumnWidths") {
        // "120, 80" sets column 0 to 120 and column 1 to 80; widths beyond the last column are
        // ignored.
        const QStringList parts = v.Str().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int c = 0; c < parts.size() && c < columnCount(); ++c)
            setColumnWidth(c, parts[c].trimmed().toInt());
    } else if (n == "HasHeading") {
        horizontalHeader()->setVisible(v.Bool());
    } else if (n == "InitialValue") {
        // Carriage returns separate rows and tabs separate cells. Empty rows are skipped but empty
        // cells are kept, so later cells stay in their columns.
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
        // The vertical header is hidden but still governs row height. Zero or less keeps Qt's
        // default.
        if (v.Int() > 0)
            verticalHeader()->setDefaultSectionSize(v.Int());
    } else if (n == "RequiresSelection") {
        requiresSelection_ = v.Bool();
    } else if (n == "SelectionType") {
        selectionType_ = v.Int();
        setSelectionMode(selectionType_ == 0 ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    } else if (n == "AutoHideScrollbars") {
        // False changes nothing. As this sets the same policy as ScrollBarVertical, the later of
        // the two records wins.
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

void Listbox::keyPressEvent(QKeyEvent* e)
{
    // A key the hook consumes must not reach the table, or it would also move the selection.
    if (OfferKey(Hooks, e))
        return;
    QTableWidget::keyPressEvent(e);
}

QModelIndex Listbox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A table would move along the row; a list's rows are its items.
    if ((action == MoveHome || action == MoveEnd) && rowCount() > 0) {
        // Keeps the current column and changes only the row: in a list of ten rows, End goes to
        // row 9. An empty list falls through to the table's own handling.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        return model()->index(action == MoveHome ? 0 : rowCount() - 1, column);
    }
    return QTableWidget::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags Listbox::selectionCommand(const QModelIndex& index, const QEvent* e) const
{
    // Qt asks here how user input should change the selection. Calls that go straight to the
    // selection model, such as SetListIndex(-1), bypass this and can still clear a list that
    // requires a selection.
    QItemSelectionModel::SelectionFlags f = QTableWidget::selectionCommand(index, e);
    if (!requiresSelection_)
        return f;
    // A list that requires a selection keeps one row selected once one is.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    // Toggling the only selected row would leave none, so a toggle selects the row alone instead.
    if (f & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return f;
}

// --- PopupMenu ---------------------------------------------------------------

PopupMenu::PopupMenu(int index, QWidget* parent) : QComboBox(parent), Control(this, Kind::PopupMenu, index)
{
    // Also runs for changes made by code, including the first row added to an empty menu, which Qt
    // makes current.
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
        // The rows must already exist: with three rows, 2 chooses the last and 3 is ignored. -1
        // passes the test and leaves none chosen.
        if (v.Int() < count())
            setCurrentIndex(v.Int());
    } else {
        return false;
    }
    return true;
}

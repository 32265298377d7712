#pragma once
// The kinds of control of the main window on Qt widgets, with the property
// names the pages use (Caption, Value, Visible, Enabled, Left, Top, Width,
// Height, TextSize, ListIndex, Text ...).
//
// Conventions every kind keeps:
// - Left and Top are in the main window's coordinates, also for a control on
//   a page or inside a container canvas. Setting a position or size only
//   touches the widget when it changes.
// - Visible() is the control's own flag (!isHidden()), never whether it is on
//   screen: a control on a page that is not shown is still Visible().
// - Enabled() is the control's own flag, not its parents'.
// - TextSize() 0 means the program's default text size.
// - Action runs for the learner's own acts only (click, key); writing Value
//   or Caption from code raises nothing. A radio button's Action runs only
//   when the button becomes chosen. Change (list selection, pop-up row, page)
//   and TextChange (edit field) run for changes made by code as well.
// - A MouseDown result of True makes the control receive the MouseDrag and
//   MouseUp of that press; a KeyDown result of True consumes the key.
// - Keys reach KeyDown as one-character strings; the keys without text come
//   as control characters: left 28, right 29, up 30, down 31, backspace 8,
//   tab 9, Return 13, Enter 3, Escape 27, delete 127, home 1, end 4,
//   page up 11, page down 12. With Ctrl (the command key) held, a letter
//   comes as the plain lower-case letter.

#include "ui/layout/Kinds.h"
#include "ui/layout/PropertyBlock.h"
#include "ui/shell/KeyFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <functional>

// A 24-bit colour as 0xRRGGBB (the drawing layer uses the same type).
using Color = quint32;

class QKeyEvent;
class QButtonGroup;

// True while a MouseDown handler runs for a contextual click: a press of the
// secondary button, or of the primary one with the Meta key held.
bool IsContextualClick();

// What a control does with its events: filled in by the window's creation
// when it binds the control's events to the window's handlers.
struct ControlHooks {
    std::function<void()> action, textChange, change, down, up, gotFocus, open, paint;
    std::function<bool(int, int)> mouseDown;
    std::function<void(int, int)> mouseUp, mouseDrag;
    std::function<bool(const QString&)> keyDown;
};

class Control {
public:
    Control(QWidget* self, Kind kind, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Registered name (the array's name for an element) and index
    // (kNoIndex outside an array). The index is fixed at construction.
    QString Name;
    const int Index;
    int TabPanelIndex = 0;
    int TabIndex = 0;

    Kind ControlKind() const { return kind_; }
    QWidget* Widget() const { return self_; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int w);
    void SetHeight(int h);
    // Left, top, width, height at once (window coordinates).
    void SetBounds(int x, int y, int w, int h);

    bool Visible() const;
    void SetVisible(bool on);
    bool Enabled() const;
    void SetEnabled(bool on);

    int TextSize() const { return textSize_; }
    void SetTextSize(int pixels);
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Italic() const { return italic_; }
    void SetItalic(bool on);
    bool Underline() const { return underline_; }
    void SetUnderline(bool on);

    QString HelpTag() const;
    void SetHelpTag(const QString& s);

    // Repaints the control.
    void Refresh();

    // Sets one property from a block record. False when this kind has no
    // such property. `resolveParent` finds the container an InitialParent
    // names.
    bool ApplyRecord(const PropRecord& r, const std::function<QWidget*(const QString&, int)>& resolveParent);

    ControlHooks Hooks;

protected:
    virtual bool ApplyOwn(const QByteArray& name, const PropValue& v);

private:
    void applyFont();
    void place(const QRect& windowRect);

    QWidget* self_;
    Kind kind_;
    QRect design_;
    int textSize_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
};

class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBox(int index = kNoIndex, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& s)
    {
        if (text() != s) setText(s);
    }
    bool Value() const { return isChecked(); }
    void SetValue(bool on) { setChecked(on); }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;
};

class RadioButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    explicit RadioButton(int index = kNoIndex, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& s)
    {
        if (text() != s) setText(s);
    }
    bool Value() const { return isChecked(); }
    // Choosing a button clears the others of its group; clearing the chosen
    // one leaves the group with none chosen.
    void SetValue(bool on);

protected:
    void nextCheckState() override;
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;

private:
    bool wasChecked_ = false;
};

class PushButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit PushButton(int index = kNoIndex, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& s)
    {
        if (text() != s) setText(s);
    }
    // The page's default button: Return that nothing else takes presses it.
    bool Default() const { return default_; }
    void SetDefault(bool on)
    {
        default_ = on;
        setDefault(on); // drawn as the default button
    }
    // Escape that nothing else takes presses it.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

class BevelButton : public QToolButton, public Control {
    Q_OBJECT
public:
    explicit BevelButton(int index = kNoIndex, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& s)
    {
        if (text() != s) setText(s);
    }
    bool Value() const { return isChecked(); }
    void SetValue(bool on) { setChecked(on); }
    // The picture beside the caption.
    void SetIcon(const QPixmap& p);
    const QPixmap& Icon() const { return icon_; }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;

private:
    QPixmap icon_;
};

class Canvas : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Canvas(int index = kNoIndex, QWidget* parent = nullptr);
    bool AcceptFocus() const { return acceptFocus_; }
    bool AcceptTabs() const { return acceptTabs_; }
    // True while a press whose MouseDown returned True is held.
    bool Tracking() const { return tracking_; }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    bool acceptFocus_ = false;
    bool acceptTabs_ = false;
    bool tracking_ = false;
};

class Listbox : public QTableWidget, public Control {
    Q_OBJECT
public:
    explicit Listbox(int index = kNoIndex, QWidget* parent = nullptr);

    int ColumnCount() const { return columnCount(); }
    void SetColumnCount(int n);
    int ListCount() const { return rowCount(); }
    // Adds a row whose first cell holds text (other cells empty).
    void AddRow(const QString& text);
    // Adds a row with these cells, left to right.
    void AddRow(const QStringList& cells);
    void DeleteAllRows();
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);
    // The lowest selected row, -1 when none is selected.
    int ListIndex() const;
    // Selects this row alone (-1 clears the selection) and scrolls to it.
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool on);
    int SelectedCount() const;
    // First visible row.
    int ScrollPosition() const;
    void SetScrollPosition(int row);
    // 0 one row at a time, 1 several rows.
    int SelectionType() const { return selectionType_; }
    bool RequiresSelection() const { return requiresSelection_; }
    int HeadingIndex() const { return headingIndex_; }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Home and End go to the first and the last row, as in any list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* e = nullptr) const override;

private:
    void applyGrid();
    int selectionType_ = 1;
    bool requiresSelection_ = false;
    int headingIndex_ = -1;
    int gridH_ = 3, gridV_ = 1;
};

class EditField : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit EditField(int index = kNoIndex, QWidget* parent = nullptr);
    QString Text() const { return text(); }
    // Raises TextChange when the text changes, as typing does.
    void SetText(const QString& s)
    {
        if (text() != s) setText(s);
    }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    // Largest number of characters, 0 for no limit.
    int LimitText() const { return limit_; }
    void SetLimitText(int n);
    Color BackColor() const;
    void SetBackColor(Color c);
    Color TextColor() const;
    void SetTextColor(Color c);
    int Alignment() const { return alignment_; }
    bool Border() const { return hasFrame(); }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    int limit_ = 0;
    int alignment_ = 2;
    KeyFilter::ReturnReleases returnReleases_; // for telling a held Return from a new press
};

class PopupMenu : public QComboBox, public Control {
    Q_OBJECT
public:
    explicit PopupMenu(int index = kNoIndex, QWidget* parent = nullptr);
    void AddRow(const QString& text) { addItem(text); }
    void DeleteAllRows() { clear(); }
    int ListCount() const { return count(); }
    // The chosen row, -1 when none.
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int row) { setCurrentIndex(row); }
    QString Text() const { return currentText(); }
    QString List(int row) const { return itemText(row); }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;
};

class StaticText : public QLabel, public Control {
    Q_OBJECT
public:
    explicit StaticText(int index = kNoIndex, QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString& s)
    {
        if (text() != s) setText(s);
    }
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color c);

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;

private:
    Color textColor_ = 0;
};

class UpDownArrows : public QWidget, public Control {
    Q_OBJECT
public:
    explicit UpDownArrows(int index = kNoIndex, QWidget* parent = nullptr);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

class PagePanel : public QStackedWidget, public Control {
    Q_OBJECT
public:
    explicit PagePanel(int index = kNoIndex, QWidget* parent = nullptr);
    int PanelCount() const { return count(); }
    // The current page.
    int Value() const { return currentIndex(); }
    // Shows page v and raises Change, every time, also when v is the page
    // already shown: every screen switch runs the page change.
    void SetValue(int v);
    // The widget of page i, the parent of the controls on that page.
    QWidget* Page(int i) const { return widget(i); }
    // Raises Open once; later calls do nothing.
    void RaiseOpen();

protected:
    bool ApplyOwn(const QByteArray& name, const PropValue& v) override;

private:
    bool opened_ = false;
};

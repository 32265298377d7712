/*
 * Gives every control kind its common behaviour on top of a QWidget: position, visibility,
 * enabling, font and the applying of property records. Callers work in window coordinates; Left
 * and Top convert from the parent's coordinates and place converts back, so a control may sit in
 * any container. ApplyRecord handles the shared names first and leaves the others to the kind's
 * ApplyOwn. The ControlSupport helpers convert colours and pass clicks and keys to the hooks.
 */
#include "ui/layout/ControlSupport.h"

#include "ui/shell/KeyFilter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Names every kind accepts and that change nothing on this toolkit.
bool Ignored(const QByteArray& n)
{
    // A name listed here counts as applied. Taken off the list, it would go to ApplyOwn, and a
    // refusal there stops the control's creation.
    return n == "AutoDeactivate" || n == "TextFont" || n == "DataSource" || n == "DataField"
        || n == "LockLeft" || n == "LockTop" || n == "LockRight" || n == "LockBottom"
        || n == "UseFocusRing";
}

// True only while a PressScope for a contextual press is alive, which lets mouse handlers ask
// without receiving the event.
bool contextualPress = false;

} // namespace

namespace ControlSupport {

// Reads 0xRRGGBB: 0x3366CC gives 51, 102, 204. Bits above the low 24 are masked off and the result
// is opaque.
QColor ToColor(Color c)
{
    return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}

// The inverse of ToColor; alpha is dropped.
Color FromColor(const QColor& c)
{
    return (Color(c.red()) << 16) | (Color(c.green()) << 8) | Color(c.blue());
}

Qt::Alignment AlignmentFor(int code)
{
    // Any code other than 2 or 3, 0 included, aligns left.
    switch (code) {
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

PressScope::PressScope(const QMouseEvent* e)
{
    // On macOS Qt reports the Control key as MetaModifier, so Control-click counts as a right
    // click there.
    contextualPress = e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
}

// Runs however the handler is left, so the flag can't leak into later events.
PressScope::~PressScope() { contextualPress = false; }

void SetPaletteColor(QWidget* w, QPalette::ColorRole role, Color c)
{
    // Works on a copy, since palette() is read-only; the role changes in all colour groups.
    QPalette p = w->palette();
    p.setColor(role, ToColor(c));
    w->setPalette(p);
}

// The hook is looked up at click time, so it may be bound after this call, as createOne does. Qt
// emits clicked for user clicks but not for setChecked, so setting a value from code doesn't run
// the action.
void ActOnClick(QAbstractButton* button, Control* control)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [control] {
        if (control->Hooks.action)
            control->Hooks.action();
    });
}

// True means the handler took the key. On false the event is untouched and the caller should pass
// it to its base class, as Canvas::keyPressEvent does.
bool OfferKey(const ControlHooks& hooks, QKeyEvent* e, const KeyFilter::ReturnReleases* releases)
{
    const QString key = KeyFilter::KeyString(e, releases);
    if (!key.isEmpty() && hooks.keyDown && hooks.keyDown(key)) {
        e->accept();
        return true;
    }
    return false;
}

bool IsPlainTab(const QKeyEvent* k)
{
    // Qt reports Shift+Tab as Key_Backtab, so Shift is allowed here.
    return (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace ControlSupport

bool IsContextualClick() { return contextualPress; }

// --- Control -----------------------------------------------------------------

Control::Control(QWidget* self, Kind kind, int index)
    : Index(index), self_(self), kind_(kind)
{
}

// With the parent at 200 in the window and the control at 10 inside it, this gives 210.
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

// Each setter changes one value and passes the other three back in window coordinates.
void Control::SetLeft(int x) { SetBounds(x, Top(), Width(), Height()); }
void Control::SetTop(int y) { SetBounds(Left(), y, Width(), Height()); }
void Control::SetWidth(int w) { SetBounds(Left(), Top(), w, Height()); }
void Control::SetHeight(int h) { SetBounds(Left(), Top(), Width(), h); }

void Control::SetBounds(int x, int y, int w, int h)
{
    place(QRect(x, y, qMax(0, w), qMax(0, h)));
}

// Takes window coordinates: 210 in a parent standing at 200 becomes a local 10.
void Control::place(const QRect& r)
{
    QPoint local = r.topLeft();
    if (QWidget* p = self_->parentWidget())
        local = p->mapFrom(self_->window(), r.topLeft());
    const QRect g(local, r.size());
    if (self_->geometry() != g)
        self_->setGeometry(g);
}

// Reads the control's own flag, so a control on a hidden page still counts as visible; isVisible()
// would say no.
bool Control::Visible() const { return !self_->isHidden(); }

void Control::SetVisible(bool on)
{
    if (on == Visible())
        return;
    self_->setVisible(on);
}

// Likewise the control's own setting: one greyed only through its parent still counts as enabled.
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

void Control::applyFont()
{
    // Only the attributes set here override the inherited font.
    QFont f;
    if (textSize_ > 0)
        f.setPixelSize(textSize_);
    // False is left unset rather than written, so turning bold off returns to the inherited
    // weight. Italic and underline work alike.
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

// Schedules a repaint through the event loop; nothing is drawn before this returns.
void Control::Refresh() { self_->update(); }

bool Control::ApplyRecord(const PropRecord& r,
                          const std::function<QWidget*(const QString&, int)>& resolveParent)
{
    const QByteArray& n = r.name;
    const PropValue& v = r.value;
    if (n == "Name") {
        Name = v.Str();
    } else if (n == "Index") {
        // The index is fixed at construction; the record can only confirm it.
        if (v.Int() != Index)
            return false;
    } else if (n == "Left") {
        // The bounds arrive one record at a time, so design_ gathers them in window coordinates.
        // moveLeft keeps the width, which setLeft would change.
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
        // Bypasses SetVisible's early return, so Qt marks the state as explicitly chosen even when
        // it already matches.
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
        // Uses the TabPanelIndex applied so far, so that record must come first.
        QWidget* parent = resolveParent(v.Str(), TabPanelIndex);
        if (!parent)
            return false;
        if (parent != self_->parentWidget()) {
            // Keep the window position and the control's own visibility
            // across the move (reparenting hides a widget).
            const QRect windowRect(Left(), Top(), Width(), Height());
            const bool visible = Visible();
            self_->setParent(parent);
            // The local position differs under the new parent, so it is worked out again from the
            // window rectangle.
            place(windowRect);
            self_->setVisible(visible);
        }
    } else if (Ignored(n)) {
        // no counterpart here
    } else {
        // Reached only by names not matched above, so a kind can't redefine a shared one.
        return ApplyOwn(n, v);
    }
    return true;
}

// A kind with no records of its own refuses every unknown name.
bool Control::ApplyOwn(const QByteArray&, const PropValue&) { return false; }

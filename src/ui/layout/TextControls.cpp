#include "ui/layout/ControlSupport.h"
#include "ui/shell/KeyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

using namespace ControlSupport;

// --- EditField ---------------------------------------------------------------

EditField::EditField(int index, QWidget* parent) : QLineEdit(parent), Control(this, Kind::EditField, index)
{
    setAlignment(AlignmentFor(alignment_));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Hooks.textChange)
            Hooks.textChange();
    });
}

void EditField::SetLimitText(int n)
{
    limit_ = qMax(0, n);
    setMaxLength(limit_ > 0 ? limit_ : 32767);
}

Color EditField::BackColor() const { return FromColor(palette().color(QPalette::Base)); }

void EditField::SetBackColor(Color c)
{
    SetPaletteColor(this, QPalette::Base, c);
}

Color EditField::TextColor() const { return FromColor(palette().color(QPalette::Text)); }

void EditField::SetTextColor(Color c)
{
    SetPaletteColor(this, QPalette::Text, c);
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

bool EditField::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab moves the focus before a key handler would see it: offer it first.
        if (IsPlainTab(k) && Hooks.keyDown && Hooks.keyDown(KeyFilter::KeyString(k)))
            return true;
    }
    return QLineEdit::event(e);
}

void EditField::keyPressEvent(QKeyEvent* e)
{
    if (OfferKey(Hooks, e, &returnReleases_))
        return;
    // The key handler saw a capital as its small letter; the box takes the
    // key as typed, and its text-change handling folds it where the box
    // folds capitals.
    QLineEdit::keyPressEvent(e);
}

void EditField::keyReleaseEvent(QKeyEvent* e)
{
    // A held Return is told from a new press by its release (KeyString).
    returnReleases_.Note(e);
    QLineEdit::keyReleaseEvent(e);
}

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

void EditField::inputMethodEvent(QInputMethodEvent* e)
{
    if (!Hooks.keyDown || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Committed text passes the same key handler as typed keys, one
    // character at a time (a capital as its small letter, as for keys); the
    // box takes the characters it lets through as they came.
    QString accepted;
    const QString committed = e->commitString();
    const QString folded = KeyFilter::FoldCapitals(committed);
    for (qsizetype i = 0; i < committed.size(); ++i)
        if (!Hooks.keyDown(QString(folded.at(i))))
            accepted += committed.at(i);
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(accepted, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

// --- StaticText --------------------------------------------------------------

StaticText::StaticText(int index, QWidget* parent) : QLabel(parent), Control(this, Kind::StaticText, index)
{
    setTextFormat(Qt::PlainText);
    setAlignment(AlignmentFor(0));
}

void StaticText::SetTextColor(Color c)
{
    textColor_ = c;
    SetPaletteColor(this, QPalette::WindowText, c);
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

#include "ui/shell/TextBoxes.h"

#include "ui/shell/TextRewrite.h"

#include <QEvent>
#include <QLineEdit>

namespace TextBoxes {

namespace {
const char* const kLearner = "quorelLearnerChange";
const char* const kRewriting = "quorelRewriting";

// Where a position in `text` stands once every doubled space has lost its
// second: it moves left by the spaces that went from before it.
int Follow(const QString& text, int pos)
{
    return TextRewrite::Settle(text.left(pos), pos, TextRewrite::Spaces::Collapse).caret;
}

void Apply(QLineEdit* box, TextRewrite::Spaces spaces)
{
    if (Rewriting::Active(box)) return;
    const QString text = box->text();
    const int caret = box->cursorPosition();
    // A learner selecting text is not typing between two spaces.
    const bool selected = box->hasSelectedText();
    const TextRewrite::Edit e = TextRewrite::Settle(text, caret, selected ? TextRewrite::Spaces::Collapse : spaces);
    if (!e.changed) return;
    const int start = box->selectionStart();
    const int anchor = start == caret ? start + int(box->selectedText().size()) : start;
    // A program's write of the box: its text-change handling runs on it.
    box->setText(e.text);
    const int newCaret = e.caret;
    if (selected) {
        const int newAnchor = Follow(text, anchor);
        box->setSelection(newAnchor, newCaret - newAnchor);
    } else {
        box->setCursorPosition(newCaret);
    }
}

class FocusWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) SettleSpaces(static_cast<QLineEdit*>(o));
        return false;
    }
};
} // namespace

void Watch(QLineEdit* box)
{
    if (!box || box->property("quorelWatched").toBool()) return;
    box->setProperty("quorelWatched", true);
    // The learner's edits announce themselves just before the change.
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kLearner, true); });
    // A doubled space stays only while the caret stands between its spaces.
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box,
                     [box] { Apply(box, TextRewrite::Spaces::KeepAtCaret); });
    box->installEventFilter(new FocusWatch(box));
}

bool TakeLearnerChange(QLineEdit* box)
{
    const bool learner = box->property(kLearner).toBool();
    if (learner) box->setProperty(kLearner, false);
    return learner;
}

Rewriting::Rewriting(QLineEdit* box) : box_(box), was_(Active(box))
{
    box_->setProperty(kRewriting, true);
}

Rewriting::~Rewriting() { box_->setProperty(kRewriting, was_); }

bool Rewriting::Active(const QLineEdit* box) { return box->property(kRewriting).toBool(); }

void SettleSpaces(QLineEdit* box)
{
    if (box) Apply(box, TextRewrite::Spaces::Collapse);
}

} // namespace TextBoxes

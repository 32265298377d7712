/*
 * Turns key presses into the short strings the key handlers compare, and decides which of them the
 * text boxes take. A key event is first checked for a repeated Return, then mapped by key code,
 * and only then by its text, composed and folded to small letters. Passes judges the resulting
 * string, so it expects folded input.
 */
#include "ui/shell/KeyFilter.h"

#include <QKeyEvent>

namespace KeyFilter {

// É (0xC9) becomes é (0xE9), while × (0xD7) stays, since 0xF7 is not an accented letter in the
// list.
QString FoldCapitals(const QString& text)
{
    QString out = text;
    // Each capital and its small letter lie 0x20 apart: the text keeps its
    // length.
    for (QChar& ch : out)
        if (IsFoldedCapital(ch.unicode())) ch = QChar(char16_t(ch.unicode() + 0x20));
    return out;
}

QString KeyString(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    switch (qtKey) {
    case Qt::Key_Left: return KeyOf(Code::Left);
    case Qt::Key_Right: return KeyOf(Code::Right);
    case Qt::Key_Up: return KeyOf(Code::Up);
    case Qt::Key_Down: return KeyOf(Code::Down);
    case Qt::Key_Backspace: return KeyOf(Code::Backspace);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyOf(Code::Tab);
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyOf(Code::Return);
    case Qt::Key_Escape: return KeyOf(Code::Escape);
    case Qt::Key_Delete: return KeyOf(Code::Delete);
    case Qt::Key_Home: return KeyOf(Code::Home);
    case Qt::Key_End: return KeyOf(Code::End);
    case Qt::Key_PageUp: return KeyOf(Code::PageUp);
    case Qt::Key_PageDown: return KeyOf(Code::PageDown);
    default: break;
    }
    if ((modifiers & Qt::ControlModifier) && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return QString(QChar(char16_t('a' + (qtKey - Qt::Key_A))));
    // An "e" followed by a combining acute becomes the single unit é; otherwise the cut below
    // would keep only the "e".
    const QString composed = text.normalized(QString::NormalizationForm_C);
    if (composed.isEmpty()) return QString();
    // One character: a character beyond the 16-bit range keeps both halves.
    const qsizetype length = composed.at(0).isHighSurrogate() && composed.size() > 1 ? 2 : 1;
    // Caps Lock or Shift: the small letter, so no handler drops a capital.
    return FoldCapitals(composed.left(length));
}

namespace {

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

} // namespace

void ReturnReleases::Note(const QKeyEvent* release)
{
    if (IsEnter(release)) last_ = release->timestamp();
}

bool ReturnReleases::AtLastRelease(const QKeyEvent* press) const
{
    // Without the zero test, a press carrying no time would match the initial last_ of 0 and be
    // swallowed.
    return IsEnter(press) && press->timestamp() != 0 && press->timestamp() == last_;
}

QString KeyString(const QKeyEvent* e, const ReturnReleases* releases)
{
    if (IsEnter(e) && (e->isAutoRepeat() || (releases && releases->AtLastRelease(e)))) return QString();
    return KeyString(e->key(), e->modifiers(), e->text());
}

bool Passes(const QString& k)
{
    // Drops the empty string of a repeated Return, and surrogate pairs, which have size 2.
    if (k.size() != 1) return false;
    const char16_t u = k.at(0).unicode();
    if (u == '\'' || u == '"' || u == ' ') return true;
    if (u >= 'a' && u <= 'z') return true;
    if (IsAccentedLetter(u)) return true;
    if (std::find(DeadKeyMarks.begin(), DeadKeyMarks.end(), u) != DeadKeyMarks.end()) return true;
    switch (u) {
    case Code::Backspace:
    case Code::Tab:
    case Code::Return:
    case Code::Left:
    case Code::Right:
    case Code::Delete:
        return true;
    default:
        return false;
    }
}

} // namespace KeyFilter

#include "ui/shell/KeyFilter.h"

namespace KeyFilter {

QString FoldCapitals(const QString& text)
{
    QString out = text;
    // A QChar folds to one QChar: the text keeps its length.
    for (QChar& ch : out)
        if (ch.isUpper()) ch = ch.toLower();
    return out;
}

QString KeyString(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    default: break;
    }
    if ((modifiers & Qt::ControlModifier) && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return QString(QChar(char16_t('a' + (qtKey - Qt::Key_A))));
    if (text.isEmpty()) return QString();
    return FoldCapitals(text.left(1).normalized(QString::NormalizationForm_C));
}

bool Passes(const QString& k)
{
    if (k.size() != 1) return false;
    const char16_t u = k.at(0).unicode();
    if (u == 0x27 || u == 0x22) return true;
    if (u >= 'a' && u <= 'z') return true;
    switch (u) {
    case 8:
    case 9:
    case 127:
    case 13:
    case 32:
    case 28:
    case 29:
    case 225:
    case 233:
    case 237:
    case 243:
    case 250:
    case 241:
    case 252:
    case 180:
    case 732:
    case 168:
        return true;
    default:
        return false;
    }
}

} // namespace KeyFilter

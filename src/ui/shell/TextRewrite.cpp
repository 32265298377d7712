#include "ui/shell/TextRewrite.h"
#include "ui/shell/KeyFilter.h"

#include "engine/TextUtil.h"

namespace TextRewrite {

namespace {
const QChar kApostrophe(0x27);
const QChar kQuote(0x22);
const QChar kSpace(0x20);

// The letter an apostrophe before c makes, a capital for a capital (a box
// that keeps capitals makes "'A" into Á); none for any other c.
QChar Accented(QChar c)
{
    switch (c.unicode()) {
    case 'a': return QChar(0xE1);
    case 'e': return QChar(0xE9);
    case 'i': return QChar(0xED);
    case 'o': return QChar(0xF3);
    case 'u': return QChar(0xFA);
    case 'n': return QChar(0xF1);
    case 'A': return QChar(0xC1);
    case 'E': return QChar(0xC9);
    case 'I': return QChar(0xCD);
    case 'O': return QChar(0xD3);
    case 'U': return QChar(0xDA);
    case 'N': return QChar(0xD1);
    default: return QChar();
    }
}

// The letter a double quote before c makes: ü, or Ü for a capital.
QChar WithDiaeresis(QChar c)
{
    if (c == QLatin1Char('u')) return QChar(0xFC);
    if (c == QLatin1Char('U')) return QChar(0xDC);
    return QChar();
}
} // namespace

Edit RewriteOnce(const QString& box, int P, bool dropLeadingSpace, Spaces spaces)
{
    QString T = box;
    if (dropLeadingSpace && T.startsWith(kSpace)) {
        T.remove(0, 1);
        if (P > 0) --P;
    }
    // The caret as it stands in T; P follows it as characters before it go.
    const int caret = P;
    QString N;
    N.reserve(T.size());
    for (qsizetype i = 0; i < T.size(); ++i) {
        const QChar c = T.at(i);
        const QChar before = i > 0 ? T.at(i - 1) : QChar();
        if (before == kApostrophe && !Accented(c).isNull()) {
            N.chop(1);
            N.append(Accented(c));
            if (i <= caret) --P; // the apostrophe went from before the caret
        } else if (before == kQuote && !WithDiaeresis(c).isNull()) {
            N.chop(1);
            N.append(WithDiaeresis(c));
            if (i <= caret) --P;
        } else if (before == kSpace && c == kSpace
                   && !(spaces == Spaces::KeepAtCaret && i == caret && i >= 2)) {
            // The second of two spaces goes, unless the caret stands between
            // them: a space typed just before another stays while the
            // learner types on there, so the next word keeps a space on
            // each side ("va" + " a" before " abrir" is "va a abrir").
            if (i < caret) --P;
        } else {
            N.append(c);
        }
    }
    Edit e;
    e.caret = qBound(0, P, int(N.size()));
    if (N == box) {
        e.text = box;
        return e;
    }
    e.text = N;
    e.changed = true;
    return e;
}

Edit Settle(const QString& text, int caret, Spaces spaces)
{
    Edit e = RewriteOnce(text, caret, false, spaces);
    if (!e.changed) e.caret = qBound(0, caret, int(text.size()));
    return e;
}

bool AllowedInText(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') return true;
    switch (u) {
    case 0x20:
    case 0x22:
    case 0x27:
    case 0xE1:
    case 0xE9:
    case 0xED:
    case 0xF3:
    case 0xFA:
    case 0xF1:
    case 0xFC:
    case 0xB4:
    case 0x2DC:
    case 0xA8:
        return true;
    default:
        return false;
    }
}

Edit Rewrite(const QString& text, int caret, bool learner, const QString& before, Capitals capitals,
             const QString& written)
{
    QString cur = text;
    int P = qBound(0, caret, int(text.size()));
    if (learner) {
        // Only what the change put in is looked at: the part of the text
        // between what it kept at the start and at the end.
        const qsizetype n = qMin(before.size(), text.size());
        qsizetype head = 0;
        while (head < n && before.at(head) == text.at(head)) ++head;
        qsizetype tail = 0;
        while (tail < n - head && before.at(before.size() - 1 - tail) == text.at(text.size() - 1 - tail)) ++tail;
        const qsizetype end = text.size() - tail; // the new part is [head, end)
        // Composed and pasted text arrives in any form: normalise it, fold
        // its capitals where the box folds them, and keep only what the keys
        // could have typed.
        QString part;
        int caretInPart = -1;
        for (qsizetype i = head; i <= end; ++i) {
            if (i == P) caretInPart = int(part.size());
            if (i == end) break;
            part.append(text.at(i));
        }
        const QString beforeCaret = caretInPart >= 0 ? part.left(caretInPart) : QString();
        const bool fold = capitals == Capitals::Fold;
        auto keep = [fold](const QString& s) {
            const QString nfc = s.normalized(QString::NormalizationForm_C);
            QString k;
            for (QChar c : fold ? KeyFilter::FoldCapitals(nfc) : nfc)
                if (AllowedInText(c) || (!fold && KeyFilter::IsFoldedCapital(c.unicode()))) k.append(c);
            return k;
        };
        const QString kept = keep(part);
        cur = text.left(head) + kept + text.mid(end);
        if (caretInPart >= 0) P = int(head) + int(keep(beforeCaret).size());
        else if (P > end) P -= int(part.size() - kept.size());
    }
    // The learner's text keeps no space of its own at its start: only the
    // one the program wrote in front of a word stays, while that word still
    // follows it (the learner may type in front of it, and delete what was
    // typed there). The program's own text keeps one.
    const bool programSpace = written.startsWith(kSpace) && cur.endsWith(written);
    const int leadingKept = !learner || before.startsWith(kSpace) || programSpace ? 1 : 0;
    int leading = 0;
    while (leading < cur.size() && cur.at(leading) == kSpace) ++leading;
    if (leading > leadingKept) {
        const int drop = leading - leadingKept;
        cur.remove(0, drop);
        P = qMax(0, P - drop);
    }
    // Each rewrite is itself a change of the text and is looked at again,
    // until a pass finds nothing to do.
    for (int pass = 0; pass < 8; ++pass) {
        const Edit e = RewriteOnce(cur, P, false);
        if (!e.changed) break;
        cur = e.text;
        P = e.caret;
    }
    Edit out;
    out.text = cur;
    out.caret = qBound(0, P, int(cur.size()));
    out.changed = cur != text;
    return out;
}

QString TypeAheadKey(const QString& text)
{
    QString K;
    for (QChar c : KeyFilter::FoldCapitals(text)) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || u == 0xE1 || u == 0xE9 || u == 0xED || u == 0xF3
            || u == 0xFA || u == 0xF1 || u == 0xFC;
        if (letter) K.append(c);
    }
    return K;
}

int TypeAheadRow(const QString& key, int rowCount, const std::function<QString(int)>& rowText)
{
    if (key.isEmpty()) return 0;
    const QString plain = Text::NoAccents(key);
    // The whole name before a longer one ("divertir" before "divertirse"),
    // and the name as written before the name with its accents set aside.
    const std::function<bool(int)> passes[] = {
        [&](int r) { return rowText(r) == key; },
        [&](int r) { return Text::StartsWith(rowText(r), key); },
        [&](int r) { return Text::NoAccents(rowText(r)) == plain; },
        [&](int r) { return Text::StartsWith(Text::NoAccents(rowText(r)), plain); },
    };
    for (const auto& pass : passes)
        for (int r = 0; r < rowCount; ++r)
            if (pass(r)) return r;
    return -1;
}

} // namespace TextRewrite

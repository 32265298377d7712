#pragma once
// A learner's hand on a text box, drawn at random from one generator: the
// ways a learner types a text that is meant to end up in the box. Accented
// letters by apostrophe or double quote, by their own key, or by a dead key
// (offscreen, as the input method delivers it: the mark shown while it waits,
// then the letter committed); capitals by Shift and by Caps Lock; a part
// pasted; a letter left out, then the caret moved back and the letter put
// in; the last letters deleted and typed again; spaces typed twice; a last
// space. Every key goes to the real box as a key or input-method event.
//
// What the typing should leave is known without the box's rules: the text
// asked for, in place. The checks compare the page's marks with that.

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

#include <random>

class Typist {
public:
    explicit Typist(std::uint32_t seed) : rng_(seed) { }

    // A draw of 0..n-1.
    int draw(int n) { return n <= 1 ? 0 : int(rng_() % std::uint32_t(n)); }
    bool chance(int n) { return draw(n) == 0; }

    // What the last typing did, for a failure's message.
    const QString& log() const { return log_; }

    // Types `text` at the caret of `box`. Text may stand after the caret
    // (a learner typing in front of what a button put in): the typed text
    // goes in front of it. lastSpace: a space may follow the text (the
    // learner's habit); the caller says where one is harmless.
    void type(QLineEdit* box, const QString& text, bool lastSpace = true)
    {
        drawHand();
        const bool doubleSpace = text.contains(QLatin1Char(' ')) && chance(3);
        if (doubleSpace) note(QStringLiteral("double-spaces"));
        box->setFocus();
        const int n = int(text.size());
        int from = 0;
        if (n > 1 && chance(6)) {
            // The first part pasted, the rest typed.
            from = 1 + draw(n);
            pastePart(box, text.left(from));
        }
        // A character left out, to be put in with the caret moved back: one
        // whose leaving out joins no two spaces, starts no word with a space.
        int omit = -1;
        if (n - from > 1 && chance(3)) {
            const int i = from + draw(n - from);
            const bool space = text.at(i) == QLatin1Char(' ');
            const bool spaceBefore = i == 0 || text.at(i - 1) == QLatin1Char(' ');
            const bool spaceAfter = i + 1 >= n || text.at(i + 1) == QLatin1Char(' ');
            if (space || !(spaceBefore && spaceAfter)) omit = i;
            if (i == 0 && n > 1 && text.at(1) == QLatin1Char(' ')) omit = -1;
            if (i == n - 1 && n > 1 && text.at(n - 2) == QLatin1Char(' ')) omit = -1;
        }
        for (int i = from; i < n; ++i) {
            if (i == omit) continue;
            typeChar(box, text.at(i));
            if (doubleSpace && text.at(i) == QLatin1Char(' ')) typeChar(box, text.at(i));
        }
        if (omit >= 0) {
            const int back = n - 1 - omit;
            note(QStringLiteral("left %1, %2 put in").arg(back).arg(text.at(omit)));
            arrows(box, Qt::Key_Left, back);
            typeChar(box, text.at(omit));
            arrows(box, Qt::Key_Right, back);
        }
        if (chance(4)) {
            // The last letters deleted and typed again; never back to the
            // start of a word, which would leave it a space to start with.
            const int k = 1 + draw(qMin(3, n));
            if (k < n && text.at(n - k - 1) != QLatin1Char(' ') && text.at(n - k) != QLatin1Char(' ')) {
                note(QStringLiteral("%1 deleted and typed again").arg(k));
                for (int j = 0; j < k; ++j) QTest::keyClick(box, Qt::Key_Backspace);
                for (int i = n - k; i < n; ++i) typeChar(box, text.at(i));
            }
        }
        if (lastSpace && chance(3)) {
            note(QStringLiteral("last space"));
            typeChar(box, QLatin1Char(' '));
        }
    }

    // A new typing: whether Caps Lock is on, or Shift comes now and then.
    void drawHand()
    {
        log_.clear();
        caps_ = chance(8);
        shift_ = !caps_ && chance(5);
        if (caps_) note(QStringLiteral("caps-lock"));
        if (shift_) note(QStringLiteral("shift"));
    }

    // One letter typed on any widget that takes keys, in one of the ways a
    // learner types it. markSafe: an apostrophe or double quote typed now
    // waits for its letter (nothing after it would take it instead).
    void letter(QWidget* target, QChar c, bool markSafe = true)
    {
        const QChar base = Base(c);
        if (base.isNull()) {
            plainKey(target, c);
            return;
        }
        const QChar upper = c.toUpper();
        const bool capital = caps_ || (shift_ && chance(3));
        int way = draw(3);
        if (way == 0 && !markSafe) way = 1;
        switch (way) {
        case 0:
            note(QStringLiteral("%1 by its mark").arg(c));
            plainKey(target, c.unicode() == 0xFC ? QLatin1Char('"') : QLatin1Char('\''));
            plainKey(target, base);
            return;
        case 1:
            note(QStringLiteral("%1 by its key").arg(c));
            send(target, QString(capital ? upper : c), Qt::Key_unknown,
                 capital && shift_ ? Qt::ShiftModifier : Qt::NoModifier);
            return;
        default: {
            // The dead key: the input method shows the mark while it waits,
            // then commits the accented letter.
            note(QStringLiteral("%1 by a dead key").arg(c));
            QInputMethodEvent waiting(QString(DeadMark(c)), {});
            QApplication::sendEvent(target, &waiting);
            QInputMethodEvent done;
            done.setCommitString(QString(capital ? upper : c));
            QApplication::sendEvent(target, &done);
            return;
        }
        }
    }

    // Deletes what the box holds as a learner does: the caret to the end,
    // then Backspace for every character.
    void clear(QLineEdit* box)
    {
        box->setFocus();
        arrows(box, Qt::Key_Right, int(box->text().size()));
        const int n = int(box->text().size());
        for (int i = 0; i < n; ++i) QTest::keyClick(box, Qt::Key_Backspace);
    }

    // The text with one letter changed to another small letter, drawn until
    // `wrong` says the result is wrong for the item; empty when no such
    // change was found. Only characters in [from, to) change.
    template <class Wrong>
    QString oneLetterChanged(const QString& text, int from, int to, Wrong wrong)
    {
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (to <= from) return {};
            const int i = from + draw(to - from);
            if (!text.at(i).isLetter()) continue;
            const QChar c = QChar(char16_t(u'a' + draw(26)));
            if (c == text.at(i)) continue;
            QString t = text;
            t[i] = c;
            if (wrong(t)) return t;
        }
        return {};
    }

private:
    void note(const QString& s) { log_ += (log_.isEmpty() ? QString() : QStringLiteral(", ")) + s; }

    static void send(QWidget* box, const QString& text, int key, Qt::KeyboardModifiers mods)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }

    static void arrows(QWidget* box, Qt::Key key, int n)
    {
        for (int i = 0; i < n; ++i) QTest::keyClick(box, key);
    }

    // One plain key: a letter (a capital as Caps Lock or Shift gives it),
    // a mark or a space.
    void plainKey(QWidget* box, QChar c)
    {
        const bool letter = c >= QLatin1Char('a') && c <= QLatin1Char('z');
        const bool upper = letter && (caps_ || (shift_ && chance(3)));
        const QChar typed = upper ? c.toUpper() : c;
        int key = Qt::Key_unknown;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (letter) key = Qt::Key_A + (c.unicode() - u'a');
        else if (c == QLatin1Char(' ')) key = Qt::Key_Space;
        else if (c == QLatin1Char('\'')) key = Qt::Key_Apostrophe;
        else if (c == QLatin1Char('"')) key = Qt::Key_QuoteDbl;
        if (upper && shift_) mods = Qt::ShiftModifier;
        if (c == QLatin1Char('"')) mods = Qt::ShiftModifier;
        send(box, QString(typed), key, mods);
    }

    // The base letter of an accented one, and the mark its dead key shows.
    static QChar Base(QChar c)
    {
        switch (c.unicode()) {
        case 0xE1: return QLatin1Char('a');
        case 0xE9: return QLatin1Char('e');
        case 0xED: return QLatin1Char('i');
        case 0xF3: return QLatin1Char('o');
        case 0xFA: return QLatin1Char('u');
        case 0xF1: return QLatin1Char('n');
        case 0xFC: return QLatin1Char('u');
        default: return QChar();
        }
    }
    static QChar DeadMark(QChar c)
    {
        if (c.unicode() == 0xF1) return QChar(0x02DC);
        if (c.unicode() == 0xFC) return QChar(0x00A8);
        return QChar(0x00B4);
    }

    // One character of the text at the box's caret. An apostrophe before
    // the letter after the caret would make that letter accented at once: a
    // learner putting a letter in there uses the letter's own key or a dead
    // key.
    void typeChar(QLineEdit* box, QChar c)
    {
        const QString after = box->text().mid(box->cursorPosition(), 1);
        letter(box, c, after.isEmpty() || !QStringLiteral("aeiounAEIOUN").contains(after));
    }

    // A part of the text pasted: as written, with the accents written the
    // apostrophe way, decomposed, or in capitals.
    void pastePart(QLineEdit* box, const QString& part)
    {
        QString pasted = part;
        switch (draw(4)) {
        case 0: break;
        case 1:
            pasted.clear();
            for (QChar c : part) {
                const QChar base = Base(c);
                if (base.isNull()) pasted += c;
                else pasted += (c.unicode() == 0xFC ? QStringLiteral("\"") : QStringLiteral("'")) + base;
            }
            break;
        case 2: pasted = part.normalized(QString::NormalizationForm_D); break;
        default: pasted = part.toUpper(); break;
        }
        note(QStringLiteral("pasted \"%1\"").arg(pasted));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    std::mt19937 rng_;
    QString log_;
    bool caps_ = false;
    bool shift_ = false;
};

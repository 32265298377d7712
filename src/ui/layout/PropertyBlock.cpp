/*
 * Turns typed property records into a compact byte string and back. Encoding writes only names and
 * values, so decoding asks PropertyType for the type of each name, using the kind of control the
 * block belongs to. PropertyType answers from tables built once out of the window's and the
 * controls' own record lists, plus the identity, position and lock properties added for kinds
 * other than the window. Decoding stops at the first bad record and gives nothing, so a caller
 * never receives a partial list.
 */
#include "ui/layout/PropertyBlock.h"

#include "ui/layout/CommonSettings.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

const char* KindName(Kind k)
{
    switch (k) {
    case Kind::Window: return "Window";
    case Kind::BevelButton: return "BevelButton";
    case Kind::Canvas: return "Canvas";
    case Kind::CheckBox: return "CheckBox";
    case Kind::EditField: return "EditField";
    case Kind::Listbox: return "Listbox";
    case Kind::PagePanel: return "PagePanel";
    case Kind::PopupMenu: return "PopupMenu";
    case Kind::PushButton: return "PushButton";
    case Kind::RadioButton: return "RadioButton";
    case Kind::StaticText: return "StaticText";
    case Kind::UpDownArrows: return "UpDownArrows";
    }
    return "?";
}

const char* EventName(Event e)
{
    switch (e) {
    case Event::Action: return "Action";
    case Event::MouseDown: return "MouseDown";
    case Event::Paint: return "Paint";
    case Event::KeyDown: return "KeyDown";
    case Event::TextChange: return "TextChange";
    case Event::Change: return "Change";
    case Event::Down: return "Down";
    case Event::Up: return "Up";
    case Event::GotFocus: return "GotFocus";
    case Event::Open: return "Open";
    case Event::MouseUp: return "MouseUp";
    case Event::MouseDrag: return "MouseDrag";
    }
    return "?";
}

namespace {

// Holds only while UpDownArrows is the enumerator with the highest value. A kind placed after it
// would get no index, and PropertyType would then find none of its properties.
constexpr std::size_t kKindCount = std::size_t(Kind::UpDownArrows) + 1;

// Every property of one kind with its type, looked up by name.
using TypeIndex = QHash<QByteArray, PropType>;

// The window's index comes from its records alone. For other kinds the names listed here go in
// first and the kind's common records after them; insert replaces an existing key, so a common
// record of the same name decides the type.
TypeIndex BuildTypeIndex(Kind kind)
{
    TypeIndex types;
    if (kind == Kind::Window) {
        for (const PropRecord& r : WindowRecords())
            types.insert(r.name, r.value.Type());
        return types;
    }
    types.insert("Name", PropType::String);
    for (const char* n : {"Index", "Left", "Top", "Width", "Height", "TabPanelIndex", "TabIndex"})
        types.insert(n, PropType::Int32);
    for (const char* n : {"LockLeft", "LockTop", "LockRight", "LockBottom"})
        types.insert(n, PropType::Boolean);
    for (const PropRecord& r : CommonRecords(kind))
        types.insert(r.name, r.value.Type());
    return types;
}

} // namespace

// Gives nothing both for a kind beyond the table and for a name the kind lacks. Names are compared
// byte for byte, so "left" does not find "Left".
std::optional<PropType> PropertyType(Kind kind, const QByteArray& name)
{
    // The kinds and their records never change: one index per kind, built
    // on first use, instead of a scan of the kind's records per look-up.
    static const std::array<TypeIndex, kKindCount> byKind = [] {
        std::array<TypeIndex, kKindCount> all;
        for (std::size_t k = 0; k < all.size(); ++k)
            all[k] = BuildTypeIndex(Kind(k));
        return all;
    }();
    const std::size_t k = std::size_t(kind);
    if (k >= byKind.size())
        return std::nullopt;
    const auto it = byKind[k].constFind(name);
    if (it == byKind[k].cend())
        return std::nullopt;
    return *it;
}

namespace {

// Works on an unsigned copy so that the shifts of a negative number are plain bit moves: -2 is
// written as FF FF FF FE.
void PutInt32(QByteArray& out, qint32 v)
{
    const quint32 u = quint32(v);
    out.append(char((u >> 24) & 0xFF));
    out.append(char((u >> 16) & 0xFF));
    out.append(char((u >> 8) & 0xFF));
    out.append(char(u & 0xFF));
}

// The caller must have checked that four bytes remain from at. The step through quint8 keeps a
// byte such as FF from being sign-extended over the higher bytes where char is signed.
quint32 GetUInt32(const QByteArray& in, qsizetype at)
{
    return (quint32(quint8(in[at])) << 24) | (quint32(quint8(in[at + 1])) << 16)
        | (quint32(quint8(in[at + 2])) << 8) | quint32(quint8(in[at + 3]));
}

// Accepts a letter or underscore followed by letters, digits or underscores. No accepted name
// holds a space, which is why the first space can end the name in a block.
bool ValidName(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    const char first = name[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_'))
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Lets DecodeBlock store the reason and leave in a single return statement. A null error pointer
// only drops the text.
std::optional<PropertyList> Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

// The caller must give each value the type PropertyType reports for its name, because the block
// does not record it and nothing here checks it. A Left of 300 becomes the bytes of "Left", a
// space, then 00 00 01 2C.
QByteArray EncodeBlock(const PropertyList& records)
{
    QByteArray out;
    for (const PropRecord& r : records) {
        out.append(r.name);
        out.append(' ');
        switch (r.value.Type()) {
        case PropType::Int32:
            PutInt32(out, r.value.Int());
            break;
        case PropType::Boolean:
            out.append(char(r.value.Bool() ? 1 : 0));
            break;
        case PropType::Color: {
            const quint32 c = r.value.ColorValue().value;
            out.append(char((c >> 16) & 0xFF));
            out.append(char((c >> 8) & 0xFF));
            out.append(char(c & 0xFF));
            break;
        }
        case PropType::String: {
            const QByteArray utf8 = r.value.Str().toUtf8();
            // Counts UTF-8 bytes, not characters: a lone "é" is written with a count of 2.
            PutInt32(out, qint32(utf8.size()));
            out.append(utf8);
            break;
        }
        }
    }
    return out;
}

// Keeps at on the start of a record, then moves it past the name and the value in turn. An empty
// block gives an empty list, not a failure, and *error is written only when decoding fails.
std::optional<PropertyList> DecodeBlock(const QByteArray& block, Kind kind, QString* error)
{
    PropertyList out;
    qsizetype at = 0;
    const qsizetype n = block.size();
    while (at < n) {
        // A value byte of 0x20 is not mistaken for this space, since at already stands past the
        // previous value.
        const qsizetype space = block.indexOf(' ', at);
        if (space < 0)
            return Fail(error, QStringLiteral("record at byte %1 has no space after its name").arg(at));
        const QByteArray name = block.mid(at, space - at);
        if (!ValidName(name))
            return Fail(error, QStringLiteral("bad property name at byte %1").arg(at));
        // The type decides how many bytes the value takes, so a record with an unknown name cannot
        // be skipped and ends the decoding.
        const std::optional<PropType> type = PropertyType(kind, name);
        if (!type)
            return Fail(error, QStringLiteral("%1 has no property %2").arg(QLatin1String(KindName(kind)), QString::fromLatin1(name)));
        at = space + 1;
        const qsizetype left = n - at;
        switch (*type) {
        case PropType::Int32:
            if (left < 4)
                return Fail(error, QStringLiteral("%1: Int32 runs past the end").arg(QString::fromLatin1(name)));
            // The cast to qint32 brings the sign back: FF FF FF FE reads as -2.
            out.push_back({name, PropValue(int(qint32(GetUInt32(block, at))))});
            at += 4;
            break;
        case PropType::Boolean: {
            if (left < 1)
                return Fail(error, QStringLiteral("%1: Boolean runs past the end").arg(QString::fromLatin1(name)));
            const quint8 b = quint8(block[at]);
            if (b > 1)
                return Fail(error, QStringLiteral("%1: Boolean byte %2").arg(QString::fromLatin1(name)).arg(b));
            out.push_back({name, PropValue(b == 1)});
            at += 1;
            break;
        }
        case PropType::Color:
            if (left < 3)
                return Fail(error, QStringLiteral("%1: Color runs past the end").arg(QString::fromLatin1(name)));
            out.push_back({name, PropValue(Rgb{(quint32(quint8(block[at])) << 16) | (quint32(quint8(block[at + 1])) << 8) | quint32(quint8(block[at + 2]))})});
            at += 3;
            break;
        case PropType::String: {
            if (left < 4)
                return Fail(error, QStringLiteral("%1: String count runs past the end").arg(QString::fromLatin1(name)));
            const quint32 count = GetUInt32(block, at);
            at += 4;
            // Compared as unsigned, so a count of FF FF FF FF is a huge length and is refused, not
            // taken as -1. A count of 0 passes and gives an empty string.
            if (count > quint32(n - at))
                return Fail(error, QStringLiteral("%1: String of %2 bytes runs past the end").arg(QString::fromLatin1(name)).arg(count));
            QStringDecoder decoder(QStringDecoder::Utf8);
            const QString text = decoder.decode(QByteArrayView(block.constData() + at, qsizetype(count)));
            if (decoder.hasError())
                return Fail(error, QStringLiteral("%1: String is not UTF-8").arg(QString::fromLatin1(name)));
            out.push_back({name, PropValue(text)});
            at += qsizetype(count);
            break;
        }
        }
    }
    return out;
}

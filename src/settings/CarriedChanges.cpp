/*
 * Joins settings records and an optional tagged trailer into one byte string, and takes such
 * strings apart again. Split reads what NewFileBytes and BesideBytes write, TakenIn what FileBytes
 * writes. The trailers store no record lengths, so RecordSize has to find where each record ends.
 * Ids from IdOf tie the two kinds of file together: LastTakenIn compares those listed by a
 * settings file with those in a ".new" file's steps.
 */
#include "settings/CarriedChanges.h"

#include "settings/SettingsCodec.h"

#include <QCryptographicHash>

#include <algorithm>

namespace Preferences::Carried {

namespace {
// The trailers open with their tags; counts are Int16, big-endian.
const QByteArray CarriedTag = QByteArrayLiteral("QUORELCARRIED1");
const QByteArray TakenInTag = QByteArrayLiteral("QUORELTAKENIN1");
const QByteArray BesideTag = QByteArrayLiteral("QUORELBESIDE1");
// The length of a SHA-256 digest, as IdOf returns it. Ids are stored without separators, so
// readIds depends on every id having this size.
constexpr int IdSize = 32;

int int16At(const QByteArray& bytes, qsizetype at)
{
    // Through unsigned char, since a byte of 0x80 or more could be negative as plain char and
    // spoil the OR. The caller ensures that at + 1 is inside the array.
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

QByteArray int16Bytes(int n)
{
    QByteArray out;
    out.append(char((n >> 8) & 0xFF));
    out.append(char(n & 0xFF));
    return out;
}

// A count of ids, then the ids.
QByteArray idsBytes(const QList<QByteArray>& ids)
{
    QByteArray out = int16Bytes(int(ids.size()));
    for (const QByteArray& id : ids)
        out.append(id);
    return out;
}

// The ids at the start of `bytes`, and where they end; false where the
// bytes end before them.
bool readIds(const QByteArray& bytes, QList<QByteArray>& ids, qsizetype& end)
{
    if (bytes.size() < 2) return false;
    const int count = int16At(bytes, 0);
    // Relative to the bytes passed in, so a caller that cut off a tag adds its length back. Two
    // ids end at 2 + 64 = 66. A count of zero succeeds with an empty list.
    end = 2 + qsizetype(count) * IdSize;
    if (end > bytes.size()) return false;
    ids.clear();
    for (int i = 0; i < count; ++i)
        ids << bytes.mid(2 + qsizetype(i) * IdSize, IdSize);
    return true;
}
} // namespace

QByteArray IdOf(const QByteArray& newFileBytes)
{
    return QCryptographicHash::hash(newFileBytes, QCryptographicHash::Sha256);
}

NewFile Split(const QByteArray& bytes)
{
    NewFile parts;
    const qsizetype size = RecordSize(bytes);
    if (size < 0 || size == bytes.size()) {
        parts.kept = bytes;
        return parts;
    }
    parts.kept = bytes.left(size);
    const QByteArray rest = bytes.mid(size);
    const qsizetype baseSize = RecordSize(rest);
    if (baseSize < 0) {
        parts.base = rest;
        return parts;
    }
    parts.base = rest.left(baseSize);
    // The steps: their count (Int16), then each one's ids and record. Any
    // other tail is no trailer of this program's: none is read.
    QByteArray tail = rest.mid(baseSize);
    if (tail.startsWith(BesideTag)) {
        QList<QByteArray> ids;
        qsizetype end = 0;
        if (!readIds(tail.mid(BesideTag.size()), ids, end) || ids.isEmpty()) return parts;
        const QByteArray base = tail.mid(BesideTag.size() + end);
        // The base must fill the tail exactly. Both beside fields are set only after this check,
        // so they are filled together or stay empty together.
        if (RecordSize(base) != base.size()) return parts;
        parts.besideIds = ids;
        parts.besideBase = base;
        return parts;
    }
    if (!tail.startsWith(CarriedTag) || tail.size() < CarriedTag.size() + 2) return parts;
    const int steps = int16At(tail, CarriedTag.size());
    tail = tail.mid(CarriedTag.size() + 2);
    QList<Step> carried;
    for (int i = 0; i < steps; ++i) {
        Step step;
        qsizetype end = 0;
        // A step without ids is refused because all_of is true for an empty list: LastTakenIn
        // would count it as taken in.
        if (!readIds(tail, step.ids, end) || step.ids.isEmpty()) return parts;
        tail = tail.mid(end);
        const qsizetype after = RecordSize(tail);
        if (after < 0) return parts;
        step.after = tail.left(after);
        tail = tail.mid(after);
        carried << step;
    }
    // Steps are handed over only when they use up the whole tail; one stray byte leaves carried
    // empty.
    if (tail.isEmpty()) parts.carried = carried;
    return parts;
}

QByteArray Records(const NewFile& parts)
{
    return parts.kept + parts.base;
}

QByteArray NewFileBytes(const QByteArray& kept, const QByteArray& base, const QList<Step>& carried)
{
    if (carried.isEmpty()) return kept + base;
    // The latest steps: a save that took in a later one took in the
    // earlier ones too.
    const QList<Step> steps = carried.size() > MaxSteps ? carried.mid(carried.size() - MaxSteps) : carried;
    QByteArray out = kept + base + CarriedTag + int16Bytes(int(steps.size()));
    for (const Step& step : steps)
        out += idsBytes(step.ids) + step.after;
    return out;
}

QByteArray BesideBytes(const QByteArray& kept, const QByteArray& joined, const QList<QByteArray>& ids,
                       const QByteArray& base)
{
    return kept + joined + BesideTag + idsBytes(ids) + base;
}

NewFile InTheirPlace(const NewFile& beside)
{
    NewFile parts;
    parts.kept = beside.kept;
    parts.base = beside.besideBase;
    // What beside was measured against, the run as the joined files left it, becomes the step's
    // record.
    parts.carried = {Step{beside.besideIds, beside.base}};
    return parts;
}

qsizetype LastTakenIn(const NewFile& parts, const QList<QByteArray>& takenIn)
{
    // Newest first, so the first match is the latest step. With files A and B in a step, A alone
    // in takenIn is no match.
    for (qsizetype i = parts.carried.size() - 1; i >= 0; --i) {
        const Step& step = parts.carried[i];
        if (std::ranges::all_of(step.ids, [&takenIn](const QByteArray& id) { return takenIn.contains(id); }))
            return i;
    }
    return -1;
}

bool CarriesOn(const NewFile& parts, const QByteArray& id)
{
    return std::ranges::any_of(parts.carried, [&id](const Step& step) { return step.ids.contains(id); });
}

QList<QByteArray> TakenIn(const QByteArray& fileBytes)
{
    const qsizetype size = RecordSize(fileBytes);
    if (size < 0) return {};
    const QByteArray tail = fileBytes.mid(size);
    QList<QByteArray> ids;
    qsizetype end = 0;
    if (!tail.startsWith(TakenInTag) || !readIds(tail.mid(TakenInTag.size()), ids, end)) return {};
    return ids;
}

QByteArray FileBytes(const QByteArray& record, QList<QByteArray> takenIn)
{
    if (takenIn.isEmpty()) return record;
    // Drops from the front, where the oldest ids are: of 40, the first 8 go.
    if (takenIn.size() > MaxTakenIn) takenIn = takenIn.mid(takenIn.size() - MaxTakenIn);
    return record + TakenInTag + idsBytes(takenIn);
}

} // namespace Preferences::Carried

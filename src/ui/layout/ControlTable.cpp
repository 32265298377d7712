/*
 * Joins the seven page tables into one list of row pointers, orders it for creation, looks rows up
 * by name and index, and turns a row into the property list its control is set up from. AllRows
 * feeds both the sorted list and the look-up index, which are built once on first use and then
 * shared. RowRecords layers its values: head records from the row, then the kind's common records,
 * then the row's differences. RowBlock encodes that result.
 */
#include "ui/layout/ControlTable.h"

#include "ui/layout/CommonSettings.h"

#include <QHash>

#include <algorithm>

bool Binding::TakesIndex() const
{
    return std::holds_alternative<bind::PlainIdx>(handler) || std::holds_alternative<bind::PaintIdx>(handler)
        || std::holds_alternative<bind::MouseIdx>(handler) || std::holds_alternative<bind::KeyIdx>(handler);
}

std::vector<const ControlRow*> AllRows()
{
    std::vector<const ControlRow*> out;
    // The result points into the tables instead of copying rows, so the pointers hold only as long
    // as the tables do.
    for (const auto* table : {&WindowRows(), &SetupPageRows(), &VerbTestRows(), &ConjugationRows(),
                              &PuzzleRows(), &CustomListRows(), &OptionsRows()})
        for (const ControlRow& r : *table)
            out.push_back(&r);
    return out;
}

const std::vector<const ControlRow*>& CreationOrder()
{
    static const std::vector<const ControlRow*> order = [] {
        std::vector<const ControlRow*> rows = AllRows();
        // The sort must be stable: rows with the same batch and step keep the table order AllRows
        // gave them. Batch decides first, so batch 1 step 9 comes before batch 2 step 0.
        std::stable_sort(rows.begin(), rows.end(), [](const ControlRow* a, const ControlRow* b) {
            return std::pair(a->creation.batch, a->creation.step) < std::pair(b->creation.batch, b->creation.step);
        });
        return rows;
    }();
    return order;
}

const ControlRow* FindRow(const QString& name, int index)
{
    // The tables never change: one index over them, built on first use,
    // instead of a scan of every row per look-up.
    static const QHash<std::pair<QString, int>, const ControlRow*> byKey = [] {
        QHash<std::pair<QString, int>, const ControlRow*> h;
        // If two rows shared a name and index, the later one would replace the earlier in the
        // hash.
        for (const ControlRow* r : AllRows())
            h.insert({QString::fromUtf8(r->member.name), r->index}, r);
        return h;
    }();
    return byKey.value({name, index}, nullptr);
}

PropertyList RowRecords(const ControlRow& row, QString* error)
{
    const PropertyList& common = CommonRecords(row.member.kind);
    PropertyList out;
    // Twelve is the number of head records pushed below.
    out.reserve(12 + common.size());
    out.push_back({QByteArrayLiteral("Name"), PropValue(QString::fromUtf8(row.member.name))});
    out.push_back({QByteArrayLiteral("Index"), PropValue(row.index)});
    out.push_back({QByteArrayLiteral("Left"), PropValue(row.left)});
    out.push_back({QByteArrayLiteral("Top"), PropValue(row.top)});
    out.push_back({QByteArrayLiteral("Width"), PropValue(row.width)});
    out.push_back({QByteArrayLiteral("Height"), PropValue(row.height)});
    out.push_back({QByteArrayLiteral("LockLeft"), PropValue(false)});
    out.push_back({QByteArrayLiteral("LockTop"), PropValue(false)});
    out.push_back({QByteArrayLiteral("LockRight"), PropValue(false)});
    out.push_back({QByteArrayLiteral("LockBottom"), PropValue(false)});
    out.push_back({QByteArrayLiteral("TabPanelIndex"), PropValue(row.tabPanelIndex)});
    out.push_back({QByteArrayLiteral("TabIndex"), PropValue(row.tabIndex)});
    for (const PropRecord& r : common) {
        out.push_back(r);
        // A row without a caption keeps the value of the common record.
        if (row.caption && (r.name == "Caption" || r.name == "Text"))
            out.back().value = PropValue(QString::fromUtf8(row.caption));
    }
    // Differences replace values in place, so the order of the records never changes. The error
    // text is written only on a problem and a later problem overwrites an earlier one; the list is
    // returned either way.
    for (const Setting& s : row.differs) {
        bool found = false;
        for (PropRecord& r : out) {
            if (r.name == s.name) {
                if (r.value.Type() != s.value.Type() && error)
                    *error = QStringLiteral("%1: %2 has the wrong type")
                                 .arg(QString::fromUtf8(row.member.name), QLatin1String(s.name));
                r.value = s.value;
                found = true;
                break;
            }
        }
        if (!found && error)
            *error = QStringLiteral("%1: %2 has no record %3")
                         .arg(QString::fromUtf8(row.member.name), QLatin1String(KindName(row.member.kind)),
                              QLatin1String(s.name));
    }
    return out;
}

QByteArray RowBlock(const ControlRow& row, QString* error)
{
    return EncodeBlock(RowRecords(row, error));
}

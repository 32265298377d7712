#pragma once
// Control property blocks: the design-time settings of the window or of one
// control as a byte string of typed records placed end to end. Each record is
// the property's name (ASCII), one space, then the value: Int32 as 4 bytes
// big-endian, Boolean as 1 byte (0 or 1), Color as 3 bytes red, green, blue,
// String as a 4-byte big-endian byte count followed by that many bytes of
// UTF-8. Records carry no type tag: the type follows from the name and the
// kind of control the block is for.

#include "ui/layout/Kinds.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

enum class PropType {
    Int32,
    Boolean,
    Color,
    String
};

// A 24-bit colour as 0xRRGGBB, kept apart from Int32 so that a record's type
// is part of its value.
struct Rgb {
    quint32 value = 0;
    bool operator==(const Rgb&) const = default;
};

class PropValue {
public:
    PropValue() : v_(qint32(0)) { }
    PropValue(int i) : v_(qint32(i)) { }
    PropValue(bool b) : v_(b) { }
    PropValue(Rgb c) : v_(c) { }
    PropValue(const char* utf8) : v_(QString::fromUtf8(utf8)) { }
    PropValue(const QString& s) : v_(s) { }

    PropType Type() const { return PropType(v_.index()); }
    qint32 Int() const { return std::get<qint32>(v_); }
    bool Bool() const { return std::get<bool>(v_); }
    Rgb ColorValue() const { return std::get<Rgb>(v_); }
    const QString& Str() const { return std::get<QString>(v_); }

    bool operator==(const PropValue&) const = default;

private:
    std::variant<qint32, bool, Rgb, QString> v_;
};

struct PropRecord {
    QByteArray name;
    PropValue value;
    bool operator==(const PropRecord&) const = default;
};

using PropertyList = std::vector<PropRecord>;

// The type of a property of a kind of control, or nothing when the kind has
// no such property.
std::optional<PropType> PropertyType(Kind kind, const QByteArray& name);

// Encodes the records in their order.
QByteArray EncodeBlock(const PropertyList& records);

// Decodes a block for a control of the given kind. A block that does not
// parse (a name the kind lacks, a value running past the end, a string that
// is not UTF-8, a Boolean byte other than 0 or 1, a missing space) gives
// nothing and the reason in *error.
std::optional<PropertyList> DecodeBlock(const QByteArray& block, Kind kind, QString* error = nullptr);

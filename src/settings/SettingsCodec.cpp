#include "settings/SettingsCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <memory>

namespace Preferences {

void Capture(SavedSettings& out)
{
    out.FormHeight = FormHeight;
    out.FormWidth = FormWidth;
    out.FormTop = FormTop;
    out.FormLeft = FormLeft;
    out.ShowOverview = ShowOverview;
    out.NoShowVOS = NoShowVOS;
    out.MainFont = LearnerFont();
    out.TenseGroups = TenseGroups;
    out.Pronouns = Pronouns;
    out.VerbTypes = VerbTypes;
    out.Tenses = Tenses;
    out.LinkVerbs = LinkVerbs;
    out.VerbTestIdx = VerbTestIdx;
    out.XWordIdx = XWordIdx;
    out.WordGameIdx = WordGameIdx;
    out.AutoCheck = AutoCheck;
    out.GridSizeIdx = GridSizeIdx;
    out.nFreeWords = nFreeWords;
    out.nSearchWords = nSearchWords;
    out.PrintIdx = PrintIdx;
    out.CustomListSelected = CustomListSelected;
    out.CustomListNo = CustomListNo;
    out.CustomListNames = CustomListNames;
    out.CustomLists = CustomLists;
}

void Apply(const SavedSettings& in)
{
    FormHeight = in.FormHeight;
    FormWidth = in.FormWidth;
    FormTop = in.FormTop;
    FormLeft = in.FormLeft;
    ShowOverview = in.ShowOverview;
    NoShowVOS = in.NoShowVOS;
    ChooseMainFont(in.MainFont);
    TenseGroups = in.TenseGroups;
    Pronouns = in.Pronouns;
    VerbTypes = in.VerbTypes;
    Tenses = in.Tenses;
    LinkVerbs = in.LinkVerbs;
    VerbTestIdx = in.VerbTestIdx;
    XWordIdx = in.XWordIdx;
    WordGameIdx = in.WordGameIdx;
    AutoCheck = in.AutoCheck;
    GridSizeIdx = in.GridSizeIdx;
    nFreeWords = in.nFreeWords;
    nSearchWords = in.nSearchWords;
    PrintIdx = in.PrintIdx;
    CustomListSelected = in.CustomListSelected;
    CustomListNo = in.CustomListNo;
    CustomListNames = in.CustomListNames;
    CustomLists = in.CustomLists;
}

int CountNamedLists(const std::array<QString, CustomListSlots>& names)
{
    int n = 0;
    for (const QString& name : names) {
        if (!name.trimmed().isEmpty())
            ++n;
    }
    return n;
}

QString ChosenListName(const std::array<QString, CustomListSlots>& names, int no)
{
    return no >= 0 && no < CustomListSlots ? names[std::size_t(no)].trimmed() : QString();
}

QString ChosenListName(const SavedSettings& s)
{
    return ChosenListName(s.CustomListNames, s.CustomListNo);
}

QString ShownListName(const SavedSettings& s)
{
    if (const QString chosen = ChosenListName(s); !chosen.isEmpty()) return chosen;
    for (const QString& name : s.CustomListNames)
        if (!name.trimmed().isEmpty()) return name.trimmed();
    return QString();
}

bool IsListName(const QByteArray& bytes, QString& name)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    name = utf8.decode(bytes);
    bool isName = !utf8.hasError();
    for (QChar& c : name) {
        if (c == QChar::ReplacementCharacter) {
            isName = false;
        } else if (c.category() == QChar::Other_Control) {
            c = QChar::ReplacementCharacter;
            isName = false;
        }
    }
    return isName;
}

bool NamesWalk(const QByteArray& bytes)
{
    qsizetype pos = FixedPartSize;
    for (int k = 0; k < CustomListSlots; ++k) {
        if (pos >= bytes.size())
            return false;
        pos += 1 + static_cast<unsigned char>(bytes[pos]);
    }
    const qsizetype rest = bytes.size() - pos;
    return rest == MainListBlockSize || rest == MainListBlockSize + ExtraListBlockSize;
}

qsizetype RecordSize(const QByteArray& bytes)
{
    qsizetype pos = FixedPartSize;
    for (int k = 0; k < CustomListSlots; ++k) {
        if (pos >= bytes.size())
            return -1;
        pos += 1 + static_cast<unsigned char>(bytes[pos]);
    }
    const qsizetype size = pos + MainListBlockSize + ExtraListBlockSize;
    return size <= bytes.size() ? size : -1;
}

QByteArray Utf8Prefix(const QString& name, int maxBytes)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    // bytes[cut] is the first byte left out; while it continues a
    // character, that character would be split, so leave it out whole.
    qsizetype cut = std::max(maxBytes, 0);
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

namespace {

class Writer {
public:
    explicit Writer(QByteArray& out) : out_(out) { }

    void Int16(int value)
    {
        const int v = std::clamp(value, -32768, 32767);
        const auto u = static_cast<quint16>(static_cast<qint16>(v));
        out_.append(static_cast<char>(u >> 8));
        out_.append(static_cast<char>(u & 0xFF));
    }
    void Bool(bool value) { out_.append(value ? '\1' : '\0'); }
    template <std::size_t N>
    void Bools(const std::array<bool, N>& values)
    {
        for (bool b : values)
            Bool(b);
    }
    void Name(const QString& name)
    {
        const QByteArray bytes = Utf8Prefix(name, MaxNameBytes);
        out_.append(static_cast<char>(bytes.size()));
        out_.append(bytes);
    }

private:
    QByteArray& out_;
};

// Reads fields in order; a field past the end marks the input too short,
// and later reads are ignored.
class Reader {
public:
    explicit Reader(const QByteArray& in) : in_(in) { }

    bool Short() const { return short_; }
    bool Repaired() const { return repaired_; }
    qsizetype Remaining() const { return in_.size() - pos_; }

    // Int16, sign-extended; outside lo..hi the target keeps its default.
    void Int16(int& target, int lo, int hi)
    {
        if (!need(2))
            return;
        const auto u = static_cast<quint16>((byte(pos_) << 8) | byte(pos_ + 1));
        pos_ += 2;
        const int v = static_cast<qint16>(u);
        if (v < lo || v > hi)
            repaired_ = true;
        else
            target = v;
    }
    // Boolean byte: 0 or 1; anything else keeps the default.
    void Bool(bool& target)
    {
        if (!need(1))
            return;
        const int v = byte(pos_++);
        if (v > 1)
            repaired_ = true;
        else
            target = v == 1;
    }
    template <std::size_t N>
    void Bools(std::array<bool, N>& values)
    {
        for (bool& b : values)
            Bool(b);
    }
    // A list's verb flag: 0 or 1. False for any other byte (target left
    // alone): no list of this program holds one.
    bool Flag(bool& target)
    {
        if (!need(1))
            return false;
        const int v = byte(pos_++);
        if (v > 1) {
            repaired_ = true;
            return false;
        }
        target = v == 1;
        return true;
    }
    void Skip(qsizetype n)
    {
        if (need(n))
            pos_ += n;
    }
    enum class NameRead {
        Read,   // target holds the name
        NoName, // passed over; target holds it as a message can show it
        Cut,    // the input counts as ending before it
    };
    // A name that is no name at all (see IsListName) is passed over when
    // the names can be walked (walks); otherwise the input counts as ending
    // before it, as the length byte that led here cannot be trusted either.
    NameRead Name(QString& target, bool walks)
    {
        if (!need(1))
            return NameRead::Cut;
        const int n = byte(pos_);
        if (!need(1 + n))
            return NameRead::Cut;
        QString name;
        const bool isName = IsListName(in_.mid(pos_ + 1, n), name);
        if (!isName && !walks) {
            short_ = true;
            return NameRead::Cut;
        }
        pos_ += 1 + n;
        target = name.normalized(QString::NormalizationForm_C);
        return isName ? NameRead::Read : NameRead::NoName;
    }

private:
    bool need(qsizetype n)
    {
        if (short_ || Remaining() < n) {
            short_ = true;
            return false;
        }
        return true;
    }
    int byte(qsizetype i) const { return static_cast<unsigned char>(in_[i]); }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    bool short_ = false;
    bool repaired_ = false;
};

} // namespace

QByteArray Encode(const SavedSettings& in)
{
    QByteArray out;
    out.reserve(FixedPartSize + CustomListSlots + MainListBlockSize + ExtraListBlockSize);
    Writer w(out);
    w.Int16(in.FormHeight);
    w.Int16(in.FormWidth);
    w.Int16(in.FormTop);
    w.Int16(in.FormLeft);
    w.Bool(in.ShowOverview);
    w.Bool(in.NoShowVOS);
    w.Int16(in.MainFont);
    w.Bools(in.TenseGroups);
    w.Bools(in.Pronouns);
    w.Bools(in.VerbTypes);
    w.Bools(in.Tenses);
    w.Bools(in.LinkVerbs);
    w.Int16(in.VerbTestIdx);
    w.Int16(in.XWordIdx);
    w.Int16(in.WordGameIdx);
    w.Bool(in.AutoCheck);
    w.Int16(in.GridSizeIdx);
    w.Int16(in.nFreeWords);
    w.Int16(in.nSearchWords);
    w.Int16(in.PrintIdx);
    w.Bool(false); // reserved
    w.Bool(in.CustomListSelected);
    w.Int16(in.CustomListNo);
    for (const QString& name : in.CustomListNames)
        w.Name(name);
    for (const auto& list : in.CustomLists) {
        for (int v = 0; v < FileListWidth; ++v)
            w.Bool(list[v]);
    }
    for (const auto& list : in.CustomLists) {
        for (int v = FileListWidth; v < CustomListWidth; ++v)
            w.Bool(list[v]);
    }
    return out;
}

DecodeStatus Decode(const QByteArray& bytes, SavedSettings& out, DecodeReport* report)
{
    // Field bounds; the main text size covers every size the window picks.
    constexpr int Int16Min = -32768;
    constexpr int Int16Max = 32767;
    auto s = std::make_unique<SavedSettings>(out);
    Reader r(bytes);
    // No window is less than nothing high or wide.
    r.Int16(s->FormHeight, 0, Int16Max);
    r.Int16(s->FormWidth, 0, Int16Max);
    r.Int16(s->FormTop, Int16Min, Int16Max);
    r.Int16(s->FormLeft, Int16Min, Int16Max);
    r.Bool(s->ShowOverview);
    r.Bool(s->NoShowVOS);
    r.Int16(s->MainFont, 14, 22);
    r.Bools(s->TenseGroups);
    r.Bools(s->Pronouns);
    r.Bools(s->VerbTypes);
    r.Bools(s->Tenses);
    r.Bools(s->LinkVerbs);
    r.Int16(s->VerbTestIdx, 0, 1);
    r.Int16(s->XWordIdx, 0, 3);
    r.Int16(s->WordGameIdx, 0, 3);
    r.Bool(s->AutoCheck);
    r.Int16(s->GridSizeIdx, 1, 5);
    r.Int16(s->nFreeWords, 10, 20);
    r.Int16(s->nSearchWords, 10, 25);
    r.Int16(s->PrintIdx, 0, 8);
    r.Skip(1); // reserved
    r.Bool(s->CustomListSelected);
    r.Int16(s->CustomListNo, -1, CustomListSlots - 1);
    DecodeReport found;
    found.settingsWhole = !r.Short();
    found.settingsInBounds = !r.Repaired();
    // No run of this program writes a window of size 0, and a file whose
    // settings are all 0 bytes is what a power cut can leave: none of them
    // is kept. Settings all 0xFF bytes (what an erased disk block holds)
    // are no settings either.
    const QByteArray fixed = bytes.left(FixedPartSize);
    found.settingsZero = !fixed.isEmpty() && fixed.count('\0') == fixed.size();
    const bool settingsErased = !fixed.isEmpty() && fixed.count('\xFF') == fixed.size();
    if (found.settingsZero || settingsErased)
        found.settingsInBounds = false;

    // A list is whole with its name and its 701 flags, every flag a 0 or a
    // 1; the names all come before the first list's flags.
    const bool walks = NamesWalk(bytes);
    std::array<Reader::NameRead, CustomListSlots> nameRead{};
    std::array<bool, CustomListSlots> whole{};
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        nameRead[k] = r.Name(s->CustomListNames[k], walks);
    found.namesWhole = !r.Short();
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        whole[k] = nameRead[k] == Reader::NameRead::Read && r.Remaining() >= FileListWidth;
        for (int v = 0; v < FileListWidth; ++v)
            if (!r.Flag(s->CustomLists[k][v]))
                whole[k] = false;
    }
    bool damaged = r.Short();

    // The block for verbs 701..710: absent in older files (False there); a
    // cut-off block gives what it holds.
    for (auto& list : s->CustomLists)
        std::fill(list.begin() + FileListWidth, list.end(), false);
    if (!damaged && r.Remaining() > 0) {
        damaged = r.Remaining() < ExtraListBlockSize;
        for (std::size_t k = 0; k < CustomListSlots; ++k) {
            for (int v = FileListWidth; v < CustomListWidth && r.Remaining() > 0; ++v)
                if (!r.Flag(s->CustomLists[k][v]))
                    whole[k] = false;
        }
    }

    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        QString& name = s->CustomListNames[k];
        const bool named = nameRead[k] == Reader::NameRead::NoName
            || (nameRead[k] == Reader::NameRead::Read && !name.trimmed().isEmpty());
        if (whole[k]) {
            found.listsKept += named ? 1 : 0;
            continue;
        }
        // A named list that is not whole is damage; a free slot's flags
        // carry no meaning.
        if (named) {
            found.listsLeftOut << name;
            damaged = true;
        }
        name.clear();
        s->CustomLists[k].fill(false);
    }
    if (report)
        *report = found;
    const bool repaired = r.Repaired();
    if (found.settingsZero || settingsErased) {
        // Only the lists: the settings keep out's values.
        auto lists = std::move(s);
        s = std::make_unique<SavedSettings>(out);
        s->CustomListNames = std::move(lists->CustomListNames);
        s->CustomLists = lists->CustomLists;
    }
    out = std::move(*s);
    if (damaged || found.settingsZero || settingsErased)
        return DecodeStatus::Damaged;
    return repaired ? DecodeStatus::Repaired : DecodeStatus::Ok;
}

} // namespace Preferences

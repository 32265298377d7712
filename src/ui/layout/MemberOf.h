#pragma once
// Member<&WndMain::vt0cbTense>: the window member a row of the control table
// fills, with everything the row takes from it. The member is named once, as
// the identifier it is, and the rest follows at compile time:
// - the control's name is the member's own name (the name the property
//   block, the registry and InitialParent use);
// - its kind is the member's element type (ControlArray<CheckBox, 17> holds
//   check boxes), and an array's element count is the member's;
// - creating the control puts it in the member.
// A row naming a member the window lacks does not compile, and a control's
// name cannot differ from its member's.
//
// In(Member<&WndMain::vt0gbTest>) and In(Member<&WndMain::SpinCanvas>, 3) are
// the settings that put a control inside another control.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace member_detail {

template <class T>
constexpr Kind KindOf()
{
    if constexpr (std::is_same_v<T, BevelButton>) return Kind::BevelButton;
    else if constexpr (std::is_same_v<T, Canvas>) return Kind::Canvas;
    else if constexpr (std::is_same_v<T, CheckBox>) return Kind::CheckBox;
    else if constexpr (std::is_same_v<T, EditField>) return Kind::EditField;
    else if constexpr (std::is_same_v<T, Listbox>) return Kind::Listbox;
    else if constexpr (std::is_same_v<T, PagePanel>) return Kind::PagePanel;
    else if constexpr (std::is_same_v<T, PopupMenu>) return Kind::PopupMenu;
    else if constexpr (std::is_same_v<T, PushButton>) return Kind::PushButton;
    else if constexpr (std::is_same_v<T, RadioButton>) return Kind::RadioButton;
    else if constexpr (std::is_same_v<T, StaticText>) return Kind::StaticText;
    else {
        static_assert(std::is_same_v<T, UpDownArrows>, "not a kind of control");
        return Kind::UpDownArrows;
    }
}

// What a member holds: a single control (ControlRef) or a control array.
template <class P>
struct Holds;
template <class T>
struct Holds<ControlRef<T> WndMain::*> {
    using Element = T;
    static constexpr int elements = 0;
};
template <class T, int N>
struct Holds<ControlArray<T, N> WndMain::*> {
    using Element = T;
    static constexpr int elements = N;
};

// The compiler writes this function's name with its template argument, the
// member: "... [with auto M = &WndMain::vt0cbTense; ...]" (GCC) or
// "... [M = &WndMain::vt0cbTense]" (Clang).
template <auto M>
constexpr std::string_view Spelling()
{
    return __PRETTY_FUNCTION__;
}

// The identifier after "&WndMain::" in such a spelling; empty when there is
// none.
constexpr std::string_view Identifier(std::string_view spelling)
{
    constexpr std::string_view scope = "&WndMain::";
    const std::size_t at = spelling.find(scope);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + scope.size();
    std::size_t to = from;
    while (to < spelling.size()
           && ((spelling[to] >= 'a' && spelling[to] <= 'z') || (spelling[to] >= 'A' && spelling[to] <= 'Z')
               || (spelling[to] >= '0' && spelling[to] <= '9') || spelling[to] == '_'))
        ++to;
    const bool whole = to < spelling.size() && (spelling[to] == ';' || spelling[to] == ']');
    return whole ? spelling.substr(from, to - from) : std::string_view();
}

// The member's name, kept as a C string for the life of the program.
template <auto M>
struct Name {
    static constexpr std::string_view view = Identifier(Spelling<M>());
    static_assert(!view.empty(), "cannot read the member's name from the compiler's spelling");
    static constexpr std::array<char, view.size() + 1> text = [] {
        std::array<char, view.size() + 1> chars{};
        for (std::size_t i = 0; i < view.size(); ++i) chars[i] = view[i];
        return chars;
    }();
};

} // namespace member_detail

template <auto M>
inline constexpr ControlMember Member = [] {
    using H = member_detail::Holds<decltype(M)>;
    using T = typename H::Element;
    Control* (*create)(WndMain&, int, QWidget*) = [](WndMain& w, int index, QWidget* parent) -> Control* {
        auto* c = new T(index, parent);
        if constexpr (H::elements == 0)
            w.*M = c;
        else
            (w.*M).Set(index, c);
        return c;
    };
    Control* (*held)(const WndMain&, int) = [](const WndMain& w, int index) -> Control* {
        if constexpr (H::elements == 0)
            return (w.*M).IfCreated();
        else
            return (w.*M).IfCreated(index);
    };
    return ControlMember{member_detail::Name<M>::text.data(), member_detail::KindOf<T>(), H::elements, create, held};
}();

static_assert(std::string_view(Member<&WndMain::Pages>.name) == "Pages");
static_assert(std::string_view(Member<&WndMain::vt0cbTense>.name) == "vt0cbTense");

// The setting that puts a control inside another: its InitialParent names
// the container's member, or one element of a control array.
inline Setting In(const ControlMember& container)
{
    return {"InitialParent", QString::fromLatin1(container.name)};
}
inline Setting In(const ControlMember& container, int index)
{
    return {"InitialParent", QStringLiteral("%1$%2").arg(QLatin1String(container.name)).arg(index)};
}

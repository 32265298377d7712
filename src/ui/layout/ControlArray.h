#pragma once
// How the window's members hold its controls: a control array, elements of
// one kind that share a name and are told apart by their index, written as
// the pages read them: vt0cbTense(16)->Value(); and a single control, read
// as a pointer to it: vt0bnStart->Caption().
//
// A control of a page the window left for after its first paint is created
// on the spot, with every other control still waiting, when a member gives
// it (see ControlsReady): no code can reach a control that does not exist.

#include "ui/shell/ControlsReady.h"

#include <array>
#include <cstddef>

template <class T, int N>
class ControlArray {
public:
    static constexpr int Count = N;

    // Element i; an index outside 0..N-1 is a programming fault
    // (std::out_of_range).
    T* operator()(int i) const
    {
        T* element = items_.at(std::size_t(i));
        if (!element) {
            ControlsReady::Ensure();
            element = items_[std::size_t(i)];
        }
        return element;
    }

    // Element i as it stands: nullptr while its page is still waiting.
    T* IfCreated(int i) const { return items_.at(std::size_t(i)); }

    void Set(int i, T* element) { items_.at(std::size_t(i)) = element; }

    auto begin() const
    {
        ControlsReady::Ensure();
        return items_.begin();
    }
    auto end() const { return items_.end(); }

private:
    std::array<T*, N> items_{};
};

template <class T>
class ControlRef {
public:
    ControlRef& operator=(T* control)
    {
        control_ = control;
        return *this;
    }

    T* get() const
    {
        if (!control_) ControlsReady::Ensure();
        return control_;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    // The control as it stands: nullptr while its page is still waiting.
    T* IfCreated() const { return control_; }

private:
    T* control_ = nullptr;
};

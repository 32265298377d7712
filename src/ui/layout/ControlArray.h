#pragma once
// A control array: elements of one kind that share a name and are told apart
// by their index, written as the pages read them: vt0cbTense(16)->Value().

#include <array>
#include <cstddef>

template <class T, int N>
class ControlArray {
public:
    static constexpr int Count = N;

    // Element i; an index outside 0..N-1 is a programming fault
    // (std::out_of_range).
    T* operator()(int i) const { return items_.at(std::size_t(i)); }

    void Set(int i, T* element) { items_.at(std::size_t(i)) = element; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T*, N> items_{};
};

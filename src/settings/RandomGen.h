#pragma once
// The program's one random generator. InRange draws with inclusive bounds
// from a std::mt19937 with its own bounded draw (rejection sampling), so a
// given seed gives the same numbers with every standard library.
//
// Tests either seed it (Seed) or replace it by a scripted source
// (SetSource): while a source is set, InRange returns source(lo, hi) as is.

#include <cstdint>
#include <functional>
#include <random>

class RandomGen {
public:
    using Source = std::function<int(int lo, int hi)>;

    // Seeded from the system.
    RandomGen();
    explicit RandomGen(std::uint32_t seed);

    // A random integer in lo..hi inclusive; lo when hi < lo.
    int InRange(int lo, int hi);

    // Restart the generator from a fixed seed (clears any scripted source).
    void Seed(std::uint32_t seed);
    // Restart the generator from a system seed (clears any scripted source).
    void SeedFromSystem();

    // Every later InRange returns source(lo, hi); an empty source restores
    // the generator.
    void SetSource(Source source);
    void ClearSource() { SetSource({}); }
    bool HasSource() const { return static_cast<bool>(source_); }

private:
    std::mt19937 engine_;
    Source source_;
};

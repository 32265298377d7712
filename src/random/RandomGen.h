#pragma once
// The program's one random generator. InRange draws with inclusive bounds
// from a std::mt19937 with its own bounded draw (rejection sampling), so a
// given seed gives the same numbers with every standard library.
//
// Tests either seed it (Seed) or replace it by a scripted source
// (SetSource): while a source is set, InRange returns source(lo, hi) as is.
// A run of the program starts it from the system (SeedAtStart); a test fixes
// the seed that start takes (FixStartSeed), so that its windows replay.

#include <cstdint>
#include <functional>
#include <optional>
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
    // Restart the generator as a new run of the program does: from the seed
    // fixed by FixStartSeed, or else from the system.
    void SeedAtStart();
    // Every later SeedAtStart starts from this seed; none: from the system.
    void FixStartSeed(std::optional<std::uint32_t> seed) { startSeed_ = seed; }

    // Every later InRange returns source(lo, hi); an empty source restores
    // the generator.
    void SetSource(Source source);
    void ClearSource() { SetSource({}); }
    bool HasSource() const { return static_cast<bool>(source_); }

private:
    std::mt19937 engine_;
    Source source_;
    std::optional<std::uint32_t> startSeed_;
};

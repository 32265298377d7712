/*
 * Maps 32-bit engine outputs onto a range, unless a scripted source is set; that source then
 * answers and the engine does not advance. Every reseeding drops the source.
 */
#include "random/RandomGen.h"

#include <limits>

RandomGen::RandomGen()
{
    SeedFromSystem();
}

RandomGen::RandomGen(std::uint32_t seed)
    : engine_(seed)
{
}

void RandomGen::Seed(std::uint32_t seed)
{
    source_ = {};
    engine_.seed(seed);
}

void RandomGen::SeedFromSystem()
{
    source_ = {};
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd()};
    engine_.seed(seq);
}

void RandomGen::SeedAtStart()
{
    if (startSeed_)
        Seed(*startSeed_);
    else
        SeedFromSystem();
}

void RandomGen::SetSource(Source source)
{
    source_ = std::move(source);
}

int RandomGen::InRange(int lo, int hi)
{
    if (source_)
        return source_(lo, hi);
    if (hi <= lo)
        return lo;
    // span - 1 fits in 32 bits; draw uniformly from 0..span-1 by rejecting
    // the top partial bucket of the generator's 2^32 outputs.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    constexpr std::uint64_t outputs = std::uint64_t{1} << 32;
    std::uint64_t x = engine_();
    if (span < outputs) {
        // For a span of 6, 2^32 leaves remainder 4, so the four highest outputs are drawn again.
        const std::uint64_t limit = outputs - outputs % span;
        while (x >= limit)
            x = engine_();
        x %= span;
    }
    // Added in 64 bits: x can exceed INT_MAX when lo is negative.
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x));
}

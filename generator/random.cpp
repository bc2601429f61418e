// xoshiro256** and splitmix64 as published, with an unbiased bounded draw.
#include "generator/random.h"

#include <stdexcept>

namespace generator {

namespace {

// k must lie between 1 and 63, as a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

uint64_t SplitMix64(uint64_t& state)
{
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Rng::Rng(uint64_t seed)
{
    // Each call advances the local seed, so the four words come from different states. The mixing
    // is one-to-one, so they cannot all be zero, a state Next would never leave.
    for (uint64_t& word : s_)
        word = SplitMix64(seed);
}

Rng Rng::FromWords(std::initializer_list<uint64_t> words)
{
    uint64_t state = 0;
    uint64_t folded = 0;
    for (uint64_t w : words) {
        // Each word is mixed into the previous result, so the order of the words matters.
        state ^= w;
        folded = SplitMix64(state);
        state = folded;
    }
    return Rng(folded);
}

Rng Rng::FromState(const std::array<uint64_t, 4>& state)
{
    Rng rng(0);
    rng.s_ = state;
    return rng;
}

uint64_t Rng::Next()
{
    // Taken from the state before it is updated; the steps below depend on their order.
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

uint32_t Rng::Below(uint32_t n)
{
    if (n == 0)
        throw std::invalid_argument("Rng::Below(0)");
    // Values below 2^64 mod n would make the low remainders more likely: draw again.
    const uint64_t threshold = (0 - static_cast<uint64_t>(n)) % n;
    for (;;) {
        // For n = 6 the threshold is 4: dropping 0 to 3 leaves a multiple of 6 values.
        const uint64_t x = Next();
        if (x >= threshold)
            return static_cast<uint32_t>(x % n);
    }
}

int Rng::Between(int lo, int hi)
{
    if (hi < lo)
        throw std::invalid_argument("Rng::Between: empty range");
    // Both ends are included: Between(2, 4) adds Below(3) to 2.
    return lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1)));
}

bool Rng::Chance(uint32_t numerator, uint32_t denominator)
{
    return Below(denominator) < numerator;
}

size_t Rng::weighted(const uint32_t* weights, size_t n)
{
    uint64_t total = 0;
    for (size_t i = 0; i < n; ++i)
        total += weights[i];
    if (total == 0 || total > UINT32_MAX)
        throw std::invalid_argument("Rng::Weighted: no weight");
    uint32_t pick = Below(static_cast<uint32_t>(total));
    // With weights 2, 0, 3, picks 0 and 1 give index 0 and picks 2 to 4 give index 2; a zero
    // weight is never chosen.
    for (size_t i = 0; i < n; ++i) {
        if (pick < weights[i])
            return i;
        pick -= weights[i];
    }
    return n - 1;
}

} // namespace generator

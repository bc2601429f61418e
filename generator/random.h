// The generator's own random numbers: xoshiro256** seeded through splitmix64, written out so that
// a seed gives the same stream with every compiler and standard library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace generator {

/// One step of splitmix64: advances state and returns the mixed value.
uint64_t SplitMix64(uint64_t& state);

/// xoshiro256** (Blackman and Vigna, 2018). Every decision the generator makes is drawn from here
/// with integer arithmetic only, so a stream never depends on the platform.
class Rng {
public:
    /// The four words of state are four splitmix64 steps from the seed.
    explicit Rng(uint64_t seed);
    /// A seed folded from several words in order, each mixed with splitmix64 in turn.
    static Rng FromWords(std::initializer_list<uint64_t> words);
    /// The raw state, as the published test vectors give it (not all zero).
    static Rng FromState(const std::array<uint64_t, 4>& state);

    uint64_t Next();
    /// A number from 0 to n - 1 (n >= 1), by rejection: the top of the range that would favour
    /// small values is drawn again.
    uint32_t Below(uint32_t n);
    /// From lo to hi inclusive (lo <= hi).
    int Between(int lo, int hi);
    /// True with probability numerator / denominator.
    bool Chance(uint32_t numerator, uint32_t denominator);
    /// An index drawn with the given whole-number weights (at least one positive).
    template <size_t N>
    size_t Weighted(const std::array<uint32_t, N>& weights)
    {
        return weighted(weights.data(), N);
    }
    /// Puts the elements in a random order: Fisher-Yates from the back, with Below.
    template <typename Container>
    void Shuffle(Container& items)
    {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = Below(static_cast<uint32_t>(i));
            auto tmp = items[i - 1];
            items[i - 1] = items[j];
            items[j] = tmp;
        }
    }

private:
    size_t weighted(const uint32_t* weights, size_t n);

    std::array<uint64_t, 4> s_{};
};

} // namespace generator

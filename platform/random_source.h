// The program's one uniform generator of reals in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A real from 0 up to but not including 1.
    virtual double Next() = 0;
    virtual void Seed(uint32_t seed) = 0;
};

/// Mersenne twister with a uniform real distribution.
class MtRandomSource final : public RandomSource {
public:
    explicit MtRandomSource(uint32_t seed = 0) : engine_(seed) { }
    double Next() override { return dist_(engine_); }
    void Seed(uint32_t seed) override { engine_.seed(seed); }

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

/// Seconds since local midnight, the seed of every run.
uint32_t SecondsSinceMidnight();

} // namespace platform

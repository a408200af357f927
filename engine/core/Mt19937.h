// MT19937 on 32-bit words. The standard engine stores its state in `unsigned long` on 64-bit
// Linux and refills it a word at a time; this one yields the very same sequence from a seed,
// with a refill the compiler can vectorise, since the game draws a number per moving object per
// frame.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Mt19937 {
  public:
    explicit Mt19937(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t seed) {
        state_[0] = seed;
        for (std::uint32_t i = 1; i < kWords; ++i)
            state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
        next_ = kWords;
    }

    std::uint32_t operator()() {
        if (next_ == kWords) Refill();
        std::uint32_t y = state_[next_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

  private:
    static constexpr std::uint32_t kWords = 624;
    static constexpr std::uint32_t kShift = 397;

    static std::uint32_t Twist(std::uint32_t current, std::uint32_t following, std::uint32_t far) {
        const std::uint32_t y = (current & 0x80000000u) | (following & 0x7fffffffu);
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
    }

    // Three plain loops instead of one with wrapped indices, so that each has no branch.
    void Refill() {
        std::uint32_t i = 0;
        for (; i < kWords - kShift; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kShift]);
        for (; i < kWords - 1; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kShift - kWords]);
        state_[kWords - 1] = Twist(state_[kWords - 1], state_[0], state_[kShift - 1]);
        next_ = 0;
    }

    std::array<std::uint32_t, kWords> state_{};
    std::uint32_t next_ = kWords;
};

}  // namespace engine

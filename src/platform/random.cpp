/*
 * Serves integer draws from the queue first and from the seeded generator once the queue is empty.
 * Queued draws leave the generator's state untouched, so they don't shift its later sequence.
 */
#include "platform/random.h"

namespace platform {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: small, fast, and fully defined here, so a seed replays the same game everywhere.
uint64_t RandomSource::Next() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int32_t RandomSource::Range(int32_t a, int32_t b) {
  if (!queued_.empty()) {
    const int32_t v = queued_.front();
    queued_.pop_front();
    // For an empty range the only acceptable queued value is a.
    const bool ok = b <= a ? v == a : (v >= a && v < b);
    if (ok) return v;
    if (error_.empty()) {
      error_ = "queued draw " + std::to_string(v) + " is outside the asked range [" + std::to_string(a) +
               ", " + std::to_string(b) + ")";
    }
    return a;
  }
  if (b <= a) return a;
  // Widened before subtracting because b - a can overflow: INT32_MIN to INT32_MAX spans
  // 4294967295.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps the draw exactly uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t x;
  // With span 10, UINT64_MAX % 10 is 5, so the six highest outputs are redrawn and each remainder
  // stays equally likely.
  do {
    x = Next();
  } while (x >= limit);
  return static_cast<int32_t>(a + static_cast<int64_t>(x % span));
}

std::string RandomSource::TakeError() {
  std::string e = std::move(error_);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  error_.clear();
  return e;
}

}  // namespace platform

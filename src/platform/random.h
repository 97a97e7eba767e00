// RandomSource: every random draw of the game.
//
// Provides: Range(a, b), a uniform integer with a <= x < b (a when b <= a), from a seedable
// generator whose sequence is the same on every platform; a queue of exact values that tests and
// scripts put in front of the generator. A queued value outside the asked range is a scripting
// error: it is recorded (see `TakeError`) and the draw falls back to a.
// Leaves out: floating-point draws; the game has none.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace platform {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x6d617263686c616eULL) { Seed(seed); }
  void Seed(uint64_t seed);
  int32_t Range(int32_t a, int32_t b);

  void Queue(int32_t value) { queued_.push_back(value); }
  size_t QueuedCount() const { return queued_.size(); }
  // The first out-of-range queued draw since the last call, or "".
  std::string TakeError();

 private:
  uint64_t Next();
  uint64_t state_[4];
  std::deque<int32_t> queued_;
  std::string error_;
};

}  // namespace platform

/*
 * Checks seeded draws and the queue of fixed draws that overrides them. Equal seeds must give
 * equal sequences, and queued values are used up in order, even one that does not fit the range.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomSourceTest, RangeIsHalfOpenAndSeedReplays) {
  platform::RandomSource a(7), b(7);
  bool saw_low = false, saw_high = false;
  for (int i = 0; i < 2000; ++i) {
    const int32_t x = a.Range(-2, 3);
    ASSERT_EQ(x, b.Range(-2, 3));
    ASSERT_GE(x, -2);
    ASSERT_LT(x, 3);
    saw_low |= x == -2;
    saw_high |= x == 2;
  }
  EXPECT_TRUE(saw_low && saw_high);
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 1), 5);
}

TEST(RandomSourceTest, QueuedDrawsComeFirstAndOutOfRangeIsAnError) {
  platform::RandomSource r(1);
  r.Queue(4);
  r.Queue(9);
  r.Queue(3);
  EXPECT_EQ(r.Range(0, 10), 4);
  EXPECT_EQ(r.TakeError(), "");
  // The misfit yields the range's start and sets an error, which TakeError then clears.
  EXPECT_EQ(r.Range(0, 5), 0);  // 9 is not in [0, 5)
  EXPECT_NE(r.TakeError(), "");
  EXPECT_EQ(r.Range(3, 3), 3);  // an empty range takes only its start
  EXPECT_EQ(r.TakeError(), "");
  EXPECT_EQ(r.QueuedCount(), 0u);
}

}  // namespace

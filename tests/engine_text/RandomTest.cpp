#include <gtest/gtest.h>

#include <vector>

#include "engine/LegacyRandom.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

using engine::LegacyRandom;

namespace {
std::vector<std::int32_t> Draws(std::int32_t seed, int n) {
  LegacyRandom r(seed);
  std::vector<std::int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Next());
  return out;
}
}  // namespace

TEST(LegacyRandomTest, ReferenceSequences) {
  EXPECT_EQ(Draws(0, 3), (std::vector<std::int32_t>{1559595546, 1755192844, 1649316166}));
  // Seeding with the largest seed wraps around in 32 bits.
  EXPECT_EQ(Draws(2147483647, 3), (std::vector<std::int32_t>{1559595546, 1755192844, 1649316172}));
  // The smallest seed counts as the largest; a negative seed as its magnitude.
  EXPECT_EQ(Draws(-2147483647 - 1, 50), Draws(2147483647, 50));
  EXPECT_EQ(Draws(-12345, 50), Draws(12345, 50));
  EXPECT_EQ(Draws(12345, 3), (std::vector<std::int32_t>{143337951, 150666398, 1663795458}));
  EXPECT_NE(Draws(1, 3), Draws(0, 3));
  // Long runs stay in range (the state array wraps many times).
  LegacyRandom r(987654321);
  for (int i = 0; i < 100000; ++i) {
    const std::int32_t v = r.Next();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 2147483647);
  }
}

TEST(LegacyRandomTest, BoundedDraws) {
  LegacyRandom r(0);
  // (draw x (1 / 2147483647)) x range, truncated, plus min.
  EXPECT_EQ(r.Next(0, 100), 72);
  EXPECT_EQ(r.Next(0, 10000), 8173);
  EXPECT_EQ(r.Next(0, 1), 0);
  EXPECT_EQ(r.Next(-5, 5), 0);
  EXPECT_EQ(r.Next(1, 2), 1);

  LegacyRandom s(12345);
  std::vector<std::int32_t> got;
  for (int i = 0; i < 5; ++i) got.push_back(*s.Next(0, 10000));
  EXPECT_EQ(got, (std::vector<std::int32_t>{667, 701, 7747, 5111, 7974}));

  // An empty range gives min and still draws; a reversed one fails without drawing.
  LegacyRandom a(0), b(0);
  EXPECT_EQ(a.Next(7, 7), 7);
  EXPECT_EQ(a.Next(9, 3), std::nullopt);
  b.Next();
  EXPECT_EQ(a.Next(), b.Next());

  // Ranges wider than 2^31 - 1 stay within bounds.
  LegacyRandom w(42);
  for (int i = 0; i < 1000; ++i) {
    const auto v = w.Next(-2147483647 - 1, 2147483647);
    ASSERT_TRUE(v);
  }
}

class RandomTest : public engine::testing::EngineTest {};

TEST_F(RandomTest, SeededAndInRange) {
  engine::Random::InitState(42);
  std::vector<std::int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(5, 10));
  engine::Random::InitState(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(5, 10), first[i]);

  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t v = engine::Random::Range(15, 45);
    ASSERT_GE(v, 15);
    ASSERT_LT(v, 45);
    sawLow |= v == 15;
    sawHigh |= v == 44;
    const float f = engine::Random::Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
  EXPECT_EQ(engine::Random::Range(3, 1), 3);
  EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
  EXPECT_GE(engine::Random::Range(-2147483647 - 1, 2147483647), -2147483647 - 1);
}

TEST_F(RandomTest, ResetRestoresTheDefaultSeed) {
  engine::Random::InitState(engine::Random::DEFAULT_SEED);
  const std::int32_t expected = engine::Random::Range(0, 1000000);
  engine::Random::InitState(7);
  engine::Random::Range(0, 10);
  ResetEverything();
  EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

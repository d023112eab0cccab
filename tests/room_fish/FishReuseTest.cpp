// Fish taken again after they went: a birth after a fish left reuses its object and its map
// node, and the fish starts as a new one (its own id, row, birth time, model and state).

#include <gtest/gtest.h>

#include "room/fish/ZR_FishManager.h"
#include "room_fish/FishManagerKit.h"

namespace fishtest {
namespace {

class FishReuseTest : public FishManagerTest {
 protected:
  static ZR_Fish* Free(std::uint32_t id, int fishID, std::int64_t birth) {
    return Fish().CreateFish(0, birth, id, fishID, 1, {}, 1, nullptr, 1, nullptr, 0, false);
  }
};

TEST_F(FishReuseTest, ABirthAfterAFishWentIsANewFishInTheGoneOnesRoom) {
  ZR_Fish* first = Free(1, 1, 0);
  ASSERT_NE(first, nullptr);
  first->SetFishStatu(ZR_EFishStatu::Dead, 0);
  Fish().DestroyFish(1);
  EXPECT_EQ(Fish().GetFish(1), nullptr);

  ZR_Fish* second = Free(2, 1, 500);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, first);  // the same object, taken again
  EXPECT_EQ(Fish().GetFish(2), second);
  EXPECT_EQ(Fish().GetFish(1), nullptr);
  EXPECT_EQ(second->mServerID, 2u);
  EXPECT_EQ(second->ProduceTime(), 500);
  EXPECT_FALSE(second->IsDead());
  ASSERT_NE(second->mModel.Get(), nullptr);
  EXPECT_EQ(Fish().FishList().size(), 1u);
}

TEST_F(FishReuseTest, ManyBirthsAndDeparturesKeepTheMapAndTheListRight) {
  for (std::uint32_t round = 0; round < 10; ++round) {
    const std::uint32_t base = 100 + round * 10;
    for (std::uint32_t k = 0; k < 4; ++k) ASSERT_NE(Free(base + k, 1, 0), nullptr);
    Fish().DestroyFish(base + 1);
    Fish().DestroyFish(base + 2);
    EXPECT_EQ(Fish().GetFish(base + 1), nullptr);
    EXPECT_EQ(Fish().GetFish(base + 2), nullptr);
    for (std::uint32_t k : {0u, 3u}) {
      ZR_Fish* f = Fish().GetFish(base + k);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->mServerID, base + k);
    }
    Fish().DestroyFish(base);
    Fish().DestroyFish(base + 3);
    EXPECT_TRUE(Fish().FishList().empty());
  }
}

}  // namespace
}  // namespace fishtest

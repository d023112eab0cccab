// Group and offset nodes taken again after their group ended: a later group is placed in the
// nodes that waited, and no handle to the ended group's nodes answers for the new one.

#include <gtest/gtest.h>

#include <set>

#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_Group.h"
#include "room_fish/FishManagerKit.h"

namespace fishtest {
namespace {

class GroupNodeReuseTest : public FishManagerTest {
 protected:
  // Group 10: three fish rows on a 5 s group path.
  static void Birth(std::uint32_t startID, std::int64_t at) {
    At(at);
    Fish().CreateFishForGroup(startID, 10, at, false);
  }
  static std::set<engine::GameObject*> OffsetNodes(std::uint32_t startID) {
    std::set<engine::GameObject*> nodes;
    for (std::uint32_t k = 0; k < 3; ++k)
      if (ZR_Fish* fish = Fish().GetFish(startID + k)) nodes.insert(fish->mGroupOffsetTran.Get());
    return nodes;
  }
};

TEST_F(GroupNodeReuseTest, AReusedNodeDoesNotAnswerToTheEndedGroupsHandles) {
  Birth(100, 0);
  ASSERT_EQ(Fish().GroupList().size(), 1u);
  engine::Ref<engine::GameObject> oldGroupHandle = Fish().GroupList()[0]->Parent();
  engine::GameObject* oldGroupNode = oldGroupHandle.Get();
  ASSERT_NE(oldGroupNode, nullptr);
  engine::Ref<engine::GameObject> oldOffsetHandle = Fish().GetFish(101)->mGroupOffsetTran;
  engine::GameObject* oldOffsetNode = oldOffsetHandle.Get();
  ASSERT_NE(oldOffsetNode, nullptr);
  const std::set<engine::GameObject*> oldOffsets = OffsetNodes(100);
  ASSERT_EQ(oldOffsets.size(), 3u);

  // The path ends: the fish go, the nodes wait and their handles read null at once.
  Frame(5100);
  EXPECT_EQ(Fish().FishCount(), 0u);
  EXPECT_TRUE(Fish().GroupList().empty());
  EXPECT_EQ(oldGroupHandle.Get(), nullptr);
  EXPECT_EQ(oldOffsetHandle.Get(), nullptr);
  EXPECT_EQ(ZR_Group::SpareNodeCount(), 4u);

  // The next group lives in the same objects, as new ones.
  Birth(200, 5200);
  ASSERT_EQ(Fish().GroupList().size(), 1u);
  engine::GameObject* node = Fish().GroupList()[0]->Parent();
  ASSERT_EQ(node, oldGroupNode) << "the kept group node is taken again";
  EXPECT_EQ(node->GetName(), "Group_10_200");
  EXPECT_EQ(node->GetParent(), nullptr) << "at the scene root";
  EXPECT_TRUE(node->GetActiveInHierarchy());
  EXPECT_EQ(OffsetNodes(200), oldOffsets) << "the offset nodes are taken again";
  for (std::uint32_t k = 0; k < 3; ++k) {
    ZR_Fish* fish = Fish().GetFish(200 + k);
    ASSERT_NE(fish, nullptr);
    engine::GameObject* offset = fish->mGroupOffsetTran.Get();
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->GetParent(), node);
    EXPECT_EQ(offset->GetName().rfind(std::to_string(200 + k) + "-", 0), 0u) << offset->GetName();
    ASSERT_NE(fish->mModel.Get(), nullptr);
    EXPECT_EQ(fish->mModel->GetParent(), offset);
    EXPECT_FALSE(fish->mModel->IsDestroyPending()) << "the ended group's models went with its nodes";
  }
  EXPECT_EQ(ZR_Group::SpareNodeCount(), 0u);

  // The old handles stay cut off while the objects serve the new group.
  EXPECT_EQ(oldGroupHandle.Get(), nullptr);
  EXPECT_EQ(oldOffsetHandle.Get(), nullptr);
  EXPECT_FALSE(oldGroupHandle);
  EXPECT_TRUE(node->IsAlive());

  // The new group moves its own node along its path.
  Frame(7700);
  ExpectNear(Fish().GroupList()[0]->Parent()->GetPosition(), {0, 25, 0});
}

TEST_F(GroupNodeReuseTest, ClearDropsTheWaitingNodes) {
  Birth(100, 0);
  Frame(5100);
  ASSERT_EQ(ZR_Group::SpareNodeCount(), 4u);
  Birth(200, 5200);
  engine::Ref<engine::GameObject> node = Fish().GroupList()[0]->Parent();
  Fish().Clear();
  EXPECT_EQ(node.Get(), nullptr);
  EXPECT_EQ(ZR_Group::SpareNodeCount(), 0u);
  Frames(1);
  // A group born after a clear gets nodes of its own.
  Birth(300, 5300);
  ASSERT_EQ(Fish().GroupList().size(), 1u);
  ASSERT_NE(Fish().GroupList()[0]->Parent(), nullptr);
  EXPECT_EQ(Fish().GroupList()[0]->Parent()->GetName(), "Group_10_300");
  EXPECT_EQ(Fish().FishCount(), 3u);
}

}  // namespace
}  // namespace fishtest

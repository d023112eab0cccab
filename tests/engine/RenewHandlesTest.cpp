// An object a pool takes again as a new one: the handles of its earlier use read null, those
// taken after answer, and flags that were cut off never tie two objects together.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/RingQueue.h"
#include "support/EngineTest.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

class RenewHandlesTest : public EngineTest {};

TEST_F(RenewHandlesTest, OldHandlesReadNullAndNewOnesAnswer) {
  GameObject& go = GameObject::Create("Node");
  Ref<GameObject> before(go);
  Ref<GameObject> copy = before;
  const auto id = go.GetInstanceID();
  go.RenewHandles();
  EXPECT_EQ(before.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_TRUE(go.IsAlive());
  EXPECT_NE(go.GetInstanceID(), id);
  Ref<GameObject> after(go);
  EXPECT_EQ(after.Get(), &go);
  // A handle taken before stays cut off through later renewals.
  go.RenewHandles();
  EXPECT_EQ(before.Get(), nullptr);
  EXPECT_EQ(after.Get(), nullptr);
  Ref<GameObject> last(go);
  EXPECT_EQ(last.Get(), &go);
  Destroy(&go);
  Frames(1);
  EXPECT_EQ(last.Get(), nullptr);
}

TEST_F(RenewHandlesTest, ReusedFlagsKeepObjectsApart) {
  // Many objects renewed over and over, some old handles kept and some dropped, so that cut-off
  // flags are reused: every current handle answers for its own object alone.
  std::vector<GameObject*> objects;
  for (int i = 0; i < 6; ++i) objects.push_back(&GameObject::Create("N"));
  std::vector<Ref<GameObject>> stale;
  for (int round = 0; round < 50; ++round) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Ref<GameObject> held(objects[i]);
      objects[i]->RenewHandles();
      if ((round + i) % 3 == 0) stale.push_back(held);  // kept: its flag may not be reused
      if (stale.size() > 20) stale.erase(stale.begin());
    }
    for (const Ref<GameObject>& old : stale) ASSERT_EQ(old.Get(), nullptr) << round;
  }
  std::vector<Ref<GameObject>> current;
  for (GameObject* go : objects) current.emplace_back(go);
  Destroy(objects[2]);
  Frames(1);
  for (std::size_t i = 0; i < objects.size(); ++i)
    EXPECT_EQ(current[i].Get() == nullptr, i == 2) << i;
  for (const Ref<GameObject>& old : stale) EXPECT_EQ(old.Get(), nullptr);
}

TEST(RingQueueTest, FirstInFirstOutThroughWrapsAndGrowth) {
  RingQueue<int> q;
  int next = 0, expect = 0;
  // Pushes and pops in uneven steps so that the ring wraps at several sizes.
  for (int step = 1; step < 40; ++step) {
    for (int k = 0; k < step % 7 + 1; ++k) q.push_back(next++);
    for (int k = 0; k < step % 5 && !q.empty(); ++k) {
      ASSERT_EQ(q.front(), expect++);
      q.pop_front();
    }
    ASSERT_EQ(q.size(), static_cast<std::size_t>(next - expect));
    for (std::size_t i = 0; i < q.size(); ++i) ASSERT_EQ(q[i], expect + static_cast<int>(i));
  }
  std::vector<int> seen;
  q.ForEach([&](int v) { seen.push_back(v); });
  ASSERT_EQ(seen.size(), q.size());
  if (!seen.empty()) EXPECT_EQ(seen.front(), expect);
  q.clear();
  EXPECT_TRUE(q.empty());
  q.push_back(7);
  EXPECT_EQ(q.front(), 7);
}

TEST(RingQueueTest, KeptSlotsComeBackWithTheirRoomInOrder) {
  RingQueue<std::string> q;
  const std::string longText(64, 'x');
  for (int i = 0; i < 5; ++i) q.push_back_reused().assign(longText + "a" + std::to_string(i));
  std::vector<const char*> rooms;
  for (std::size_t i = 0; i < q.size(); ++i) rooms.push_back(q[i].data());
  q.pop_front_kept();
  q.pop_front_kept();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q.front(), longText + "a2");
  // Refilled after a clear: the same slots, their texts' room reused, still first in first out.
  q.clear_kept();
  EXPECT_TRUE(q.empty());
  for (int i = 0; i < 5; ++i) {
    const std::string text = longText + "n" + std::to_string(i);
    q.push_back_reused() = text;  // copied into the slot's own room
  }
  for (std::size_t i = 0; i < q.size(); ++i) {
    EXPECT_EQ(q[i], longText + "n" + std::to_string(i));
    EXPECT_NE(std::find(rooms.begin(), rooms.end(), q[i].data()), rooms.end()) << i;
  }
  // Growing past the slots keeps the waiting values and their order.
  for (int i = 5; i < 20; ++i) q.push_back_reused().assign(longText + "n" + std::to_string(i));
  ASSERT_EQ(q.size(), 20u);
  for (std::size_t i = 0; i < q.size(); ++i) EXPECT_EQ(q[i], longText + "n" + std::to_string(i));
}

TEST(RingQueueTest, APoppedOrClearedValueIsLetGoAtOnce) {
  RingQueue<std::shared_ptr<int>> q;
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(2);
  q.push_back(a);
  q.push_back(b);
  EXPECT_EQ(a.use_count(), 2);
  q.pop_front();
  EXPECT_EQ(a.use_count(), 1);
  q.clear();
  EXPECT_EQ(b.use_count(), 1);
}

}  // namespace

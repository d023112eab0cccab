// An asynchronous load of a cached asset allocates nothing once one has run before: counted by
// this program's own operator new (net_web/alloc/AllocCount.h) on the main thread, from the
// start of the load to its end, awaited by a task, polled, or dropped by its owner.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AsyncRequest.h"
#include "engine/Resources.h"
#include "engine_files/TempFolderTest.h"
#include "net_web/alloc/AllocCount.h"

using namespace engine;

namespace {

// Longer than a string keeps in itself: the path's copy needs kept room.
constexpr std::string_view kTrack = "QXSound/bgmusic/room_bg1";
constexpr std::string_view kOther = "QXSound/bgmusic/room_bg2_with_a_longer_name";

class AsyncLoadAllocTest : public engine::testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    WriteFile(BuiltinPath(std::string(kTrack) + ".bytes"), "first track");
    WriteFile(BuiltinPath(std::string(kOther) + ".bytes"), "second track");
    mHost = &GameObject::Create("Host");
  }

  static Task Await(std::string_view path, std::shared_ptr<Asset>* out) {
    *out = co_await Resources::LoadAsync(path, AssetType::TextAsset);
  }

  GameObject* mHost = nullptr;
};

TEST_F(AsyncLoadAllocTest, AWarmLoadOfACachedAssetAllocatesNothing) {
  enum class How { Awaited, Polled, Dropped, TwoAwaitedInOneFrame };
  struct Case {
    const char* title;
    How how;
  };
  const std::vector<Case> cases = {{"awaited by a task", How::Awaited},
                                   {"polled by its owner", How::Polled},
                                   {"dropped by its owner", How::Dropped},
                                   {"two awaited in one frame", How::TwoAwaitedInOneFrame}};
  const auto track = Resources::Load(kTrack, AssetType::TextAsset);
  const auto other = Resources::Load(kOther, AssetType::TextAsset);
  ASSERT_NE(track, nullptr);
  ASSERT_NE(other, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::shared_ptr<Asset> got, second;
    ResourceRequest polled;
    auto load = [&] {
      switch (c.how) {
        case How::Awaited:
          StartTask(*mHost, Await(kTrack, &got));
          Frames(1);
          break;
        case How::Polled:
          polled = Resources::LoadAsync(kTrack, AssetType::TextAsset);
          Frames(1);
          got = polled.GetResult();
          polled = ResourceRequest{};
          break;
        case How::Dropped:
          (void)Resources::LoadAsync(kTrack, AssetType::TextAsset);
          Frames(1);
          got = track;
          break;
        case How::TwoAwaitedInOneFrame:
          StartTask(*mHost, Await(kTrack, &got));
          StartTask(*mHost, Await(kOther, &second));
          Frames(1);
          break;
      }
    };
    load();  // warms the kept states, pump records, jobs and frames
    got = second = nullptr;
    const long allocations = alloccount::During(load);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(got, track) << "the load ran and gave the cached asset";
    if (c.how == How::TwoAwaitedInOneFrame) {
      EXPECT_EQ(second, other);
    }
  }
}

TEST_F(AsyncLoadAllocTest, AWorkThatCapturesAPointerAllocatesNothingOnceWarm) {
  int value = 0;
  auto run = [&value] {
    AsyncRequest<int> r = AsyncRequest<int>::Done(nullptr);
    auto start = AsyncRequest<int>::Start([p = &value] {
      ++*p;
      return std::shared_ptr<int>();
    });
    Frames(1);
    return start.IsDone() && r.IsDone();
  };
  ASSERT_TRUE(run());
  bool done = false;
  EXPECT_EQ(alloccount::During([&] { done = run(); }), 0);
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 2);
}

}  // namespace

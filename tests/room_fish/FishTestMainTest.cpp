// The fish test scene: start-up, the eight commands, test creation without the room's
// bookkeeping, and the editor path conversion over group files.

#include "room/fish/FishTestMain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Files.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room_fish/FishManagerKit.h"

namespace fishtest {
namespace {

using Cmd = Main::ECommand;

class FishTestMainTest : public FishManagerTest {
 protected:
  void SetUp() override {
    FishManagerTest::SetUp();
    mScene = &engine::GameObject::Create("Scene");
    engine::GameObject::Create(Main::SHOAL_ROOT, &engine::GameObject::Create("Stage", mScene));
    Write("FishEditorTable/GroupTable_New/g10.json",
          R"({"groupID": 10, "fishDatas": [{"pathName": "E:/x/FishEditorTable/P/a.json"}, )"
          R"({"pathName": "/FishEditorTable/P/a.json"}, {"pathName": "/elsewhere/a.json"}]})");
    Write("FishEditorTable/P/a.json",
          R"({"Points": [{"Pos": {"x": 0}, "Speed": 100}, {"Pos": {"x": 300}, "Speed": -1}]})");
    Write("FishEditorTable/GroupTable_New/bad.json", "[1,");
    ASSERT_TRUE(mMain.Start(*mScene));
    Trace().clear();
  }
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = mRoot / "data" / relative;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::Files::WriteAllText(path.string(), text));
  }
  void Frames(std::int64_t from, std::int64_t to, std::int64_t step) {
    for (std::int64_t t = from; t <= to; t += step) {
      At(t);
      mMain.Update();
    }
  }
  engine::GameObject* mScene = nullptr;
  Main mMain;
};

TEST_F(FishTestMainTest, StartsOverTheManagersAtServerTimeTwo) {
  EXPECT_EQ(Main::Instance(), &mMain);
  ASSERT_TRUE(mMain.mShoalRoot);
  EXPECT_EQ(mMain.mShoalRoot->GetName(), "ShoalRoot");
  ZR_ServerTimeManager::Instance().Update();
  EXPECT_EQ(ZR_ServerTimeManager::Instance().CurServerTime(), 2);
  Main other;
  EXPECT_FALSE(other.Start(engine::GameObject::Create("Empty")));
  EXPECT_EQ(Main::ButtonRect(Cmd::CreateFishInv).x, 390);
  EXPECT_STREQ(Main::ButtonLabel(Cmd::FastBuff), "产生加速Buff");
}

TEST_F(FishTestMainTest, TheGroupCommandsMakeTestFishWithoutTheRoomsBookkeeping) {
  mMain.T_GroupName = "g10";
  At(1000);
  mMain.OnCommand(Cmd::CreateFish);
  // Group 10's three rows from id 1; the file's three entries move the index on.
  for (std::uint32_t id : {1u, 2u, 3u}) {
    ZR_Fish* fish = Fish().GetFish(id);
    ASSERT_NE(fish, nullptr) << id;
    EXPECT_FALSE(fish->mInvFlag);
    EXPECT_FALSE(fish->mShoalFlag);
    EXPECT_EQ(fish->mFishTypeConfig, nullptr) << "no attack timing";
  }
  EXPECT_TRUE(Logged("CreateFishForTest!serverID:1,fishID:1,pathID:3"));
  EXPECT_EQ(mMain.T_ServerIndex, 4);
  EXPECT_EQ(TraceCount("FishChange"), 0);
  EXPECT_EQ(TraceCount("FishAdd 1"), 0);
  EXPECT_EQ(TraceCount("EnterEffect.Play 2"), 0);
  mMain.OnCommand(Cmd::CreateFishInv);
  // Fish 2 has no mirrored model in these tables: only its creation fails.
  EXPECT_TRUE(Logged("CreateFish Error!ServerID:5  fishID:2"));
  ASSERT_NE(Fish().GetFish(6), nullptr);
  EXPECT_TRUE(Fish().GetFish(6)->mInvFlag);
  EXPECT_EQ(mMain.T_ServerIndex, 7);

  // An id already there is an error and changes nothing.
  EXPECT_EQ(Fish().CreateFishForTest(0, 1000, 2, 1, 1, {}, 1, nullptr, 1, nullptr, 0, false, false), nullptr);
  EXPECT_TRUE(Logged("存在相同的鱼ID:2"));
  EXPECT_EQ(Fish().FishList().size(), 5u);

  mMain.T_GroupName = "none";
  mMain.OnCommand(Cmd::CreateFish);
  EXPECT_TRUE(Logged("没有找到鱼群文件：/FishEditorTable/GroupTable_New/none.json"));
  mMain.T_GroupName = "bad";
  mMain.OnCommand(Cmd::CreateFish);
  EXPECT_TRUE(Logged("鱼群文件解析出错！/FishEditorTable/GroupTable_New/bad.json"));
  mMain.T_GroupName = "../../g10";
  mMain.OnCommand(Cmd::CreateFish);
  EXPECT_EQ(mMain.T_ServerIndex, 7);

  mMain.OnCommand(Cmd::Stop);
  EXPECT_TRUE(Fish().FishList().empty());
}

TEST_F(FishTestMainTest, TheShoalCommandsSpawnByTheScheduleAndStopClearsAll) {
  mMain.T_ShoalID = 3;  // group 10 at 0 and 2000, group 20 at 1000
  At(1000);
  mMain.OnCommand(Cmd::StartShoal);
  Frames(1000, 1000, 100);
  ASSERT_NE(Fish().GetFish(1), nullptr);
  EXPECT_FALSE(Fish().GetFish(1)->mInvFlag);
  EXPECT_FALSE(Fish().GetFish(1)->mShoalFlag);
  Frames(1100, 3200, 100);
  EXPECT_EQ(Fish().FishList().size(), 8u);  // 3 + 3 + 2
  EXPECT_EQ(TraceCount("FishChange"), 0);
  mMain.OnCommand(Cmd::Stop);
  EXPECT_TRUE(Fish().FishList().empty());
  EXPECT_FALSE(mMain.T_ShoalFlag);
  EXPECT_EQ(Shoal().Statu(), ZR_ShoalManager::EStatu::None);
}

TEST_F(FishTestMainTest, TheBuffCommandsStartBuffsOneToThree) {
  At(500);
  mMain.OnCommand(Cmd::PauseBuff);
  mMain.OnCommand(Cmd::SlowBuff);
  mMain.OnCommand(Cmd::FastBuff);  // no row 3 in this table: not kept
  ASSERT_EQ(ZR_BuffManager::Instance().History().size(), 2u);
  EXPECT_EQ(ZR_BuffManager::Instance().History()[1].ID, 2);
}

TEST_F(FishTestMainTest, TheGroupTestConvertsThePathsInsideTheEditorFolderOnly) {
  mMain.T_GroupName = "g10";
  EXPECT_EQ(mMain.T_GroupTest(), 2);
  EXPECT_TRUE(Logged("路径文件解析出错：/elsewhere/a.json"));
  EXPECT_EQ(mMain.T_ServerIndex, 3);
  EXPECT_EQ(mMain.T_GroupTest("/FishEditorTable/GroupTable_New/g10.json"), 2);
  EXPECT_EQ(mMain.T_GroupTest("/FishEditorTable/GroupTable_New/missing.json"), 0);
  EXPECT_TRUE(Fish().FishList().empty()) << "no fish from a conversion";
}

TEST_F(FishTestMainTest, APathWithNoTimedConversionIsReportedLikeBrokenJson) {
  Write("FishEditorTable/GroupTable_New/far.json",
        R"({"groupID": 10, "fishDatas": [{"pathName": "/FishEditorTable/P/far.json"}, )"
        R"({"pathName": "/FishEditorTable/P/a.json"}]})");
  Write("FishEditorTable/P/far.json",
        R"({"Points": [{"Pos": {"x": 0}, "Speed": 0}, {"Pos": {"x": 3e38}, "Speed": 2}]})");  // 3e41 s
  EXPECT_EQ(mMain.T_GroupTest("/FishEditorTable/GroupTable_New/far.json"), 1);
  EXPECT_TRUE(Logged("路径文件解析出错：/FishEditorTable/P/far.json"));
  EXPECT_EQ(mMain.T_ServerIndex, 2);
}

TEST_F(FishTestMainTest, TheTimetableTestConvertsEachDueEntryUntilItsEnd) {
  Write("FishEditorTable/ShoalTable/123.json",
        R"({"endTime": 1000, "groupDatas": [{"groupPath": "/FishEditorTable/GroupTable_New/g10.json", )"
        R"("beginTime": 0, "endTime": 500, "bornTime": 250}]})");
  Write("FishEditorTable/ShoalTable/bad.json", R"({"endTime": "soon"})");
  ASSERT_TRUE(mMain.T_StartShoalTest());
  EXPECT_TRUE(mMain.T_ShoalFlag);
  // Frames of 0.125 s: the entry is due at 0 and 0.25 s, over at 0.5 s; each time two paths.
  for (int i = 0; i < 6; ++i) {
    mMain.Update();
    engine::Engine::Tick(0.125);
  }
  EXPECT_EQ(mMain.T_ServerIndex, 5);
  EXPECT_TRUE(mMain.T_ShoalFlag);
  for (int i = 0; i < 3; ++i) {
    mMain.Update();
    engine::Engine::Tick(0.125);
  }
  EXPECT_FALSE(mMain.T_ShoalFlag) << "over at 1 s";
  EXPECT_EQ(mMain.T_ServerIndex, 5);

  mMain.T_ShoalName = "bad";
  EXPECT_FALSE(mMain.T_StartShoalTest());
  EXPECT_TRUE(Logged("鱼群文件解析出错！/FishEditorTable/ShoalTable/bad.json"));
  mMain.T_ShoalName = "gone";
  EXPECT_FALSE(mMain.T_StartShoalTest());
  EXPECT_TRUE(Logged("没有找到鱼阵文件：/FishEditorTable/ShoalTable/gone.json"));
}

}  // namespace
}  // namespace fishtest

// The skin equip: sent at once with the skin changed, and the previous skin back when the
// server refuses it or the request never left.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "tables/TableParser.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/CannonChangeWndController.h"
#include "support/EngineTest.h"

namespace {

class ListCounter : public CannonChangeWndController {
 public:
  void RefreshAllItems(bool resetPosFlag) override { mRefreshes.push_back(resetPosFlag); }
  std::vector<bool> mRefreshes;
};

class CannonChangeEquipTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mController = &CannonChangeWndController::Install<ListCounter>();
    auto player = std::make_shared<PlayerData>();
    PlayerDataGLOBAL::mPlayerData = player;
    PlayerDataGLOBAL::SetUsingCannonType(3);
    WebGLOBAL::Hooks& hooks = WebGLOBAL::GetHooks();
    hooks.IsRoomSocketPlaying = [] { return true; };
    hooks.SendRoomCommonLogic = [this](std::int32_t id, const std::string& json, GLOBAL::Callback callback) {
      mActions.push_back(id);
      mJson.push_back(json);
      if (mAnswerAtOnce) {
        callback(*mAnswerAtOnce);
        return;
      }
      mCallbacks.push_back(std::move(callback));
    };
  }
  void TearDown() override {
    WebGLOBAL::GetHooks() = {};
    PlayerDataGLOBAL::mPlayerData.reset();
    EngineTest::TearDown();
  }
  static GLOBAL::Params Reply(std::uint32_t code) { return {true, code, std::string()}; }
  static int Using() { return PlayerDataGLOBAL::UsingCannonType(); }

  ListCounter* mController = nullptr;
  std::vector<std::int32_t> mActions;
  std::vector<std::string> mJson;
  std::vector<GLOBAL::Callback> mCallbacks;
  std::optional<GLOBAL::Params> mAnswerAtOnce;
};

TEST_F(CannonChangeEquipTest, AnEquipIsSentAndWornAtOnceAndKeptWhenAccepted) {
  mController->OnItemEquip(3);  // the equipped one: nothing
  EXPECT_TRUE(mActions.empty());
  mController->OnItemEquip(105);
  ASSERT_EQ(mActions, (std::vector<std::int32_t>{1007}));
  EXPECT_NE(mJson[0].find("\"CannonType\":105"), std::string::npos) << mJson[0];
  EXPECT_EQ(Using(), 105);
  EXPECT_EQ(mController->mRefreshes, (std::vector<bool>{false}));  // rebuilt in place
  mCallbacks[0](Reply(0));
  EXPECT_EQ(Using(), 105);
}

TEST_F(CannonChangeEquipTest, ARefusalByErrorCodeBringsThePreviousSkinBack) {
  mController->OnItemEquip(105);
  mCallbacks[0](Reply(17));
  EXPECT_EQ(Using(), 3);
  EXPECT_EQ(mController->mRefreshes.size(), 2u);
  // A refusal arriving after another equip leaves the newer skin on.
  mController->OnItemEquip(7);
  mController->OnItemEquip(9);
  mCallbacks[1](Reply(17));
  EXPECT_EQ(Using(), 9);
}

TEST_F(CannonChangeEquipTest, AnAnswerBeforeTheSendReturnsKeepsTheSkin) {
  struct Case {
    const char* what;
    GLOBAL::Params answer;
  } cases[] = {
      {"not sent", GLOBAL::Params{false}},
      {"refused with a code at once", Reply(5)},
  };
  for (const Case& c : cases) {
    mAnswerAtOnce = c.answer;
    mController->mRefreshes.clear();
    mController->OnItemEquip(105);
    EXPECT_EQ(Using(), 3) << c.what;
    EXPECT_TRUE(mController->mRefreshes.empty()) << c.what;
  }
}

TEST_F(CannonChangeEquipTest, ALinkEndingLaterKeepsTheNewSkin) {
  mController->OnItemEquip(105);
  mCallbacks[0](GLOBAL::Params{false});
  EXPECT_EQ(Using(), 105);
}

TEST_F(CannonChangeEquipTest, TheListRunsKeyZeroThenOwnedByRangeThenObtainable) {
  auto row = [](int type, int validTime = 0) {
    ZR_CannonTypeConfig r;
    r.CannonType = type;
    r.CannonName = "c" + std::to_string(type);
    r.ValidTime = validTime;
    return r;
  };
  const std::string table = ZR_CannonTypeConfig::Schema().EncodeTable(
      {row(0), row(2), row(150), row(601), row(5), row(305), row(602), row(450, 24), row(1), row(302)});
  TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
    if (name == ZR_CannonTypeConfigManager::TABLE_NAME) return table;
    return std::nullopt;
  });
  ZR_CannonTypeConfigManager::Instance().LoadTable();
  auto& owned = PlayerDataGLOBAL::mPlayerData->mRoleCannonPackage.drDatas;
  for (int type : {5, 150, 601, 302, 305, 450}) owned.emplace(type, RoleCannonBase(type, 0));
  std::vector<int> order;
  std::vector<bool> activated;
  for (const auto& item : CannonChangeWndController::BuildList(305)) {
    order.push_back(item.ID);
    activated.push_back(item.ActivatedFlag);
    if (item.ID == 305) {
      EXPECT_TRUE(item.EquipedFlag);
      EXPECT_EQ(item.Name, "[b]c305[-]");
      EXPECT_EQ(item.Icon, "305");
    }
    EXPECT_EQ(item.TimeLimitDay, 0) << item.ID << ": permanent or no limit";
  }
  // 602 (not owned, 501-700) is never offered; 150 is owned; 2 and 1 are VIP skins to obtain.
  EXPECT_EQ(order, (std::vector<int>{0, 305, 302, 450, 601, 5, 150, 2, 1}));
  EXPECT_EQ(activated, (std::vector<bool>{true, true, true, true, true, true, true, false, false}));
  TableParser::SetSource({});
}

}  // namespace

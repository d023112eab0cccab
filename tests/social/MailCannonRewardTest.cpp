// Collected cannons in the mail window's rewards popup: a cannon's count is its cannon type,
// so cannons are never added up, while other items still merge by type.

#include <gtest/gtest.h>

#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/MailWndKit.h"

namespace mailtest {
namespace {

constexpr std::int32_t kCannon = static_cast<std::int32_t>(EItemType::Cannon);

class MailCannonRewardTest : public MailWndTest {
 protected:
  void SetUp() override {
    MailWndTest::SetUp();
    std::vector<ZR_CannonTypeConfig> guns;
    for (int type : {5001, 5002}) {
      ZR_CannonTypeConfig gun;
      gun.CannonType = type;
      gun.CannonName = "Gun" + std::to_string(type);
      guns.push_back(gun);
    }
    mTables[ZR_CannonTypeConfigManager::TABLE_NAME] = ZR_CannonTypeConfig::Schema().EncodeTable(guns);
    ZR_CannonTypeConfigManager::Instance().LoadTable();
  }
};

TEST_F(MailCannonRewardTest, CollectAllShowsAndBooksEachCannon) {
  Open({{.id = 1, .sendTime = 2, .attachment = true}, {.id = 2, .sendTime = 1, .attachment = true}});
  Reply(kReward, 0, R"({"EmailType":1,"EmailItems":{
      "1":{"ShowType":7,"ShowParam":0,"Rewards":[{"ItemType":200000,"ItemNum":5001,"BindFlag":false},
            {"ItemType":1,"ItemNum":100,"BindFlag":false}]},
      "2":{"ShowType":7,"ShowParam":0,"Rewards":[{"ItemType":200000,"ItemNum":5002,"BindFlag":false},
            {"ItemType":1,"ItemNum":50,"BindFlag":true}]}}})");
  Reply(kList, 0, List({}));
  ASSERT_TRUE(Click("MailWnd/SystemMailListPanel/AniObj/GetAllBtn"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(mRewards->mShown.size(), 1u);
  EXPECT_EQ(mRewards->mShown[0],
            (std::vector<RewardItemBase>{{1, 150, true}, {kCannon, 5001, false}, {kCannon, 5002, false}}));
  EXPECT_TRUE(PlayerDataGLOBAL::HadCannonType(5001));
  EXPECT_TRUE(PlayerDataGLOBAL::HadCannonType(5002));
}

TEST(MailCannonRewardMerge, CannonsKeepOneEntryPerCannonType) {
  const struct {
    std::vector<RewardItemBase> in;
    std::vector<RewardItemBase> out;
  } cases[] = {
      // Two different cannons: both stay, in cannon type order.
      {{{kCannon, 5002, false}, {kCannon, 5001, false}}, {{kCannon, 5001, false}, {kCannon, 5002, false}}},
      // The same cannon twice: one entry, its type not doubled; binding spreads.
      {{{kCannon, 5001, false}, {kCannon, 5001, true}}, {{kCannon, 5001, true}}},
      // Next to items of other types, which still add up.
      {{{2, 5, false}, {kCannon, 5001, false}, {2, 6, false}}, {{2, 11, false}, {kCannon, 5001, false}}},
  };
  for (const auto& c : cases) EXPECT_EQ(MailWndController::MergeRewards(c.in), c.out);
}

}  // namespace
}  // namespace mailtest

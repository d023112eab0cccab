// The ground tests of the lobby and the day's free auto-fire time: the ground table, the
// player's record and the server's clock behind them.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "core_global/GlobalFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/TestSandbox.h"

namespace {

constexpr std::uint32_t kUser = 4711;
constexpr int kFreeSeconds = 600;
constexpr std::int64_t kZone = 650 * 36000LL;  // UTC + 6:30
constexpr std::int64_t kDay = 86400000;

ZR_GroundCfg Ground(int id, int type, int cannon, int vip, int itemType = 0, std::int64_t itemNum = 0) {
  ZR_GroundCfg g;
  g.GroundID = id;
  g.GroundType = type;
  g.NeedCannonLV = cannon;
  g.NeedVIPLV = vip;
  g.NeedItemType = itemType;
  g.NeedItemNum = itemNum;
  return g;
}

class GroundAndFreeTimeTest : public globaltest::GlobalFixture {
 protected:
  void SetUp() override {
    GlobalFixture::SetUp();
    GLOBAL::ShowSplashCompeny = false;
    engine::testing::PointStartUpAtNoServer();  // its update reaches no server
    mMain = &engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);  // the entry object starts (and installs its own table source)
    ASSERT_EQ(SceneMain::Instance(), mMain);
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_ConstantConfig constants;
    constants.ID = 1;
    constants.TimeZone = 650;
    constants.AutoFireFreeSecondForDay = kFreeSeconds;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
    mTables[ZR_GroundCfgManager::TABLE_NAME] = ZR_GroundCfg::Schema().EncodeTable({
        Ground(1, 1, 5, 2, 1, 1000),                         // a classic ground asking for levels and gold
        Ground(4, 5, 0, 0),                                  // listed id, but a type the lobby does not enter
        Ground(5, 5, 0, 0),                                  // an id the lobby does not open
        Ground(21, 21, 0, 0, 2, 1), Ground(150, 100, 3, 0),  // a match ground
    });
    GLOBAL::s_lTimeZone = kZone;
    auto player = std::make_shared<PlayerData>();
    player->mUserID = kUser;
    PlayerDataGLOBAL::mPlayerData = player;
  }

  PlayerData& Player() { return *PlayerDataGLOBAL::mPlayerData; }
  void Levels(int cannon, int vip) {
    Player().mRoleClassicCannonLevel.iLevel = cannon;
    Player().mRoleVIPData.iLevel = vip;
  }
  void Items(int type, std::int64_t count) {
    Player().mRoleItemPackage.drDatas[type] = RoleItemBase(type, count, 0);
  }
  static std::string Key() { return std::to_string(kUser) + "_Auto_Free_Time"; }

  SceneMain* mMain = nullptr;
  std::map<std::string, std::string> mTables;
};

TEST_F(GroundAndFreeTimeTest, GroundOpenNeedsAListedIdARowAndTheLevels) {
  struct Case {
    int ground;
    int cannon, vip;
    bool open;
  };
  const Case cases[] = {
      {1, 5, 2, true},     {1, 4, 2, false},     {1, 5, 1, false},    // each level requirement
      {5, 99, 99, false},                                             // not listed: the row is not read
      {21, 1, 0, true},    {150, 3, 0, true},    {150, 2, 0, false},  // a match ground consults its row
      {11, 99, 99, false}, {151, 99, 99, false},                      // listed, no row
  };
  for (const Case& c : cases) {
    Levels(c.cannon, c.vip);
    EXPECT_EQ(GLOBAL::IsGroundOpen(c.ground), c.open) << c.ground << " " << c.cannon << " " << c.vip;
  }
  EXPECT_TRUE(Logged("ZR_GroundCfg Not Found!ID:151"));
  EXPECT_TRUE(Logged("ZR_GroundCfg Not Found!ID:11"));
  EXPECT_FALSE(Logged("ZR_GroundCfg Not Found!ID:5"));
}

TEST_F(GroundAndFreeTimeTest, GroundEntryNeedsAnEnterableTypeTheLevelsAndTheItems) {
  Levels(5, 2);
  Items(1, 1000);
  EXPECT_TRUE(GLOBAL::IsGroundCanEnter(1));
  Items(1, 999);
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(1)) << "one gold short";
  Items(1, 1000);
  Levels(4, 2);
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(1)) << "cannon level short";
  Levels(5, 1);
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(1)) << "VIP level short";
  Levels(99, 99);
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(4)) << "a type the lobby does not enter";
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(150)) << "match grounds are entered through the matches";
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(77)) << "no row";
  EXPECT_FALSE(GLOBAL::IsGroundCanEnter(21)) << "no pearl";
  Items(2, 1);
  EXPECT_TRUE(GLOBAL::IsGroundCanEnter(21));
}

// The stored value counts the seconds used on the server day of its stamp; a new server day
// (here 00:00 at UTC + 6:30) gives the whole allowance again.
TEST_F(GroundAndFreeTimeTest, FreeTimeLeftCountsOnlyTheCurrentServerDay) {
  const std::int64_t midnight = 19676 * kDay - kZone;  // a server midnight, as a UTC stamp
  mMain->SetServerTimeStamp(midnight + 1000);
  EXPECT_EQ(GLOBAL::LessFreeTime(), kFreeSeconds) << "nothing stored";

  engine::PlayerPrefs::SetString(Key(), std::to_string(midnight - 1000) + "_200");
  EXPECT_EQ(GLOBAL::LessFreeTime(), kFreeSeconds) << "used before the server midnight";
  engine::PlayerPrefs::SetString(Key(), std::to_string(midnight) + "_200");
  EXPECT_EQ(GLOBAL::LessFreeTime(), kFreeSeconds - 200);
  mMain->SetServerTimeStamp(midnight - 2000);
  engine::PlayerPrefs::SetString(Key(), std::to_string(midnight - 1000) + "_200");
  EXPECT_EQ(GLOBAL::LessFreeTime(), kFreeSeconds - 200) << "the same day, before the midnight";
}

TEST_F(GroundAndFreeTimeTest, AStoredValueThatDoesNotReadCountsAsNothingUsed) {
  mMain->SetServerTimeStamp(1700000000000);
  const std::string now = "1700000000000";
  for (const std::string& bad : {std::string("garbage"), now, now + "_", now + "_x", std::string("_200"),
                                 now + "_2_3", now + "_99999999999999999999"}) {
    engine::PlayerPrefs::SetString(Key(), bad);
    EXPECT_EQ(GLOBAL::LessFreeTime(), kFreeSeconds) << bad;
  }
  // A count outside the day's range gives no more than the day's allowance, nor less than 0.
  engine::PlayerPrefs::SetString(Key(), now + "_-500");
  EXPECT_EQ(GLOBAL::LessFreeTime(), kFreeSeconds);
  engine::PlayerPrefs::SetString(Key(), now + "_5000");
  EXPECT_EQ(GLOBAL::LessFreeTime(), 0);
}

TEST_F(GroundAndFreeTimeTest, SavingKeepsTheUsedSecondsWithinTheAllowanceAndWritesAtOnce) {
  mMain->SetServerTimeStamp(1700000000000);
  struct Case {
    std::int64_t less;
    std::string stored;
  };
  const Case cases[] = {
      {450, "1700000000000_150"},
      {0, "1700000000000_600"},
      {-30, "1700000000000_600"},  // more used than there was: the whole allowance
      {900, "1700000000000_0"},    // more left than there was: nothing used
      {std::numeric_limits<std::int64_t>::max(), "1700000000000_0"},
      {std::numeric_limits<std::int64_t>::min(), "1700000000000_600"},
  };
  for (const Case& c : cases) {
    GLOBAL::SaveLessFreeTime(c.less);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key()), c.stored) << c.less;
  }
  GLOBAL::SaveLessFreeTime(450);
  EXPECT_EQ(GLOBAL::LessFreeTime(), 450);
  // Saved at once: a fresh start reads it from the preference file.
  ResetEverything();
  engine::Files::SetDataDir((mRoot / "data").string());
  EXPECT_EQ(engine::PlayerPrefs::GetString(Key()), "1700000000000_150");
}

}  // namespace

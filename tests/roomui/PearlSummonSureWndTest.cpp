// The pearl boss summon's confirmation, reached from the function window of the pearl
// ground through its real links: the do-not-ask-again tick stored per user, cancel and sure,
// driven by clicks with the room socket's recording stand-in receiving the summon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "minigames/PearlSummonSureWnd.h"
#include "minigames/PearlSummonSureWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/FunctionWndKit.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/UIPointer.h"

namespace functionwndtest {
namespace {

constexpr int kBoss = 7;

// Sounds go into the same list as the recorded summons, so one comparison checks both what
// happened and in which order.
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

class PearlSummonSureTest : public FunctionWndTest {
 protected:
  // The boss row must be stored before the ground that names its ID is entered. The final
  // TakeCalls drops whatever the setup recorded, so a test's first comparison sees only its own
  // calls.
  void SetUp() override {
    FunctionWndTest::SetUp();
    Put<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{{3701, "Summon?", "Summon?"},
                                                      {3702, "Do not ask", "Do not ask"},
                                                      {3703, "No", "No"},
                                                      {3704, "Yes", "Yes"}});
    ZR_BossSummonConfig boss;
    boss.ID = kBoss;
    boss.Consume1ItemType = 171;
    boss.Consume1ItemNum = 2;
    boss.FishID = 501;
    Put<ZR_BossSummonConfigManager>(std::vector<ZR_BossSummonConfig>{boss});
    GroundBaseFunctionWndLinks::Install<GroundBaseFunctionWndLinks>();
    SoundManager::Install<RecSound>();
    Ground(21, kBoss);
    Enter(21);
    // Ten held at a cost of 2 covers five summons; the longest test here makes three.
    Items({{171, 10}});
    TakeCalls();
  }
  // The boss-summon button's action: the confirmation, or the summon at once.
  void Summon() {
    Ctl().OnPearlSummonInfo(1);
    Run(0.5);
  }
  static bool Shows() { return PearlSummonSureWnd::Instance().isShow(); }
  // A failed ASSERT leaves only this helper, so the test itself carries on after a missed click.
  static void Press(const std::string& control) {
    ASSERT_TRUE(widgets::Click("PearlSummonSureWnd/AniMove/" + control)) << Dump();
  }
  static std::string Key(std::uint32_t user) { return "SAVEKEY_PEARLSUMMON_TICKFLAG_" + std::to_string(user); }
  // The mark counts only while its parents are active too, so a hidden window reads as unticked.
  static bool Ticked() {
    engine::GameObject* flag = widgets::FindUIObject("PearlSummonSureWnd/AniMove/TickBtn/Flag");
    return flag && flag->GetActiveInHierarchy();
  }
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject("PearlSummonSureWnd/AniMove/" + path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    // A missing object or label gives a text of its own, which a failure message can tell apart
    // from an empty label.
    return label ? label->GetText() : "<missing>";
  }
};

TEST_F(PearlSummonSureTest, TheWindowAsksUntickedWithItsTexts) {
  Summon();
  ASSERT_TRUE(Shows());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sound open2"}));
  EXPECT_FALSE(Ticked());
  EXPECT_EQ(Label("Content"), "Summon?");
  EXPECT_EQ(Label("TickBtn/BuZaiTiShi"), "Do not ask");
  EXPECT_EQ(Label("CancelBtn/QuXiaoWenZi"), "No");
  EXPECT_EQ(Label("SureBtn/QueRenWenZi"), "Yes");
  // The tick toggles only the mark.
  Press("TickBtn");
  EXPECT_TRUE(Ticked());
  Press("TickBtn");
  EXPECT_FALSE(Ticked());
  EXPECT_TRUE(TakeCalls().empty());
  // Ticking alone writes nothing; the choice reaches the preferences only through the sure button.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key(kUserID)));
}

TEST_F(PearlSummonSureTest, TickedThenCancelledStillAsksNextTime) {
  Summon();
  Press("TickBtn");
  Press("CancelBtn");
  Run(0.5);
  EXPECT_FALSE(Shows());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sound open2", "sound close1"}));  // no summon
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key(kUserID)));
  Summon();
  EXPECT_TRUE(Shows());
  EXPECT_FALSE(Ticked());  // each showing starts unticked
}

TEST_F(PearlSummonSureTest, SureWithoutTheTickSummonsStoresZeroAndAsksAgain) {
  Summon();
  // Drops the opening sound, so the next comparison holds only what the sure button causes.
  TakeCalls();
  Press("SureBtn");
  Run(0.5);
  EXPECT_FALSE(Shows());
  // 7 is the boss ID and 171 the item type of its cost, both from the row stored in SetUp. Unlike
  // cancel, sure records no closing sound.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"boss summon 7 171"}));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(Key(kUserID)));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Key(kUserID), -1), 0);
  Summon();
  EXPECT_TRUE(Shows());
}

TEST_F(PearlSummonSureTest, SureWithTheTickSummonsThisUserAtOnceFromThenOn) {
  Summon();
  Press("TickBtn");
  TakeCalls();
  Press("SureBtn");
  Run(0.5);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"boss summon 7 171"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Key(kUserID)), 1);
  for (int i = 0; i < 2; ++i) {
    // Two rounds show that the stored 1 is not used up by the first summon that skips the window.
    Summon();
    EXPECT_FALSE(Shows());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"boss summon 7 171"})) << i;
  }
  // Another user on this device is still asked.
  PlayerDataGLOBAL::mPlayerData->mUserID = kUserID + 1;
  // The key now ends in the new user's ID, under which nothing is stored, so the first user's 1
  // has no effect.
  Summon();
  EXPECT_TRUE(Shows());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sound open2"}));
}

TEST_F(PearlSummonSureTest, ANullCallbackIsSkippedAndTheWindowStillHides) {
  PearlSummonSureWndController& ctl = PearlSummonSureWndController::Instance();
  // The controller is called directly here, bypassing the function window, because both callbacks
  // have to be null.
  ctl.ShowWnd(nullptr, nullptr);
  Run(0.5);
  ASSERT_TRUE(Shows());
  Press("SureBtn");
  Run(0.5);
  EXPECT_FALSE(Shows());
  ctl.ShowWnd(nullptr, nullptr);
  Run(0.5);
  Press("CancelBtn");
  Run(0.5);
  EXPECT_FALSE(Shows());
}

}  // namespace
}  // namespace functionwndtest
